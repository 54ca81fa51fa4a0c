// The tool's command table. Each group of commands lives in a file of its own and adds its
// entries through its Add…Commands function; main.cpp parses the command line against the table.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TCtlSession;

// The arguments of a command after its name: options with a value, switches, positional words.
struct TCtlArgs
{
    QStringList positional;
    QHash<QString, QString> values;
    QStringList switches;
    bool has(const QString &name) const { return switches.contains(name) || values.contains(name); }
    QString value(const QString &name) const { return values.value(name); }
};

struct TCtlCommand
{
    QString name;             // one or two words: "info", "records export"
    QString synopsis;         // the arguments after the name: "-o FILE [--from N]"
    QString description;      // German source text; translated in the context "sorvexctl"
    QStringList valueOptions; // "-o", "--from" …
    QStringList switchOptions;
    QStringList requiredValues;   // options that must be given ("-o")
    QStringList requiredSwitches; // confirmations that must be given ("--yes")
    int minPositional = 0;
    int maxPositional = 0;
    bool service = false;  // refused unless --service is given
    bool needsPump = true; // the session connects before run
    // Checks of the arguments before the pump is asked (an exit code; Done when they are fine).
    std::function<int(TCtlSession &session, const TCtlArgs &args)> check;
    std::function<int(TCtlSession &session, const TCtlArgs &args)> run;
};

void AddDeviceCommands(QList<TCtlCommand> &table);
void AddRecordCommands(QList<TCtlCommand> &table);
void AddProgramCommands(QList<TCtlCommand> &table);
void AddServiceCommands(QList<TCtlCommand> &table);

// Shared helpers of the command files.
namespace Ctl {
// A usage error found by the command itself: the line and the command's help line; exit code 2.
int UsageError(TCtlSession &session, const QString &text, const QString &commandName);
// Reads a whole number option; false (and the usage error of the command printed) when present
// but not a number.
bool IntOption(TCtlSession &session, const TCtlArgs &args, const QString &name, const QString &commandName, int &value);
// A number text of the pump ("7.9", "21,5") as a number; false when it is none.
bool DeviceNumber(const QString &text, double &value);
// The state's name in the language of the tool, and its English key for JSON.
QString StateText(int state);
QString StateKey(int state);
// Reads the pump's last and next calibration through the monitor (GCL, GCD), which weighs the
// next one against the lead time of the settings. An exit code; the reason printed.
int ReadCalibration(TCtlSession &session);
} // namespace Ctl
