// Preset files: sections and keys as written, reading back with either decimal separator, and
// the checks that keep a faulty program from being sent.
#include "presetfile.h"
#include "settings/inifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The thirteen keys that each preset section must hold, in the order they are written.
const QStringList KeyOrder = {"name",    "voltype",   "flowcontrol",    "flow_1", "volume_1",
                              "delay_1", "settime_1", "intervalmode_1", "flow_2", "volume_2",
                              "delay_2", "settime_2", "intervalmode_2"};

// Ten programs with varied values; programs 6 to 10 use interval mode on channel 1 with set
// durations of 105 to 109 minutes. Program 10, for example, runs 125.0 at 1.67 per minute, about
// 75 minutes, and its 109 minutes exceed 75 + 5.
TPreSetList tenPrograms()
{
    TPreSetList list;
    for (int i = 0; i < 10; ++i) {
        TPreSet p;
        p.ilfdNr = i + 1;
        p.strBez = QStringLiteral("Prog %1").arg(i + 1);
        p.iVolType = i % 3;
        p.fFlagFlow = i % 2;
        p.aSet[0].sSetFlow = 0.5f + 0.13f * i;
        p.aSet[0].sSetVolume = 12.5f * (i + 1);
        p.aSet[0].iDelayCode = i;
        p.aSet[0].fIntervalMode = i >= 5;
        p.aSet[0].tSetTime = i >= 5 ? 100 + i : 0;
        // Odd programs put channel 2 near the limits, at 1.9 and 4999.9.
        p.aSet[1].sSetFlow = i % 2 ? 1.9f : 0.0f;
        p.aSet[1].sSetVolume = i % 2 ? 4999.9f : 0.0f;
        p.aSet[1].iDelayCode = 20 + i;
        list.append(p);
    }
    return list;
}

} // namespace

class TestDevsetPresetFile : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void roundTrip_data();
    void roundTrip();
    void sectionsAndKeys();
    void keepsForeignContent();

    void parseNumber_data();
    void parseNumber();

    void importChecks_data();
    void importChecks();
    void importDesignation_data();
    void importDesignation();
    void missingSectionAndEmptyList();
    void missingFile();

private:
    QString writeFile(const QString &text);
    // One temporary folder for the whole test object; its files are removed only when the object
    // is destroyed.
    QTemporaryDir FDir;
    // A counter that gives each writeFile call its own name (f1.sxp, f2.sxp and so on), so no row
    // reads another row's file.
    int FCount = 0;
};

void TestDevsetPresetFile::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(FDir.isValid());
}

QString TestDevsetPresetFile::writeFile(const QString &text)
{
    // An empty name is returned if the file cannot be opened, so the following read fails.
    const QString name = FDir.filePath(QStringLiteral("f%1.sxp").arg(++FCount));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text.toUtf8());
    return name;
}

void TestDevsetPresetFile::roundTrip_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("German PC") << QChar(',');
    QTest::newRow("English PC") << QChar('.');
}

void TestDevsetPresetFile::roundTrip()
{
    QFETCH(QChar, separator);
    const TPreSetList programs = tenPrograms();
    const QString name = FDir.filePath(QStringLiteral("round.sxp"));
    QString error;
    // QVERIFY2 prints the error text from WritePresetFile when the write fails.
    QVERIFY2(WritePresetFile(name, programs, separator, error), qPrintable(error));

    // the file holds the separator of this PC and never the other one in a number
    TIniFile ini(name);
    const QChar other = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // Program 1 has flow 0.5, so the key reads 0,5 or 0.5 depending on the separator given.
    QCOMPARE(ini.readString("preset_01", "flow_1", QString()),
             QString(QStringLiteral("0")) + separator + QStringLiteral("5"));
    // Program 3 has volume 37.5, which has a fractional part, so a wrong separator would show up
    // here.
    QVERIFY(!ini.readString("preset_03", "volume_1", QString()).contains(other));

    // read back on this PC and on one with the other separator
    for (QChar reader : {separator, other}) {
        QList<TPresetImport> read;
        // 10 and 5 are the X and Y minutes of the interval check. The device list decides which
        // section numbers are read.
        QVERIFY(ReadPresetFile(name, programs, 10, 5, reader, read, error));
        QCOMPARE(read.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const TPreSet &a = programs.at(i);
            const TPreSet &b = read.at(i).preset;
            QCOMPARE(read.at(i).number, i + 1);
            QCOMPARE(b.ilfdNr, i + 1);
            QCOMPARE(b.strBez, a.strBez);
            QCOMPARE(b.iVolType, a.iVolType);
            QCOMPARE(b.fFlagFlow, a.fFlagFlow);
            for (int c = 0; c < 2; ++c) {
                // The floats are compared exactly, so the written text must convert back to the
                // very same float with either separator.
                QCOMPARE(b.aSet[c].sSetFlow, a.aSet[c].sSetFlow);
                QCOMPARE(b.aSet[c].sSetVolume, a.aSet[c].sSetVolume);
                QCOMPARE(b.aSet[c].iDelayCode, a.aSet[c].iDelayCode);
                QCOMPARE(b.aSet[c].fIntervalMode, a.aSet[c].fIntervalMode);
                QCOMPARE(b.aSet[c].tSetTime, a.aSet[c].tSetTime);
            }
        }
    }
}

void TestDevsetPresetFile::sectionsAndKeys()
{
    const QString name = FDir.filePath(QStringLiteral("keys.sxp"));
    QString error;
    QVERIFY(WritePresetFile(name, tenPrograms(), QLatin1Char('.'), error));
    TIniFile ini(name);
    QStringList expectedSections;
    for (int n = 1; n <= 10; ++n)
        expectedSections << QStringLiteral("preset_%1").arg(n, 2, 10, QLatin1Char('0'));
    // Sections are numbered with two digits, preset_01 to preset_10, and appear in program order.
    QCOMPARE(ini.sections(), expectedSections);
    for (const QString &s : expectedSections)
        QCOMPARE(ini.keys(s), KeyOrder);
    // booleans as 1 and 0, the delay as its code
    QCOMPARE(ini.readString("preset_02", "flowcontrol", QString()), QStringLiteral("1"));
    QCOMPARE(ini.readString("preset_01", "intervalmode_1", QString()), QStringLiteral("0"));
    // Program 4 has channel 2 delay code 20 + 3.
    QCOMPARE(ini.readString("preset_04", "delay_2", QString()), QStringLiteral("23"));
}

void TestDevsetPresetFile::keepsForeignContent()
{
    // A file with a leading comment, a foreign section and an extra key in preset_01, which is
    // then written over with program 1 only.
    const QString name =
        writeFile(QStringLiteral("; notes of the operator\n[other]\nx=1\n[preset_01]\nname=Alt\nextra=kept\n"));
    QString error;
    TPreSetList one = tenPrograms().mid(0, 1);
    QVERIFY(WritePresetFile(name, one, QLatin1Char('.'), error));
    TIniFile ini(name);
    // Writing keeps the leading comment, the other section and the unknown key, while name is
    // replaced.
    QVERIFY(ini.text().startsWith(QLatin1String("; notes of the operator")));
    QCOMPARE(ini.readString("other", "x", QString()), QStringLiteral("1"));
    QCOMPARE(ini.readString("preset_01", "extra", QString()), QStringLiteral("kept"));
    QCOMPARE(ini.readString("preset_01", "name", QString()), QStringLiteral("Prog 1"));
}

void TestDevsetPresetFile::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Either separator is read whatever the PC's own separator is, but not both at once, since
    // there is no grouping.
    QTest::newRow("1,5 on a German PC") << "1,5" << QChar(',') << true << 1.5;
    QTest::newRow("1.5 on a German PC") << "1.5" << QChar(',') << true << 1.5;
    QTest::newRow("1,5 on an English PC") << "1,5" << QChar('.') << true << 1.5;
    QTest::newRow("1.5 on an English PC") << "1.5" << QChar('.') << true << 1.5;
    QTest::newRow("whole number") << "4500" << QChar(',') << true << 4500.0;
    QTest::newRow("both separators") << "1.234,5" << QChar(',') << false << 0.0;
    QTest::newRow("letters") << "eins" << QChar('.') << false << 0.0;
    QTest::newRow("two decimal points") << "1.2.3" << QChar('.') << false << 0.0;
}

void TestDevsetPresetFile::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // got starts at -1, so a parse that left it untouched would not pass as a value.
    double got = -1;
    QCOMPARE(ParsePresetFileNumber(text, separator, got), ok);
    if (ok)
        QCOMPARE(got, value);
}

void TestDevsetPresetFile::importChecks_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("faults");

    // Channel 1 runs 40 at 1.5 per minute, about 27 minutes. Its 35-minute set duration reaches
    // both 2 × 10 + 5 and the running time plus 5, so there are no faults.
    const QString good = "name=Gut\nvoltype=1\nflowcontrol=1\nflow_1=1,5\nvolume_1=40\ndelay_1=2\n"
                         "settime_1=35\nintervalmode_1=1\nflow_2=0\nvolume_2=0\ndelay_2=0\nsettime_2=0\n"
                         "intervalmode_2=0\n";
    QTest::newRow("valid program") << good << QStringList();
    // Each fault is its own line, indented by two spaces. Flows are printed with two decimals and
    // other numbers as read. Keys left out of a section raise no fault.
    QTest::newRow("volume type 3 and flow 2")
        << "name=Falsch\nvoltype=3\nflow_1=2\nvolume_1=10\n"
        << QStringList{"  Wert für Volumentyp ungütig (3)",
                       "  Kanal 1: Volumenstrom liegt außerhalb des gültigen Bereichs (2.00)"};
    QTest::newRow("volume above 5000, channel 2")
        << "name=Viel\nflow_2=1\nvolume_2=5000.5\n"
        << QStringList{"  Kanal 2: Volumen liegt außerhalb des gültigen Bereichs (5000.5)"};
    QTest::newRow("negative flow") << "name=Neg\nflow_1=-0.1\n"
                                   << QStringList{
                                          "  Kanal 1: Volumenstrom liegt außerhalb des gültigen Bereichs (-0.10)"};
    // 1;5 is not a number, and the fault quotes the whole value as it was written.
    QTest::newRow("flow that is no number is not sent as zero")
        << "name=Text\nflow_1=1;5\nvolume_1=10\n"
        << QStringList{"  Kanal 1: Volumenstrom liegt außerhalb des gültigen Bereichs (1;5)"};
    QTest::newRow("volume that is no number")
        << "name=Text\nflow_1=1\nvolume_1=zehn\n"
        << QStringList{"  Kanal 1: Volumen liegt außerhalb des gültigen Bereichs (zehn)"};
    QTest::newRow("delay beyond a day")
        << "name=Spaet\ndelay_2=1447\n"
        << QStringList{"  Kanal 2: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (1447)"};
    // With X = 10 and Y = 5, the shortest set duration in interval mode is 2 × 10 + 5 = 25
    // minutes, so 20 is out of range. The upper end is 60000 minutes, which is 1000 hours.
    QTest::newRow("set duration below 2X + Y")
        << "name=Kurz\nflow_1=1.5\nvolume_1=40\nsettime_1=20\nintervalmode_1=1\n"
        << QStringList{"  Kanal 1: Vorgabezeit liegt außerhalb des gültigen Bereichs (20)"};
    QTest::newRow("set duration beyond 1000 hours")
        << "name=Lang\nflow_1=1.5\nvolume_1=40\nsettime_1=60001\nintervalmode_1=1\n"
        << QStringList{"  Kanal 1: Vorgabezeit liegt außerhalb des gültigen Bereichs (60001)"};
    // A set duration of 60 is in range, but 10 at 1.5 runs 400 s, below the 1200 s of two
    // intervals, so the interval check's message is quoted.
    QTest::newRow("interval check fails")
        << "name=Intv\nflow_1=1.5\nvolume_1=10\nsettime_1=60\nintervalmode_1=1\n"
        << QStringList{
               "  Kanal 1: Vorgabezeit ist ungültig: Probenahmezeit bei Kanal 1 zu kurz für Intervallbetrieb (60)"};
    QTest::newRow("set duration ignored without interval mode")
        << "name=Ohne\nflow_1=1.5\nvolume_1=10\nsettime_1=5\nintervalmode_1=0\n"
        << QStringList();
    // 1446 is the highest delay code accepted; 1447 is refused.
    QTest::newRow("delay code 1446 is a day") << "name=Tag\ndelay_1=1446\n" << QStringList();
    QTest::newRow("negative delay code")
        << "name=Neg\ndelay_1=-5\n"
        << QStringList{"  Kanal 1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (-5)"};
    QTest::newRow("delay code that overflows seconds")
        << "name=Gross\ndelay_1=71582795\n"
        << QStringList{"  Kanal 1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (71582795)"};
    QTest::newRow("delay code beyond 64 bits is not read as 0")
        << "name=Riesig\ndelay_2=99999999999999999999\n"
        << QStringList{"  Kanal 2: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (99999999999999999999)"};
    QTest::newRow("delay that is no number")
        << "name=Text\ndelay_1=zwei\n"
        << QStringList{"  Kanal 1: Einschaltverzögerung liegt außerhalb des gültigen Bereichs (zwei)"};
    // 4294967331 is 2^32 + 35. Read into 32 bits it would become 35, which would pass.
    QTest::newRow("set duration 2^32 does not wrap")
        << "name=Wrap\nflow_1=1.5\nvolume_1=40\nsettime_1=4294967331\nintervalmode_1=1\n"
        << QStringList{"  Kanal 1: Vorgabezeit liegt außerhalb des gültigen Bereichs (4294967331)"};
    // Designation faults are phrased without the channel prefix.
    QTest::newRow("designation with a character outside the code page")
        << "name=5 €\nflow_1=1\nvolume_1=1\n"
        << QStringList{"  Bezeichnung: das Zeichen \"€\" kann das Gerät nicht darstellen"};
    QTest::newRow("designation with ;") << "name=A;B\nflow_1=1\nvolume_1=1\n"
                                        << QStringList{"  Bezeichnung darf kein \";\" enthalten (A;B)"};
}

void TestDevsetPresetFile::importChecks()
{
    QFETCH(QString, section);
    QFETCH(QStringList, faults);
    // Every row writes a file holding only preset_02, so exactly one import comes back, numbered
    // 2.
    const QString name = writeFile("[preset_02]\n" + section);
    TPreSetList device = tenPrograms();
    QList<TPresetImport> read;
    QString error;
    QVERIFY(ReadPresetFile(name, device, 10, 5, QLatin1Char('.'), read, error));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).number, 2);
    QCOMPARE(read.at(0).faults, faults);
    // The report puts a heading with the program number above the fault lines.
    if (!faults.isEmpty())
        QCOMPARE(PresetImportReport(read.at(0)),
                 QStringLiteral("Voreinstellprogramm Nummer 2 konnte nicht importiert werden:\n") + faults.join('\n'));
}

void TestDevsetPresetFile::importDesignation_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("designation");
    // Designations longer than 10 characters are cut, not refused. A missing name is replaced by
    // one containing the program number.
    QTest::newRow("14 characters cut to 10") << "name=Vierzehn Zeich\n"
                                             << "Vierzehn Z";
    QTest::newRow("missing name") << "voltype=0\n"
                                  << "Import P 4";
    QTest::newRow("short name kept") << "name=Ab\n"
                                     << "Ab";
    QTest::newRow("placeholder kept as typed") << "name=Rein%5\n"
                                               << "Rein%5";
    QTest::newRow("percent sign kept") << "name=50%\n"
                                       << "50%";
}

void TestDevsetPresetFile::importDesignation()
{
    QFETCH(QString, section);
    QFETCH(QString, designation);
    const QString name = writeFile("[preset_04]\n" + section);
    QList<TPresetImport> read;
    QString error;
    // A comma reader is used here; these rows hold no decimal numbers.
    QVERIFY(ReadPresetFile(name, tenPrograms(), 10, 5, QLatin1Char(','), read, error));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).preset.strBez, designation);
    QCOMPARE(read.at(0).preset.ilfdNr, 4);
    QVERIFY(read.at(0).faults.isEmpty());
}

void TestDevsetPresetFile::missingSectionAndEmptyList()
{
    // Program 3 has no section, PRESET_04 differs from preset_04 only in case, and preset_11 lies
    // beyond the ten programs of the device.
    const QString name = writeFile("[preset_01]\nname=Eins\n[preset_02]\nname=Zwei\n[PRESET_04]\nname=Vier\n"
                                   "[preset_11]\nname=Elf\n");
    QList<TPresetImport> read;
    QString error;
    QVERIFY(ReadPresetFile(name, tenPrograms(), 10, 5, QLatin1Char('.'), read, error));
    QList<int> numbers;
    for (const auto &r : read)
        numbers << r.number;
    // program 3 has no section and stays alone; section names ignore case; 11 is no program
    QCOMPARE(numbers, (QList<int>{1, 2, 4}));
    QCOMPARE(read.at(2).preset.strBez, QStringLiteral("Vier"));

    // only the numbers the device has are read
    QVERIFY(ReadPresetFile(name, tenPrograms().mid(0, 1), 10, 5, QLatin1Char('.'), read, error));
    QCOMPARE(read.size(), 1);
    // An empty device list reads nothing but still succeeds.
    QVERIFY(ReadPresetFile(name, TPreSetList(), 10, 5, QLatin1Char('.'), read, error));
    QVERIFY(read.isEmpty());
}

void TestDevsetPresetFile::missingFile()
{
    QList<TPresetImport> read;
    QString error;
    QVERIFY(!ReadPresetFile(FDir.filePath("none.sxp"), tenPrograms(), 10, 5, QLatin1Char('.'), read, error));
    // The error names the file that could not be read.
    QVERIFY(error.contains(QLatin1String("none.sxp")));
    QVERIFY(read.isEmpty());

    // a folder that does not exist cannot take the file, and says so
    QVERIFY(!WritePresetFile(FDir.filePath("no/such/folder/x.sxp"), tenPrograms(), QLatin1Char('.'), error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestDevsetPresetFile)
#include "tst_devset_presetfile.moc"
