// Saved workbooks as a spreadsheet program sees them: LibreOffice opens every file we write,
// a template's other sheet and its formulas work over the written cells, device texts stay
// texts, and the record and log exports show their values where the layout puts them.
#include "export_fixtures.h"
#include "office_support.h"
#include "sampleexport.h"
#include "workbook.h"
#include "workbook_support.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace ExportFixtures;
using namespace OfficeSupport;
using namespace WorkbookSupport;

namespace {

struct Written
{
    QString ref;
    QString shown; // what the spreadsheet program shows as the cell's value
};

// Every cell of both grids that differs, as "A1: 'before' -> 'after'".
QStringList differences(const Grid &before, const Grid &after)
{
    QStringList out;
    const int rows = int(std::max(before.size(), after.size()));
    for (int r = 1; r <= rows; ++r) {
        const int cols =
            int(std::max(r <= before.size() ? before[r - 1].size() : 0, r <= after.size() ? after[r - 1].size() : 0));
        for (int c = 1; c <= cols; ++c) {
            const QString a = at(before, r, c), b = at(after, r, c);
            if (a != b)
                out << QStringLiteral("%1: '%2' -> '%3'").arg(ref(r, c), a, b);
        }
    }
    out.sort();
    return out;
}

} // namespace

class TestWorkbookOffice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY2(!officeProgram().isEmpty(), "LibreOffice (soffice) not found; scripts/setup.sh installs it");
    }

    void csvReading();
    void templateInOffice_data();
    void templateInOffice();
    void exportsInOffice();
};

void TestWorkbookOffice::csvReading()
{
    const Grid g = parseCsv(QStringLiteral("a,\"b,c\",\"x \"\"y\"\"\"\r\n,\"zwei\nZeilen\",3\n"));
    QCOMPARE(g.size(), 2);
    QCOMPARE(g[0], QStringList({"a", "b,c", "x \"y\""}));
    QCOMPARE(g[1], QStringList({"", "zwei\nZeilen", "3"}));
    QCOMPARE(at(g, "C2"), QString("3"));
    QCOMPARE(at(g, "Z9"), QString());
}

void TestWorkbookOffice::templateInOffice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("savedSuffix");
    QTest::newRow("xlsx") << "xlsx" << QStringList() << "xlsx";
    QTest::newRow("xlsm with macro project") << "xlsm" << QStringList() << "xlsm";
    QTest::newRow("xltm template") << "xltm" << QStringList() << "xlsm";
    QTest::newRow("prefixed sheet elements") << "xlsx" << QStringList{"--prefixed"} << "xlsx";
    QTest::newRow("without dimension") << "xlsm" << QStringList{"--no-dimension"} << "xlsm";
}

void TestWorkbookOffice::templateInOffice()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, options);
    QFETCH(QString, savedSuffix);

    const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
    const QString tpl = path(tag + "_Vorlage." + kind);
    QString error;
    QVERIFY2(makeTemplate(tpl, kind, options, error), qPrintable(error));

    TWorkbookWriter book;
    QVERIFY2(book.openTemplate(tpl), qPrintable(book.errorString()));
    // Cells the template's formulas use: B5 feeds the other sheet, B21:B23 a shared formula
    // in E21:E23 and a sum in AK30.
    QVERIFY(book.setNumber(5, 2, 12.5, 2));
    QVERIFY(book.setInteger(21, 2, 1));
    QVERIFY(book.setInteger(22, 2, 2));
    QVERIFY(book.setNumber(23, 2, 3.25, 2));
    // Texts a pump or a file could bring: a formula, markup, quotes, umlauts, spaces at the ends.
    QVERIFY(book.setText(3, 3, QStringLiteral("=1+1")));
    QVERIFY(book.setText(20, 1, QStringLiteral("Nr.")));
    QVERIFY(book.setText(21, 4, QStringLiteral("Öl & <Wasser> \"x\"")));
    QVERIFY(book.setText(45, 1, QStringLiteral("  Rand  ")));
    QVERIFY(book.setText(46, 1, QStringLiteral("@SUMME(A1)")));
    TCellBlock block(2, 3);
    block.setInteger(1, 1, -7);
    block.setNumber(1, 2, 0.0001, 4);
    block.setText(1, 3, QStringLiteral("+49"));
    block.setNumber(2, 1, 1e6, 1);
    block.setText(2, 3, QStringLiteral("-"));
    QVERIFY(book.writeBlock(50, 1, block));

    const QString saved = path(tag + "_Ausgabe." + savedSuffix);
    QVERIFY2(book.saveAs(saved), qPrintable(book.errorString()));

    QMap<QString, Sheets> read;
    QVERIFY2(readWithOffice({tpl, saved}, dir.path(), read, error), qPrintable(error));
    const Sheets before = read.value(tpl);
    const Sheets after = read.value(saved);
    QCOMPARE(after.keys(), QStringList({"Daten", "Info"}));
    QCOMPARE(after.keys(), before.keys());

    // The first sheet differs from the template exactly in the written cells and the formulas
    // that use them; the program recalculates them when it loads the file.
    const QList<Written> expected = {
        {"A20", "Nr."},    {"A45", "  Rand  "}, {"A46", "@SUMME(A1)"}, {"A50", "-7"},   {"A51", "1000000"},
        {"AK30", "6.25"},  {"B21", "1"},        {"B22", "2"},          {"B23", "3.25"}, {"B5", "12.5"},
        {"B50", "0.0001"}, {"C3", "=1+1"},      {"C50", "+49"},        {"C51", "-"},    {"D21", "Öl & <Wasser> \"x\""},
        {"E21", "2"},      {"E22", "4"},        {"E23", "6.5"},
    };
    QStringList expectedDiff;
    for (const Written &w : expected)
        expectedDiff << QStringLiteral("%1: '%2' -> '%3'").arg(w.ref, at(before["Daten"], w.ref), w.shown);
    expectedDiff.sort();
    const QStringList diff = differences(before["Daten"], after["Daten"]);
    QVERIFY2(diff == expectedDiff,
             qPrintable("found:\n" + diff.join('\n') + "\nexpected:\n" + expectedDiff.join('\n')));

    // The other sheet is the template's, byte for byte. Its formula over the first sheet keeps
    // its stored result here: this program recalculates a loaded workbook only where results are
    // missing, and only the first sheet is ours to change.
    QCOMPARE(at(before["Info"], "A2"), QString("198"));
    QCOMPARE(differences(before["Info"], after["Info"]), QStringList());
}

void TestWorkbookOffice::exportsInOffice()
{
    const QList<T_OPTIONS> options = answeredOptions();

    // Records into the blank workbook, with the climate columns.
    QList<T_SAMPLEDATA> records{makeRecord(101, 0, 10), makeRecord(102, 10, 250), makeRecord(103, 260, 0)};
    for (T_SAMPLEDATA &r : records)
        fillLog(r, r.uiLogCount);
    records[0].iClimateState = 1 | 8 | 16;
    records[0].sTemperature = 25.0f;
    records[0].sHumidity = 51.3f;
    records[0].sAirPressure = 1013.0f;
    records[2].uiAlarm = 1;
    TWorkbookWriter recordBook;
    QVERIFY(recordBook.openBlank());
    const int headerRow = WriteOptionsBlock(recordBook, options, true);
    int row = FirstRecordRow;
    for (const auto &r : records)
        WriteRecordRow(recordBook, r, row++, true);
    const QString recordFile = path("ProbeDaten_20151231133742.xlsx");
    QVERIFY2(recordBook.saveAs(recordFile), qPrintable(recordBook.errorString()));

    // The log of the record with 250 entries (three blocks) into the blank workbook and into a
    // macro template.
    TWorkbookWriter logBook;
    QVERIFY(logBook.openBlank());
    const TLogExportResult logResult = WriteLogExport(logBook, options, records, 1, false, true);
    QCOMPARE(logResult.entriesWritten, 250);
    const QString logFile = path("Log_102.xlsx");
    QVERIFY2(logBook.saveAs(logFile), qPrintable(logBook.errorString()));

    const QString tpl = path("LogVorlage.xlsm");
    QString error;
    QVERIFY2(makeTemplate(tpl, "xlsm", {}, error), qPrintable(error));
    TWorkbookWriter macroBook;
    QVERIFY2(macroBook.openTemplate(tpl), qPrintable(macroBook.errorString()));
    WriteLogExport(macroBook, options, records, 1, false, true);
    const QString macroFile = path("Log_102_Makro.xlsm");
    QVERIFY2(macroBook.saveAs(macroFile), qPrintable(macroBook.errorString()));

    QMap<QString, Sheets> read;
    QVERIFY2(readWithOffice({recordFile, logFile, macroFile}, dir.path(), read, error), qPrintable(error));

    const Sheets recordSheets = read.value(recordFile);
    QCOMPARE(recordSheets.size(), 1);
    const Grid rec = recordSheets.first();
    QCOMPARE(headerRow, RecordHeaderRow);
    QCOMPARE(at(rec, "B5"), QString("Labor Nord"));
    QCOMPARE(at(rec, "B7"), QString("SV123456"));
    QCOMPARE(at(rec, "B9"), QString("4567"));
    QCOMPARE(at(rec, "A20"), QString("Nr."));
    QCOMPARE(at(rec, "AG20"), QString("Luftdruck"));
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(at(rec, FirstRecordRow + i, 1), QString::number(records[i].uiNummer));
    QCOMPARE(at(rec, "C21"), QString("31.12.2015")); // a date from the pump stays its text
    QCOMPARE(at(rec, "E21"), QString("5.5"));
    QCOMPARE(at(rec, "R21"), QString("12.34"));
    QCOMPARE(at(rec, "AB22"), QString("250"));
    QCOMPARE(at(rec, "B23"), QString("Akku entladen"));
    QCOMPARE(rec.size(), FirstRecordRow + records.size() - 1);

    for (const QString &file : {logFile, macroFile}) {
        const Sheets sheets = read.value(file);
        const Grid log = sheets.contains("Daten") ? sheets["Daten"] : sheets.first();
        QCOMPARE(at(log, "A21"), QString("102"));
        QCOMPARE(at(log, LogHeaderRow, 1), QString("Satz-Nr."));
        // 250 entries in the rows after the header, numbered on from the record's start address,
        // with the channel 1 flow rising by 0.001 each.
        for (int k = 0; k < 250; ++k) {
            const int r = LogHeaderRow + 1 + k;
            QCOMPARE(at(log, r, 1), QString::number(10 + k));
            QCOMPARE(at(log, r, 2), QString("31.12.2015"));
            QCOMPARE(at(log, r, 4).toDouble(), std::round((1.5 + k / 1000.0) * 10000) / 10000);
        }
        QCOMPARE(at(log, LogHeaderRow + 251, 1), QString());
    }
    // The macro template's second sheet is still there beside the log.
    QCOMPARE(read.value(macroFile).keys(), QStringList({"Daten", "Info"}));
}

QTEST_GUILESS_MAIN(TestWorkbookOffice)
#include "test_workbook_office.moc"
