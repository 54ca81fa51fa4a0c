/*
 * Implements the device settings window. It has three tabs: the clock and operating options,
 * shutdown and reference temperature, and the list and editor of sampling programs. TimerEvent
 * queues the read commands of a settings cycle through the shell at a fixed period, and RXData
 * routes each answer by its three-letter code to its widget or program record. Edits in the
 * program editor change FPresets[FLoaded] when their edit loses the focus, and only the save
 * button turns that record into a program write. Option check boxes schedule one delayed write
 * that TimerEvent sends when it falls due, and SetOnOffLine drops that write when the pump goes
 * offline.
 */
#include "einstellung.h"

#include "inputchecks.h"
#include "presetfile.h"
#include "settingscodec.h"

#include "link/frame.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/shellinterface.h"
#include "shell/windows/dialogs.h"
#include "widgets/indicatorlamp.h"
#include "widgets/textspinner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <functional>

namespace {

// Tags passed to the shell with each command. RXData ignores the tag and routes answers by their
// code alone. The periodic reads use ReadTag; setting writes and the clock read by button use
// WriteTag; checked value writes and program writes use ValueWriteTag.
constexpr int ReadTag = 1;
constexpr int WriteTag = 5;
constexpr int ValueWriteTag = 0;

// Number, designation, five columns for each channel, flow monitoring and unit; ShowPresetRow and
// retranslateUi rely on this order.
constexpr int PresetColumns = 14;
// Starting widths in pixels; retranslateUi widens any column whose caption needs more room.
const int PresetColumnWidths[PresetColumns] = {25, 100, 60, 70, 76, 76, 70, 60, 70, 76, 76, 70, 76, 36};

// Pale yellow of channel 2, used for its editor panel and for list columns 7 to 11.
QColor channel2Color()
{
    return QColor(255, 255, 130);
}
// Channel 1 takes the palette's tooltip base, so it follows the style; it is used for its panel
// and for list columns 2 to 6.
QColor channel1Color(const QWidget *w)
{
    return w->palette().color(QPalette::ToolTipBase);
}
// Text colour of list rows whose number lies within the program count shown in tspPresetCount.
QColor offeredColor()
{
    return QColor(0, 128, 0);
}

QLineEdit *makeEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QPushButton *makeButton(const char *name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Texts of the numbers from `from` to `to`, both included. (1, 10) gives "1" to "10", and a start
// above the end gives an empty list.
QStringList numberItems(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

} // namespace

// The order matters. The widgets must exist before retranslateUi sets their texts and before
// installKeyFilters walks the children. SetOnOffLine(false) starts every device control disabled
// until the window is shown or activated while online.
TfEinstellung::TfEinstellung(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    // The file separator is the PC's separator at construction; later changes of the regional
    // settings are not followed while the window lives.
    FFileSeparator = RegionalDecimalSeparator();
    buildUi();
    retranslateUi();
    AttachStatusBar(sbStatus);
    installKeyFilters();
    SetOnOffLine(false);
    resize(1060, 640); // starting size: the whole preset list fits
}

TfEinstellung::~TfEinstellung() = default;

// ---------------------------------------------------------------- building the window

void TfEinstellung::buildUi()
{
    // A bottom margin of 0 lets the status bar sit on the window's edge.
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 0);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // The pages are created without a parent; addTab below gives them the tab widget as parent.
    tsSystem = new QWidget;
    tsSystem->setObjectName(QStringLiteral("tsSystem"));
    tsSystem2 = new QWidget;
    tsSystem2->setObjectName(QStringLiteral("tsSystem2"));
    tsPresets = new QWidget;
    tsPresets->setObjectName(QStringLiteral("tsPresets"));
    buildSystemPage(tsSystem);
    buildSystem2Page(tsSystem2);
    buildPresetPage(tsPresets);
    // Tab indexes 0, 1 and 2 are the ones retranslateUi names and DoShow selects.
    pcMain->addTab(tsSystem, QString());
    pcMain->addTab(tsSystem2, QString());
    pcMain->addTab(tsPresets, QString());
    main->addWidget(pcMain, 1);

    auto *bottom = new QHBoxLayout;
    btnRefresh = makeButton("btnRefresh", this);
    btnClose = makeButton("btnClose", this);
    bottom->addWidget(btnRefresh);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);
    main->addLayout(bottom);

    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    main->addWidget(sbStatus);

    connect(btnRefresh, &QPushButton::clicked, this, &TfEinstellung::btnRefreshClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void TfEinstellung::buildSystemPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);

    // clock
    gbDateTime = new QGroupBox(page);
    gbDateTime->setObjectName(QStringLiteral("gbDateTime"));
    {
        auto *g = new QGridLayout(gbDateTime);
        // The date starts at today and the time at midnight until the first TSD and TST answers
        // replace them.
        dtpDate = new QDateEdit(QDate::currentDate(), gbDateTime);
        dtpDate->setObjectName(QStringLiteral("dtpDate"));
        dtpDate->setCalendarPopup(true);
        dtpDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        teTime = new QTimeEdit(QTime(0, 0, 0), gbDateTime);
        teTime->setObjectName(QStringLiteral("teTime"));
        teTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        btnReadTime = makeButton("btnReadTime", gbDateTime);
        btnSetTime = makeButton("btnSetTime", gbDateTime);
        btnSystemTime = makeButton("btnSystemTime", gbDateTime);
        g->addWidget(dtpDate, 0, 0);
        g->addWidget(teTime, 0, 1);
        g->addWidget(btnReadTime, 1, 0);
        g->addWidget(btnSetTime, 1, 1);
        g->addWidget(btnSystemTime, 2, 0, 1, 2);
    }

    gbDisplay = new QGroupBox(page);
    gbDisplay->setObjectName(QStringLiteral("gbDisplay"));
    {
        auto *h = new QHBoxLayout(gbDisplay);
        lblBrightness = makeLabel("lblBrightness", gbDisplay);
        // Eleven levels, 0 to 10; the spinner index is the value the brightness write sends.
        tspBrightness = new TTextSpinner(numberItems(0, 10), gbDisplay);
        tspBrightness->setObjectName(QStringLiteral("tspBrightness"));
        tspBrightness->setIndex(0);
        lblBrightness->setBuddy(tspBrightness);
        h->addWidget(lblBrightness);
        h->addWidget(tspBrightness);
        h->addStretch(1);
    }

    gbSignal = new QGroupBox(page);
    gbSignal->setObjectName(QStringLiteral("gbSignal"));
    {
        auto *v = new QVBoxLayout(gbSignal);
        cbKeySignal = new QCheckBox(gbSignal);
        cbKeySignal->setObjectName(QStringLiteral("cbKeySignal"));
        cbEndSignal = new QCheckBox(gbSignal);
        cbEndSignal->setObjectName(QStringLiteral("cbEndSignal"));
        cbAlarmSignal = new QCheckBox(gbSignal);
        cbAlarmSignal->setObjectName(QStringLiteral("cbAlarmSignal"));
        v->addWidget(cbKeySignal);
        v->addWidget(cbEndSignal);
        v->addWidget(cbAlarmSignal);
    }

    gbLanguage = new QGroupBox(page);
    gbLanguage->setObjectName(QStringLiteral("gbLanguage"));
    {
        auto *h = new QHBoxLayout(gbLanguage);
        // the device's own language names, until the device has told them
        tspLanguage = new TTextSpinner({QStringLiteral("English"), QStringLiteral("Deutsch")}, gbLanguage);
        tspLanguage->setObjectName(QStringLiteral("tspLanguage"));
        tspLanguage->setIndex(0);
        h->addWidget(tspLanguage);
        h->addStretch(1);
    }

    gbOptions = new QGroupBox(page);
    gbOptions->setObjectName(QStringLiteral("gbOptions"));
    {
        auto *v = new QVBoxLayout(gbOptions);
        cbBatteryWarning = new QCheckBox(gbOptions);
        cbBatteryWarning->setObjectName(QStringLiteral("cbBatteryWarning"));
        lampClimate = new TIndicatorLamp(gbOptions);
        lampClimate->setObjectName(QStringLiteral("lampClimate"));
        lampClimate->setOnColor(QColor(0, 200, 0));
        lampClimate->setFocusPolicy(Qt::NoFocus);
        v->addWidget(cbBatteryWarning);
        v->addWidget(lampClimate);
    }

    gbPresetCount = new QGroupBox(page);
    gbPresetCount->setObjectName(QStringLiteral("gbPresetCount"));
    {
        auto *h = new QHBoxLayout(gbPresetCount);
        // Items 1 to 10 sit at indexes 0 to 9, so index + 1 is the program count. It starts at 10
        // until a TSM answer gives the device's count.
        tspPresetCount = new TTextSpinner(numberItems(1, PresetLimits::ProgramCount), gbPresetCount);
        tspPresetCount->setObjectName(QStringLiteral("tspPresetCount"));
        tspPresetCount->setIndex(PresetLimits::ProgramCount - 1);
        h->addWidget(tspPresetCount);
        h->addStretch(1);
    }

    gbLogging = new QGroupBox(page);
    gbLogging->setObjectName(QStringLiteral("gbLogging"));
    {
        auto *g = new QGridLayout(gbLogging);
        cbLogging = new QCheckBox(gbLogging);
        cbLogging->setObjectName(QStringLiteral("cbLogging"));
        lblLogIntervall = makeLabel("lblLogIntervall", gbLogging);
        eLogIntervall = makeEdit("eLogIntervall", gbLogging);
        // Digits only, which holds pasted text to what the key filter lets through; the range is
        // checked when the edit is left.
        eLogIntervall->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eLogIntervall));
        eLogIntervall->setFixedWidth(eLogIntervall->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        lblLogIntervall->setBuddy(eLogIntervall);
        lblLogUnit = makeLabel("lblLogUnit", gbLogging);
        btnLogIntervall = makeButton("btnLogIntervall", gbLogging);
        // the button checks the edit itself; taking the focus would run the check twice
        btnLogIntervall->setFocusPolicy(Qt::TabFocus);
        g->addWidget(cbLogging, 0, 0, 1, 4);
        g->addWidget(lblLogIntervall, 1, 0);
        g->addWidget(eLogIntervall, 1, 1);
        g->addWidget(lblLogUnit, 1, 2);
        g->addWidget(btnLogIntervall, 1, 3);
        g->setColumnStretch(4, 1);
    }

    gbIntervalMode = new QGroupBox(page);
    gbIntervalMode->setObjectName(QStringLiteral("gbIntervalMode"));
    {
        auto *g = new QGridLayout(gbIntervalMode);
        lblMaxIntervals = makeLabel("lblMaxIntervals", gbIntervalMode);
        eMaxIntervals = makeEdit("eMaxIntervals", gbIntervalMode);
        eMaxIntervals->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eMaxIntervals));
        eMaxIntervals->setFixedWidth(eMaxIntervals->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        lblMaxIntervals->setBuddy(eMaxIntervals);
        btnMaxIntervals = makeButton("btnMaxIntervals", gbIntervalMode);
        // Like the log interval button, it checks the edit itself; taking the focus would trigger
        // the edit's focus-out check as well.
        btnMaxIntervals->setFocusPolicy(Qt::TabFocus);
        lblIntervalFirmware = makeLabel("lblIntervalFirmware", gbIntervalMode);
        lblIntervalFirmware->setWordWrap(true);
        // SetOnOffLine shows this note only for firmware below 2.1.
        lblIntervalFirmware->setVisible(false);
        g->addWidget(lblMaxIntervals, 0, 0);
        g->addWidget(eMaxIntervals, 0, 1);
        g->addWidget(btnMaxIntervals, 0, 2);
        g->setColumnStretch(3, 1);
        g->addWidget(lblIntervalFirmware, 1, 0, 1, 4);
    }

    grid->addWidget(gbDateTime, 0, 0);
    grid->addWidget(gbDisplay, 1, 0);
    grid->addWidget(gbSignal, 2, 0);
    grid->addWidget(gbLanguage, 3, 0);
    grid->addWidget(gbOptions, 0, 1);
    grid->addWidget(gbPresetCount, 1, 1);
    grid->addWidget(gbLogging, 2, 1);
    grid->addWidget(gbIntervalMode, 3, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(btnReadTime, &QPushButton::clicked, this, &TfEinstellung::btnReadTimeClick);
    connect(btnSetTime, &QPushButton::clicked, this, &TfEinstellung::btnSetTimeClick);
    connect(btnSystemTime, &QPushButton::clicked, this, &TfEinstellung::btnSystemTimeClick);
    connect(btnLogIntervall, &QPushButton::clicked, this, &TfEinstellung::btnLogIntervallClick);
    connect(btnMaxIntervals, &QPushButton::clicked, this, &TfEinstellung::btnMaxIntervalsClick);

    // userChanged comes only from the operator, and answers set the index with signals blocked, so
    // an answer never echoes back as a write. Offline the new value is only shown.
    connect(tspBrightness, &TTextSpinner::userChanged, this, [this](int index) {
        if (online() && index >= 0)
            queue(DeviceCommand(QStringLiteral("SSB")).integer(tr("Helligkeit"), index, 0, 255), WriteTag);
    });
    // The count is written as index + 1. The rows are recoloured even offline, so the list always
    // follows the spinner.
    connect(tspPresetCount, &TTextSpinner::userChanged, this, [this](int index) {
        if (online() && index >= 0)
            queue(DeviceCommand(QStringLiteral("SSM"))
                      .integer(tr("Anzahl der Programme"), index + 1, 1, PresetLimits::ProgramCount),
                  WriteTag);
        recolorPresetRows();
    });
    // The index is the language number; the items are the names the device listed, in the order
    // their answers arrived.
    connect(tspLanguage, &TTextSpinner::userChanged, this, [this](int index) {
        if (online() && index >= 0)
            queue(DeviceCommand(QStringLiteral("SSL")).integer(tr("Sprache"), index, 0, 255), WriteTag);
    });
    // Clicks are ignored until a TSC answer has loaded the boxes (FSetupLoaded), so boxes never
    // read from the pump are not written back to it.
    for (QCheckBox *box : {cbKeySignal, cbEndSignal, cbAlarmSignal, cbLogging, cbBatteryWarning})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (FSetupLoaded)
                requestOptionWrite();
        });
}

void TfEinstellung::buildSystem2Page(QWidget *page)
{
    auto *v = new QVBoxLayout(page);

    rgShutdown = new QGroupBox(page);
    rgShutdown->setObjectName(QStringLiteral("rgShutdown"));
    // The group is parented to the window. Button ids 0 to 3 are the shutdown modes the SSO write
    // sends.
    bgShutdown = new QButtonGroup(this);
    {
        auto *rv = new QVBoxLayout(rgShutdown);
        for (int i = 0; i < SettingsLimits::ShutdownModes; ++i) {
            rbShutdown[i] = new QRadioButton(rgShutdown);
            rbShutdown[i]->setObjectName(QStringLiteral("rbShutdown%1").arg(i));
            bgShutdown->addButton(rbShutdown[i], i);
            rv->addWidget(rbShutdown[i]);
        }
    }
    // idClicked fires on clicks only, so buttons checked by TSO answers send nothing.
    connect(bgShutdown, &QButtonGroup::idClicked, this, [this](int id) {
        if (online())
            queue(DeviceCommand(QStringLiteral("SSO"))
                      .integer(tr("Abschaltung"), id, 0, SettingsLimits::ShutdownModes - 1),
                  WriteTag);
    });

    gbStandardLiter = new QGroupBox(page);
    gbStandardLiter->setObjectName(QStringLiteral("gbStandardLiter"));
    {
        auto *g = new QGridLayout(gbStandardLiter);
        lblRefTemp = makeLabel("lblRefTemp", gbStandardLiter);
        eRefTemp = makeEdit("eRefTemp", gbStandardLiter);
        // A minus and both separators are allowed; the key filter turns either separator into the
        // locale's decimal point.
        eRefTemp->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9.,]*")), eRefTemp));
        eRefTemp->setFixedWidth(eRefTemp->fontMetrics().horizontalAdvance(QStringLiteral("-100,00")) + 16);
        lblRefTemp->setBuddy(eRefTemp);
        lblRefTempUnit = makeLabel("lblRefTempUnit", gbStandardLiter);
        btnRefTemp = makeButton("btnRefTemp", gbStandardLiter);
        lblRefTempFirmware = makeLabel("lblRefTempFirmware", gbStandardLiter);
        lblRefTempFirmware->setWordWrap(true);
        lblRefTempFirmware->setVisible(false);
        g->addWidget(lblRefTemp, 0, 0);
        g->addWidget(eRefTemp, 0, 1);
        g->addWidget(lblRefTempUnit, 0, 2);
        g->addWidget(btnRefTemp, 0, 3);
        g->setColumnStretch(4, 1);
        g->addWidget(lblRefTempFirmware, 1, 0, 1, 5);
    }
    connect(btnRefTemp, &QPushButton::clicked, this, &TfEinstellung::btnRefTempClick);

    auto *row = new QHBoxLayout;
    row->addWidget(rgShutdown, 1);
    row->addWidget(gbStandardLiter, 1);
    v->addLayout(row);
    v->addStretch(1);
}

void TfEinstellung::buildPresetPage(QWidget *page)
{
    auto *v = new QVBoxLayout(page);

    auto *top = new QHBoxLayout;
    btnExport = makeButton("btnExport", page);
    btnImport = makeButton("btnImport", page);
    top->addWidget(btnExport);
    top->addWidget(btnImport);
    top->addStretch(1);
    v->addLayout(top);
    connect(btnExport, &QPushButton::clicked, this, &TfEinstellung::btnExportClick);
    connect(btnImport, &QPushButton::clicked, this, &TfEinstellung::btnImportClick);

    lvPreset = new QTableWidget(0, PresetColumns, page);
    lvPreset->setObjectName(QStringLiteral("lvPreset"));
    // The list only displays programs; they are changed in the editor below it.
    lvPreset->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPreset->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPreset->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPreset->setShowGrid(true);
    lvPreset->verticalHeader()->setVisible(false);
    lvPreset->verticalHeader()->setDefaultSectionSize(lvPreset->fontMetrics().height() + 6);
    lvPreset->horizontalHeader()->setHighlightSections(false);
    lvPreset->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < PresetColumns; ++c)
        lvPreset->setColumnWidth(c, PresetColumnWidths[c]);
    v->addWidget(lvPreset, 1);
    // Selecting a row loads that program into the editor. ShowPresetRow blocks this signal and
    // loads its row itself.
    connect(lvPreset, &QTableWidget::itemSelectionChanged, this, [this] {
        const auto rows = lvPreset->selectionModel()->selectedRows();
        if (!rows.isEmpty())
            loadPresetFromRow(rows.first().row());
    });

    // editor
    auto *head = new QHBoxLayout;
    lblNr = makeLabel("lblNr", page);
    eNr = makeEdit("eNr", page);
    // The number is shown but never edited; it comes from the selected list row.
    eNr->setReadOnly(true);
    eNr->setFocusPolicy(Qt::NoFocus);
    eNr->setFixedWidth(eNr->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    lblBez = makeLabel("lblBez", page);
    eBez = makeEdit("eBez", page);
    eBez->setMaxLength(PresetLimits::DesignationLength);
    // a ";" would split the program write into extra fields
    eBez->setValidator(new QRegularExpressionValidator(QRegularExpression(CommandTextPattern()), eBez));
    eBez->setMinimumWidth(eBez->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 12);
    lblBez->setBuddy(eBez);
    cbFlowControl = new QCheckBox(page);
    cbFlowControl->setObjectName(QStringLiteral("cbFlowControl"));
    head->addWidget(lblNr);
    head->addWidget(eNr);
    head->addSpacing(8);
    head->addWidget(lblBez);
    head->addWidget(eBez);
    head->addSpacing(8);
    head->addWidget(cbFlowControl);
    head->addStretch(1);
    // The flag changes only the record in FPresets; nothing reaches the device until the save
    // button sends the program.
    connect(cbFlowControl, &QCheckBox::clicked, this, [this](bool checked) {
        if (FLoaded >= 0)
            FPresets[FLoaded].fFlagFlow = checked;
    });

    rgVolType = new QGroupBox(page);
    rgVolType->setObjectName(QStringLiteral("rgVolType"));
    bgVolType = new QButtonGroup(this);
    {
        auto *rv = new QVBoxLayout(rgVolType);
        // Button ids 0, 1 and 2 are the volume types of iVolType; loadPreset hides the third one
        // without the climate package.
        for (int i = 0; i < 3; ++i) {
            rbVolType[i] = new QRadioButton(rgVolType);
            rbVolType[i]->setObjectName(QStringLiteral("rbVolType%1").arg(i));
            bgVolType->addButton(rbVolType[i], i);
            rv->addWidget(rbVolType[i]);
        }
    }
    connect(bgVolType, &QButtonGroup::idClicked, this, &TfEinstellung::volTypeClicked);

    auto *channels = new QHBoxLayout;
    for (int c = 0; c < 2; ++c) {
        const QString n = QString::number(c + 1);
        auto *pan = new QFrame(page);
        panChannel[c] = pan;
        pan->setObjectName(QStringLiteral("panChannel") + n);
        pan->setFrameShape(QFrame::StyledPanel);
        // Without auto fill the panel would not paint the Window colour set in its palette.
        pan->setAutoFillBackground(true);
        QPalette pal = pan->palette();
        pal.setColor(QPalette::Window, c == 0 ? channel1Color(this) : channel2Color());
        // The text colour pairs with the tooltip base used for channel 1.
        pal.setColor(QPalette::WindowText, palette().color(QPalette::ToolTipText));
        pan->setPalette(pal);

        auto *g = new QGridLayout(pan);
        lblChannel[c] = new QLabel(pan);
        lblChannel[c]->setObjectName(QStringLiteral("lblChannel") + n);
        QFont bold = lblChannel[c]->font();
        bold.setBold(true);
        lblChannel[c]->setFont(bold);
        lblVolume[c] = new QLabel(pan);
        lblFlow[c] = new QLabel(pan);
        lblTime[c] = new QLabel(pan);
        lblDelay[c] = new QLabel(pan);
        lblVolUnit[c] = new QLabel(QStringLiteral("(NL)"), pan);
        lblVolUnit[c]->setObjectName(QStringLiteral("lblVolUnit") + n);
        lblFlowUnit[c] = new QLabel(QStringLiteral("(NL/min)"), pan);
        lblFlowUnit[c]->setObjectName(QStringLiteral("lblFlowUnit") + n);
        eVolume[c] = new QLineEdit(pan);
        eVolume[c]->setObjectName(QStringLiteral("eVolume") + n);
        eFlow[c] = new QLineEdit(pan);
        eFlow[c]->setObjectName(QStringLiteral("eFlow") + n);
        // pasting is held to the characters the key filter lets through
        for (QLineEdit *e : {eVolume[c], eFlow[c]})
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
        eTime[c] = new QLineEdit(pan);
        eTime[c]->setObjectName(QStringLiteral("eTime") + n);
        eTime[c]->setMaxLength(10);
        // The field is read-only until interval mode is on; otherwise it shows the running time
        // computed from volume and flow.
        eTime[c]->setReadOnly(true);
        eDelay[c] = new QLineEdit(pan);
        eDelay[c]->setObjectName(QStringLiteral("eDelay") + n);
        eDelay[c]->setMaxLength(10);
        cbInterval[c] = new QCheckBox(pan);
        cbInterval[c]->setObjectName(QStringLiteral("cbInterval") + n);
        // One width for all four edits, wide enough for a duration such as "00:00 m:s".
        const int editWidth = eVolume[c]->fontMetrics().horizontalAdvance(QStringLiteral("00:00 m:s")) + 20;
        for (QLineEdit *e : {eVolume[c], eFlow[c], eTime[c], eDelay[c]})
            e->setMinimumWidth(editWidth);
        lblVolume[c]->setBuddy(eVolume[c]);
        lblFlow[c]->setBuddy(eFlow[c]);
        lblTime[c]->setBuddy(eTime[c]);
        lblDelay[c]->setBuddy(eDelay[c]);

        g->addWidget(lblChannel[c], 0, 0, 1, 3);
        g->addWidget(lblVolume[c], 1, 0);
        g->addWidget(eVolume[c], 1, 1);
        g->addWidget(lblVolUnit[c], 1, 2);
        g->addWidget(lblFlow[c], 2, 0);
        g->addWidget(eFlow[c], 2, 1);
        g->addWidget(lblFlowUnit[c], 2, 2);
        g->addWidget(lblTime[c], 3, 0);
        g->addWidget(eTime[c], 3, 1);
        g->addWidget(lblDelay[c], 4, 0);
        g->addWidget(eDelay[c], 4, 1);
        g->addWidget(cbInterval[c], 5, 0, 1, 3);
        g->setColumnStretch(3, 1);
        channels->addWidget(pan, 1);

        // c is captured by value, so each box reports its own channel.
        connect(cbInterval[c], &QCheckBox::clicked, this, [this, c] { intervalClicked(c); });
    }

    btnSavePreset = makeButton("btnSavePreset", page);
    connect(btnSavePreset, &QPushButton::clicked, this, &TfEinstellung::btnSavePresetClick);

    // the volume type and the save button stand beside the two channels
    auto *side = new QVBoxLayout;
    side->addWidget(rgVolType);
    side->addStretch(1);
    side->addWidget(btnSavePreset, 0, Qt::AlignRight);
    channels->addLayout(side);
    v->addLayout(head);
    v->addLayout(channels);
}

void TfEinstellung::retranslateUi()
{
    setWindowTitle(tr("Geräteeinstellungen"));
    pcMain->setTabText(0, tr("System"));
    pcMain->setTabText(1, tr("System2"));
    pcMain->setTabText(2, tr("Probenahme-Voreinstellungen"));

    gbDateTime->setTitle(tr("Datum und Uhrzeit"));
    btnReadTime->setText(tr("Lesen"));
    btnSetTime->setText(tr("Stellen"));
    btnSystemTime->setText(tr("Auf Systemzeit stellen"));
    gbDisplay->setTitle(tr("Anzeige"));
    lblBrightness->setText(tr("Helligkeit"));
    gbSignal->setTitle(tr("Akustisches Signal"));
    cbKeySignal->setText(tr("bei Tastendruck"));
    cbEndSignal->setText(tr("bei Ende der Probenahme"));
    cbAlarmSignal->setText(tr("bei Alarm"));
    gbLanguage->setTitle(tr("Sprache"));
    gbOptions->setTitle(tr("Optionen"));
    cbBatteryWarning->setText(tr("Warnung bei geringer Akkuladung"));
    lampClimate->setText(tr("Klimapaket"));
    gbPresetCount->setTitle(tr("Probenahme-Voreinstellungen"));
    gbLogging->setTitle(tr("Verlauf aufzeichnen (Loggen)"));
    cbLogging->setText(tr("Datenaufzeichnung aktiv"));
    lblLogIntervall->setText(tr("Intervall"));
    lblLogUnit->setText(QStringLiteral("s"));
    btnLogIntervall->setText(tr("Übernehmen"));
    gbIntervalMode->setTitle(tr("Intervallbetrieb"));
    lblMaxIntervals->setText(tr("Max. Intervallanzahl"));
    btnMaxIntervals->setText(tr("Übernehmen"));
    lblIntervalFirmware->setText(tr("Intervallbetrieb ist erst ab Firmware-Version 2.1.0 möglich."));

    rgShutdown->setTitle(tr("Automatische Abschaltung"));
    rbShutdown[0]->setText(tr("Keine automatische Abschaltung"));
    rbShutdown[1]->setText(tr("Ruhe: 10 Min., Fertig/Alarm: 30 Min."));
    rbShutdown[2]->setText(tr("Ruhe: 30 Min., Fertig/Alarm: 60 Min."));
    rbShutdown[3]->setText(tr("Ruhe: 60 Min., Fertig/Alarm: 60 Min."));
    gbStandardLiter->setTitle(tr("Standardliter"));
    lblRefTemp->setText(tr("Bezugstemperatur"));
    lblRefTempUnit->setText(QStringLiteral("°C"));
    btnRefTemp->setText(tr("Übernehmen"));
    lblRefTempFirmware->setText(tr("Diese Einstellung ist erst ab Firmware-Version 2.4.0 möglich."));

    btnExport->setText(tr("Export nach Datei"));
    btnImport->setText(tr("Import aus Datei"));
    // The captions must stay in the column order of PresetColumns and of the texts ShowPresetRow
    // builds.
    const QStringList headers = {
        tr("Nr."),      tr("Bezeichnung"), tr("Vol. K1"),          tr("Fluss K1"), tr("Dauer K1"),
        tr("Verz. K1"), tr("Interv. K1"),  tr("Vol. K2"),          tr("Fluss K2"), tr("Dauer K2"),
        tr("Verz. K2"), tr("Interv. K2"),  tr("Flussüberwachung"), tr("L")};
    lvPreset->setHorizontalHeaderLabels(headers);
    // start with the design widths, wider where a caption needs it
    const QFontMetrics fm = lvPreset->horizontalHeader()->fontMetrics();
    // Each column gets its design width or its caption's width plus 14 pixels, whichever is
    // larger, so a longer translation widens it.
    for (int c = 0; c < PresetColumns; ++c)
        lvPreset->setColumnWidth(c, std::max(PresetColumnWidths[c], fm.horizontalAdvance(headers.at(c)) + 14));

    lblNr->setText(tr("Nr."));
    lblBez->setText(tr("Bez."));
    cbFlowControl->setText(tr("Flussüberwachung"));
    rgVolType->setTitle(tr("Volumentyp"));
    rbVolType[0]->setText(tr("NL Norm-Liter"));
    rbVolType[1]->setText(tr("SL Standard-Liter"));
    rbVolType[2]->setText(tr("L Volumen-Liter"));
    for (int c = 0; c < 2; ++c) {
        lblChannel[c]->setText(tr("Kanal %1").arg(c + 1));
        lblVolume[c]->setText(tr("Volumen"));
        lblFlow[c]->setText(tr("Fluss"));
        lblTime[c]->setText(tr("Zeit"));
        lblDelay[c]->setText(tr("Verz."));
        cbInterval[c]->setText(tr("Intervallbetrieb"));
    }
    btnSavePreset->setText(tr("Speichern"));

    btnRefresh->setText(tr("&Aktualisieren"));
    btnClose->setText(tr("S&chließen"));
}

void TfEinstellung::installKeyFilters()
{
    // The window and every child that exists at this point get the filter. It must run after
    // buildUi, because widgets created later would not be filtered.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// ---------------------------------------------------------------- base operations

bool TfEinstellung::online() const
{
    // The connection state and firmware are taken from the shell's device info on each call; the
    // window keeps no copy.
    return FShell.DeviceInfo().DeviceOnline;
}

bool TfEinstellung::from21() const
{
    return FShell.DeviceInfo().FirmwareAtLeast(2, 1);
}

bool TfEinstellung::from24() const
{
    return FShell.DeviceInfo().FirmwareAtLeast(2, 4);
}

void TfEinstellung::queue(const QString &text, int tag)
{
    // Queued under this window's client id, with the tag chosen by the caller.
    FShell.QueueCommand(ClientId, text, tag);
}

// A command the builder refused shows its error in the status line and queues nothing; the return
// value tells the caller which happened.
bool TfEinstellung::queue(const DeviceCommand &command, int tag)
{
    if (!command.ok()) {
        ShowStatusText(command.error(), true);
        return false;
    }
    queue(command.command(), tag);
    return true;
}

void TfEinstellung::DoShow()
{
    TQorForm::DoShow();
    // NextReadTime 0 makes the next timer tick run a first read: language names, settings and all
    // programs.
    NextReadTime = 0;
    // Programs from an earlier showing, possibly of another pump, are dropped before the new read
    // fills the list.
    clearPresets();
    pcMain->setCurrentIndex(0);
    SetOnOffLine(online());
}

bool TfEinstellung::event(QEvent *event)
{
    // The connection may have changed while another window was active, so the controls are set
    // again on every activation.
    if (event->type() == QEvent::WindowActivate)
        SetOnOffLine(online());
    return TQorForm::event(event);
}

void TfEinstellung::SetOnOffLine(bool isOnline)
{
    // btnReadTime is enabled only while online, so its state shows whether the window was offline
    // until now. The switch to online starts a new read.
    if (isOnline && !btnReadTime->isEnabled())
        btnRefreshClick();

    // All plain device controls follow the connection state.
    for (QWidget *w : std::initializer_list<QWidget *>{btnRefresh, tspLanguage, btnReadTime, btnSetTime, btnSystemTime,
                                                       cbKeySignal, cbEndSignal, cbAlarmSignal, tspBrightness,
                                                       tspPresetCount, rgShutdown, cbBatteryWarning, cbLogging,
                                                       eLogIntervall, btnLogIntervall, btnSavePreset, btnImport})
        w->setEnabled(isOnline);
    // offline the programs read so far can still be saved to a file
    btnExport->setEnabled(isOnline || !FPresets.isEmpty());

    // Interval controls need firmware 2.1 and the reference temperature needs 2.4. Below those
    // versions the notes are shown instead, and the interval boxes of both channels are hidden.
    const bool has21 = from21();
    eMaxIntervals->setEnabled(has21 && isOnline);
    btnMaxIntervals->setEnabled(has21 && isOnline);
    lblIntervalFirmware->setVisible(!has21);
    cbInterval[0]->setVisible(has21);
    cbInterval[1]->setVisible(has21);

    const bool has24 = from24();
    eRefTemp->setEnabled(has24 && isOnline);
    btnRefTemp->setEnabled(has24 && isOnline);
    lblRefTempFirmware->setVisible(!has24);

    // Offline the climate lamp goes out; only a later TID answer can light it again.
    if (!isOnline) {
        lampClimate->setLit(false);
        // An option write still due belongs to the pump that was there: the next pump to come
        // online must not get these bits, and its own arrive with its first read.
        FSetupPending = false;
        SetupDueTime = 0;
        FSetupLoaded = false;
    }
}

void TfEinstellung::updateExportButton()
{
    btnExport->setEnabled(online() || !FPresets.isEmpty());
}

void TfEinstellung::TimerEvent(unsigned interval)
{
    // FNow adds up the milliseconds the shell passes in; every due time of this window is measured
    // against it.
    FNow += interval;

    // A cycle runs only while the window is visible and online, so a hidden window sends no reads.
    if (isVisible() && online() && FNow > NextReadTime) {
        // The first cycle after NextReadTime was set to 0 also reads the language names and all
        // programs.
        const bool first = NextReadTime == 0;
        if (first) {
            const int languages = FShell.DeviceInfo().LanguageCount;
            // One GIL is sent for each language index from 0 to LanguageCount-1; applyLanguageName
            // fills the spinner after the last answer.
            for (int i = 0; i < languages; ++i)
                queue(DeviceCommand(QStringLiteral("GIL")).integer(tr("Sprache"), i, 0, 255), ReadTag);
        }
        for (const QString &cmd : SettingsReadCommands(from21(), from24()))
            queue(cmd, ReadTag);
        if (first) {
            // The list is emptied right before the ten program reads, so it holds only what this
            // pump answers.
            clearPresets();
            // Firmware 2.1 and later answer programs with set times (TSQ), earlier firmware with
            // the short form (TSP); RXData takes both.
            const QString code = from21() ? QStringLiteral("GSQ") : QStringLiteral("GSP");
            for (int n = 1; n <= PresetLimits::ProgramCount; ++n)
                queue(DeviceCommand(code).integer(tr("Programmnummer"), n, 1, PresetLimits::ProgramCount), ReadTag);
        }
        // The next cycle is due ReadPeriodMs later.
        NextReadTime = FNow + ReadPeriodMs;
    }

    // A scheduled option write is sent once its due time has passed. Clearing SetupDueTime first
    // makes it go out only once and lets the next TSC answer set the boxes again.
    if (online() && FSetupPending && SetupDueTime > 0 && FNow > SetupDueTime) {
        SetupDueTime = 0;
        sendOptionWrite();
    }
}

void TfEinstellung::SwitchLanguage()
{
    retranslateUi();
    // numbers follow the new language's format
    showRefTemp();
    // ShowPresetRow loads every row it draws into the editor, so the program in the editor is
    // remembered first and loaded again after the loop.
    const int loaded = FLoaded;
    // Only places the pump reported have a row; empty places (ilfdNr 0) are skipped.
    for (int i = 0; i < FPresets.size(); ++i)
        if (FPresets.at(i).ilfdNr > 0)
            ShowPresetRow(i);
    // redrawing the rows must not change the program in the editor
    if (loaded >= 0)
        loadPreset(loaded);
    TQorForm::SwitchLanguage();
}

// ---------------------------------------------------------------- answers

namespace {

// A line edit the operator is typing in keeps its text against periodic reads.
bool operatorEditing(const QLineEdit *edit)
{
    // Focus alone is not enough: an edit the operator has only tabbed into still follows the
    // reads.
    return edit->hasFocus() && edit->isModified();
}

} // namespace

void TfEinstellung::RXData(int status, int tag, const QString &data)
{
    Q_UNUSED(tag);
    // Only answered orders carry data; other statuses are ignored.
    if (status != OrderAnswered)
        return;
    // The first three characters name the answer; the fields are then taken by position with
    // FrameField and FrameFieldInt.
    const QString code = data.left(3);
    int v = 0;

    if (code == QLatin1String("TSC")) {
        applySetup(data);
    } else if (code == QLatin1String("TSB")) {
        // Brightness is set as a spinner index, so the answer's value and the index are the same
        // number.
        if (FrameFieldInt(data, 2, v)) {
            const QSignalBlocker quiet(tspBrightness); // an answer is no operator's change
            tspBrightness->setIndex(v);
        }
    } else if (code == QLatin1String("TSM")) {
        if (FrameFieldInt(data, 2, v)) {
            const QSignalBlocker quiet(tspPresetCount);
            // The answer holds the count and the spinner's index is count - 1; the rows are
            // recoloured for the new count.
            tspPresetCount->setIndex(v - 1);
            recolorPresetRows();
        }
    } else if (code == QLatin1String("TID")) {
        // Bit 2 of field 5 lights the climate package lamp.
        if (FrameFieldInt(data, 5, v))
            lampClimate->setLit((v & 2) != 0);
    } else if (code == QLatin1String("TSD")) {
        QString f;
        QDate d;
        // The date is taken only when it parses and the operator is not in the date editor, so a
        // date being set is not overwritten by the periodic read.
        if (FrameField(data, 2, f) && ParseDeviceDate(f, d) && !dtpDate->hasFocus())
            dtpDate->setDate(d);
    } else if (code == QLatin1String("TST")) {
        QString f;
        QTime t;
        if (FrameField(data, 2, f) && ParseDeviceTime(f, t) && !teTime->hasFocus())
            teTime->setTime(t);
    } else if (code == QLatin1String("TSO")) {
        // Values outside 0 to 3 are ignored, because they would index past the radio buttons.
        if (FrameFieldInt(data, 2, v) && v >= 0 && v < SettingsLimits::ShutdownModes)
            rbShutdown[v]->setChecked(true);
    } else if (code == QLatin1String("TSI")) {
        // The log interval is kept while the operator is typing in its edit (operatorEditing).
        if (FrameFieldInt(data, 2, v) && !operatorEditing(eLogIntervall))
            eLogIntervall->setText(QString::number(v));
    } else if (code == QLatin1String("TSJ")) {
        if (FrameFieldInt(data, 2, v) && !operatorEditing(eMaxIntervals))
            eMaxIntervals->setText(QString::number(v));
    } else if (code == QLatin1String("TSE")) {
        if (FrameFieldInt(data, 2, v)) {
            // FRefTemp holds tenths of a degree as the device sends them; showRefTemp divides by
            // 10, so 215 shows as 21.5.
            FHaveRefTemp = true;
            FRefTemp = v;
            if (!operatorEditing(eRefTemp))
                showRefTemp();
        }
    } else if (code == QLatin1String("TSL")) {
        // An index the spinner does not offer is ignored; the items are either the names from GIL
        // answers or the two starting names.
        if (FrameFieldInt(data, 2, v) && v >= 0 && v < tspLanguage->count()) {
            const QSignalBlocker quiet(tspLanguage);
            tspLanguage->setIndex(v);
        }
    } else if (code == QLatin1String("TIL")) {
        applyLanguageName(data);
    } else if (code == QLatin1String("TSP") || code == QLatin1String("TSQ")) {
        ApplyPresetAnswer(data);
    }
}

void TfEinstellung::applySetup(const QString &data)
{
    // FSetupLoaded is cleared first, so when the field does not parse the boxes count as not
    // loaded and clicks schedule no write.
    FSetupLoaded = false;
    int bits = 0;
    if (!FrameFieldInt(data, 2, bits))
        return;
    // while a write of the operator's clicks is still due, the boxes keep the operator's state
    if (SetupDueTime == 0) {
        cbKeySignal->setChecked(bits & OptionBits::KeySignal);
        cbEndSignal->setChecked(bits & OptionBits::EndSignal);
        cbAlarmSignal->setChecked(bits & OptionBits::AlarmSignal);
        cbLogging->setChecked(bits & OptionBits::Logging);
        cbBatteryWarning->setChecked(bits & OptionBits::BatteryWarning);
    }
    FSetupLoaded = true;
}

int TfEinstellung::OptionBitsFromBoxes() const
{
    // Each checked box adds its bit, so key signal and logging give 1 + 128 = 129.
    int bits = 0;
    if (cbKeySignal->isChecked())
        bits |= OptionBits::KeySignal;
    if (cbEndSignal->isChecked())
        bits |= OptionBits::EndSignal;
    if (cbAlarmSignal->isChecked())
        bits |= OptionBits::AlarmSignal;
    if (cbLogging->isChecked())
        bits |= OptionBits::Logging;
    if (cbBatteryWarning->isChecked())
        bits |= OptionBits::BatteryWarning;
    return bits;
}

void TfEinstellung::requestOptionWrite()
{
    // The first click schedules the write OptionWriteDelayMs ahead. Each further click while a
    // write is due moves it to OptionWriteFollowMs from now. A quick series of clicks therefore
    // ends in one write that carries the boxes' last state.
    FSetupPending = true;
    SetupDueTime = FNow + (SetupDueTime > 0 ? OptionWriteFollowMs : OptionWriteDelayMs);
}

void TfEinstellung::sendOptionWrite()
{
    // The boxes are read when the write is built, not when they were clicked; the accepted range
    // is 0 to All, which is 2183.
    queue(DeviceCommand(QStringLiteral("SSC")).integer(tr("Optionen"), OptionBitsFromBoxes(), 0, OptionBits::All),
          WriteTag);
}

void TfEinstellung::applyLanguageName(const QString &data)
{
    int index = 0;
    QString name;
    if (!FrameFieldInt(data, 2, index) || !FrameField(data, 3, name))
        return;
    // Index 0 starts a new list; the names are appended in the order their answers arrive.
    if (index == 0)
        FLanguageNames.clear();
    FLanguageNames.append(name);
    // The spinner gets the names only after the answer whose index is the last of LanguageCount,
    // so a partial list is never shown.
    if (index + 1 == FShell.DeviceInfo().LanguageCount) {
        const QSignalBlocker quiet(tspLanguage);
        tspLanguage->setItems(FLanguageNames);
    }
}

void TfEinstellung::showRefTemp()
{
    // Nothing is shown before the first TSE answer; the value in tenths of a degree is shown with
    // one decimal.
    if (FHaveRefTemp)
        eRefTemp->setText(FormatDecimal(FRefTemp / 10.0, 1));
}

// ---------------------------------------------------------------- operator's actions

void TfEinstellung::btnRefreshClick()
{
    // The next timer tick runs a full first read, programs included.
    NextReadTime = 0;
}

void TfEinstellung::btnReadTimeClick()
{
    if (!online())
        return;
    // The clock is read as two questions, one for the date and one for the time; their answers
    // arrive as TSD and TST.
    queue(QStringLiteral("GSD"), WriteTag);
    queue(QStringLiteral("GST"), WriteTag);
}

void TfEinstellung::btnSetTimeClick()
{
    if (!online())
        return;
    // Date and time are sent as two writes from the two editors.
    queue(DeviceCommand(QStringLiteral("SSD")).text(tr("Datum"), FormatDeviceDate(dtpDate->date())), WriteTag);
    queue(DeviceCommand(QStringLiteral("SST")).text(tr("Uhrzeit"), FormatDeviceTime(teTime->time())), WriteTag);
}

void TfEinstellung::btnSystemTimeClick()
{
    if (!online())
        return;
    // Date and time come from one reading of the PC clock, so both writes belong to the same
    // instant.
    const QDateTime now = QDateTime::currentDateTime();
    queue(DeviceCommand(QStringLiteral("SSD")).text(tr("Datum"), FormatDeviceDate(now.date())), WriteTag);
    queue(DeviceCommand(QStringLiteral("SST")).text(tr("Uhrzeit"), FormatDeviceTime(now.time())), WriteTag);
}

void TfEinstellung::failEdit(QLineEdit *edit, const QString &message)
{
    ShowStatusText(message, true);
    // While FRestoringFocus is set, eventFilter ignores the focus-out this move causes in the edit
    // the operator went to. That edit's exit check therefore does not run and cover this message.
    FRestoringFocus = true;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    FRestoringFocus = false;
}

bool TfEinstellung::CheckIntEdit(QLineEdit *edit, int minimum, int maximum, int &value)
{
    const TCheckResult r = CheckIntegerText(edit->text(), minimum, maximum);
    if (!r.ok) {
        failEdit(edit, r.message);
        return false;
    }
    value = int(r.value);
    // The edit is rewritten with the number as read, so the text matches what is sent.
    edit->setText(QString::number(value));
    ShowStatusText(QString());
    return true;
}

bool TfEinstellung::CheckFloatEdit(QLineEdit *edit, double minimum, double maximum, float &value)
{
    const TDecimalResult r = CheckDecimalText(edit->text(), minimum, maximum);
    if (!r.ok) {
        failEdit(edit, r.message);
        return false;
    }
    // Unlike CheckIntEdit, this leaves the edit text and the status line as they are; the callers
    // rewrite the text and clear the status.
    value = r.value;
    return true;
}

bool TfEinstellung::CheckTimeText(QLineEdit *edit, int minimumSeconds, int maximumSeconds, int &seconds)
{
    // The global ::CheckTimeText from preset.h does the reading; without the scope the name would
    // resolve to this member.
    const TCheckResult r = ::CheckTimeText(edit->text(), minimumSeconds, maximumSeconds);
    if (!r.ok) {
        failEdit(edit, r.message);
        return false;
    }
    seconds = int(r.value);
    ShowStatusText(QString());
    return true;
}

void TfEinstellung::btnLogIntervallClick()
{
    // The button refuses an empty edit with a message, while leaving an empty edit
    // (eLogIntervallExit) passes silently.
    if (eLogIntervall->text().isEmpty()) {
        ShowStatusText(tr("Aufzeichnungsintervall darf nicht leer sein."), true);
        return;
    }
    eLogIntervallExit();
}

bool TfEinstellung::eLogIntervallExit()
{
    ShowStatusText(QString());
    if (eLogIntervall->text().isEmpty())
        return true;
    int n = 0;
    // The range is 1 to 240 s; a value outside it puts the focus back into the edit with its text
    // selected.
    if (!CheckIntEdit(eLogIntervall, SettingsLimits::LogIntervalMin, SettingsLimits::LogIntervalMax, n))
        return false;
    // Offline the checked value stays in the edit and nothing is sent.
    if (online())
        queue(DeviceCommand(QStringLiteral("SSI"))
                  .integer(tr("Aufzeichnungsintervall"), n, SettingsLimits::LogIntervalMin,
                           SettingsLimits::LogIntervalMax),
              ValueWriteTag);
    return true;
}

void TfEinstellung::btnMaxIntervalsClick()
{
    if (eMaxIntervals->text().isEmpty()) {
        ShowStatusText(tr("Anzahl der Intervalle darf nicht leer sein."), true);
        return;
    }
    eMaxIntervalsExit();
}

bool TfEinstellung::eMaxIntervalsExit()
{
    ShowStatusText(QString());
    if (eMaxIntervals->text().isEmpty())
        return true;
    int n = 0;
    // The first check allows 1, so that 1 gets its own message below. For example 1 is refused as
    // less than 2, and 51 is refused by the range check.
    if (!CheckIntEdit(eMaxIntervals, SettingsLimits::MaxIntervalsCheckMin, SettingsLimits::MaxIntervalsMax, n))
        return false;
    if (n < SettingsLimits::MaxIntervalsMin) {
        failEdit(eMaxIntervals, tr("Wert muss größer oder gleich %1 sein").arg(SettingsLimits::MaxIntervalsMin));
        return false;
    }
    if (online())
        queue(DeviceCommand(QStringLiteral("SSJ"))
                  .integer(tr("Anzahl der Intervalle"), n, SettingsLimits::MaxIntervalsMin,
                           SettingsLimits::MaxIntervalsMax),
              ValueWriteTag);
    return true;
}

void TfEinstellung::btnRefTempClick()
{
    // An empty edit is ignored without a message.
    if (eRefTemp->text().isEmpty())
        return;
    float t = 0.0f;
    if (!CheckFloatEdit(eRefTemp, SettingsLimits::RefTempMin, SettingsLimits::RefTempMax, t))
        return;
    ShowStatusText(QString());
    // The value is passed to scaled with one decimal place and the same range the edit was checked
    // against.
    if (online())
        queue(DeviceCommand(QStringLiteral("SSE"))
                  .scaled(tr("Referenztemperatur"), t, 1, SettingsLimits::RefTempMin, SettingsLimits::RefTempMax),
              ValueWriteTag);
}

// ---------------------------------------------------------------- keyboard

bool TfEinstellung::handleDecimalKey(QLineEdit *edit, QKeyEvent *key, const QString &allowed, const QString &message)
{
    // Returns true when the key is swallowed. A key without exactly one printable character, or
    // one pressed with Ctrl, Alt or Meta, goes to the edit unchanged, so editing keys and
    // shortcuts still work.
    const QString text = key->text();
    if (text.size() != 1 || text.at(0).unicode() < 32
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false; // editing keys and shortcuts
    const QChar ch = text.at(0);
    // A character outside allowed is swallowed and a message is shown.
    if (!allowed.contains(ch)) {
        ShowStatusText(message, true);
        return true;
    }
    ShowStatusText(QString());
    // Either separator key inserts the locale's decimal point, so "." and "," both type the
    // separator the checks expect.
    if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) {
        if (!edit->isReadOnly())
            edit->insert(DisplayLocale().decimalPoint());
        return true;
    }
    // Allowed digits and the minus reach the edit as typed.
    return false;
}

bool TfEinstellung::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter is swallowed in every watched widget.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on like Tab, which runs the exit check of the edit left
            ShowStatusText(QString());
            focusNextChild();
            return true;
        }
        // The four channel edits take digits and separators; the reference temperature also takes
        // a minus.
        if (watched == eVolume[0] || watched == eVolume[1] || watched == eFlow[0] || watched == eFlow[1])
            return handleDecimalKey(static_cast<QLineEdit *>(watched), key, QStringLiteral("0123456789.,"),
                                    tr("Nur Zeichen \"0123456789.,\" möglich"));
        if (watched == eRefTemp)
            return handleDecimalKey(eRefTemp, key, QStringLiteral("0123456789.,-"),
                                    tr("Nur Zeichen \"0123456789.,-\" möglich"));
        // Only digits are typed into the two count edits; control keys and shortcuts pass.
        if (watched == eLogIntervall || watched == eMaxIntervals) {
            const QString text = key->text();
            if (text.size() == 1 && text.at(0).unicode() >= 32 && !text.at(0).isDigit()
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                return true;
        }
        // Typing ";" into the designation is swallowed.
        if (watched == eBez && key->text() == QLatin1String(";"))
            return true;
    } else if (event->type() == QEvent::FocusOut && !FRestoringFocus) {
        // Focus-outs during failEdit's refocus never get here, because FRestoringFocus is tested
        // above.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // leaving the window or opening a popup is not leaving the edit
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // exitCheck stays empty for widgets without an exit check, which fall through to the
            // base filter.
            std::function<bool()> exitCheck;
            if (watched == eLogIntervall)
                exitCheck = [this] { return eLogIntervallExit(); };
            else if (watched == eMaxIntervals)
                exitCheck = [this] { return eMaxIntervalsExit(); };
            // Both channels are compared, so the check that runs belongs to the channel whose edit
            // is being left.
            for (int c = 0; c < 2; ++c) {
                if (watched == eVolume[c])
                    exitCheck = [this, c] { return eVolumeExit(c); };
                else if (watched == eFlow[c])
                    exitCheck = [this, c] { return eFlowExit(c); };
                else if (watched == eTime[c])
                    exitCheck = [this, c] { return eTimeExit(c); };
                else if (watched == eDelay[c])
                    exitCheck = [this, c] { return eDelayExit(c); };
            }
            if (exitCheck) {
                // the edit finishes its own focus change first, so that a failed check can
                // hand it the focus back with its text selected
                watched->event(event);
                // The result is not needed here: a failed check has already put the focus back.
                exitCheck();
                return true;
            }
        }
    }
    return TQorForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- sampling programs

void TfEinstellung::clearPresets()
{
    // FLoaded -1 stops every editor handler from writing into the list, which is now empty.
    FPresets.clear();
    lvPreset->setRowCount(0);
    FLoaded = -1;
    eNr->clear();
    eBez->clear();
    cbFlowControl->setChecked(false);
    for (int c = 0; c < 2; ++c) {
        eVolume[c]->clear();
        eFlow[c]->clear();
        eTime[c]->clear();
        eTime[c]->setReadOnly(true);
        eDelay[c]->clear();
        cbInterval[c]->setChecked(false);
    }
    // Offline the export button turns off together with the last program.
    updateExportButton();
}

void TfEinstellung::ApplyPresetAnswer(const QString &data)
{
    // The answer is merged into FPresets; -1 means it was no usable program answer, and nothing is
    // redrawn.
    const int index = ApplyPresetAnswerTo(FPresets, data);
    if (index < 0)
        return;
    ShowPresetRow(index);
    updateExportButton();
}

void TfEinstellung::ShowPresetRow(int index)
{
    if (index < 0 || index >= FPresets.size())
        return;
    const TPreSet &p = FPresets.at(index);
    const QString number = QString::number(p.ilfdNr);
    // Rows are found by the number text in column 0, not by position, because rows appear in the
    // order answers arrive.
    int row = -1;
    for (int r = 0; r < lvPreset->rowCount(); ++r)
        if (lvPreset->item(r, 0) && lvPreset->item(r, 0)->text() == number)
            row = r;
    if (row < 0) {
        row = lvPreset->rowCount();
        // A new row gets an item in every column, so item() below never returns null for it.
        lvPreset->insertRow(row);
        for (int c = 0; c < PresetColumns; ++c)
            lvPreset->setItem(row, c, new QTableWidgetItem);
    }

    const QLocale loc = DisplayLocale();
    // The on and off texts are translated on each call, so a redraw after a language switch shows
    // the new words.
    auto onOff = [](bool on) { return on ? tr("Ein") : tr("Aus"); };
    QStringList texts;
    texts << number << p.strBez;
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &ch = p.aSet[c];
        texts << FormatDecimal(ch.sSetVolume, 1, loc) << FormatDecimal(ch.sSetFlow, 2, loc)
              << FormatDuration(PresetDisplaySeconds(ch)) << FormatDuration(IntervalCodeToSeconds(ch.iDelayCode))
              << onOff(ch.fIntervalMode);
    }
    texts << onOff(p.fFlagFlow) << PresetVolumeUnit(p.iVolType);

    // the list reports the new texts of this row: the editor follows it
    const QSignalBlocker block(lvPreset);
    // Fourteen texts, one per column in header order.
    for (int c = 0; c < PresetColumns; ++c) {
        QTableWidgetItem *item = lvPreset->item(row, c);
        item->setText(texts.at(c));
        // Columns 2 to 6 take channel 1's colour and 7 to 11 channel 2's; number, designation,
        // flow monitoring and unit keep the base colour. The number, volume and flow columns are
        // right-aligned.
        if (c >= 2 && c <= 6)
            item->setBackground(channel1Color(lvPreset));
        else if (c >= 7 && c <= 11)
            item->setBackground(channel2Color());
        else
            item->setBackground(lvPreset->palette().color(QPalette::Base));
        if (c == 0 || c == 2 || c == 3 || c == 7 || c == 8)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The foreground is set again, because a new row may fall within the offered count.
    recolorPresetRows();
    // Every program answer thus lands in the editor; during the read of all programs the last one
    // answered ends up shown.
    loadPresetFromRow(row);
}

void TfEinstellung::recolorPresetRows()
{
    // Programs 1 up to the count shown are offered. With index 4 the count is 5, and rows numbered
    // 1 to 5 turn green.
    const int offered = tspPresetCount->index() + 1;
    const QColor normal = lvPreset->palette().color(QPalette::Text);
    for (int r = 0; r < lvPreset->rowCount(); ++r) {
        QTableWidgetItem *first = lvPreset->item(r, 0);
        if (!first)
            continue;
        const QColor color = first->text().toInt() <= offered ? offeredColor() : normal;
        for (int c = 0; c < PresetColumns; ++c)
            if (QTableWidgetItem *item = lvPreset->item(r, c))
                item->setForeground(color);
    }
}

void TfEinstellung::loadPresetFromRow(int row)
{
    if (row < 0 || row >= lvPreset->rowCount() || !lvPreset->item(row, 0))
        return;
    // The program number minus one is its index in FPresets; loadPreset ignores an index outside
    // the list.
    loadPreset(lvPreset->item(row, 0)->text().toInt() - 1);
}

void TfEinstellung::rebuildVolumeTypeItems()
{
    // The volume-litre type is offered only with the climate package.
    rbVolType[2]->setVisible(FShell.DeviceInfo().HasClimate);
}

void TfEinstellung::loadPreset(int index)
{
    if (index < 0 || index >= FPresets.size())
        return;
    FLoaded = index;
    const TPreSet &p = FPresets.at(index);
    const QLocale loc = DisplayLocale();
    eNr->setText(QString::number(p.ilfdNr));
    eBez->setText(p.strBez);

    rebuildVolumeTypeItems();
    // Without the climate package only types 0 and 1 are offered. Exclusivity is lifted so that no
    // button stays checked when the stored type is not offered, for example type 2 without the
    // climate package.
    const int items = FShell.DeviceInfo().HasClimate ? 3 : 2;
    bgVolType->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        rbVolType[i]->setChecked(i == p.iVolType && p.iVolType < items);
    bgVolType->setExclusive(true);

    cbFlowControl->setChecked(p.fFlagFlow);
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &ch = p.aSet[c];
        eVolume[c]->setText(FormatDecimal(ch.sSetVolume, 1, loc));
        eFlow[c]->setText(FormatDecimal(ch.sSetFlow, 2, loc));
        // The time field shows the set duration in interval mode and the running time otherwise,
        // and it can be edited only in interval mode.
        eTime[c]->setText(FormatDuration(PresetDisplaySeconds(ch)));
        eTime[c]->setReadOnly(!ch.fIntervalMode);
        eDelay[c]->setText(FormatDuration(IntervalCodeToSeconds(ch.iDelayCode)));
        cbInterval[c]->setChecked(ch.fIntervalMode);
    }
    // Runs last, after the buttons are set, because it reads the checked button back.
    showVolumeType();
}

void TfEinstellung::showVolumeType()
{
    if (FLoaded < 0)
        return;
    // When no button is checked, checkedId is -1 and the stored type is kept; the unit labels then
    // show that type's texts.
    if (bgVolType->checkedId() >= 0)
        FPresets[FLoaded].iVolType = bgVolType->checkedId();
    const int type = FPresets.at(FLoaded).iVolType;
    for (int c = 0; c < 2; ++c) {
        lblVolUnit[c]->setText(QStringLiteral("[%1]").arg(PresetVolumeUnit(type)));
        lblFlowUnit[c]->setText(QStringLiteral("[%1]").arg(PresetFlowUnit(type)));
    }
}

void TfEinstellung::volTypeClicked(int id)
{
    if (FLoaded < 0 || id < 0)
        return;
    FPresets[FLoaded].iVolType = id;
    showVolumeType();
}

void TfEinstellung::intervalClicked(int channel)
{
    if (FLoaded < 0)
        return;
    TPreSetChannel &ch = FPresets[FLoaded].aSet[channel];
    // The box writes straight into the record, and the time field switches between set duration
    // and running time to match.
    ch.fIntervalMode = cbInterval[channel]->isChecked();
    eTime[channel]->setReadOnly(!ch.fIntervalMode);
    showChannelTime(channel);
}

void TfEinstellung::showChannelTime(int channel)
{
    if (FLoaded < 0)
        return;
    eTime[channel]->setText(FormatDuration(PresetDisplaySeconds(FPresets.at(FLoaded).aSet[channel])));
}

bool TfEinstellung::eVolumeExit(int c)
{
    // An empty edit passes and keeps the stored value.
    if (FLoaded < 0 || eVolume[c]->text().isEmpty())
        return true;
    float value = 0.0f;
    if (!CheckFloatEdit(eVolume[c], 0.0, PresetLimits::VolumeMax, value))
        return false;
    ShowStatusText(QString());
    TPreSetChannel &ch = FPresets[FLoaded].aSet[c];
    // Rounded half to even to one decimal: 12.25 gives 122.5, which rounds to 122, so 12.2 is
    // stored and shown.
    ch.sSetVolume = float(double(RoundHalfEven(double(value) * 10.0)) / 10.0);
    eVolume[c]->setText(FormatDecimal(ch.sSetVolume, 1));
    // The running time is recomputed only when a flow is set; with flow 0 it keeps its old value.
    if (ch.sSetFlow > 0.0f) {
        ch.tRunTime = PresetRunTime(ch.sSetVolume, ch.sSetFlow);
        showChannelTime(c);
    }
    return true;
}

bool TfEinstellung::eFlowExit(int c)
{
    if (FLoaded < 0 || eFlow[c]->text().isEmpty())
        return true;
    float value = 0.0f;
    if (!CheckFloatEdit(eFlow[c], 0.0, PresetLimits::FlowMax, value))
        return false;
    ShowStatusText(QString());
    TPreSetChannel &ch = FPresets[FLoaded].aSet[c];
    // Rounded half to even to two decimals, the precision the list shows.
    ch.sSetFlow = float(double(RoundHalfEven(double(value) * 100.0)) / 100.0);
    eFlow[c]->setText(FormatDecimal(ch.sSetFlow, 2));
    if (ch.sSetFlow > 0.0f) {
        ch.tRunTime = PresetRunTime(ch.sSetVolume, ch.sSetFlow);
        showChannelTime(c);
    }
    return true;
}

bool TfEinstellung::eTimeExit(int c)
{
    if (FLoaded < 0 || eTime[c]->text().isEmpty())
        return true;
    TPreSetChannel &ch = FPresets[FLoaded].aSet[c];
    // Without interval mode the field is read-only and holds the running time, which is not taken
    // over.
    if (!ch.fIntervalMode)
        return true;
    ShowStatusText(QString());
    const TDeviceInfo &info = FShell.DeviceInfo();
    // The shortest set time allowed: with limits 5 and 10 it is (2*5+10)*60 = 1200 s, the same
    // bound the file import uses.
    const int minimum = (2 * info.IntervalLimit1 + info.IntervalLimit2) * 60;
    int seconds = 0;
    if (!CheckTimeText(eTime[c], minimum, PresetLimits::SetTimeMaxSeconds, seconds))
        return false;
    // The record keeps whole minutes. 90 s give 1.5, which rounds to 2 minutes, and 150 s give
    // 2.5, which also rounds to 2. The field then shows the minutes that were kept.
    ch.tSetTime = int(RoundHalfEven(seconds / 60.0));
    eTime[c]->setText(FormatDuration(ch.tSetTime * 60));
    return true;
}

bool TfEinstellung::eDelayExit(int c)
{
    if (FLoaded < 0 || eDelay[c]->text().isEmpty())
        return true;
    ShowStatusText(QString());
    int seconds = 0;
    if (!CheckTimeText(eDelay[c], 0, PresetLimits::DelayMaxSeconds, seconds))
        return false;
    TPreSetChannel &ch = FPresets[FLoaded].aSet[c];
    // The seconds become an interval code, and the field shows the seconds that code stands for,
    // so the operator sees the delay the device will use.
    ch.iDelayCode = SecondsToIntervalCode(seconds);
    eDelay[c]->setText(FormatDuration(IntervalCodeToSeconds(ch.iDelayCode)));
    return true;
}

bool TfEinstellung::CheckIntervalTimes(const TPreSet &preset, QString &message) const
{
    const TDeviceInfo &info = FShell.DeviceInfo();
    return ::CheckIntervalTimes(preset, info.IntervalLimit1, info.IntervalLimit2, message);
}

QString TfEinstellung::SendPreset(const TPreSet &preset)
{
    // The firmware decides between the SSQ and SSP form. A refused program returns its error.
    // Offline an accepted program is not queued, and the empty result still reports success.
    const DeviceCommand command = BuildPresetCommand(preset, from21());
    if (!command.ok())
        return command.error();
    if (online())
        queue(command.command(), ValueWriteTag);
    return QString();
}

void TfEinstellung::btnSavePresetClick()
{
    // A designation shorter than two characters makes the button do nothing.
    if (eBez->text().size() < 2)
        return;
    ShowStatusText(QString());
    if (FLoaded < 0) {
        ShowStatusText(tr("Keine Bezeichnung angegeben"), true);
        return;
    }
    // Input typed but not yet taken over (the focus never left its edit) is checked now, so
    // that the program is never sent with values other than those shown.
    const TPreSet &shown = FPresets.at(FLoaded);
    // Each edit whose text differs from the stored value's formatted text holds input not yet
    // taken over, so it is run through its exit check; a failed check ends the save.
    const QLocale loc = DisplayLocale();
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &ch = shown.aSet[c];
        if (eVolume[c]->text() != FormatDecimal(ch.sSetVolume, 1, loc) && !eVolumeExit(c))
            return;
        if (eFlow[c]->text() != FormatDecimal(ch.sSetFlow, 2, loc) && !eFlowExit(c))
            return;
        if (ch.fIntervalMode && eTime[c]->text() != FormatDuration(PresetDisplaySeconds(ch)) && !eTimeExit(c))
            return;
        if (eDelay[c]->text() != FormatDuration(IntervalCodeToSeconds(ch.iDelayCode)) && !eDelayExit(c))
            return;
    }

    TPreSet &p = FPresets[FLoaded];
    QString message;
    // The interval plausibility check, with the device's limits, runs on the stored record after
    // all edits have been taken over.
    if (!CheckIntervalTimes(p, message)) {
        ShowStatusText(message, true);
        return;
    }
    // The copy carries the designation from the edit; the record keeps its old designation until
    // the write is accepted.
    TPreSet shownProgram = p;
    shownProgram.strBez = eBez->text();
    const QString refused = SendPreset(shownProgram);
    if (!refused.isEmpty()) {
        // A refusal is shown at the designation, whose edit gets the focus with its text selected.
        failEdit(eBez, refused);
        return;
    }
    p.strBez = eBez->text();
}

// ---------------------------------------------------------------- preset files

bool TfEinstellung::ExportPresetFile(const QString &fileName)
{
    QString error;
    // The separator is the PC's separator read at construction.
    if (!WritePresetFile(fileName, FPresets, FFileSeparator, error)) {
        FShell.ReportMessage(tr("Voreinstellungen konnten nicht exportiert werden: %1").arg(error), true);
        return false;
    }
    ShowStatusText(tr("Voreinstellungen exportiert nach %1").arg(QDir::toNativeSeparators(fileName)));
    return true;
}

void TfEinstellung::ImportPresetFile(const QString &fileName)
{
    const TDeviceInfo &info = FShell.DeviceInfo();
    QList<TPresetImport> programs;
    QString error;
    // The interval limits of the connected device are used for the checks.
    if (!ReadPresetFile(fileName, FPresets, info.IntervalLimit1, info.IntervalLimit2, FFileSeparator, programs,
                        error)) {
        FShell.ReportMessage(tr("Voreinstellungen konnten nicht importiert werden: %1").arg(error), true);
        return;
    }
    // Each faultless program is sent on its own. A program the write refuses, or one with faults,
    // gets its own report, and the other programs still go out.
    for (const TPresetImport &program : programs) {
        if (program.faults.isEmpty()) {
            const QString refused = SendPreset(program.preset);
            if (!refused.isEmpty()) {
                TPresetImport failed = program;
                failed.faults << QStringLiteral("  ") + refused;
                FShell.ReportMessage(PresetImportReport(failed), true);
            }
        } else {
            FShell.ReportMessage(PresetImportReport(program), true);
        }
    }
}

namespace {

QString presetFileFilter()
{
    return TfEinstellung::tr("Sorvex-Voreinstellungen") + QStringLiteral(" (*.sxp);;")
           + TfEinstellung::tr("Alle Dateien") + QStringLiteral(" (*)");
}

QString configFolder(IShell &shell)
{
    try {
        // If reading the settings fails, DialogFolder is given an empty folder instead.
        return DialogFolder(shell.Settings().GetStr(SettingsPath::ConfigFolder));
    } catch (const TSettingsError &) {
        return DialogFolder(QString());
    }
}

// The serial number comes from the device: only plain characters go into a file name.
QString safeFilePart(const QString &text)
{
    QString out;
    // Everything but ASCII letters, digits and "-" becomes "_", so "AB 12/3" gives "AB_12_3".
    for (QChar ch : text)
        out += (ch.isLetterOrNumber() && ch.unicode() < 128) || ch == QLatin1Char('-') ? ch : QLatin1Char('_');
    return out;
}

} // namespace

void TfEinstellung::btnExportClick()
{
    QFileDialog dialog(this, tr("Voreinstellungen exportieren"), configFolder(FShell), presetFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(PresetFileExtension));
    // The suggested name is the serial number followed by the time of the export.
    dialog.selectFile(safeFilePart(FShell.DeviceInfo().SerialNumber)
                      + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_HHmmss")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportPresetFile(dialog.selectedFiles().constFirst());
}

void TfEinstellung::btnImportClick()
{
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("Die aktuellen Voreinstellungen werden beim Import überschrieben.\n\nFortfahren?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, because the import overwrites the programs on the pump.
    box.setDefaultButton(QMessageBox::No);
    // The question appears just below the import button.
    box.move(btnImport->mapToGlobal(QPoint(0, btnImport->height() + 20)));
    if (box.exec() != QMessageBox::Yes)
        return;

    QFileDialog dialog(this, tr("Voreinstellungen importieren"), configFolder(FShell), presetFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen for import.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QLatin1String(PresetFileExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ImportPresetFile(dialog.selectedFiles().constFirst());
}
