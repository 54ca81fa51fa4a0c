// Service commands, refused unless --service is given: the firmware upgrade, the configuration
// through command files and the error memory.
#include "ctlcommands.h"
#include "ctlsession.h"

#include "link/frame.h"
#include "modules/sampling_data/recordexport.h"
#include "modules/service/firmwareupgrade.h"
#include "modules/service/servinfodecode.h"
#include "modules/service/tcrunner.h"
#include "shell/clientid.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// Gives a static tr() in the "sorvexctl" context, like TRecordText.
class TServiceText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

int RunFirmware(TCtlSession &session, const TCtlArgs &args)
{
    TCtlOutput &out = session.Out();
    const QString file = args.positional.value(0);
    // The file is opened only to check that it can be read and is closed at once; the upgrade gets
    // the absolute path and reads the file itself.
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        out.Error(TServiceText::tr("Firmwaredatei %1 nicht lesbar: %2").arg(file, probe.errorString()));
        return CtlExit::FileError;
    }
    probe.close();
    // The upgrade has its own client id, separate from the command-file and error-memory senders.
    constexpr int Sender = ClientId::FirmwareUpgrade;
    TFirmwareUpgrade op(session, Sender);
    op.SetFileName(QFileInfo(file).absoluteFilePath());
    QString fault;
    QObject::connect(&op, &TFirmwareUpgrade::message, &op, [&](const QString &text, const QColor &color) {
        // Pure red, or any colour with red above 150 and green below 100, counts as a fault, and
        // only the last one is kept; all other messages are printed as notes. For example, (200,
        // 50, 50) is a fault, while (255, 165, 0) is a note because its green is 165.
        if (color == QColor(Qt::red) || (color.red() > 150 && color.green() < 100))
            fault = text;
        else
            out.Note(text);
    });
    QObject::connect(&op, &TOperation::progress, &op, [&out](int done, int total) { out.Progress(done, total); });
    session.Attach(&op, Sender);
    if (!op.start()) {
        session.Detach(&op, Sender);
        out.Error(op.errorString());
        return CtlExit::Failed;
    }
    // Ctrl+C asks the upgrade to stop; it ends on its own clean-up step, the pump in a defined state.
    session.WaitUntil([&] { return !op.isRunning(); }, -1, false);
    out.EndProgress();
    session.Detach(&op, Sender);
    switch (op.state()) {
    case TOperation::State::Succeeded:
        // The JSON includes the transfer checksum reported by the upgrade.
        if (out.Json())
            out.Document({{QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                          {QStringLiteral("checksum"), int(op.TransferChecksum())},
                          {QStringLiteral("done"), true}});
        else
            out.Line(TServiceText::tr("Firmware %1 übertragen").arg(file));
        return CtlExit::Done;
    case TOperation::State::Cancelled:
        out.Error(TServiceText::tr("Firmwareaktualisierung abgebrochen: %1").arg(op.errorString()));
        return CtlExit::Failed;
    default:
        // The upgrade's own error text is preferred, with the last red message as a fallback;
        // NoPump is returned when the session's port failed.
        out.Error(op.errorString().isEmpty() ? fault : op.errorString());
        return session.PortFailed() ? CtlExit::NoPump : CtlExit::Failed;
    }
}
// A command-file run (transfer or read-out) as the text configuration window starts it.
int RunCommandFile(TCtlSession &session, TTcRunner &runner, TTcRunner::Mode mode)
{
    TCtlOutput &out = session.Out();
    constexpr int Sender = ClientId::TextConfig;
    QStringList failures;
    // The runner ends its run as soon as the last line went out; its answer still counts.
    int sent = 0, answered = 0;
    runner.queueCommand = [&session, &sent](const QString &text, int tag) {
        ++sent;
        session.QueueCommand(Sender, text, tag);
    };
    runner.progress = [&out](int current, int count) { out.Progress(current, count); };
    // Failures are collected and printed after the run. failed reports the tag, while refused and
    // invalidAnswer report index + 1 as a 1-based line number.
    runner.failed = [&failures](int tag, const QString &line, const QString &received) {
        failures << TServiceText::tr("Zeile %1 (%2) nicht OK: %3").arg(QString::number(tag), line, received);
    };
    runner.refused = [&failures](int index, const QString &line, const QString &reason) {
        failures << TServiceText::tr("Zeile %1 (%2) nicht gesendet: %3").arg(QString::number(index + 1), line, reason);
    };
    runner.invalidAnswer = [&failures](int index) {
        failures << TServiceText::tr("Zeile %1: die Antwort ist zu kurz").arg(index + 1);
    };
    runner.SetStartMode(mode);
    runner.SetOnline(true);
    session.Attach(&runner, Sender);
    // The runner is both attached and routed, and the route wraps RXData to count the answers.
    session.Route(Sender, [&runner, &answered](int status, int tag, const QString &data) {
        ++answered;
        runner.RXData(status, tag, data);
    });
    // A refused start is reported as a file with nothing to send and returns FileError.
    if (!runner.start()) {
        session.Detach(&runner, Sender);
        out.Error(TServiceText::tr("die Datei enthält nichts zu senden"));
        return CtlExit::FileError;
    }
    // There is no time limit; the wait also ends when the link is lost.
    session.WaitUntil([&] { return (!runner.Running() && answered >= sent) || session.LinkLost(); }, -1, false);
    out.EndProgress();
    session.Detach(&runner, Sender);
    // Link loss is checked first and returns NoPump without printing the collected failures.
    if (session.LinkLost()) {
        out.Error(TServiceText::tr("Verbindung zur Sorvex verloren"));
        return CtlExit::NoPump;
    }
    for (const QString &f : failures)
        out.Error(f);
    // A cancelled run or an interrupted session is Failed; the "aborted after line" message is
    // printed only when no failure lines were printed already.
    if (runner.state() == TOperation::State::Cancelled || session.Interrupted()) {
        if (failures.isEmpty())
            out.Error(TServiceText::tr("abgebrochen nach Zeile %1").arg(runner.Position()));
        return CtlExit::Failed;
    }
    return failures.isEmpty() ? CtlExit::Done : CtlExit::Failed;
}

// Reads the command file into runner.lines and sends it in transfer mode; on success it reports
// the number of lines.
int RunConfigSend(TCtlSession &session, const TCtlArgs &args)
{
    const QString file = args.positional.value(0);
    TTcRunner runner;
    QString error;
    if (!TTcRunner::ReadCommandFile(file, runner.lines, error)) {
        session.Out().Error(TServiceText::tr("Befehlsdatei %1 nicht lesbar: %2").arg(file, error));
        return CtlExit::FileError;
    }
    const int rc = RunCommandFile(session, runner, TTcRunner::Mode::Transfer);
    if (rc != CtlExit::Done)
        return rc;
    if (session.Out().Json())
        session.Out().Document({{QStringLiteral("serial_number"), session.DeviceInfo().SerialNumber},
                                {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                                {QStringLiteral("lines"), int(runner.lines.size())}});
    else
        session.Out().Line(TServiceText::tr("%1 Zeilen an die Sorvex %2 gesendet")
                               .arg(runner.lines.size())
                               .arg(session.DeviceInfo().SerialNumber));
    return CtlExit::Done;
}

int RunConfigRead(TCtlSession &session, const TCtlArgs &args)
{
    const QString definition = args.value(QStringLiteral("--definition"));
    const QString file = args.value(QStringLiteral("-o"));
    TTcRunner runner;
    QString error;
    if (!TTcRunner::ReadCommandFile(definition, runner.lines, error)) {
        session.Out().Error(TServiceText::tr("Auslesedefinition %1 nicht lesbar: %2").arg(definition, error));
        return CtlExit::FileError;
    }
    QList<TKonfParseError> faults;
    runner.records = TTcRunner::ParseDefinition(runner.lines, &faults);
    // Only the first parse fault is reported, with its line number, token and line, and nothing is
    // sent.
    if (!faults.isEmpty()) {
        session.Out().Error(TServiceText::tr("Auslesedefinition %1, Zeile %2, Teil %3 fehlerhaft: %4")
                                .arg(definition)
                                .arg(faults.first().lineNumber)
                                .arg(faults.first().token)
                                .arg(faults.first().line));
        return CtlExit::FileError;
    }
    if (const int rc = RunCommandFile(session, runner, TTcRunner::Mode::Readout); rc != CtlExit::Done)
        return rc;
    QSaveFile out(file);
    const QByteArray bytes = TTcRunner::CommandFileBytes(runner.lines.join(QLatin1Char('\n')));
    // QSaveFile replaces the target only on commit, so a failed open or short write leaves any
    // existing file as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        session.Out().Error(TServiceText::tr("%1 kann nicht geschrieben werden: %2").arg(file, out.errorString()));
        return CtlExit::FileError;
    }
    if (session.Out().Json())
        session.Out().Document({{QStringLiteral("serial_number"), session.DeviceInfo().SerialNumber},
                                {QStringLiteral("file"), QFileInfo(file).absoluteFilePath()},
                                {QStringLiteral("lines"), int(runner.lines.size())}});
    else
        session.Out().Line(TServiceText::tr("Konfiguration der Sorvex %1 nach %2 geschrieben")
                               .arg(session.DeviceInfo().SerialNumber, file));
    return CtlExit::Done;
}

// The error memory as the service information window reads it: newest first, at most
// MaxEntryReads entries; with --clear it is erased afterwards.
int RunErrors(TCtlSession &session, const TCtlArgs &args)
{
    TCtlOutput &out = session.Out();
    const bool clear = args.has(QStringLiteral("--clear"));
    // The same --clear and --yes rule as the errors check is repeated here.
    if (clear && !args.has(QStringLiteral("--yes")))
        return Ctl::UsageError(session, TServiceText::tr("--clear braucht die Bestätigung --yes"),
                               QStringLiteral("errors"));
    constexpr int Sender = ClientId::ServiceInformation;
    QString answer;
    // The answer to "GII" carries the index of the newest entry.
    if (const int rc = session.Ask(Sender, QStringLiteral("GII"), answer); rc != CtlExit::Done)
        return rc;
    int newest = -1;
    if (!TServInfoDecode::ParseNewestEntry(answer, newest)) {
        out.Error(TServiceText::tr("die Sorvex meldet ihren Fehlerspeicher nicht"));
        return CtlExit::Failed;
    }
    QList<TErrMemEntry> entries;
    // The loop reads from newest down to lowest inclusive; with newest 10 and lowest 3 it sends 8
    // requests, and progress runs from 1/8 to 8/8.
    const int lowest = TServInfoDecode::LowestEntryToRead(newest);
    for (int index = newest; index >= lowest; --index) {
        if (const int rc = session.Ask(Sender, TServInfoDecode::EntryCommand(index), answer); rc != CtlExit::Done)
            return rc;
        TErrMemEntry entry;
        // An answer that does not parse is skipped without a message, yet the progress still
        // advances.
        if (TServInfoDecode::ParseEntry(answer, entry))
            entries << entry;
        out.Progress(newest - index + 1, newest - lowest + 1);
    }
    out.EndProgress();
    // Clearing happens only after every entry has been read, so the output still lists what was
    // erased; the pump must answer 1 in frame field 2.
    if (clear) {
        if (const int rc = session.Ask(Sender, QLatin1String(TServInfoDecode::ClearCommand), answer);
            rc != CtlExit::Done)
            return rc;
        int done = 0;
        if (!FrameFieldInt(answer, 2, done) || done != 1) {
            out.Error(TServiceText::tr("die Sorvex hat das Löschen des Fehlerspeichers abgelehnt"));
            return CtlExit::Failed;
        }
    }
    if (out.Json()) {
        QJsonArray list;
        for (const TErrMemEntry &e : entries) {
            // An entry whose time cannot be formatted gets JSON null.
            const QString time = IsoDeviceTime(e.date, e.time);
            list.append(QJsonObject{{QStringLiteral("number"), e.number},
                                    {QStringLiteral("time"), time.isEmpty() ? QJsonValue() : QJsonValue(time)},
                                    {QStringLiteral("status"), e.status},
                                    {QStringLiteral("event"), e.event},
                                    {QStringLiteral("event_text"), TServInfoDecode::EventText(e.source, e.event)},
                                    {QStringLiteral("source"), e.source},
                                    {QStringLiteral("direction"), e.direction},
                                    {QStringLiteral("operating_seconds"), e.operatingSeconds}});
        }
        out.Document({{QStringLiteral("serial_number"), session.DeviceInfo().SerialNumber},
                      {QStringLiteral("entries"), list},
                      {QStringLiteral("cleared"), clear}});
        return CtlExit::Done;
    }
    QList<QStringList> rows = {{TServiceText::tr("Nr."), TServiceText::tr("Zeit"), TServiceText::tr("Status"),
                                TServiceText::tr("Ereignis"), TServiceText::tr("Quelle"),
                                TServiceText::tr("Betriebszeit")}};
    for (const TErrMemEntry &e : entries)
        rows << QStringList{QString::number(e.number),
                            e.date + QLatin1Char(' ') + e.time,
                            TServInfoDecode::StatusText(e.status),
                            TServInfoDecode::EventText(e.source, e.event),
                            TServInfoDecode::SourceText(e.source),
                            TServInfoDecode::OperatingTimeText(e.operatingSeconds)};
    out.Table(rows);
    // In text mode the confirmation of clearing follows the table.
    if (clear)
        out.Line(TServiceText::tr("Fehlerspeicher gelöscht"));
    return CtlExit::Done;
}
} // namespace

// Every command here is marked service, which the file comment says is refused without --service.
void AddServiceCommands(QList<TCtlCommand> &table)
{
    TCtlCommand firmware;
    firmware.name = QStringLiteral("firmware");
    firmware.synopsis = QStringLiteral("FILE.hex --yes");
    firmware.description = QT_TRANSLATE_NOOP("sorvexctl", "neue Firmware (Intel-HEX) in die Pumpe laden");
    firmware.switchOptions = {QStringLiteral("--yes")};
    firmware.requiredSwitches = {QStringLiteral("--yes")};
    firmware.minPositional = 1;
    firmware.maxPositional = 1;
    firmware.service = true;
    firmware.run = RunFirmware;
    table << firmware;

    TCtlCommand read;
    read.name = QStringLiteral("config read");
    read.synopsis = QStringLiteral("--definition DEF -o FILE");
    read.description = QT_TRANSLATE_NOOP(
        "sorvexctl", "die Werte der Auslesedefinition DEF von der Pumpe lesen und als Befehlsdatei schreiben");
    read.valueOptions = {QStringLiteral("--definition"), QStringLiteral("-o")};
    read.requiredValues = {QStringLiteral("--definition"), QStringLiteral("-o")};
    read.service = true;
    read.run = RunConfigRead;
    table << read;

    TCtlCommand send;
    send.name = QStringLiteral("config send");
    send.synopsis = QStringLiteral("FILE");
    send.description = QT_TRANSLATE_NOOP("sorvexctl", "die Zeilen einer Befehlsdatei an die Pumpe senden");
    send.minPositional = 1;
    send.maxPositional = 1;
    send.service = true;
    send.run = RunConfigSend;
    table << send;

    TCtlCommand errors;
    errors.name = QStringLiteral("errors");
    errors.synopsis = QStringLiteral("[--clear --yes]");
    errors.description = QT_TRANSLATE_NOOP("sorvexctl", "den Fehlerspeicher lesen, mit --clear danach löschen");
    errors.switchOptions = {QStringLiteral("--clear"), QStringLiteral("--yes")};
    errors.service = true;
    // The check rejects --clear without --yes before run, using the same message as RunErrors.
    errors.check = [](TCtlSession &session, const TCtlArgs &args) {
        if (args.has(QStringLiteral("--clear")) && !args.has(QStringLiteral("--yes")))
            return Ctl::UsageError(session, TServiceText::tr("--clear braucht die Bestätigung --yes"),
                                   QStringLiteral("errors"));
        return int(CtlExit::Done);
    };
    errors.run = RunErrors;
    table << errors;
}
