// The connection and status monitor: opens the configured port or searches one, probes the pump's
// identity, runs the poll schedules, knows whether the pump is online, keeps its device
// information and alarm words, and holds the link for the firmware upgrade. It owns the serial
// port and the order worker. No widgets: a window, a command-line tool or a test binds to its
// signals.
#pragma once

#include "calibrationdue.h"
#include "deviceinfo.h"
#include "link/trafficlog.h"
#include "monitorlogic.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;
class TDeviceCommThread;
class TfRS232;
class TSettings;
struct TOrder;
struct TDeviceMessage;
struct TPortDiagnosis;

// The climate values of a TIE answer as the pump sends them; empty when a sensor is absent.
struct TClimateValues
{
    QString Temperature, TemperatureUnit;
    QString Humidity, HumidityUnit;
    QString Pressure;
};

class TDeviceMonitor : public QObject
{
    Q_OBJECT
public:
    static constexpr int SlowPollMs = 6000;
    static constexpr int FastPollMs = 1000;
    static constexpr int PollTickMs = 50;
    static constexpr int LinkWatchInterval = 5; // ms
    static constexpr int SearchInterval = 1000; // ms between two steps of the port search
    // Identity probes without an answer before the port search tries its next candidate.
    static constexpr int SearchProbes = 2;

    explicit TDeviceMonitor(TSettings &settings, QObject *parent = nullptr);
    ~TDeviceMonitor() override;

    // Starts the order worker (once). Until then every order is dropped.
    void StartWorker();
    // The link watch runs, and with ownTick the monitor polls on its own tick. An owner that has a
    // tick of its own (the main window ticks its windows) calls PollTick() itself instead, so
    // that the poll's orders come before the windows' in each tick.
    void Start(bool ownTick = true);
    // Milliseconds until the next poll is due (0: due now). A tick in between has nothing to do.
    qint64 MsUntilNextPoll() const;
    // Timers off (the port stays as it is); the port search goes on.
    void Stop();
    void StopPortSearch();
    bool Running() const { return FRunning; }
    // Closes the traffic log and the port and forgets the orders (the program closes).
    void Shutdown();
    // Stops the order worker for good (before the windows that hear its answers go).
    void StopWorker();

    // One poll tick: the status polls that are due, the reconnect while offline.
    void PollTick();
    // The link-loss watch: a failed order while online takes the pump offline.
    void CheckLink();

    // --- orders
    // Queues a command (text without the final ";"); dropped while the link is blocked.
    void QueueCommand(int sender, const QString &text, int tag);
    int OrderCount() const;
    // The worker's finished-order callback: the monitor's own answers and the status answers of
    // other senders it reads itself; every order of another sender goes on through orderFinished.
    void FinishedOrder(const TOrder &order);
    // The worker's callback for lines that are no answer (device messages).
    void DebugMessage(const TDeviceMessage &message);
    // A status answer (TID, TIN, TIE, TIO, TIB, TIS); other answers are ignored.
    void RXData(int status, int tag, const QString &data);

    // --- connection
    bool OpenConfiguredPort();
    void StartPortSearch();
    void ComSearchTimerTimer();
    // Demo mode: use this port instead of the configured one, without touching the settings.
    void SetPortOverride(const QString &portName) { FPortOverride = portName; }
    QString PortOverride() const { return FPortOverride; }
    // The port name in use: the override, else General/Com/ComPort.
    QString ConfiguredPortName() const;
    // The port the search is trying (empty when none): saved only once the pump answered there.
    QString SearchCandidate() const { return FSearchCandidate; }
    bool Searching() const;
    // Where the port diagnostics read the system: "/" (tests give a folder of their own; empty:
    // no diagnoses). What stands in the way of the port is told once, until the pump answers or
    // a new search starts.
    void SetDiagnosticsRoot(const QString &root) { FDiagnosticsRoot = root; }

    // BlockLink takes the port over: nothing of the monitor touches it (no orders, no reconnect,
    // no port search) until ConnectToConfiguredPort gives the link back.
    void BlockLink();
    bool LinkBlocked() const { return FLinkBlocked; }
    bool LinkHeld() const { return FLinkHeld; }
    void ConnectToConfiguredPort();
    void SetOnOffline(bool online);
    // The device state as shown (the firmware upgrade sets its own, 128).
    void SetDeviceState(int state);
    void ShowDeviceState();
    // The state last shown, -1 when none.
    int ShownState() const { return FLastShownState; }
    // The pump's last and next calibration as read on going online, and the next one weighed
    // against the lead time of the settings.
    const TCalibrationInfo &LastCalibration() const { return FDeviceInfo.LastCalibration; }
    const TCalibrationInfo &NextCalibration() const { return FDeviceInfo.NextCalibration; }
    TCalibrationState CalibrationState() const { return FCalibState; }

    // --- what the monitor knows
    const TDeviceInfo &DeviceInfo() const { return FDeviceInfo; }
    const TAlarmWords &AlarmWords() const { return FAlarm; }
    bool AlarmShown() const { return FAlarmShown; }
    qint64 ClockMs() const { return FClock.elapsed(); }
    TfRS232 *SerialPort() const { return FRS232; }
    TDeviceCommThread *Worker() const { return FWorker.get(); }
    TTrafficLog &TrafficLog() { return FTrafficLog; }
    TSettings &Settings() { return FSettings; }

signals:
    void onlineChanged(bool online);
    // The device information changed (identity, serial number, state, limits).
    void deviceInfoChanged();
    // A TID answer was read; valid: the identity could be parsed (the pump goes online).
    void identityRead(bool valid);
    void serialNumberChanged(const QString &serialNumber);
    // The state to show changed (a known state other than the one shown).
    void stateChanged(int state);
    // The alarm words changed; raised: a new alarm was reported with this change.
    void alarmsChanged(const TAlarmWords &words, bool raised);
    // The pump's own message (text without "TIM;"); damaged: its checksum test failed.
    void deviceMessage(const QString &text, bool damaged);
    // Raw texts of the device, in its number format.
    void batteryChanged(const QString &voltage, int chargeLevel, bool levelKnown, int position);
    void climateChanged(const TClimateValues &values);
    void countersChanged(const QString &runTime, const QString &volume);
    // The calibration read or weighed anew (also emptied on going offline).
    void calibrationChanged();
    // An attempt to open a port; failed: it could not be opened.
    void portChanged(const QString &name, bool failed);
    void linkHeldChanged(bool held);
    void portSearchStarted();
    // Messages for the operator (status line and system messages).
    void report(const QString &text, bool alarm);
    void info(const QString &text);
    // An order of another sender, to be routed to its window.
    void orderFinished(const TOrder &order);
    // An answer the monitor reads as status answer, before it reads it.
    void statusAnswer(int status, int tag, const QString &data);

private:
    void handleTID(const QString &data);
    void handleTIN(const QString &data);
    void handleTIE(const QString &data);
    void handleTIO(const QString &data);
    void handleTIB(const QString &data);
    void handleCalibration(bool next, const QString &data);
    void evaluateCalibration();
    void handleTIS(const QString &data);
    void evaluateAlarms();
    void linkLost();
    void onPortFailed();
    bool openNamedPort(const QString &name);
    void confirmSearchCandidate();
    void tellDiagnoses(const QList<TPortDiagnosis> &diagnoses);
    void setLinkHeld(bool held);
    bool probeAgainAfterFailure(const TOrder &order);
    QString strSetting(const QString &path) const;

    TSettings &FSettings;
    TfRS232 *FRS232 = nullptr;
    std::unique_ptr<TDeviceCommThread> FWorker;
    TTrafficLog FTrafficLog;
    QTimer *FPollTimer = nullptr;
    QTimer *FLinkWatch = nullptr;
    QTimer *FComSearchTimer = nullptr;
    bool FRunning = false;
    bool FOwnTick = false;
    QElapsedTimer FClock;
    qint64 FNextSlowPoll = 0;
    qint64 FNextFastPoll = 0;

    bool FLinkBlocked = false;
    bool FLinkHeld = false;
    TDeviceInfo FDeviceInfo;
    QString FPortOverride;
    bool FPortErrorReported = false;
    QString FSearchCandidate; // port under test by the search
    QStringList FSearchTried; // candidates without an answer in this round
    int FSearchFailedProbes = 0;
    int FSearchProbeTag = 0; // tag of the latest probe, to know its report
    bool FSearchProbePending = false;
    int FLastShownState = -1; // none
    TAlarmWords FAlarm;
    TAlarmWords FAlarmLast;
    TAlarmWords FAlarmReported; // the words whose alarms have been reported
    bool FAlarmShown = false;

    QString FDiagnosticsRoot = QStringLiteral("/");
    QSet<QString> FDiagnosesTold; // kind and port of each diagnosis told
    TCalibrationState FCalibState = TCalibrationState::Unknown;
    double FOperatingHours = -1;
    bool FCalibrationAsk = false; // GCL and GCD go out with the first slow poll of a connection
    bool FCalibReported = false;  // the calibration message of this connection went out
};
