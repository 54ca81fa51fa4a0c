/*
 * Thin entry points the shell uses to create, locate, migrate, load, save and edit the program
 * settings, each forwarding to the settings functions. Only loading adds work of its own: it turns
 * a structured read fault into one message text.
 */
#include "settingsaccess.h"

#include "settings/catalog.h"
#include "settings/settings.h"
#include "settings/settingsform.h"

#include <QCoreApplication>

std::unique_ptr<TSettings> CreateProgramSettings()
{
    // the settings dialog is the settings object; it builds the catalog itself
    return CreateSettingsForm();
}

QString SelectProgramSettingsFile(TSettings &settings, const QStringList &args, const QString &defaultDir)
{
    // An empty default directory selects the overload without a directory argument.
    if (defaultDir.isEmpty())
        return SelectSettingsFile(settings, args);
    return SelectSettingsFile(settings, args, defaultDir);
}

bool MigrateProgramSettings(TSettings &settings, QString *error)
{
    return MigrateOldSettings(settings, error);
}

bool LoadProgramSettingsFile(TSettings &settings, QString *error)
{
    TSettingsReadFault fault;
    if (LoadProgramSettings(settings, &fault))
        return true;
    // The error pointer may be null; the result is false either way.
    if (error) {
        // A fault with a section names the failing entry, e.g. section "Port", key "Baud", text
        // "x" gives "Konfiguration: [Port] Baud=x: " followed by the message.
        if (!fault.section.isEmpty())
            *error = QCoreApplication::translate("TForm1", "Konfiguration: [%1] %2=%3: %4")
                         .arg(fault.section, fault.key, fault.text, fault.message);
        else
            *error = fault.message;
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
