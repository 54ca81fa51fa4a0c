// Service commands, refused unless --service is given: the firmware upgrade.
#include "ctlcommands.h"
#include "ctlsession.h"

#include "modules/service/firmwareupgrade.h"
#include "shell/clientid.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace {
class TServiceText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

int RunFirmware(TCtlSession &session, const TCtlArgs &args)
{
    TCtlOutput &out = session.Out();
    const QString file = args.positional.value(0);
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        out.Error(TServiceText::tr("Firmwaredatei %1 nicht lesbar: %2").arg(file, probe.errorString()));
        return CtlExit::FileError;
    }
    probe.close();
    constexpr int Sender = ClientId::FirmwareUpgrade;
    TFirmwareUpgrade op(session, Sender);
    op.SetFileName(QFileInfo(file).absoluteFilePath());
    QString fault;
    QObject::connect(&op, &TFirmwareUpgrade::message, &op, [&](const QString &text, const QColor &color) {
        if (color == QColor(Qt::red) || color.red() > 150 && color.green() < 100)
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
        out.Error(op.errorString().isEmpty() ? fault : op.errorString());
        return session.PortFailed() ? CtlExit::NoPump : CtlExit::Failed;
    }
}
} // namespace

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
}
