#include "update.h"

#include "link/frame.h"
#include "link/rs232.h"
#include "settings/settings.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>


namespace {

// Milestones blue, progress green, faults red.
QColor Milestone() { return SorvexColors::Blue(); }
QColor Progress() { return SorvexColors::Green(); }
QColor Fault() { return SorvexColors::Red(); }

constexpr int TarWaitMs = 2000;   // the pump answers SAR within this time or not at all
constexpr int TarPauseMs = 400;   // the pump needs this long to switch to its loader

QString HexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

TfUpdate::TfUpdate(IShell &shell, QWidget *parent)
    : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("fUpdate"));

    mem1 = new QTextEdit(this);
    mem1->setObjectName(QStringLiteral("mem1"));
    mem1->setReadOnly(true);
    mem1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setRange(0, 100);
    pb1->setValue(0);
    pb1->hide();

    btnStart = new QPushButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->hide();
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnStart);
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mem1, 1);
    layout->addWidget(pb1);
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer1->setTimerType(Qt::PreciseTimer);

    connect(btnStart, &QPushButton::clicked, this, &TfUpdate::btnStartClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfUpdate::btnCancelClick);
    connect(btnClose, &QPushButton::clicked, this, &TfUpdate::btnCloseClick);
    connect(Timer1, &QTimer::timeout, this, &TfUpdate::Timer1Timer);

    retranslate();
    resize(520, 360);
}

TfUpdate::~TfUpdate()
{
    // Destroyed in the middle of the loader dialogue (the program ends): leave the port in line
    // mode. The shell may be going down as well, so it is not asked for anything here.
    Timer1->stop();
    if (FStep >= StepLoaderStart && FPort)
        FPort->StopCountMode();
    if (FWaitCursor)
        QApplication::restoreOverrideCursor();
}

void TfUpdate::retranslate()
{
    setWindowTitle(tr("Firmwareaktualisierung"));
    btnStart->setText(tr("Aktualisierung starten"));
    btnCancel->setText(tr("Abbrechen"));
    btnClose->setText(tr("&Schließen"));
}

void TfUpdate::SwitchLanguage()
{
    retranslate();
}

void TfUpdate::DoShow()
{
    // A window opened again starts with an empty list; the messages of a running upgrade stay,
    // and so do those of a finished one while the window is only maximised or restored.
    if (!Running())
        mem1->clear();
    TQorForm::DoShow();
}

void TfUpdate::closeEvent(QCloseEvent *event)
{
    // Closing now would leave the pump in its loader and the link blocked.
    if (Running()) {
        event->ignore();
        return;
    }
    TQorForm::closeEvent(event);
}

void TfUpdate::SetOnOffLine(bool online)
{
    // The upgrade itself takes the program offline; the start button waits for its end.
    if (!Running())
        btnStart->setEnabled(true);
}

void TfUpdate::TimerEvent(unsigned interval)
{
    runStep();
}

void TfUpdate::Timer1Timer()
{
    TimerEvent(1);
}

void TfUpdate::onBytesArrived()
{
    if (FStep == StepWaitGreeting || FStep == StepBlocks || FStep == StepWaitChecksum)
        runStep();
}

void TfUpdate::RXData(int status, int tag, const QString &data)
{
    if (tag != 1)
        return;
    if (status == 10) {
        if (!data.startsWith(QLatin1String("TAR")))
            return;
        // A late answer (the loader dialogue began after the wait ran out) changes nothing.
        if (FStep != StepWaitTar)
            return;
        FTarReceived = true;
        int value = 0;
        if (FrameFieldInt(data, 2, value))
            FTarValue = value;
        // The pump switches to its loader now: nothing more may leave the queue.
        if (FTarValue == 0)
            takeLink();
        return;
    }
    // A failure that arrives once the loader dialogue runs is the queue giving up on "SAR" after
    // the link was taken, not news about the pump.
    if (FStep != StepWaitTar)
        return;
    addMessage(tr("Keine gültige Kommunikation zu Pumpe"), Fault());
    FStep = StepWaitChecksum;
}

void TfUpdate::btnStartClick()
{
    StartUpdate();
}

void TfUpdate::StartUpdate(const QString &fileName)
{
    if (Running())
        return;
    FFileOverride = fileName;
    FStep = StepPrepare;
    // Run the checks at once rather than at the next tick.
    runStep();
}

void TfUpdate::btnCancelClick()
{
    FCancel = true;
}

void TfUpdate::btnCloseClick()
{
    CloseWindow();
}

void TfUpdate::runStep()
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

void TfUpdate::doStep()
{
    switch (FStep) {
    case StepPrepare:
        stepPrepare();
        break;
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
    case StepLoaderStart:
        stepLoaderStart();
        break;
    case StepWaitGreeting: {
        QByteArray greeting;
        if (takeAnswer(greeting)) {
            Shell().SetOnlinePanel(true);
            if (!send(TLoaderProtocol::GoSequence()))
                break;
            addMessage(tr("Aktualisierung gestartet, Dateigröße: %1").arg(FHex.ImageEnd()), Progress());
            FStep = StepPlaceholder;
        } else if (deadlinePassed()) {
            addMessage(tr("Zeitüberschreitung beim Empfang - Abbruch"), Fault());
            FStep = StepCleanUp;
        }
        break;
    }
    case StepPlaceholder:
        btnCancel->show();
        FCancel = false;
        if (!send(FLoader.TakePlaceholder()))
            break;
        expect(TLoaderProtocol::BlockAnswerSize);
        FStep = StepBlocks;
        break;
    case StepBlocks:
        stepBlocks();
        break;
    case StepEndSequence:
        if (!send(TLoaderProtocol::EndSequence()))
            break;
        expect(TLoaderProtocol::EndAnswerSize);
        FStep = StepWaitChecksum;
        break;
    case StepWaitChecksum:
        stepWaitChecksum();
        break;
    case StepCleanUp:
        cleanUp();
        break;
    default:
        break;
    }
}

void TfUpdate::stepPrepare()
{
    QString fileName = FFileOverride;
    if (fileName.isEmpty()) {
        try {
            fileName = Shell().Settings().GetStr(QStringLiteral("Paths/Firmware")).trimmed();
        } catch (const TSettingsError &) {
            fileName.clear();
        }
    }
    if (fileName.isEmpty()) {
        addMessage(tr("Es ist keine Aktualisierungsdatei in den Programmeinstellungen angegeben"), Fault());
        FStep = StepIdle;
        return;
    }
    if (!QFileInfo(fileName).isFile()) {
        addMessage(tr("Firmwaredatei nicht vorhanden"), Fault());
        FStep = StepIdle;
        return;
    }
    addMessage(tr("Prüfe Firmwaredatei"), Progress());
    if (!FHex.LoadFile(fileName)) {
        switch (FHex.error()) {
        case TIntelHexImage::Error::CannotOpen:
            addMessage(tr("Firmwaredatei kann nicht gelesen werden"), Fault());
            FStep = StepIdle;
            return;
        case TIntelHexImage::Error::InvalidCharacters:
            addMessage(tr("HEX-INTEL Datei enthält ungültige Zeichen"), Fault());
            break;
        case TIntelHexImage::Error::UnsupportedRecord:
            addMessage(tr("HEX-INTEL Datei enthält nicht unterstütztes Feld: RECTYPE"), Fault());
            break;
        case TIntelHexImage::Error::OutsideImage:
            addMessage(tr("HEX-INTEL Datei enthält Daten außerhalb des Firmwarespeichers (Adresse %1)")
                           .arg(QStringLiteral("%1").arg(FHex.errorAddress(), 5, 16, QLatin1Char('0')).toUpper()),
                       Fault());
            break;
        case TIntelHexImage::Error::TooSmall:
            addMessage(tr("Firmwaredatei enthält zu wenige Daten"), Fault());
            break;
        default:
            break;
        }
        addMessage(tr("Firmwaredatei fehlerhaft"), Fault());
        FStep = StepIdle;
        return;
    }
    FLoader.Begin(FHex.Image(), FHex.LastBlock());

    btnStart->setEnabled(false);
    btnClose->setEnabled(false);
    addMessage(tr("Firmwareaktualisierung gestartet"), Milestone());
    FLinkTaken = false;
    FTarReceived = false;
    FTarValue = -1;
    Shell().SetDeviceState(128);

    if (Shell().DeviceInfo().DeviceOnline) {
        addMessage(tr("Kommunikation zu Pumpe beendet"), Milestone());
        if (TfRS232 *port = Shell().SerialPort())
            port->SetRtsLine(true);
        Shell().QueueCommand(ClientId, QStringLiteral("SAR;100"), 1);
        FDeadline = Clock::now() + std::chrono::milliseconds(TarWaitMs);
        FStep = StepWaitTar;
    } else {
        takeLink();
        FStep = StepLoaderStart;
    }
}

void TfUpdate::takeLink()
{
    if (FLinkTaken)
        return;
    FLinkTaken = true;
    Shell().BlockLink();
    // An order still in progress fails once its answer window runs out; while the program is
    // online that failure would make the link-loss watch close the port under the loader.
    if (Shell().DeviceInfo().DeviceOnline)
        Shell().SetOnOffline(false);
    // Going offline shows "???" in the state field; the upgrade's own state is the truth now.
    Shell().SetDeviceState(128);
}

bool TfUpdate::ensurePortOpen(TfRS232 *port)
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
            name = Shell().Settings().GetStr(QStringLiteral("General/Com/ComPort"));
        } catch (const TSettingsError &) {
        }
    }
    if (!port->SetPortParameters(115200, QLatin1Char('N'), 8, 2))
        return false;
    return port->OpenPort(name) && port->PortIsOpen();
}

void TfUpdate::stepLoaderStart()
{
    addMessage(tr("Initialisiere Pumpe für Aktualisierung"), Progress());
    if (!FWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FWaitCursor = true;
    }
    pb1->setValue(0);
    pb1->show();
    FStartTime.start();
    // After a "TAR" time-out the link is still open to the queue: take it now as well.
    takeLink();

    FPort = Shell().SerialPort();
    if (!ensurePortOpen(FPort)) {
        const QString error = FPort ? FPort->GetLastPortError() : QString();
        addMessage(error.isEmpty() ? tr("COM-Port ist nicht geöffnet") : error, Fault());
        FStep = StepCleanUp;
        return;
    }
    connect(FPort, &TfRS232::bytesArrived, this, &TfUpdate::onBytesArrived, Qt::UniqueConnection);
    FPort->PurgeReceiver();
    FPort->StopCountMode();
    if (!send(TLoaderProtocol::StartSequence()))
        return;
    expect(TLoaderProtocol::StartAnswerSize);
    Timer1->start();
    FStep = StepWaitGreeting;
}

void TfUpdate::stepBlocks()
{
    QByteArray answer;
    if (!takeAnswer(answer)) {
        if (deadlinePassed()) {
            addMessage(tr("Schließe COM-Port"), Fault());
            FStep = StepCleanUp;
        }
        return;
    }
    if (answer.size() != 1 || answer[0] != TLoaderProtocol::BlockAccepted) {
        addMessage(tr("Unbekannter Fehler aufgetreten"), Fault());
        FStep = StepCleanUp;
        return;
    }
    // A cancel takes effect between blocks, so the loader is never left with half a block
    // and the end sequence is not mistaken for block data.
    if (FCancel) {
        addMessage(tr("Aktualisierung abgebrochen"), Fault());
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
    pb1->setValue(FLoader.ProgressPercent(block));
}

void TfUpdate::stepWaitChecksum()
{
    QByteArray answer;
    if (!takeAnswer(answer)) {
        if (deadlinePassed()) {
            addMessage(tr("Zeitüberschreitung beim Empfang - Abbruch"), Fault());
            FStep = StepCleanUp;
        }
        return;
    }
    const int received = answer.isEmpty() ? -1 : quint8(answer[0]);
    if (FCancel || received == FLoader.Checksum()) {
        if (send(TLoaderProtocol::FinishSequence())) {
            const double seconds = FStartTime.isValid() ? FStartTime.nsecsElapsed() / 1e9 : 0.0;
            addMessage(tr("Firmwareaktualisierung nach %1 Sekunden beendet").arg(QLocale().toString(seconds, 'f', 3)),
                       Progress());
            FStep = StepCleanUp;
        }
    } else {
        addMessage(tr("Prüfsummenfehler: %1 != %2").arg(HexByte(received), HexByte(FLoader.Checksum())), Fault());
        FStep = StepCleanUp;
    }
}

void TfUpdate::cleanUp()
{
    if (FWaitCursor) {
        QApplication::restoreOverrideCursor();
        FWaitCursor = false;
    }
    btnCancel->hide();
    pb1->hide();
    btnStart->setEnabled(true);
    btnClose->setEnabled(true);
    Timer1->stop();
    if (FPort)
        disconnect(FPort, &TfRS232::bytesArrived, this, &TfUpdate::onBytesArrived);
    FStep = StepIdle;
    Shell().SetOnOffline(false);
    if (TfRS232 *port = Shell().SerialPort())
        port->StopCountMode();
    FPort = nullptr;
    FLinkTaken = false;
    Shell().ConnectToConfiguredPort();
    emit updateEnded();
}

bool TfUpdate::send(const QByteArray &bytes)
{
    if (FPort && FPort->SendRaw(bytes))
        return true;
    const QString error = FPort ? FPort->GetLastPortError() : QString();
    addMessage(error.isEmpty() ? tr("COM-Port ist nicht geöffnet") : error, Fault());
    FStep = StepCleanUp;
    return false;
}

void TfUpdate::expect(int count, int timeoutMs)
{
    FPort->StartCountMode(count);
    FDeadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
}

bool TfUpdate::takeAnswer(QByteArray &block)
{
    TfRS232 *port = FPort ? FPort.data() : Shell().SerialPort();
    return port && port->TakeReceivedBlock(block);
}

void TfUpdate::addMessage(const QString &text, const QColor &color)
{
    QTextCursor cursor(mem1->document());
    cursor.movePosition(QTextCursor::End);
    if (!mem1->document()->isEmpty())
        cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(color);
    cursor.insertText(text, format);
    mem1->verticalScrollBar()->setValue(mem1->verticalScrollBar()->maximum());
    if (mem1->isVisible())
        mem1->viewport()->repaint();
}
