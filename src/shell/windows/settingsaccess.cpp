/*
 * Thin wrappers that let the shell create, locate, migrate, load, save and edit the program
 * settings through the settings library. The settings object these functions share is the settings
 * dialog itself, as returned by CreateProgramSettings. Loading turns read faults into plain
 * message texts for the caller.
 */
#include "settingsaccess.h"

#include "settings/catalog.h"
#include "settings/settings.h"
#include "settings/windows/settingsform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::unique_ptr<TSettings> CreateProgramSettings()
{
    // the settings dialog is the settings object; it builds the catalog itself
    return CreateSettingsForm();
}

QString SelectProgramSettingsFile(TSettings &settings, const QStringList &args, const QString &defaultDir)
{
    // An empty folder calls the overload without one, so SelectSettingsFile's own default folder
    // applies.
    if (defaultDir.isEmpty())
        return SelectSettingsFile(settings, args);
    return SelectSettingsFile(settings, args, defaultDir);
}

QString UnusedSettingsFileMessage(const QStringList &args, const QString &chosen)
{
    const QString named = CommandLineSettingsFile(args);
    // No message when the command line names no file, or names the chosen one; absolute paths make
    // a relative and an absolute spelling of one file match.
    if (named.isEmpty() || QFileInfo(named).absoluteFilePath() == QFileInfo(chosen).absoluteFilePath())
        return QString();
    return QCoreApplication::translate("TForm1", "Die Einstellungsdatei %1 aus der Befehlszeile gibt es nicht; "
                                                 "es gilt %2.")
        .arg(QDir::toNativeSeparators(named), QDir::toNativeSeparators(chosen));
}

bool MigrateProgramSettings(TSettings &settings, QString *error)
{
    return MigrateOldSettings(settings, error);
}

bool LoadProgramSettingsFile(TSettings &settings, QStringList *messages)
{
    QList<TSettingsReadFault> faults;
    if (LoadProgramSettings(settings, &faults))
        return true;
    if (messages) {
        // Cleared first so the list holds only this load's faults, with any pending backup notice
        // last.
        messages->clear();
        for (const TSettingsReadFault &f : faults)
            *messages << f.message;
        const QString backup = settings.PendingBackupMessage();
        if (!backup.isEmpty())
            *messages << backup;
    }
    return false;
}

bool SaveProgramSettingsFile(TSettings &settings, QString *error)
{
    return SaveProgramSettings(settings, error);
}

bool RunProgramSettingsDialog(TSettings &settings, QWidget *parent)
{
    return ShowSettingsDialog(settings, parent);
}
