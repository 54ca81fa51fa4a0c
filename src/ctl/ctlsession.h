// The tool's link to one pump: the program's settings (read, never written), the device monitor
// with its serial port and order worker, and the shell services the operations ask for. Commands
// ask the pump through it and wait in its event loop; it knows which operation runs, so that
// Ctrl+C reaches that operation's cancel.
#pragma once

#include "ctloutput.h"
#include "shell/devicemonitor.h"
#include "shell/shellinterface.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SimServer;
class TOperation;
class TSettings;
class TTermSignalWatcher;

// The tool's exit codes.
namespace CtlExit {
enum Code : int { Done = 0, Failed = 1, Usage = 2, NoPump = 3, FileError = 4 };
}

struct TCtlOptions
{
    QString port = QStringLiteral("auto");
    bool demo = false;
    QString demoScenario;
    bool json = false;
    bool quiet = false;
    bool service = false;
    QString settingsFile; // empty: the program's own
};

class TCtlSession : public QObject, public IShell
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 8000;
    static constexpr int AnswerTimeoutMs = 15000;

    TCtlSession(const TCtlOptions &options, TCtlOutput &out, QObject *parent = nullptr);
    ~TCtlSession() override;

    const TCtlOptions &Options() const { return FOptions; }
    TCtlOutput &Out() { return FOut; }
    TDeviceMonitor &Monitor() { return *FMonitor; }

    // Opens the port (or searches it) and waits until the pump answered its identity and serial
    // number. Returns an exit code; on failure the reason is printed.
    int Connect();
    // The monitor's own status polls run (watch, info) or rest (transfers keep the wire).
    void SetPolling(bool on);

    // Sends one command and waits for its answer. Returns an exit code (Failed: refused or no
    // valid answer; NoPump: the link went away); the reason is printed.
    int Ask(int sender, const QString &command, QString &answer);
    // Runs the event loop until done() or the time is up (timeoutMs < 0: no limit) or, with
    // stopOnInterrupt, Ctrl+C (an operation that was cancelled by it is waited for instead).
    bool WaitUntil(const std::function<bool()> &done, int timeoutMs, bool stopOnInterrupt = true);
    bool Interrupted() const { return FInterrupted; }
    bool LinkLost() const { return FLinkLost; }
    // The port failed under the program (the adapter was pulled), at any time of the session.
    bool PortFailed() const { return FPortFailed; }

    // Orders of sender go to handler (an operation's RXData); Ctrl+C calls cancel.
    void Route(int sender, std::function<void(int status, int tag, const QString &data)> handler);
    void Unroute(int sender);
    void SetCancel(std::function<void()> cancel) { FCancel = std::move(cancel); }
    // An operation: its answers, ticks, link state and Ctrl+C are wired up while it lives.
    void Attach(TOperation *op, int sender);
    void Detach(TOperation *op, int sender);

    // The last alarm reported by a core class (the reason of a failure), or empty.
    QString LastAlarm() const { return FLastAlarm; }

    // IShell
    void QueueCommand(int sender, const QString &text, int tag) override;
    int OrderCount() const override;
    void ReportMessage(const QString &text, bool alarm) override;
    void ReportColoredMessage(const QString &text, const QColor &color) override;
    void ReportInfo(const QString &text) override;
    void ShowSystemMessages() override {}
    const TDeviceInfo &DeviceInfo() const override;
    TSettings &Settings() override;
    qint64 ClockMs() const override;
    bool ServiceMode() const override { return FOptions.service; }
    void SetClientOpen(int, bool) override {}
    void BlockLink() override;
    bool LinkBlocked() const override;
    void ConnectToConfiguredPort() override;
    void SetOnOffline(bool online) override;
    void SetDeviceState(int state) override;
    void SetOnlinePanel(bool) override {}
    TfRS232 *SerialPort() override;

private:
    void onOrder(const TOrder &order);
    void onSignal(int signalNumber);

    TCtlOptions FOptions;
    TCtlOutput &FOut;
    std::unique_ptr<TSettings> FSettings;
    std::unique_ptr<TDeviceMonitor> FMonitor;
    std::unique_ptr<TTermSignalWatcher> FSignals;
#ifdef SORVEX_HAVE_SIMULATOR
    std::unique_ptr<SimServer> FSim;
#endif
    QTimer *FPollTimer = nullptr;
    QHash<int, std::function<void(int, int, const QString &)>> FRoutes;
    std::function<void()> FCancel;
    QString FLastAlarm;
    bool FInterrupted = false;
    bool FLinkLost = false;
    bool FPortFailed = false;
    bool FWasOnline = false;
    int FNextTag = 100;
};
