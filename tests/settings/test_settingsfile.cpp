// The settings file: value texts per type, what a read falls back to, what a save keeps, and
// the encodings of the file.
#include "settings/catalog.h"
#include "settings/inifile.h"
#include "settings/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// Returns an empty array when the file cannot be opened, so a caller comparing bytes sees a
// mismatch rather than an error.
QByteArray ReadBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE record a failure against the running test and return from this helper only,
// so the caller goes on after a failed write.
void WriteBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Lines of a UTF-8 text file without their line ends.
QStringList Lines(const QString &file)
{
    // Removing every CR before splitting on LF gives the same lines for CRLF and LF files. A final
    // line end leaves one empty string at the end of the list.
    return QString::fromUtf8(ReadBytes(file)).remove(u'\r').split(u'\n');
}

// Runs f and returns the message of a TSettingsError it throws. Returns an empty string when f
// returns normally; other exception types pass through.
QString ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TSettingsError &e) {
        return e.message();
    }
    return QString();
}

// Every value node of a tree, depth first.
void ValueNodes(TSettingsNode *node, QList<TValueNode *> &out)
{
    // Children are visited in their stored order, so two trees built the same way give lists that
    // match index by index. Nodes that are neither groups nor values are left out.
    if (auto *g = dynamic_cast<TGroupNode *>(node)) {
        for (auto *c : g->children)
            ValueNodes(c, out);
    } else if (auto *v = dynamic_cast<TValueNode *>(node)) {
        out << v;
    }
}

// A text that shows every value of a node, whatever its type.
QString Snapshot(TValueNode *n)
{
    // `arg(ComPort, BaudRate)` fills %1 and %2 in one call. Table cells go column by column and
    // floats use 17 significant digits, so two doubles that differ in any bit give different text.
    // The specific node types are tested before the plain float case.
    if (auto *c = dynamic_cast<TComPortNode *>(n))
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(c->values.ComPort, c->values.BaudRate)
            .arg(c->values.Log)
            .arg(c->values.TimeOut)
            .arg(c->values.Interval);
    if (auto *t = dynamic_cast<TFloatTableNode *>(n)) {
        QStringList cells;
        for (const auto &col : t->values)
            for (double v : col)
                cells << QString::number(v, 'g', 17);
        return cells.join(u';');
    }
    if (auto *fl = dynamic_cast<TFloatNode *>(n))
        return QString::number(fl->value, 'g', 17);
    return n->GetStr(-1, -1);
}

} // namespace

// Each `*_data` slot supplies the rows for the slot of the same name, which QTest runs once per
// row.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void floatText_data();
    void floatText();
    void floatParse_data();
    void floatParse();
    void roundTripOfTheCatalog();
    void floatValuesInTheFile_data();
    void floatValuesInTheFile();
    void sectionAndKeyInOtherCase();
    void unknownContentStaysInPlace();
    void newKeyJoinsItsSection();
    void integerAndBooleanTexts_data();
    void integerAndBooleanTexts();
    void missingKeyGivesDefaultNotCurrent();
    void badValueCostsThatKeyOnly_data();
    void badValueCostsThatKeyOnly();
    void comPortWithoutBaudRate();
    void comPortWithBaudRate();
    void radioItemsOfAnotherLanguage();
    void languageFromTheFile_data();
    void languageFromTheFile();
    void tableCells();
    void encodings_data();
    void encodings();
    void codePageFileTakesUnknownCharacter();
    void windows1252Table();
    void lineBreakInValue();
    void failedWriteKeepsTheFile();
};

// The rows fix the text format. Whole values have no point. The exponent uses a capital E with no
// plus sign or leading zeros. Fixed notation reaches down to 0.00001, and 0.0000099 already gives
// 9.9E-6. Fifteen significant digits are kept, so the 16-digit integer becomes 1.23456789012346E15
// and 1/3 shows fifteen threes.
void TestSettingsFile::floatText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -2.25 << "-2.25";
    QTest::newRow("hundred") << 100.0 << "100";
    QTest::newRow("micro") << 1e-6 << "1E-6";
    QTest::newRow("negative micro") << -1.25e-7 << "-1.25E-7";
    QTest::newRow("big") << 1.5e20 << "1.5E20";
    QTest::newRow("smallest fixed") << 0.00001 << "0.00001";
    QTest::newRow("just below fixed") << 0.0000099 << "9.9E-6";
    QTest::newRow("fifteen integer digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("sixteen integer digits") << 1234567890123456.0 << "1.23456789012346E15";
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("rounding carries") << 0.99999999999999999 << "1";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("fraction") << 12345.678 << "12345.678";
    QTest::newRow("infinity") << double(INFINITY) << "INF";
}

void TestSettingsFile::floatText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The text must match exactly, and parsing it back must give the value again. A relative error
    // of 1e-14 is allowed because 15 digits cannot hold every double.
    QCOMPARE(FloatToIniText(value), text);
    double back = 0;
    QVERIFY(IniTextToFloat(text, back));
    // Infinity is compared directly because `inf - inf` is NaN, and the tolerance test would then
    // always fail.
    if (std::isinf(value))
        QCOMPARE(back, value);
    else
        QVERIFY(std::fabs(back - value) <= std::fabs(value) * 1e-14);
}

// Only a point is taken as decimal separator. A comma fails, whether it stands for decimals or
// grouping. Spaces around the number, a sign and a lower-case e are accepted.
void TestSettingsFile::floatParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "0.5" << true << 0.5;
    QTest::newRow("comma") << "0,5" << false << 0.0;
    QTest::newRow("grouping") << "1,000" << false << 0.0;
    QTest::newRow("exponent") << "1E-6" << true << 1e-6;
    QTest::newRow("small e") << "1.5e20" << true << 1.5e20;
    QTest::newRow("spaces") << " 2.5 " << true << 2.5;
    QTest::newRow("sign") << "-3" << true << -3.0;
    QTest::newRow("word") << "INVALID" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
}

void TestSettingsFile::floatParse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Starting at -99 lets the failing rows check that IniTextToFloat leaves its output untouched
    // when it returns false.
    double got = -99;
    QCOMPARE(IniTextToFloat(text, got), ok);
    QCOMPARE(got, ok ? value : -99.0);
}

// Gives every value node of the full catalogue a value other than its default, saves, reads into a
// fresh instance and compares node by node. The folder and file names contain non-ASCII letters,
// so paths and the file name itself must survive the encoding. The hex file and folder are created
// first, so the selection nodes are given paths that exist.
void TestSettingsFile::roundTripOfTheCatalog()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("Müller/Prüfung")));
    const QString dir = tmp.filePath(QStringLiteral("Müller/Prüfung"));
    const QString file = tmp.filePath(QStringLiteral("Sorvex.ini"));
    QFile hex(tmp.filePath(QStringLiteral("Gerät.hex")));
    QVERIFY(hex.open(QIODevice::WriteOnly));
    hex.close();

    TSettings a;
    BuildProgramSettings(a);
    QList<TValueNode *> nodes;
    ValueNodes(a.settingsTree(), nodes);
    // give every node a value other than its default
    int n = 1;
    for (TValueNode *v : nodes) {
        QString err;
        // Removes the leading `settings/` so that, for example, `settings/General/ConfirmExit`
        // becomes `General/ConfirmExit`, the path form the Set and Get calls take.
        const QString path = v->ToString().mid(QStringLiteral("settings/").size());
        // The first matching branch wins. A node type not listed here fails the test, so a new
        // type in the catalogue cannot go untested.
        if (auto *c = dynamic_cast<TComPortNode *>(v)) {
            c->SetValues({QStringLiteral("ttyUSB1"), QStringLiteral("19200"), true, 111, 222});
        } else if (dynamic_cast<TLanguageNode *>(v)) {
            QVERIFY(a.SetStr(path, "English", err));
        } else if (dynamic_cast<TSelectNode *>(v)) {
            QVERIFY(a.SetStr(path, "XLSM", err));
        } else if (dynamic_cast<TInfoNode *>(v)) {
            // Info nodes hold no value and are skipped without advancing n.
            continue;
        } else if (dynamic_cast<TFileSelectionNode *>(v)) {
            QVERIFY2(a.SetStr(path, hex.fileName(), err), qPrintable(err));
        } else if (dynamic_cast<TDirSelectionNode *>(v)) {
            QVERIFY2(a.SetStr(path, dir, err), qPrintable(err));
        } else if (dynamic_cast<TStringNode *>(v)) {
            // This value holds '=', ';', brackets and non-ASCII letters, all of which must come
            // back unchanged from the file.
            QVERIFY(a.SetStr(path, QStringLiteral("Größe = ½ € ; [x]"), err));
        } else if (dynamic_cast<TIntegerNode *>(v)) {
            // Each integer node gets a different value: n = 1 gives -69000 and n = 2 gives -68000.
            QVERIFY(a.SetInt(path, n * 1000 - 70000, err));
        } else if (dynamic_cast<TFloatNode *>(v)) {
            // For n = 3 this is about 0.300000001, a value with more digits than a short default
            // would have.
            QVERIFY(a.SetFloat(path, 0.1 * n + 1e-9, err));
        } else if (dynamic_cast<TBooleanNode *>(v)) {
            // Right after BuildProgramSettings each boolean holds its default, so negating it
            // gives a non-default value.
            QVERIFY(a.SetBool(path, !a.GetBool(path), err));
        } else {
            QFAIL(qPrintable(QStringLiteral("unhandled node ") + path));
        }
        ++n;
    }
    a.SaveToFile(file);

    TSettings b;
    BuildProgramSettings(b);
    b.ReadFromFile(file);
    QList<TValueNode *> read;
    ValueNodes(b.settingsTree(), read);
    // Both trees come from BuildProgramSettings, so their node lists match in count and order.
    QCOMPARE(read.size(), nodes.size());
    for (int i = 0; i < nodes.size(); ++i) {
        if (dynamic_cast<TInfoNode *>(nodes[i]))
            continue;
        QCOMPARE(read[i]->ToString(), nodes[i]->ToString());
        QCOMPARE(Snapshot(read[i]), Snapshot(nodes[i]));
        QVERIFY(Snapshot(read[i]) != QString()); // every node was given a value
    }
    // Language 1 follows from setting ProgLang to English. The traffic log is on because the com
    // port node was given Log = true.
    QCOMPARE(b.Language(), 1);
    QCOMPARE(b.TrafficLogEnabled(), true);
    // the file created here is UTF-8 without a mark
    const QByteArray bytes = ReadBytes(file);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains("Gr\xC3\xB6\xC3\x9F"
                           "e"));
}

void TestSettingsFile::floatValuesInTheFile_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.5") << 0.5 << "0.5";
    QTest::newRow("1.0") << 1.0 << "1";
    QTest::newRow("1E-6") << 1e-6 << "1E-6";
    QTest::newRow("1.5E20") << 1.5e20 << "1.5E20";
}

// The saved line must read exactly `BufferLimit=` plus the expected text. Reading it back must
// give exactly the same double.
void TestSettingsFile::floatValuesInTheFile()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    TSettings a;
    BuildProgramSettings(a);
    a.SetFloat("ControlTest/BufferLimit", value);
    a.SaveToFile(file);
    QVERIFY(Lines(file).contains(QStringLiteral("BufferLimit=") + text));
    TSettings b;
    BuildProgramSettings(b);
    b.ReadFromFile(file);
    QCOMPARE(b.GetFloat("ControlTest/BufferLimit"), value);
}

// Section and key names are matched without regard to case when reading, so
// `[Settings/General/COM]` fills the Com node. When saving, the value goes into the existing line,
// keeping its spelling.
void TestSettingsFile::sectionAndKeyInOtherCase()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    WriteBytes(file, "[SETTINGS/GENERAL]\nCONFIRMEXIT=0\nservicemodules=1\n[Settings/General/COM]\ncomport=ttyS3\n");
    TSettings s;
    BuildProgramSettings(s);
    s.ReadFromFile(file);
    QCOMPARE(s.GetBool("General/ConfirmExit"), false);
    QCOMPARE(s.GetBool("General/ServiceModules"), true);
    QCOMPARE(s.GetStr("General/Com/ComPort"), QStringLiteral("ttyS3"));
    s.SetBool("General/ConfirmExit", true);
    s.SaveToFile(file);
    // written into the existing section and key, not into new ones
    const QStringList lines = Lines(file);
    // Only the General section line ends in `general]`. The Com section ends in `com]` and is not
    // counted, so a count of 1 shows no second General section was added.
    QCOMPARE(lines.filter(QStringLiteral("settings/general]"), Qt::CaseInsensitive).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("confirmexit="), Qt::CaseInsensitive),
             QStringList{QStringLiteral("CONFIRMEXIT=1")});
    QCOMPARE(lines.value(0), QStringLiteral("[SETTINGS/GENERAL]"));
}

// A read followed by a save with no changes must keep comments, unknown keys (including spaces
// around '=') and unknown sections in their order and spelling.
void TestSettingsFile::unknownContentStaysInPlace()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    const QByteArray before = "; written by hand\n"
                              "[settings/General]\n"
                              "ConfirmExit=0\n"
                              "Colour = blue  \n"
                              "ServiceModules=1\n"
                              "\n"
                              "[Elsewhere]\n"
                              "Keep=this\n"
                              "\n"
                              "[settings/Paths]\n"
                              "Log=/var/log\n";
    WriteBytes(file, before);
    TSettings s;
    BuildProgramSettings(s);
    s.ReadFromFile(file);
    s.SaveToFile(file);
    const QStringList lines = Lines(file);
    // everything that was there is still there, in its order and spelling
    const QStringList old = QString::fromUtf8(before).split(u'\n');
    // indexOf returns -1 for a missing line, which fails the check against a pos that starts at
    // -1. Each later line must be found after the one before it.
    qsizetype pos = -1;
    for (const QString &l : old) {
        if (l.isEmpty())
            continue;
        const qsizetype at = lines.indexOf(l);
        QVERIFY2(at > pos, qPrintable(l));
        pos = at;
    }
    // The unknown key stays directly below ConfirmExit, so known keys are written in place and not
    // regrouped.
    QCOMPARE(lines.indexOf(QStringLiteral("Colour = blue  ")), lines.indexOf(QStringLiteral("ConfirmExit=0")) + 1);
    QCOMPARE(lines.indexOf(QStringLiteral("[Elsewhere]")) + 1, lines.indexOf(QStringLiteral("Keep=this")));
}

// A new key goes after the last key of its own section, before the blank line. A new section is
// appended at the end, after one blank line. The whole text is compared.
void TestSettingsFile::newKeyJoinsItsSection()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    WriteBytes(file, "[settings/General]\nConfirmExit=0\n\n[Other]\nx=1\n");
    TIniFile ini(file);
    ini.writeString(QStringLiteral("settings/General"), QStringLiteral("New"), QStringLiteral("v"));
    ini.writeString(QStringLiteral("Fresh"), QStringLiteral("a"), QStringLiteral("1"));
    ini.writeString(QStringLiteral("Fresh"), QStringLiteral("b"), QStringLiteral("2"));
    ini.updateFile();
    QCOMPARE(QString::fromUtf8(ReadBytes(file)),
             QStringLiteral("[settings/General]\nConfirmExit=0\nNew=v\n\n[Other]\nx=1\n\n[Fresh]\na=1\nb=2\n"));
}

// Each row writes one key and reads it. The bad rows show the defaults: Top 8, Width 200,
// ServiceModules false, ConfirmExit true and Extension XLSX. Any nonzero integer is true. An empty
// boolean gives its default without a fault. Radio items must match in case. Strings and folders
// are taken as written.
void TestSettingsFile::integerAndBooleanTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // GetStr after the read
    QTest::addColumn<bool>("bad");         // reported as a value that could not be read

    const QString client = QStringLiteral("settings/WinPos/Client_2");
    const QString general = QStringLiteral("settings/General");
    QTest::newRow("integer") << "WinPos/Client_2/Top" << client << "Top"
                             << "-42"
                             << "-42" << false;
    QTest::newRow("integer word") << "WinPos/Client_2/Top" << client << "Top"
                                  << "left"
                                  << "8" << true;
    QTest::newRow("integer with decimals") << "WinPos/Client_2/Width" << client << "Width"
                                           << "12.5"
                                           << "200" << true;
    QTest::newRow("integer out of range of the node is taken") << "WinPos/Client_2/Height" << client << "Height"
                                                               << "2147483647"
                                                               << "2147483647" << false;
    QTest::newRow("boolean 2") << "WinPos/Client_2/Open" << client << "Open"
                               << "2"
                               << "True" << false;
    QTest::newRow("boolean -1") << "General/ServiceModules" << general << "ServiceModules"
                                << "-1"
                                << "True" << false;
    QTest::newRow("boolean 0") << "General/ConfirmExit" << general << "ConfirmExit"
                               << "0"
                               << "False" << false;
    QTest::newRow("boolean word, default false") << "General/ServiceModules" << general << "ServiceModules"
                                                 << "yes"
                                                 << "False" << true;
    QTest::newRow("boolean word, default true") << "General/ConfirmExit" << general << "ConfirmExit"
                                                << "no"
                                                << "True" << true;
    QTest::newRow("boolean empty") << "General/ConfirmExit" << general << "ConfirmExit"
                                   << ""
                                   << "True" << false;
    QTest::newRow("radio exact") << "SamplingData/Extension"
                                 << "settings/SamplingData"
                                 << "Extension"
                                 << "XLS"
                                 << "XLS" << false;
    QTest::newRow("radio other case") << "SamplingData/Extension"
                                      << "settings/SamplingData"
                                      << "Extension"
                                      << "xlsm"
                                      << "XLSX" << true;
    QTest::newRow("string") << "ControlTest/File"
                            << "settings/ControlTest"
                            << "File"
                            << "C:\\Test\\a.txt"
                            << "C:\\Test\\a.txt" << false;
    QTest::newRow("folder is not checked on read") << "SamplingData/Output"
                                                   << "settings/SamplingData"
                                                   << "Output"
                                                   << "/does/not/exist"
                                                   << "/does/not/exist" << false;
}

void TestSettingsFile::integerAndBooleanTexts()
{
    QFETCH(QString, path);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, bad);
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    // The file holds only this one key, so every other node takes its default.
    WriteBytes(file, QStringLiteral("[%1]\n%2=%3\n").arg(section, key, text).toUtf8());
    TSettings s;
    BuildProgramSettings(s);
    const QList<TSettingsReadFault> faults = s.ReadFromFile(file);
    QCOMPARE(s.GetStr(path), expected);
    // A bad row gives exactly one fault. It carries the section, the key and the raw text, and its
    // message contains `key=text`.
    QCOMPARE(faults.size(), bad ? 1 : 0);
    if (bad) {
        QCOMPARE(faults[0].section, section);
        QCOMPARE(faults[0].key, key);
        QCOMPARE(faults[0].text, text);
        QVERIFY2(faults[0].message.contains(key + u'=' + text), qPrintable(faults[0].message));
    }
}

// The file does not exist, so the read must set every node to its default, not keep values set
// just before. ProgLang is the one node that keeps its current value. The read also must not
// create the file.
void TestSettingsFile::missingKeyGivesDefaultNotCurrent()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("absent.ini"));
    TSettings s;
    BuildProgramSettings(s);
    s.SetInt("WinPos/Client_1/Top", 77);
    s.SetBool("General/ConfirmExit", false);
    s.SetStr("SamplingData/Extension", "XLS");
    s.SetStr("ControlTest/File", "x");
    s.SetFloat("ControlTest/FlowLimitOpen", 3.5);
    s.SetStr("General/Com/ComPort", "ttyUSB7");
    s.SetStr("General/ProgLang", "English");
    s.ReadFromFile(file);
    QCOMPARE(s.GetInt("WinPos/Client_1/Top"), 8);
    QCOMPARE(s.GetBool("General/ConfirmExit"), true);
    QCOMPARE(s.GetStr("SamplingData/Extension"), QStringLiteral("XLSX"));
    QCOMPARE(s.GetStr("ControlTest/File"), QString());
    QCOMPARE(s.GetFloat("ControlTest/FlowLimitOpen"), 1.0);
    QCOMPARE(s.GetStr("General/Com/ComPort"), QStringLiteral("Auto"));
    // the language keeps its state
    QCOMPARE(s.GetStr("General/ProgLang"), QStringLiteral("English"));
    QCOMPARE(s.Language(), 1);
    QVERIFY(!QFile::exists(file)); // reading never writes
}

// defaultText is the default as the file spells it. For example, FlowLimitOpen's default 1.0 is
// saved as "1".
void TestSettingsFile::badValueCostsThatKeyOnly_data()
{
    QTest::addColumn<QString>("key"); // a key of [settings/ControlTest]
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultText"); // the default, as the file holds it
    QTest::newRow("float, decimal comma") << "FlowLimitClose"
                                          << "0,5"
                                          << "0";
    QTest::newRow("float, migrated placeholder") << "FlowLimitOpen"
                                                 << "INVALID"
                                                 << "1";
    QTest::newRow("integer, decimals") << "Cycles"
                                       << "7,5"
                                       << "0";
    QTest::newRow("boolean, word") << "Async"
                                   << "ja"
                                   << "0";
}

void TestSettingsFile::badValueCostsThatKeyOnly()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, defaultText);
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    // the bad key first, so that every other key of the group comes after it
    QStringList lines{QStringLiteral("[settings/ControlTest]"), key + u'=' + text};
    const QStringList good{"File=a.txt",      "Cycles=7",        "PumpSetValue=80", "FlowLimitClose=0.25",
                           "FlowLimitOpen=4", "BufferLimit=2.5", "Async=1",         "WaitTime=9"};
    for (const QString &g : good)
        if (!g.startsWith(key + u'='))
            lines << g;
    // A General section comes first, so the test also shows that keys in another section are
    // unaffected.
    WriteBytes(file, ("[settings/General]\nConfirmExit=0\n" + lines.join(u'\n') + u'\n').toUtf8());
    const QByteArray before = ReadBytes(file);
    TSettings s;
    BuildProgramSettings(s);
    // File is set beforehand, so the later check shows the file's "a.txt" replaced it despite the
    // bad key read earlier.
    s.SetStr("ControlTest/File", "held before");
    const QList<TSettingsReadFault> faults = s.ReadFromFile(file);
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].fileName, file);
    QCOMPARE(faults[0].section, QStringLiteral("settings/ControlTest"));
    QCOMPARE(faults[0].key, key);
    QCOMPARE(faults[0].text, text);
    QCOMPARE(faults[0].defaultText, defaultText);
    QVERIFY2(faults[0].message.contains(key + u'=' + text), qPrintable(faults[0].message));
    QCOMPARE(ReadBytes(file), before); // reading never writes
    // the bad key takes its default, every other key holds what the file holds, before and after it
    const QString copy = tmp.filePath(QStringLiteral("copy.ini"));
    // Saving to a separate copy lets the TIniFile checks below see the values as TSettings holds
    // them after the read.
    s.SaveToFile(copy);
    const TIniFile written(copy);
    QCOMPARE(written.readString("settings/General", "ConfirmExit", QString()), QStringLiteral("0"));
    for (const QString &g : good) {
        const QString k = g.section(u'=', 0, 0);
        // `g.section(u'=', 1)` is the text after the first '='. The bad key must be saved as its
        // default.
        QCOMPARE(written.readString("settings/ControlTest", k, QString()), k == key ? defaultText : g.section(u'=', 1));
    }
}

// The catalogue's com port node neither takes BaudRate from the file nor writes it. After a save,
// BaudRate=9600 stays as it was, and TimeOut and Interval are added with their defaults after the
// existing keys.
void TestSettingsFile::comPortWithoutBaudRate()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    WriteBytes(file, "[settings/General/Com]\nComPort=ttyUSB0\nBaudRate=9600\nLog=1\n");
    TSettings s;
    BuildProgramSettings(s);
    s.ReadFromFile(file);
    QCOMPARE(s.GetStr("General/Com/BaudRate"), QStringLiteral("19200"));
    QCOMPARE(s.GetStr("General/Com/ComPort"), QStringLiteral("ttyUSB0"));
    QCOMPARE(s.TrafficLogEnabled(), true);
    s.SetStr("General/Com/BaudRate", "57600");
    s.SaveToFile(file);
    const QStringList lines = Lines(file);
    QCOMPARE(lines.mid(0, 6), (QStringList{"[settings/General/Com]", "ComPort=ttyUSB0", "BaudRate=9600", "Log=1",
                                           "TimeOut=250", "Interval=150"}));
}

void TestSettingsFile::comPortWithBaudRate()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    TSettings a;
    // A node built with the last argument true writes BaudRate and reads it back. Keys are saved
    // in the order ComPort, BaudRate, Log, TimeOut, Interval.
    a.AddComPortNode(nullptr, "Port", "Port", "ttyS0", "9600", false, 10, 20, true);
    a.SetStr("Port/BaudRate", "115200");
    a.SaveToFile(file);
    QCOMPARE(Lines(file).mid(0, 6), (QStringList{"[settings/Port]", "ComPort=ttyS0", "BaudRate=115200", "Log=0",
                                                 "TimeOut=10", "Interval=20"}));
    TSettings b;
    b.AddComPortNode(nullptr, "Port", "Port", "ttyS0", "9600", false, 10, 20, true);
    b.ReadFromFile(file);
    QCOMPARE(b.GetStr("Port/BaudRate"), QStringLiteral("115200"));
}

// A radio value is saved as the item text of the language in effect when saving (German here, so
// index 1 is "Nein"). On reading, the text is matched only against the reader's current language.
// An English reader finds no "Nein" and falls back to default index 2, "Maybe".
void TestSettingsFile::radioItemsOfAnotherLanguage()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    auto build = [](TSettings &s) {
        s.AddRadioNode(nullptr, "Answer", QStringList{"Antwort", "Answer"},
                       TStringArrArr{{"Ja", "Nein", "Vielleicht"}, {"Yes", "No", "Maybe"}}, 2);
    };
    TSettings a;
    build(a);
    a.SetInt("Answer", 1);
    a.SaveToFile(file);
    QVERIFY(Lines(file).contains(QStringLiteral("Answer=Nein")));
    TSettings german;
    build(german);
    german.ReadFromFile(file);
    QCOMPARE(german.GetInt("Answer"), 1);
    TSettings english;
    build(english);
    english.SetLanguage(1);
    english.ReadFromFile(file);
    QCOMPARE(english.GetInt("Answer"), 2);
    QCOMPARE(english.GetStr("Answer"), QStringLiteral("Maybe"));
}

// A language of -1 means the read leaves the language as it was. Only a listed language name
// changes it; an unknown name, an ordinal or a missing key does not.
void TestSettingsFile::languageFromTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << QByteArray("[settings/General]\nProgLang=English\n") << 1;
    QTest::newRow("German") << QByteArray("[settings/General]\nProgLang=Deutsch\n") << 0;
    QTest::newRow("not offered") << QByteArray("[settings/General]\nProgLang=Français\n") << -1;
    QTest::newRow("ordinal is not a name") << QByteArray("[settings/General]\nProgLang=1\n") << -1;
    QTest::newRow("missing") << QByteArray("[settings/General]\n") << -1;
}

void TestSettingsFile::languageFromTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, language);
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    WriteBytes(file, content);
    // start from the other language, so that "no change" shows
    for (int start : {0, 1}) {
        TSettings s;
        BuildProgramSettings(s);
        s.SetInt("General/ProgLang", start);
        s.ReadFromFile(file);
        const int expected = language < 0 ? start : language;
        QCOMPARE(s.Language(), expected);
        QCOMPARE(s.GetInt("General/ProgLang"), expected);
        // The group captions follow the language: "General" in English, "Allgemein" in German.
        QCOMPARE(s.GetNodeByPath("General")->caption,
                 expected == 1 ? QStringLiteral("General") : QStringLiteral("Allgemein"));
    }
}

void TestSettingsFile::tableCells()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    auto build = [](TSettings &s) {
        TGroupNode *g = s.AddTreeNode(nullptr, "Adjust", "Justage");
        s.AddBooleanNode(g, "Before", "Davor", false);
        s.AddFloatTableNode(g, "Curve", "Kennlinie", 2, 2, QStringList{"x", "y"}, {{1, 2}, {3, 4}}, 2, {-100, -100},
                            {100, 100});
        s.AddBooleanNode(g, "After", "Danach", false);
    };
    TSettings a;
    build(a);
    a.SetFloat("Adjust/Curve/1/0", 0.25);
    a.SetBool("Adjust/After", true);
    a.SaveToFile(file);
    // the table has its own section, after its parent's section that its first sibling opened
    QCOMPARE(TIniFile(file).sections(), (QStringList{"settings/Adjust", "settings/Adjust/Curve"}));
    // A cell key is its first index, a hyphen, then its second index. SetFloat on `Curve/1/0` is
    // stored under `1-0`.
    QCOMPARE(TIniFile(file).keys("settings/Adjust/Curve"), (QStringList{"0-0", "0-1", "1-0", "1-1"}));
    QCOMPARE(TIniFile(file).readString("settings/Adjust/Curve", "1-0", QString()), QStringLiteral("0.25"));
    TSettings b;
    build(b);
    b.ReadFromFile(file);
    QCOMPARE(b.GetFloat("Adjust/Curve", 1, 0), 0.25);
    QCOMPARE(b.GetFloat("Adjust/Curve", 1, 1), 4.0);
    QCOMPARE(b.GetBool("Adjust/After"), true);

    // a missing cell takes its default, a bad one too, and the cells after it are read
    WriteBytes(file, "[settings/Adjust/Curve]\n0-0=9\n0-1=x\n1-0=5\n");
    TSettings c;
    build(c);
    const QList<TSettingsReadFault> faults = c.ReadFromFile(file);
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].section, QStringLiteral("settings/Adjust/Curve"));
    QCOMPARE(faults[0].key, QStringLiteral("0-1"));
    QCOMPARE(c.GetFloat("Adjust/Curve/0/0"), 9.0);
    QCOMPARE(c.GetFloat("Adjust/Curve/0/1"), 2.0);
    QCOMPARE(c.GetFloat("Adjust/Curve/1/0"), 5.0);
    QCOMPARE(c.GetFloat("Adjust/Curve/1/1"), 4.0);
}

// The same text with CRLF line ends is given in five encodings. toWindows1252 must succeed because
// each character of the text has a byte in that code page.
void TestSettingsFile::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QString text = QStringLiteral("[settings/Paths]\r\nLog=C:\\Daten\\Müller\\Änderung €\r\n");
    QByteArray cp1252;
    QVERIFY(TIniFile::toWindows1252(text, cp1252));
    QTest::newRow("Windows-1252") << cp1252 << int(TIniFile::Encoding::Windows1252);
    QTest::newRow("UTF-8") << text.toUtf8() << int(TIniFile::Encoding::Utf8);
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << int(TIniFile::Encoding::Utf8Bom);
    QTest::newRow("UTF-16LE with mark") << TIniFile::encode(text, TIniFile::Encoding::Utf16LE)
                                        << int(TIniFile::Encoding::Utf16LE);
    QTest::newRow("UTF-16BE with mark") << TIniFile::encode(text, TIniFile::Encoding::Utf16BE)
                                        << int(TIniFile::Encoding::Utf16BE);
}

// Each encoding must give the same string. After a change and a save, the file keeps its detected
// encoding and CRLF line ends, and the changed value is written as "0".
void TestSettingsFile::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    WriteBytes(file, bytes);
    TSettings s;
    BuildProgramSettings(s);
    s.ReadFromFile(file);
    QCOMPARE(s.GetStr("Paths/Log"), QStringLiteral("C:\\Daten\\Müller\\Änderung €"));
    s.SetBool("General/ConfirmExit", false);
    s.SaveToFile(file);
    const QByteArray after = ReadBytes(file);
    // the untouched line comes back byte for byte, in the file's encoding and line ends
    QVERIFY(after.startsWith(bytes));
    TIniFile ini(file);
    QCOMPARE(int(ini.encoding()), encoding);
    QCOMPARE(ini.readString("settings/General", "ConfirmExit", QString()), QStringLiteral("0"));
    QVERIFY(ini.text().contains(QStringLiteral("\r\n[settings/General/Com]\r\n")));
}

// The lone byte 0xFC is not valid UTF-8, so the file is read as Windows-1252 and gives "ü". Once a
// value holds Ω, which that code page lacks, the save switches to UTF-8 without a mark.
void TestSettingsFile::codePageFileTakesUnknownCharacter()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    WriteBytes(file, "[settings/ControlTest]\nFile=M\xFC"
                     "ller\n");
    TSettings s;
    BuildProgramSettings(s);
    s.ReadFromFile(file);
    QCOMPARE(s.GetStr("ControlTest/File"), QStringLiteral("Müller"));
    s.SetStr("ControlTest/File", QStringLiteral("Müller Ω"));
    s.SaveToFile(file);
    // rather than lose the character, the file changes to UTF-8
    TSettings b;
    BuildProgramSettings(b);
    b.ReadFromFile(file);
    QCOMPARE(b.GetStr("ControlTest/File"), QStringLiteral("Müller Ω"));
    QCOMPARE(int(TIniFile(file).encoding()), int(TIniFile::Encoding::Utf8));
}

void TestSettingsFile::windows1252Table()
{
    // every byte survives the round trip through text
    QByteArray all;
    // All 254 byte values other than CR and LF must map to characters that convert back to the
    // same bytes.
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r')
            all += char(b);
    const QString text = TIniFile::fromWindows1252(all);
    QByteArray back;
    QVERIFY(TIniFile::toWindows1252(text, back));
    QCOMPARE(back, all);
    QCOMPARE(TIniFile::fromWindows1252("\x80\x8A\x9F\xE4"), QStringLiteral("€ŠŸä"));
    // Ω has no Windows-1252 byte, so the conversion reports failure.
    QVERIFY(!TIniFile::toWindows1252(QStringLiteral("Ω"), back));
}

// Line breaks in a value are saved as spaces, with a CRLF pair giving a single space. The embedded
// section text therefore stays inside the value and cannot change ConfirmExit, which keeps its
// default "1".
void TestSettingsFile::lineBreakInValue()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("s.ini"));
    TSettings s;
    BuildProgramSettings(s);
    s.SetStr("ControlTest/File", QStringLiteral("a\n[settings/General]\r\nConfirmExit=0"));
    s.SaveToFile(file);
    TIniFile ini(file);
    QCOMPARE(ini.readString("settings/ControlTest", "File", QString()),
             QStringLiteral("a [settings/General] ConfirmExit=0"));
    QCOMPARE(ini.readString("settings/General", "ConfirmExit", QString()), QStringLiteral("1"));
}

// SaveToFile must throw a TSettingsError whose message names the path in native separators, and
// the existing file in the way must keep its bytes.
void TestSettingsFile::failedWriteKeepsTheFile()
{
    QTemporaryDir tmp;
    // a name under a file cannot be created
    const QString blocker = tmp.filePath(QStringLiteral("plain"));
    WriteBytes(blocker, "x");
    const QString file = blocker + QStringLiteral("/s.ini");
    TSettings s;
    BuildProgramSettings(s);
    const QString err = ErrorOf([&] { s.SaveToFile(file); });
    QVERIFY(err.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(ReadBytes(blocker), QByteArray("x"));
}

// Runs every private slot under a QCoreApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
