// The program's catalog: defaults and file layout, the choice of the settings file, loading
// with a damaged file, saving that fails, and the migration of the older file.
#include "settings/catalog.h"
#include "settings/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Returns an empty array when the file can't be opened, so a missing file reads the same as an
// empty one; tests that must tell them apart check QFile::exists as well.
QByteArray ReadBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so on a failed open or short write the
// calling test carries on but is still marked as failed.
void WriteBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Turns a relative or temporary path into the absolute form that ChooseSettingsFile and
// SelectSettingsFile are expected to return, so the string comparisons match.
QString Abs(const QString &file)
{
    return QFileInfo(file).absoluteFilePath();
}

} // namespace

// QTest runs the private slots in declaration order, and each slot ending in _data supplies the
// rows for the slot of the same name without that suffix.
class TestSettingsCatalog : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void newFileStartsWithThePort();
    void sectionOrderOfANewFile();
    void captionsOfTheCatalog_data();
    void captionsOfTheCatalog();
    void settingsFileFromCommandLine_data();
    void settingsFileFromCommandLine();
    void selectedFileIsShown();
    void loadWithoutFileGivesDefaults();
    void loadReportsTheFault();
    void backupOnlyBeforeTheFirstSave();
    void saveCreatesTheConfigFolder();
    void saveFailures_data();
    void saveFailures();
    void failedWriteLeavesOldFileWhole();
    void migration();
    void migrationLanguage_data();
    void migrationLanguage();
    void migrationOfTwoKeys_data();
    void migrationOfTwoKeys();
    void migrationMap();
    void noOldFileNoMigration();
    void migrationKeepsOldFileWhenWriteFails();
    void localeNames_data();
    void localeNames();
};

// Each row pairs a catalog path with the text GetStr gives right after BuildProgramSettings,
// before any file is read; booleans come back as True or False, and floats come back with three
// decimals.
void TestSettingsCatalog::defaults_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("port") << "General/Com/ComPort"
                          << "Auto";
    QTest::newRow("baud rate") << "General/Com/BaudRate"
                               << "19200";
    QTest::newRow("log") << "General/Com/Log"
                         << "False";
    QTest::newRow("time-out") << "General/Com/TimeOut"
                              << "250";
    QTest::newRow("interval") << "General/Com/Interval"
                              << "150";
    QTest::newRow("confirm exit") << "General/ConfirmExit"
                                  << "True";
    QTest::newRow("service modules") << "General/ServiceModules"
                                     << "False";
    QTest::newRow("language") << "General/ProgLang"
                              << "Deutsch";
    QTest::newRow("ini file") << "General/IniFile"
                              << "";
    QTest::newRow("log path") << "Paths/Log"
                              << "";
    QTest::newRow("firmware") << "Paths/Firmware"
                              << "";
    QTest::newRow("output") << "SamplingData/Output"
                            << "";
    QTest::newRow("extension") << "SamplingData/Extension"
                               << "XLSX";
    // The window rows sample clients 0, 3, 7, 8 and 12. Each client starts at Top and Left 8,
    // Width 200, Height 100, and closed.
    QTest::newRow("main window top") << "WinPos/Client_0/Top"
                                     << "8";
    QTest::newRow("client 12 left") << "WinPos/Client_12/Left"
                                    << "8";
    QTest::newRow("client 7 width") << "WinPos/Client_7/Width"
                                    << "200";
    QTest::newRow("client 8 height") << "WinPos/Client_8/Height"
                                     << "100";
    QTest::newRow("client 3 open") << "WinPos/Client_3/Open"
                                   << "False";
    QTest::newRow("memory target") << "MemoryMon/Target"
                                   << "0";
    QTest::newRow("memory write value") << "MemoryMon/WriteVal"
                                        << "0";
    QTest::newRow("test file") << "ControlTest/File"
                               << "";
    QTest::newRow("test cycles") << "ControlTest/Cycles"
                                 << "0";
    QTest::newRow("test flow limit open") << "ControlTest/FlowLimitOpen"
                                          << "1.000";
    QTest::newRow("test buffer limit") << "ControlTest/BufferLimit"
                                       << "1.000";
    QTest::newRow("test flow limit close") << "ControlTest/FlowLimitClose"
                                           << "0.000";
    QTest::newRow("test async") << "ControlTest/Async"
                                << "False";
    QTest::newRow("test wait") << "ControlTest/WaitTime"
                               << "3";
}

// The data columns are fetched by name and type, and they must match the addColumn calls in
// defaults_data or QFETCH fails.
void TestSettingsCatalog::defaults()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    // Fixes the process-wide default locale before the catalog is built, so the float texts such
    // as 1.000 are compared in one known form; the setting stays in force for the slots that run
    // later.
    QLocale::setDefault(QLocale::c());
    TSettings s;
    BuildProgramSettings(s);
    QCOMPARE(s.GetStr(path), text);
}

// A saved new file begins with the serial port section, and its booleans are written as 0 rather
// than the False that GetStr shows. BaudRate is absent from the file even though the catalog gives
// it a default of 19200.
void TestSettingsCatalog::newFileStartsWithThePort()
{
    QTemporaryDir tmp;
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath(QStringLiteral("Sorvex.ini")));
    QString err;
    QVERIFY2(SaveProgramSettings(s, &err), qPrintable(err));
    // Splitting on LF alone means any CR left in the file would make the first lines differ, so
    // this also requires plain LF line ends. The sixth element is the blank line that ends the
    // section.
    const QStringList lines = QString::fromUtf8(ReadBytes(s.FileName())).split(u'\n');
    QCOMPARE(lines.mid(0, 6),
             (QStringList{"[settings/General/Com]", "ComPort=Auto", "Log=0", "TimeOut=250", "Interval=150", ""}));
    QVERIFY(!lines.filter(QStringLiteral("BaudRate")).size());
}

// The saved layout follows catalog order rather than alphabetical order. The Com subsection comes
// before its parent General, the window clients run 0 to 12, and Calibration is written last.
void TestSettingsCatalog::sectionOrderOfANewFile()
{
    QTemporaryDir tmp;
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath(QStringLiteral("Sorvex.ini")));
    QVERIFY(SaveProgramSettings(s));
    QStringList expected{"settings/General/Com", "settings/General", "settings/Paths", "settings/SamplingData"};
    // Thirteen window sections are expected, Client_0 up to and including Client_12.
    for (int n = 0; n <= 12; ++n)
        expected << QStringLiteral("settings/WinPos/Client_%1").arg(n);
    expected << "settings/MemoryMon"
             << "settings/ControlTest"
             << "settings/Calibration";
    // Reopening the saved file through TIniFile checks what was actually written to disk, not what
    // the TSettings object holds in memory.
    const TIniFile ini(s.FileName());
    QCOMPARE(ini.sections(), expected);
    QCOMPARE(ini.keys("settings/WinPos/Client_5"), (QStringList{"Top", "Left", "Width", "Height", "Open"}));
    // PumpSetValue sits between Cycles and FlowLimitClose, and FlowLimitClose comes before
    // FlowLimitOpen, which confirms that key order is the catalog's own order.
    QCOMPARE(ini.keys("settings/ControlTest"), (QStringList{"File", "Cycles", "PumpSetValue", "FlowLimitClose",
                                                            "FlowLimitOpen", "BufferLimit", "Async", "WaitTime"}));
    // the info node is never stored
    QVERIFY(!ini.valueExists("settings/General", "IniFile"));
}

// Captions can belong to groups as well as to values. Rows with empty texts check that some nodes,
// such as a window client or Async, carry no caption in either language.
void TestSettingsCatalog::captionsOfTheCatalog_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::newRow("port") << "General/Com"
                          << "Serielle Schnittstelle"
                          << "Serial port";
    QTest::newRow("language") << "General/ProgLang"
                              << "Programmsprache"
                              << "Program language";
    QTest::newRow("config path") << "Paths/Config"
                                 << "Ablagpfad für Konfigurationsdateien"
                                 << "Output directory for config files";
    QTest::newRow("sampling group") << "SamplingData"
                                    << "Probenahmedaten"
                                    << "Samping data";
    QTest::newRow("extension") << "SamplingData/Extension"
                               << "Dateierweiterung der Ablagedatei"
                               << "File extension of output file";
    QTest::newRow("window group") << "WinPos/Client_4"
                                  << ""
                                  << "";
    QTest::newRow("long-time test") << "ControlTest/Async"
                                    << ""
                                    << "";
}

// The same node is looked up twice. Its caption changes from German to English after
// SetLanguage(1), so switching language changes the caption in place without rebuilding the
// catalog.
void TestSettingsCatalog::captionsOfTheCatalog()
{
    QFETCH(QString, path);
    QFETCH(QString, german);
    QFETCH(QString, english);
    TSettings s;
    BuildProgramSettings(s);
    QCOMPARE(s.GetNodeByPath(path)->caption, german);
    s.SetLanguage(1);
    QCOMPARE(s.GetNodeByPath(path)->caption, english);
}

// Rows cover the -C switch, given either as a separate word or joined to the name, in upper or
// lower case, and placed after a leading Service word. If the switch repeats, the last one counts.
// A missing target, a folder, a name of only two characters, or a switch with nothing after it all
// fall back to the default path.
void TestSettingsCatalog::settingsFileFromCommandLine_data()
{
    QTest::addColumn<QStringList>("params"); // <file>, <other>, <missing>, <dashed> are placeholders
    QTest::addColumn<QString>("chosen");     // <file>, <other>, <dashed> or <default>

    QTest::newRow("none") << QStringList{} << "<default>";
    QTest::newRow("switch and name") << QStringList{"-C", "<file>"} << "<file>";
    QTest::newRow("name in the switch") << QStringList{"-C<file>"} << "<file>";
    QTest::newRow("lower-case switch") << QStringList{"-c", "<file>"} << "<file>";
    QTest::newRow("after the service word") << QStringList{"Service", "-C", "<file>"} << "<file>";
    QTest::newRow("later switch wins") << QStringList{"-C", "<file>", "-C<other>"} << "<other>";
    QTest::newRow("missing file") << QStringList{"-C", "<missing>"} << "<default>";
    QTest::newRow("missing file in the switch") << QStringList{"-C<missing>"} << "<default>";
    QTest::newRow("switch at the end") << QStringList{"Service", "-C"} << "<default>";
    QTest::newRow("a folder is no file") << QStringList{"-C", "<dir>"} << "<default>";
    // The file name itself contains -c, and the expected result shows that a name following the
    // switch is taken whole rather than read as a new switch.
    QTest::newRow("name with a dash-c inside") << QStringList{"-C", "<dashed>"} << "<dashed>";
    QTest::newRow("name too short") << QStringList{"-Cab"} << "<default>";
}

void TestSettingsCatalog::settingsFileFromCommandLine()
{
    QFETCH(QStringList, params);
    QFETCH(QString, chosen);
    // A separate folder holds the default, and the default file is never created there, so the
    // default path is returned without any check that it exists.
    QTemporaryDir tmp;
    QTemporaryDir defaultDir;
    const QString file = tmp.filePath(QStringLiteral("eigene.ini"));
    const QString other = tmp.filePath(QStringLiteral("andere.ini"));
    const QString dashed = tmp.filePath(QStringLiteral("my-config.ini"));
    for (const QString &f : {file, other, dashed})
        WriteBytes(f, "");
    // A folder with an .ini name lets the test check that only regular files are accepted.
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("folder.ini")));
    // "ab" exists in the working folder, yet a name of two characters is never taken
    const QString cwd = QDir::currentPath();
    // A relative name like ab resolves against the working folder, so the test moves there. It
    // moves back before the comparison, so a failing QCOMPARE doesn't leave the working folder
    // changed for later slots.
    QDir::setCurrent(tmp.path());
    WriteBytes(QStringLiteral("ab"), "");

    // Takes its argument by value and swaps each placeholder for a real path. It is used both on
    // the arguments and on the expected result, so both sides name the same files.
    auto fill = [&](QString p) {
        p.replace("<file>", file);
        p.replace("<other>", other);
        p.replace("<dashed>", dashed);
        p.replace("<missing>", tmp.filePath(QStringLiteral("fehlt.ini")));
        p.replace("<dir>", tmp.filePath(QStringLiteral("folder.ini")));
        p.replace("<default>", QDir(defaultDir.path()).filePath(QStringLiteral("Sorvex.ini")));
        return p;
    };
    for (QString &p : params)
        p = fill(p);
    const QString got = ChooseSettingsFile(params, defaultDir.path());
    QDir::setCurrent(cwd);
    // The expected result, including the default, is compared in absolute form, so
    // ChooseSettingsFile must return absolute paths.
    QCOMPARE(got, Abs(fill(chosen)));
}

// SelectSettingsFile returns the chosen path, stores it as the settings file name, and shows it in
// General/IniFile with native separators. That node is the info node which sectionOrderOfANewFile
// checks is never saved.
void TestSettingsCatalog::selectedFileIsShown()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("eigene.ini"));
    WriteBytes(file, "");
    TSettings s;
    BuildProgramSettings(s);
    QCOMPARE(SelectSettingsFile(s, {"-C", file}, tmp.filePath("default")), Abs(file));
    QCOMPARE(s.FileName(), Abs(file));
    QCOMPARE(s.GetStr("General/IniFile"), QDir::toNativeSeparators(Abs(file)));
}

// Loading when no file exists still succeeds with no faults and no pending backup. It resets a
// value changed in memory back to its default, and it does not create the file.
void TestSettingsCatalog::loadWithoutFileGivesDefaults()
{
    QTemporaryDir tmp;
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath(QStringLiteral("Sorvex.ini")));
    s.SetBool("General/ConfirmExit", false);
    QList<TSettingsReadFault> faults;
    QVERIFY(LoadProgramSettings(s, &faults));
    QVERIFY(faults.isEmpty());
    QVERIFY(s.PendingBackupFile().isEmpty());
    QCOMPARE(s.GetBool("General/ConfirmExit"), true);
    QVERIFY(!QFile::exists(s.FileName()));
}

// The comma in BufferLimit=0,5 is the single value that can't be read. The load returns false and
// reports one fault that carries file, section, key, raw text, and a message with the key=text
// pair. Values before and after that key are still read.
void TestSettingsCatalog::loadReportsTheFault()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("Sorvex.ini"));
    WriteBytes(file, "[settings/General]\nServiceModules=1\n[settings/ControlTest]\nBufferLimit=0,5\nWaitTime=12\n"
                     "[Mine]\nkeep=1\n");
    const QByteArray before = ReadBytes(file);
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(file);
    QList<TSettingsReadFault> faults;
    QVERIFY(!LoadProgramSettings(s, &faults));
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults[0].fileName, file);
    QCOMPARE(faults[0].section, QStringLiteral("settings/ControlTest"));
    QCOMPARE(faults[0].key, QStringLiteral("BufferLimit"));
    QCOMPARE(faults[0].text, QStringLiteral("0,5"));
    QVERIFY2(faults[0].message.contains(QStringLiteral("BufferLimit=0,5")), qPrintable(faults[0].message));
    QCOMPARE(s.GetBool("General/ServiceModules"), true);
    QCOMPARE(s.GetFloat("ControlTest/BufferLimit"), 1.0); // its default
    QCOMPARE(s.GetInt("ControlTest/WaitTime"), 12);       // the key after it is read
    // The damaged file is left untouched by the load itself. A backup name is only queued, and the
    // message shown to the user gives the native form of that path.
    QCOMPARE(ReadBytes(file), before);                    // nothing lost before a save
    const QString backup = file + QStringLiteral(".bak");
    QCOMPARE(s.PendingBackupFile(), backup);
    QVERIFY2(s.PendingBackupMessage().contains(QDir::toNativeSeparators(backup)), qPrintable(s.PendingBackupMessage()));
    // the operator's save replaces the bad value and keeps foreign content; the file as it was
    // lies beside it
    QVERIFY(SaveProgramSettings(s));
    // The first save writes the untouched original into the queued backup, replaces the bad value
    // with the default written as 1, keeps the foreign Mine section, and clears the pending
    // backup. After that the reload succeeds.
    QCOMPARE(ReadBytes(backup), before);
    const TIniFile ini(file);
    QCOMPARE(ini.readString("settings/ControlTest", "BufferLimit", QString()), QStringLiteral("1"));
    QCOMPARE(ini.readString("settings/ControlTest", "WaitTime", QString()), QStringLiteral("12"));
    QCOMPARE(ini.readString("Mine", "keep", QString()), QStringLiteral("1"));
    QVERIFY(s.PendingBackupFile().isEmpty());
    QVERIFY(LoadProgramSettings(s));
}

// Because a .bak already exists from an earlier run, the backup takes the next name, .bak2, and
// the existing copy keeps its bytes. The text oben in an integer field is what makes the load
// fail.
void TestSettingsCatalog::backupOnlyBeforeTheFirstSave()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("Sorvex.ini"));
    const QString oldBackup = file + QStringLiteral(".bak");
    WriteBytes(oldBackup, "an older copy\n"); // a copy of an earlier run is not replaced
    WriteBytes(file, "[settings/WinPos/Client_1]\nTop=oben\n");
    const QByteArray before = ReadBytes(file);
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(file);
    QVERIFY(!LoadProgramSettings(s));
    const QString backup = file + QStringLiteral(".bak2");
    QCOMPARE(s.PendingBackupFile(), backup);
    QVERIFY(SaveProgramSettings(s));
    QCOMPARE(ReadBytes(backup), before);
    QCOMPARE(ReadBytes(oldBackup), QByteArray("an older copy\n"));
    // later saves write over the file without further copies
    s.SetInt("WinPos/Client_1/Top", 50);
    // After the first save the queue is empty, so this second save only updates the file. The
    // folder still holds exactly three files.
    QVERIFY(SaveProgramSettings(s));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), (QStringList{"Sorvex.ini", "Sorvex.ini.bak", "Sorvex.ini.bak2"}));
    QCOMPARE(TIniFile(file).readString("settings/WinPos/Client_1", "Top", QString()), QStringLiteral("50"));
}

// The settings path points two folder levels deep into folders that don't exist yet. The save must
// create them before it writes.
void TestSettingsCatalog::saveCreatesTheConfigFolder()
{
    QTemporaryDir tmp;
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath(QStringLiteral("config/sorvex/Sorvex.ini")));
    QString err;
    QVERIFY2(SaveProgramSettings(s, &err), qPrintable(err));
    QVERIFY(QFileInfo(s.FileName()).isFile());
}

// One target is an existing folder, and the other needs a folder where a plain file already
// stands. Neither can be written.
void TestSettingsCatalog::saveFailures_data()
{
    QTest::addColumn<QString>("target"); // relative to a temporary folder that holds a file "plain" and a folder "dir"
    QTest::newRow("name of a folder") << "dir";
    QTest::newRow("below a file") << "plain/Sorvex.ini";
}

void TestSettingsCatalog::saveFailures()
{
    QFETCH(QString, target);
    QTemporaryDir tmp;
    WriteBytes(tmp.filePath("plain"), "plain");
    QVERIFY(QDir(tmp.path()).mkdir("dir"));
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath(target));
    QString err;
    // On failure the error text names the settings path in native form, the plain file keeps its
    // content, and the folder stays empty, so the save leaves nothing behind in either place.
    QVERIFY(!SaveProgramSettings(s, &err));
    QVERIFY2(err.contains(QDir::toNativeSeparators(s.FileName())), qPrintable(err));
    QCOMPARE(ReadBytes(tmp.filePath("plain")), QByteArray("plain"));
    QVERIFY(QFileInfo(tmp.filePath("dir")).isDir());
    QVERIFY(QDir(tmp.filePath("dir")).isEmpty());
}

void TestSettingsCatalog::failedWriteLeavesOldFileWhole()
{
#ifdef Q_OS_UNIX
    // The tests may run as root, for whom no permission stops a write; a file size limit does.
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("Sorvex.ini"));
    const QByteArray old = "[settings/General]\nConfirmExit=0\n[Mine]\nkeep=1\n";
    WriteBytes(file, old);
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(file);
    QVERIFY(LoadProgramSettings(s));

    rlimit saved{};
    // The current limit is saved so it can be restored right after the save. The restore happens
    // before any check, so a failing check can't leave the small limit or the ignored signal in
    // place for later slots.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // When a write goes past the file size limit, the process normally gets SIGXFSZ, whose default
    // action ends it. Ignoring the signal makes the write fail with an error the save can report
    // instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256; // far below the size of the whole catalog
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString err;
    const bool saved_ok = SaveProgramSettings(s, &err);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved_ok);
    QVERIFY2(err.contains(file), qPrintable(err));
    // The old content survives byte for byte, and no other file, hidden ones included, remains in
    // the folder after the failed save.
    QCOMPARE(ReadBytes(file), old);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Sorvex.ini"});
#else
    QSKIP("needs a file size limit");
#endif
}

// The old file uses CRLF lines and a flat General section, and its window and monitor values sit
// in CLIENT_n sections. The start folder given doesn't exist, so the old file is found beside the
// settings file. After migration only the new file remains.
void TestSettingsCatalog::migration()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("Sorvex.ini"));
    const QString oldFile = tmp.filePath(QStringLiteral("Sorvex-orig.ini"));
    // the older program wrote its file in the PC's code page
    WriteBytes(oldFile, "[General]\r\nAskAtClose=0\r\nProgLanguage=1\r\nServiceForms=1\r\nSerialPort=ttyUSB3\r\n"
                        "LogSerialComm=1\r\nDebugPath=C:\\Protokolle\\M\xFCller\r\nEXCELExtension=XLSM\r\n"
                        "[CLIENT_3]\r\nWinPosTop=42\r\nWinPosLeft=17\r\nWinHeight=300\r\nWinWidth=400\r\nOpen=1\r\n"
                        "[CLIENT_7]\r\nTarget=2\r\nAddress=4096\r\nWrite=255\r\n");
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(file);
    QString err;
    QVERIFY2(MigrateOldSettings(s, tmp.filePath("elsewhere"), &err), qPrintable(err));
    QVERIFY(!QFile::exists(oldFile));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"Sorvex.ini"});

    const TIniFile ini(file);
    // Old keys map to new names and places: AskAtClose to ConfirmExit, and ProgLanguage value 1 to
    // the text English.
    QCOMPARE(ini.readString("settings/General", "ConfirmExit", QString()), QStringLiteral("0"));
    QCOMPARE(ini.readString("settings/General", "ProgLang", QString()), QStringLiteral("English"));
    // what the old file lacks is not written
    QVERIFY(!ini.sectionExists("settings/ControlTest"));
    QVERIFY(!ini.sectionExists("settings/WinPos/Client_5"));
    QVERIFY(!ini.valueExists("settings/Paths", "Config"));

    QList<TSettingsReadFault> faults;
    QVERIFY2(LoadProgramSettings(s, &faults), qPrintable(faults.value(0).message));
    // Reading the migrated file applies the values. Language 1 switches captions to English,
    // LogSerialComm shows up as TrafficLogEnabled, and DebugPath becomes Paths/Log.
    QCOMPARE(s.GetBool("General/ConfirmExit"), false);
    QCOMPARE(s.Language(), 1);
    QCOMPARE(s.GetNodeByPath("General")->caption, QStringLiteral("General"));
    QCOMPARE(s.GetBool("General/ServiceModules"), true);
    QCOMPARE(s.GetStr("General/Com/ComPort"), QStringLiteral("ttyUSB3"));
    QCOMPARE(s.TrafficLogEnabled(), true);
    QCOMPARE(s.GetStr("Paths/Log"), QStringLiteral("C:\\Protokolle\\Müller"));
    QCOMPARE(s.GetStr("Paths/Config"), QString());
    QCOMPARE(s.GetStr("SamplingData/Extension"), QStringLiteral("XLSM"));
    QCOMPARE(s.GetInt("WinPos/Client_3/Top"), 42);
    QCOMPARE(s.GetInt("WinPos/Client_3/Left"), 17);
    // The old WinHeight and WinWidth keys land on Height and Width, and client 5, absent from the
    // old file, keeps its default Top of 8.
    QCOMPARE(s.GetInt("WinPos/Client_3/Height"), 300);
    QCOMPARE(s.GetInt("WinPos/Client_3/Width"), 400);
    QCOMPARE(s.GetBool("WinPos/Client_3/Open"), true);
    QCOMPARE(s.GetInt("WinPos/Client_5/Top"), 8);
    // The CLIENT_7 section of the old file feeds the memory monitor, not window client 7.
    QCOMPARE(s.GetInt("MemoryMon/Address"), 4096);
    QCOMPARE(s.GetInt("MemoryMon/WriteVal"), 255);
    QCOMPARE(s.GetStr("ControlTest/File"), QString());
    QCOMPARE(s.GetInt("ControlTest/Cycles"), 0);
    QCOMPARE(s.GetFloat("ControlTest/FlowLimitOpen"), 1.0);
    QCOMPARE(s.GetInt("ControlTest/WaitTime"), 3);

    // The migrated settings survive a save and a fresh load into a second catalog without any read
    // fault.
    QVERIFY(SaveProgramSettings(s));
    TSettings again;
    BuildProgramSettings(again);
    again.SetFileName(file);
    QVERIFY(LoadProgramSettings(again));
    QCOMPARE(again.GetInt("WinPos/Client_3/Top"), 42);
}

// ProgLanguage 0 and 1 become Deutsch and English. Any other number is copied as written and
// leaves the language at 0, and a missing key writes no ProgLang at all.
void TestSettingsCatalog::migrationLanguage_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("language");
    QTest::newRow("German") << QByteArray("ProgLanguage=0\n") << "Deutsch" << 0;
    QTest::newRow("English") << QByteArray("ProgLanguage=1\n") << "English" << 1;
    QTest::newRow("other value stays") << QByteArray("ProgLanguage=7\n") << "7" << 0;
    QTest::newRow("missing: nothing written") << QByteArray() << "" << 0;
}

void TestSettingsCatalog::migrationLanguage()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, written);
    QFETCH(int, language);
    QTemporaryDir tmp;
    // This file has LF line ends and only the General section, unlike the CRLF file in
    // migration().
    WriteBytes(tmp.filePath("Sorvex-orig.ini"), "[General]\n" + line);
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath("Sorvex.ini"));
    QVERIFY(MigrateOldSettings(s));
    QCOMPARE(TIniFile(s.FileName()).readString("settings/General", "ProgLang", QString()), written);
    // The result of the load isn't checked here; only the language it leaves behind is compared.
    LoadProgramSettings(s);
    QCOMPARE(s.Language(), language);
}

// The old file may lie beside the settings file or in the start folder. The third row adds an
// existing settings file with a foreign section, to check that migration merges into it.
void TestSettingsCatalog::migrationOfTwoKeys_data()
{
    QTest::addColumn<QString>("oldFolder"); // where the old file lies: "settings" or "start"
    QTest::addColumn<bool>("withSettingsFile");
    QTest::newRow("beside the settings file") << "settings" << false;
    QTest::newRow("in the start folder") << "start" << false;
    QTest::newRow("in the start folder, settings file present") << "start" << true;
}

void TestSettingsCatalog::migrationOfTwoKeys()
{
    QFETCH(QString, oldFolder);
    QFETCH(bool, withSettingsFile);
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkpath("config"));
    QVERIFY(QDir(tmp.path()).mkpath("start"));
    const QString file = tmp.filePath("config/Sorvex.ini");
    const QString oldFile = tmp.filePath(oldFolder == u"settings" ? "config/Sorvex-orig.ini" : "start/Sorvex-orig.ini");
    WriteBytes(oldFile, "[General]\r\nAskAtClose=0\r\nEXCELTemplate=C:\\Vorlagen\\Probe.xlsx\r\n");
    if (withSettingsFile)
        WriteBytes(file, "[settings/ControlTest]\nWaitTime=7\n[Mine]\nkeep=1\n");
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(file);
    QString err;
    // The start folder is passed explicitly, so the old file placed there is found even though
    // none lies beside the settings file.
    QVERIFY2(MigrateOldSettings(s, tmp.filePath("start"), &err), qPrintable(err));
    QVERIFY(!QFile::exists(oldFile));
    // No file starting with the old file's name is left in its folder, so the old file is removed
    // rather than renamed or copied.
    QCOMPARE(QDir(QFileInfo(oldFile).path()).entryList({"Sorvex-orig*"}, QDir::Files), QStringList());

    // the settings file holds the two values, nothing for the keys the old file lacks
    const TIniFile ini(file);
    QCOMPARE(ini.readString("settings/General", "ConfirmExit", QString()), QStringLiteral("0"));
    QCOMPARE(ini.readString("settings/SamplingData", "SamplingTpl", QString()),
             QStringLiteral("C:\\Vorlagen\\Probe.xlsx"));
    // Only the two values present in the old file are written. The file text contains no INVALID
    // token, and no keys, sections or window entries appear for what the old file lacks.
    QVERIFY(!ini.text().contains(QLatin1String("INVALID")));
    QVERIFY(!ini.valueExists("settings/General", "ProgLang"));
    QVERIFY(!ini.valueExists("settings/SamplingData", "LogTpl"));
    QVERIFY(!ini.sectionExists("settings/WinPos/Client_0"));
    // A foreign section survives only when the settings file already existed before migration.
    QCOMPARE(ini.readString("Mine", "keep", QString()), withSettingsFile ? QStringLiteral("1") : QString());

    // read back without a single value it cannot read; the rest are defaults (or kept)
    QList<TSettingsReadFault> faults;
    QVERIFY2(LoadProgramSettings(s, &faults), qPrintable(faults.value(0).message));
    QVERIFY(s.PendingBackupFile().isEmpty());
    QCOMPARE(s.GetBool("General/ConfirmExit"), false);
    QCOMPARE(s.GetStr("SamplingData/SamplingTpl"), QStringLiteral("C:\\Vorlagen\\Probe.xlsx"));
    QCOMPARE(s.GetStr("SamplingData/LogTpl"), QString());
    QCOMPARE(s.GetStr("Paths/Firmware"), QString());
    QCOMPARE(s.GetStr("SamplingData/Extension"), QStringLiteral("XLSX"));
    QCOMPARE(s.GetStr("General/Com/ComPort"), QStringLiteral("Auto"));
    QCOMPARE(s.GetFloat("ControlTest/FlowLimitClose"), 0.0);
    QCOMPARE(s.GetFloat("ControlTest/FlowLimitOpen"), 1.0);
    QCOMPARE(s.GetFloat("ControlTest/BufferLimit"), 1.0);
    // A value already present in the settings file, WaitTime=7, is kept by the migration; without
    // the file the default of 3 applies.
    QCOMPARE(s.GetInt("ControlTest/WaitTime"), withSettingsFile ? 7 : 3);
    QCOMPARE(s.GetInt("WinPos/Client_0/Width"), 200);
    QCOMPARE(s.Language(), 0);
}

void TestSettingsCatalog::migrationMap()
{
    const QList<TMapEntry> map = BuildMigrationMap();
    // The expected size is 12 + 13 × 5 + 3 + 8 = 88 entries, and the first entry maps AskAtClose
    // to ConfirmExit.
    QCOMPARE(map.size(), 12 + 13 * 5 + 3 + 8);
    QCOMPARE(map.first().SrcKey, QStringLiteral("AskAtClose"));
    QCOMPARE(map.first().DstKey, QStringLiteral("ConfirmExit"));
    // every target is a stored value of the catalog
    TSettings s;
    BuildProgramSettings(s);
    for (const TMapEntry &e : map) {
        QVERIFY(e.DstSec.startsWith(QStringLiteral("settings/")));
        // mid(9) strips the nine characters of settings/, so settings/General with ConfirmExit
        // becomes the catalog path General/ConfirmExit.
        const QString path = e.DstSec.mid(9) + u'/' + e.DstKey;
        bool reachable = true;
        // GetStr throws TSettingsError for a path the catalog doesn't hold. Catching it lets the
        // failure message name the entry that can't be reached.
        try {
            s.GetStr(path);
        } catch (const TSettingsError &) {
            reachable = false;
        }
        QVERIFY2(reachable, qPrintable(path));
    }
    // client 12 is the last window entry, before the memory monitor's three
    QCOMPARE(map.at(12 + 13 * 5 - 1).SrcSec, QStringLiteral("CLIENT_12"));
    QCOMPARE(map.at(12 + 13 * 5 - 1).DstKey, QStringLiteral("Open"));
    QCOMPARE(map.at(12 + 13 * 5 + 2).SrcKey, QStringLiteral("Write"));
}

// With no old file present, migration succeeds and creates no settings file.
void TestSettingsCatalog::noOldFileNoMigration()
{
    QTemporaryDir tmp;
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath("Sorvex.ini"));
    QVERIFY(MigrateOldSettings(s));
    QVERIFY(!QFile::exists(s.FileName()));
}

void TestSettingsCatalog::migrationKeepsOldFileWhenWriteFails()
{
    QTemporaryDir tmp;
    const QString oldFile = tmp.filePath("Sorvex-orig.ini");
    WriteBytes(oldFile, "[General]\nAskAtClose=0\n");
    // A folder occupying the settings file's name makes the write of the migrated file fail.
    QVERIFY(QDir(tmp.path()).mkdir("Sorvex.ini")); // the settings file's name is taken by a folder
    TSettings s;
    BuildProgramSettings(s);
    s.SetFileName(tmp.filePath("Sorvex.ini"));
    QString err;
    // The failed migration reports an error, leaves the old file byte for byte, and creates no
    // file; entryList with QDir::Files doesn't count the blocking folder.
    QVERIFY(!MigrateOldSettings(s, &err));
    QVERIFY(!err.isEmpty());
    QCOMPARE(ReadBytes(oldFile), QByteArray("[General]\nAskAtClose=0\n"));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{"Sorvex-orig.ini"});
}

// Only the value 1 gives en_US, while 0, larger numbers and negatives all give de_DE.
void TestSettingsCatalog::localeNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << 0 << "de_DE";
    QTest::newRow("English") << 1 << "en_US";
    QTest::newRow("other") << 5 << "de_DE";
    QTest::newRow("negative") << -1 << "de_DE";
}

void TestSettingsCatalog::localeNames()
{
    QFETCH(int, value);
    QFETCH(QString, locale);
    QCOMPARE(ProgramLocaleName(value), locale);
}

// Creates a QCoreApplication with no GUI and runs every slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSettingsCatalog)
#include "test_settingscatalog.moc"
