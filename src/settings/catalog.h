// The program's own settings: the catalog of nodes with their defaults, the choice of the
// settings file, loading, saving, and the one-time migration of the older settings file.
#pragma once

#include "settings/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

// Builds every group and node of the program into the (empty) tree of settings, in the order
// the dialog and a new file show them. Attaches the traffic-log mirror to General/Com.
void BuildProgramSettings(TSettings &settings);

// Name of the settings file and of the older file that the migration takes over.
QString SettingsFileBaseName();    // "Sorvex.ini"
QString OldSettingsFileBaseName(); // "Sorvex-orig.ini"

// The folder of the settings file when the command line names none: the user's configuration
// folder of the program (the installation folder is not writable for the user).
QString DefaultSettingsDir();

// The settings file named by the command-line parameters (without the program name): a
// parameter starting with "-C" or "-c" names it, either directly behind the switch ("-Cfile")
// or as the next parameter ("-C file"); a later switch wins. A name that does not name an
// existing file selects defaultDir + "Sorvex.ini". The result is an absolute path.
QString ChooseSettingsFile(const QStringList &params, const QString &defaultDir);
// The settings file name the command line gives, as written; empty when it gives none.
QString CommandLineSettingsFile(const QStringList &params);

// Chooses the settings file, makes it the file of the settings object and shows it in
// General/IniFile. Returns the chosen path.
QString SelectSettingsFile(TSettings &settings, const QStringList &params, const QString &defaultDir);
QString SelectSettingsFile(TSettings &settings, const QStringList &params);

// Reads the settings file into the tree. A value that cannot be read (a float key holding "0,5")
// costs only its own setting, which takes its default; every other setting is read. The result
// is false when there was such a value (or the file could not be read at all), and faults lists
// each with file, section, key, text and a message naming them. The file itself is not touched;
// the next save first keeps a copy of it (see TSettings::PendingBackupFile()).
bool LoadProgramSettings(TSettings &settings, QList<TSettingsReadFault> *faults = nullptr);

// Writes the tree into the settings file. False with the reason in errorText when the file
// cannot be written; the old file is then unchanged.
bool SaveProgramSettings(TSettings &settings, QString *errorText = nullptr);

// One entry of the migration map: where a value of the older file goes in the new one.
struct TMapEntry
{
    QString SrcSec;
    QString SrcKey;
    QString DstSec;
    QString DstKey;
};
QList<TMapEntry> BuildMigrationMap();

// The folder the program was started from: the working folder when the program started.
QString StartDirectory();

// Where the older settings file is looked for, in this order: beside the settings file, then in
// the folder the program was started from (each folder once).
QStringList OldSettingsFileCandidates(const QString &settingsFile, const QString &startDir);

// When the older settings file lies in one of those places (the first found is taken), copies
// the values it holds into the settings file under their new names, writes the settings file and
// removes the old one. An old key that is missing is skipped, so that its setting keeps its
// default. Returns false with errorText when the old file cannot be read or removed or the
// settings file cannot be written; the old file is then kept and the settings file unchanged.
// True otherwise, also when there was nothing to migrate.
bool MigrateOldSettings(TSettings &settings, QString *errorText = nullptr);
bool MigrateOldSettings(TSettings &settings, const QString &startDir, QString *errorText);

// Locale name of a program language value of General/ProgLang: "de_DE" for 0, "en_US" for 1,
// German for anything else.
QString ProgramLocaleName(int progLang);
