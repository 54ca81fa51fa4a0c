// Log export into a workbook template: 3840 log entries x 15 columns plus the information
// block and the record row, from opening the template to the saved file. The reference is
// libxlsxwriter writing the same cells into a new file, measured in the same run (in a process
// of its own, see bench_workbook_reference.cpp); the figure is our median time divided by its.
#include "benchsummary.h"
#include "sampleexport.h"
#include "workbook.h"

#include "link/frame.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One exported log row per entry, so the rows under the headers run from 23 to 23 + 3839 = 3862.
constexpr int Entries = 3840;
// Both our export and the reference run this many timed rounds. With nine, the median is the fifth
// value after sorting.
constexpr int Rounds = 9;

// Builds one record whose log entries lie 4 s apart; entry 900 falls one hour after the start. The
// values vary with k: flow 1 is 2.0 plus (k % 17) / 10000, so k = 20 gives 2.0003. Flow flag 2 is
// 2 on every 50th entry and 1 otherwise. Temperature runs from 20.0 (k % 7 = 0) to 20.6, humidity
// from 45.0 to 46.0, and pressure from 1013.0 down to 1012.6.
QList<T_SAMPLEDATA> makeRecords()
{
    T_SAMPLEDATA r;
    r.uiNummer = 42;
    r.uiLogStartAddress = 0;
    r.uiLogCount = Entries;
    r.iSetFlags = 8;
    r.iClimateState = 1 | 8 | 16;
    // Both channels receive identical settings.
    for (auto &c : r.aDC) {
        c.iStatus = 5;
        c.iFlowFlag = 1;
        c.sStartDate = QStringLiteral("08.01.2024");
        c.sStartTime = QStringLiteral("08:00:00");
        c.sSetFlow = 2.0f;
        c.sSetVolume = 480.0f;
        c.sVolume = 479.93f;
        c.tSampleTime = 14400;
    }
    const QDateTime start(QDate(2024, 1, 8), QTime(8, 0, 0));
    for (int k = 0; k < Entries; ++k) {
        T_SAMPLELOG e;
        e.iNr = k;
        const QDateTime t = start.addSecs(k * 4);
        e.sDate = t.toString(QStringLiteral("dd.MM.yyyy"));
        e.sTime = t.toString(QStringLiteral("HH:mm:ss"));
        e.sFlow[0] = float(2.0 + (k % 17) / 10000.0);
        e.sFlow[1] = float(1.0 - (k % 13) / 10000.0);
        e.iFlowFlag[0] = 1;
        e.iFlowFlag[1] = k % 50 ? 1 : 2;
        e.sTemperature = float((2932 + k % 7 - 2732) / 10.0);
        e.sHumidity = float((450 + k % 11) / 10.0);
        e.sAirPressure = float((10130 - k % 5) / 10.0);
        r.aSL.append(e);
    }
    return {r};
}

// Fills the options table with canned answers. Row i gets answer i with tag i + 1, in the same way
// ApplyOptionAnswer handles a live device answer.
QList<T_OPTIONS> makeOptions()
{
    QList<T_OPTIONS> o = BuildOptionsTable();
    const char *answers[] = {"TIP;0;Labor Nord;",     "TIP;1;Messtechnik;",    "TIN;SV123456;",
                             "TIO;0123:45;1;2;4567;", "TIO;0123:45;1;2;4567;", "TCL;14.02.2024;1234;",
                             "TCL;14.02.2024;1234;"};
    for (int i = 0; i < o.size(); ++i)
        ApplyOptionAnswer(o, 10, i + 1, QString::fromLatin1(answers[i]));
    return o;
}

// The timing covers opening the template, writing every cell and saving. It returns nanoseconds,
// or -1 when opening or saving fails.
qint64 runOurs(const QString &templatePath, const QString &out, const QList<T_OPTIONS> &options,
               const QList<T_SAMPLEDATA> &records)
{
    QElapsedTimer t;
    t.start();
    TWorkbookWriter book;
    if (!book.openTemplate(templatePath))
        return -1;
    WriteLogExport(book, options, records, 0, false, true);
    if (!book.saveAs(out))
        return -1;
    return t.nsecsElapsed();
}

// The cells of the export as the reference writes them: row TAB column TAB s|n TAB value.
QByteArray referenceCells(const QList<T_OPTIONS> &options, const QList<T_SAMPLEDATA> &records)
{
    // One line per cell; the reference process reads this file and writes the same cells.
    QByteArray out;
    // Empty strings produce no line, so a blank cell is left out and not written as an empty
    // string.
    auto text = [&](int row, int col, const QString &s) {
        if (!s.isEmpty())
            out += QByteArray::number(row) + '\t' + QByteArray::number(col) + "\ts\t" + s.toUtf8() + '\n';
    };
    // Seventeen significant digits let the reference read back the same double.
    auto number = [&](int row, int col, double v) {
        out +=
            QByteArray::number(row) + '\t' + QByteArray::number(col) + "\tn\t" + QByteArray::number(v, 'g', 17) + '\n';
    };
    // Each option fills its description cell, its value cell and, just right of the value, its
    // unit cell.
    for (const T_OPTIONS &o : options) {
        text(o.iRow, o.iColDescript, o.sDescript);
        text(o.iRow, o.iColVal, o.sVal);
        text(o.iRow, o.iColVal + 1, o.sUnit);
    }
    // Placeholder texts fill the 34 heading cells of row 20.
    for (int c = 1; c <= 34; ++c)
        text(20, c, QStringLiteral("Kopf %1").arg(c));
    const T_SAMPLEDATA &r = records.first();
    number(21, 1, r.uiNummer);
    for (int ch = 0; ch < 2; ++ch) {
        const T_DATA_CHANNEL &c = r.aDC[ch];
        // Channel 0 fills columns 2 to 14 and channel 1 fills columns 15 to 27 (b = 2 + 13).
        // Column 28 then takes the log count.
        const int b = 2 + 13 * ch;
        text(21, b, StateText(c.iStatus, c.iError, r.uiAlarm));
        text(21, b + 1, c.sStartDate);
        text(21, b + 2, c.sStartTime);
        number(21, b + 3, c.sVolume);
        text(21, b + 4, VolumeUnitText(r.iSetFlags));
        text(21, b + 5, FormatDuration(c.tSampleTime));
        text(21, b + 6, FlowControlText(r, ch));
        number(21, b + 7, c.sSetVolume);
        text(21, b + 8, VolumeUnitText(r.iSetFlags));
        number(21, b + 9, c.sSetFlow);
        text(21, b + 10, FlowUnitText(r.iSetFlags));
        text(21, b + 11, FlowMonitorText(r));
        text(21, b + 12, QStringLiteral("---"));
    }
    number(21, 28, r.uiLogCount);
    // The null entries leave columns 6 and 9 without a heading; those columns carry each channel's
    // numeric flow flag.
    const char *headers[] = {"Satz-Nr.", "Datum",       "Zeit",           "VolStrom K1", "Flusskontr. K1",
                             nullptr,    "VolStrom K2", "Flusskontr. K2", nullptr,       "Temperatur",
                             "Einheit",  "Feuchte",     "Einheit",        "Luftdruck",   "Einheit"};
    for (int c = 0; c < 15; ++c)
        if (headers[c])
            text(22, c + 1, QString::fromUtf8(headers[c]));
    int row = 23;
    for (const T_SAMPLELOG &e : r.aSL) {
        number(row, 1, e.iNr);
        text(row, 2, e.sDate);
        text(row, 3, e.sTime);
        // Channel 0 fills columns 4 to 6 and channel 1 fills columns 7 to 9: flow, flow check
        // text, flag.
        for (int ch = 0; ch < 2; ++ch) {
            number(row, 4 + 3 * ch, e.sFlow[ch]);
            text(row, 5 + 3 * ch, FlowCheckText(e.iFlowFlag[ch]));
            number(row, 6 + 3 * ch, e.iFlowFlag[ch]);
        }
        number(row, 10, e.sTemperature);
        text(row, 11, QStringLiteral("°C"));
        number(row, 12, e.sHumidity);
        text(row, 13, QStringLiteral("%relF"));
        number(row, 14, e.sAirPressure);
        text(row, 15, QStringLiteral("mbar"));
        ++row;
    }
    return out;
}

// Takes a copy and returns the element at index size / 2 after sorting, which for an even count is
// the upper of the two middle values. v must not be empty.
double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A template as a spreadsheet program would hand it over: a first sheet with a header.
    const QString tpl = dir.filePath("Log-Vorlage.xlsx");
    {
        // The template comes from the writer itself: a blank workbook with two texts in the first
        // sheet.
        TWorkbookWriter t;
        t.openBlank();
        t.setText(1, 1, QStringLiteral("Probenahmeverlauf"));
        t.setText(3, 1, QStringLiteral("Gerät"));
        if (!t.saveAs(tpl)) {
            std::fprintf(stderr, "template: %s\n", qPrintable(t.errorString()));
            return 1;
        }
    }
    const QList<T_SAMPLEDATA> records = makeRecords();
    const QList<T_OPTIONS> options = makeOptions();
    const QString ours = dir.filePath("ours.xlsx");
    const QString reference = dir.filePath("reference.xlsx");

    // The reference's cells, then its rounds in its own process.
    const QString cellsFile = dir.filePath("cells.tsv");
    {
        QFile f(cellsFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(referenceCells(options, records)) < 0)
            return 1;
    }
    QProcess ref;
    // The reference gets the cell file, its output path and the round count, and has up to 300 s
    // to finish.
    ref.start(QStringLiteral(WORKBOOK_REFERENCE), {cellsFile, reference, QString::number(Rounds)});
    if (!ref.waitForFinished(300000) || ref.exitCode() != 0) {
        std::fprintf(stderr, "reference failed: %s\n", ref.readAllStandardError().constData());
        return 1;
    }
    // Stays -1 when no "median_ns " line arrives. mid(10) skips exactly that ten-character prefix.
    qint64 refNs = -1;
    for (const QByteArray &line : ref.readAllStandardOutput().split('\n'))
        if (line.startsWith("median_ns "))
            refNs = line.mid(10).toLongLong();

    // Ours: one round to warm up, then the same number of rounds.
    if (runOurs(tpl, ours, options, records) < 0) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    // The untimed round above is discarded; only these rounds enter the median.
    std::vector<qint64> a;
    for (int i = 0; i < Rounds; ++i)
        a.push_back(runOurs(tpl, ours, options, records));
    const double ourMs = median(a) / 1e6;
    const double refMs = refNs / 1e6;
    std::printf("bench_workbook: log export %d rows x 15 columns into a template\n", Entries);
    std::printf("  ours (open template, write, save):    %8.2f ms  (%lld bytes)\n", ourMs,
                static_cast<long long>(QFileInfo(ours).size()));
    std::printf("  libxlsxwriter (new file, same cells): %8.2f ms  (%lld bytes)\n", refMs,
                static_cast<long long>(QFileInfo(reference).size()));
    // Both medians are in milliseconds, so the quotient has no unit.
    std::printf("  ratio ours / libxlsxwriter:           %8.2f  (target <= 1.5)\n", ourMs / refMs);
    BenchSummary("log export, ours / libxlsxwriter", ourMs / refMs, 1.5, "%.2f");
    return 0;
}
