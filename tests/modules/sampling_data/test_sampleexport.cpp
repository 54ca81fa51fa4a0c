// The spreadsheet export of records and progress logs: setup (template or blank workbook,
// output extension, save names), the sheet layout read back with an independent reader, channel
// limits of the log, missing climate values, abort, and saving under a fitting name.
#include "export_fixtures.h"
#include "sampleexport.h"
#include "workbook.h"
#include "workbook_support.h"

#include "link/frame.h"
#include "recordingshell.h"
#include "shell/shellinterface.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace ExportFixtures;
using namespace WorkbookSupport;

namespace {

// Reads the display text the independent reader stored for the cell at reference r, so assertions
// compare what a user would see rather than the raw stored value.
QString text(const QJsonObject &d, const QString &r)
{
    return cell(d, r).value("text").toString();
}

// Reads the raw stored value of the cell. Numbers come back with a decimal point, so "5.50" shows
// the written precision even though the program locale is German.
QString value(const QJsonObject &d, const QString &r)
{
    return cell(d, r).value("v").toString();
}

// Collects the row numbers in the order the dump lists them. Tests compare whole lists, so a
// missing, extra or out-of-order row fails the check.
QList<int> rowNumbers(const QJsonObject &d)
{
    QList<int> out;
    for (const auto &r : d.value("rows").toArray())
        out << r.toObject().value("r").toInt();
    return out;
}

// Finds the highest column used in one row by parsing each cell key, for example "AH21". The
// leading letters are read in base 26 with A as 1, so AH gives 1*26+8 = 34. The digits after them
// are the row. The result is 0 when the row has no cells.
int lastColumn(const QJsonObject &d, int row)
{
    int last = 0;
    for (const QString &k : d.value("cells").toObject().keys()) {
        int col = 0, i = 0;
        for (; i < k.size() && k[i].isLetter(); ++i)
            col = col * 26 + (k[i].unicode() - 'A' + 1);
        if (k.mid(i).toInt() == row)
            last = std::max(last, col);
    }
    return last;
}

} // namespace

class TestSampleExport : public QObject
{
    Q_OBJECT

private:
    // Holds every template and exported file of the test case. The slots reuse fixed names in it,
    // so each slot picks a name that no other slot writes.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    // Returns an object with "ok" false and the writer's error text when saving fails, so QVERIFY2
    // can print why. Otherwise it returns the independent reader's dump of the saved file.
    QJsonObject saveAndDump(TWorkbookWriter &book, const QString &name)
    {
        const QString file = path(name);
        if (!book.saveAs(file))
            return QJsonObject{{"ok", false}, {"error", book.errorString()}};
        return dump(file);
    }

private slots:
    // Runs once before all slots. Every later expectation of German messages and dates such as
    // "31.12.2015" depends on the default locale set here.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // program language German
    }

    void extensionTexts_data();
    void extensionTexts();
    void openExcel_data();
    void openExcel();
    void refusedTemplateIsReported();
    void proposedFileName_data();
    void proposedFileName();
    void saveUnderFittingName();
    void recordSheet_data();
    void recordSheet();
    void logSheetLayout_data();
    void logSheetLayout();
    void channelLimits_data();
    void channelLimits();
    void logFlowsFollowLimits();
    void missingClimateValues();
    void abortDuringLogExport();
    void logExportIntoMacroTemplate();
};

// Each row gives a raw extension setting, the cleaned extension and the filter string built from
// it. Dots, colons, slashes, backslashes and parentheses are stripped, so ".x:l\\s/(x)" leaves
// "xlsx". When nothing remains, as with "(.)" or an empty setting, the fallback is "XLS". The case
// of the setting is kept.
void TestSampleExport::extensionTexts_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("filter");
    QTest::newRow("template extension") << "xlsm"
                                        << "xlsm"
                                        << "EXCEL(*.xlsm),*.xlsm,All(*.*),*.*";
    QTest::newRow("setting") << "XLSM"
                             << "XLSM"
                             << "EXCEL(*.XLSM),*.XLSM,All(*.*),*.*";
    QTest::newRow("forbidden characters") << ".x:l\\s/(x)"
                                          << "xlsx"
                                          << "EXCEL(*.xlsx),*.xlsx,All(*.*),*.*";
    QTest::newRow("nothing left") << "(.)"
                                  << "XLS"
                                  << "EXCEL(*.XLS),*.XLS,All(*.*),*.*";
    QTest::newRow("empty") << ""
                           << "XLS"
                           << "EXCEL(*.XLS),*.XLS,All(*.*),*.*";
}

// The dialog filter must carry the same extension, joined with ";;" and with a blank before each
// parenthesis. SaveFilterText has neither the ";;" nor the blanks.
void TestSampleExport::extensionTexts()
{
    QFETCH(QString, raw);
    QFETCH(QString, cleaned);
    QFETCH(QString, filter);
    QCOMPARE(CleanOutputExtension(raw), cleaned);
    QCOMPARE(SaveFilterText(cleaned), filter);
    QCOMPARE(SaveDialogFilter(cleaned), QString("EXCEL (*.%1);;All (*.*)").arg(cleaned));
}

void TestSampleExport::openExcel_data()
{
    // When templateKind is empty, no template file is created, even if templateName points
    // somewhere.
    QTest::addColumn<QString>("templateKind"); // empty: no template file
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("extensionSetting");
    QTest::addColumn<QString>("outputExtension");
    QTest::addColumn<bool>("blank");

    // A template's own extension decides the output extension, so an .xlsm template yields xlsm
    // even though the setting says XLSX.
    QTest::newRow("macro template") << "xlsm"
                                    << "Vorlage.xlsm"
                                    << "XLSX"
                                    << "xlsm" << false;
    QTest::newRow("template type") << "xltx"
                                   << "Vorlage.xltx"
                                   << "XLSX"
                                   << "xlsx" << false;
    // The case of the template name is carried over: .XLTM gives XLSM, while .xltx gives xlsx.
    QTest::newRow("macro template type") << "xltm"
                                         << "Vorlage.XLTM"
                                         << "XLSX"
                                         << "XLSM" << false;
    // A template without a dot yields its bare file name as the extension.
    QTest::newRow("template without extension") << "xlsx"
                                                << "Vorlage"
                                                << "XLSX"
                                                << "Vorlage" << false;
    QTest::newRow("no template") << ""
                                 << ""
                                 << "XLSM"
                                 << "XLSM" << true;
    // A template name that does not exist falls back to a blank workbook. The setting " xlsx " is
    // trimmed to "xlsx".
    QTest::newRow("template missing") << ""
                                      << "fehlt.xlsm"
                                      << " xlsx "
                                      << "xlsx" << true;
    QTest::newRow("no template, empty extension") << ""
                                                  << ""
                                                  << "(.)"
                                                  << "XLS" << true;
}

void TestSampleExport::openExcel()
{
    QFETCH(QString, templateKind);
    QFETCH(QString, templateName);
    QFETCH(QString, extensionSetting);
    QFETCH(QString, outputExtension);
    QFETCH(bool, blank);

    QString tpl = templateName.isEmpty() ? QString() : path(templateName);
    if (!templateKind.isEmpty()) {
        QString error;
        QVERIFY2(makeTemplate(tpl, templateKind, {}, error), qPrintable(error));
    }
    RecordingShell shell;
    TWorkbookWriter book;
    // ext is preset to a value no case expects, which proves that OpenExcel overwrites it on every
    // path.
    QString ext = QStringLiteral("alt");
    QVERIFY(OpenExcel(book, tpl, extensionSetting, shell, ext));
    QCOMPARE(ext, outputExtension);
    QVERIFY(book.isOpen());
    QCOMPARE(book.isBlank(), blank);
    // A blank workbook is opened with exactly one Info report. Opening from a template reports
    // nothing.
    if (blank) {
        QCOMPARE(shell.reports.size(), 1);
        QCOMPARE(shell.reports[0].kind, RecordedReport::Info);
        QCOMPARE(shell.reports[0].text, QString("EXCEL-Vorlagendatei nicht definiert oder nicht im Zugriff"));
    } else {
        QVERIFY(shell.reports.isEmpty());
    }
}

// The template is a file named .xls holding an 8-byte header plus 504 zero bytes, 512 bytes in
// all. OpenExcel must refuse it without leaving the workbook open.
void TestSampleExport::refusedTemplateIsReported()
{
    const QString tpl = path("alt.xls");
    {
        QFile f(tpl);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    }
    RecordingShell shell;
    TWorkbookWriter book;
    QString ext;
    QVERIFY(!OpenExcel(book, tpl, "XLSX", shell, ext));
    QVERIFY(!book.isOpen());
    // Two alarms are expected in order. The first names the refused .xls file and the second
    // announces the abort.
    QCOMPARE(shell.reports.size(), 2);
    QVERIFY(shell.reports[0].alarm && shell.reports[1].alarm);
    QVERIFY(shell.reports[0].text.contains(".xls"));
    QCOMPARE(shell.reports[1].text, QString("Konnte EXCEL-Arbeitsblatt nicht öffnen - Abbruch"));
}

// The proposed name is "ProbeDaten_" plus the timestamp as year, month, day, hour, minute and
// second, here 20151231133742. A separator is added only when the trimmed folder does not already
// end in '/' or '\\'. A folder of one character is treated like no folder.
void TestSampleExport::proposedFileName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    const QString sep = QDir::separator();
    QTest::newRow("folder") << "/daten"
                            << "/daten" + sep + "ProbeDaten_20151231133742";
    QTest::newRow("folder with separator") << "/daten/"
                                           << "/daten/ProbeDaten_20151231133742";
    QTest::newRow("windows folder with separator") << "C:\\Daten\\"
                                                   << "C:\\Daten\\ProbeDaten_20151231133742";
    QTest::newRow("windows folder") << "C:\\Daten"
                                    << "C:\\Daten" + sep + "ProbeDaten_20151231133742";
    QTest::newRow("blanks trimmed") << "  /daten  "
                                    << "/daten" + sep + "ProbeDaten_20151231133742";
    QTest::newRow("one character ignored") << "X"
                                           << "ProbeDaten_20151231133742";
    QTest::newRow("empty") << ""
                           << "ProbeDaten_20151231133742";
}

// The proposed name is also fed to SaveDialogStartName. With an empty documents folder, that
// function must return the name unchanged.
void TestSampleExport::proposedFileName()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    const QString proposed = ProposedFileName(folder, QDateTime(QDate(2015, 12, 31), QTime(13, 37, 42)));
    QCOMPARE(proposed, expected);
    // Without a folder of its own the save dialog starts in the documents folder.
    const QString start = SaveDialogStartName(proposed + ".xlsx", "/home/labor/Dokumente");
    // Only a name without its own folder is placed in the documents folder. A name that already
    // has a folder is used as it is.
    if (expected.startsWith("ProbeDaten_"))
        QCOMPARE(start, "/home/labor/Dokumente/" + expected + ".xlsx");
    else
        QCOMPARE(start, expected + ".xlsx");
    QCOMPARE(SaveDialogStartName(proposed, QString()), proposed);
}

void TestSampleExport::saveUnderFittingName()
{
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    // One written cell gives the workbook content to save.
    book.setText(1, 1, QStringLiteral("x"));

    // A fitting name is used as chosen.
    TSaveOutcome ok = SaveExport(book, path("passt.xlsx"));
    QVERIFY(ok.saved);
    QCOMPARE(ok.fileName, path("passt.xlsx"));
    // A successful save yields exactly one non-alarm message, and the path in it uses native
    // separators.
    QCOMPARE(ok.messages.size(), 1);
    QCOMPARE(ok.messages[0].text,
             QString("Daten in EXCEL-Datei %1 gespeichert.").arg(QDir::toNativeSeparators(ok.fileName)));
    QVERIFY(!ok.messages[0].alarm);

    // Legacy .xls: saved as .xlsx, told, and an existing .xlsx of that name is not replaced.
    {
        QFile other(path("legacy.xlsx"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("fremd");
    }
    // A legacy .xls target is written as .xlsx. Because legacy.xlsx already exists, the number
    // suffix _1 is added instead of overwriting it.
    TSaveOutcome legacy = SaveExport(book, path("legacy.xls"));
    QVERIFY(legacy.saved);
    QCOMPARE(legacy.fileName, path("legacy_1.xlsx"));
    QCOMPARE(legacy.messages.size(), 2);
    QVERIFY(legacy.messages[0].text.contains(QDir::toNativeSeparators(legacy.fileName)));
    // No .xls file may appear, and the unrelated legacy.xlsx must still hold its original bytes.
    QVERIFY(!QFile::exists(path("legacy.xls")));
    QFile other(path("legacy.xlsx"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("fremd"));
    QVERIFY(dump(legacy.fileName).value("ok").toBool());

    // A failure is an alarm.
    TSaveOutcome failed = SaveExport(book, path("fehlt/a.xlsx"));
    QVERIFY(!failed.saved);
    QCOMPARE(failed.messages.size(), 1);
    QVERIFY(failed.messages[0].alarm);
}

void TestSampleExport::recordSheet_data()
{
    QTest::addColumn<bool>("climate");
    QTest::newRow("without climate columns") << false;
    QTest::newRow("with climate columns") << true;
}

void TestSampleExport::recordSheet()
{
    QFETCH(bool, climate);
    QList<T_SAMPLEDATA> records;
    // The third argument of makeRecord shows up as the "Logdaten" count in column AB, so record
    // 101 shows 10 and record 103 shows 0.
    records << makeRecord(101, 0, 10) << makeRecord(102, 10, 20) << makeRecord(103, 30, 0);
    records[0].iClimateState = 1 | 8 | 16;
    records[0].sTemperature = 25.0f;
    records[0].sHumidity = 51.3f;
    records[0].sAirPressure = 1013.0f;
    records[1].iSetFlags = 8 | 0x20 | 1; // flow monitoring, interval mode on channel 2, SL
    records[1].aDC[1].iStatus = 7;       // operator abort
    records[1].aDC[1].tSetTime = 240;
    records[1].aDC[0].iFlowFlag = 4;
    records[1].iClimateState = 1 | 16; // pressure only
    records[1].sAirPressure = 998.4f;
    records[2].uiAlarm = 1; // battery empty

    const QList<T_OPTIONS> options = answeredOptions();
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    int advanced = 0;
    // WriteOptionsBlock returns 20, the header row that the record rows follow. Its progress
    // callback fires once per option and once more, options.size()+1 times in all.
    QCOMPARE(WriteOptionsBlock(book, options, climate, [&] { ++advanced; }), 20);
    QCOMPARE(advanced, options.size() + 1);
    int row = FirstRecordRow;
    for (const auto &r : records)
        WriteRecordRow(book, r, row++, climate);
    const QJsonObject d = saveAndDump(book, "records.xlsx");
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));

    // Information rows 5 to 11: description, value, unit.
    QCOMPARE(rowNumbers(d), QList<int>({5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23}));
    for (const T_OPTIONS &o : options) {
        QCOMPARE(text(d, ref(o.iRow, o.iColDescript)), o.sDescript);
        QCOMPARE(text(d, ref(o.iRow, o.iColVal)), o.sVal);
        QCOMPARE(text(d, ref(o.iRow, o.iColVal + 1)), o.sUnit);
    }
    QCOMPARE(text(d, "B7"), QString("SV123456"));
    QCOMPARE(text(d, "B9"), QString("4567"));
    QCOMPARE(text(d, "C10"), QString("Datum"));
    QVERIFY(!hasCell(d, "A6")); // the second personalisation line has no description

    // Headers in row 20.
    QCOMPARE(lastColumn(d, 20), climate ? 34 : 28);
    QCOMPARE(text(d, "A20"), QString("Nr."));
    QCOMPARE(text(d, "N20"), QString("SollZeit K1"));
    QCOMPARE(text(d, "O20"), QString("Status K2"));
    QCOMPARE(text(d, "AB20"), QString("Logdaten"));
    if (climate)
        QCOMPARE(text(d, "AG20"), QString("Luftdruck"));

    // Record rows: numbers as numbers with a decimal point, texts as texts.
    QCOMPARE(cell(d, "A21").value("t").toString(), QString("n"));
    QCOMPARE(value(d, "A21"), QString("101"));
    QCOMPARE(text(d, "B21"), QString("erfolgreich"));
    QCOMPARE(text(d, "C21"), QString("31.12.2015"));
    QCOMPARE(text(d, "D21"), QString("13:37:42"));
    QCOMPARE(value(d, "E21"), QString("5.50"));
    QCOMPARE(text(d, "F21"), QString("NL"));
    // Durations are compared against FormatDuration itself, so its formatting can change without
    // touching this test. T21 uses 7260.
    QCOMPARE(text(d, "G21"), FormatDuration(75));
    QCOMPARE(text(d, "H21"), QString("inaktiv")); // flow monitoring off
    QCOMPARE(value(d, "I21"), QString("120.0"));
    QCOMPARE(value(d, "K21"), QString("2.00"));
    QCOMPARE(text(d, "L21"), QString("NL/min"));
    QCOMPARE(text(d, "M21"), QString("Aus"));
    // "---" means the channel has no set time to show.
    QCOMPARE(text(d, "N21"), QString("---"));
    QCOMPARE(value(d, "R21"), QString("12.34"));
    QCOMPARE(text(d, "T21"), FormatDuration(7260));
    QCOMPARE(value(d, "V21"), QString("75.5"));
    QCOMPARE(value(d, "X21"), QString("1.25"));
    QCOMPARE(value(d, "AB21"), QString("10"));
    QCOMPARE(cell(d, "AB21").value("t").toString(), QString("n"));

    QCOMPARE(text(d, "F22"), QString("SL"));
    QCOMPARE(text(d, "H22"), QString("Größer Max"));
    QCOMPARE(text(d, "M22"), QString("Ein"));
    QCOMPARE(text(d, "N22"), QString("---")); // channel 1 not in interval mode
    QCOMPARE(text(d, "O22"), QString("Bedienerabbruch"));
    // A set time of 240 appears as FormatDuration(240*60), that is 14400.
    QCOMPARE(text(d, "AA22"), FormatDuration(240 * 60)); // finished channel in interval mode
    QCOMPARE(text(d, "B23"), QString("Akku entladen"));
    QCOMPARE(text(d, "O23"), QString("Akku entladen"));
    QCOMPARE(value(d, "AB23"), QString("0"));

    // No record row may write past the last header column.
    for (int r = 21; r <= 23; ++r)
        QVERIFY(lastColumn(d, r) <= (climate ? 34 : 28));
    if (climate) {
        QCOMPARE(value(d, "AC21"), QString("25.0"));
        QCOMPARE(text(d, "AD21"), QString("°C"));
        QCOMPARE(value(d, "AE21"), QString("51.3"));
        QCOMPARE(text(d, "AF21"), QString("%relF"));
        QCOMPARE(value(d, "AG21"), QString("1013.0"));
        QCOMPARE(text(d, "AH21"), QString("mbar"));
        // Record 1's climate state leaves temperature and humidity empty, while its pressure is
        // written. Record 2 has no climate state, so nothing is written in the climate columns.
        QVERIFY(!hasCell(d, "AC22") && !hasCell(d, "AF22"));
        QCOMPARE(value(d, "AG22"), QString("998.4"));
        QVERIFY(!hasCell(d, "AC23") && !hasCell(d, "AH23"));
    }
}

void TestSampleExport::logSheetLayout_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("climate");
    QTest::newRow("three entries from 120") << 120 << 3 << false;
    QTest::newRow("three entries with climate") << 120 << 3 << true;
    QTest::newRow("a full first block") << 0 << 99 << false;
    QTest::newRow("one more than a block") << 0 << 100 << true;
    QTest::newRow("three blocks") << 450 << 250 << false;
    QTest::newRow("whole large memory") << 0 << 3840 << true;
}

void TestSampleExport::logSheetLayout()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(bool, climate);
    QList<T_SAMPLEDATA> records{makeRecord(7, start, count)};
    fillLog(records[0], count);
    const QList<T_OPTIONS> options = answeredOptions();

    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    int advanced = 0;
    // Here the arguments are record index 0, false for the full-memory flag, the climate flag, no
    // abort check and a progress counter. Progress fires once per written row: options.size()+2
    // fixed steps, then one per entry. For 3 entries that is options.size()+5.
    const TLogExportResult result = WriteLogExport(book, options, records, 0, false, climate, {}, [&] { ++advanced; });
    QCOMPARE(result.entriesWritten, count);
    QVERIFY(!result.aborted);
    QCOMPARE(result.rowsWritten, options.size() + count + 2);
    QCOMPARE(advanced, result.rowsWritten);
    const QJsonObject d = saveAndDump(book, "log.xlsx");
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));

    // Row 21 repeats the record row, row 22 holds the log headers, and entries start at row 23.
    QCOMPARE(value(d, "A21"), QString("7")); // the record itself
    QCOMPARE(text(d, "A22"), QString("Satz-Nr."));
    QCOMPARE(text(d, "D22"), QString("VolStrom K1"));
    QVERIFY(!hasCell(d, "F22") && !hasCell(d, "I22"));
    QCOMPARE(hasCell(d, "J22"), climate);
    QCOMPARE(lastColumn(d, 22), climate ? 15 : 8);

    QList<int> expectedRows = {5, 6, 7, 8, 9, 10, 11, 20, 21, 22};
    for (int k = 0; k < count; ++k)
        expectedRows << 23 + k;
    QCOMPARE(rowNumbers(d), expectedRows);
    for (int k = 0; k < count; ++k) {
        const int row = 23 + k;
        const T_SAMPLELOG &e = records[0].aSL[k];
        QCOMPARE(value(d, ref(row, 1)), QString::number(e.iNr));
        QCOMPARE(cell(d, ref(row, 1)).value("t").toString(), QString("n"));
        // Every entry number is checked. Full rows are compared only for entries whose index is a
        // multiple of 97 and for the last entry. For 250 entries these are 0, 97, 194 and 249.
        if (k % 97 != 0 && k != count - 1)
            continue; // the other rows are alike; look at a spread of them in depth
        QCOMPARE(text(d, ref(row, 2)), e.sDate);
        QCOMPARE(text(d, ref(row, 3)), e.sTime);
        QCOMPARE(value(d, ref(row, 4)), QString::number(e.sFlow[0], 'f', 4));
        QCOMPARE(text(d, ref(row, 5)), QString("innerhalb Toleranz"));
        QCOMPARE(value(d, ref(row, 6)), QString("1"));
        QCOMPARE(value(d, ref(row, 7)), QString("0.7500"));
        // Column 8 shows "Kleiner Min" for channel 2 flag 2 and "Größer Max" for any other value.
        // Column 9 repeats the raw flag.
        QCOMPARE(text(d, ref(row, 8)), e.iFlowFlag[1] == 2 ? QString("Kleiner Min") : QString("Größer Max"));
        QCOMPARE(value(d, ref(row, 9)), QString::number(e.iFlowFlag[1]));
        QCOMPARE(lastColumn(d, row), climate ? 15 : 9);
        if (climate) {
            QCOMPARE(value(d, ref(row, 10)), QString("25.0"));
            QCOMPARE(text(d, ref(row, 11)), QString("°C"));
            QCOMPARE(value(d, ref(row, 12)), QString("51.3"));
            QCOMPARE(text(d, ref(row, 13)), QString("%relF"));
            QCOMPARE(value(d, ref(row, 14)), QString("1013.0"));
            QCOMPARE(text(d, ref(row, 15)), QString("mbar"));
        }
    }
    // The reader's order check must pass.
    QVERIFY(d.value("order_ok").toBool());
}

void TestSampleExport::channelLimits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("limit1");
    QTest::addColumn<int>("limit2");
    // records: 0 newer, log 500..579, both channels used; 1 older, log 450..549, channel 2
    // inactive; 2 oldest, 300..349, channel 1 without start date; 3 at 600..609, untouched by 0.
    QTest::newRow("newer record cuts the older one") << 1 << false << 499 << -1;
    // The newest record ends one past its last entry: 500+80 = 580 for both channels.
    QTest::newRow("newest record") << 0 << false << 580 << 580;
    // A blank start date disables channel 1 (-1), while channel 2 ends at 300+50 = 350.
    QTest::newRow("channel without start date") << 2 << false << -1 << 350;
    QTest::newRow("newer log outside the range") << 3 << false << 610 << 610;
    // The full-memory flag replaces both limits with FullLogChannelLimit, whatever the
    // neighbouring records hold.
    QTest::newRow("whole log memory") << 1 << true << FullLogChannelLimit << FullLogChannelLimit;
    // An index past the list yields -1 for both channels.
    QTest::newRow("no such record") << 9 << false << -1 << -1;
}

static QList<T_SAMPLEDATA> limitRecords()
{
    QList<T_SAMPLEDATA> records;
    records << makeRecord(20, 500, 80) << makeRecord(19, 450, 100) << makeRecord(18, 300, 50)
            << makeRecord(17, 600, 10);
    // Status 1 makes channel 2 of record 19 inactive, which yields the -1 expected for index 1.
    records[1].aDC[1].iStatus = 1;
    // A start date of only blanks counts as missing. Status 2 keeps the channel from being
    // inactive in the same way as status 1.
    records[2].aDC[0].sStartDate = QStringLiteral("   ");
    records[2].aDC[0].iStatus = 2;
    // record 3's newer neighbour (record 2) starts at 300, outside 600..609
    return records;
}

void TestSampleExport::channelLimits()
{
    QFETCH(int, index);
    QFETCH(bool, full);
    QFETCH(int, limit1);
    QFETCH(int, limit2);
    const auto limits = LogChannelLimits(limitRecords(), index, full);
    QCOMPARE(limits[0], limit1);
    QCOMPARE(limits[1], limit2);
}

// This test checks the written flows against the limits computed for record index 1: 499 for
// channel 1 and -1 for channel 2.
void TestSampleExport::logFlowsFollowLimits()
{
    QList<T_SAMPLEDATA> records = limitRecords();
    fillLog(records[1], 100); // entries 450..549
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    WriteLogExport(book, answeredOptions(), records, 1, false, false);
    const QJsonObject d = saveAndDump(book, "limits.xlsx");
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
    for (int k = 0; k < 100; ++k) {
        const int row = 23 + k;
        const int nr = 450 + k;
        QCOMPARE(value(d, ref(row, 1)), QString::number(nr));
        // Channel 1 until the newer record's log began at 500, channel 2 inactive throughout.
        const QString flow1 = nr <= 499 ? QString::number(records[1].aSL[k].sFlow[0], 'f', 4) : QString("0.0000");
        QCOMPARE(value(d, ref(row, 4)), flow1);
        QCOMPARE(value(d, ref(row, 7)), QString("0.0000"));
        // Zeroed flows still keep the flow-check text and flag columns.
        QVERIFY(!text(d, ref(row, 8)).isEmpty()); // flow check still shown
        QVERIFY(hasCell(d, ref(row, 9)));
    }
}

void TestSampleExport::missingClimateValues()
{
    QList<T_SAMPLEDATA> records{makeRecord(3, 10, 4)};
    fillLog(records[0], 4);
    // A raw reading of 0 turns into (0-2732)/10 = -273.2, which counts as missing and leaves
    // columns 10 to 13 empty. -273.1 is one step above and is still written.
    records[0].aSL[1].sTemperature = float((0 - 2732) / 10.0); // raw 0: nothing recorded
    records[0].aSL[2].sTemperature = -273.1f;                  // the coldest real value
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    WriteLogExport(book, answeredOptions(), records, 0, false, true);
    const QJsonObject d = saveAndDump(book, "climate.xlsx");
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
    for (int col = 10; col <= 13; ++col) {
        QVERIFY(hasCell(d, ref(23, col)));
        QVERIFY(!hasCell(d, ref(24, col)));
        QVERIFY(hasCell(d, ref(25, col)));
    }
    QCOMPARE(value(d, ref(25, 10)), QString("-273.1"));
    // The missing temperature does not suppress pressure, so row 24 still has its pressure value
    // and unit.
    QCOMPARE(value(d, ref(24, 14)), QString("1013.0"));
    QCOMPARE(text(d, ref(24, 15)), QString("mbar"));
}

// Aborts are checked after 1, 99 and 120 entries. The case 0 never matches because the entry count
// starts at 1, so it serves as an uninterrupted run.
void TestSampleExport::abortDuringLogExport()
{
    QList<T_SAMPLEDATA> records{makeRecord(3, 0, 150)};
    fillLog(records[0], 150);
    for (int stopAfter : {0, 1, 99, 120}) {
        // A fresh workbook per pass keeps rows of an earlier aborted pass out of the dump.
        TWorkbookWriter book;
        QVERIFY(book.openBlank());
        int entries = 0;
        bool abort = false;
        const int fixedSteps = answeredOptions().size() + 2; // information block and record row
        int steps = 0;
        const TLogExportResult r = WriteLogExport(
            book, answeredOptions(), records, 0, false, false, [&] { return abort; },
            [&] {
                // The first fixedSteps progress calls are the fixed rows. Each later call is one
                // entry, and the abort flag is raised right after entry stopAfter is reported.
                if (++steps > fixedSteps && ++entries == stopAfter)
                    abort = true;
            });
        if (stopAfter == 0) {
            QVERIFY(!r.aborted);
            QCOMPARE(r.entriesWritten, 150);
            continue;
        }
        QVERIFY(r.aborted);
        QCOMPARE(r.entriesWritten, stopAfter);
        const QJsonObject d = saveAndDump(book, QString("abort%1.xlsx").arg(stopAfter));
        QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
        // The exporter stops after the entry that raised the flag, so the last row is
        // 22+stopAfter, for example 121 for 99.
        QCOMPARE(rowNumbers(d).last(), 22 + stopAfter);
        QCOMPARE(LogExportDoneText(r.entriesWritten, r.aborted), QString("Abbruch nach %1 Sätzen").arg(stopAfter));
    }
    QCOMPARE(LogExportDoneText(150, false), QString("150 Sätze in EXCEL exportiert"));
}

// Exports into an .xlsm template and checks that the saved file keeps the template's macro part
// and styles unchanged.
void TestSampleExport::logExportIntoMacroTemplate()
{
    const QString tpl = path("Log.xlsm");
    QString error;
    QVERIFY2(makeTemplate(tpl, "xlsm", {}, error), qPrintable(error));
    // The dump taken before supplies the hashes of the template parts to compare after saving.
    const QJsonObject before = dump(tpl);
    RecordingShell shell;
    TWorkbookWriter book;
    QString ext;
    QVERIFY(OpenExcel(book, tpl, "XLSX", shell, ext));
    QList<T_SAMPLEDATA> records{makeRecord(3, 0, 40)};
    fillLog(records[0], 40);
    WriteLogExport(book, answeredOptions(), records, 0, false, true);
    // The operator picked the offered extension but typed .xlsx: macros need .xlsm.
    const TSaveOutcome out = SaveExport(book, path("Log-Export.xlsx"));
    QVERIFY(out.saved);
    QCOMPARE(out.fileName, path("Log-Export.xlsm"));
    const QJsonObject after = dump(out.fileName);
    QVERIFY2(after.value("ok").toBool(), qPrintable(after.value("error").toString()));
    QCOMPARE(after.value("sha256").toObject().value("xl/vbaProject.bin"),
             before.value("sha256").toObject().value("xl/vbaProject.bin"));
    QCOMPARE(after.value("sha256").toObject().value("xl/styles.xml"),
             before.value("sha256").toObject().value("xl/styles.xml"));
    // Template cells in the written area keep their style; the header row's shared string is replaced.
    QCOMPARE(cell(after, "B5").value("s").toString(), QString("2"));
    QCOMPARE(text(after, "B5"), QString("Labor Nord"));
    QCOMPARE(cell(after, "A20").value("s").toString(), QString("1"));
    QCOMPARE(text(after, "A20"), QString("Nr."));
    // Forty entries starting at 0 fill rows 23..62, so the last row holds entry 39.
    QCOMPARE(value(after, "A62"), QString("39"));
    QVERIFY(after.value("orphaned_shared_formulas").toArray().isEmpty());
}

// Runs the tests without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestSampleExport)
#include "test_sampleexport.moc"
