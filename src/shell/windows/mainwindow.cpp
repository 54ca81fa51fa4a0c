#include "mainwindow.h"

#include "clientregistry.h"
#include "colors.h"
#include "dialogs.h"
#include "language.h"
#include "qorform.h"
#include "statuspanels.h"
#include "sysmeld.h"
#include "settingsaccess.h"

#include "link/command.h"
#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/rs232.h"
#include "widgets/bargauge.h"
#include "widgets/led.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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

const QSize kDesignSize(822, 548);

struct ClientAction
{
    const char *name;
    int client;
};

// Menu actions that open a client window.
const ClientAction kClientActions[] = {
    {"actDeviceSettings", 1},  {"actSamplingData", 10},   {"actDeviceView", 11},
    {"actAdjustment", 9},      {"actFirmwareUpgrade", 3}, {"actTextConfig", 5},
    {"actManualControl", 6},   {"actServiceInformation", 12}, {"actCounterValues", 2},
    {"actMemoryMonitor", 7},   {"actLongTimeTest", 8},
};

const char *const kServiceActions[] = {"actAdjustment", "actFirmwareUpgrade", "actTextConfig",
                                       "actManualControl", "actServiceInformation"};
const char *const kService2Actions[] = {"actCounterValues", "actMemoryMonitor", "actLongTimeTest"};

QLabel *ValueField(const QString &objectName, int minWidth, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    // explicit roles: inside the tool bar a label would inherit the bar's background role
    l->setBackgroundRole(QPalette::Window);
    l->setForegroundRole(QPalette::WindowText);
    return l;
}

QLabel *Caption(const QString &objectName, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    return l;
}

void RetainSpace(QWidget *w)
{
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

} // namespace

// ------------------------------------------------------------------------------------------------
// creation

TForm1::TForm1(const QStringList &args, const QString &startFolder, QWidget *parent)
    : QMainWindow(parent), FArgs(args)
{
    setObjectName(QStringLiteral("Form1"));
    FStartFolder = startFolder;
    FClock.start();

    // 1. the program settings with their defaults
    FOwnSettings = CreateProgramSettings();
    FSettings = FOwnSettings.get();

    FRS232 = new TfRS232(this);
    connect(FRS232, &TfRS232::dataSent, this, [this] { FStatusPanels->FlashDataPanel(); });
    connect(FRS232, &TfRS232::portFailed, this, [this] { onPortFailed(); });

    FMdi = new QMdiArea(this);
    FMdi->setObjectName(QStringLiteral("MdiArea"));
    FMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *central = new QWidget(this);
    auto *cl = new QVBoxLayout(central);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(0);
    createActions();
    createMenus();
    createToolBar();
    createStatusPanel();
    cl->addWidget(FStatusPanel);
    cl->addWidget(FMdi, 1);
    setCentralWidget(central);

    // 2. status bar with the tick interval; the timers stay stopped
    FStatusPanels = new TStatusPanels(this);
    FStatusPanels->InitStatusBar(TickInterval, statusBar());
    FTimer1 = new QTimer(this);
    FTimer1->setInterval(TickInterval);
    connect(FTimer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    FTimer2 = new QTimer(this);
    FTimer2->setInterval(LinkWatchInterval);
    connect(FTimer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    FComSearchTimer = new QTimer(this);
    FComSearchTimer->setInterval(1000);
    connect(FComSearchTimer, &QTimer::timeout, this, &TForm1::ComSearchTimerTimer);

    // 3. program version
    QString version;
    if (GetFileVersionText(version))
        FVersion = version;
    else
        FVersion.clear();

    // 4. command line
    const TCommandLine cmd = ParseCommandLine(FArgs);
    FServiceMode = cmd.Service;

    // 5. settings file
    FSettingsFile = SelectProgramSettingsFile(*FSettings, FArgs, FStartFolder);

    // 6. language (the file is not read yet: the default, German)
    SwitchProgramLanguage(intSetting(QStringLiteral("General/ProgLang"), 0));
    retranslateUi();

    // the traffic log takes its folder from the settings
    FTrafficLog.SetFolderAccess(
        [this] { return strSetting(QStringLiteral("Paths/Log")); },
        [this](const QString &folder) {
            try {
                FSettings->SetStr(QStringLiteral("Paths/Log"), folder);
            } catch (const TSettingsError &) {
            }
        });
    FTrafficLog.SetStatusCallbacks([this] { FStatusPanels->ClearStatusMessage(); },
                                   [this](const QString &text) { FStatusPanels->SetStatusMessage(text, false); });
    FTrafficLog.SetFailureCallback([this](const QString &text) { ReportMessage(text, true); });

    // the other windows of the program
    FSysMeld = new TfSysMeld(*this, this);
    FWarn = new TfWarn(this);
    FAbout = new TFormAbout(this);
    FAbout->SetVersion(FVersion);

    resize(kDesignSize);
    updateServiceVisibility();
}

TForm1::~TForm1()
{
    FTimer1->stop();
    FTimer2->stop();
    FComSearchTimer->stop();
    if (FWorker)
        FWorker->stop();
    FWorker.reset();
    // device windows go while the settings and the link they use still exist
    const auto subs = FMdi->subWindowList();
    for (QMdiSubWindow *sub : subs)
        delete sub;
    QList<QPointer<TQorForm>> forms;
    for (TQorForm *form : findChildren<TQorForm *>())
        forms << form;
    for (const QPointer<TQorForm> &form : forms)
        delete form.data();
    FSysMeld = nullptr;
}

TSettings &TForm1::Settings()
{
    return *FSettings;
}

bool TForm1::boolSetting(const QString &path, bool deflt) const
{
    try {
        return FSettings->GetBool(path);
    } catch (const TSettingsError &) {
        return deflt;
    }
}

QString TForm1::strSetting(const QString &path) const
{
    try {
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

    connect(Action(QStringLiteral("actSystemMessages")), &QAction::triggered, this, [this] { actSystemMessagesExecute(); });
    connect(Action(QStringLiteral("actProgramSettings")), &QAction::triggered, this, [this] { actProgramSettingsExecute(); });
    connect(Action(QStringLiteral("actPortSearch")), &QAction::triggered, this, [this] { StartPortSearch(); });
    connect(Action(QStringLiteral("actExit")), &QAction::triggered, this, &QWidget::close);
    connect(Action(QStringLiteral("actAbout")), &QAction::triggered, this, [this] { RunAboutBox(); });
    for (const auto &ca : kClientActions) {
        QAction *a = Action(QString::fromLatin1(ca.name));
        const int id = ca.client;
        if (id == 9)
            connect(a, &QAction::triggered, this, [this] { actAdjustmentExecute(); });
        else
            connect(a, &QAction::triggered, this, [this, id] { OpenClient(id); });
    }
}

void TForm1::createMenus()
{
    QMenuBar *bar = menuBar();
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
    Action(QStringLiteral("actOpenWindows"))->setMenu(FMenuOpenWindows);
    FMenuWindow->addAction(Action(QStringLiteral("actOpenWindows")));
    connect(FMenuOpenWindows, &QMenu::aboutToShow, this, [this] { fillOpenWindowsMenu(); });
    connect(Action(QStringLiteral("actOpenWindows")), &QAction::triggered, this, [this] {
        fillOpenWindowsMenu();
        FMenuOpenWindows->popup(QCursor::pos());
    });
}

void TForm1::fillOpenWindowsMenu()
{
    FMenuOpenWindows->clear();
    const auto subs = FMdi->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        QAction *a = FMenuOpenWindows->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == FMdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] {
            if (sub->isMinimized())
                sub->showNormal();
            FMdi->setActiveSubWindow(sub);
        });
    }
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
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FToolBar->addWidget(spacer);
    auto *stateBox = new QWidget(FToolBar);
    auto *sl = new QHBoxLayout(stateBox);
    sl->setContentsMargins(4, 0, 6, 0);
    FLblStatus = Caption(QStringLiteral("lblStatus"), stateBox);
    FState = ValueField(QStringLiteral("panBiStatus"), 150, stateBox);
    QFont bold = FState->font();
    bold.setBold(true);
    FState->setFont(bold);
    FAlarmLed = new TLed(SorvexColors::Red(), stateBox);
    FAlarmLed->setObjectName(QStringLiteral("ledAlarm"));
    FAlarmLed->setState(TLed::State::Blink);
    FAlarmLed->setFixedSize(18, 18);
    RetainSpace(FAlarmLed);
    FAlarmLed->setVisible(false);
    FRunLed = new TLed(SorvexColors::Yellow(), stateBox);
    FRunLed->setObjectName(QStringLiteral("ledRun"));
    FRunLed->setState(TLed::State::Blink);
    FRunLed->setFixedSize(18, 18);
    RetainSpace(FRunLed);
    FRunLed->setVisible(false);
    sl->addWidget(FLblStatus);
    sl->addWidget(FState);
    sl->addWidget(FAlarmLed);
    sl->addWidget(FRunLed);
    RetainSpace(FLblStatus);
    RetainSpace(FState);
    FLblStatus->setVisible(false);
    FState->setVisible(false);
    FToolBar->addWidget(stateBox);
}

void TForm1::createStatusPanel()
{
    FStatusPanel = new QWidget(this);
    FStatusPanel->setObjectName(QStringLiteral("panStatus"));
    auto *hl = new QHBoxLayout(FStatusPanel);
    hl->setContentsMargins(4, 4, 4, 4);

    FErrorPanel = new QLabel(FStatusPanel);
    FErrorPanel->setObjectName(QStringLiteral("panError"));
    FErrorPanel->setAutoFillBackground(true);
    QPalette ep = FErrorPanel->palette();
    ep.setColor(QPalette::Window, SorvexColors::Red());
    ep.setColor(QPalette::WindowText, Qt::white);
    FErrorPanel->setPalette(ep);
    QFont ef = FErrorPanel->font();
    ef.setBold(true);
    FErrorPanel->setFont(ef);
    FErrorPanel->setMargin(4);
    FErrorPanel->setWordWrap(true);
    FErrorPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FErrorPanel->setMinimumWidth(220);
    FErrorPanel->setMaximumWidth(440);
    FErrorPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    FErrorPanel->setToolTip(QString());
    FErrorPanel->installEventFilter(this);
    FErrorPanel->setVisible(false);
    hl->addWidget(FErrorPanel);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    FLblSerNr = Caption(QStringLiteral("lblSerNr"), FStatusPanel);
    FSerNr = ValueField(QStringLiteral("panSerNr"), 80, FStatusPanel);
    FLblFirmware = Caption(QStringLiteral("lblFirmware"), FStatusPanel);
    FFirmware = ValueField(QStringLiteral("panFirmware"), 80, FStatusPanel);
    FLblRunTime = Caption(QStringLiteral("lblRunTime"), FStatusPanel);
    FRunTime = ValueField(QStringLiteral("panRunTime"), 70, FStatusPanel);
    auto *runUnit = Caption(QStringLiteral("lblRunTimeUnit"), FStatusPanel);
    runUnit->setText(QStringLiteral("hh:mm"));
    FLblVolume = Caption(QStringLiteral("lblVolume"), FStatusPanel);
    FVolume = ValueField(QStringLiteral("panVolume"), 70, FStatusPanel);
    auto *volUnit = Caption(QStringLiteral("lblVolumeUnit"), FStatusPanel);
    volUnit->setText(QStringLiteral("NL"));
    FLblBattery = Caption(QStringLiteral("lblBattery"), FStatusPanel);
    FBattery = new TBarGauge(FStatusPanel);
    FBattery->setObjectName(QStringLiteral("gaugeBattery"));
    FBattery->setRange(0, 100);
    FBattery->setPosition(0);
    FBattery->setMinimumWidth(100);

    // three rows: identity | counters and battery | climate
    grid->addWidget(FLblSerNr, 0, 0);
    grid->addWidget(FSerNr, 0, 1);
    grid->addWidget(FLblFirmware, 1, 0);
    grid->addWidget(FFirmware, 1, 1);
    grid->setColumnMinimumWidth(2, 10);
    grid->addWidget(FLblRunTime, 0, 3);
    grid->addWidget(FRunTime, 0, 4);
    grid->addWidget(runUnit, 0, 5);
    grid->addWidget(FLblVolume, 1, 3);
    grid->addWidget(FVolume, 1, 4);
    grid->addWidget(volUnit, 1, 5);
    grid->addWidget(FLblBattery, 2, 3);
    grid->addWidget(FBattery, 2, 4, 1, 2);
    grid->setColumnMinimumWidth(6, 10);

    // climate values, shown only with climate sensors
    FClimatePanel = new QWidget(FStatusPanel);
    FClimatePanel->setObjectName(QStringLiteral("panClimate"));
    auto *cl = new QGridLayout(FClimatePanel);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setHorizontalSpacing(6);
    cl->setVerticalSpacing(3);
    FLblTemp = Caption(QStringLiteral("lblTemp"), FClimatePanel);
    FTemp = ValueField(QStringLiteral("panTemp"), 50, FClimatePanel);
    FTempUnit = Caption(QStringLiteral("lblTempUnit"), FClimatePanel);
    FLblHumidity = Caption(QStringLiteral("lblHumidity"), FClimatePanel);
    FHumidity = ValueField(QStringLiteral("panHumidity"), 50, FClimatePanel);
    FHumidityUnit = Caption(QStringLiteral("lblHumidityUnit"), FClimatePanel);
    FLblPressure = Caption(QStringLiteral("lblPressure"), FClimatePanel);
    FPressureVal = ValueField(QStringLiteral("panPressure"), 50, FClimatePanel);
    auto *pressUnit = Caption(QStringLiteral("lblPressureUnit"), FClimatePanel);
    pressUnit->setText(QStringLiteral("mbar"));
    cl->addWidget(FLblTemp, 0, 0);
    cl->addWidget(FTemp, 0, 1);
    cl->addWidget(FTempUnit, 0, 2);
    cl->addWidget(FLblHumidity, 1, 0);
    cl->addWidget(FHumidity, 1, 1);
    cl->addWidget(FHumidityUnit, 1, 2);
    cl->addWidget(FLblPressure, 2, 0);
    cl->addWidget(FPressureVal, 2, 1);
    cl->addWidget(pressUnit, 2, 2);
    for (QLabel *unit : {FTempUnit, FHumidityUnit, pressUnit})
        unit->setMinimumWidth(QFontMetrics(unit->font()).horizontalAdvance(QStringLiteral("mbar")) + 2);
    grid->addWidget(FClimatePanel, 0, 7, 3, 1);
    FClimatePanel->setVisible(false);

    hl->addLayout(grid);
    hl->addStretch(1);
}

void TForm1::retranslateUi()
{
    setWindowTitle(QStringLiteral("Sorvex"));
    struct Cap { const char *action; const char *text; };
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

    FLblStatus->setText(tr("Status"));
    FLblSerNr->setText(tr("Serien-Nr."));
    FLblFirmware->setText(tr("Firmware-Version"));
    FLblRunTime->setText(tr("Gesamtlaufzeit"));
    FLblVolume->setText(tr("Gesamtvolumen"));
    FLblTemp->setText(tr("Temp."));
    FLblHumidity->setText(tr("Feuchte"));
    FLblPressure->setText(tr("Druck"));
    // the battery caption carries the charge level in service mode
    const QString level = FLblBattery->property("chargeLevel").toString();
    FLblBattery->setText(FServiceMode && !level.isEmpty() ? tr("Akku") + QLatin1Char(' ') + level : tr("Akku"));
    // values from the device in the language's number format
    if (!FRawBattery.isEmpty())
        FBattery->setText(LocalizeDecimal(FRawBattery) + QStringLiteral(" V"));
    if (FTemp->text() != QLatin1String("???"))
        FTemp->setText(LocalizeDecimal(FRawTemp));
    if (FHumidity->text() != QLatin1String("???"))
        FHumidity->setText(LocalizeDecimal(FRawHumidity));
    if (FPressureVal->text() != QLatin1String("???"))
        FPressureVal->setText(LocalizeDecimal(FRawPressure));
    fitStateField();
    showStateText();
    if (FErrorPanel->isVisible())
        fillErrorPanel();
}

void TForm1::updateServiceVisibility()
{
    const bool service = FServiceMode || boolSetting(QStringLiteral("General/ServiceModules"));
    FMenuService->menuAction()->setVisible(service);
    for (const char *name : kServiceActions) {
        QAction *a = Action(QString::fromLatin1(name));
        a->setVisible(service);
        a->setEnabled(service);
    }
    FMenuService2->menuAction()->setVisible(FServiceMode);
    for (const char *name : kService2Actions)
        Action(QString::fromLatin1(name))->setVisible(FServiceMode);
    // a window that no module provides cannot be opened
    for (const auto &ca : kClientActions) {
        QAction *a = Action(QString::fromLatin1(ca.name));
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
    if (!FFirstShowDone) {
        FFirstShowDone = true;
        firstShow();
    }
}

void TForm1::startWorker()
{
    FWorker = std::make_unique<TDeviceCommThread>([this](const TOrder &order) { FinishedOrder(order); },
                                                  [this](const TDeviceMessage &message) { DebugMessage(message); });
    ConnectWorkerToPort(*FWorker, *FRS232);
    AttachTrafficLog(FTrafficLog, *FRS232, *FWorker);
    FWorker->start();
}

QString TForm1::LockFileName()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("Sorvex-PUMPE.lock"));
}

void TForm1::firstShow()
{
    // 7. the order worker
    startWorker();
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
    if (!FStartupRefused)
        FStartupDone = true;
}

void TForm1::ApplySettings(bool firstTime)
{
    // 9. timers off, read the settings file (at start only: later the settings in memory are the
    // ones to apply, whether or not the file could take them)
    FTimer1->stop();
    FTimer2->stop();
    FTimersRunning = false;
    QStringList loadErrors;
    if (firstTime && !LoadProgramSettingsFile(*FSettings, &loadErrors))
        for (const QString &text : std::as_const(loadErrors))
            ReportMessage(text, true);
    FTrafficLog.SetLoggingOn(FSettings->TrafficLogEnabled());

    // 10. language: formats, main window texts; device windows relabel on QEvent::LanguageChange
    SwitchProgramLanguage(intSetting(QStringLiteral("General/ProgLang"), 0));
    retranslateUi();

    // 11. one program at a time
    if (firstTime) {
        FLock = std::make_unique<QLockFile>(LockFileName());
        FLock->setStaleLockTime(0); // only a lock of a process that is gone is stale
        if (!FLock->tryLock(0)) {
            FLock.reset();
            FStartupRefused = true;
            ShowRefusal(tr("Anwendung läuft bereits!\nEin zweiter Start ist nicht möglich."));
            // the program ends with its last window; main() reports the refusal in its exit code
            QTimer::singleShot(0, this, [this] { close(); });
            return;
        }
    }

    // 12. service menu
    updateServiceVisibility();

    // 13. layout and windows of the last run
    if (firstTime) {
        restoreMainWindowPosition();
        reopenClients();
    }

    // 14. the link; while the firmware upgrade holds the port, the upgrade gives it back itself
    if (!FLinkHeld)
        ConnectToConfiguredPort();
    FTimer1->start();
    FTimer2->start();
    FTimersRunning = true;
}

void TForm1::restoreMainWindowPosition()
{
    const QString base = QStringLiteral("WinPos/Client_0/");
    QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect r = RestoredMainWindowRect(intSetting(base + QStringLiteral("Top"), 8),
                                           intSetting(base + QStringLiteral("Left"), 8),
                                           intSetting(base + QStringLiteral("Width"), 0),
                                           intSetting(base + QStringLiteral("Height"), 0), size(), avail);
    resize(r.size());
    move(r.topLeft());
}

void TForm1::reopenClients()
{
    for (RClient &c : FClients)
        c.isOpen = false;
    const bool serviceModules = boolSetting(QStringLiteral("General/ServiceModules"));
    for (int id : ReopenableClients(serviceModules, FServiceMode)) {
        if (boolSetting(QStringLiteral("WinPos/Client_%1/Open").arg(id)))
            OpenClient(id);
    }
}

// ------------------------------------------------------------------------------------------------
// closing

void TForm1::CloseWithoutQuestion()
{
    FNoQuestion = true;
    close();
}

void TForm1::CloseOnTermination(std::function<void()> done)
{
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
    if (CancelOpenDialogs() > 0 && ++FTerminationRounds < MaxRounds) {
        QTimer::singleShot(20, this, [this] { terminationStep(); });
        return;
    }
    if (isVisible())
        CloseWithoutQuestion();
    if (FAfterTermination) {
        const std::function<void()> after = std::move(FAfterTermination);
        FAfterTermination = nullptr;
        after();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (FStartupRefused || !FFirstShowDone) {
        // a refused second start leaves the running program's settings alone
        event->accept();
        return;
    }
    if (FClosing) {
        event->accept();
        return;
    }
    if (!FNoQuestion && boolSetting(QStringLiteral("General/ConfirmExit"), true)) {
        if (!AskYesNo(tr("Programm wirklich beenden?"))) {
            event->ignore();
            return;
        }
    }
    FNoQuestion = false;
    FClosing = true;
    FTimer1->stop();
    FTimer2->stop();
    FComSearchTimer->stop();
    FTimersRunning = false;

    const QString base = QStringLiteral("WinPos/Client_0/");
    try {
        const QRect g = (isMaximized() || isMinimized()) ? normalGeometry() : QRect(pos(), size());
        FSettings->SetInt(base + QStringLiteral("Height"), g.height());
        FSettings->SetInt(base + QStringLiteral("Width"), g.width());
        FSettings->SetInt(base + QStringLiteral("Top"), g.top());
        FSettings->SetInt(base + QStringLiteral("Left"), g.left());
        for (int id = 0; id < ClientCount; ++id)
            FSettings->SetBool(QStringLiteral("WinPos/Client_%1/Open").arg(id), FClients[id].isOpen);
    } catch (const TSettingsError &) {
    }
    for (TQorForm *form : DeviceWindows()) {
        if (IsFormShown(form))
            form->frameWidget()->close();
    }
    QString err;
    if (!SaveProgramSettingsFile(*FSettings, &err)) {
        const QString text = tr("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:") + QLatin1Char('\n') + err;
        // on a termination request nobody may be there to close a box
        if (FTerminating)
            qWarning("%s", qPrintable(text));
        else
            ShowWarning(text);
    }
    FTrafficLog.CloseTrafficLog();
    if (FWorker)
        FWorker->ClearOrders();
    FRS232->OpenPort(QString());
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
    if (FSysMeld->isVisible() && !FSysMeld->isMinimized()) {
        FSysMeld->close();
    } else {
        FSysMeld->showNormal();
        FSysMeld->raise();
    }
    activateWindow();
}

void TForm1::actProgramSettingsExecute()
{
    if (FLinkHeld)
        return;
    if (!RunSettingsDialog())
        return;
    QString err;
    if (!SaveProgramSettingsFile(*FSettings, &err))
        ShowWarning(tr("Konfiguration konnte nicht gespeichert werden.\nFehlermeldung:") + QLatin1Char('\n') + err);
    ApplySettings(false);
}

void TForm1::actAdjustmentExecute()
{
    if (!FServiceMode && !ClientIsOpen(9) && !AdjustmentWarningAccepted())
        return;
    OpenClient(9);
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
    if (clientId == 4)
        return FSysMeld;
    return FClientWindows[clientId].data();
}

TQorForm *TForm1::OpenClient(int clientId)
{
    if (clientId < 0 || clientId >= ClientCount)
        return nullptr;
    if (clientId == 4) {
        FSysMeld->showNormal();
        FSysMeld->raise();
        return FSysMeld;
    }
    TQorForm *existing = FClientWindows[clientId].data();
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
    TQorForm *form = factory(*this, nullptr);
    if (!form)
        return nullptr;
    if (form->ClientID() < 0)
        form->setClientID(clientId);
    FClientWindows[clientId] = form;
    if (form->isWindow()) {
        // the sub-window takes the window's size over; a first opening needs the designed one
        if (form->testAttribute(Qt::WA_Resized) && !form->designSize().isValid())
            form->setDesignSize(form->size());
        QMdiSubWindow *sub = FMdi->addSubWindow(form);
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
    return form;
}

void TForm1::SetClientOpen(int clientId, bool open)
{
    if (clientId >= 0 && clientId < ClientCount)
        FClients[clientId].isOpen = open;
}

// ------------------------------------------------------------------------------------------------
// orders and routing

void TForm1::QueueCommand(int sender, const QString &text, int tag)
{
    if (FLinkBlocked || !FWorker)
        return;
    // last line of defence: a line break would let the rest reach the pump as a command of its own
    const QString refused = CheckQueuedCommand(text);
    if (!refused.isEmpty()) {
        ReportMessage(tr("Befehl nicht gesendet: %1").arg(refused), true);
        return;
    }
    FWorker->AddOrder(BuildOrder(sender, text, tag));
}

int TForm1::OrderCount() const
{
    return FWorker ? FWorker->OrderCount() : 0;
}

void TForm1::FinishedOrder(const TOrder &order)
{
    if (order.Status != OrderAnswered && order.Status != OrderReserved && order.Status != OrderFailed)
        return;
    const QString text = FromDeviceBytes(order.RXData);
    if (FSearchProbePending && order.Sender == 0 && order.TXTag == FSearchProbeTag) {
        // the answer to the identity probe decides about the candidate, before it takes the
        // program online (which queues commands)
        FSearchProbePending = false;
        TDeviceInfo identity;
        if (order.Status == OrderAnswered && ParseIdentity(text, identity))
            confirmSearchCandidate();
        else
            ++FSearchFailedProbes;
    }
    if (order.Sender == 0) {
        RXData(order.Status, order.TXTag, text);
    } else {
        for (TQorForm *form : DeviceWindows()) {
            if (form->ClientID() == order.Sender && IsFormShown(form))
                form->Guarded([&] { form->RXData(order.Status, order.TXTag, text); });
        }
        if (order.Status == OrderAnswered
            && (text.contains(QLatin1String("TIS")) || text.contains(QLatin1String("TAS"))
                || text.contains(QLatin1String("TAH"))))
            RXData(order.Status, order.TXTag, text);
    }
    // a failed order means the link is gone: no need to wait for the watch timer
    if (order.Status != OrderAnswered)
        Timer2Timer();
}

void TForm1::DebugMessage(const TDeviceMessage &message)
{
    // a damaged message is still the pump's word: shown, but marked
    if (message.Damaged)
        ReportColoredMessage(tr("Pumpe: %1 (Meldung gestört, Prüfsumme falsch)").arg(message.Text), SorvexColors::Blue());
    else
        ReportColoredMessage(tr("Pumpe") + QStringLiteral(": ") + message.Text, SorvexColors::Blue());
}

// ------------------------------------------------------------------------------------------------
// report services

void TForm1::ReportMessage(const QString &text, bool alarm)
{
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
    if (FSysMeld->isHidden() || FSysMeld->isMinimized())
        FSysMeld->showNormal();
    FSysMeld->raise();
}

void TForm1::SetOnlinePanel(bool online)
{
    FStatusPanels->SetOnlinePanel(online);
}

// ------------------------------------------------------------------------------------------------
// connection

QString TForm1::ConfiguredPortName() const
{
    if (!FPortOverride.isEmpty())
        return FPortOverride;
    return strSetting(QStringLiteral("General/Com/ComPort"));
}

bool TForm1::OpenConfiguredPort()
{
    return openNamedPort(ConfiguredPortName());
}

bool TForm1::openNamedPort(const QString &name)
{
    FRS232->OpenPort(QString());
    if (!FRS232->SetPortParameters(115200, QLatin1Char('N'), 8, 2)) {
        ReportMessage(FRS232->GetLastPortError(), true);
        FStatusPanels->SetPortPanel(name);
        FStatusPanels->SetPortPanelError(true);
        return false;
    }
    FStatusPanels->SetPortPanel(name);
    if (FRS232->OpenPort(name.trimmed()) && FRS232->PortIsOpen()) {
        FStatusPanels->SetPortPanelError(false);
        FStatusPanels->ClearStatusMessage();
        FPortErrorReported = false;
        return true;
    }
    if (!FPortErrorReported) {
        QString err = FRS232->GetLastPortError();
        if (err.isEmpty())
            err = tr("Port %1 kann nicht geöffnet werden").arg(name);
        ReportMessage(err, true);
        FPortErrorReported = true;
    }
    FStatusPanels->SetPortPanelError(true);
    return false;
}

void TForm1::ConnectToConfiguredPort()
{
    if (FLinkHeld) {
        FLinkHeld = false;
        updateLinkActions();
    }
    if (!IsRealPortName(ConfiguredPortName())) {
        StartPortSearch();
        return;
    }
    OpenConfiguredPort();
    FLinkBlocked = false;
}

void TForm1::BlockLink()
{
    FLinkBlocked = true;
    if (FWorker)
        FWorker->ClearOrders();
    // The caller (the firmware upgrade) owns the port now: nothing that would close, reopen or
    // probe it may run until ConnectToConfiguredPort hands the link back.
    FLinkHeld = true;
    updateLinkActions();
}

void TForm1::updateLinkActions()
{
    Action(QStringLiteral("actProgramSettings"))->setEnabled(!FLinkHeld);
    Action(QStringLiteral("actPortSearch"))->setEnabled(!FLinkHeld);
}

void TForm1::StartPortSearch()
{
    if (FLinkHeld)
        return;
    ReportInfo(tr("Starte Suche nach Verbindungsport..."));
    FSysMeld->show();
    FLinkBlocked = true;
    if (FWorker)
        FWorker->ClearOrders();
    FPortOverride.clear(); // the operator asked for a search: the demo port is given up
    FSearchCandidate.clear();
    FSearchTried.clear();
    FSearchProbePending = false;
    try {
        FSettings->SetStr(QStringLiteral("General/Com/ComPort"), QStringLiteral("Auto"));
    } catch (const TSettingsError &) {
    }
    FComSearchTimer->start();
}

void TForm1::ComSearchTimerTimer()
{
    if (FLinkHeld)
        return;
    if (IsRealPortName(ConfiguredPortName())) {
        FComSearchTimer->stop();
        FSearchCandidate.clear();
        return;
    }
    // A CP210x port is only a candidate: many products use that adapter. It is kept while the
    // pump may still answer the identity probe.
    if (!FSearchCandidate.isEmpty()) {
        if (!FRS232->PortIsOpen())
            FSearchFailedProbes = SearchProbes;
        if (FSearchFailedProbes < SearchProbes) {
            if (!FSearchProbePending && FWorker && FWorker->OrderCount() == 0) {
                FSearchProbePending = true;
                FWorker->AddOrder(BuildOrder(0, QStringLiteral("GID"), ++FSearchProbeTag));
            }
            return;
        }
        ReportInfo(tr("Keine Antwort der Sorvex an Port %1").arg(FSearchCandidate));
        FSearchTried << FSearchCandidate;
        FSearchCandidate.clear();
        FSearchProbePending = false;
        FRS232->OpenPort(QString());
    }
    FRS232->ListSerialPorts();
    const QList<TComPortList> ports = FRS232->PortList();
    for (const TComPortList &p : ports) {
        if (!IsPumpAdapter(p) || FSearchTried.contains(p.Port))
            continue;
        ReportInfo(tr("Port für Sorvex gefunden: %1").arg(p.Port));
        FSearchCandidate = p.Port;
        FSearchFailedProbes = 0;
        FSearchProbePending = false;
        if (openNamedPort(p.Port) && FWorker) {
            FSearchProbePending = true;
            FWorker->AddOrder(BuildOrder(0, QStringLiteral("GID"), ++FSearchProbeTag));
        }
        return;
    }
    // every candidate had its chance: the next tick starts the round again
    FSearchTried.clear();
}

void TForm1::confirmSearchCandidate()
{
    const QString port = FSearchCandidate;
    FSearchCandidate.clear();
    FSearchTried.clear();
    FSearchProbePending = false;
    FComSearchTimer->stop();
    ReportInfo(tr("Sorvex antwortet an Port %1").arg(port));
    try {
        FSettings->SetStr(QStringLiteral("General/Com/ComPort"), port);
    } catch (const TSettingsError &) {
    }
    // the port is open and the pump answered: the link is given free without reopening it
    FLinkBlocked = false;
}

// ------------------------------------------------------------------------------------------------
// poll tick and link watch

void TForm1::Timer1Timer()
{
    const bool wasActive = FTimer1->isActive();
    FTimer1->stop();
    FTrafficLog.SetLoggingOn(FSettings->TrafficLogEnabled());
    FStatusPanels->StatusBarTick();
    const qint64 now = FClock.elapsed();
    if (FDeviceInfo.DeviceOnline && now >= FNextSlowPoll) {
        QueueCommand(0, QStringLiteral("GIO"), 0);
        QueueCommand(0, QStringLiteral("GIB"), 0);
        if (FDeviceInfo.HasClimate)
            QueueCommand(0, QStringLiteral("GIE"), 0);
        FNextSlowPoll = now + SlowPollMs;
    }
    if (now >= FNextFastPoll) {
        if (FDeviceInfo.DeviceOnline) {
            QueueCommand(0, QStringLiteral("GIS"), 0);
            QueueCommand(0, QStringLiteral("GID"), 0);
        } else if (OrderCount() == 0 && !FLinkBlocked) {
            if (!FRS232->PortIsOpen()) {
                if (OpenConfiguredPort()) {
                    FStatusPanels->ClearStatusMessage();
                    FStatusPanels->SetPortPanelError(false);
                }
            }
            if (FRS232->PortIsOpen())
                QueueCommand(0, QStringLiteral("GID"), 0);
        }
        FNextFastPoll = now + FastPollMs;
    }
    for (TQorForm *form : DeviceWindows()) {
        if (IsFormShown(form))
            form->Guarded([form] { form->TimerEvent(TickInterval); });
    }
    if (wasActive && FTimersRunning && !FClosing)
        FTimer1->start();
}

void TForm1::Timer2Timer()
{
    if (FDeviceInfo.DeviceOnline && FWorker && FWorker->ComError())
        linkLost();
}

void TForm1::onPortFailed()
{
    // the device vanished from under the open port
    if (FDeviceInfo.DeviceOnline)
        linkLost();
    else
        FRS232->OpenPort(QString());
}

void TForm1::linkLost()
{
    SetOnOffline(false);
    FRS232->OpenPort(QString());
}

void TForm1::SetOnOffline(bool online)
{
    // a connection ended: a traffic log that cannot be written is told again in the next one
    if (FDeviceInfo.DeviceOnline && !online)
        FTrafficLog.ResetFailureReport();
    FDeviceInfo.DeviceOnline = online;
    FStatusPanels->SetOnlinePanel(online);
    if (online) {
        FDeviceInfo.SerialNumber.clear();
        QueueCommand(0, QStringLiteral("GIN"), 0);
        FNextSlowPoll = FClock.elapsed();
        FLblStatus->setVisible(true);
        FState->setVisible(true);
    } else {
        const QString unknown = QStringLiteral("???");
        FState->setText(unknown);
        FState->setPalette(QPalette());
        FSerNr->setText(unknown);
        FFirmware->setText(unknown);
        FVolume->setText(unknown);
        FRunTime->clear();
        FRawBattery.clear();
        FBattery->setText(QString());
        FBattery->setPosition(FBattery->minimum());
        FAlarmLed->setVisible(false);
        FRunLed->setVisible(false);
        FRunning = false;
        if (FClimatePanel->isVisible()) {
            FTemp->setText(unknown);
            FHumidity->setText(unknown);
            FPressureVal->setText(unknown);
        }
        FErrorPanel->setVisible(false);
        // the next status answer evaluates the alarms afresh
        FAlarm = TAlarmWords{0, 0, 0, 0};
        FAlarmLast = TAlarmWords{99, 99, 99, 99};
        FAlarmReported = TAlarmWords{};
        FAlarmShown = false;
        FDeviceInfo.IntervalLimit1 = 10;
        FDeviceInfo.IntervalLimit2 = 5;
        FLastShownState = -1;
    }
    for (TQorForm *form : DeviceWindows()) {
        if (IsFormShown(form))
            form->Guarded([form, online] { form->SetOnOffLine(online); });
    }
}

// ------------------------------------------------------------------------------------------------
// status answers

QString TForm1::textValue(const QString &data, int field) const
{
    QString v;
    FrameField(data, field, v);
    return v;
}

void TForm1::RXData(int status, int tag, const QString &data)
{
    Q_UNUSED(tag);
    if (status != OrderAnswered)
        return;
    const QString code = data.left(3);
    if (code == QLatin1String("TID"))
        handleTID(data);
    else if (code == QLatin1String("TIN"))
        handleTIN(data);
    else if (code == QLatin1String("TIE"))
        handleTIE(data);
    else if (code == QLatin1String("TIO"))
        handleTIO(data);
    else if (code == QLatin1String("TIB"))
        handleTIB(data);
    else if (code == QLatin1String("TIS"))
        handleTIS(data);
}

void TForm1::handleTID(const QString &data)
{
    if (FDeviceInfo.DeviceOnline)
        return;
    const bool ok = ParseIdentity(data, FDeviceInfo);
    FClimatePanel->setVisible(FDeviceInfo.HasClimate);
    if (ok) {
        FLblStatus->setVisible(true);
        FState->setVisible(true);
    }
    FFirmware->setText(FDeviceInfo.FirmwareText);
    if (ok)
        SetOnOffline(true);
}

void TForm1::handleTIN(const QString &data)
{
    FDeviceInfo.SerialNumber = textValue(data, 2);
    FSerNr->setText(FDeviceInfo.SerialNumber);
}

void TForm1::handleTIE(const QString &data)
{
    bool ok = false;
    const int thPresent = textValue(data, 2).trimmed().toInt(&ok);
    if (ok && thPresent > 0) {
        FRawTemp = textValue(data, 3);
        FTemp->setText(LocalizeDecimal(FRawTemp));
        FTempUnit->setText(textValue(data, 4));
        FRawHumidity = textValue(data, 5);
        FHumidity->setText(LocalizeDecimal(textValue(data, 5)));
        FHumidityUnit->setText(textValue(data, 6));
    } else {
        FRawTemp.clear();
        FTemp->clear();
        FTempUnit->clear();
        FRawHumidity.clear();
        FHumidity->clear();
        FHumidityUnit->clear();
    }
    const int pPresent = textValue(data, 7).trimmed().toInt(&ok);
    if (ok && pPresent > 0) {
        FRawPressure = textValue(data, 8);
        FPressureVal->setText(LocalizeDecimal(FRawPressure));
    } else {
        FRawPressure.clear();
        FPressureVal->clear();
    }
}

void TForm1::handleTIO(const QString &data)
{
    FRunTime->setText(textValue(data, 2));
    int volume = 0;
    if (FrameFieldInt(data, 5, volume))
        FVolume->setText(QString::number(volume));
    else
        FVolume->clear();
}

void TForm1::handleTIB(const QString &data)
{
    FRawBattery = textValue(data, 2);
    FBattery->setText(FRawBattery.isEmpty() ? QString() : LocalizeDecimal(FRawBattery) + QStringLiteral(" V"));
    int level = 0;
    if (FrameFieldInt(data, 4, level)) {
        if (const auto c = TBarGauge::chargeLevelColor(level))
            FBattery->setColor(*c);
        FLblBattery->setProperty("chargeLevel", QString::number(level));
        FLblBattery->setText(FServiceMode ? tr("Akku") + QLatin1Char(' ') + QString::number(level) : tr("Akku"));
    }
    int pos = 0;
    if (!FrameFieldInt(data, 5, pos))
        pos = 0;
    FBattery->setPosition(pos);
}

void TForm1::handleTIS(const QString &data)
{
    int v = 0;
    if (FrameFieldInt(data, 2, v)) {
        FDeviceInfo.DeviceState = v;
        ShowDeviceState();
    }
    if (FrameFieldInt(data, 3, v))
        FAlarm.System = v;
    if (FrameFieldInt(data, 4, v))
        FAlarm.Channel1 = v;
    if (FrameFieldInt(data, 5, v))
        FAlarm.Channel2 = v;
    if (FrameFieldInt(data, 6, v))
        FAlarm.Power = v;
    evaluateAlarms();
}

namespace {
struct StateLook
{
    int state;
    const char *text;
    QColor back;     // invalid: button face
    QColor fore;     // invalid: unchanged
};
} // namespace

// The state field is as wide as its longest text in the current language.
void TForm1::fitStateField()
{
    static const char *const texts[] = {QT_TR_NOOP("Service-Modus"), QT_TR_NOOP("Konfiguration"), QT_TR_NOOP("Bereit"),
                                        QT_TR_NOOP("Probenahme"), QT_TR_NOOP("Bereitschaft"), QT_TR_NOOP("Initialisierung"),
                                        QT_TR_NOOP("Ausschalten"), QT_TR_NOOP("Firmwareaktualisierung")};
    const QFontMetrics fm(FState->font());
    int w = 0;
    for (const char *t : texts)
        w = qMax(w, fm.horizontalAdvance(tr(t)));
    FState->setMinimumWidth(w + 2 * FState->frameWidth() + 16);
}

void TForm1::SetDeviceState(int state)
{
    FDeviceInfo.DeviceState = state;
    ShowDeviceState();
}

void TForm1::ShowDeviceState()
{
    if (FDeviceInfo.DeviceState == FLastShownState)
        return;
    switch (FDeviceInfo.DeviceState) {
    case 0: case 1: case 2: case 4: case 8: case 16: case 32: case 64: case 128:
        break;
    default:
        return; // an unknown state leaves the field as it is
    }
    FLastShownState = FDeviceInfo.DeviceState;
    showStateText();
}

void TForm1::showStateText()
{
    static const StateLook looks[] = {
        {0, "", QColor(), QColor()},
        {1, QT_TR_NOOP("Service-Modus"), SorvexColors::Red(), QColor(Qt::white)},
        {2, QT_TR_NOOP("Konfiguration"), SorvexColors::Blue(), QColor(Qt::white)},
        {4, QT_TR_NOOP("Bereit"), QColor(Qt::white), SorvexColors::Green()},
        {8, QT_TR_NOOP("Probenahme"), SorvexColors::Yellow(), SorvexColors::Blue()},
        {16, QT_TR_NOOP("Bereitschaft"), SorvexColors::Olive(), QColor(Qt::white)},
        {32, QT_TR_NOOP("Initialisierung"), QColor(Qt::white), SorvexColors::Purple()},
        {64, QT_TR_NOOP("Ausschalten"), QColor(Qt::white), SorvexColors::Red()},
        {128, QT_TR_NOOP("Firmwareaktualisierung"), QColor(Qt::white), SorvexColors::Red()},
    };
    if (FLastShownState < 0)
        return;
    for (const StateLook &l : looks) {
        if (l.state != FLastShownState)
            continue;
        FState->setText(l.text[0] ? tr(l.text) : QString());
        QPalette pal = FState->palette();
        pal.setColor(QPalette::Window, l.back.isValid() ? l.back : palette().color(QPalette::Button));
        if (l.fore.isValid())
            pal.setColor(QPalette::WindowText, l.fore);
        FState->setPalette(pal);
        FRunning = (l.state == 8);
        FRunLed->setVisible(FRunning);
        return;
    }
}

void TForm1::fillErrorPanel()
{
    QStringList items = AlarmTexts(FAlarm);
    for (QString &s : items)
        s = s.trimmed();
    FErrorPanel->setText(items.join(QLatin1Char('\n')));
}

void TForm1::evaluateAlarms()
{
    if (FAlarm == FAlarmLast)
        return;
    if (FAlarm.AnyAbove0()) {
        if (!FAlarmShown) {
            FAlarmShown = true;
            FAlarmLed->setVisible(true);
            ReportMessage(AlarmTexts(FAlarm).join(QStringLiteral(", ")), true);
            fillErrorPanel();
            FErrorPanel->setVisible(true);
        } else {
            // A further alarm while one is shown is reported by itself; the panel always lists
            // what the words say now.
            const QStringList added = AlarmTexts(NewAlarmBits(FAlarm, FAlarmReported));
            if (!added.isEmpty()) {
                ReportMessage(added.join(QStringLiteral(", ")), true);
                FErrorPanel->setVisible(true);
            }
            fillErrorPanel();
        }
        FAlarmReported = FAlarm;
    } else if (FAlarmShown) {
        FAlarmShown = false;
        FAlarmLed->setVisible(false);
        ReportMessage(tr("Alarm quittiert"), false);
        FAlarmReported = TAlarmWords{};
    }
    FAlarmLast = FAlarm;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FErrorPanel && event->type() == QEvent::MouseButtonDblClick) {
        FErrorPanel->setVisible(false);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}
