/*
 * Runs the program's main window, which owns the settings, the device monitor that drives the
 * serial link, an MDI area for client windows, the menus, the tool bar and the status bar, and a
 * single timer for all periodic work. Construction builds the widgets, but the settings file is
 * not loaded yet. On the first show the order worker starts and ApplySettings runs: it loads the
 * settings file, takes the single-instance lock, restores the layout, reopens windows, then
 * connects the link and starts the timer. Each tick polls the monitor, passes a tick to every
 * shown device window and then chooses the next interval. The monitor's finished orders are routed
 * to the window whose client ID sent them. Closing stores the geometry and the open windows, saves
 * the settings and shuts the monitor down; a termination request first cancels open dialogs so
 * that nothing waits for a person.
 */
#include "mainwindow.h"

#include "clientregistry.h"
#include "colors.h"
#include "devicestatuspanel.h"
#include "dialogs.h"
#include "language.h"
#include "qorform.h"
#include "settingsaccess.h"
#include "statuspanels.h"
#include "sysmeld.h"

#include "link/command.h"
#include "link/devicecomm.h"
#include "link/rs232.h"
#include "settings/settingspaths.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Initial window size, applied at the end of construction; restoreMainWindowPosition later
// receives it as the current size.
const QSize kDesignSize(822, 548);

// Binds a menu action's object name to the client ID it opens; the names must match those given in
// createActions, because actions are looked up by object name.
struct ClientAction
{
    const char *name;
    int client;
};

// Menu actions that open a client window.
const ClientAction kClientActions[] = {
    {"actDeviceSettings", ClientId::DeviceSettings},   {"actSamplingData", ClientId::SamplingData},
    {"actDeviceView", ClientId::DeviceView},           {"actAdjustment", ClientId::Adjustment},
    {"actFirmwareUpgrade", ClientId::FirmwareUpgrade}, {"actTextConfig", ClientId::TextConfig},
    {"actManualControl", ClientId::ManualControl},     {"actServiceInformation", ClientId::ServiceInformation},
    {"actCounterValues", ClientId::Counters},          {"actMemoryMonitor", ClientId::MemoryMonitor},
    {"actLongTimeTest", ClientId::LongTimeTest},
};

// These appear only in service mode or with the service-modules setting on; see
// updateServiceVisibility.
const char *const kServiceActions[] = {"actAdjustment", "actFirmwareUpgrade", "actTextConfig", "actManualControl",
                                       "actServiceInformation"};
// These appear only in service mode, whatever the setting says.
const char *const kService2Actions[] = {"actCounterValues", "actMemoryMonitor", "actLongTimeTest"};

} // namespace

// ------------------------------------------------------------------------------------------------
// creation

TForm1::TForm1(const QStringList &args, const QString &startFolder, QWidget *parent) : QMainWindow(parent), FArgs(args)
{
    setObjectName(QStringLiteral("Form1"));
    FStartFolder = startFolder;

    // 1. the program settings with their defaults
    FOwnSettings = CreateProgramSettings();
    // FSettings is a plain pointer to the object that FOwnSettings holds; the rest of the window
    // uses it.
    FSettings = FOwnSettings.get();

    // The monitor receives the settings by reference, so they must exist first.
    FMonitor = new TDeviceMonitor(*FSettings, this);

    FMdi = new QMdiArea(this);
    FMdi->setObjectName(QStringLiteral("MdiArea"));
    FMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *central = new QWidget(this);
    auto *cl = new QVBoxLayout(central);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    // The status panel must exist before createToolBar, which places its state box in the tool
    // bar.
    FStatusPanel = new TDeviceStatusPanel(*FMonitor, this);
    // Actions come first, because the menus and the tool bar only add existing actions looked up
    // by name.
    createActions();
    createMenus();
    createToolBar();
    cl->addWidget(FStatusPanel);
    cl->addWidget(FMdi, 1);
    setCentralWidget(central);

    // 2. status bar with the tick interval; the timers stay stopped
    FStatusPanels = new TStatusPanels(this);
    // The status bar and the timer share TickInterval; the timer is connected here but only
    // started by ApplySettings.
    FStatusPanels->InitStatusBar(TickInterval, statusBar());
    FTimer1 = new QTimer(this);
    FTimer1->setInterval(TickInterval);
    connect(FTimer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // The monitor's signals are connected before firstShow can start the worker.
    bindMonitor();

    // 3. program version
    QString version;
    // Without a readable version the text stays empty, and the about box then shows only the
    // label.
    if (GetFileVersionText(version))
        FVersion = version;
    else
        FVersion.clear();

    // 4. command line
    const TCommandLine cmd = ParseCommandLine(FArgs);
    FServiceMode = cmd.Service;
    FStatusPanel->SetServiceMode(FServiceMode);

    // 5. settings file
    FSettingsFile = SelectProgramSettingsFile(*FSettings, FArgs, FStartFolder);

    // 6. language (the file is not read yet: the default, German)
    SwitchProgramLanguage(intSetting(SettingsPath::ProgramLanguage, 0));
    // retranslateUi needs the menus and the tool bar created above, because it sets their titles.
    retranslateUi();

    // the traffic log's entries pass through the status bar
    FMonitor->TrafficLog().SetStatusCallbacks(
        [this] { FStatusPanels->ClearStatusMessage(); },
        [this](const QString &text) { FStatusPanels->SetStatusMessage(text, false); });

    // the other windows of the program
    FSysMeld = new TfSysMeld(*this, this);
    FWarn = new TfWarn(this);
    FAbout = new TFormAbout(this);
    // The about box gets the version here and again before each showing, in RunAboutBox.
    FAbout->SetVersion(FVersion);

    resize(kDesignSize);
    // Service actions are hidden before the window first appears; ApplySettings runs this again
    // once the settings file has been read.
    updateServiceVisibility();
}

TForm1::~TForm1()
{
    // The timer and the monitor stop before any window goes, so no tick or finished order reaches
    // a window that is being deleted.
    FTimer1->stop();
    FMonitor->Stop();
    FMonitor->StopPortSearch();
    FMonitor->StopWorker();
    // device windows go while the settings and the link they use still exist
    const auto subs = FMdi->subWindowList();
    for (QMdiSubWindow *sub : subs)
        delete sub;
    // Collected as guarded pointers first: deleting one form can delete others that are its
    // children, and those then read as null, which delete ignores.
    QList<QPointer<TQorForm>> forms;
    for (TQorForm *form : findChildren<TQorForm *>())
        forms << form;
    for (const QPointer<TQorForm> &form : forms)
        delete form.data();
    // The system messages window is a TQorForm, so the loops above may already have deleted it;
    // the member is cleared rather than left pointing at it.
    FSysMeld = nullptr;
}

TSettings &TForm1::Settings()
{
    return *FSettings;
}

bool TForm1::boolSetting(const QString &path, bool deflt) const
{
    // A TSettingsError from the lookup yields deflt instead of propagating; nothing is reported.
    try {
        return FSettings->GetBool(path);
    } catch (const TSettingsError &) {
        return deflt;
    }
}

QString TForm1::strSetting(const QString &path) const
{
    try {
        // Same as boolSetting, with an empty string as the fallback.
        return FSettings->GetStr(path);
    } catch (const TSettingsError &) {
        return QString();
    }
}

int TForm1::intSetting(const QString &path, int deflt) const
{
    try {
        return FSettings->GetInt(path);
    } catch (const TSettingsError &) {
        return deflt;
    }
}

void TForm1::createActions()
{
    // Registers each action in FActions under its object name, which Action and every table in
    // this file use to find it; a shortcut is set only when one is given.
    auto make = [this](const char *name, const QKeySequence &key = QKeySequence()) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        FActions.insert(a->objectName(), a);
        return a;
    };
    QStyle *st = style();
    make("actSystemMessages", QKeySequence(Qt::Key_F3))->setIcon(st->standardIcon(QStyle::SP_MessageBoxInformation));
    make("actProgramSettings")->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
    make("actPortSearch");
    make("actExit")->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
    make("actDeviceSettings", QKeySequence(Qt::Key_F2))->setIcon(st->standardIcon(QStyle::SP_ComputerIcon));
    make("actSamplingData", QKeySequence(Qt::Key_F6))->setIcon(st->standardIcon(QStyle::SP_DriveHDIcon));
    make("actDeviceView")->setIcon(st->standardIcon(QStyle::SP_DesktopIcon));
    make("actAdjustment")->setIcon(st->standardIcon(QStyle::SP_MessageBoxWarning));
    make("actFirmwareUpgrade")->setIcon(st->standardIcon(QStyle::SP_ArrowUp));
    make("actTextConfig")->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    make("actManualControl")->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
    make("actServiceInformation")->setIcon(st->standardIcon(QStyle::SP_FileDialogInfoView));
    make("actCounterValues");
    make("actMemoryMonitor");
    make("actLongTimeTest");
    make("actAbout");
    make("actOpenWindows");

    connect(Action(QStringLiteral("actSystemMessages")), &QAction::triggered, this,
            [this] { actSystemMessagesExecute(); });
    connect(Action(QStringLiteral("actProgramSettings")), &QAction::triggered, this,
            [this] { actProgramSettingsExecute(); });
    connect(Action(QStringLiteral("actPortSearch")), &QAction::triggered, this, [this] { StartPortSearch(); });
    // Exit goes through close(), so closeEvent still asks for confirmation and saves.
    connect(Action(QStringLiteral("actExit")), &QAction::triggered, this, &QWidget::close);
    connect(Action(QStringLiteral("actAbout")), &QAction::triggered, this, [this] { RunAboutBox(); });
    for (const auto &ca : kClientActions) {
        QAction *a = Action(QString::fromLatin1(ca.name));
        const int id = ca.client;
        // Adjustment goes through the risk warning first; every other client opens directly, with
        // its ID captured by value.
        if (id == ClientId::Adjustment)
            connect(a, &QAction::triggered, this, [this] { actAdjustmentExecute(); });
        else
            connect(a, &QAction::triggered, this, [this, id] { OpenClient(id); });
    }
}

void TForm1::createMenus()
{
    QMenuBar *bar = menuBar();
    // The menus are created with empty titles; retranslateUi sets them.
    FMenuFile = bar->addMenu(QString());
    FMenuFile->setObjectName(QStringLiteral("mnuFile"));
    FMenuFile->addAction(Action(QStringLiteral("actSystemMessages")));
    FMenuFile->addAction(Action(QStringLiteral("actProgramSettings")));
    FMenuFile->addAction(Action(QStringLiteral("actPortSearch")));
    FMenuFile->addSeparator();
    FMenuFile->addAction(Action(QStringLiteral("actExit")));

    FMenuModules = bar->addMenu(QString());
    FMenuModules->setObjectName(QStringLiteral("mnuModules"));
    FMenuModules->addAction(Action(QStringLiteral("actDeviceSettings")));
    FMenuModules->addAction(Action(QStringLiteral("actSamplingData")));
    FMenuModules->addAction(Action(QStringLiteral("actDeviceView")));

    FMenuService = bar->addMenu(QString());
    FMenuService->setObjectName(QStringLiteral("mnuService"));
    for (const char *name : kServiceActions)
        FMenuService->addAction(Action(QString::fromLatin1(name)));

    FMenuService2 = bar->addMenu(QString());
    FMenuService2->setObjectName(QStringLiteral("mnuService2"));
    for (const char *name : kService2Actions)
        FMenuService2->addAction(Action(QString::fromLatin1(name)));

    FMenuInfo = bar->addMenu(QString());
    FMenuInfo->setObjectName(QStringLiteral("mnuInfo"));
    FMenuInfo->addAction(Action(QStringLiteral("actAbout")));

    FMenuWindow = bar->addMenu(QString());
    FMenuWindow->setObjectName(QStringLiteral("mnuWindow"));
    FMenuOpenWindows = new QMenu(this);
    FMenuOpenWindows->setObjectName(QStringLiteral("mnuOpenWindows"));
    // actOpenWindows carries the submenu, so it appears as a cascading entry in the window menu.
    Action(QStringLiteral("actOpenWindows"))->setMenu(FMenuOpenWindows);
    FMenuWindow->addAction(Action(QStringLiteral("actOpenWindows")));
    // The list is rebuilt just before it opens, so it shows the windows open at that moment.
    connect(FMenuOpenWindows, &QMenu::aboutToShow, this, [this] { fillOpenWindowsMenu(); });
    connect(Action(QStringLiteral("actOpenWindows")), &QAction::triggered, this, [this] {
        // When the action is triggered directly, the list is rebuilt and popped up at the mouse
        // pointer.
        fillOpenWindowsMenu();
        FMenuOpenWindows->popup(QCursor::pos());
    });
}

void TForm1::fillOpenWindowsMenu()
{
    // clear() deletes the previous entries, so no sub-window pointer captured for an earlier list
    // stays reachable.
    FMenuOpenWindows->clear();
    const auto subs = FMdi->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        QAction *a = FMenuOpenWindows->addAction(sub->windowTitle());
        a->setCheckable(true);
        // The check mark marks the active sub-window.
        a->setChecked(sub == FMdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] {
            // A minimised sub-window is restored before it is activated.
            if (sub->isMinimized())
                sub->showNormal();
            FMdi->setActiveSubWindow(sub);
        });
    }
    // With no sub-windows, a single disabled entry keeps the menu from opening empty.
    if (subs.isEmpty())
        FMenuOpenWindows->addAction(tr("(keine)"))->setEnabled(false);
}

void TForm1::createToolBar()
{
    FToolBar = addToolBar(QString());
    FToolBar->setObjectName(QStringLiteral("ToolBar1"));
    FToolBar->setMovable(false);
    FToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FToolBar->addAction(Action(QStringLiteral("actSystemMessages")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("actProgramSettings")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("actDeviceSettings")));
    FToolBar->addAction(Action(QStringLiteral("actDeviceView")));
    FToolBar->addAction(Action(QStringLiteral("actSamplingData")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("actAdjustment")));
    FToolBar->addAction(Action(QStringLiteral("actManualControl")));
    FToolBar->addAction(Action(QStringLiteral("actTextConfig")));
    FToolBar->addAction(Action(QStringLiteral("actFirmwareUpgrade")));
    FToolBar->addAction(Action(QStringLiteral("actServiceInformation")));
    FToolBar->addSeparator();
    FToolBar->addAction(Action(QStringLiteral("actExit")));

    // the device state with its two LEDs, at the right end of the tool bar
    auto *spacer = new QWidget(FToolBar);
    // An expanding spacer pushes the state box to the right end of the tool bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FToolBar->addWidget(spacer);
    FToolBar->addWidget(FStatusPanel->StateBox());
}

void TForm1::retranslateUi()
{
    // The window title is not translated.
    setWindowTitle(QStringLiteral("Sorvex"));
    struct Cap
    {
        const char *action;
        const char *text;
    };
    // QT_TR_NOOP only marks the texts for the translation tools; tr() below translates them at run
    // time, so the table can stay static.
    static const Cap captions[] = {
        {"actSystemMessages", QT_TR_NOOP("&Systemmeldungen")},
        {"actProgramSettings", QT_TR_NOOP("&Programmeinstellungen")},
        {"actPortSearch", QT_TR_NOOP("&Verbindungsport suchen...")},
        {"actExit", QT_TR_NOOP("&Beenden")},
        {"actDeviceSettings", QT_TR_NOOP("&Geräteeinstellungen")},
        {"actSamplingData", QT_TR_NOOP("&Probenahmedaten")},
        {"actDeviceView", QT_TR_NOOP("G&eräteansicht")},
        {"actAdjustment", QT_TR_NOOP("&Justagedaten")},
        {"actFirmwareUpgrade", QT_TR_NOOP("&Firmwareaktualisierung")},
        {"actTextConfig", QT_TR_NOOP("&Konfiguration über Textdateien")},
        {"actManualControl", QT_TR_NOOP("&Manuelle Steuerung")},
        {"actServiceInformation", QT_TR_NOOP("&Serviceinformationen")},
        {"actCounterValues", QT_TR_NOOP("&Zählerstände")},
        {"actMemoryMonitor", QT_TR_NOOP("&Speichermonitor")},
        {"actLongTimeTest", QT_TR_NOOP("&Dauertest")},
        {"actAbout", QT_TR_NOOP("Ü&ber Sorvex.exe")},
        {"actOpenWindows", QT_TR_NOOP("&Offene Fenster")},
    };
    for (const Cap &c : captions) {
        QAction *a = Action(QString::fromLatin1(c.action));
        const QString text = tr(c.text);
        a->setText(text);
        QString tip = text;
        // Tool tips drop the mnemonic ampersand: "G&eräteansicht" becomes "Geräteansicht".
        tip.remove(QLatin1Char('&'));
        a->setToolTip(tip);
    }
    FMenuFile->setTitle(tr("&Datei"));
    FMenuModules->setTitle(tr("&Module"));
    FMenuService->setTitle(tr("&Service"));
    FMenuService2->setTitle(tr("S&ervice2"));
    FMenuInfo->setTitle(tr("&Info"));
    FMenuWindow->setTitle(tr("&Fenster"));
    FToolBar->setWindowTitle(tr("Werkzeugleiste"));

    // The status panel under the tool bar relabels itself as well.
    FStatusPanel->Retranslate();
}

void TForm1::updateServiceVisibility()
{
    // Service modules show in service mode or when the setting is on; the second service menu
    // below needs service mode itself.
    const bool service = FServiceMode || boolSetting(SettingsPath::ServiceModules);
    FMenuService->menuAction()->setVisible(service);
    for (const char *name : kServiceActions) {
        QAction *a = Action(QString::fromLatin1(name));
        a->setVisible(service);
        a->setEnabled(service);
    }
    // Second service actions are only shown or hidden here; their enabled state is left to the
    // loop below.
    FMenuService2->menuAction()->setVisible(FServiceMode);
    for (const char *name : kService2Actions)
        Action(QString::fromLatin1(name))->setVisible(FServiceMode);
    // a window that no module provides cannot be opened
    for (const auto &ca : kClientActions) {
        QAction *a = Action(QString::fromLatin1(ca.name));
        // Trace for actAdjustment outside service mode with the setting off: the first loop hides
        // and disables it, and here it has a window but is invisible, so it stays disabled. Only a
        // visible action is ever enabled again.
        if (!HasClientWindow(ca.client))
            a->setEnabled(false);
        else if (!a->isEnabled() && a->isVisible())
            a->setEnabled(true);
    }
}

// ------------------------------------------------------------------------------------------------
// start-up

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Start-up runs once, after the base class has handled the show; later show events do not
    // repeat it.
    if (!FFirstShowDone) {
        FFirstShowDone = true;
        firstShow();
    }
}

QString TForm1::LockFileName()
{
    // Uses the runtime directory when the platform has one, otherwise the temp directory; the file
    // name is fixed, so instances that resolve the same directory check the same lock.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("Sorvex-PUMPE.lock"));
}

void TForm1::firstShow()
{
    // 7. the order worker
    FMonitor->StartWorker();
    // a settings file named on the command line that is not there: the operator's settings would
    // silently go elsewhere
    const QString unusedFile = UnusedSettingsFileMessage(FArgs, FSettingsFile);
    if (!unusedFile.isEmpty())
        ReportMessage(unusedFile, true);
    // 8. an older settings file next to ours
    QString migrateError;
    if (!MigrateProgramSettings(*FSettings, &migrateError))
        ReportMessage(migrateError, true);
    // 9. to 14.
    ApplySettings(true);
    // A refused second start returns from ApplySettings early, so FStartupDone stays false.
    if (!FStartupRefused)
        FStartupDone = true;
}

void TForm1::ApplySettings(bool firstTime)
{
    // 9. timers off, read the settings file (at start only: later the settings in memory are the
    // ones to apply, whether or not the file could take them)
    FTimer1->stop();
    FMonitor->Stop();
    FTimersRunning = false;
    QStringList loadErrors;
    // The file is loaded only on the first apply; each load error goes to the system messages as
    // an alarm.
    if (firstTime && !LoadProgramSettingsFile(*FSettings, &loadErrors))
        for (const QString &text : std::as_const(loadErrors))
            ReportMessage(text, true);
    // Traffic logging follows the setting on every apply, not only at start.
    FMonitor->TrafficLog().SetLoggingOn(FSettings->TrafficLogEnabled());

    // 10. language: formats, main window texts; device windows relabel on QEvent::LanguageChange
    SwitchProgramLanguage(intSetting(SettingsPath::ProgramLanguage, 0));
    retranslateUi();

    // 11. one program at a time
    if (firstTime) {
        FLock = std::make_unique<QLockFile>(LockFileName());
        FLock->setStaleLockTime(0); // only a lock of a process that is gone is stale
        // tryLock(0) does not wait: if another live instance holds the lock, this start is refused
        // at once.
        if (!FLock->tryLock(0)) {
            FLock.reset();
            FStartupRefused = true;
            ShowRefusal(tr("Anwendung läuft bereits!\nEin zweiter Start ist nicht möglich."));
            // the program ends with its last window; main() reports the refusal in its exit code
            QTimer::singleShot(0, this, [this] { close(); });
            // Returning here skips the service menu, the layout, the link and the timer, so a
            // refused instance never opens the port.
            return;
        }
    }

    // 12. service menu
    updateServiceVisibility();

    // 13. layout and windows of the last run
    if (firstTime) {
        restoreMainWindowPosition();
        // Window positions and reopened clients are restored only at start; later applies keep
        // whatever the operator has arranged.
        reopenClients();
    }

    // 14. the link; while the firmware upgrade holds the port, the upgrade gives it back itself
    if (!FMonitor->LinkHeld())
        ConnectToConfiguredPort();
    // the monitor polls on this window's tick, ahead of the windows
    FTimer1->start(TickInterval);
    FMonitor->Start(false);
    FTimersRunning = true;
}

void TForm1::restoreMainWindowPosition()
{
    const QString base = SettingsPath::WindowGroup(ClientId::Monitor);
    // Falls back to the primary screen, and then to a 1024 by 768 area when no screen is known, so
    // a rectangle can always be computed.
    QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    // Saved top and left default to 8, width and height to 0; RestoredMainWindowRect also receives
    // the current size and the available area.
    const QRect r = RestoredMainWindowRect(intSetting(base + SettingsPath::WindowTop, 8),
                                           intSetting(base + SettingsPath::WindowLeft, 8),
                                           intSetting(base + SettingsPath::WindowWidth, 0),
                                           intSetting(base + SettingsPath::WindowHeight, 0), size(), avail);
    resize(r.size());
    move(r.topLeft());
}

void TForm1::reopenClients()
{
    // Every open flag is cleared first, so only the windows reopened below count as open.
    for (RClient &c : FClients)
        c.isOpen = false;
    const bool serviceModules = boolSetting(SettingsPath::ServiceModules);
    // Only clients that ReopenableClients allows for the current service state are considered, and
    // of those only the ones saved as open.
    for (int id : ReopenableClients(serviceModules, FServiceMode)) {
        if (boolSetting(SettingsPath::WindowKey(id, SettingsPath::WindowOpen)))
            OpenClient(id);
    }
}

// ------------------------------------------------------------------------------------------------
// closing

void TForm1::CloseWithoutQuestion()
{
    // FNoQuestion skips the exit confirmation once; closeEvent resets it.
    FNoQuestion = true;
    close();
}

void TForm1::CloseOnTermination(std::function<void()> done)
{
    // A later callback replaces an earlier one even while the first request is still running; a
    // null callback keeps the one already stored.
    if (done)
        FAfterTermination = std::move(done);
    if (FTerminating)
        return; // a second request: the first one is on its way
    FTerminating = true;
    FTerminationRounds = 0;
    terminationStep();
}

void TForm1::terminationStep()
{
    // The cancelled dialogs' event loops end first; code after a cancelled dialog may open the
    // next one, which goes the same way.
    constexpr int MaxRounds = 40;
    // Each round cancels what is open and waits 20 ms for the dialogs' event loops to unwind.
    // Rounds stop when nothing is open or at the 40th, so there are at most 39 waits, about 0.8 s,
    // before the window closes anyway.
    if (CancelOpenDialogs() > 0 && ++FTerminationRounds < MaxRounds) {
        QTimer::singleShot(20, this, [this] { terminationStep(); });
        return;
    }
    // The close skips the question; a window that is already hidden is not closed again.
    if (isVisible())
        CloseWithoutQuestion();
    if (FAfterTermination) {
        // The callback is moved out and the member cleared before the call, so it runs only once.
        const std::function<void()> after = std::move(FAfterTermination);
        FAfterTermination = nullptr;
        after();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Before the first show nothing has been loaded or locked, so there is nothing to save.
    if (FStartupRefused || !FFirstShowDone) {
        // a refused second start leaves the running program's settings alone
        event->accept();
        return;
    }
    // Once a close has passed the question, later close events are accepted without asking or
    // saving again.
    if (FClosing) {
        event->accept();
        return;
    }
    // Confirmation defaults to on when the setting cannot be read.
    if (!FNoQuestion && boolSetting(SettingsPath::ConfirmExit, true)) {
        if (!AskYesNo(tr("Programm wirklich beenden?"))) {
            event->ignore();
            return;
        }
    }
    FNoQuestion = false;
    FClosing = true;
    FTimer1->stop();
    FMonitor->Stop();
    FMonitor->StopPortSearch();
    FTimersRunning = false;

    const QString base = SettingsPath::WindowGroup(ClientId::Monitor);
    try {
        // For a maximised or minimised window the normal geometry is stored, so the next start
        // gets the unmaximised size; otherwise the frame position and the client size are stored.
        const QRect g = (isMaximized() || isMinimized()) ? normalGeometry() : QRect(pos(), size());
        FSettings->SetInt(base + SettingsPath::WindowHeight, g.height());
        FSettings->SetInt(base + SettingsPath::WindowWidth, g.width());
        FSettings->SetInt(base + SettingsPath::WindowTop, g.top());
        FSettings->SetInt(base + SettingsPath::WindowLeft, g.left());
        // Open flags are written before the windows are closed below, so they record what was open
        // at exit; a TSettingsError skips the remaining writes but not the save.
        for (int id = 0; id < ClientCount; ++id)
            FSettings->SetBool(SettingsPath::WindowKey(id, SettingsPath::WindowOpen), FClients[id].isOpen);
    } catch (const TSettingsError &) {
    }
    for (TQorForm *form : DeviceWindows()) {
        if (IsFormShown(form))
            form->frameWidget()->close();
    }
    QString err;
    if (!SaveProgramSettingsFile(*FSettings, &err)) {
        const QString text =
            tr("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:") + QLatin1Char('\n') + err;
        // on a termination request nobody may be there to close a box
        if (FTerminating)
            qWarning("%s", qPrintable(text));
        else
            ShowWarning(text);
    }
    // The monitor shuts down only after saving, and the lock is released last.
    FMonitor->Shutdown();
    if (FLock)
        FLock->unlock();
    event->accept();
}

// ------------------------------------------------------------------------------------------------
// operator dialogs

bool TForm1::AskYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("Nein"), QMessageBox::NoRole);
    // No is the default button, so Enter does not confirm; every way of closing the box other than
    // Yes returns false.
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void TForm1::ShowWarning(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void TForm1::ShowRefusal(const QString &text)
{
    // centred on the screen, the main window is not placed yet
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Sorvex"), text);
    box.exec();
}

bool TForm1::AdjustmentWarningAccepted()
{
    // The warning dialog is reused; only its OK button accepts.
    return FWarn->exec() == QDialog::Accepted;
}

bool TForm1::RunSettingsDialog()
{
    return RunProgramSettingsDialog(*FSettings, this);
}

void TForm1::RunAboutBox()
{
    FAbout->SetVersion(FVersion);
    FAbout->exec();
}

void TForm1::actSystemMessagesExecute()
{
    // Toggles: a visible, unminimised window closes, and a hidden or minimised one is restored and
    // raised.
    if (FSysMeld->isVisible() && !FSysMeld->isMinimized()) {
        FSysMeld->close();
    } else {
        FSysMeld->showNormal();
        FSysMeld->raise();
    }
    // Focus returns to the main window either way.
    activateWindow();
}

void TForm1::actProgramSettingsExecute()
{
    // Nothing happens while the link is held; updateLinkActions also disables the action during
    // that time.
    if (FMonitor->LinkHeld())
        return;
    if (!RunSettingsDialog())
        return;
    QString err;
    if (!SaveProgramSettingsFile(*FSettings, &err))
        ShowWarning(tr("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:") + QLatin1Char('\n') + err);
    // Applies the settings without reloading the file, so the values just edited in memory take
    // effect even when saving failed.
    ApplySettings(false);
}

void TForm1::actAdjustmentExecute()
{
    // The warning is skipped in service mode and when the window is already open, in which case
    // OpenClient only brings it forward.
    if (!FServiceMode && !ClientIsOpen(ClientId::Adjustment) && !AdjustmentWarningAccepted())
        return;
    OpenClient(ClientId::Adjustment);
}

// ------------------------------------------------------------------------------------------------
// client windows

bool TForm1::IsFormShown(TQorForm *form)
{
    if (!form)
        return false;
    // a minimized child hides its widget, but it is still open and keeps working
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        return sub->isVisible();
    return form->isVisible();
}

QList<TQorForm *> TForm1::DeviceWindows() const
{
    // Children of this window plus top-level forms that live outside it, each listed once.
    QList<TQorForm *> forms = findChildren<TQorForm *>();
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (auto *f = qobject_cast<TQorForm *>(w); f && !forms.contains(f))
            forms.append(f);
    }
    return forms;
}

TQorForm *TForm1::ClientWindow(int clientId) const
{
    if (clientId < 0 || clientId >= ClientCount)
        return nullptr;
    // System messages is answered by the window created in the constructor, not by FClientWindows.
    if (clientId == ClientId::SystemMessages)
        return FSysMeld;
    // Null once that client's window has been destroyed, because FClientWindows holds guarded
    // pointers.
    return FClientWindows[clientId].data();
}

TQorForm *TForm1::OpenClient(int clientId)
{
    if (clientId < 0 || clientId >= ClientCount)
        return nullptr;
    if (clientId == ClientId::SystemMessages) {
        FSysMeld->showNormal();
        FSysMeld->raise();
        return FSysMeld;
    }
    TQorForm *existing = FClientWindows[clientId].data();
    // An existing window is reused only while its open flag is set; otherwise a new one is made
    // below.
    if (FClients[clientId].isOpen && existing) {
        QWidget *frame = existing->frameWidget();
        if (frame->isMinimized())
            frame->showNormal();
        frame->show();
        frame->raise();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(frame))
            FMdi->setActiveSubWindow(sub);
        return existing;
    }
    const TClientWindowFactory factory = ClientWindowFactory(clientId);
    if (!factory)
        return nullptr;
    // Requested with no parent; the isWindow check below handles either outcome.
    TQorForm *form = factory(*this, nullptr);
    if (!form)
        return nullptr;
    // A window that set no ID of its own gets the one it was opened for, so RouteOrder can match
    // its orders.
    if (form->ClientID() < 0)
        form->setClientID(clientId);
    FClientWindows[clientId] = form;
    if (form->isWindow()) {
        // the sub-window takes the window's size over; a first opening needs the designed one
        if (form->testAttribute(Qt::WA_Resized) && !form->designSize().isValid())
            form->setDesignSize(form->size());
        QMdiSubWindow *sub = FMdi->addSubWindow(form);
        // Closing the sub-window deletes it together with the form inside.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(form->windowTitle());
        connect(form, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        // the sub-window goes when the window closes (a window may close itself)
        connect(form, &QObject::destroyed, sub, [sub] { sub->close(); });
        sub->show();
        // a window wider or taller than the area starts at its top left corner, not beyond it
        if (sub->x() < 0 || sub->y() < 0)
            sub->move(qMax(0, sub->x()), qMax(0, sub->y()));
    } else {
        form->show();
    }
    // A new window wants ticks at the full rate at once, not after a long sleeping interval.
    tickSoon();
    return form;
}

void TForm1::SetClientOpen(int clientId, bool open)
{
    // Out-of-range IDs are ignored.
    if (clientId >= 0 && clientId < ClientCount)
        FClients[clientId].isOpen = open;
}

// ------------------------------------------------------------------------------------------------
// the monitor's reports and routing

void TForm1::bindMonitor()
{
    connect(FMonitor->SerialPort(), &TfRS232::dataSent, this, [this] {
        FStatusPanels->FlashDataPanel();
        // Sent data wakes a sleeping tick, so the reply is handled at the full rate.
        tickSoon();
    });
    connect(FMonitor, &TDeviceMonitor::onlineChanged, this, [this] { tickSoon(); });
    // Both slots run in connection order: the tick is pulled forward first, then the panel and the
    // windows learn the new state.
    connect(FMonitor, &TDeviceMonitor::onlineChanged, this, &TForm1::onOnlineChanged);
    connect(FMonitor, &TDeviceMonitor::orderFinished, this, &TForm1::RouteOrder);
    connect(FMonitor, &TDeviceMonitor::deviceMessage, this, &TForm1::onDeviceMessage);
    connect(FMonitor, &TDeviceMonitor::report, this, &TForm1::ReportMessage);
    connect(FMonitor, &TDeviceMonitor::info, this, &TForm1::ReportInfo);
    connect(FMonitor, &TDeviceMonitor::linkHeldChanged, this, [this] { updateLinkActions(); });
    connect(FMonitor, &TDeviceMonitor::portSearchStarted, this, [this] { FSysMeld->show(); });
    connect(FMonitor, &TDeviceMonitor::portChanged, this, [this](const QString &name, bool failed) {
        FStatusPanels->SetPortPanel(name);
        FStatusPanels->SetPortPanelError(failed);
        if (!failed)
            FStatusPanels->ClearStatusMessage();
    });
}

void TForm1::QueueCommand(int sender, const QString &text, int tag)
{
    FMonitor->QueueCommand(sender, text, tag);
}

int TForm1::OrderCount() const
{
    return FMonitor->OrderCount();
}

void TForm1::RouteOrder(const TOrder &order)
{
    // The data is decoded once per order and delivered to every shown window whose client ID
    // matches the sender; a closed or hidden window gets nothing.
    const QString text = FromDeviceBytes(order.RXData);
    for (TQorForm *form : DeviceWindows()) {
        if (form->ClientID() == order.Sender && IsFormShown(form))
            form->Guarded([&] { form->RXData(order.Status, order.TXTag, text); });
    }
}

void TForm1::onDeviceMessage(const QString &text, bool damaged)
{
    // a damaged message is still the pump's word: shown, but marked
    if (damaged)
        ReportColoredMessage(tr("Pumpe: %1 (Meldung gestört, Prüfsumme falsch)").arg(text), SorvexColors::Blue());
    else
        ReportColoredMessage(tr("Pumpe") + QStringLiteral(": ") + text, SorvexColors::Blue());
}

void TForm1::onOnlineChanged(bool online)
{
    FStatusPanels->SetOnlinePanel(online);
    for (TQorForm *form : DeviceWindows()) {
        if (IsFormShown(form))
            form->Guarded([form, online] { form->SetOnOffLine(online); });
    }
}

// ------------------------------------------------------------------------------------------------
// report services

void TForm1::ReportMessage(const QString &text, bool alarm)
{
    // The status bar takes every text, the empty one too; the system messages get only non-empty
    // ones.
    FStatusPanels->SetStatusMessage(text, alarm);
    if (text.isEmpty())
        return;
    if (alarm)
        FSysMeld->AddSystemMessage(QStringLiteral(" ALARM: ") + text, SorvexColors::Red(), false);
    else
        FSysMeld->AddSystemMessage(QStringLiteral("      : ") + text, QColor(Qt::black), true);
}

void TForm1::ReportColoredMessage(const QString &text, const QColor &color)
{
    // Coloured messages never count as alarms in the status bar.
    FStatusPanels->SetStatusMessage(text, false);
    if (!text.isEmpty())
        FSysMeld->AddSystemMessage(QStringLiteral("      : ") + text, color, true);
}

void TForm1::ReportInfo(const QString &text)
{
    ReportColoredMessage(text, QColor(Qt::black));
}

void TForm1::ShowSystemMessages()
{
    // Unlike the menu action this only shows the window; one that is already visible is just
    // raised.
    if (FSysMeld->isHidden() || FSysMeld->isMinimized())
        FSysMeld->showNormal();
    FSysMeld->raise();
}

void TForm1::SetOnlinePanel(bool online)
{
    FStatusPanels->SetOnlinePanel(online);
}

// ------------------------------------------------------------------------------------------------
// link controls (the monitor's)

void TForm1::ConnectToConfiguredPort()
{
    FMonitor->ConnectToConfiguredPort();
}

void TForm1::BlockLink()
{
    FMonitor->BlockLink();
}

void TForm1::updateLinkActions()
{
    const bool held = FMonitor->LinkHeld();
    // While the link is held, the settings dialog and the port search stay disabled, matching the
    // check in actProgramSettingsExecute.
    Action(QStringLiteral("actProgramSettings"))->setEnabled(!held);
    Action(QStringLiteral("actPortSearch"))->setEnabled(!held);
}

void TForm1::StartPortSearch()
{
    FMonitor->StartPortSearch();
}

void TForm1::SetOnOffline(bool online)
{
    FMonitor->SetOnOffline(online);
}

void TForm1::SetDeviceState(int state)
{
    FMonitor->SetDeviceState(state);
}

// ------------------------------------------------------------------------------------------------
// tick

void TForm1::Timer1Timer()
{
    // The timer is stopped and restarted with a fresh interval on each tick; a tick that ran while
    // the timer was stopped, or during closing, does not start it again.
    const bool wasActive = FTimer1->isActive();
    FTimer1->stop();
    FStatusPanels->StatusBarTick();
    FMonitor->PollTick();
    // Each shown window gets TickInterval as the elapsed time, whatever interval actually passed.
    for (TQorForm *form : DeviceWindows()) {
        if (IsFormShown(form))
            form->Guarded([form] { form->TimerEvent(TickInterval); });
    }
    if (wasActive && FTimersRunning && !FClosing)
        FTimer1->start(NextTickMs());
}

int TForm1::NextTickMs() const
{
    // Ticks stay at the full rate while the data panel's timeout counter runs, while any client
    // window exists, or while any device window other than system messages is shown.
    if (FStatusPanels->Panel(TStatusPanels::PanelData).TimeoutCounter > 0)
        return TickInterval;
    for (const QPointer<TQorForm> &form : FClientWindows)
        if (form)
            return TickInterval;
    // the system messages have nothing to do on a tick
    for (TQorForm *form : DeviceWindows())
        if (form != FSysMeld && IsFormShown(form))
            return TickInterval;
    // Otherwise the next tick waits for the monitor's next poll, clamped between TickInterval and
    // FastPollMs.
    return int(qBound(qint64(TickInterval), FMonitor->MsUntilNextPoll(), qint64(TDeviceMonitor::FastPollMs)));
}

void TForm1::tickSoon()
{
    // something is due before the sleeping tick: the full rate again from the next tick on
    if (FTimersRunning && !FClosing && FTimer1->isActive() && FTimer1->remainingTime() > TickInterval)
        FTimer1->start(TickInterval);
}

// ------------------------------------------------------------------------------------------------
// the status panel's controls

QLabel *TForm1::ErrorPanel() const
{
    // These accessors hand out the status panel's widgets so that other code can update them
    // directly.
    return FStatusPanel->ErrorPanel();
}

QLabel *TForm1::StateField() const
{
    return FStatusPanel->StateField();
}

TLed *TForm1::AlarmLed() const
{
    return FStatusPanel->AlarmLed();
}

TLed *TForm1::RunLed() const
{
    return FStatusPanel->RunLed();
}

TBarGauge *TForm1::BatteryGauge() const
{
    return FStatusPanel->BatteryGauge();
}

QWidget *TForm1::ClimatePanel() const
{
    return FStatusPanel->ClimatePanel();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // a minimised window paints nothing; its fields are drawn as they are when it comes back
    if (event->type() == QEvent::WindowStateChange && centralWidget())
        for (QWidget *part : {centralWidget(), static_cast<QWidget *>(statusBar())})
            part->setUpdatesEnabled(!isMinimized());
    QMainWindow::changeEvent(event);
}
