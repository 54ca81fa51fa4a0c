// The workbook writer: cells of the first sheet as an independent reader sees them, template
// parts kept byte for byte, the workbook's content type after its extension, refused
// templates, fitting file names and saves that never leave half a file.
#include "workbook.h"
#include "workbook_support.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>

using namespace WorkbookSupport;

namespace {

const QString TypeWorkbook =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
const QString TypeWorkbookMacro = QStringLiteral("application/vnd.ms-excel.sheet.macroEnabled.main+xml");

enum class Write { Text, Integer, Number, Empty };

QStringList keys(const QJsonObject &o)
{
    QStringList k = o.keys();
    k.sort();
    return k;
}

} // namespace

Q_DECLARE_METATYPE(Write)

class TestWorkbook : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Numbers must not follow the program language or the process locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }

    void blankCells_data();
    void blankCells();
    void blankPackage_data();
    void blankPackage();
    void templateFidelity_data();
    void templateFidelity();
    void blockWrite();
    void cellsWrittenOutOfOrder();
    void refusedTemplates_data();
    void refusedTemplates();
    void fittingFileName_data();
    void fittingFileName();
    void saveFailuresLeaveNothing();
    void saveReplacesExistingFileWhole();
};

void TestWorkbook::blankCells_data()
{
    QTest::addColumn<Write>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("present"); // the cell has a value
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected"); // text for inline strings, raw value for numbers

    QTest::newRow("plain text") << Write::Text << QString("Sorvex") << 0.0 << 0 << true << "inlineStr"
                                << "Sorvex";
    QTest::newRow("formula stays text") << Write::Text << QString("=SUM(A1:A3)") << 0.0 << 0 << true << "inlineStr"
                                        << "=SUM(A1:A3)";
    QTest::newRow("xml specials") << Write::Text << QString("<a & b> \"q\" 'x' ]]>") << 0.0 << 0 << true << "inlineStr"
                                  << "<a & b> \"q\" 'x' ]]>";
    QTest::newRow("illegal controls dropped") << Write::Text
                                              << QString("a\x01"
                                                         "b\x1F"
                                                         "c\x0B"
                                                         "d")
                                              << 0.0 << 0 << true << "inlineStr"
                                              << "abcd";
    QTest::newRow("tab and newline") << Write::Text << QString("a\tb\nc") << 0.0 << 0 << true << "inlineStr"
                                     << "a\tb\nc";
    QTest::newRow("carriage return kept") << Write::Text << QString("a\r\nb") << 0.0 << 0 << true << "inlineStr"
                                          << "a\r\nb";
    QTest::newRow("umlauts and symbols") << Write::Text << QString::fromUtf8("Größe µ ° € %relF") << 0.0 << 0 << true
                                         << "inlineStr" << QString::fromUtf8("Größe µ ° € %relF");
    QTest::newRow("outside the basic plane") << Write::Text << QString::fromUtf8("x\xF0\x9F\x98\x80y") << 0.0 << 0
                                             << true << "inlineStr" << QString::fromUtf8("x\xF0\x9F\x98\x80y");
    QTest::newRow("unpaired surrogate dropped")
        << Write::Text << (QString("a") + QChar(0xD800) + "b") << 0.0 << 0 << true << "inlineStr"
        << "ab";
    QTest::newRow("non-characters dropped")
        << Write::Text << (QString("a") + QChar(0xFFFE) + QChar(0xFFFF) + "b") << 0.0 << 0 << true << "inlineStr"
        << "ab";
    QTest::newRow("surrounding spaces kept") << Write::Text << QString("  x  ") << 0.0 << 0 << true << "inlineStr"
                                             << "  x  ";
    QTest::newRow("escape-like text kept")
        << Write::Text << QString("_x0041_ und _x00") << 0.0 << 0 << true << "inlineStr"
        << "_x0041_ und _x00";
    QTest::newRow("too long for a cell") << Write::Text << QString(40000, QChar('a')) << 0.0 << 0 << true << "inlineStr"
                                         << QString(TWorkbookWriter::MaxTextLength, QChar('a'));
    QTest::newRow("empty text is an empty cell") << Write::Text << QString() << 0.0 << 0 << false << ""
                                                 << "";
    QTest::newRow("integer") << Write::Integer << QString() << 1234567890123.0 << 0 << true << "n"
                             << "1234567890123";
    QTest::newRow("negative integer") << Write::Integer << QString() << -5.0 << 0 << true << "n"
                                      << "-5";
    QTest::newRow("two decimals keep their zero") << Write::Number << QString() << 5.5 << 2 << true << "n"
                                                  << "5.50";
    QTest::newRow("float flow with four decimals") << Write::Number << QString() << double(0.015f) << 4 << true << "n"
                                                   << "0.0150";
    QTest::newRow("negative temperature") << Write::Number << QString() << double(-273.2f) << 1 << true << "n"
                                          << "-273.2";
    QTest::newRow("shortest form") << Write::Number << QString() << 1013.25 << -1 << true << "n"
                                   << "1013.25";
    QTest::newRow("not a number") << Write::Number << QString() << std::nan("") << 2 << false << ""
                                  << "";
    QTest::newRow("empty value") << Write::Empty << QString() << 0.0 << 0 << false << ""
                                 << "";
}

void TestWorkbook::blankCells()
{
    QFETCH(Write, how);
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(int, decimals);
    QFETCH(bool, present);
    QFETCH(QString, type);
    QFETCH(QString, expected);

    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    const int row = 7, col = 3;
    bool ok = false;
    switch (how) {
    case Write::Text: ok = book.setText(row, col, text); break;
    case Write::Integer: ok = book.setInteger(row, col, qint64(number)); break;
    case Write::Number: ok = book.setNumber(row, col, number, decimals); break;
    case Write::Empty: ok = book.setEmpty(row, col); break;
    }
    QVERIFY(ok);
    book.setText(1, 1, QStringLiteral("Kopf")); // something else in the sheet
    const QString file = path(QStringLiteral("cells.xlsx"));
    QVERIFY2(book.saveAs(file), qPrintable(book.errorString()));

    const QJsonObject d = dump(file);
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
    if (!present) {
        // No value; a styled empty cell may stay.
        const QJsonObject c = cell(d, ref(row, col));
        QVERIFY(!c.contains("v") && !c.contains("text"));
        return;
    }
    QVERIFY(hasCell(d, ref(row, col)));
    const QJsonObject c = cell(d, ref(row, col));
    QCOMPARE(c.value("t").toString(), type);
    QVERIFY(!c.contains("f"));
    if (type == QLatin1String("inlineStr"))
        QCOMPARE(c.value("text").toString(), expected);
    else
        QCOMPARE(c.value("v").toString(), expected);
}

void TestWorkbook::blankPackage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("workbookType");
    QTest::newRow("xlsx") << "blank.xlsx" << TypeWorkbook;
    QTest::newRow("xlsm") << "blank.xlsm" << TypeWorkbookMacro;
}

void TestWorkbook::blankPackage()
{
    QFETCH(QString, name);
    QFETCH(QString, workbookType);
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    QVERIFY(book.isBlank());
    QVERIFY(!book.hasMacroProject());
    for (int r = 21; r <= 23; ++r) {
        book.setInteger(r, 1, r - 20);
        book.setNumber(r, 5, 5.5, 2);
        book.setNumber(r, 4, 1.23456, 4);
        book.setText(r, 2, QStringLiteral("erfolgreich"));
    }
    const QString file = path(name);
    QVERIFY2(book.saveAs(file), qPrintable(book.errorString()));

    const QJsonObject d = dump(file);
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
    QVERIFY(d.value("testzip").isNull());
    QCOMPARE(d.value("overrides").toObject().value("/" + d.value("workbook_path").toString()).toString(), workbookType);
    QCOMPARE(d.value("first_sheet_path").toString(), book.firstSheetPath());
    QCOMPARE(d.value("calcPr").toObject().value("fullCalcOnLoad").toString(), QString("1"));
    QCOMPARE(d.value("creator").toString(), QString("Sorvex"));
    QVERIFY(d.value("order_ok").toBool());
    QVERIFY(d.value("foreign_elements").toArray().isEmpty());
    QCOMPARE(d.value("dimension").toString(), boundsReference(d));
    // Numbers written with fixed decimals show them: the blank workbook gives them a format.
    const QString styleTwo = cell(d, "E21").value("s").toString();
    const QString styleFour = cell(d, "D21").value("s").toString();
    QVERIFY(!styleTwo.isEmpty() && !styleFour.isEmpty() && styleTwo != styleFour);
    QVERIFY(cell(d, "A21").value("s").isNull());
}

void TestWorkbook::templateFidelity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("savedSuffix");
    QTest::newRow("xlsx") << "xlsx" << QStringList() << "xlsx";
    QTest::newRow("xlsm with macro project") << "xlsm" << QStringList() << "xlsm";
    QTest::newRow("xltx template saved as workbook") << "xltx" << QStringList() << "xlsx";
    QTest::newRow("xltm template saved as macro workbook") << "xltm" << QStringList() << "xlsm";
    QTest::newRow("prefixed sheet elements") << "xlsm" << QStringList{"--prefixed"} << "xlsm";
    QTest::newRow("without dimension") << "xlsx" << QStringList{"--no-dimension"} << "xlsx";
    QTest::newRow("empty first sheet") << "xlsx" << QStringList{"--empty-sheet"} << "xlsx";
}

void TestWorkbook::templateFidelity()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, options);
    QFETCH(QString, savedSuffix);
    const bool emptySheet = options.contains("--empty-sheet");

    const QString tpl = path("Vorlage." + kind);
    QString error;
    QVERIFY2(makeTemplate(tpl, kind, options, error), qPrintable(error));
    const QJsonObject before = dump(tpl);
    QVERIFY2(before.value("ok").toBool(), qPrintable(before.value("error").toString()));

    TWorkbookWriter book;
    QVERIFY2(book.openTemplate(tpl), qPrintable(book.errorString()));
    // The first sheet in workbook order is stored as sheet2.xml.
    QCOMPARE(book.firstSheetPath(), before.value("first_sheet_path").toString());
    QCOMPARE(book.hasMacroProject(), kind.endsWith('m'));

    book.setText(5, 2, QStringLiteral("Sorvex"));   // over a styled value
    book.setText(20, 1, QStringLiteral("Nr."));     // over a styled shared string
    book.setInteger(21, 4, 7);                      // new cell in a formatted row
    book.setNumber(22, 4, 1.5, 2);                  // new cell in a formatted column
    book.setText(21, 5, QStringLiteral("ersetzt")); // over the master of a shared formula
    book.setEmpty(5, 1);                            // a styled empty cell stays styled
    book.setText(3, 3, QStringLiteral("neu"));      // a new row
    book.setNumber(45, 1, 2.25, 2);                 // below everything

    const QString saved = path("Ausgabe." + savedSuffix);
    QCOMPARE(book.fittingFileName(path("Ausgabe.xlsx")), saved);
    QVERIFY2(book.saveAs(saved), qPrintable(book.errorString()));
    const QJsonObject after = dump(saved);
    QVERIFY2(after.value("ok").toBool(), qPrintable(after.value("error").toString()));
    QVERIFY(after.value("testzip").isNull());

    const QString wbPath = before.value("workbook_path").toString();
    const QString sheetPath = before.value("first_sheet_path").toString();
    const QString relsPath = before.value("workbook_rels_path").toString();
    const QString calcChain = QStringLiteral("xl/calcChain.xml");

    // Package: the same parts in the same order, without the calculation chain.
    QStringList expectedEntries;
    for (const auto &e : before.value("entries").toArray())
        if (e.toString() != calcChain)
            expectedEntries << e.toString();
    QStringList entries;
    for (const auto &e : after.value("entries").toArray())
        entries << e.toString();
    QCOMPARE(entries, expectedEntries);

    // Every part we do not edit is byte-identical (styles, shared strings, the other sheet,
    // the macro project, document properties, a stored image).
    const QStringList edited = {"[Content_Types].xml", wbPath, relsPath, sheetPath};
    const QJsonObject hashBefore = before.value("sha256").toObject();
    const QJsonObject hashAfter = after.value("sha256").toObject();
    int compared = 0;
    for (const QString &name : std::as_const(expectedEntries)) {
        if (edited.contains(name))
            continue;
        QVERIFY2(hashAfter.value(name) == hashBefore.value(name), qPrintable(name));
        ++compared;
    }
    QVERIFY(compared >= 6);

    // Content types: the calculation chain's entry gone, the workbook typed after the extension.
    QJsonObject overrides = before.value("overrides").toObject();
    overrides.remove("/" + calcChain);
    overrides.insert("/" + wbPath, savedSuffix == "xlsm" ? TypeWorkbookMacro : TypeWorkbook);
    QCOMPARE(after.value("overrides").toObject(), overrides);
    QCOMPARE(after.value("defaults").toObject(), before.value("defaults").toObject());

    // Workbook: unchanged but for full recalculation on load.
    QCOMPARE(after.value("workbook_canonical").toString(), before.value("workbook_canonical").toString());
    QCOMPARE(after.value("calcPr").toObject().value("fullCalcOnLoad").toString(), QString("1"));
    QCOMPARE(after.value("calcPr").toObject().value("calcId").toString(), QString("191029"));

    // Relationships: the same, without the calculation chain.
    QJsonArray rels;
    for (const auto &r : before.value("workbook_rels").toArray())
        if (!r.toObject().value("Type").toString().endsWith("/calcChain"))
            rels.append(r);
    QCOMPARE(after.value("workbook_rels").toArray(), rels);

    // First sheet: everything outside sheetData and dimension as it was, namespaces included.
    QCOMPARE(after.value("sheet_outside").toString(), before.value("sheet_outside").toString());
    QVERIFY(after.value("order_ok").toBool());
    QVERIFY2(after.value("foreign_elements").toArray().isEmpty(),
             qPrintable(QJsonDocument(after.value("foreign_elements").toArray()).toJson()));
    if (!options.contains("--no-dimension"))
        QCOMPARE(after.value("dimension").toString(), boundsReference(after));
    else
        QVERIFY(after.value("dimension").isNull());

    // The cells written.
    QCOMPARE(cell(after, "B5").value("text").toString(), QString("Sorvex"));
    QCOMPARE(cell(after, "C3").value("text").toString(), QString("neu"));
    QCOMPARE(cell(after, "A20").value("text").toString(), QString("Nr."));
    QCOMPARE(cell(after, "E21").value("text").toString(), QString("ersetzt"));
    QCOMPARE(cell(after, "D21").value("v").toString(), QString("7"));
    QCOMPARE(cell(after, "D22").value("v").toString(), QString("1.50"));
    QCOMPARE(cell(after, "A45").value("v").toString(), QString("2.25"));
    QVERIFY(cell(after, "C3").value("s").isNull());
    QVERIFY(after.value("orphaned_shared_formulas").toArray().isEmpty());
    if (emptySheet) {
        QCOMPARE(cell(after, "D21").value("s").toString(), QString("3")); // column style
        QVERIFY(!hasCell(after, "A5"));
        return;
    }
    // Template cells overwritten keep their style; new cells take the row's, else the column's.
    QCOMPARE(cell(after, "B5").value("s").toString(), QString("2"));
    QCOMPARE(cell(after, "A20").value("s").toString(), QString("1"));
    QCOMPARE(cell(after, "D21").value("s").toString(), QString("4"));
    QCOMPARE(cell(after, "D22").value("s").toString(), QString("3"));
    QVERIFY(hasCell(after, "A5"));
    QCOMPARE(cell(after, "A5").value("s").toString(), QString("2"));
    QVERIFY(!cell(after, "A5").contains("v"));
    // Cells not written are as the template had them.
    QCOMPARE(cell(after, "A1").value("text").toString(), QString("Probenahme-Protokoll"));
    QCOMPARE(cell(after, "A1").value("s").toString(), QString("1"));
    QCOMPARE(cell(after, "AK30").value("f").toString(), QString("SUM(B21:B23)"));
    QCOMPARE(cell(after, "A40").value("f").toString(), QString("\"Ende\""));
    // Formulas keep no cached result, so that every program computes them over the new values.
    for (const char *formulaCell : {"AK30", "A40"}) {
        QVERIFY2(!cell(after, formulaCell).contains("v"), formulaCell);
        QCOMPARE(cell(after, formulaCell).value("s"), cell(before, formulaCell).value("s"));
    }
    // The cells that used the overwritten shared formula keep their values, not a dangling formula.
    QVERIFY(!cell(after, "E22").contains("f"));
    QCOMPARE(cell(after, "E22").value("v").toString(), QString("0"));
    // Row formatting survives, the optional spans hint is dropped.
    QJsonObject row40, row21;
    for (const auto &r : after.value("rows").toArray()) {
        if (r.toObject().value("r").toInt() == 40)
            row40 = r.toObject().value("attrs").toObject();
        if (r.toObject().value("r").toInt() == 21)
            row21 = r.toObject().value("attrs").toObject();
    }
    QCOMPARE(row40.value("ht").toString(), QString("30"));
    QCOMPARE(row40.value("{http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac}dyDescent").toString(),
             QString("0.3"));
    QVERIFY(!row40.contains("spans"));
    QCOMPARE(keys(row21), QStringList({"customFormat", "customHeight", "ht", "r", "s"}));
}

void TestWorkbook::blockWrite()
{
    const QString tpl = path("block.xlsx");
    QString error;
    QVERIFY2(makeTemplate(tpl, "xlsx", {}, error), qPrintable(error));
    TWorkbookWriter book;
    QVERIFY(book.openTemplate(tpl));

    TCellBlock block(3, 4);
    for (int r = 1; r <= 3; ++r) {
        block.setInteger(r, 1, 100 + r);
        block.setText(r, 2, QStringLiteral("Zeile %1").arg(r));
        block.setNumber(r, 3, r / 8.0, 3);
        // column 4 stays empty
    }
    block.setEmpty(1, 1);
    // Two of three rows, top left at A5: A5/B5 are template cells with style 2.
    QVERIFY(book.writeBlock(5, 1, block, 2));
    QVERIFY(!book.writeBlock(TWorkbookWriter::MaxRows, 1, block)); // would leave the sheet
    const QString saved = path("block-out.xlsx");
    QVERIFY(book.saveAs(saved));
    const QJsonObject d = dump(saved);
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));

    QCOMPARE(cell(d, "A5").value("s").toString(), QString("2"));
    QVERIFY(!cell(d, "A5").contains("v")); // the empty block cell cleared the value
    QCOMPARE(cell(d, "B5").value("text").toString(), QString("Zeile 1"));
    QCOMPARE(cell(d, "B5").value("s").toString(), QString("2"));
    QCOMPARE(cell(d, "C5").value("v").toString(), QString("0.125"));
    QCOMPARE(cell(d, "A6").value("v").toString(), QString("102"));
    QCOMPARE(cell(d, "C6").value("v").toString(), QString("0.250"));
    QCOMPARE(cell(d, "D6").value("s").toString(), QString("3")); // a new empty cell keeps its column style
    QVERIFY(!cell(d, "D6").contains("v"));
    QVERIFY(!hasCell(d, "A7") && !hasCell(d, "B7"));
    QVERIFY(d.value("order_ok").toBool());
}

void TestWorkbook::cellsWrittenOutOfOrder()
{
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    const QList<QPair<int, int>> cells = {{10, 5}, {2, 3}, {10, 1}, {2, 1}, {700, 16384}, {1, 27}, {10, 3}};
    for (const auto &[r, c] : cells)
        QVERIFY(book.setInteger(r, c, r * 100000 + c));
    QVERIFY(!book.setInteger(0, 1, 1));
    QVERIFY(!book.setText(1, TWorkbookWriter::MaxColumns + 1, QStringLiteral("x")));
    const QString saved = path("order.xlsx");
    QVERIFY(book.saveAs(saved));
    const QJsonObject d = dump(saved);
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
    QVERIFY(d.value("order_ok").toBool());
    QCOMPARE(d.value("cells").toObject().size(), cells.size());
    for (const auto &[r, c] : cells)
        QCOMPARE(cell(d, ref(r, c)).value("v").toString(), QString::number(r * 100000 + c));
    QCOMPARE(d.value("dimension").toString(), QString("A1:XFD700"));
}

void TestWorkbook::refusedTemplates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "@xlsx" for a real workbook
    QTest::addColumn<QString>("reason");     // a word the message must contain

    const QByteArray ole = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0');
    QTest::newRow("legacy xls") << "alt.xls" << ole << ".xls";
    QTest::newRow("renamed workbook with xls name") << "umbenannt.xls" << QByteArray("@xlsx") << ".xls";
    QTest::newRow("legacy content behind xlsx name") << "getarnt.xlsx" << ole << ".xls";
    QTest::newRow("binary workbook") << "binaer.xlsb" << QByteArray("@xlsx") << ".xlsb";
    QTest::newRow("not a zip") << "kaputt.xlsx" << QByteArray("kein Arbeitsblatt") << ".xlsx, .xlsm";
    QTest::newRow("missing file") << "fehlt.xlsx" << QByteArray() << "gelesen";
}

void TestWorkbook::refusedTemplates()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString file = path(name);
    if (content == "@xlsx") {
        QString error;
        QVERIFY2(makeTemplate(file, "xlsx", {}, error), qPrintable(error));
    } else if (!content.isEmpty()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    TWorkbookWriter book;
    QVERIFY(!book.openTemplate(file));
    QVERIFY(!book.isOpen());
    QVERIFY2(book.errorString().contains(QDir::toNativeSeparators(file)), qPrintable(book.errorString()));
    QVERIFY2(book.errorString().contains(reason), qPrintable(book.errorString()));
    QVERIFY(!book.setText(1, 1, QStringLiteral("x")));
    QVERIFY(!book.saveAs(path("nie.xlsx")));
    QVERIFY(!QFile::exists(path("nie.xlsx")));
}

void TestWorkbook::fittingFileName_data()
{
    QTest::addColumn<bool>("macros");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("fitting");
    QTest::newRow("xlsx stays") << false << "/d/a.xlsx"
                                << "/d/a.xlsx";
    QTest::newRow("xlsm stays") << false << "/d/a.xlsm"
                                << "/d/a.xlsm";
    QTest::newRow("upper case stays") << false << "/d/A.XLSX"
                                      << "/d/A.XLSX";
    QTest::newRow("legacy becomes xlsx") << false << "/d/a.xls"
                                         << "/d/a.xlsx";
    QTest::newRow("legacy upper case") << false << "/d/A.XLS"
                                       << "/d/A.XLSX";
    QTest::newRow("macro sheet becomes xlsm") << false << "/d/a.XLM"
                                              << "/d/a.XLSM";
    QTest::newRow("template type") << false << "/d/a.xltm"
                                   << "/d/a.xlsm";
    QTest::newRow("no extension") << false << "/d/ProbeDaten_20151231133742"
                                  << "/d/ProbeDaten_20151231133742.xlsx";
    QTest::newRow("trailing dot") << false << "/d/a."
                                  << "/d/a.xlsx";
    QTest::newRow("foreign extension kept") << false << "/d/a.txt"
                                            << "/d/a.txt.xlsx";
    QTest::newRow("dot in folder") << false << "/d.v2/a"
                                   << "/d.v2/a.xlsx";
    QTest::newRow("macros need xlsm") << true << "/d/a.xlsx"
                                      << "/d/a.xlsm";
    QTest::newRow("macros legacy") << true << "/d/a.xls"
                                   << "/d/a.xlsm";
    QTest::newRow("macros keep xlsm") << true << "/d/a.xlsm"
                                      << "/d/a.xlsm";
}

void TestWorkbook::fittingFileName()
{
    QFETCH(bool, macros);
    QFETCH(QString, chosen);
    QFETCH(QString, fitting);
    TWorkbookWriter book;
    if (macros) {
        QString error;
        QVERIFY2(makeTemplate(path("m.xlsm"), "xlsm", {}, error), qPrintable(error));
        QVERIFY(book.openTemplate(path("m.xlsm")));
    } else {
        QVERIFY(book.openBlank());
    }
    QCOMPARE(book.fittingFileName(chosen), fitting);
    if (fitting != chosen) {
        // A name that does not fit is refused rather than written with the wrong type.
        const QString local = path(QFileInfo(chosen).fileName());
        QVERIFY(!book.saveAs(local));
        QVERIFY(!QFile::exists(local));
        QVERIFY(!book.errorString().isEmpty());
    }
}

void TestWorkbook::saveFailuresLeaveNothing()
{
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    book.setText(1, 1, QStringLiteral("x"));
    const QString missing = path("fehlt/ordner/a.xlsx");
    QVERIFY(!book.saveAs(missing));
    QVERIFY(book.errorString().contains(QDir::toNativeSeparators(missing)));
    QVERIFY(!QFileInfo::exists(path("fehlt")));

    // The name of an existing folder.
    QVERIFY(QDir(dir.path()).mkpath("ordner.xlsx"));
    QVERIFY(!book.saveAs(path("ordner.xlsx")));
    QVERIFY(QFileInfo(path("ordner.xlsx")).isDir());
    QVERIFY(QDir(path("ordner.xlsx")).isEmpty());
    // A failed save leaves the workbook usable.
    QVERIFY(book.saveAs(path("danach.xlsx")));
    QVERIFY(dump(path("danach.xlsx")).value("ok").toBool());
}

void TestWorkbook::saveReplacesExistingFileWhole()
{
    QTemporaryDir own;
    const QString target = own.filePath("bestand.xlsx");
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'x'));
    }
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    for (int r = 1; r <= 50; ++r)
        book.setInteger(r, 1, r);
    QVERIFY(book.saveAs(target));
    const QJsonObject first = dump(target);
    QVERIFY2(first.value("ok").toBool(), qPrintable(first.value("error").toString()));
    QCOMPARE(cell(first, "A50").value("v").toString(), QString("50"));
    // Saving again (more cells) replaces the file; nothing else is left in the folder.
    book.setInteger(51, 1, 51);
    QVERIFY(book.saveAs(target));
    const QJsonObject second = dump(target);
    QCOMPARE(cell(second, "A51").value("v").toString(), QString("51"));
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"bestand.xlsx"});
}

QTEST_GUILESS_MAIN(TestWorkbook)
#include "test_workbook.moc"
