/*
 * Links the tool to one pump: it builds the program's settings and a device monitor, turns the
 * monitor's signals into flags (link lost, port failed, last alarm) and hands each finished order
 * to the handler routed for its sender. Commands call Connect first, then Ask or an attached
 * operation, and block in WaitUntil, which runs the event loop until a condition holds; the flags
 * set by signals during that loop are what those conditions and the error texts read. A first
 * termination signal calls the cancel of whatever is attached, a second ends the process.
 */
#include "ctlsession.h"

#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/operation.h"
#include "link/orderstatus.h"
#include "link/rs232.h"
#include "settings/catalog.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/termsignal.h"

#ifdef SORVEX_HAVE_SIMULATOR
#include "families/demo.h"
#include "simserver.h"
#endif

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace {
class TCtlText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};
} // namespace

TCtlSession::TCtlSession(const TCtlOptions &options, TCtlOutput &out, QObject *parent)
    : QObject(parent), FOptions(options), FOut(out)
{
    FSettings = std::make_unique<TSettings>();
    BuildProgramSettings(*FSettings);
    // The program's settings are read for the export templates and the traffic log; the tool
    // never writes them (the port it finds is not saved either).
    const QString file = options.settingsFile.isEmpty()
                             ? SelectSettingsFile(*FSettings, QStringList())
                             : SelectSettingsFile(*FSettings, {QStringLiteral("-C"), options.settingsFile});
    // Settings are loaded only when the selected file exists; otherwise the defaults from
    // BuildProgramSettings stay in place.
    if (QFileInfo::exists(file))
        LoadProgramSettings(*FSettings);
    FMonitor = std::make_unique<TDeviceMonitor>(*FSettings);
    connect(FMonitor.get(), &TDeviceMonitor::orderFinished, this, &TCtlSession::onOrder);
    connect(FMonitor.get(), &TDeviceMonitor::report, this, [this](const QString &text, bool alarm) {
        if (alarm)
            FLastAlarm = text;
    });
    // A loss counts only after the pump was once online and while the link is not blocked on
    // purpose, so the offline state before the first answer and a deliberate block never set
    // FLinkLost.
    connect(FMonitor.get(), &TDeviceMonitor::onlineChanged, this, [this](bool online) {
        if (online)
            FWasOnline = true;
        else if (FWasOnline && !FMonitor->LinkBlocked())
            FLinkLost = true;
    });
    // A failing port also counts as a lost link, so every wait that watches LinkLost ends at once.
    connect(FMonitor->SerialPort(), &TfRS232::portFailed, this, [this] {
        FLinkLost = true;
        FPortFailed = true;
    });
    FPollTimer = new QTimer(this);
    FPollTimer->setInterval(TDeviceMonitor::PollTickMs);
    connect(FPollTimer, &QTimer::timeout, FMonitor.get(), &TDeviceMonitor::PollTick);

    FSignals = std::make_unique<TTermSignalWatcher>();
    connect(FSignals.get(), &TTermSignalWatcher::terminationRequested, this, &TCtlSession::onSignal);
}

TCtlSession::~TCtlSession()
{
    // The poll timer is stopped first so its timeout no longer calls PollTick while the monitor
    // shuts down and its worker stops.
    FPollTimer->stop();
    FMonitor->Shutdown();
    FMonitor->StopWorker();
#ifdef SORVEX_HAVE_SIMULATOR
    if (FSim)
        FSim->stop();
#endif
}

void TCtlSession::onSignal(int)
{
    // The first Ctrl+C ends the running transfer the way its window's cancel does; a second one
    // while that is still going ends the tool at once.
    if (FInterrupted) {
        // Restores the default action and raises SIGINT again, so the process ends as it would on
        // an unhandled Ctrl+C.
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
        return;
    }
    FInterrupted = true;
    // Without an attached operation only the flag is set; waits started with stopOnInterrupt then
    // return.
    if (FCancel)
        FCancel();
}

int TCtlSession::Connect()
{
    QString port = FOptions.port.trimmed();
    if (FOptions.demo) {
#ifdef SORVEX_HAVE_SIMULATOR
        // In demo mode a simulated device is started and its port name replaces the given one; the
        // normal connect path follows.
        FSim = std::make_unique<SimServer>();
        auto *family = FSim->device().family<SimDemoFamily>();
        const QString scenario = FOptions.demoScenario.isEmpty() ? QStringLiteral("demo") : FOptions.demoScenario;
        // An unknown scenario is a usage error (exit 2) that lists the known scenario names.
        if (!family || !family->setScenario(FSim->device(), scenario)) {
            FOut.Error(TCtlText::tr("unbekanntes Demo-Szenario \"%1\" (bekannt: %2)")
                           .arg(scenario, SimDemoFamily::scenarioNames().join(QStringLiteral(", "))));
            return CtlExit::Usage;
        }
        if (!FSim->start()) {
            FOut.Error(TCtlText::tr("Das simulierte Gerät kann nicht gestartet werden: %1").arg(FSim->lastError()));
            return CtlExit::Failed;
        }
        port = FSim->portName();
#else
        FOut.Error(TCtlText::tr("Diese Ausgabe hat kein simuliertes Gerät."));
        return CtlExit::Usage;
#endif
    }
    FMonitor->StartWorker();
    // A name that IsRealPortName rejects starts a search through candidate ports instead of
    // opening one port.
    const bool search = !IsRealPortName(port);
    if (search) {
        FMonitor->Start(false);
        FMonitor->StartPortSearch();
        // the first candidate is tried at once, not a search interval later
        FMonitor->ComSearchTimerTimer();
    } else {
        FMonitor->SetPortOverride(port);
        FMonitor->Start(false);
        FMonitor->PollTick();
    }
    FPollTimer->start();
    // Connected means online with a serial number read; a search gets four times the time, 32 s
    // against 8 s for a named port.
    const bool ok = WaitUntil(
        [this] {
            const TDeviceInfo &info = FMonitor->DeviceInfo();
            return info.DeviceOnline && !info.SerialNumber.isEmpty();
        },
        search ? 4 * ConnectTimeoutMs : ConnectTimeoutMs);
    // Polling stops again once connected; commands switch it on with SetPolling only where they
    // need it.
    FPollTimer->stop();
    if (ok)
        return CtlExit::Done;
    if (FInterrupted) {
        FOut.Error(TCtlText::tr("abgebrochen"));
        return CtlExit::Failed;
    }
    QString why;
    // The reason tells apart a search that found nothing, a port that did not open (with the
    // monitor's alarm text when one came) and an open port with no answer.
    if (search)
        why = TCtlText::tr(
            "keine Sorvex gefunden: kein Adapter der Pumpe antwortet (sorvexctl ports zeigt die Anschlüsse)");
    else if (!FMonitor->SerialPort()->PortIsOpen())
        why = TCtlText::tr("keine Sorvex an %1: %2")
                  .arg(port, FLastAlarm.isEmpty() ? TCtlText::tr("der Anschluss lässt sich nicht öffnen") : FLastAlarm);
    else
        why = TCtlText::tr("keine Sorvex an %1: keine Antwort auf die Geräteabfrage").arg(port);
    FOut.Error(why);
    return CtlExit::NoPump;
}

void TCtlSession::SetPolling(bool on)
{
    if (on)
        FPollTimer->start();
    else
        FPollTimer->stop();
}

bool TCtlSession::WaitUntil(const std::function<bool()> &done, int timeoutMs, bool stopOnInterrupt)
{
    // A condition already met returns without handling any events.
    if (done())
        return true;
    // Whatever can make done() true is an event (an answer, a signal, the link's state); the loop
    // looks at it each time the events are handled, before it sleeps again, and otherwise sleeps
    // (a polling timer would wake the tool hundreds of times a second during a transfer).
    QEventLoop loop;
    bool timedOut = false;
    const auto check = [&] {
        if (done() || (stopOnInterrupt && FInterrupted) || timedOut)
            loop.quit();
    };
    // aboutToBlock fires each time the dispatcher has handled its pending events and is about to
    // sleep, which is where check looks at done, the interrupt flag and the deadline.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, check);
    QTimer deadline;
    // A negative timeout sets no deadline; the loop then ends only through done or, with
    // stopOnInterrupt, Ctrl+C.
    if (timeoutMs >= 0) {
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        deadline.start(timeoutMs);
    }
    loop.exec();
    // The result is done() itself, so a success that coincides with the deadline or an interrupt
    // still reports true.
    return done();
}

int TCtlSession::Ask(int sender, const QString &command, QString &answer)
{
    // Tags start at 101 and grow with each ask, so a late answer to an earlier ask carries an
    // older tag and this handler ignores it.
    const int tag = ++FNextTag;
    bool finished = false;
    int status = -1;
    Route(sender, [&](int st, int t, const QString &data) {
        if (t != tag)
            return;
        finished = true;
        status = st;
        answer = data;
    });
    // Cleared so that only an alarm reported during this ask becomes the printed reason.
    FLastAlarm.clear();
    FMonitor->QueueCommand(sender, command, tag);
    WaitUntil([&] { return finished || FLinkLost; }, AnswerTimeoutMs);
    // The route goes on every path, so later orders of this sender are dropped until the next
    // Route.
    Unroute(sender);
    if (finished && status == OrderAnswered)
        return CtlExit::Done;
    // Errors name only the command code, the text before the first ';': "ABC;1" gives "ABC".
    const QString code = command.section(QLatin1Char(';'), 0, 0);
    if (FInterrupted && !finished) {
        FOut.Error(TCtlText::tr("abgebrochen"));
        return CtlExit::Failed;
    }
    // An answer that came while the monitor reports the pump offline is treated as a lost link
    // too, with exit code NoPump.
    if (FLinkLost || (finished && !FMonitor->DeviceInfo().DeviceOnline)) {
        FOut.Error(TCtlText::tr("Verbindung zur Sorvex verloren (bei %1)").arg(code));
        return CtlExit::NoPump;
    }
    if (!FLastAlarm.isEmpty())
        FOut.Error(FLastAlarm);
    else
        FOut.Error(TCtlText::tr("die Sorvex beantwortet %1 nicht").arg(code));
    return CtlExit::Failed;
}

void TCtlSession::Route(int sender, std::function<void(int, int, const QString &)> handler)
{
    FRoutes.insert(sender, std::move(handler));
}

void TCtlSession::Unroute(int sender)
{
    FRoutes.remove(sender);
}

void TCtlSession::Attach(TOperation *op, int sender)
{
    Route(sender, [op](int status, int tag, const QString &data) { op->RXData(status, tag, data); });
    SetCancel([op] { op->cancel(); });
    // The tick timer is a child of op and is deleted with it; each tick hands the operation the
    // monitor's clock.
    auto *tick = new QTimer(op);
    tick->setInterval(TDeviceMonitor::PollTickMs);
    connect(tick, &QTimer::timeout, op, [this, op] { op->Tick(ClockMs()); });
    tick->start();
    connect(FMonitor.get(), &TDeviceMonitor::onlineChanged, op, [op](bool online) { op->SetOnline(online); });
}

void TCtlSession::Detach(TOperation *op, int sender)
{
    Unroute(sender);
    SetCancel({});
    // Removes every connection from the monitor to op, the onlineChanged one made by Attach among
    // them.
    disconnect(FMonitor.get(), nullptr, op, nullptr);
}

void TCtlSession::onOrder(const TOrder &order)
{
    const auto it = FRoutes.constFind(order.Sender);
    if (it == FRoutes.constEnd())
        return;
    // Copied before the call because the handler may remove its own route, which would destroy the
    // stored function while it runs.
    const auto handler = it.value(); // the handler may unroute itself
    handler(order.Status, order.TXTag, FromDeviceBytes(order.RXData));
}

// ------------------------------------------------------------------------------------------------
// shell services

void TCtlSession::QueueCommand(int sender, const QString &text, int tag)
{
    FMonitor->QueueCommand(sender, text, tag);
}

int TCtlSession::OrderCount() const
{
    return FMonitor->OrderCount();
}

void TCtlSession::ReportMessage(const QString &text, bool alarm)
{
    // An alarm from a core class is kept as the reason Ask and Connect print; other messages are
    // not shown by the tool.
    if (alarm)
        FLastAlarm = text;
}

void TCtlSession::ReportColoredMessage(const QString &text, const QColor &)
{
    Q_UNUSED(text)
}

void TCtlSession::ReportInfo(const QString &text)
{
    Q_UNUSED(text)
}

const TDeviceInfo &TCtlSession::DeviceInfo() const
{
    return FMonitor->DeviceInfo();
}

TSettings &TCtlSession::Settings()
{
    return *FSettings;
}

qint64 TCtlSession::ClockMs() const
{
    return FMonitor->ClockMs();
}

void TCtlSession::BlockLink()
{
    FMonitor->BlockLink();
}

bool TCtlSession::LinkBlocked() const
{
    return FMonitor->LinkBlocked();
}

void TCtlSession::ConnectToConfiguredPort()
{
    FMonitor->ConnectToConfiguredPort();
}

void TCtlSession::SetOnOffline(bool online)
{
    FMonitor->SetOnOffline(online);
}

void TCtlSession::SetDeviceState(int state)
{
    FMonitor->SetDeviceState(state);
}

TfRS232 *TCtlSession::SerialPort()
{
    return FMonitor->SerialPort();
}
