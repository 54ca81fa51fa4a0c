// The pump's sampling programs to and from preset files, as the device settings window reads and
// writes them.
#include "ctlcommands.h"
#include "ctlsession.h"

#include "link/command.h"
#include "modules/device_settings/presetfile.h"
#include "shell/clientid.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {
class TProgramText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

// Every request in this file is sent with the device settings window's client id.
constexpr int Sender = ClientId::DeviceSettings;

bool From21(TCtlSession &session)
{
    // Firmware 2.1 or newer selects the newer forms: GSQ instead of GSP for reading, and the
    // from-2.1 layout in BuildPresetCommand.
    return session.DeviceInfo().FirmwareAtLeast(2, 1);
}

// The ten programs as the window reads them when it opens.
int ReadPrograms(TCtlSession &session, TPreSetList &presets)
{
    const QString code = From21(session) ? QStringLiteral("GSQ") : QStringLiteral("GSP");
    // Programs 1 to ProgramCount are asked for one by one. The first failing Ask returns its code
    // at once, leaving presets only partly filled and the progress display unclosed.
    for (int n = 1; n <= PresetLimits::ProgramCount; ++n) {
        QString answer;
        const QString command =
            DeviceCommand(code).integer(TProgramText::tr("Programmnummer"), n, 1, PresetLimits::ProgramCount).command();
        if (const int rc = session.Ask(Sender, command, answer); rc != CtlExit::Done)
            return rc;
        // Each answer is merged into the same list, so presets ends up holding every program read.
        ApplyPresetAnswerTo(presets, answer);
        session.Out().Progress(n, PresetLimits::ProgramCount);
    }
    session.Out().EndProgress();
    return CtlExit::Done;
}

int RunExport(TCtlSession &session, const TCtlArgs &args)
{
    // -o is a required value in the command table, so main has already made sure it is present.
    const QString file = args.value(QStringLiteral("-o"));
    TPreSetList presets;
    // All programs are read before the file is written, so a failed read never creates or
    // overwrites the file.
    if (const int rc = ReadPrograms(session, presets); rc != CtlExit::Done)
        return rc;
    QString error;
    if (!WritePresetFile(file, presets, RegionalDecimalSeparator(), error)) {
        session.Out().Error(TProgramText::tr("Voreinstellungen konnten nicht exportiert werden: %1").arg(error));
        return CtlExit::FileError;
    }
    // Only presets with ilfdNr above zero are counted. For example, 7 such entries out of 10
    // report "7 Programme".
    int count = 0;
    for (const TPreSet &p : presets)
        if (p.ilfdNr > 0)
            ++count;
    if (session.Out().Json())
        session.Out().Document({{QStringLiteral("serial_number"), session.DeviceInfo().SerialNumber},
                                {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                                {QStringLiteral("programs"), count}});
    else
        session.Out().Line(TProgramText::tr("%1 Programme nach %2 exportiert").arg(QString::number(count), file));
    return CtlExit::Done;
}

int RunImport(TCtlSession &session, const TCtlArgs &args)
{
    const QString file = args.positional.value(0);
    // Checked before any pump request, so a wrong file name costs no device traffic.
    if (!QFileInfo(file).isFile()) {
        session.Out().Error(TProgramText::tr("Datei %1 nicht gefunden").arg(file));
        return CtlExit::FileError;
    }
    TPreSetList presets;
    // The programs currently on the pump are read first and passed to ReadPresetFile together with
    // the device's interval limits.
    if (const int rc = ReadPrograms(session, presets); rc != CtlExit::Done)
        return rc;
    const TDeviceInfo &info = session.DeviceInfo();
    QList<TPresetImport> programs;
    QString error;
    if (!ReadPresetFile(file, presets, info.IntervalLimit1, info.IntervalLimit2, RegionalDecimalSeparator(), programs,
                        error)) {
        session.Out().Error(TProgramText::tr("Voreinstellungen konnten nicht importiert werden: %1").arg(error));
        return CtlExit::FileError;
    }
    QJsonArray sent, refused;
    for (const TPresetImport &program : programs) {
        // Faults found while reading the file become the refusal reason, and a program with faults
        // is never sent.
        QString reason = program.faults.join(QLatin1Char(' ')).simplified();
        if (reason.isEmpty()) {
            const DeviceCommand command = BuildPresetCommand(program.preset, From21(session));
            if (!command.ok()) {
                reason = command.error();
            } else {
                QString answer;
                // A lost connection ends the whole import. Any other failed Ask marks only this
                // program as refused, and the loop goes on with the next one.
                if (const int rc = session.Ask(Sender, command.command(), answer); rc == CtlExit::NoPump)
                    return rc;
                else if (rc != CtlExit::Done)
                    reason = TProgramText::tr("von der Pumpe nicht angenommen");
            }
        }
        if (reason.isEmpty()) {
            sent.append(program.number);
        } else {
            refused.append(
                QJsonObject{{QStringLiteral("program"), program.number}, {QStringLiteral("reason"), reason}});
            session.Out().Error(
                TProgramText::tr("Programm %1 nicht übertragen: %2").arg(QString::number(program.number), reason));
        }
    }
    if (session.Out().Json())
        session.Out().Document({{QStringLiteral("serial_number"), info.SerialNumber},
                                {QStringLiteral("sent"), sent},
                                {QStringLiteral("refused"), refused}});
    else
        session.Out().Line(TProgramText::tr("%1 Programme an die Sorvex %2 übertragen")
                               .arg(QString::number(sent.size()), info.SerialNumber));
    // A single refused program makes the exit code Failed, even when others were sent.
    return refused.isEmpty() ? CtlExit::Done : CtlExit::Failed;
}
} // namespace

void AddProgramCommands(QList<TCtlCommand> &table)
{
    TCtlCommand exp;
    exp.name = QStringLiteral("programs export");
    exp.synopsis = QStringLiteral("-o FILE");
    exp.description = QT_TRANSLATE_NOOP(
        "sorvexctl", "die Probenahmeprogramme der Pumpe in eine Voreinstellungsdatei (.sxp) schreiben");
    exp.valueOptions = {QStringLiteral("-o")};
    exp.requiredValues = {QStringLiteral("-o")};
    exp.run = RunExport;
    table << exp;

    TCtlCommand imp;
    imp.name = QStringLiteral("programs import");
    imp.synopsis = QStringLiteral("FILE");
    imp.description =
        QT_TRANSLATE_NOOP("sorvexctl", "die Programme einer Voreinstellungsdatei prüfen und an die Pumpe senden");
    // Exactly one positional word, the file name, is accepted.
    imp.minPositional = 1;
    imp.maxPositional = 1;
    imp.run = RunImport;
    table << imp;
}
