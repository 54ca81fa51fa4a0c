// The main window: multiple-document frame, menus, start-up and closing, answer routing,
// report services, and the connection and status monitor.
#pragma once

#include "monitorlogic.h"
#include "shellinterface.h"
#include "settings/settings.h"
#include "link/trafficlog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLockFile;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class TBarGauge;
class TDeviceCommThread;
class TfRS232;
class TfSysMeld;
class TfWarn;
class TFormAbout;
class TLed;
class TQorForm;
class TStatusPanels;
struct TOrder;
struct TDeviceMessage;

struct RClient
{
    bool isOpen = false;
};

class TForm1 : public QMainWindow, public IShell
{
    Q_OBJECT
public:
    static constexpr int ClientCount = 13;
    static constexpr int TickInterval = 50;     // ms, Timer1
    static constexpr int LinkWatchInterval = 5; // ms, Timer2
    static constexpr int SlowPollMs = 6000;
    static constexpr int FastPollMs = 1000;
    // Identity probes without an answer before the port search tries its next candidate.
    static constexpr int SearchProbes = 2;

    // args: the command line without the program name. startFolder: where "Sorvex.ini" lives
    // when the command line names no existing file (the user's configuration folder when empty).
    explicit TForm1(const QStringList &args, const QString &startFolder = QString(), QWidget *parent = nullptr);
    ~TForm1() override;

    // --- IShell
    void QueueCommand(int sender, const QString &text, int tag) override;
    int OrderCount() const override;
    void ReportMessage(const QString &text, bool alarm) override;
    void ReportColoredMessage(const QString &text, const QColor &color) override;
    void ReportInfo(const QString &text) override;
    void ShowSystemMessages() override;
    const TDeviceInfo &DeviceInfo() const override { return FDeviceInfo; }
    TSettings &Settings() override;
    qint64 ClockMs() const override { return FClock.elapsed(); }
    bool ServiceMode() const override { return FServiceMode; }
    void SetClientOpen(int clientId, bool open) override;
    void BlockLink() override;
    bool LinkBlocked() const override { return FLinkBlocked; }
    // The firmware upgrade holds the port (from its BlockLink to its ConnectToConfiguredPort).
    bool LinkHeld() const { return FLinkHeld; }
    void ConnectToConfiguredPort() override;
    void SetOnOffline(bool online) override;
    void ShowDeviceState();
    void SetDeviceState(int state) override;
    void SetOnlinePanel(bool online) override;
    TfRS232 *SerialPort() override { return FRS232; }

    // --- connection and status monitor
    bool OpenConfiguredPort();
    void StartPortSearch();
    // Demo mode: use this port instead of the configured one, without touching the settings.
    void SetPortOverride(const QString &portName) { FPortOverride = portName; }
    QString PortOverride() const { return FPortOverride; }
    // The port name in use: the override, else General/Com/ComPort.
    QString ConfiguredPortName() const;
    // Answers of the main window's own orders and status answers of other windows.
    virtual void RXData(int status, int tag, const QString &data);
    // The worker's finished-order callback: routes the answer to its window.
    void FinishedOrder(const TOrder &order);
    // The worker's callback for lines that are no answer (device messages).
    void DebugMessage(const TDeviceMessage &message);
    // The port the search is trying (empty when none): saved only once the pump answered there.
    QString SearchCandidate() const { return FSearchCandidate; }

    // --- windows
    // Creates the client window (through its registered factory) or brings the open one to front.
    TQorForm *OpenClient(int clientId);
    TQorForm *ClientWindow(int clientId) const;
    bool ClientIsOpen(int clientId) const { return clientId >= 0 && clientId < ClientCount && FClients[clientId].isOpen; }
    // Every device window (MDI children, the system messages, other top-level device windows).
    QList<TQorForm *> DeviceWindows() const;
    // Shown as a window: an MDI child counts while its sub-window is shown (also minimized).
    static bool IsFormShown(TQorForm *form);

    TfSysMeld *SysMeld() const { return FSysMeld; }
    TStatusPanels *StatusPanels() const { return FStatusPanels; }
    TTrafficLog &TrafficLog() { return FTrafficLog; }
    TDeviceCommThread *Worker() const { return FWorker.get(); }
    QMdiArea *MdiArea() const { return FMdi; }
    QString SettingsFileName() const { return FSettingsFile; }
    QString ProgramVersion() const { return FVersion; }
    bool StartupRefused() const { return FStartupRefused; }
    bool StartupDone() const { return FStartupDone; }
    const TAlarmWords &AlarmWords() const { return FAlarm; }
    bool AlarmShown() const { return FAlarmShown; }

    // Closes like "&Beenden" but without the question (termination signals).
    void CloseWithoutQuestion();
    // A termination request (SIGTERM, SIGINT): every open dialog is closed as if cancelled, then
    // the program closes like "&Beenden" without the question. done runs once that is over.
    void CloseOnTermination(std::function<void()> done = {});
    bool Terminating() const { return FTerminating; }
    // Steps 9 to 14 of the start-up again (after a saved settings dialog).
    void ApplySettings(bool firstTime);

    // The poll tick and the link-loss watch, callable by tests.
    void Timer1Timer();
    void Timer2Timer();
    void ComSearchTimerTimer();

    // Where the single-instance lock lives (the user's runtime folder).
    static QString LockFileName();

protected:
    // Operator dialogs; tests replace them.
    virtual bool AskYesNo(const QString &text);
    virtual void ShowWarning(const QString &text);
    virtual void ShowRefusal(const QString &text);
    virtual bool AdjustmentWarningAccepted();
    virtual bool RunSettingsDialog();
    virtual void RunAboutBox();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusPanel();
    void retranslateUi();
    void updateServiceVisibility();
    void restoreMainWindowPosition();
    void reopenClients();
    void firstShow();
    void startWorker();

    void actSystemMessagesExecute();
    void actProgramSettingsExecute();
    void actAdjustmentExecute();
    void fillOpenWindowsMenu();

    void handleTID(const QString &data);
    void handleTIN(const QString &data);
    void handleTIE(const QString &data);
    void handleTIO(const QString &data);
    void handleTIB(const QString &data);
    void handleTIS(const QString &data);
    void evaluateAlarms();
    void updateLinkActions();
    void fillErrorPanel();
    void showStateText();
    void fitStateField();
    void linkLost();
    void terminationStep();
    void onPortFailed();
    bool openNamedPort(const QString &name);
    void confirmSearchCandidate();

    QString textValue(const QString &data, int field) const;

    // settings shortcuts that never raise
    bool boolSetting(const QString &path, bool deflt = false) const;
    QString strSetting(const QString &path) const;
    int intSetting(const QString &path, int deflt = 0) const;

    std::unique_ptr<TSettings> FOwnSettings;
    TSettings *FSettings = nullptr;
    QStringList FArgs;
    QString FStartFolder;
    QString FSettingsFile;
    QString FVersion;
    bool FServiceMode = false;
    bool FLinkBlocked = false;
    bool FLinkHeld = false;
    bool FFirstShowDone = false;
    bool FStartupDone = false;
    bool FStartupRefused = false;
    bool FNoQuestion = false;
    bool FClosing = false;
    bool FTerminating = false;
    int FTerminationRounds = 0;
    std::function<void()> FAfterTermination;
    std::unique_ptr<QLockFile> FLock;

    RClient FClients[ClientCount];
    QPointer<TQorForm> FClientWindows[ClientCount];

    TfRS232 *FRS232 = nullptr;
    std::unique_ptr<TDeviceCommThread> FWorker;
    TTrafficLog FTrafficLog;
    TfSysMeld *FSysMeld = nullptr;
    TfWarn *FWarn = nullptr;
    TFormAbout *FAbout = nullptr;

    QTimer *FTimer1 = nullptr;
    QTimer *FTimer2 = nullptr;
    QTimer *FComSearchTimer = nullptr;
    bool FTimersRunning = false;
    QElapsedTimer FClock;
    qint64 FNextSlowPoll = 0;
    qint64 FNextFastPoll = 0;

    TDeviceInfo FDeviceInfo;
    QString FPortOverride;
    bool FPortErrorReported = false;
    QString FSearchCandidate;   // port under test by the search
    QStringList FSearchTried;   // candidates without an answer in this round
    int FSearchFailedProbes = 0;
    int FSearchProbeTag = 0;    // tag of the latest probe, to know its report
    bool FSearchProbePending = false;
    int FLastShownState = -1; // none
    TAlarmWords FAlarm;
    TAlarmWords FAlarmLast;
    TAlarmWords FAlarmReported; // the words whose alarms have been reported
    bool FAlarmShown = false;
    bool FRunning = false;
    // raw texts of the device, kept to show them again in the language's number format
    QString FRawBattery, FRawTemp, FRawHumidity, FRawPressure;

    // UI
    QMdiArea *FMdi = nullptr;
    TStatusPanels *FStatusPanels = nullptr;
    QHash<QString, QAction *> FActions;
    QMenu *FMenuFile = nullptr, *FMenuModules = nullptr, *FMenuService = nullptr, *FMenuService2 = nullptr,
          *FMenuInfo = nullptr, *FMenuWindow = nullptr, *FMenuOpenWindows = nullptr;
    QToolBar *FToolBar = nullptr;
    QWidget *FStatusPanel = nullptr;
    QLabel *FErrorPanel = nullptr;
    QLabel *FLblSerNr = nullptr, *FLblFirmware = nullptr, *FLblRunTime = nullptr, *FLblVolume = nullptr,
           *FLblBattery = nullptr, *FLblTemp = nullptr, *FLblHumidity = nullptr, *FLblPressure = nullptr,
           *FLblStatus = nullptr;
    QLabel *FSerNr = nullptr, *FFirmware = nullptr, *FRunTime = nullptr, *FVolume = nullptr, *FTemp = nullptr,
           *FTempUnit = nullptr, *FHumidity = nullptr, *FHumidityUnit = nullptr, *FPressureVal = nullptr,
           *FState = nullptr;
    QWidget *FClimatePanel = nullptr;
    TBarGauge *FBattery = nullptr;
    TLed *FAlarmLed = nullptr;
    TLed *FRunLed = nullptr;

public:
    // Named controls of the status panel for tests and for modules that need to look.
    QLabel *ErrorPanel() const { return FErrorPanel; }
    QLabel *StateField() const { return FState; }
    TLed *AlarmLed() const { return FAlarmLed; }
    TLed *RunLed() const { return FRunLed; }
    TBarGauge *BatteryGauge() const { return FBattery; }
    QWidget *ClimatePanel() const { return FClimatePanel; }
    QAction *Action(const QString &name) const { return FActions.value(name); }
};
