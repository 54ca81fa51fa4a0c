// The main window: multiple-document frame, menus, start-up and closing, answer routing to the
// device windows and report services. The connection and status monitor (TDeviceMonitor) and the
// status panel that shows it are its parts.
#pragma once

#include "clientid.h"
#include "devicemonitor.h"
#include "monitorlogic.h"
#include "settings/settings.h"
#include "shellinterface.h"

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
class TDeviceStatusPanel;
class TfRS232;
class TfSysMeld;
class TfWarn;
class TFormAbout;
class TLed;
class TQorForm;
class TStatusPanels;
struct TOrder;

struct RClient
{
    bool isOpen = false;
};

class TForm1 : public QMainWindow, public IShell
{
    Q_OBJECT
public:
    static constexpr int ClientCount = ClientId::ClientCount;
    static constexpr int TickInterval = 50; // ms, Timer1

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
    const TDeviceInfo &DeviceInfo() const override { return FMonitor->DeviceInfo(); }
    TSettings &Settings() override;
    qint64 ClockMs() const override { return FMonitor->ClockMs(); }
    bool ServiceMode() const override { return FServiceMode; }
    void SetClientOpen(int clientId, bool open) override;
    void BlockLink() override;
    bool LinkBlocked() const override { return FMonitor->LinkBlocked(); }
    // The firmware upgrade holds the port (from its BlockLink to its ConnectToConfiguredPort).
    bool LinkHeld() const { return FMonitor->LinkHeld(); }
    void ConnectToConfiguredPort() override;
    void SetOnOffline(bool online) override;
    void SetDeviceState(int state) override;
    void SetOnlinePanel(bool online) override;
    TfRS232 *SerialPort() override { return FMonitor->SerialPort(); }

    // --- the connection and status monitor
    TDeviceMonitor *Monitor() const { return FMonitor; }
    void StartPortSearch();
    // Demo mode: use this port instead of the configured one, without touching the settings.
    void SetPortOverride(const QString &portName) { FMonitor->SetPortOverride(portName); }
    QString PortOverride() const { return FMonitor->PortOverride(); }
    // The port name in use: the override, else General/Com/ComPort.
    QString ConfiguredPortName() const { return FMonitor->ConfiguredPortName(); }
    // Hands a finished order of a device window to its window (if it is shown).
    void RouteOrder(const TOrder &order);

    // --- windows
    // Creates the client window (through its registered factory) or brings the open one to front.
    TQorForm *OpenClient(int clientId);
    TQorForm *ClientWindow(int clientId) const;
    bool ClientIsOpen(int clientId) const
    {
        return clientId >= 0 && clientId < ClientCount && FClients[clientId].isOpen;
    }
    // Every device window (MDI children, the system messages, other top-level device windows).
    QList<TQorForm *> DeviceWindows() const;
    // Shown as a window: an MDI child counts while its sub-window is shown (also minimized).
    static bool IsFormShown(TQorForm *form);

    TfSysMeld *SysMeld() const { return FSysMeld; }
    TStatusPanels *StatusPanels() const { return FStatusPanels; }
    TDeviceStatusPanel *StatusPanel() const { return FStatusPanel; }
    TTrafficLog &TrafficLog() { return FMonitor->TrafficLog(); }
    QMdiArea *MdiArea() const { return FMdi; }
    QString SettingsFileName() const { return FSettingsFile; }
    QString ProgramVersion() const { return FVersion; }
    bool StartupRefused() const { return FStartupRefused; }
    bool StartupDone() const { return FStartupDone; }
    bool AlarmShown() const { return FMonitor->AlarmShown(); }

    // Closes like "&Beenden" but without the question (termination signals).
    void CloseWithoutQuestion();
    // A termination request (SIGTERM, SIGINT): every open dialog is closed as if cancelled, then
    // the program closes like "&Beenden" without the question. done runs once that is over.
    void CloseOnTermination(std::function<void()> done = {});
    bool Terminating() const { return FTerminating; }
    // Steps 9 to 14 of the start-up again (after a saved settings dialog).
    void ApplySettings(bool firstTime);

    // The tick: the monitor's poll, then every shown device window's TimerEvent.
    void Timer1Timer();
    // Milliseconds to the next tick: the full rate while a device window is open or the data
    // panel flashes, else when the monitor's next poll is due.
    int NextTickMs() const;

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

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void retranslateUi();
    void updateServiceVisibility();
    void restoreMainWindowPosition();
    void reopenClients();
    void firstShow();

    void actSystemMessagesExecute();
    void actProgramSettingsExecute();
    void actAdjustmentExecute();
    void fillOpenWindowsMenu();

    void bindMonitor();
    void tickSoon();
    void onOnlineChanged(bool online);
    void onDeviceMessage(const QString &text, bool damaged);
    void updateLinkActions();
    void terminationStep();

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

    TDeviceMonitor *FMonitor = nullptr;
    TfSysMeld *FSysMeld = nullptr;
    TfWarn *FWarn = nullptr;
    TFormAbout *FAbout = nullptr;

    QTimer *FTimer1 = nullptr;
    bool FTimersRunning = false;

    // UI
    QMdiArea *FMdi = nullptr;
    TStatusPanels *FStatusPanels = nullptr;
    QHash<QString, QAction *> FActions;
    QMenu *FMenuFile = nullptr, *FMenuModules = nullptr, *FMenuService = nullptr, *FMenuService2 = nullptr,
          *FMenuInfo = nullptr, *FMenuWindow = nullptr, *FMenuOpenWindows = nullptr;
    QToolBar *FToolBar = nullptr;
    TDeviceStatusPanel *FStatusPanel = nullptr;

public:
    // Named controls of the status panel for tests and for modules that need to look.
    QLabel *ErrorPanel() const;
    QLabel *StateField() const;
    TLed *AlarmLed() const;
    TLed *RunLed() const;
    TBarGauge *BatteryGauge() const;
    QWidget *ClimatePanel() const;
    QAction *Action(const QString &name) const { return FActions.value(name); }
};
