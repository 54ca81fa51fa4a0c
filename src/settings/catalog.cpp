/*
 * Builds the program's settings tree and picks, loads, saves and migrates the settings file behind
 * it. SelectSettingsFile chooses the file from a -C/-c argument or the per-user config folder and
 * sets it on TSettings, and LoadProgramSettings, SaveProgramSettings and MigrateOldSettings all
 * work on that file name, so it must run first. MigrateOldSettings looks for an older
 * "Sorvex-orig.ini" next to the settings file or in the start folder. It copies the keys named by
 * BuildMigrationMap straight into the settings file, so they only reach the in-memory settings
 * when the file is read afterwards.
 */
#include "settings/catalog.h"

#include "settings/inifile.h"
#include "shell/clientid.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <cmath>

namespace {

// Key of the info node under General; SelectSettingsFile writes the chosen file's path here so the
// settings carry the file in use.
const QString IniFilePath = QStringLiteral("General/IniFile");

// the working folder when the program started, before anything could change it
const QString StartDir = QDir::currentPath();

// Adds one Client_<n> group with the defaults Top 8, Left 8, Width 200, Height 100 and closed. Its
// key names are the targets of the window entries in BuildMigrationMap, so renaming one here
// breaks migration of that value.
void BuildWinPos(TSettings &s, TGroupNode *winPos, int client)
{
    TGroupNode *g = s.AddTreeNode(winPos, QStringLiteral("Client_%1").arg(client), QString());
    s.AddIntegerNode(g, QStringLiteral("Top"), QString(), 8, INT_MIN, INT_MAX);
    s.AddIntegerNode(g, QStringLiteral("Left"), QString(), 8, INT_MIN, INT_MAX);
    s.AddIntegerNode(g, QStringLiteral("Width"), QString(), 200, INT_MIN, INT_MAX);
    s.AddIntegerNode(g, QStringLiteral("Height"), QString(), 100, INT_MIN, INT_MAX);
    s.AddBooleanNode(g, QStringLiteral("Open"), QString(), false);
}

} // namespace

// Captions come as German/English pairs, in the same order as the slDE, slEN list given to
// ProgLang. Groups and nodes are added in the order they appear here.
void BuildProgramSettings(TSettings &s)
{
    // General
    TGroupNode *general = s.AddTreeNode(nullptr, QStringLiteral("General"), QStringList{"Allgemein", "General"});
    // No COM names on this system: the port search finds the pump's adapter.
    TComPortNode *com =
        s.AddComPortNode(general, QStringLiteral("Com"), QStringList{"Serielle Schnittstelle", "Serial port"},
                         QStringLiteral("Auto"), QStringLiteral("19200"), false, 250, 150, false);
    // The port node is handed the address of the settings object's traffic-log flag, so the node
    // relies on that flag living as long as s.
    com->SetLogMirror(&s.TrafficLogFlag());
    s.AddBooleanNode(general, QStringLiteral("ConfirmExit"),
                     QStringList{"Nachfrage bei Programmende", "Confirm program exit"}, true);
    s.AddBooleanNode(general, QStringLiteral("ServiceModules"),
                     QStringList{"Servicemodule anzeigen", "Show service modules"}, false);
    s.AddLanguageNode(general, QStringLiteral("ProgLang"), QStringList{"Programmsprache", "Program language"},
                      {slDE, slEN}, 0);
    // Starts empty; SelectSettingsFile fills it through IniFilePath.
    s.AddInfoNode(general, QStringLiteral("IniFile"),
                  QStringList{"Programmkonfigurationsdatei", "Program configuration file"}, QStringList());

    // Paths
    TGroupNode *paths = s.AddTreeNode(nullptr, QStringLiteral("Paths"), QStringList{"Pfade", "Paths"});
    s.AddDirSelNode(paths, QStringLiteral("Log"),
                    QStringList{"Ablagepfad für Logdateien", "Output directory for log files"}, QString(), true);
    s.AddDirSelNode(paths, QStringLiteral("Config"),
                    QStringList{"Ablagpfad für Konfigurationsdateien", "Output directory for config files"}, QString(),
                    true);
    s.AddDirSelNode(paths, QStringLiteral("AdjustLog"),
                    QStringList{"Ablagpfad für Justage-Protokolle", "Output directory for adjustment logs"}, QString(),
                    true);
    s.AddFileSelNode(paths, QStringLiteral("Firmware"),
                     QStringList{"Datei für Firmwareupgrade", "File for firmware upgrade"},
                     QStringList{"HEX-Dateien (*.hex)|*.HEX", "HEX-Files (*.hex)|*.HEX"}, QString(), QString(), true);

    // SamplingData
    const QStringList excelFilters{
        "EXCEL-Dateien (*.xls, *.xlsx)|*.XLS;*.XLSX|EXCEL-Dateien mit Makro (*.xlsm)|*.XLSM|Alle Dateien (*.*)|*.*",
        "EXCEL Files (*.xls, *.xlsx)|*.XLS;*.XLSX|EXCEL Files with Macro (*.xlsm)|*.XLSM|All Files (*.*)|*.*"};
    TGroupNode *sampling =
        s.AddTreeNode(nullptr, QStringLiteral("SamplingData"), QStringList{"Probenahmedaten", "Samping data"});
    s.AddDirSelNode(sampling, QStringLiteral("Output"), QStringList{"Ablagepfad", "Output directory"}, QString(),
                    false);
    s.AddFileSelNode(sampling, QStringLiteral("SamplingTpl"),
                     QStringList{"EXCEL-Vorlage für Probenahmedaten", "EXCEL template for sampling data"}, excelFilters,
                     QString(), QString(), true);
    s.AddFileSelNode(sampling, QStringLiteral("LogTpl"),
                     QStringList{"EXCEL-Vorlage für Probenahmeverlauf (Logdaten)",
                                 "EXCEL template for detailed sampling data (log data)"},
                     excelFilters, QString(), QString(), true);
    // A single list of four extensions; with 2 as the chosen index the preset is the third entry,
    // XLSX.
    s.AddRadioNode(sampling, QStringLiteral("Extension"),
                   QStringList{"Dateierweiterung der Ablagedatei", "File extension of output file"},
                   TStringArrArr{{"XLS", "XLM", "XLSX", "XLSM"}}, 2);

    // Window positions of the main window (client 0) and the device windows
    TGroupNode *winPos = s.AddTreeNode(nullptr, QStringLiteral("WinPos"), QString());
    // One window group for each client id from 0 to ClientCount - 1, where client 0 is the main
    // window.
    for (int client = 0; client < ClientId::ClientCount; ++client)
        BuildWinPos(s, winPos, client);

    // Memory monitor
    TGroupNode *mem = s.AddTreeNode(nullptr, QStringLiteral("MemoryMon"), QString());
    s.AddIntegerNode(mem, QStringLiteral("Target"), QString(), 0, INT_MIN, INT_MAX);
    s.AddIntegerNode(mem, QStringLiteral("Address"), QString(), 0, INT_MIN, INT_MAX);
    s.AddIntegerNode(mem, QStringLiteral("WriteVal"), QString(), 0, INT_MIN, INT_MAX);

    // Long-time test
    TGroupNode *test = s.AddTreeNode(nullptr, QStringLiteral("ControlTest"), QString());
    s.AddStringNode(test, QStringLiteral("File"), QString(), QString(), 0);
    s.AddIntegerNode(test, QStringLiteral("Cycles"), QString(), 0, INT_MIN, INT_MAX);
    s.AddIntegerNode(test, QStringLiteral("PumpSetValue"), QString(), 0, INT_MIN, INT_MAX);
    s.AddFloatNode(test, QStringLiteral("FlowLimitClose"), QString(), 0, 3, -INFINITY, INFINITY);
    s.AddFloatNode(test, QStringLiteral("FlowLimitOpen"), QString(), 1, 3, -INFINITY, INFINITY);
    s.AddFloatNode(test, QStringLiteral("BufferLimit"), QString(), 1, 3, -INFINITY, INFINITY);
    s.AddBooleanNode(test, QStringLiteral("Async"), QString(), false);
    s.AddIntegerNode(test, QStringLiteral("WaitTime"), QString(), 3, INT_MIN, INT_MAX);

    // How early the status panel warns before the pump's next calibration.
    TGroupNode *calibration =
        s.AddTreeNode(nullptr, QStringLiteral("Calibration"), QStringList{"Kalibrierung", "Calibration"});
    // The warning comes 30 days or 50 operating hours before the calibration is due, unless these
    // values are changed.
    s.AddIntegerNode(calibration, QStringLiteral("LeadDays"), QStringList{"Vorwarnzeit (Tage)", "Lead time (days)"}, 30,
                     INT_MIN, INT_MAX);
    s.AddIntegerNode(calibration, QStringLiteral("LeadHours"),
                     QStringList{"Vorwarnzeit (Betriebsstunden)", "Lead time (operating hours)"}, 50, INT_MIN, INT_MAX);
}

QString SettingsFileBaseName()
{
    return QStringLiteral("Sorvex.ini");
}

// Looked for by OldSettingsFileCandidates; only a file with this exact name is migrated.
QString OldSettingsFileBaseName()
{
    return QStringLiteral("Sorvex-orig.ini");
}

// This folder may not exist yet; SaveProgramSettings creates it on the first save.
QString DefaultSettingsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// Every argument starting with -C or -c counts, and the last one wins. "-Cpump.ini" gives
// "pump.ini", and "-c pump.ini" takes the next argument. A bare switch at the end leaves the name
// found so far, or empty.
QString CommandLineSettingsFile(const QStringList &params)
{
    QString name;
    for (int i = 0; i < params.size(); ++i) {
        const QString &p = params.at(i);
        if (!p.startsWith(QLatin1String("-C")) && !p.startsWith(QLatin1String("-c")))
            continue;
        if (p.size() > 2) {
            name = p.mid(2);
        } else if (i + 1 < params.size()) {
            name = params.at(i + 1);
            ++i; // the name is not a switch of its own
        }
    }
    return name;
}

QString ChooseSettingsFile(const QStringList &params, const QString &defaultDir)
{
    const QString name = CommandLineSettingsFile(params);
    // Names of two characters or fewer, and names that are missing or a folder, fall back to
    // Sorvex.ini in defaultDir. For example "-c a.ini" with an existing a.ini returns its absolute
    // path.
    if (name.size() > 2) {
        const QFileInfo fi(name);
        if (fi.exists() && fi.isFile())
            return fi.absoluteFilePath();
    }
    return QFileInfo(QDir(defaultDir), SettingsFileBaseName()).absoluteFilePath();
}

// Sets the file that Load and Save use, and records it with native separators in General/IniFile.
// This must run before LoadProgramSettings, SaveProgramSettings and MigrateOldSettings.
QString SelectSettingsFile(TSettings &settings, const QStringList &params, const QString &defaultDir)
{
    const QString file = ChooseSettingsFile(params, defaultDir);
    settings.SetFileName(file);
    settings.SetStr(IniFilePath, QDir::toNativeSeparators(file));
    return file;
}

QString SelectSettingsFile(TSettings &settings, const QStringList &params)
{
    return SelectSettingsFile(settings, params, DefaultSettingsDir());
}

bool LoadProgramSettings(TSettings &settings, QList<TSettingsReadFault> *faults)
{
    // Reads the file named by the settings; every problem found comes back as one fault entry.
    const QList<TSettingsReadFault> found = settings.ReadFromFile(settings.FileName());
    if (faults)
        *faults = found;
    // True only when reading reported no faults. The list is copied out only when the caller
    // passes a pointer.
    return found.isEmpty();
}

// Returns false and fills errorText when saving throws a TSettingsError or any std::exception. A
// null errorText just drops the text.
bool SaveProgramSettings(TSettings &settings, QString *errorText)
{
    try {
        const QString dir = QFileInfo(settings.FileName()).absolutePath();
        // the configuration folder does not exist before the first save
        if (!QFileInfo::exists(dir))
            QDir().mkpath(dir);
        settings.SaveToFile(settings.FileName());
        return true;
    } catch (const TSettingsError &e) {
        if (errorText)
            *errorText = e.message();
    } catch (const std::exception &e) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(e.what());
    }
    return false;
}

// Each entry pairs an old section/key with a new section/key. Old window keys live in CLIENT_n,
// the memory monitor in CLIENT_7 and the long-time test in CLIENT_8.
QList<TMapEntry> BuildMigrationMap()
{
    const QString general = QStringLiteral("General");
    const QString sGeneral = QStringLiteral("settings/General");
    const QString sCom = QStringLiteral("settings/General/Com");
    const QString sPaths = QStringLiteral("settings/Paths");
    const QString sSampling = QStringLiteral("settings/SamplingData");
    QList<TMapEntry> map{
        {general, "AskAtClose", sGeneral, "ConfirmExit"},
        {general, "ServiceForms", sGeneral, "ServiceModules"},
        {general, "SerialPort", sCom, "ComPort"},
        {general, "LogSerialComm", sCom, "Log"},
        {general, "DebugPath", sPaths, "Log"},
        {general, "ConfPath", sPaths, "Config"},
        {general, "LogAdjust", sPaths, "AdjustLog"},
        {general, "UpdateFile", sPaths, "Firmware"},
        {general, "EXCELPath", sSampling, "Output"},
        {general, "EXCELTemplate", sSampling, "SamplingTpl"},
        {general, "EXCEL_Log_Template", sSampling, "LogTpl"},
        {general, "EXCELExtension", sSampling, "Extension"},
    };
    // The old and new arrays pair by position, so WinHeight becomes Height. The loop bounds 5, 3
    // and 8 below must match the array lengths.
    const char *const oldWin[] = {"WinPosTop", "WinPosLeft", "WinHeight", "WinWidth", "Open"};
    const char *const newWin[] = {"Top", "Left", "Height", "Width", "Open"};
    for (int n = 0; n < ClientId::ClientCount; ++n)
        for (int k = 0; k < 5; ++k)
            map.append({QStringLiteral("CLIENT_%1").arg(n), oldWin[k],
                        QStringLiteral("settings/WinPos/Client_%1").arg(n), newWin[k]});
    const char *const oldMem[] = {"Target", "Address", "Write"};
    const char *const newMem[] = {"Target", "Address", "WriteVal"};
    for (int k = 0; k < 3; ++k)
        map.append({QStringLiteral("CLIENT_7"), oldMem[k], QStringLiteral("settings/MemoryMon"), newMem[k]});
    const char *const oldTest[] = {"Datei",        "Zyklen",      "Pumpenstellwert", "LimitZuFlow",
                                   "LimitAufFlow", "LimitBuffer", "Asynchron",       "Warten"};
    const char *const newTest[] = {"File",          "Cycles",      "PumpSetValue", "FlowLimitClose",
                                   "FlowLimitOpen", "BufferLimit", "Async",        "WaitTime"};
    for (int k = 0; k < 8; ++k)
        map.append({QStringLiteral("CLIENT_8"), oldTest[k], QStringLiteral("settings/ControlTest"), newTest[k]});
    return map;
}

QString StartDirectory()
{
    // Captured when static objects are set up at start, so later changes of the current folder do
    // not affect it.
    return StartDir;
}

// Checks the settings file's folder first, then the start folder. Paths are compared after
// cleanPath, so when both folders are the same there is one candidate. An empty startDir adds
// nothing.
QStringList OldSettingsFileCandidates(const QString &settingsFile, const QString &startDir)
{
    QStringList out;
    QStringList dirs{QFileInfo(settingsFile).absolutePath()};
    if (!startDir.isEmpty())
        dirs << QFileInfo(startDir).absoluteFilePath();
    for (const QString &dir : dirs) {
        const QString candidate = QDir::cleanPath(QDir(dir).filePath(OldSettingsFileBaseName()));
        if (!out.contains(candidate))
            out << candidate;
    }
    return out;
}

bool MigrateOldSettings(TSettings &settings, QString *errorText)
{
    // Uses the folder current at program start as the second place to look.
    return MigrateOldSettings(settings, StartDirectory(), errorText);
}

// Takes the first candidate that is an existing file. With none found it returns true and writes
// nothing.
bool MigrateOldSettings(TSettings &settings, const QString &startDir, QString *errorText)
{
    QString oldFile;
    for (const QString &candidate : OldSettingsFileCandidates(settings.FileName(), startDir))
        if (QFileInfo(candidate).isFile()) {
            oldFile = candidate;
            break;
        }
    if (oldFile.isEmpty())
        return true;
    auto fail = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    const QString shownOld = QDir::toNativeSeparators(oldFile);
    const TIniFile oldIni(oldFile);
    // An unreadable old file stops the migration before anything is written or renamed.
    if (!oldIni.readError().isEmpty())
        return fail(QCoreApplication::translate("TSettings", "Die ältere Einstellungsdatei %1 kann nicht gelesen "
                                                             "werden: %2")
                        .arg(shownOld, oldIni.readError()));
    // Only keys present in the old file are written, so a missing old key leaves the new value as
    // it is.
    TIniFile ini(settings.FileName());
    // only what the old file holds: a missing key leaves the setting at its default
    for (const TMapEntry &e : BuildMigrationMap())
        if (oldIni.valueExists(e.SrcSec, e.SrcKey))
            ini.writeString(e.DstSec, e.DstKey, oldIni.readString(e.SrcSec, e.SrcKey, QString()));
    const QString general = QStringLiteral("General");
    const QString langKey = QStringLiteral("ProgLanguage");
    // The old file stores the language as 0 or 1, which is turned into the language name. Any
    // other text is copied unchanged.
    if (oldIni.valueExists(general, langKey)) {
        QString lang = oldIni.readString(general, langKey, QString());
        qDebug().noquote() << "lang: " + lang;
        if (lang == u"0")
            lang = SettingsLanguageName(slDE);
        else if (lang == u"1")
            lang = SettingsLanguageName(slEN);
        ini.writeString(QStringLiteral("settings/General"), QStringLiteral("ProgLang"), lang);
    }
    // The old file goes out of the way before the settings file is written: one that could not
    // be removed afterwards would be taken over again at every start, over the settings saved
    // since.
    QString parked = oldFile + QStringLiteral(".taken");
    // Picks the first free name, trying .taken, then .taken2, .taken3 and so on, so an earlier
    // parked file is never overwritten.
    for (int n = 2; QFileInfo::exists(parked); ++n)
        parked = oldFile + QStringLiteral(".taken%1").arg(n);
    QFile old(oldFile);
    // If the old file cannot be moved, nothing is written and the migration reports the rename
    // error.
    if (!old.rename(parked))
        return fail(QCoreApplication::translate("TSettings", "Die ältere Einstellungsdatei %1 wird nicht übernommen, "
                                                             "weil sie nicht entfernt werden kann: %2")
                        .arg(shownOld, old.errorString()));
    // Writes every collected value to the settings file at once. On failure the old file gets its
    // name back, so the next start tries again.
    try {
        ini.updateFile();
    } catch (const TSettingsError &e) {
        // the old file stays, so the next start tries again
        QFile::rename(parked, oldFile);
        return fail(e.message());
    }
    // Reached only after a successful write; the parked copy is no longer needed.
    QFile::remove(parked);
    return true;
}

QString ProgramLocaleName(int progLang)
{
    // 1 maps to en_US; any other value, 0 included, maps to de_DE.
    return progLang == 1 ? QStringLiteral("en_US") : QStringLiteral("de_DE");
}
