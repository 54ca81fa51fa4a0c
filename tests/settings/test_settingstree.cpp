// The settings tree: paths, positions, types, validation and the texts of every error, in the
// languages of the tree.
#include "settings/catalog.h"
#include "settings/settings.h"
#include "settings/settingsframe.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The catalog plus a group of nodes with the limits the tests need.
struct Fixture
{
    // The tree every test works on. Each test function and each data row builds its own Fixture,
    // so a write made in one row never shows up in the next.
    TSettings s;

    // Builds the full program catalog first, then adds a top-level group "Test" whose nodes carry
    // the limits the rows below check. Caption lists are indexed by language: index 0 gives the
    // first entry, and the tests show languages without an entry falling back to that first one.
    Fixture()
    {
        BuildProgramSettings(s);
        // A null parent hangs the group under the root, which is why the tests reach these nodes
        // as "Test/...".
        TGroupNode *t = s.AddTreeNode(nullptr, QStringLiteral("Test"), QStringList{"Prüfung", "Test"});
        // Default 5, lowest 1, highest 10. The validation rows show that 1 and 10 are taken, 0 and
        // 11 are refused, and the value stays 5 after a refusal.
        s.AddIntegerNode(t, "Range", "Bereich", 5, 1, 10);
        // Default "abc" with at most 5 characters: "abcde" is taken and "abcdef" is refused.
        s.AddStringNode(t, "Short", "Kurz", "abc", 5);
        // A maximum length of 0 means no limit, so a 3000-character text is taken.
        s.AddStringNode(t, "Long", "Lang", QString(), 0);
        // The last argument says whether an empty path is allowed: FileOpt takes "" and FileReq
        // refuses it. Both still refuse a path that does not exist.
        s.AddFileSelNode(t, "FileOpt", "Datei", "*.*", QString(), QString(), true);
        s.AddFileSelNode(t, "FileReq", "Datei", "*.*", QString(), QString(), false);
        // Same rule as the file nodes: DirOpt takes an empty text, while DirReq reports that the
        // folder does not exist.
        s.AddDirSelNode(t, "DirOpt", "Ordner", QString(), true);
        s.AddDirSelNode(t, "DirReq", "Ordner", QString(), false);
        // Default 2.5, two decimals and range 0 to 10. GetStr therefore gives "2.50", and range
        // messages print the limits with two decimals, as in "10.00".
        s.AddFloatNode(t, "Float", "Zahl", 2.5, 2, 0, 10);
        // One row of 4 values with three decimals and range -10 to 10. Element 1 reads as "1.500"
        // text, and both count and cols report 4.
        s.AddFloatListNode(t, "List", "Liste", 4, {0.5, 1.5, 2.5, 3.5}, 3, -10, 10);
        // Two columns by three rows. Defaults are given per column, so path "1/2" reads column 1,
        // row 2, which is 6. One decimal is used, with a minimum of 0 for both columns and maxima
        // of 100 and 50, so 60 fits column 0 but not column 1.
        s.AddFloatTableNode(t, "Table", QStringList{"Tabelle", "Table"}, 2, 3,
                            TStringArrArr{{"Spalte A", "Spalte B"}, {"Column A", "Column B"}}, {{1, 2, 3}, {4, 5, 6}},
                            1, {0, 0}, {100, 50});
        // Items are given per language, and index 0 ("Ja") is chosen by default. Index 1 reads
        // "Nein", or "No" in language 1, and index 2 is out of range.
        s.AddRadioNode(t, "YesNo", QStringList{"Antwort", "Answer"}, TStringArrArr{{"Ja", "Nein"}, {"Yes", "No"}}, 0);
        // A read-only text per language. GetStr gives "Text DE" in language 0 and "Text EN" in
        // language 1.
        s.AddInfoNode(t, "Info", QStringList{"Hinweis", "Note"}, QStringList{"Text DE", "Text EN"});
    }
};

// Runs f and returns the message of a TSettingsError it throws, or an empty string when nothing is
// thrown. Any other exception type passes through. Tests compare the result with QString() to
// assert that a call did not throw.
QString ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TSettingsError &e) {
        return e.message();
    }
    return QString();
}

// Runs a typed read and gives its result as text.
QString Read(TSettings &s, const QString &kind, const QString &path, int x, int y)
{
    // Only "bool", "int" and "float" pick a typed getter; every other kind falls through to
    // GetStr. The helper writes the boolean text itself, so these reads give lowercase
    // "true"/"false", unlike GetStr, which gives "False".
    if (kind == u"bool")
        return s.GetBool(path, x, y) ? QStringLiteral("true") : QStringLiteral("false");
    if (kind == u"int")
        return QString::number(s.GetInt(path, x, y));
    // Format 'g' with 15 digits drops trailing zeros, so 1.0 comes out as "1" and 2.5 as "2.5",
    // independent of the node's decimals.
    if (kind == u"float")
        return QString::number(s.GetFloat(path, x, y), 'g', 15);
    return s.GetStr(path, x, y);
}

// Runs a typed write of a value given as text.
bool Write(TSettings &s, const QString &kind, const QString &path, const QString &value, QString &errMsg, int x = -1,
           int y = -1)
{
    if (kind == u"bool")
        return s.SetBool(path, value == u"true", errMsg, x, y);
    if (kind == u"int")
        return s.SetInt(path, value.toInt(), errMsg, x, y);
    if (kind == u"float")
        return s.SetFloat(path, value.toDouble(), errMsg, x, y);
    return s.SetStr(path, value, errMsg, x, y);
}

} // namespace

// init runs before every test function and sets the C locale, so float texts use a dot and no
// grouping. It also undoes a locale change left behind when a comparison in
// floatTextFollowsDefaultLocale fails before its own reset.
class TestSettingsTree : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void reads_data();
    void reads();
    void readErrors_data();
    void readErrors();
    void writeErrors_data();
    void writeErrors();
    void validation_data();
    void validation();
    void shortSetterRaisesTheReason_data();
    void shortSetterRaisesTheReason();
    void successLeavesMessageAlone();
    void pathNodesCheckTheFileSystem_data();
    void pathNodesCheckTheFileSystem();
    void floatTextFollowsDefaultLocale_data();
    void floatTextFollowsDefaultLocale();
    void selectNodeFallsBackToDefault();
    void selectNodeIndexRange();
    void errorsInTreeLanguage_data();
    void errorsInTreeLanguage();
    void duplicateIdentifier_data();
    void duplicateIdentifier();
    void captionsFollowLanguage_data();
    void captionsFollowLanguage();
    void listsFollowLanguage();
    void negativeLanguageIndex();
    void constructionErrors();
    void nodeByPath_data();
    void nodeByPath();
    void dumpTree();
    void hasError();
    void languageNode();
    void trafficLogMirror();
    void editorFrames();
};

// The columns x and y are the coordinate parameters of the getters, where -1 means none is given.
// Coordinates can also be written as path components.
void TestSettingsTree::reads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected");

    // A trailing slash adds an empty component, which is dropped, so the path still reaches the
    // boolean.
    QTest::newRow("boolean") << "bool"
                             << "General/ConfirmExit" << -1 << -1 << "true";
    QTest::newRow("boolean, trailing slash") << "bool"
                                             << "General/ConfirmExit/" << -1 << -1 << "true";
    // GetStr of a boolean node gives a capitalised "False", not the lowercase text the Read helper
    // builds for GetBool.
    QTest::newRow("boolean as text") << "str"
                                     << "General/ServiceModules" << -1 << -1 << "False";
    QTest::newRow("integer") << "int"
                             << "WinPos/Client_3/Width" << -1 << -1 << "200";
    QTest::newRow("integer as text") << "str"
                                     << "ControlTest/WaitTime" << -1 << -1 << "3";
    // A radio node reads as its chosen index through GetInt and as that item's text through
    // GetStr. In this catalog index 2 is "XLSX".
    QTest::newRow("radio as index") << "int"
                                    << "SamplingData/Extension" << -1 << -1 << "2";
    QTest::newRow("radio as text") << "str"
                                   << "SamplingData/Extension" << -1 << -1 << "XLSX";
    // The language node works the same way: index 0 of the fixture's language, with the text
    // "Deutsch".
    QTest::newRow("language as index") << "int"
                                       << "General/ProgLang" << -1 << -1 << "0";
    QTest::newRow("language as text") << "str"
                                      << "General/ProgLang" << -1 << -1 << "Deutsch";
    QTest::newRow("info") << "str"
                          << "Test/Info" << -1 << -1 << "Text DE";
    QTest::newRow("float") << "float"
                           << "ControlTest/FlowLimitOpen" << -1 << -1 << "1";
    // The com node holds several fields. A field is reached either by name as the last path
    // component or by its index through x, and each field has its own type.
    QTest::newRow("com port name") << "str"
                                   << "General/Com/ComPort" << -1 << -1 << "Auto";
    QTest::newRow("com log by name") << "bool"
                                     << "General/Com/Log" << -1 << -1 << "false";
    QTest::newRow("com log as text") << "str"
                                     << "General/Com/Log" << -1 << -1 << "False";
    QTest::newRow("com time-out by name") << "int"
                                          << "General/Com/TimeOut" << -1 << -1 << "250";
    // Index 4 is the interval (150) and index 1 is the baud rate. GetStr turns the integer fields
    // into text, as the next rows show.
    QTest::newRow("com interval by index") << "int"
                                           << "General/Com" << 4 << -1 << "150";
    QTest::newRow("com baud rate by index") << "str"
                                            << "General/Com" << 1 << -1 << "19200";
    QTest::newRow("com interval text by index") << "str"
                                                << "General/Com" << 4 << -1 << "150";
    // When the path already names a field, the x coordinate is ignored and TimeOut is read, not
    // field 4.
    QTest::newRow("com name wins over x") << "int"
                                          << "General/Com/TimeOut" << 4 << -1 << "250";
    // A list element can be chosen by a path component or by x. A second component of 0 is
    // accepted as the row of the one-row list.
    QTest::newRow("list element in path") << "float"
                                          << "Test/List/2" << -1 << -1 << "2.5";
    QTest::newRow("list element by x") << "float"
                                       << "Test/List" << 2 << -1 << "2.5";
    QTest::newRow("list element with row 0") << "float"
                                             << "Test/List/3/0" << -1 << -1 << "3.5";
    // The size names count, cols and rows are matched without regard to case. A list is one row,
    // so count and cols both give 4 and rows gives 1.
    QTest::newRow("list count") << "int"
                                << "Test/List/count" << -1 << -1 << "4";
    QTest::newRow("list count any case") << "int"
                                         << "Test/List/COUNT" << -1 << -1 << "4";
    QTest::newRow("list cols") << "int"
                               << "Test/List/cols" << -1 << -1 << "4";
    QTest::newRow("list rows") << "int"
                               << "Test/List/Rows" << -1 << -1 << "1";
    QTest::newRow("list text") << "str"
                               << "Test/List/1" << -1 << -1 << "1.500";
    // Table paths are column then row, the same order as the x and y parameters: "1/2" and x=0,
    // y=1 pick cells 6 and 2 from the defaults.
    QTest::newRow("table cell in path") << "float"
                                        << "Test/Table/1/2" << -1 << -1 << "6";
    QTest::newRow("table cell by x, y") << "float"
                                        << "Test/Table" << 0 << 1 << "2";
    QTest::newRow("table rows") << "int"
                                << "Test/Table/rows" << -1 << -1 << "3";
}

void TestSettingsTree::reads()
{
    // Each row must read without throwing and give exactly the expected text.
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, expected);
    Fixture f;
    QString got;
    const QString err = ErrorOf([&] { got = Read(f.s, kind, path, x, y); });
    QCOMPARE(err, QString());
    QCOMPARE(got, expected);
}

// Each row must throw a TSettingsError with exactly the message shown, in German because the
// fixture's language is 0.
void TestSettingsTree::readErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("message");

    // Components after a leaf are refused. The message joins them without a separator, so "a/b" is
    // reported as "ab".
    QTest::newRow("component after a boolean")
        << "bool"
        << "General/ConfirmExit/Extra" << -1 << -1 << "Auf Extra kann nicht zugegriffen werden";
    QTest::newRow("two components after a boolean")
        << "bool"
        << "General/ConfirmExit/a/b" << -1 << -1 << "Auf ab kann nicht zugegriffen werden";
    // A path that ends on a group asks for a child with an empty name.
    QTest::newRow("group read") << "bool"
                                << "General" << -1 << -1 << "Knoten settings/General enthält keinen Unterknoten \"\"";
    QTest::newRow("missing child") << "str"
                                   << "General/Nothing" << -1 << -1
                                   << "Knoten settings/General enthält keinen Unterknoten \"Nothing\"";
    // At the root, the whole rest of the path is named in quotes, as these two rows show.
    // "general" is not found, because identifiers are case-sensitive.
    QTest::newRow("missing top group names the whole path")
        << "int"
        << "Nothing/Top" << -1 << -1 << "Knoten settings enthält keinen Unterknoten \"Nothing/Top\"";
    QTest::newRow("identifiers are case-sensitive")
        << "bool"
        << "general/ConfirmExit" << -1 << -1 << "Knoten settings enthält keinen Unterknoten \"general/ConfirmExit\"";
    // Type mismatches name the type that was asked for: Integer from a string node, Float from a
    // boolean.
    QTest::newRow("integer of a string") << "int"
                                         << "ControlTest/File" << -1 << -1
                                         << "Kann keinen Wert vom Typ Integer zurückgeben";
    QTest::newRow("float of a boolean") << "float"
                                        << "General/ConfirmExit" << -1 << -1
                                        << "Kann keinen Wert vom Typ Float zurückgeben";
    QTest::newRow("boolean of an integer")
        << "bool"
        << "WinPos/Client_0/Top" << -1 << -1 << "Kann keinen Wert vom Typ Boolean zurückgeben";
    QTest::newRow("boolean of a list") << "bool"
                                       << "Test/List/1" << -1 << -1 << "Kann keinen Wert vom Typ Boolean zurückgeben";
    // A scalar node refuses any coordinate of 0 or more, and the message gives both coordinates,
    // with -1 for the one not given.
    QTest::newRow("integer at x 0") << "int"
                                    << "WinPos/Client_0/Top" << 0 << -1 << "Ungültiger Zugriff auf Position 0,-1";
    QTest::newRow("string at y 3") << "str"
                                   << "ControlTest/File" << -1 << 3 << "Ungültiger Zugriff auf Position -1,3";
    QTest::newRow("boolean at 1,1") << "bool"
                                    << "General/ConfirmExit" << 1 << 1 << "Ungültiger Zugriff auf Position 1,1";
    // A com field reached by name must match the asked type. A field name with the wrong case is
    // refused the same way, and a com path without a field name reports an empty name.
    QTest::newRow("com time-out as boolean")
        << "bool"
        << "General/Com/TimeOut" << -1 << -1 << "Auf TimeOut kann nicht als Boolean zugegriffen werden";
    QTest::newRow("com field names are case-sensitive")
        << "str"
        << "General/Com/comport" << -1 << -1 << "Auf comport kann nicht als String zugegriffen werden";
    QTest::newRow("com node without field")
        << "int"
        << "General/Com" << -1 << -1 << "Auf  kann nicht als Integer zugegriffen werden";
    // Reached by index, the field at x must have the asked type, and no y coordinate is allowed. A
    // float is refused as a type before any field is looked at.
    QTest::newRow("com integer at x 2") << "int"
                                        << "General/Com" << 2 << -1 << "Kein Integer mit x = 2 vorhanden";
    QTest::newRow("com boolean at x 0") << "bool"
                                        << "General/Com" << 0 << -1 << "Kein Boolean mit x = 0 vorhanden";
    QTest::newRow("com string at x 5") << "str"
                                       << "General/Com" << 5 << -1 << "Kein String mit x = 5 vorhanden";
    QTest::newRow("com with y") << "int"
                                << "General/Com" << 3 << 0 << "Zugriff nur mit y < 0 möglich";
    QTest::newRow("com float") << "float"
                               << "General/Com/TimeOut" << -1 << -1 << "Kann keinen Wert vom Typ Float zurückgeben";
    // List indexes run from 0 to 3. Index 4 and a missing x (-1) are both out of range.
    QTest::newRow("list beyond the end") << "float"
                                         << "Test/List/4" << -1 << -1 << "Zugriff außerhalb des gültigen Bereichs";
    QTest::newRow("list below the start") << "float"
                                          << "Test/List" << -1 << -1 << "Zugriff außerhalb des gültigen Bereichs";
    // A list takes at most two coordinate components, and each must parse as an integer. The X or
    // Y in the message tells which one failed.
    QTest::newRow("list three components") << "float"
                                           << "Test/List/1/0/0" << -1 << -1 << "Zu viele Paramter";
    QTest::newRow("list column not a number") << "float"
                                              << "Test/List/a" << -1 << -1 << "X-Wert ist kein gültiger Integer";
    QTest::newRow("list row not a number") << "str"
                                           << "Test/List/1/b" << -1 << -1 << "Y-Wert ist kein gültiger Integer";
    // Coordinates given in the path and as parameters at the same time are refused, and the same
    // holds for a size name combined with x.
    QTest::newRow("list coordinates twice")
        << "float"
        << "Test/List/2" << 1 << -1 << "Koordinaten dürfen nur entweder im Pfad ODER als Parameter übergeben werden";
    QTest::newRow("list count with x") << "int"
                                       << "Test/List/count" << 0 << -1
                                       << "Koordinaten dürfen nur entweder im Pfad ODER als Parameter übergeben werden";
    // Nothing may follow a size name, and only the known size names are taken. A list path with no
    // name and no x reports an empty name.
    QTest::newRow("list count path too long") << "int"
                                              << "Test/List/count/x" << -1 << -1 << "Pfad is zu lang";
    QTest::newRow("list unknown size name")
        << "int"
        << "Test/List/size" << -1 << -1 << "Auf size kann nicht als Integer zugegriffen werden";
    QTest::newRow("list size without name")
        << "int"
        << "Test/List" << -1 << -1 << "Auf  kann nicht als Integer zugegriffen werden";
    // A table refuses the name count, although rows works on it (see the reads rows).
    QTest::newRow("count of a table") << "int"
                                      << "Test/Table/count" << -1 << -1
                                      << "Auf count kann nicht als Integer zugegriffen werden";
    // "Test/Table/1" gives only a column, so the row stays -1 and is out of range. Row 3 is beyond
    // the three rows 0 to 2.
    QTest::newRow("table row -1") << "float"
                                  << "Test/Table/1" << -1 << -1 << "Zugriff außerhalb des gültigen Bereichs";
    QTest::newRow("table row beyond") << "float"
                                      << "Test/Table" << 1 << 3 << "Zugriff außerhalb des gültigen Bereichs";
}

void TestSettingsTree::readErrors()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, message);
    Fixture f;
    QCOMPARE(ErrorOf([&] { Read(f.s, kind, path, x, y); }), message);
}

// Type mismatches in setters throw instead of returning false, and errMsg stays empty (checked in
// writeErrors). Every row writes the text "1".
void TestSettingsTree::writeErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("message");

    QTest::newRow("string into integer") << "str"
                                         << "WinPos/Client_1/Top" << -1 << "Kann keinen Wert vom Typ String setzen";
    QTest::newRow("integer into boolean") << "int"
                                          << "General/ConfirmExit" << -1 << "Kann keinen Wert vom Typ Integer setzen";
    QTest::newRow("float into string") << "float"
                                       << "ControlTest/File" << -1 << "Kann keinen Wert vom Typ Float setzen";
    QTest::newRow("boolean into float") << "bool"
                                        << "ControlTest/BufferLimit" << -1 << "Kann keinen Wert vom Typ Boolean setzen";
    QTest::newRow("string into a list") << "str"
                                        << "Test/List/1" << -1 << "Kann keinen Wert vom Typ String setzen";
    QTest::newRow("integer into a list") << "int"
                                         << "Test/List/1" << -1 << "Kann keinen Wert vom Typ Integer setzen";
    QTest::newRow("float into com") << "float"
                                    << "General/Com/TimeOut" << -1 << "Kann keinen Wert vom Typ Float setzen";
    // A com field reached by name refuses the wrong type with an access message. Reached by x, it
    // names the missing type at that index.
    QTest::newRow("string into com log") << "str"
                                         << "General/Com/Log" << -1
                                         << "Auf Log kann nicht als String zugegriffen werden";
    QTest::newRow("integer into com port") << "int"
                                           << "General/Com" << 0 << "Kein Integer mit x = 0 vorhanden";
    // A boolean node refuses a position on writes too, with the same message as on reads.
    QTest::newRow("boolean at a position") << "bool"
                                           << "General/ServiceModules" << 0 << "Ungültiger Zugriff auf Position 0,-1";
    // Writing to a group fails the same way as reading one: it asks for a child with an empty
    // name.
    QTest::newRow("into a group") << "int"
                                  << "WinPos/Client_1" << -1
                                  << "Knoten settings/WinPos/Client_1 enthält keinen Unterknoten \"\"";
}

void TestSettingsTree::writeErrors()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(int, x);
    QFETCH(QString, message);
    Fixture f;
    QString errMsg;
    // The value "1" becomes true, 1 or 1.0 depending on the kind. Every row must throw, and errMsg
    // must stay empty, since thrown errors never go into it.
    QCOMPARE(ErrorOf([&] { Write(f.s, kind, path, QStringLiteral("1"), errMsg, x); }), message);
    QCOMPARE(errMsg, QString());
}

// Refused values make the setter return false and put the reason in errMsg without throwing. The
// column after is GetStr once the write is done, which shows whether the old value was kept.
void TestSettingsTree::validation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after"); // GetStr afterwards

    QTest::newRow("integer at minimum") << "int"
                                        << "Test/Range"
                                        << "1" << true << ""
                                        << "1";
    QTest::newRow("integer at maximum") << "int"
                                        << "Test/Range"
                                        << "10" << true << ""
                                        << "10";
    // A refused value leaves the default 5. The message names the limit that was broken.
    QTest::newRow("integer below") << "int"
                                   << "Test/Range"
                                   << "0" << false << "Wert muss größer als 1 sein."
                                   << "5";
    QTest::newRow("integer above") << "int"
                                   << "Test/Range"
                                   << "11" << false << "Wert muss kleiner als 10 sein."
                                   << "5";
    // A catalog integer with no limits takes even the smallest int.
    QTest::newRow("catalog integer takes any") << "int"
                                               << "MemoryMon/Address"
                                               << "-2147483648" << true << ""
                                               << "-2147483648";
    QTest::newRow("text at max length") << "str"
                                        << "Test/Short"
                                        << "abcde" << true << ""
                                        << "abcde";
    QTest::newRow("text beyond max length") << "str"
                                            << "Test/Short"
                                            << "abcdef" << false << "Text muss kürzer als 5 Zeichen sein."
                                            << "abc";
    QTest::newRow("no length limit") << "str"
                                     << "Test/Long" << QString(3000, u'x') << true << "" << QString(3000, u'x');
    QTest::newRow("float in range") << "float"
                                    << "Test/Float"
                                    << "9.75" << true << ""
                                    << "9.75";
    // Range messages print the limit with the node's decimals: two for Test/Float ("10.00"), three
    // for the list ("10.000"), one for the table ("50.0").
    QTest::newRow("float above") << "float"
                                 << "Test/Float"
                                 << "10.5" << false << "Wert muss kleiner als 10.00 sein."
                                 << "2.50";
    QTest::newRow("float below") << "float"
                                 << "Test/Float"
                                 << "-0.01" << false << "Wert muss größer als 0.00 sein."
                                 << "2.50";
    // The expected text is built with the C locale, 'f' format and three decimals, so a huge value
    // is written out in full rather than in exponent form.
    QTest::newRow("unlimited float") << "float"
                                     << "ControlTest/FlowLimitClose"
                                     << "-1e300" << true << "" << QLocale::c().toString(-1e300, 'f', 3);
    QTest::newRow("list element in range") << "float"
                                           << "Test/List/3"
                                           << "-10" << true << ""
                                           << "-10.000";
    QTest::newRow("list element above") << "float"
                                        << "Test/List/0"
                                        << "10.5" << false << "Wert muss kleiner als 10.000 sein."
                                        << "0.500";
    // Limits apply per column: 60 is too big for column 1 (maximum 50) but fits column 0 (maximum
    // 100).
    QTest::newRow("table column range") << "float"
                                        << "Test/Table/1/0"
                                        << "60" << false << "Wert muss kleiner als 50.0 sein."
                                        << "4.0";
    QTest::newRow("table other column range") << "float"
                                              << "Test/Table/0/0"
                                              << "60" << true << ""
                                              << "60.0";
    QTest::newRow("table below") << "float"
                                 << "Test/Table/0/2"
                                 << "-1" << false << "Wert muss größer als 0.0 sein."
                                 << "3.0";
    // A radio node is set by item text with case-sensitive matching, so "xlsx" is refused and the
    // default XLSX stays.
    QTest::newRow("radio item") << "str"
                                << "SamplingData/Extension"
                                << "XLSM" << true << ""
                                << "XLSM";
    QTest::newRow("radio wrong case") << "str"
                                      << "SamplingData/Extension"
                                      << "xlsx" << false << "xlsx ist keine gültige Auswahl"
                                      << "XLSX";
    // The catalog radio has indexes 0 to 3: 3 ("XLSM") is taken and 4 is out of range.
    QTest::newRow("radio index beyond") << "int"
                                        << "SamplingData/Extension"
                                        << "4" << false << "Zugriff außerhalb des gültigen Bereichs"
                                        << "XLSX";
    QTest::newRow("radio last index") << "int"
                                      << "SamplingData/Extension"
                                      << "3" << true << ""
                                      << "XLSM";
    // Index -1 is taken and leaves no item chosen, so the text reads empty.
    QTest::newRow("radio no item") << "int"
                                   << "SamplingData/Extension"
                                   << "-1" << true << ""
                                   << "";
    // The com fields do no range or format check: any port text and a negative time-out are stored
    // as given.
    QTest::newRow("com port takes any text") << "str"
                                             << "General/Com/ComPort"
                                             << "ttyUSB0" << true << ""
                                             << "ttyUSB0";
    QTest::newRow("com time-out takes any") << "int"
                                            << "General/Com/TimeOut"
                                            << "-5" << true << ""
                                            << "-5";
    // An info node takes text through SetStr and gives it back.
    QTest::newRow("info text") << "str"
                               << "General/IniFile"
                               << "/etc/x.ini" << true << ""
                               << "/etc/x.ini";
}

void TestSettingsTree::validation()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QString, after);
    Fixture f;
    QString errMsg;
    bool ok = false;
    // A refusal must not throw. The result, the message and the stored text are then all compared.
    QCOMPARE(ErrorOf([&] { ok = Write(f.s, kind, path, value, errMsg); }), QString());
    QCOMPARE(ok, accepted);
    QCOMPARE(errMsg, message);
    QCOMPARE(f.s.GetStr(path), after);
}

// The setters without an errMsg argument throw the reason as a TSettingsError instead of returning
// it. An empty message marks a value that is taken.
void TestSettingsTree::shortSetterRaisesTheReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("integer") << "int"
                             << "Test/Range"
                             << "0"
                             << "Wert muss größer als 1 sein.";
    QTest::newRow("string") << "str"
                            << "Test/Short"
                            << "123456"
                            << "Text muss kürzer als 5 Zeichen sein.";
    QTest::newRow("float") << "float"
                           << "Test/Float"
                           << "11"
                           << "Wert muss kleiner als 10.00 sein.";
    QTest::newRow("taken") << "int"
                           << "Test/Range"
                           << "7"
                           << "";
}

void TestSettingsTree::shortSetterRaisesTheReason()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QString, message);
    Fixture f;
    // Read before the write, so the last check can tell whether the value changed.
    const QString before = f.s.GetStr(path);
    bool ok = false;
    const QString err = ErrorOf([&] {
        if (kind == u"int")
            ok = f.s.SetInt(path, value.toInt());
        else if (kind == u"float")
            ok = f.s.SetFloat(path, value.toDouble());
        else
            ok = f.s.SetStr(path, value);
    });
    QCOMPARE(err, message);
    // The setter returns true only when nothing was thrown.
    QCOMPARE(ok, message.isEmpty());
    // The stored text must stay the same exactly when the write was refused. For the "taken" row,
    // 7 replaces 5.
    QCOMPARE(f.s.GetStr(path) == before, !message.isEmpty());
}

// A successful set does not clear errMsg, so callers have to empty it themselves before reading it
// as the reason for a later failure.
void TestSettingsTree::successLeavesMessageAlone()
{
    Fixture f;
    QString errMsg = QStringLiteral("earlier");
    QVERIFY(f.s.SetInt("Test/Range", 3, errMsg));
    QVERIFY(f.s.SetStr("Test/Short", "x", errMsg));
    QVERIFY(f.s.SetBool("General/ConfirmExit", false, errMsg));
    QCOMPARE(errMsg, QStringLiteral("earlier"));
}

// File nodes need an existing regular file and directory nodes an existing folder. A folder is
// refused by a file node and a file by a directory node.
void TestSettingsTree::pathNodesCheckTheFileSystem_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value"); // <file>, <dir>, <missing> stand for places in a temporary folder
    QTest::addColumn<QString>("message");

    QTest::newRow("file node, empty allowed") << "Test/FileOpt"
                                              << ""
                                              << "";
    QTest::newRow("file node, empty refused") << "Test/FileReq"
                                              << ""
                                              << "Datei existiert nicht";
    QTest::newRow("file node, existing file") << "Test/FileReq"
                                              << "<file>"
                                              << "";
    QTest::newRow("file node, missing file") << "Test/FileOpt"
                                             << "<missing>"
                                             << "Datei existiert nicht";
    QTest::newRow("file node, a folder") << "Test/FileReq"
                                         << "<dir>"
                                         << "Datei existiert nicht";
    QTest::newRow("dir node, empty allowed") << "Test/DirOpt"
                                             << ""
                                             << "";
    QTest::newRow("dir node, empty refused") << "Test/DirReq"
                                             << ""
                                             << "Verzeichnis existiert nicht";
    QTest::newRow("dir node, existing folder") << "Test/DirReq"
                                               << "<dir>"
                                               << "";
    QTest::newRow("dir node, missing folder") << "Test/DirOpt"
                                              << "<missing>"
                                              << "Verzeichnis existiert nicht";
    QTest::newRow("dir node, a file") << "Test/DirReq"
                                      << "<file>"
                                      << "Verzeichnis existiert nicht";
    // The catalog's path nodes keep the same rules. The output folder refuses an empty text, while
    // the log folder allows one.
    QTest::newRow("catalog output folder, empty refused") << "SamplingData/Output"
                                                          << ""
                                                          << "Verzeichnis existiert nicht";
    QTest::newRow("catalog log folder, empty allowed") << "Paths/Log"
                                                       << ""
                                                       << "";
    QTest::newRow("catalog firmware file") << "Paths/Firmware"
                                           << "<file>"
                                           << "";
}

void TestSettingsTree::pathNodesCheckTheFileSystem()
{
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // Names with non-ASCII letters are used for the file and the folder, so the existence checks
    // are run on such paths.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("Prüfdatei.hex"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.close();
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("Übergabe")));
    value.replace("<file>", file);
    value.replace("<dir>", tmp.filePath(QStringLiteral("Übergabe")));
    value.replace("<missing>", tmp.filePath(QStringLiteral("fehlt")));

    Fixture f;
    // Read before the write so a refusal can be shown to keep the old text.
    const QString before = f.s.GetStr(path);
    QString errMsg;
    const bool ok = f.s.SetStr(path, value, errMsg);
    QCOMPARE(errMsg, message);
    QCOMPARE(ok, message.isEmpty());
    // The new text is stored only when the check passed.
    QCOMPARE(f.s.GetStr(path), ok ? value : before);
}

// Float text follows QLocale's default locale when the text is made: C gives "2.50", German gives
// "2,50", and range messages change the same way.
void TestSettingsTree::floatTextFollowsDefaultLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("floatText");
    QTest::addColumn<QString>("message");
    QTest::newRow("C") << "C"
                       << "2.50"
                       << "Wert muss kleiner als 10.00 sein.";
    QTest::newRow("German") << "de_DE"
                            << "2,50"
                            << "Wert muss kleiner als 10,00 sein.";
}

void TestSettingsTree::floatTextFollowsDefaultLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, floatText);
    QFETCH(QString, message);
    // The default is set before the Fixture is built and restored at the end. If a comparison
    // fails first, init resets it for the next test.
    QLocale::setDefault(QLocale(locale));
    Fixture f;
    QCOMPARE(f.s.GetStr("Test/Float"), floatText);
    QString errMsg;
    QVERIFY(!f.s.SetFloat("Test/Float", 12.0, errMsg));
    QCOMPARE(errMsg, message);
    // a big value is written without digit grouping
    QVERIFY(f.s.SetFloat("ControlTest/BufferLimit", 1234567.5, errMsg));
    // The expected text is the locale's 'f' text with three decimals, with its group separator
    // removed, for example "1234567.500" in C.
    QCOMPARE(f.s.GetStr("ControlTest/BufferLimit"),
             QLocale(locale).toString(1234567.5, 'f', 3).remove(QLocale(locale).groupSeparator()));
    QLocale::setDefault(QLocale::c());
}

// "XLS" is index 0. Setting "Xls" afterwards fails on case and leaves the default "XLSX" chosen,
// not the "XLS" set just before.
void TestSettingsTree::selectNodeFallsBackToDefault()
{
    Fixture f;
    f.s.SetStr("SamplingData/Extension", "XLS");
    QCOMPARE(f.s.GetInt("SamplingData/Extension"), 0);
    QString errMsg;
    QVERIFY(!f.s.SetStr("SamplingData/Extension", "Xls", errMsg));
    QCOMPARE(errMsg, QStringLiteral("Xls ist keine gültige Auswahl"));
    // a failed match leaves the default chosen, not the earlier choice
    QCOMPARE(f.s.GetStr("SamplingData/Extension"), QStringLiteral("XLSX"));
}

// Two items give indexes 0 and 1. Index 2 is refused and index 1 stays chosen.
void TestSettingsTree::selectNodeIndexRange()
{
    Fixture f;
    QString errMsg;
    QVERIFY(f.s.SetInt("Test/YesNo", 1, errMsg));
    QCOMPARE(f.s.GetStr("Test/YesNo"), QStringLiteral("Nein"));
    QVERIFY(!f.s.SetInt("Test/YesNo", 2, errMsg));
    QCOMPARE(errMsg, QStringLiteral("Zugriff außerhalb des gültigen Bereichs"));
    QCOMPARE(f.s.GetInt("Test/YesNo"), 1);
}

// lang is the tree's language index. Languages 2 and 3 give one fixed text for every error, and an
// index beyond the table (7) falls back to German.
void TestSettingsTree::errorsInTreeLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("typeMessage");
    QTest::addColumn<QString>("childMessage");
    QTest::addColumn<QString>("rangeMessage");
    QTest::newRow("German") << 0 << "Kann keinen Wert vom Typ Integer zurückgeben"
                            << "Knoten settings/General enthält keinen Unterknoten \"X\""
                            << "Wert muss kleiner als 10 sein.";
    QTest::newRow("English") << 1 << "Cannot return a value of type Integer"
                             << "Node settings/General does not contain a subnode \"X\""
                             << "Value has to be smaller than 10";
    QTest::newRow("French") << 2 << "Je ne parle pas français"
                            << "Je ne parle pas français"
                            << "Je ne parle pas français";
    QTest::newRow("Spanish") << 3 << "No halbo español"
                             << "No halbo español"
                             << "No halbo español";
    QTest::newRow("beyond the table") << 7 << "Kann keinen Wert vom Typ Integer zurückgeben"
                                      << "Knoten settings/General enthält keinen Unterknoten \"X\""
                                      << "Wert muss kleiner als 10 sein.";
}

void TestSettingsTree::errorsInTreeLanguage()
{
    QFETCH(int, lang);
    QFETCH(QString, typeMessage);
    QFETCH(QString, childMessage);
    QFETCH(QString, rangeMessage);
    Fixture f;
    // The language is set before the errors are raised, so type, path and range texts all follow
    // it.
    f.s.SetLanguage(lang);
    QCOMPARE(ErrorOf([&] { f.s.GetInt("ControlTest/File"); }), typeMessage);
    QCOMPARE(ErrorOf([&] { f.s.GetInt("General/X"); }), childMessage);
    QString errMsg;
    QVERIFY(!f.s.SetInt("Test/Range", 11, errMsg));
    QCOMPARE(errMsg, rangeMessage);
}

// Adding a child whose identifier already exists in the group throws, with the message in the
// tree's language.
void TestSettingsTree::duplicateIdentifier_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("message");
    QTest::newRow("German") << 0 << "Doppelter Identifier \"Com\" im Knoten settings/General";
    QTest::newRow("English") << 1 << "Duplicate identifier \"Com\" in node settings/General";
}

void TestSettingsTree::duplicateIdentifier()
{
    QFETCH(int, lang);
    QFETCH(QString, message);
    Fixture f;
    f.s.SetLanguage(lang);
    // General is a group, so the cast gives access to its child list.
    auto *general = static_cast<TGroupNode *>(f.s.GetNodeByPath("General"));
    const qsizetype count = general->children.size();
    // After the refused add, the child count is unchanged and "Com" is still the com node, not the
    // boolean.
    QCOMPARE(ErrorOf([&] { f.s.AddBooleanNode(general, "Com", "Doppelt", true); }), message);
    QCOMPARE(general->children.size(), count);
    QVERIFY(dynamic_cast<TComPortNode *>(f.s.GetNodeByPath("General/Com")));
    // a raw node stays with the caller when it is refused
    auto *raw = new TBooleanNode("ConfirmExit", {"x"}, false);
    // ConfirmExit already exists in General, so the raw node is refused and its parent stays null.
    // The test deletes it itself.
    QCOMPARE(ErrorOf([&] { f.s.AddRawNode(general, raw); }).isEmpty(), false);
    QCOMPARE(raw->parent, nullptr);
    delete raw;
}

// Captions follow the language index. Languages without their own caption fall back to the first
// one, the root has captions of its own for languages 2 and 3, and a single caption is used for
// every language.
void TestSettingsTree::captionsFollowLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German group") << 0 << "General"
                                  << "Allgemein";
    QTest::newRow("English group") << 1 << "General"
                                   << "General";
    QTest::newRow("French falls back to German") << 2 << "General"
                                                 << "Allgemein";
    QTest::newRow("Spanish node falls back to German") << 3 << "General/Com"
                                                       << "Serielle Schnittstelle";
    QTest::newRow("English node") << 1 << "SamplingData/LogTpl"
                                  << "EXCEL template for detailed sampling data (log data)";
    QTest::newRow("root in French") << 2 << ""
                                    << "Paramètres";
    QTest::newRow("root in Spanish") << 3 << ""
                                     << "Configuración";
    QTest::newRow("single caption in English") << 1 << "Test/Range"
                                               << "Bereich";
}

void TestSettingsTree::captionsFollowLanguage()
{
    QFETCH(int, lang);
    QFETCH(QString, path);
    QFETCH(QString, caption);
    Fixture f;
    f.s.SetLanguage(lang);
    // The language index is kept even where the caption falls back, both on the tree and on the
    // node.
    QCOMPARE(f.s.Language(), lang);
    QCOMPARE(f.s.GetNodeByPath(path)->caption, caption);
    QCOMPARE(f.s.GetNodeByPath(path)->Language(), lang);
}

// Radio texts, info texts and table column captions all follow the language. Language 2 has none
// of its own and falls back to the first.
void TestSettingsTree::listsFollowLanguage()
{
    Fixture f;
    // The index set here stays 1 across the language changes; only its text changes.
    f.s.SetInt("Test/YesNo", 1);
    auto *table = static_cast<TFloatTableNode *>(f.s.GetNodeByPath("Test/Table"));
    QCOMPARE(table->colCaps, (QStringList{"Spalte A", "Spalte B"}));
    f.s.SetLanguage(1);
    QCOMPARE(f.s.GetStr("Test/YesNo"), QStringLiteral("No"));
    QCOMPARE(f.s.GetStr("Test/Info"), QStringLiteral("Text EN"));
    QCOMPARE(table->colCaps, (QStringList{"Column A", "Column B"}));
    f.s.SetLanguage(2);
    QCOMPARE(f.s.GetStr("Test/YesNo"), QStringLiteral("Nein"));
    QCOMPARE(f.s.GetStr("Test/Info"), QStringLiteral("Text DE"));
    QCOMPARE(table->colCaps, (QStringList{"Spalte A", "Spalte B"}));
    // the info text set at start-up does not follow the language
    f.s.SetStr("General/IniFile", "/x/Sorvex.ini");
    f.s.SetLanguage(1);
    QCOMPARE(f.s.GetStr("General/IniFile"), QStringLiteral("/x/Sorvex.ini"));
}

// A negative index throws and leaves the language at 1, so captions stay English.
void TestSettingsTree::negativeLanguageIndex()
{
    Fixture f;
    f.s.SetLanguage(1);
    QCOMPARE(ErrorOf([&] { f.s.SetLanguage(-1); }), QStringLiteral("Sprachindex muss >= 0 sein"));
    QCOMPARE(f.s.Language(), 1);
    QCOMPARE(f.s.GetNodeByPath("General")->caption, QStringLiteral("General"));
}

// A node must get at least one caption. A table whose column caption count (2) does not match its
// column count (3) is refused and not added to the root.
void TestSettingsTree::constructionErrors()
{
    QCOMPARE(ErrorOf([] { TBooleanNode n("X", QStringList(), false); }),
             QStringLiteral("Mindestens eine Beschreibung muss angegeben werden"));
    Fixture f;
    QCOMPARE(ErrorOf([&] {
                 f.s.AddFloatTableNode(nullptr, "T", "T", 3, 1, QStringList{"a", "b"}, {}, 1, {}, {});
             }),
             QStringLiteral("Ungültige Anzahl an Elementen"));
    QCOMPARE(f.s.settingsTree()->FindChild("T"), nullptr);
    // without defaults every cell is 0
    f.s.AddFloatTableNode(nullptr, "T", "T", 3, 2, QStringList{"a", "b", "c"}, {}, 1, {}, {});
    QCOMPARE(f.s.GetFloat("T/2/1"), 0.0);
    QCOMPARE(f.s.GetInt("T/cols"), 3);
}

// nodePath is ToString of the node found. An empty path gives the root, and empty components are
// dropped.
void TestSettingsTree::nodeByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("nodePath");
    QTest::addColumn<QString>("message");
    QTest::newRow("root") << ""
                          << "settings"
                          << "";
    QTest::newRow("com node") << "General/Com"
                              << "settings/General/Com"
                              << "";
    QTest::newRow("empty parts dropped") << "/General//Com/"
                                         << "settings/General/Com"
                                         << "";
    QTest::newRow("client group") << "WinPos/Client_12"
                                  << "settings/WinPos/Client_12"
                                  << "";
    // Log is a leaf, so there is nothing below it and the path is too long.
    QTest::newRow("below a leaf") << "General/Com/Log"
                                  << ""
                                  << "Pfad is zu lang";
    // Client_12 exists under WinPos and Client_13 does not. The message names the group that was
    // searched.
    QTest::newRow("missing") << "WinPos/Client_13"
                             << ""
                             << "Knoten settings/WinPos enthält keinen Unterknoten \"Client_13\"";
}

void TestSettingsTree::nodeByPath()
{
    QFETCH(QString, path);
    QFETCH(QString, nodePath);
    QFETCH(QString, message);
    Fixture f;
    QString got;
    // got stays empty when GetNodeByPath throws, so rows with a message expect an empty nodePath.
    QCOMPARE(ErrorOf([&] { got = f.s.GetNodeByPath(path)->ToString(); }), message);
    QCOMPARE(got, nodePath);
}

// DumpTree gives one line per node: two spaces of indent per depth, then identifier, caption and
// class name. A node without a caption, like Open, leaves the caption part empty.
void TestSettingsTree::dumpTree()
{
    Fixture f;
    const QStringList dump = f.s.DumpTree();
    QCOMPARE(dump.value(0), QStringLiteral("settings - Einstellungen (TGroupNode)"));
    QCOMPARE(dump.value(1), QStringLiteral("  General - Allgemein (TGroupNode)"));
    QCOMPARE(dump.value(2), QStringLiteral("    Com - Serielle Schnittstelle (TComPortNode)"));
    QVERIFY(dump.contains(QStringLiteral("      Open -  (TBooleanNode)")));
    // The list appears under its own class name TFloatTableNode, so a list is built as a one-row
    // table.
    QVERIFY(dump.contains(QStringLiteral("    List - Liste (TFloatTableNode)")));
    // one line per node
    int nodes = 0;
    // Counts the nodes by walking group children recursively, so the check holds for any catalog
    // size.
    std::function<void(const TSettingsNode *)> count = [&](const TSettingsNode *n) {
        ++nodes;
        if (auto *g = dynamic_cast<const TGroupNode *>(n))
            for (auto *c : g->children)
                count(c);
    };
    count(f.s.settingsTree());
    QCOMPARE(dump.size(), nodes);
    f.s.SetLanguage(1);
    // The dump uses the captions of the current language.
    QCOMPARE(f.s.DumpTree().value(2), QStringLiteral("    Com - Serial port (TComPortNode)"));
}

// HasError(true) looks through the whole tree. HasError(false) looks only at direct children, so
// the root, whose direct children are groups, finds nothing.
void TestSettingsTree::hasError()
{
    Fixture f;
    QVERIFY(!f.s.HasError(true));
    auto *top = static_cast<TValueNode *>(f.s.GetNodeByPath("WinPos/Client_4/Top"));
    top->error = true;
    QVERIFY(f.s.HasError(true));
    QVERIFY(!f.s.HasError(false));
    auto *winPos = static_cast<TGroupNode *>(f.s.GetNodeByPath("WinPos/Client_4"));
    // Top is a direct value child of Client_4, so the group reports the error without recursion.
    QVERIFY(winPos->HasError(false)); // a direct value child counts without recursion
    top->error = false;
    QVERIFY(!f.s.HasError(true));
}

// Language items are stored as name, "|" and index. A name that is not listed returns false and
// leaves errMsg as it was.
void TestSettingsTree::languageNode()
{
    Fixture f;
    auto *node = static_cast<TLanguageNode *>(f.s.GetNodeByPath("General/ProgLang"));
    QCOMPARE(node->items, (QStringList{"Deutsch|0", "English|1"}));
    QString errMsg = QStringLiteral("untouched");
    QVERIFY(!f.s.SetStr("General/ProgLang", "Français", errMsg));
    QCOMPARE(errMsg, QStringLiteral("untouched"));
    QCOMPARE(f.s.Language(), 0);
    // Setting the language node by name or index changes the tree's language, so captions switch
    // at once, for example "Paths" and "Pfade".
    QVERIFY(f.s.SetStr("General/ProgLang", "English", errMsg));
    QCOMPARE(f.s.Language(), 1);
    QCOMPARE(f.s.GetInt("General/ProgLang"), 1);
    QCOMPARE(f.s.GetStr("General/ProgLang"), QStringLiteral("English"));
    QCOMPARE(f.s.GetNodeByPath("Paths")->caption, QStringLiteral("Paths"));
    QVERIFY(f.s.SetInt("General/ProgLang", 0, errMsg));
    QCOMPARE(f.s.GetNodeByPath("Paths")->caption, QStringLiteral("Pfade"));
    // A negative index throws the same error as SetLanguage, and the node keeps index 0.
    QCOMPARE(ErrorOf([&] { f.s.SetInt("General/ProgLang", -1); }), QStringLiteral("Sprachindex muss >= 0 sein"));
    QCOMPARE(f.s.GetInt("General/ProgLang"), 0);
}

// The atomic flag from TrafficLogFlag mirrors the com node's Log field. It follows writes by name,
// by index 2 and through SetValues on the node.
void TestSettingsTree::trafficLogMirror()
{
    Fixture f;
    std::atomic<bool> &flag = f.s.TrafficLogFlag();
    QCOMPARE(flag.load(), false);
    f.s.SetBool("General/Com/Log", true);
    QCOMPARE(flag.load(), true);
    f.s.SetBool("General/Com", false, 2);
    QCOMPARE(flag.load(), false);
    auto *com = static_cast<TComPortNode *>(f.s.GetNodeByPath("General/Com"));
    TComPortVals v = com->values;
    v.Log = true;
    com->SetValues(v);
    QCOMPARE(f.s.TrafficLogEnabled(), true);
}

namespace {
// A frame that counts how many of its kind are alive.
class CountingFrame : public TSettingsFrame
{
public:
    CountingFrame(TValueNode &node, int &alive) : FNode(node), FAlive(alive) { ++FAlive; }
    ~CountingFrame() override { --FAlive; }
    // Node and the stored reference must point at the node the frame was made for. The test
    // compares them with the node itself.
    TValueNode *Node() const override { return &FNode; }
    void LoadValue() override {}
    void ShowError(const QString &) override {}
    void Relabel(const QString &) override {}

private:
    TValueNode &FNode;
    int &FAlive;
};
} // namespace

// Frames come from the factory set with SetFrameFactory. Without one, GetFrame gives null. A node
// keeps the frame it gets and deletes it on ResetFrame.
void TestSettingsTree::editorFrames()
{
    int alive = 0; // outlives the tree, whose nodes delete their frames
    Fixture f;
    auto *node = static_cast<TValueNode *>(f.s.GetNodeByPath("Test/Range"));
    QCOMPARE(node->GetFrame("Bereich"), nullptr); // no dialog, no frame
    QStringList captions;
    // The factory records each caption it is called with, so the test can prove it ran only once.
    f.s.SetFrameFactory([&](TValueNode &n, const QString &caption) -> TSettingsFrame * {
        captions << caption;
        return new CountingFrame(n, alive);
    });
    TSettingsFrame *frame = node->GetFrame("Bereich");
    QVERIFY(frame);
    QCOMPARE(frame->Node(), node);
    QCOMPARE(node->GetFrame("Bereich"), frame); // made once, then reused
    QCOMPARE(captions, QStringList{"Bereich"});
    // ResetFrame deletes the frame, which the counter shows, and clears the node's pointer.
    node->ResetFrame();
    QCOMPARE(alive, 0);
    QCOMPARE(node->frame, nullptr);
    node->GetFrame("Bereich");
    QCOMPARE(alive, 1);
    // without a frame's input nothing is stored
    node->SaveValue();
    QCOMPARE(f.s.GetInt("Test/Range"), 5);
}

// Builds main without a GUI application. The moc include is needed because the class with Q_OBJECT
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSettingsTree)
#include "test_settingstree.moc"
