#include "firmwareupgrade.h"

#include "link/frame.h"
#include "link/orderstatus.h"
#include "link/rs232.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

// The upgrade's texts are the upgrade window's (the operator reads them there), so they are
// translated in its context.

namespace {

// Milestones blue, progress green, faults red.
QColor Milestone()
{
    return SorvexColors::Blue();
}
QColor Progress()
{
    return SorvexColors::Green();
}

constexpr int TarWaitMs = 2000; // the pump answers SAR within this time or not at all
constexpr int TarPauseMs = 400; // the pump needs this long to switch to its loader

QString HexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString PortNotOpen()
{
    return QCoreApplication::translate("TfUpdate", "COM-Port ist nicht geöffnet");
}

} // namespace

TFirmwareUpgrade::TFirmwareUpgrade(IShell &shell, int sender, QObject *parent)
    : TOperation(parent), FShell(shell), FSender(sender)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(1);
    FTimer->setTimerType(Qt::PreciseTimer);
    connect(FTimer, &QTimer::timeout, this, [this] { runStep(); });
}

TFirmwareUpgrade::~TFirmwareUpgrade()
{
    // Destroyed in the middle of the loader dialogue (the program ends): leave the port in line
    // mode. The shell may be going down as well, so it is not asked for anything here.
    FTimer->stop();
    if (FStep >= StepLoaderStart && FPort)
        FPort->StopCountMode();
}

void TFirmwareUpgrade::addMessage(const QString &text, const QColor &color)
{
    emit message(text, color);
}

void TFirmwareUpgrade::addFault(const QString &text)
{
    if (FFault.isEmpty())
        FFault = text;
    emit message(text, SorvexColors::Red());
}

void TFirmwareUpgrade::Tick(qint64)
{
    runStep();
}

void TFirmwareUpgrade::onBytesArrived()
{
    if (FStep == StepWaitGreeting || FStep == StepBlocks || FStep == StepWaitChecksum)
        runStep();
}

bool TFirmwareUpgrade::RXData(int status, int tag, const QString &data)
{
    if (tag != AnnounceTag)
        return false;
    if (status == OrderAnswered) {
        if (!data.startsWith(QLatin1String("TAR")))
            return false;
        // A late answer (the loader dialogue began after the wait ran out) changes nothing.
        if (FStep != StepWaitTar)
            return true;
        FTarReceived = true;
        int value = 0;
        if (FrameFieldInt(data, 2, value))
            FTarValue = value;
        // The pump switches to its loader now: nothing more may leave the queue.
        if (FTarValue == 0)
            takeLink();
        return true;
    }
    // A failure that arrives once the loader dialogue runs is the queue giving up on "SAR" after
    // the link was taken, not news about the pump.
    if (FStep != StepWaitTar)
        return false;
    addFault(QCoreApplication::translate("TfUpdate", "Keine gültige Kommunikation zu Pumpe"));
    FStep = StepWaitChecksum;
    return true;
}

bool TFirmwareUpgrade::doStart(QString &refusal)
{
    if (Running())
        return false;
    FStep = StepPrepare;
    if (!prepare(refusal)) {
        FStep = StepIdle;
        return false;
    }
    FCancel = false;
    FCancelled = false;
    FFault.clear();
    setRunning();
    stepAnnounce();
    // Steps that only send go on at once.
    runStep();
    return true;
}

void TFirmwareUpgrade::runStep()
{
    if (FInStep)
        return;
    FInStep = true;
    // Steps that only send go on at once; the machine rests in the steps that wait.
    for (int guard = 0; guard < 8; ++guard) {
        const int before = FStep;
        doStep();
        if (FStep == before || FStep == StepIdle || FStep == StepWaitTar || FStep == StepPause
            || FStep == StepWaitGreeting || FStep == StepBlocks || FStep == StepWaitChecksum)
            break;
    }
    FInStep = false;
}

void TFirmwareUpgrade::doStep()
{
    switch (FStep) {
    case StepWaitTar:
        if (deadlinePassed()) {
            FStep = StepLoaderStart;
        } else if (FTarReceived && FTarValue == 0) {
            takeLink();
            FDeadline = Clock::now() + std::chrono::milliseconds(TarPauseMs);
            FStep = StepPause;
        }
        break;
    case StepPause:
        if (deadlinePassed())
            FStep = StepLoaderStart;
        break;
    case StepLoaderStart: stepLoaderStart(); break;
    case StepWaitGreeting: {
        QByteArray greeting;
        if (takeAnswer(greeting)) {
            FShell.SetOnlinePanel(true);
            if (!send(TLoaderProtocol::GoSequence()))
                break;
            addMessage(QCoreApplication::translate("TfUpdate", "Aktualisierung gestartet, Dateigröße: %1")
                           .arg(FHex.ImageEnd()),
                       Progress());
            FStep = StepPlaceholder;
        } else if (deadlinePassed()) {
            addFault(QCoreApplication::translate("TfUpdate", "Zeitüberschreitung beim Empfang - Abbruch"));
            FStep = StepCleanUp;
        }
        break;
    }
    case StepPlaceholder:
        FCancel = false;
        emit transferStarted();
        if (!send(FLoader.TakePlaceholder()))
            break;
        expect(TLoaderProtocol::BlockAnswerSize);
        FStep = StepBlocks;
        break;
    case StepBlocks: stepBlocks(); break;
    case StepEndSequence:
        if (!send(TLoaderProtocol::EndSequence()))
            break;
        expect(TLoaderProtocol::EndAnswerSize);
        FStep = StepWaitChecksum;
        break;
    case StepWaitChecksum: stepWaitChecksum(); break;
    case StepCleanUp: cleanUp(); break;
    default: break;
    }
}

bool TFirmwareUpgrade::prepare(QString &refusal)
{
    const auto refuse = [&](const QString &text) {
        emit message(text, SorvexColors::Red());
        refusal = text;
        return false;
    };
    QString fileName = FFileOverride;
    if (fileName.isEmpty()) {
        try {
            fileName = FShell.Settings().GetStr(SettingsPath::FirmwareFile).trimmed();
        } catch (const TSettingsError &) {
            fileName.clear();
        }
    }
    if (fileName.isEmpty())
        return refuse(QCoreApplication::translate(
            "TfUpdate", "Es ist keine Aktualisierungsdatei in den Programmeinstellungen angegeben"));
    if (!QFileInfo(fileName).isFile())
        return refuse(QCoreApplication::translate("TfUpdate", "Firmwaredatei nicht vorhanden"));
    addMessage(QCoreApplication::translate("TfUpdate", "Prüfe Firmwaredatei"), Progress());
    if (!FHex.LoadFile(fileName)) {
        switch (FHex.error()) {
        case TIntelHexImage::Error::CannotOpen:
            return refuse(QCoreApplication::translate("TfUpdate", "Firmwaredatei kann nicht gelesen werden"));
        case TIntelHexImage::Error::InvalidCharacters:
            emit message(QCoreApplication::translate("TfUpdate", "HEX-INTEL Datei enthält ungültige Zeichen"),
                         SorvexColors::Red());
            break;
        case TIntelHexImage::Error::UnsupportedRecord:
            emit message(
                QCoreApplication::translate("TfUpdate", "HEX-INTEL Datei enthält nicht unterstütztes Feld: RECTYPE"),
                SorvexColors::Red());
            break;
        case TIntelHexImage::Error::OutsideImage:
            emit message(QCoreApplication::translate(
                             "TfUpdate", "HEX-INTEL Datei enthält Daten außerhalb des Firmwarespeichers (Adresse %1)")
                             .arg(QStringLiteral("%1").arg(FHex.errorAddress(), 5, 16, QLatin1Char('0')).toUpper()),
                         SorvexColors::Red());
            break;
        case TIntelHexImage::Error::TooSmall:
            emit message(QCoreApplication::translate("TfUpdate", "Firmwaredatei enthält zu wenige Daten"),
                         SorvexColors::Red());
            break;
        default: break;
        }
        return refuse(QCoreApplication::translate("TfUpdate", "Firmwaredatei fehlerhaft"));
    }
    FLoader.Begin(FHex.Image(), FHex.LastBlock());
    return true;
}

void TFirmwareUpgrade::stepAnnounce()
{
    addMessage(QCoreApplication::translate("TfUpdate", "Firmwareaktualisierung gestartet"), Milestone());
    FLinkTaken = false;
    FTarReceived = false;
    FTarValue = -1;
    FShell.SetDeviceState(128);

    if (FShell.DeviceInfo().DeviceOnline) {
        addMessage(QCoreApplication::translate("TfUpdate", "Kommunikation zu Pumpe beendet"), Milestone());
        if (TfRS232 *port = FShell.SerialPort())
            port->SetRtsLine(true);
        FShell.QueueCommand(FSender, QStringLiteral("SAR;100"), AnnounceTag);
        FDeadline = Clock::now() + std::chrono::milliseconds(TarWaitMs);
        FStep = StepWaitTar;
    } else {
        takeLink();
        FStep = StepLoaderStart;
    }
}

void TFirmwareUpgrade::takeLink()
{
    if (FLinkTaken)
        return;
    FLinkTaken = true;
    FShell.BlockLink();
    // An order still in progress fails once its answer window runs out; while the program is
    // online that failure would make the link-loss watch close the port under the loader.
    if (FShell.DeviceInfo().DeviceOnline)
        FShell.SetOnOffline(false);
    // Going offline shows "???" in the state field; the upgrade's own state is the truth now.
    FShell.SetDeviceState(128);
}

bool TFirmwareUpgrade::ensurePortOpen(TfRS232 *port)
{
    if (!port)
        return false;
    if (port->PortIsOpen())
        return true;
    // The port was closed under us (the link-loss watch after a failed poll): open the port the
    // link used again, with the link's line parameters.
    QString name = port->PortName();
    if (name.trimmed().isEmpty()) {
        try {
            name = FShell.Settings().GetStr(SettingsPath::ComPort);
        } catch (const TSettingsError &) {
        }
    }
    if (!port->SetPortParameters(115200, QLatin1Char('N'), 8, 2))
        return false;
    return port->OpenPort(name) && port->PortIsOpen();
}

void TFirmwareUpgrade::stepLoaderStart()
{
    addMessage(QCoreApplication::translate("TfUpdate", "Initialisiere Pumpe für Aktualisierung"), Progress());
    emit loaderStarted();
    setProgress(0, 100);
    FStartTime.start();
    // After a "TAR" time-out the link is still open to the queue: take it now as well.
    takeLink();

    FPort = FShell.SerialPort();
    if (!ensurePortOpen(FPort)) {
        const QString error = FPort ? FPort->GetLastPortError() : QString();
        addFault(error.isEmpty() ? PortNotOpen() : error);
        FStep = StepCleanUp;
        return;
    }
    connect(FPort, &TfRS232::bytesArrived, this, &TFirmwareUpgrade::onBytesArrived, Qt::UniqueConnection);
    FPort->PurgeReceiver();
    FPort->StopCountMode();
    if (!send(TLoaderProtocol::StartSequence()))
        return;
    expect(TLoaderProtocol::StartAnswerSize);
    FTimer->start();
    FStep = StepWaitGreeting;
}

void TFirmwareUpgrade::stepBlocks()
{
    QByteArray answer;
    if (!takeAnswer(answer)) {
        if (deadlinePassed()) {
            addFault(QCoreApplication::translate("TfUpdate", "Schließe COM-Port"));
            FStep = StepCleanUp;
        }
        return;
    }
    if (answer.size() != 1 || answer[0] != TLoaderProtocol::BlockAccepted) {
        addFault(QCoreApplication::translate("TfUpdate", "Unbekannter Fehler aufgetreten"));
        FStep = StepCleanUp;
        return;
    }
    // A cancel takes effect between blocks, so the loader is never left with half a block
    // and the end sequence is not mistaken for block data.
    if (FCancel) {
        FCancelled = true;
        emit message(QCoreApplication::translate("TfUpdate", "Aktualisierung abgebrochen"), SorvexColors::Red());
        FStep = StepEndSequence;
        return;
    }
    if (FLoader.AllSent()) {
        FStep = StepEndSequence;
        return;
    }
    const int block = FLoader.CurrentBlock();
    if (!send(FLoader.NextBlock()))
        return;
    expect(TLoaderProtocol::BlockAnswerSize);
    setProgress(FLoader.ProgressPercent(block), 100);
}

void TFirmwareUpgrade::stepWaitChecksum()
{
    QByteArray answer;
    if (!takeAnswer(answer)) {
        if (deadlinePassed()) {
            addFault(QCoreApplication::translate("TfUpdate", "Zeitüberschreitung beim Empfang - Abbruch"));
            FStep = StepCleanUp;
        }
        return;
    }
    const int received = answer.isEmpty() ? -1 : quint8(answer[0]);
    if (FCancel || received == FLoader.Checksum()) {
        if (send(TLoaderProtocol::FinishSequence())) {
            const double seconds = FStartTime.isValid() ? FStartTime.nsecsElapsed() / 1e9 : 0.0;
            addMessage(QCoreApplication::translate("TfUpdate", "Firmwareaktualisierung nach %1 Sekunden beendet")
                           .arg(QLocale().toString(seconds, 'f', 3)),
                       Progress());
            FStep = StepCleanUp;
        }
    } else {
        addFault(QCoreApplication::translate("TfUpdate", "Prüfsummenfehler: %1 != %2")
                     .arg(HexByte(received), HexByte(FLoader.Checksum())));
        FStep = StepCleanUp;
    }
}

void TFirmwareUpgrade::cleanUp()
{
    FTimer->stop();
    if (FPort)
        disconnect(FPort, &TfRS232::bytesArrived, this, &TFirmwareUpgrade::onBytesArrived);
    FStep = StepIdle;
    FShell.SetOnOffline(false);
    if (TfRS232 *port = FShell.SerialPort())
        port->StopCountMode();
    FPort = nullptr;
    FLinkTaken = false;
    FShell.ConnectToConfiguredPort();
    if (!FFault.isEmpty())
        fail(FFault);
    else if (FCancelled)
        setCancelled(QCoreApplication::translate("TfUpdate", "Aktualisierung abgebrochen"));
    else
        succeed();
}

bool TFirmwareUpgrade::send(const QByteArray &bytes)
{
    if (FPort && FPort->SendRaw(bytes))
        return true;
    const QString error = FPort ? FPort->GetLastPortError() : QString();
    addFault(error.isEmpty() ? PortNotOpen() : error);
    FStep = StepCleanUp;
    return false;
}

void TFirmwareUpgrade::expect(int count, int timeoutMs)
{
    FPort->StartCountMode(count);
    FDeadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
}

bool TFirmwareUpgrade::takeAnswer(QByteArray &block)
{
    TfRS232 *port = FPort ? FPort.data() : FShell.SerialPort();
    return port && port->TakeReceivedBlock(block);
}
