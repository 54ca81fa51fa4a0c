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
QString SettingsFileBaseName();      // "Sorvex.ini"
QString OldSettingsFileBaseName();   // "Sorvex-orig.ini"

// The folder of the settings file when the command line names none: the user's configuration
// folder of the program (the installation folder is not writable for the user).
QString DefaultSettingsDir();

// The settings file named by the command-line parameters (without the program name): a
// parameter starting with "-C" or "-c" names it, either directly behind the switch ("-Cfile")
// or as the next parameter ("-C file"); a later switch wins. A name that does not name an
// existing file selects defaultDir + "Sorvex.ini". The result is an absolute path.
QString ChooseSettingsFile(const QStringList &params, const QString &defaultDir);

// Chooses the settings file, makes it the file of the settings object and shows it in
// General/IniFile. Returns the chosen path.
QString SelectSettingsFile(TSettings &settings, const QStringList &params, const QString &defaultDir);
QString SelectSettingsFile(TSettings &settings, const QStringList &params);

// Reads the settings file into the tree. On a value that does not parse, the nodes read before
// it keep what they read and the others keep their values (defaults at start-up); the result is
// false and fault tells file, section, key and text. The file itself is not touched, so nothing
// in it is lost before the next save.
bool LoadProgramSettings(TSettings &settings, TSettingsReadFault *fault = nullptr);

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

// When the older settings file lies beside the settings file, copies its values into the
// settings file under their new names (a missing old key is written as "INVALID"), writes the
// settings file and deletes the old one. Returns false with errorText when the settings file
// could not be written (the old file is then kept for the next start); true otherwise, also
// when there was nothing to migrate.
bool MigrateOldSettings(TSettings &settings, QString *errorText = nullptr);

// Locale name of a program language value of General/ProgLang: "de_DE" for 0, "en_US" for 1,
// German for anything else.
QString ProgramLocaleName(int progLang);
