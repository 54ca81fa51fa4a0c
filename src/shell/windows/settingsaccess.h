// The main window's use of the settings unit: the settings object, its file, loading, saving,
// migration and the settings dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class TSettings;

// Creates the program's settings object with the whole catalog built.
std::unique_ptr<TSettings> CreateProgramSettings();
// Chooses the settings file from the command line (defaultDir when empty: the user's folder),
// stores it in General/IniFile and returns it.
QString SelectProgramSettingsFile(TSettings &settings, const QStringList &args, const QString &defaultDir);
// When the command line names a settings file that is not used (there is no such file), the
// operator's notice of it and of the file used instead; empty otherwise.
QString UnusedSettingsFileMessage(const QStringList &args, const QString &chosen);
// Takes over an older settings file beside ours; false with the reason when that failed.
bool MigrateProgramSettings(TSettings &settings, QString *error);
// Reads the settings file; false when a value could not be read, with one message per such
// value (each names its key) and, when the next save keeps a copy of the file, a last one that
// says where.
bool LoadProgramSettingsFile(TSettings &settings, QStringList *messages);
// Writes the settings file; false with the reason.
bool SaveProgramSettingsFile(TSettings &settings, QString *error);
// Shows the settings dialog modally; true when the operator saved.
bool RunProgramSettingsDialog(TSettings &settings, QWidget *parent);
