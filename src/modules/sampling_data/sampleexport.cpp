/*
 * Builds the spreadsheet exports of sampling records through a TWorkbookWriter. OpenExcel opens a
 * template or a blank workbook and fixes the output extension. WriteOptionsBlock fills the device
 * information and the column headers, WriteRecordRow writes one record per row, and WriteLogRows
 * or WriteLogExport write one record's progress log in blocks of rows. SaveExport then writes the
 * book, under a changed name if needed, and returns status texts for the caller to show.
 * LogChannelLimits decides for each channel which log entries keep their flow values, using the
 * record that stands just before in the list. Only OpenExcel closes the book, and only when it
 * fails.
 */
#include "sampleexport.h"

#include "workbook.h"

#include "link/frame.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Holds no data: Q_DECLARE_TR_FUNCTIONS gives the free functions below a static tr() with the
// translation context SampleExport.
class SampleExport
{
    Q_DECLARE_TR_FUNCTIONS(SampleExport)
};

// Temperatures are tenths of a degree; anything up to -273.2 means "not recorded".
bool hasClimate(float temperature)
{
    // The 0.05 margin absorbs float rounding: a stored -273.2 is compared with -273.15 and gives
    // false, while -273.1 already gives true.
    return temperature > NoClimateTemperature + 0.05f;
}

void setTextOrEmpty(TWorkbookWriter &book, int row, int col, const QString &text)
{
    book.setText(row, col, text); // an empty text is an empty cell
}
} // namespace

// A path that is blank after trimming, or that names no existing regular file, falls back to a
// blank workbook, which is reported only as information. OutputExtension is cleaned on every path,
// so a template that fails to open leaves it empty before cleaning and therefore "XLS". When false
// comes back the book is already closed, so the caller only has to return.
bool OpenExcel(TWorkbookWriter &book, const QString &templatePath, const QString &extensionSetting, IShell &shell,
               QString &OutputExtension)
{
    OutputExtension.clear();
    bool ok;
    if (!templatePath.trimmed().isEmpty() && QFileInfo(templatePath).isFile()) {
        ok = book.openTemplate(templatePath);
        if (ok)
            OutputExtension = TemplateOutputExtension(templatePath);
    } else {
        ok = book.openBlank();
        shell.ReportInfo(SampleExport::tr("EXCEL-Vorlagendatei nicht definiert oder nicht im Zugriff"));
        // Without a template the extension comes from the setting alone, and it is still cleaned
        // below.
        OutputExtension = extensionSetting.trimmed();
    }
    OutputExtension = CleanOutputExtension(OutputExtension);
    if (!ok) {
        // The writer's own reason, when it has one, goes out before the general abort text, and
        // both are alarms.
        if (!book.errorString().isEmpty())
            shell.ReportMessage(book.errorString(), true);
        shell.ReportMessage(SampleExport::tr("Konnte EXCEL-Arbeitsblatt nicht öffnen - Abbruch"), true);
        book.close();
        return false;
    }
    return true;
}

// section(-1) takes the text after the last dot: "Probe.v2.XLTM" gives "XLTM", which maps to
// "XLSM" because the whole suffix is upper case, while "Xltx" is mixed case and gives "xlsx". Any
// other suffix comes back unchanged, and a name without a dot comes back whole.
QString TemplateOutputExtension(const QString &templatePath)
{
    const QString name = QFileInfo(templatePath).fileName();
    QString ext = name.section(QLatin1Char('.'), -1);
    // A template type is saved as the matching workbook type.
    const QString lower = ext.toLower();
    const bool upper = ext == ext.toUpper();
    if (lower == QLatin1String("xltx"))
        ext = upper ? QStringLiteral("XLSX") : QStringLiteral("xlsx");
    else if (lower == QLatin1String("xltm"))
        ext = upper ? QStringLiteral("XLSM") : QStringLiteral("xlsm");
    return ext;
}

QString CleanOutputExtension(const QString &extension)
{
    QString ext = extension;
    // Each listed character is removed wherever it stands, not only at the ends: ".xlsx" and
    // "(xlsx)" both give "xlsx", and ".." leaves nothing and becomes "XLS".
    for (QChar c :
         {QLatin1Char('.'), QLatin1Char(':'), QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('('), QLatin1Char(')')})
        ext.remove(c);
    return ext.isEmpty() ? QStringLiteral("XLS") : ext;
}

QString SaveFilterText(const QString &outputExtension)
{
    return QStringLiteral("EXCEL(*.%1),*.%1,All(*.*),*.*").arg(outputExtension);
}

QString SaveDialogFilter(const QString &outputExtension)
{
    // Pairs with SaveFilterText for the Qt file dialog, which separates entries with ";;".
    // FinishExcel passes the extension that OpenExcel has already cleaned.
    return QStringLiteral("EXCEL (*.%1);;All (*.*)").arg(outputExtension);
}

QString SaveDialogTitle()
{
    return SampleExport::tr("Exportierte Daten speichern ...");
}

QString SaveDialogStartName(const QString &proposed, const QString &defaultFolder)
{
    // A slash or backslash anywhere means the proposal already names a folder, so it is kept as it
    // is. An empty defaultFolder also keeps it, which leaves a bare name to the dialog.
    if (defaultFolder.isEmpty() || proposed.contains(QLatin1Char('/')) || proposed.contains(QLatin1Char('\\')))
        return proposed;
    return QDir(defaultFolder).filePath(proposed);
}

QString ProposedFileName(const QString &outputFolder, const QDateTime &now)
{
    // A folder shorter than two characters after trimming, such as "" or "C", is dropped and the
    // proposal becomes a bare name, which SaveDialogStartName later places in the dialog folder.
    QString folder = outputFolder.trimmed();
    if (folder.size() < 2)
        folder.clear();
    else if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    // The stamp has second resolution, so two proposals made within the same second are equal. The
    // caller adds the extension.
    return folder + SampleExport::tr("ProbeDaten_") + now.toString(QStringLiteral("yyyyMMddHHmmss"));
}

TSaveOutcome SaveExport(TWorkbookWriter &book, const QString &chosenName)
{
    TSaveOutcome outcome;
    QString name = book.fittingFileName(chosenName);
    if (name != chosenName) {
        // The operator agreed to replace the chosen file, not a file of another type.
        const QFileInfo fi(name);
        const QString base = fi.completeBaseName();
        const QString dir = name.left(name.size() - fi.fileName().size());
        // Numbers are tried from 1 upward until no file of that name exists: if the fitted
        // "out/a.xlsx" exists, "out/a_1.xlsx" is tried, then "out/a_2.xlsx". dir keeps its
        // trailing separator because only the file name is cut off the end.
        for (int n = 1; QFileInfo::exists(name); ++n)
            name = dir + base + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + fi.suffix();
        // The rename notice comes before the save result in the message list and is not an alarm.
        outcome.messages.append(
            {SampleExport::tr(
                 "Das gewählte Dateiformat kann nicht geschrieben werden - die Daten werden als %1 gespeichert.")
                 .arg(QDir::toNativeSeparators(name)),
             false});
    }
    // fileName is set only on success. On failure it stays empty and the writer's error becomes
    // the last message, marked as an alarm.
    if (book.saveAs(name)) {
        outcome.saved = true;
        outcome.fileName = name;
        // This program runs no macros: a template's macro project (its data processing, say) is
        // only kept and does its work where the file is opened.
        const QString saved =
            book.hasMacroProject() ? SampleExport::tr(
                "Daten in EXCEL-Datei %1 gespeichert. Die Makros der Vorlage wurden nicht ausgeführt; "
                "sie laufen, wenn die Datei in einem Tabellenprogramm geöffnet wird, das Makros ausführt.")
                                   : SampleExport::tr("Daten in EXCEL-Datei %1 gespeichert.");
        outcome.messages.append({saved.arg(QDir::toNativeSeparators(name)), false});
    } else {
        outcome.messages.append({book.errorString(), true});
    }
    return outcome;
}

// Each option is written at its own row and columns, with its unit, if any, in the column right
// after the value. The 28 headers then fill RecordHeaderRow from column 1, in the order
// WriteRecordRow fills its cells: the number, 13 columns per channel, then the log count.
int WriteOptionsBlock(TWorkbookWriter &book, const QList<T_OPTIONS> &options, bool climateColumns,
                      const std::function<void()> &advance)
{
    for (const T_OPTIONS &o : options) {
        setTextOrEmpty(book, o.iRow, o.iColDescript, o.sDescript);
        setTextOrEmpty(book, o.iRow, o.iColVal, o.sVal);
        if (!o.sUnit.isEmpty())
            book.setText(o.iRow, o.iColVal + 1, o.sUnit);
        if (advance)
            advance();
    }
    const QString headers[] = {
        SampleExport::tr("Nr."),
        SampleExport::tr("Status K1"),
        SampleExport::tr("Datum K1"),
        SampleExport::tr("Zeit K1"),
        SampleExport::tr("IstVol K1"),
        SampleExport::tr("Einheit"),
        SampleExport::tr("IstDauer K1"),
        SampleExport::tr("Flusskontr. K1"),
        SampleExport::tr("SollVol. K1"),
        SampleExport::tr("Einheit"),
        SampleExport::tr("SollFluss K1"),
        SampleExport::tr("Einheit"),
        SampleExport::tr("Flussüberw. K1"),
        SampleExport::tr("SollZeit K1"),
        SampleExport::tr("Status K2"),
        SampleExport::tr("Datum K2"),
        SampleExport::tr("Zeit K2"),
        SampleExport::tr("IstVol K2"),
        SampleExport::tr("Einheit"),
        SampleExport::tr("IstDauer K2"),
        SampleExport::tr("Flusskontr. K2"),
        SampleExport::tr("SollVol. K2"),
        SampleExport::tr("Einheit"),
        SampleExport::tr("SollFluss K2"),
        SampleExport::tr("Einheit"),
        SampleExport::tr("Flussüberw. K2"),
        SampleExport::tr("SollZeit K2"),
        SampleExport::tr("Logdaten"),
    };
    // With climateColumns the six climate headers continue straight after the 28 record headers,
    // in columns 29 to 34.
    int col = 1;
    for (const QString &h : headers)
        book.setText(RecordHeaderRow, col++, h);
    if (climateColumns) {
        const QString climate[] = {SampleExport::tr("Temperatur"), SampleExport::tr("Einheit"),
                                   SampleExport::tr("Feuchte"),    SampleExport::tr("Einheit"),
                                   SampleExport::tr("Luftdruck"),  SampleExport::tr("Einheit")};
        for (const QString &h : climate)
            book.setText(RecordHeaderRow, col++, h);
    }
    if (advance)
        advance();
    return RecordHeaderRow;
}

void WriteRecordRow(TWorkbookWriter &book, const T_SAMPLEDATA &rec, int row, bool climateColumns)
{
    book.setInteger(row, 1, rec.uiNummer);
    // Both units come from the record's volume-unit bits and serve both channels.
    const QString volumeUnit = VolumeUnitText(rec.iSetFlags);
    const QString flowUnit = FlowUnitText(rec.iSetFlags);
    for (int ch = 0; ch < 2; ++ch) {
        const T_DATA_CHANNEL &c = rec.aDC[ch];
        // Channel ch fills columns 2 + 13*ch to 14 + 13*ch: channel 1 uses columns 2 to 14 and
        // channel 2 uses 15 to 27, which leaves column 28 for the log count.
        const int base = 2 + 13 * ch;
        book.setText(row, base, StateText(c.iStatus, c.iError, rec.uiAlarm));
        setTextOrEmpty(book, row, base + 1, c.sStartDate);
        setTextOrEmpty(book, row, base + 2, c.sStartTime);
        // The measured volume and the set flow get 2 decimals, the set volume 1.
        book.setNumber(row, base + 3, c.sVolume, 2);
        book.setText(row, base + 4, volumeUnit);
        book.setText(row, base + 5, FormatDuration(c.tSampleTime));
        setTextOrEmpty(book, row, base + 6, FlowControlText(rec, ch));
        book.setNumber(row, base + 7, c.sSetVolume, 1);
        book.setText(row, base + 8, volumeUnit);
        book.setNumber(row, base + 9, c.sSetFlow, 2);
        book.setText(row, base + 10, flowUnit);
        book.setText(row, base + 11, FlowMonitorText(rec));
        const QString setDuration = SetDurationText(rec, ch);
        book.setText(row, base + 12, setDuration.isEmpty() ? QStringLiteral("---") : setDuration);
    }
    book.setInteger(row, 28, rec.uiLogCount);
    // Without climate columns the row ends at column 28, matching the header row.
    if (!climateColumns)
        return;
    // Bit 3 (0x08) marks temperature and humidity as valid and bit 4 (0x10) marks the air
    // pressure. Each group is checked on its own, and its cells are set empty when it is invalid
    // instead of being left as they are.
    if (rec.iClimateState & 0x08) {
        book.setNumber(row, 29, rec.sTemperature, 1);
        book.setText(row, 30, QStringLiteral("°C"));
        book.setNumber(row, 31, rec.sHumidity, 1);
        book.setText(row, 32, QStringLiteral("%relF"));
    } else {
        for (int col = 29; col <= 32; ++col)
            book.setEmpty(row, col);
    }
    if (rec.iClimateState & 0x10) {
        book.setNumber(row, 33, rec.sAirPressure, 1);
        book.setText(row, 34, QStringLiteral("mbar"));
    } else {
        book.setEmpty(row, 33);
        book.setEmpty(row, 34);
    }
}

// Both limits start at -1, which is also the result for an index outside the list. A full log read
// gives every channel FullLogChannelLimit, whatever its state. Otherwise a channel counts only
// with state 2 or higher and a non-blank start date, and it then gets start + count. Example:
// start 500 and count 200 give 700. If the record before it has the same channel at state 2 or
// higher and its log starts at 600, the limit becomes 599. A start at 700, or below 500, leaves
// 700.
std::array<int, 2> LogChannelLimits(const QList<T_SAMPLEDATA> &records, int index, bool fullLogRead)
{
    std::array<int, 2> limits = {-1, -1};
    if (index < 0 || index >= records.size())
        return limits;
    const T_SAMPLEDATA &rec = records[index];
    const int start = rec.uiLogStartAddress;
    const int end = rec.uiLogStartAddress + rec.uiLogCount;
    for (int ch = 0; ch < 2; ++ch) {
        if (fullLogRead) {
            limits[ch] = FullLogChannelLimit;
        } else if (rec.aDC[ch].iStatus >= 2 && !rec.aDC[ch].sStartDate.trimmed().isEmpty()) {
            limits[ch] = end;
            if (index > 0) {
                // The record read just before is the next newer one: where its log starts
                // inside this range, the log memory was overwritten by it.
                const T_SAMPLEDATA &newer = records[index - 1];
                if (newer.aDC[ch].iStatus >= 2 && newer.uiLogStartAddress >= start && newer.uiLogStartAddress < end)
                    limits[ch] = newer.uiLogStartAddress - 1;
            }
        }
    }
    return limits;
}

// Row 1 of the first block is the header, so that block carries 99 entries and every later block
// carries 100. With firstRow 22, the header and entries 1 to 99 land in rows 22 to 121, and the
// next 100 entries in rows 122 to 221.
int WriteLogRows(TWorkbookWriter &book, const T_SAMPLEDATA &rec, int firstRow, const std::array<int, 2> &limits,
                 bool climateColumns, const std::function<bool()> &abortRequested, const std::function<void()> &advance)
{
    TCellBlock block(LogBlockRows, LogBlockColumns);
    block.setText(1, 1, SampleExport::tr("Satz-Nr."));
    block.setText(1, 2, SampleExport::tr("Datum"));
    block.setText(1, 3, SampleExport::tr("Zeit"));
    block.setText(1, 4, SampleExport::tr("VolStrom K1"));
    block.setText(1, 5, SampleExport::tr("Flusskontr. K1"));
    block.setText(1, 7, SampleExport::tr("VolStrom K2"));
    block.setText(1, 8, SampleExport::tr("Flusskontr. K2"));
    if (climateColumns) {
        block.setText(1, 10, SampleExport::tr("Temperatur"));
        block.setText(1, 11, SampleExport::tr("Einheit"));
        block.setText(1, 12, SampleExport::tr("Feuchte"));
        block.setText(1, 13, SampleExport::tr("Einheit"));
        block.setText(1, 14, SampleExport::tr("Luftdruck"));
        block.setText(1, 15, SampleExport::tr("Einheit"));
    }
    const QString celsius = QStringLiteral("°C");
    const QString relative = QStringLiteral("%relF");
    const QString mbar = QStringLiteral("mbar");

    int startRow = firstRow;
    int blockRow = 2;
    int written = 0;
    for (const T_SAMPLELOG &e : rec.aSL) {
        if (abortRequested && abortRequested())
            break;
        block.setInteger(blockRow, 1, e.iNr);
        block.setText(blockRow, 2, e.sDate);
        block.setText(blockRow, 3, e.sTime);
        for (int ch = 0; ch < 2; ++ch) {
            const int col = 4 + 3 * ch;
            // The flow columns are 4 and 7, each followed by the verdict text and the raw flag
            // number. An entry numbered above its channel's limit gets flow 0, so a channel with
            // limit -1 shows 0 for every entry numbered 0 or more.
            block.setNumber(blockRow, col, e.iNr <= limits[ch] ? double(e.sFlow[ch]) : 0.0, 4);
            block.setText(blockRow, col + 1, FlowCheckText(e.iFlowFlag[ch]));
            block.setInteger(blockRow, col + 2, e.iFlowFlag[ch]);
        }
        // Temperature and humidity are written only when the entry carries climate values;
        // otherwise those cells of this row stay unwritten.
        if (climateColumns && hasClimate(e.sTemperature)) {
            block.setNumber(blockRow, 10, e.sTemperature, 1);
            block.setText(blockRow, 11, celsius);
            block.setNumber(blockRow, 12, e.sHumidity, 1);
            block.setText(blockRow, 13, relative);
        }
        if (climateColumns) {
            block.setNumber(blockRow, 14, e.sAirPressure, 1);
            block.setText(blockRow, 15, mbar);
        }
        ++written;
        // Once the block's last row is filled, the whole block goes to the book, and a fresh block
        // starts at row 1 with no header.
        if (blockRow < LogBlockRows) {
            ++blockRow;
        } else {
            book.writeBlock(startRow, 1, block, LogBlockRows);
            startRow += LogBlockRows;
            block.clear();
            blockRow = 1;
        }
        if (advance)
            advance();
    }
    // Flushes a partly filled block, also after an abort. With no entries at all blockRow is still
    // 2, so the header row alone is written. Right after a full block was flushed blockRow is 1
    // and nothing more is written.
    if (blockRow >= 2)
        book.writeBlock(startRow, 1, block, blockRow - 1);
    // Counts only the entries put into a block, not the entry at which the abort was seen.
    return written;
}

// An index outside records returns the zeroed result with nothing written, so a rowsWritten of 0
// lets FinishExcel skip saving. Otherwise rowsWritten is at least 2: the header step of
// WriteOptionsBlock and the record row.
TLogExportResult WriteLogExport(TWorkbookWriter &book, const QList<T_OPTIONS> &options,
                                const QList<T_SAMPLEDATA> &records, int recordIndex, bool fullLogRead,
                                bool climateColumns, const std::function<bool()> &abortRequested,
                                const std::function<void()> &advance)
{
    TLogExportResult result;
    if (recordIndex < 0 || recordIndex >= records.size())
        return result;
    // step counts each progress step in rowsWritten before passing it on. Without an abort the
    // total is options + 1 + 1 + entries, which is the maximum ExportLog sets for its bar.
    const auto step = [&] {
        ++result.rowsWritten;
        if (advance)
            advance();
    };
    WriteOptionsBlock(book, options, climateColumns, step);
    const T_SAMPLEDATA &rec = records[recordIndex];
    WriteRecordRow(book, rec, LogRecordRow, climateColumns);
    step();
    const auto limits = LogChannelLimits(records, recordIndex, fullLogRead);
    result.entriesWritten = WriteLogRows(book, rec, LogHeaderRow, limits, climateColumns, abortRequested, step);
    // abortRequested is asked once more here, so an abort that arrives after the last entry still
    // marks the result as aborted.
    result.aborted = abortRequested && abortRequested();
    return result;
}

QString LogExportStartText()
{
    return SampleExport::tr("Log-Daten nach EXCEL");
}

QString LogExportDoneText(int entries, bool aborted)
{
    return aborted ? SampleExport::tr("Abbruch nach %1 Sätzen").arg(entries)
                   : SampleExport::tr("%1 Sätze in EXCEL exportiert").arg(entries);
}
