/*
 * Implements the sampling data window. It lists the records gathered by FReadout, shows both
 * channels of the selected record in a details box, and starts log read-outs (FLog), exports to a
 * spreadsheet, CSV or JSON, the flow chart and a PDF report. Device answers arrive through RXData
 * and go to the log read-out first, otherwise to the record read-out, whose callbacks drive the
 * list, the progress bar and the buttons. During a record read-out, rows are made ahead in queued
 * steps (PrepareRows) and all put into the table when it ends (FillRecordRows). List rows are tied
 * to records through the number in column 0. FExporting, FReadout.ReadingRecords and LogBusy()
 * keep a second operation from starting, and FLogPurpose tells LogReadFinished whether a log read
 * feeds an export, the chart or the report.
 */
#include "probedaten.h"

#include "evaluation.h"
#include "flowchartpanel.h"
#include "link/frame.h"
#include "report.h"
#include "sampleexport.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/shellinterface.h"
#include "shell/windows/dialogs.h"
#include "widgets/progressbar.h"
#include "widgets/textwidth.h"
#include "workbook.h"

#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Detail fields are read-only and take focus only by click, so Tab skips them while their text can
// still be selected.
QLineEdit *MakeEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMinimumWidth(120);
    return e;
}

// The panel fills its own background, which SetPanel colours through the Window role.
QLabel *MakePanel(QWidget *parent, const QString &name)
{
    auto *p = new QLabel(parent);
    p->setObjectName(name);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setAutoFillBackground(true);
    p->setMinimumWidth(120);
    return p;
}

// The text is forced to black so it stays readable on every status colour, whatever the palette's
// default text colour is.
void SetPanel(QLabel *panel, const QString &text, const QColor &color)
{
    panel->setText(text);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
}

} // namespace

// The log read-out is created before the controls, and its finished signal hands FLog->Finish() to
// LogReadFinished. The record read-out's callbacks are assigned only after CreateControls, because
// each of them touches widgets.
TfProbedaten::TfProbedaten(IShell &shell, QWidget *parent) : TQorForm(shell, parent), FReadout(shell, ClientId)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("TfProbedaten"));
    FLog = std::make_unique<TLogReadoutOperation>(shell, ClientId, FReadout.Records);
    connect(FLog.get(), &TOperation::progress, this, &TfProbedaten::ShowProgress);
    connect(FLog.get(), &TOperation::finished, this, [this] { LogReadFinished(FLog->Finish()); });
    CreateControls();
    AttachStatusBar(FStatus);

    FReadout.onStarted = [this] { ReadoutStarted(); };
    FReadout.onProgress = [this](int value, int maximum) { ReadoutProgress(value, maximum); };
    FReadout.onFinished = [this](int how) { ReadoutFinished(how); };
    FReadout.onStatus = [this](const QString &text, bool alarm) { ShowStatusText(text, alarm); };
    FReadout.onDeleteAnswer = [this](bool deleted) { DeleteAnswered(deleted); };

    // Starting state: texts set, columns for the current climate setting, empty details and idle
    // buttons.
    RetranslateControls();
    BuildRecordColumns();
    ClearDetails();
    SetBusyButtons(false);
    resize(1100, 560);
}

TfProbedaten::~TfProbedaten() = default;

void TfProbedaten::CreateControls()
{
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 0);
    top->setSpacing(4);

    // List and details above, the flow chart below once one is shown.
    FChartSplitter = new QSplitter(Qt::Vertical, this);
    FChartSplitter->setObjectName(QStringLiteral("chartSplitter"));
    FChartSplitter->setChildrenCollapsible(false);
    top->addWidget(FChartSplitter, 1);
    FSplitter = new QSplitter(Qt::Horizontal, FChartSplitter);
    FSplitter->setObjectName(QStringLiteral("splitter"));
    FSplitter->setChildrenCollapsible(false);
    FChartSplitter->addWidget(FSplitter);
    FChart = new TFlowChartPanel(FChartSplitter);
    FChartSplitter->addWidget(FChart);
    FChartSplitter->setStretchFactor(0, 1);
    FChartSplitter->setStretchFactor(1, 1);
    // The chart panel stays hidden until ShowChart. Closing it only hides it, and it keeps its
    // record.
    FChart->setVisible(false);
    connect(FChart, &TFlowChartPanel::saveRequested, this, &TfProbedaten::SaveChartImage);
    connect(FChart, &TFlowChartPanel::closeRequested, this, [this] { FChart->setVisible(false); });

    lvRecords = new QTableWidget(FSplitter);
    lvRecords->setObjectName(QStringLiteral("lvRecords"));
    lvRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lvRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting stays off: FillRecordRows puts Records[i] into row i, and SwitchLanguage reselects a
    // row by its record index.
    lvRecords->setSortingEnabled(false);
    lvRecords->setShowGrid(true);
    lvRecords->setWordWrap(false);
    lvRecords->setCornerButtonEnabled(false);
    lvRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lvRecords->verticalHeader()->setVisible(false);
    lvRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of one text line plus 6 pixels.
    lvRecords->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    lvRecords->horizontalHeader()->setHighlightSections(false);
    lvRecords->horizontalHeader()->setSectionsClickable(false);
    lvRecords->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvRecords, &QTableWidget::itemSelectionChanged, this, &TfProbedaten::SelectionChanged);
    connect(lvRecords, &QWidget::customContextMenuRequested, this, &TfProbedaten::ContextMenuRequested);

    // Details of the selected record: one column per channel, the common values below.
    gbDetails = new QGroupBox(FSplitter);
    gbDetails->setObjectName(QStringLiteral("gbDetails"));
    auto *grid = new QGridLayout(gbDetails);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int k = 0; k < 2; ++k) {
        lblChannel[k] = new QLabel(gbDetails);
        lblChannel[k]->setAlignment(Qt::AlignCenter);
        QFont f = lblChannel[k]->font();
        f.setBold(true);
        lblChannel[k]->setFont(f);
        grid->addWidget(lblChannel[k], 0, k + 1);
    }
    for (int r = 0; r < 10; ++r) {
        lblRow[r] = new QLabel(gbDetails);
        grid->addWidget(lblRow[r], r + 1, 0);
    }
    for (int k = 0; k < 2; ++k) {
        const int n = k + 1;
        const int col = k + 1;
        panStatus[k] = MakePanel(gbDetails, QStringLiteral("panK%1Status").arg(n));
        eStartDatum[k] = MakeEdit(gbDetails, QStringLiteral("eK%1StartDatum").arg(n));
        eStartZeit[k] = MakeEdit(gbDetails, QStringLiteral("eK%1StartZeit").arg(n));
        eIstVol[k] = MakeEdit(gbDetails, QStringLiteral("eK%1IstVol").arg(n));
        eDauer[k] = MakeEdit(gbDetails, QStringLiteral("eK%1Dauer").arg(n));
        eIstFluss[k] = MakeEdit(gbDetails, QStringLiteral("eK%1IstFluss").arg(n));
        eSollVol[k] = MakeEdit(gbDetails, QStringLiteral("eK%1SollVol").arg(n));
        eSollFlow[k] = MakeEdit(gbDetails, QStringLiteral("eK%1SollFlow").arg(n));
        panFlowKon[k] = MakePanel(gbDetails, QStringLiteral("panK%1FlowKon").arg(n));
        eVorgZeit[k] = MakeEdit(gbDetails, QStringLiteral("eK%1VorgZeit").arg(n));
        // The fields follow the order of the ten row captions set in RetranslateControls; field r
        // sits in grid row r + 1.
        QWidget *fields[10] = {panStatus[k], eStartDatum[k], eStartZeit[k], eIstVol[k],    eDauer[k],
                               eIstFluss[k], eSollVol[k],    eSollFlow[k],  panFlowKon[k], eVorgZeit[k]};
        for (int r = 0; r < 10; ++r) {
            grid->addWidget(fields[r], r + 1, col);
            // Panels get the height of a line edit, so both kinds of field line up row by row.
            if (auto *panel = qobject_cast<QLabel *>(fields[r]))
                panel->setMinimumHeight(eStartDatum[k]->sizeHint().height());
        }
    }
    auto *line = new QFrame(gbDetails);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Below the separator the common values use rows 12 to 15 in column 1, and the log export and
    // chart buttons sit in column 2, rows 15 and 16.
    grid->addWidget(line, 11, 0, 1, 3);
    eTemperatur = MakeEdit(gbDetails, QStringLiteral("eTemperatur"));
    eFeuchte = MakeEdit(gbDetails, QStringLiteral("eFeuchte"));
    eLuftdruck = MakeEdit(gbDetails, QStringLiteral("eLuftdruck"));
    eLogAnzahl = MakeEdit(gbDetails, QStringLiteral("eLogAnzahl"));
    QLineEdit *common[4] = {eTemperatur, eFeuchte, eLuftdruck, eLogAnzahl};
    for (int r = 0; r < 4; ++r) {
        lblCommon[r] = new QLabel(gbDetails);
        grid->addWidget(lblCommon[r], 12 + r, 0);
        grid->addWidget(common[r], 12 + r, 1);
    }
    btnLogExcel = new QPushButton(gbDetails);
    btnLogExcel->setObjectName(QStringLiteral("btnLogExcel"));
    grid->addWidget(btnLogExcel, 15, 2);
    btnChart = new QPushButton(gbDetails);
    btnChart->setObjectName(QStringLiteral("btnChart"));
    grid->addWidget(btnChart, 16, 2);
    connect(btnChart, &QPushButton::clicked, this, &TfProbedaten::ChartClick);
    grid->setRowStretch(17, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    connect(btnLogExcel, &QPushButton::clicked, this, &TfProbedaten::LogExportClick);

    FSplitter->addWidget(lvRecords);
    FSplitter->addWidget(gbDetails);
    FSplitter->setStretchFactor(0, 1);
    // The list takes any extra width; the details keep their own.
    FSplitter->setStretchFactor(1, 0);

    // Buttons and progress.
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    btnLoad = new QPushButton(this);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnAbort = new QPushButton(this);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnExcel = new QPushButton(this);
    btnExcel->setObjectName(QStringLiteral("btnExcel"));
    btnReport = new QPushButton(this);
    btnReport->setObjectName(QStringLiteral("btnReport"));
    btnDelete = new QPushButton(this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnLogLoad = new QPushButton(this);
    btnLogLoad->setObjectName(QStringLiteral("btnLogLoad"));
    // Shown only in service mode, which DoShow sets.
    btnLogLoad->setVisible(false);
    pbProgress = new TProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->hideProgress();
    pbProgress->setMinimumWidth(200);
    // The bar reads as value / maximum, for example "12 / 40".
    pbProgress->setFormat(QStringLiteral("%v / %m"));
    buttons->addWidget(btnLoad);
    buttons->addWidget(btnAbort);
    buttons->addWidget(btnExcel);
    buttons->addWidget(btnReport);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnLogLoad);
    buttons->addSpacing(12);
    buttons->addWidget(pbProgress, 1);
    buttons->addStretch(0);
    top->addLayout(buttons);

    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("StatusBar"));
    FStatus->setSizeGripEnabled(false);
    top->addWidget(FStatus);

    connect(btnLoad, &QPushButton::clicked, this, &TfProbedaten::btnLoadClick);
    connect(btnAbort, &QPushButton::clicked, this, &TfProbedaten::btnAbortClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfProbedaten::btnDeleteClick);
    connect(btnExcel, &QPushButton::clicked, this, &TfProbedaten::btnExcelClick);
    connect(btnReport, &QPushButton::clicked, this, &TfProbedaten::ReportClick);
    connect(btnLogLoad, &QPushButton::clicked, this, &TfProbedaten::btnLogLoadClick);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The menu texts are empty here and are set in RetranslateControls.
    miSelectAll = PopupMenu->addAction(QString());
    miSelectAll->setObjectName(QStringLiteral("miSelectAll"));
    miDeselectAll = PopupMenu->addAction(QString());
    miDeselectAll->setObjectName(QStringLiteral("miDeselectAll"));
    PopupMenu->addSeparator();
    miLogExport = PopupMenu->addAction(QString());
    miLogExport->setObjectName(QStringLiteral("miLogExport"));
    connect(miSelectAll, &QAction::triggered, this, &TfProbedaten::SelectAllClick);
    connect(miDeselectAll, &QAction::triggered, this, &TfProbedaten::DeselectAllClick);
    miChart = PopupMenu->addAction(QString());
    miChart->setObjectName(QStringLiteral("miChart"));
    miReport = PopupMenu->addAction(QString());
    miReport->setObjectName(QStringLiteral("miReport"));
    connect(miLogExport, &QAction::triggered, this, &TfProbedaten::LogExportClick);
    connect(miChart, &QAction::triggered, this, &TfProbedaten::ChartClick);
    connect(miReport, &QAction::triggered, this, &TfProbedaten::ReportClick);
}

void TfProbedaten::RetranslateControls()
{
    setWindowTitle(tr("Probenahmedaten"));
    btnLoad->setText(tr("L&aden"));
    btnAbort->setText(tr("Abbruch"));
    btnExcel->setText(tr("nach EXCEL"));
    btnDelete->setText(tr("Löschen"));
    btnLogLoad->setText(tr("Log laden"));
    btnLogExcel->setText(tr("Log nach EXCEL"));
    lblChannel[0]->setText(tr("Kanal 1"));
    lblChannel[1]->setText(tr("Kanal 2"));
    const QString rows[10] = {tr("Status"),         tr("Startdatum"),      tr("Startzeit"),    tr("Ist-Volumen"),
                              tr("Dauer"),          tr("Mittlerer Fluss"), tr("Soll-Volumen"), tr("Soll-Fluss"),
                              tr("Flusskontrolle"), tr("Vorgabezeit")};
    for (int r = 0; r < 10; ++r)
        lblRow[r]->setText(rows[r]);
    lblCommon[0]->setText(tr("Temperatur"));
    lblCommon[1]->setText(tr("Feuchte"));
    lblCommon[2]->setText(tr("Luftdruck"));
    lblCommon[3]->setText(tr("Logdaten"));
    miSelectAll->setText(tr("Alle Probenahmen selektieren"));
    miDeselectAll->setText(tr("Alle Selektionen löschen"));
    miLogExport->setText(tr("Probenahmeverlauf laden und exportieren"));
    btnChart->setText(tr("Verlauf anzeigen"));
    miChart->setText(tr("Verlauf anzeigen"));
    btnReport->setText(tr("Bericht als PDF"));
    miReport->setText(tr("Bericht als PDF"));
    FChart->Retranslate();

    // The detail fields are as wide as the longest texts they show in this language.
    const QFontMetrics fm = eStartDatum[0]->fontMetrics();
    int width = 0;
    // The candidates are the interval text, the state text for error bit 1, the in-tolerance
    // verdict, the text for state 7 and a wide flow value, plus 20 pixels of margin. Only the
    // status panel, the start date and the set-time field get this minimum; the other fields of a
    // channel share their grid column and follow it.
    for (const QString &t : {tr("kein Intervallbetrieb"), StateText(0, 2, 0), FlowCheckText(1), StateText(7, 0, 0),
                             QStringLiteral("99999,999 NL/min")})
        width = qMax(width, fm.horizontalAdvance(t));
    width += 20;
    for (int k = 0; k < 2; ++k)
        for (QWidget *f : {static_cast<QWidget *>(panStatus[k]), static_cast<QWidget *>(eStartDatum[k]),
                           static_cast<QWidget *>(eVorgZeit[k])})
            f->setMinimumWidth(width);
}

bool TfProbedaten::Online() const
{
    return Shell().DeviceInfo().DeviceOnline;
}

void TfProbedaten::DoShow()
{
    TQorForm::DoShow();
    // A window that never had a size of its own (the settings' default is tiny) starts at a size
    // that shows the list and the details side by side.
    QWidget *frame = frameWidget();
    // A frame smaller than 700 x 400 is set to 1100 x 560, bounded by the program area and never
    // below the frame's minimum size hint. In a 900 x 500 area it becomes 900 x 500.
    if (frame->width() < 700 || frame->height() < 400) {
        QSize size(1100, 560);
        if (QWidget *area = frame->parentWidget())
            size = size.boundedTo(area->size());
        frame->resize(size.expandedTo(frame->minimumSizeHint()));
    }
    // Each time the window is shown it starts with an empty status line and empty details, and it
    // rebuilds the option texts and the columns.
    ShowStatusText(QString());
    ClearDetails();
    BuildOptionsTable();
    BuildRecordColumns();
    btnLogLoad->setVisible(Shell().ServiceMode());
    // A read-out or export that is still running from before keeps the window busy.
    SetBusyButtons(FReadout.ReadingRecords || LogBusy() || FExporting);
}

void TfProbedaten::BuildOptionsTable()
{
    // Keep values already read: only the texts are new (the table is rebuilt on language change too).
    QList<T_OPTIONS> fresh = ::BuildOptionsTable();
    // Values are carried over by position, so the old and new tables list the options in the same
    // order. Old entries beyond the new size are dropped.
    for (int i = 0; i < fresh.size() && i < FReadout.Options.size(); ++i)
        fresh[i].sVal = FReadout.Options.at(i).sVal;
    FReadout.Options = fresh;
}

void TfProbedaten::SetBusyButtons(bool busy)
{
    // While busy, the export, report and delete buttons are hidden rather than disabled, and only
    // Abort can be used. Export and report are enabled whenever records exist; delete follows only
    // the link state.
    const bool online = Online();
    btnExcel->setVisible(!busy);
    btnReport->setVisible(!busy);
    btnDelete->setVisible(!busy);
    btnAbort->setEnabled(busy);
    btnLoad->setEnabled(!busy && online);
    btnExcel->setEnabled(!FReadout.Records.isEmpty());
    btnReport->setEnabled(!FReadout.Records.isEmpty());
    btnDelete->setEnabled(online);
}

void TfProbedaten::SetOnOffLine(bool online)
{
    FReadout.SetOnline(online);
    FLog->SetOnline(online);
    // Load is left alone while a read-out runs; SetBusyButtons enables it again when the read-out
    // ends.
    if (!FReadout.ReadingRecords && !LogBusy())
        btnLoad->setEnabled(online);
    btnDelete->setEnabled(online);
    UpdateLogActions();
}

void TfProbedaten::RXData(int status, int tag, const QString &data)
{
    // The log read-out gets the first claim on every answer; only answers it does not take go to
    // the record read-out.
    if (FLog->RXData(status, tag, data))
        return;
    FReadout.HandleAnswer(status, tag, data);
}

void TfProbedaten::btnLoadClick()
{
    // Load returns why it cannot start, or an empty text when it has started.
    const QString refusal = FReadout.Load();
    if (!refusal.isEmpty())
        ShowStatusText(refusal, true);
}

void TfProbedaten::btnAbortClick()
{
    // One abort button for whatever runs: record read-out, log read-out or an export.
    FReadout.cancel();
    FLog->cancel();
    // The export loops check FExportAbort between records and between log entries.
    FExportAbort = true;
}

void TfProbedaten::btnDeleteClick()
{
    // The device deletes all its records only after confirmation; otherwise a status text is the
    // only effect.
    if (AskYesNo(tr("Es werden ALLE Probenahmedaten in Sorvex gelöscht.\n\nFortfahren?")))
        FReadout.Delete();
    else
        ShowStatusText(tr("Daten werden nicht gelöscht"));
}

bool TfProbedaten::AskYesNo(const QString &text)
{
    // No is the default button, so pressing Enter does not confirm a deletion.
    return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void TfProbedaten::ShowWarning(const QString &text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void TfProbedaten::ReadoutStarted()
{
    // The records of the last read-out are gone; their rows and details go with them. Both cost
    // more than the line needs for a short block: the rows are emptied in the step after the
    // read-out's first order went out, and the emptied list and details are painted with the
    // first record's progress, while the line carries a record block. Until then no row leads
    // to a record (rows are found by number).
    SetBusyButtons(true);
    // Rows made ahead belong to the old records and are dropped.
    FPrepared = {};
    HoldListPaint(true);
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A read-out that has ended meanwhile has put its own rows into the list.
            if (!FReadout.ReadingRecords)
                return;
            FillRecordList();
            ClearDetails();
        },
        Qt::QueuedConnection);
}

void TfProbedaten::HoldListPaint(bool hold)
{
    // The flag is also read by BuildRecordColumns and FillRecordRows, which turn painting back on
    // only when it is not held.
    if (FListPaintHeld == hold)
        return;
    FListPaintHeld = hold;
    lvRecords->setUpdatesEnabled(!hold);
    gbDetails->setUpdatesEnabled(!hold);
}

void TfProbedaten::ReadoutProgress(int value, int maximum)
{
    // After this step the next block's order goes out. The bar takes the value, and the rows are
    // made, in the step after, while that order is on the line.
    FProgressValue = value;
    FProgressMaximum = maximum;
    // Progress that arrives before the queued step runs only updates the stored values: 3 and then
    // 4 result in one step that shows 4.
    if (!FPreparePosted) {
        FPreparePosted = true;
        QMetaObject::invokeMethod(
            this, [this] { ProgressStep(); }, Qt::QueuedConnection);
    }
}

void TfProbedaten::ProgressStep()
{
    // Cleared first, so progress that arrives after this step posts the next one.
    FPreparePosted = false;
    // A read-out that has ended meanwhile has hidden the bar and filled the list.
    if (!FReadout.ReadingRecords)
        return;
    ShowProgress(FProgressValue, FProgressMaximum);
    if (FProgressValue > 0)
        HoldListPaint(false);
    // Rows for the completed records are made now, while the next block's order is on the line.
    PrepareRows();
}

void TfProbedaten::ShowProgress(int value, int maximum)
{
    pbProgress->showProgress(value, maximum);
}

void TfProbedaten::ReadoutFinished(int how)
{
    // Painting is released before the list is filled, the columns may change with this read-out's
    // climate setting, and the rows are filled before row 0 is selected.
    HoldListPaint(false);
    pbProgress->hideProgress();
    // The buttons stay busy only while a log read-out still runs.
    SetBusyButtons(LogBusy());
    BuildRecordColumns();
    // the first row is selected at once: its details replace the old ones
    FillRecordRows(!FReadout.Records.isEmpty());
    if (FReadout.Records.isEmpty())
        ClearDetails();
    else
        lvRecords->selectRow(0);
}

void TfProbedaten::DeleteAnswered(bool deleted)
{
    // A failed delete leaves the list and the details as they are.
    if (!deleted) {
        // the box waits for the operator: it opens after the answer has been handed over
        AfterHandler(this, [this] {
            ShowWarning(tr("Die Daten konnten nicht gelöscht werden!\nBenutzen Sie die Löschfunktion in den "
                           "Einstellungen\nan der Pumpe"));
        });
        return;
    }
    // After a successful delete the columns, rows and details are rebuilt from FReadout.Records.
    BuildRecordColumns();
    FillRecordList();
    ClearDetails();
    SetBusyButtons(FReadout.ReadingRecords || LogBusy());
}

void TfProbedaten::BuildRecordColumns()
{
    const QList<TRecordColumn> cols = RecordColumns(FReadout.ClimateColumns);
    // The same columns as now (the next read-out in the same language): they stay as they are,
    // with the widths the operator or the last rows gave them.
    bool same = lvRecords->columnCount() == cols.size();
    for (int c = 0; same && c < cols.size(); ++c) {
        const QTableWidgetItem *head = lvRecords->horizontalHeaderItem(c);
        same = head && head->text() == cols.at(c).caption;
    }
    if (same)
        return;
    // The table is rebuilt with no rows; FillRecordRows fills them afterwards.
    lvRecords->setUpdatesEnabled(false);
    lvRecords->clear(); // the rows' cells belong to the old columns
    lvRecords->setRowCount(0);
    lvRecords->setColumnCount(cols.size());
    const QFontMetrics fm = lvRecords->horizontalHeader()->fontMetrics();
    for (int c = 0; c < cols.size(); ++c) {
        auto *head = new QTableWidgetItem(cols.at(c).caption);
        head->setTextAlignment((cols.at(c).rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        lvRecords->setHorizontalHeaderItem(c, head);
        // The starting widths are the design's; a caption that is wider in this language widens it.
        const int captionWidth = fm.horizontalAdvance(cols.at(c).caption) + 16;
        // For example, a design width of 60 and a caption of 70 px give a width of 86.
        lvRecords->setColumnWidth(c, qMax(cols.at(c).width, captionWidth));
    }
    // Painting stays off while a read-out holds the list.
    lvRecords->setUpdatesEnabled(!FListPaintHeld);
}

void TfProbedaten::FillRecordList()
{
    // Records or texts may have changed since rows were made ahead: every row is made afresh.
    FPrepared = {};
    FillRecordRows();
}

// Makes one row's cells without touching the table, so PrepareRows can run during a read-out.
// Cells beyond the column count are dropped, and column 0 is checkable and starts unchecked. A
// cell gets a background, with black text, only when RecordCellColor gives a valid colour. Each
// text is added to widest[c], so widest needs one entry per column.
TfProbedaten::TRowItems TfProbedaten::MakeRowItems(T_SAMPLEDATA &rec, const QList<TRecordColumn> &cols, bool climate,
                                                   std::vector<TWidestText> &widest) const
{
    TRowItems items;
    const QStringList cells = RecordRowTexts(rec, climate);
    items.reserve(cells.size());
    for (int c = 0; c < cells.size() && c < cols.size(); ++c) {
        auto item = std::make_unique<QTableWidgetItem>(cells.at(c));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (c == 0) {
            flags |= Qt::ItemIsUserCheckable;
            item->setCheckState(Qt::Unchecked);
        }
        item->setFlags(flags);
        item->setTextAlignment((cols.at(c).rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        const QColor bg = RecordCellColor(rec, c, climate);
        if (bg.isValid()) {
            item->setBackground(bg);
            item->setForeground(QColor(Qt::black));
        }
        items.push_back(std::move(item));
        widest[c].add(cells.at(c));
    }
    return items;
}

// Runs in the queued progress step during a record read-out and makes rows for the records that
// are complete, so that FillRecordRows has less to do at the end.
void TfProbedaten::PrepareRows()
{
    if (!FReadout.ReadingRecords)
        return;
    const bool climate = FReadout.ClimateColumns;
    // A change of the climate columns, or a record list shorter than the rows made, makes the rows
    // made so far useless.
    if (climate != FPrepared.climate || FPrepared.rows.size() > size_t(FReadout.Records.size()))
        FPrepared = {climate, {}, {}};
    // The last record may still get blocks (a channel block repeated on the line); the ones
    // before it are complete for good.
    const int upTo = int(FReadout.Records.size()) - 1;
    // With 5 records upTo is 4: if 2 rows exist, rows 2 and 3 are made now and record 4 waits.
    if (int(FPrepared.rows.size()) >= upTo)
        return;
    const QList<TRecordColumn> cols = RecordColumns(climate);
    if (FPrepared.widest.size() != size_t(cols.size()))
        FPrepared.widest.assign(cols.size(), TWidestText(lvRecords->fontMetrics()));
    for (int row = int(FPrepared.rows.size()); row < upTo; ++row)
        FPrepared.rows.push_back(MakeRowItems(FReadout.Records[row], cols, climate, FPrepared.widest));
    // texts that have become the widest candidates are measured now, not at the end
    for (TWidestText &column : FPrepared.widest)
        column.widest();
}

// Puts every record into the table in one pass: rows made ahead are used, the rest are made here,
// the view is told once, and the columns are widened to their widest text. keepDetails true leaves
// the details box for a caller that selects a row right after.
void TfProbedaten::FillRecordRows(bool keepDetails)
{
    const bool climate = FReadout.ClimateColumns;
    // Rows made for another column layout, or for more records than now exist, are not used.
    if (FPrepared.climate != climate || FPrepared.rows.size() > size_t(FReadout.Records.size()))
        FPrepared = {};
    const QList<TRecordColumn> cols = RecordColumns(climate);
    lvRecords->setUpdatesEnabled(false);
    // No selection signals during the rebuild, so clearSelection does not reach SelectionChanged.
    const QSignalBlocker block(lvRecords);
    lvRecords->clearSelection();
    lvRecords->clearContents();
    lvRecords->setRowCount(FReadout.Records.size());
    // The widths measured for rows made ahead are carried over, so those texts still count.
    std::vector<TWidestText> widest = std::move(FPrepared.widest);
    if (widest.size() != size_t(cols.size()))
        widest.assign(cols.size(), TWidestText(lvRecords->fontMetrics()));
    // The view learns of the new cells once, below, not cell by cell.
    QAbstractItemModel *model = lvRecords->model();
    // blockSignals returns the previous state, which is restored below.
    const bool modelSignals = model->blockSignals(true);
    FRowsMadeAhead = int(qMin(FPrepared.rows.size(), size_t(FReadout.Records.size())));
    for (int row = 0; row < FReadout.Records.size(); ++row) {
        TRowItems made;
        // Rows made ahead are moved in; the rest are made now, the last record's row always among
        // them.
        if (size_t(row) < FPrepared.rows.size())
            made = std::move(FPrepared.rows[row]);
        else
            made = MakeRowItems(FReadout.Records[row], cols, climate, widest);
        for (int c = 0; c < int(made.size()); ++c)
            lvRecords->setItem(row, c, made[c].release());
    }
    model->blockSignals(modelSignals);
    // One dataChanged for the whole table stands in for the per-cell notifications blocked above.
    if (lvRecords->rowCount() > 0 && lvRecords->columnCount() > 0)
        emit model->dataChanged(model->index(0, 0),
                                model->index(lvRecords->rowCount() - 1, lvRecords->columnCount() - 1));
    // Widen a column whose longest text would be cut (a check box sits in front of the number).
    for (int c = 0; c < cols.size(); ++c) {
        const int need = widest[c].widest() + (c == 0 ? 40 : 14);
        // Columns only widen; a column that is already wider keeps its width.
        if (need > lvRecords->columnWidth(c))
            lvRecords->setColumnWidth(c, need);
    }
    // The prepared rows are used up; the next read-out starts fresh.
    FPrepared = {};
    lvRecords->setUpdatesEnabled(!FListPaintHeld);
    // the rows are new and none is selected: the details of the old selection go with it
    if (!keepDetails)
        ClearDetails();
}

QList<int> TfProbedaten::CheckedRecordIndexes() const
{
    // Indexes come in row order. A row whose number matches no record is skipped, and with
    // duplicate numbers FindRecord gives the first record.
    QList<int> out;
    for (int row = 0; row < lvRecords->rowCount(); ++row) {
        const QTableWidgetItem *item = lvRecords->item(row, 0);
        if (item && item->checkState() == Qt::Checked) {
            const int idx = FindRecord(FReadout.Records, item->text().toInt());
            if (idx >= 0)
                out << idx;
        }
    }
    return out;
}

int TfProbedaten::SelectedRecordIndex() const
{
    const QList<QTableWidgetItem *> sel = lvRecords->selectedItems();
    if (sel.isEmpty())
        return -1;
    // With single-row selection, the first selected item's row is the selected row; its record is
    // found through the number in column 0.
    const QTableWidgetItem *caption = lvRecords->item(sel.first()->row(), 0);
    if (!caption)
        return -1;
    return FindRecord(FReadout.Records, caption->text().toInt());
}

void TfProbedaten::SelectionChanged()
{
    if (lvRecords->selectedItems().isEmpty())
        ClearDetails();
    else
        ShowDetails();
}

void TfProbedaten::ShowDetails()
{
    // Runs before the index check, so the log actions follow the selection even when the row's
    // record is gone.
    UpdateLogActions();
    const int idx = SelectedRecordIndex();
    if (idx < 0)
        return;
    const T_SAMPLEDATA &rec = FReadout.Records.at(idx);
    gbDetails->setTitle(tr("Probe-Nr. %1").arg(rec.uiNummer));
    const QString volUnit = VolumeUnitText(rec.iSetFlags);
    const QString flowUnit = FlowUnitText(rec.iSetFlags);
    for (int k = 0; k < 2; ++k) {
        const T_DATA_CHANNEL &ch = rec.aDC[k];
        SetPanel(panStatus[k], StateText(ch.iStatus, ch.iError, rec.uiAlarm), ChannelColor(rec, k));
        eStartDatum[k]->setText(ch.sStartDate);
        eStartZeit[k]->setText(ch.sStartTime);
        // Volumes and the set flow get 2 decimals, the mean flow 3.
        eIstVol[k]->setText(DisplayValueUnit(ch.sVolume, 2, volUnit));
        eDauer[k]->setText(FormatDuration(ch.tSampleTime));
        eIstFluss[k]->setText(DisplayValueUnit(MeanFlow(ch), 3, flowUnit));
        eSollVol[k]->setText(DisplayValueUnit(ch.sSetVolume, 2, volUnit));
        eSollFlow[k]->setText(DisplayValueUnit(ch.sSetFlow, 2, flowUnit));
        SetPanel(panFlowKon[k], FlowControlText(rec, k), FlowControlColor(rec, k));
        const QString setDuration = SetDurationText(rec, k);
        eVorgZeit[k]->setText(setDuration.isEmpty() ? tr("kein Intervallbetrieb") : setDuration);
    }
    const bool climate = FReadout.ClimateColumns;
    // Without climate columns the values are shown as "?".
    eTemperatur->setText(climate ? TemperatureText(rec) : QStringLiteral("?"));
    eFeuchte->setText(climate ? HumidityText(rec) : QStringLiteral("?"));
    eLuftdruck->setText(climate ? AirPressureText(rec) : QStringLiteral("?"));
    eLogAnzahl->setText(QString::number(rec.uiLogCount));
}

void TfProbedaten::ClearDetails()
{
    gbDetails->setTitle(tr("Probenahmedetails"));
    for (int k = 0; k < 2; ++k) {
        SetPanel(panStatus[k], QStringLiteral("---"), RecordColors::Neutral());
        eStartDatum[k]->clear();
        eStartZeit[k]->clear();
        for (QLineEdit *e : {eIstVol[k], eDauer[k], eIstFluss[k], eSollVol[k], eSollFlow[k], eVorgZeit[k]})
            e->setText(QStringLiteral("-"));
        SetPanel(panFlowKon[k], QStringLiteral("-"), RecordColors::Neutral());
    }
    for (QLineEdit *e : {eTemperatur, eFeuchte, eLuftdruck, eLogAnzahl})
        e->setText(QStringLiteral("-"));
    // Log export and chart stay disabled until UpdateLogActions runs for a new selection.
    btnLogExcel->setEnabled(false);
    btnChart->setEnabled(false);
}

void TfProbedaten::UpdateLogActions()
{
    int number = 0;
    bool selected = false;
    const QList<QTableWidgetItem *> sel = lvRecords->selectedItems();
    if (!sel.isEmpty()) {
        if (const QTableWidgetItem *caption = lvRecords->item(sel.first()->row(), 0)) {
            number = caption->text().toInt();
            selected = true;
        }
    }
    // The row's record number, not an index, goes to the log read-out; an export in progress
    // counts as no selection.
    const bool enabled = FLog->Readout().UpdateLogActions(selected && !FExporting, number, FReadout.ReadingRecords);
    miLogExport->setEnabled(enabled);
    btnLogExcel->setEnabled(enabled);
    // the chart also shows a log read before, offline too
    const int idx = SelectedRecordIndex();
    const bool busy = FExporting || FReadout.ReadingRecords || LogBusy();
    // The chart is also available without a link when the record already has log entries and
    // nothing is running.
    const bool chart = enabled || (!busy && idx >= 0 && !FReadout.Records.at(idx).aSL.isEmpty());
    btnChart->setEnabled(chart);
    miChart->setEnabled(chart);
    miReport->setEnabled(!busy && !FReadout.Records.isEmpty());
}

void TfProbedaten::PrepareContextMenu()
{
    UpdateLogActions();
    // Select all and deselect all need records in the list.
    const bool any = !FReadout.Records.isEmpty();
    miSelectAll->setEnabled(any);
    miDeselectAll->setEnabled(any);
}

void TfProbedaten::ContextMenuRequested(const QPoint &pos)
{
    PrepareContextMenu();
    // pos is in viewport coordinates, so it is mapped from the viewport.
    PopupMenu->popup(lvRecords->viewport()->mapToGlobal(pos));
}

void TfProbedaten::SelectAllClick()
{
    // Only the ticks in column 0 change; the selection stays as it is.
    for (int row = 0; row < lvRecords->rowCount(); ++row)
        if (QTableWidgetItem *item = lvRecords->item(row, 0))
            item->setCheckState(Qt::Checked);
}

void TfProbedaten::DeselectAllClick()
{
    for (int row = 0; row < lvRecords->rowCount(); ++row)
        if (QTableWidgetItem *item = lvRecords->item(row, 0))
            item->setCheckState(Qt::Unchecked);
}

void TfProbedaten::SwitchLanguage()
{
    RetranslateControls();
    BuildOptionsTable();
    // Rebuilding the rows must not lose the operator's ticks and selection.
    QSet<int> ticked;
    for (int idx : CheckedRecordIndexes())
        ticked.insert(FReadout.Records.at(idx).uiNummer);
    const int selected = SelectedRecordIndex();
    BuildRecordColumns();
    FillRecordList();
    for (int row = 0; row < lvRecords->rowCount(); ++row) {
        QTableWidgetItem *item = lvRecords->item(row, 0);
        if (item && ticked.contains(item->text().toInt()))
            item->setCheckState(Qt::Checked);
    }
    // The selection is a record index reused as a row number, which holds because row i shows
    // Records[i].
    if (selected >= 0 && selected < lvRecords->rowCount()) {
        lvRecords->selectRow(selected);
        ShowDetails();
    } else {
        ClearDetails();
    }
}

// --- Spreadsheet exports ---

QString TfProbedaten::SettingText(const QString &path) const
{
    try {
        return Shell().Settings().GetStr(path);
    } catch (const TSettingsError &e) {
        Shell().ReportMessage(e.message(), true);
        return QString();
    }
}

QString TfProbedaten::AskSaveFileName(const QString &proposed, const QString &filter, const QString &title)
{
    // An empty result means the dialog was cancelled.
    return QFileDialog::getSaveFileName(this, title, SaveDialogStartName(proposed, DialogFolder(QString())), filter);
}

void TfProbedaten::OfferToOpen(const QString &fileName)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    if (!AskYesNo(tr("Die Datei %1 jetzt im Tabellenprogramm öffnen?").arg(shown)))
        return;
    // OpenInDesktop hands the file to the system's default program for its type.
    if (!OpenInDesktop(fileName)) {
        // The file is saved all the same; the operator opens it by hand.
        const QString text = tr("Kein Programm zum Öffnen von %1 gefunden.").arg(shown);
        Shell().ReportMessage(text, true);
        ShowWarning(text);
    }
}

bool TfProbedaten::OpenInDesktop(const QString &fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

// With rows 0 nothing is asked and the result is Cancelled. When plain is given, the dialog also
// offers the plain formats, and the chosen name's format picks the writer: CSV or JSON gets
// plain(format) and the book is not saved, while any other name goes through SaveExport. The book
// is closed in every case, and only Cancelled (no rows or no name) reports that nothing was saved.
TfProbedaten::TSaveResult TfProbedaten::FinishExcel(TWorkbookWriter &book, int rows, const QString &outputExtension,
                                                    const std::function<QByteArray(TExportFormat)> &plain)
{
    TSaveResult result = TSaveResult::Cancelled;
    if (rows > 0) {
        const QString proposed =
            ProposedFileName(SettingText(SettingsPath::SamplingOutput), QDateTime::currentDateTime()) + QLatin1Char('.')
            + outputExtension;
        const QString chosen =
            AskSaveFileName(proposed, plain ? ExportDialogFilter(outputExtension) : SaveDialogFilter(outputExtension),
                            SaveDialogTitle());
        const TExportFormat format = ExportFormatForFile(chosen);
        // A CSV or JSON name without plain goes to the workbook branch.
        if (!chosen.isEmpty() && plain && (format == TExportFormat::Csv || format == TExportFormat::Json)) {
            QString error;
            if (WriteExportFile(chosen, plain(format), error)) {
                const QString text = tr("Daten in Datei %1 gespeichert.").arg(QDir::toNativeSeparators(chosen));
                ShowStatusText(text);
                Shell().ReportInfo(text);
                result = TSaveResult::Saved;
                OfferToOpen(chosen);
            } else {
                ShowStatusText(error, true);
                Shell().ReportMessage(error, true);
                result = TSaveResult::Failed;
            }
        } else if (!chosen.isEmpty()) {
            const TSaveOutcome outcome = SaveExport(book, chosen);
            // The status line is overwritten by the export's summary at once: the system
            // messages keep where the file went.
            for (const TStatusText &m : outcome.messages) {
                ShowStatusText(m.text, m.alarm);
                if (m.alarm)
                    Shell().ReportMessage(m.text, true);
                else
                    Shell().ReportInfo(m.text);
            }
            // Failed when SaveExport could not write; its error is already in the status line and
            // the system messages.
            result = outcome.saved ? TSaveResult::Saved : TSaveResult::Failed;
            if (outcome.saved)
                OfferToOpen(outcome.fileName);
        }
    }
    book.close();
    if (result == TSaveResult::Cancelled) {
        const QString text = tr("Speichern abgebrochen - es wurde nichts gespeichert.");
        ShowStatusText(text);
        Shell().ReportInfo(text);
    }
    return result;
}

void TfProbedaten::btnExcelClick()
{
    // A second export, or one during a read-out, is ignored.
    if (FExporting || FReadout.ReadingRecords || LogBusy())
        return;
    QList<int> rows;
    for (int row = 0; row < lvRecords->rowCount(); ++row)
        if (lvRecords->item(row, 0) && lvRecords->item(row, 0)->checkState() == Qt::Checked)
            rows << row;
    // With no ticks, the selected row is ticked visibly and exported alone.
    if (rows.isEmpty() && !lvRecords->selectedItems().isEmpty()) {
        const int row = lvRecords->selectedItems().first()->row();
        lvRecords->item(row, 0)->setCheckState(Qt::Checked);
        rows << row;
    }
    if (rows.isEmpty()) {
        ShowStatusText(tr("Keine Daten selektiert"), true);
        return;
    }

    TWorkbookWriter book;
    QString outputExtension;
    // OpenExcel has already reported its failure and closed the book.
    if (!OpenExcel(book, SettingText(SettingsPath::SamplingTemplate), SettingText(SettingsPath::SamplingExtension),
                   Shell(), outputExtension))
        return;

    ShowStatusText(tr("Export nach EXCEL gestartet"));
    FExporting = true;
    FExportAbort = false;
    SetBusyButtons(true);
    int progress = 0;
    const int maximum = FReadout.Options.size() + rows.size();
    ShowProgress(0, maximum);
    const auto advance = [&] { ShowProgress(++progress, maximum); };

    WriteOptionsBlock(book, FReadout.Options, FReadout.ClimateColumns, advance);
    // Records go to consecutive rows from FirstRecordRow, in list order; a row whose record is
    // gone leaves no gap.
    int sheetRow = FirstRecordRow;
    int written = 0;
    QList<T_SAMPLEDATA> chosen; // for a CSV or JSON file
    for (int row : rows) {
        if (FExportAbort)
            break;
        const int idx = FindRecord(FReadout.Records, lvRecords->item(row, 0)->text().toInt());
        if (idx < 0)
            continue;
        WriteRecordRow(book, FReadout.Records.at(idx), sheetRow++, FReadout.ClimateColumns);
        chosen << FReadout.Records.at(idx);
        ++written;
        advance();
    }
    // Taken before the save dialog that FinishExcel opens.
    const bool aborted = FExportAbort;
    const QString serial = Shell().DeviceInfo().SerialNumber;
    // The plain files hold only the records actually written to the sheet.
    const auto plain = [&](TExportFormat format) {
        return format == TExportFormat::Json ? RecordsJson(chosen, serial) : RecordsCsv(chosen, PlainCsvStyle());
    };
    // Only a saved workbook counts as an export; otherwise the status line keeps why not.
    if (FinishExcel(book, sheetRow - 1, outputExtension, plain) == TSaveResult::Saved) {
        if (aborted)
            ShowStatusText(tr("Abbruch nach %1 Sätzen").arg(written));
        else
            ShowStatusText(tr("%1 Sätze nach EXCEL exportiert").arg(written));
    }
    FExporting = false;
    pbProgress->hideProgress();
    SetBusyButtons(FReadout.ReadingRecords || LogBusy());
}

void TfProbedaten::LogExportClick()
{
    // The status line is cleared first, so only this attempt's refusal or start text remains.
    ShowStatusText(QString());
    UpdateLogActions();
    // The refusal is asked for after UpdateLogActions has passed the current selection to the log
    // read-out.
    const QString refusal = FLog->Readout().LogLoadRefusal();
    if (!refusal.isEmpty()) {
        ShowStatusText(refusal, true);
        return;
    }
    if (FReadout.ReadingRecords || LogBusy() || FExporting)
        return;
    if (!FLog->StartRecordLog())
        return;
    LogReadStarted(FLog->StartText());
    // The list stays disabled during the read; LogReadFinished enables it again.
    lvRecords->setEnabled(false);
}

void TfProbedaten::btnLogLoadClick()
{
    if (FReadout.ReadingRecords || LogBusy() || FExporting)
        return;
    if (!FLog->StartFullLog())
        return;
    // The records are cut to the one that takes the whole log; the list shows what is left.
    FillRecordList();
    LogReadStarted(FLog->StartText());
}

// The log actions are disabled directly here, and the progress total comes from the log read-out.
void TfProbedaten::LogReadStarted(const QString &status)
{
    SetBusyButtons(true);
    miLogExport->setEnabled(false);
    btnLogExcel->setEnabled(false);
    ShowProgress(0, FLog->progressTotal());
    ShowStatusText(status);
}

void TfProbedaten::LogReadFinished(const TLogFinish &finish)
{
    // A read that is not for an export resets FLogPurpose first, so the next read is an export
    // unless a caller says otherwise.
    if (FLogPurpose != TLogPurpose::Export) {
        // read for the chart or the report: no spreadsheet, no question
        const TLogPurpose purpose = FLogPurpose;
        FLogPurpose = TLogPurpose::Export;
        pbProgress->hideProgress();
        ShowStatusText(finish.message, finish.alarm);
        if (finish.noData)
            ShowStatusText(TLogReadout::NoDataText(), true);
        // The buttons stay busy only while a record read-out runs.
        SetBusyButtons(FReadout.ReadingRecords);
        lvRecords->setEnabled(true);
        UpdateLogActions();
        const int index = finish.recordIndex;
        // The chart opens only when the read produced entries; the report path takes every
        // outcome, failures included.
        const bool read = index >= 0 && index < finish.records.size() && !finish.records.at(index).aSL.isEmpty();
        if (purpose == TLogPurpose::Chart && read)
            ShowChart(finish.records.at(index));
        else if (purpose == TLogPurpose::Report)
            ReportLogRead(finish);
        return;
    }
    pbProgress->hideProgress();
    ShowStatusText(finish.message, finish.alarm);
    if (finish.noData)
        ShowStatusText(TLogReadout::NoDataText(), true);
    // With nothing to ask and nothing to export, the window returns to idle at once.
    if (finish.noData || !(finish.exportNow || finish.askExport)) {
        SetBusyButtons(FReadout.ReadingRecords);
        lvRecords->setEnabled(true);
        UpdateLogActions();
        return;
    }
    // The question and the save dialog wait for the operator: they come after the last answer
    // has been handed over, so that the link keeps its polls while they are open. Until then
    // the window stays busy and nothing else can start on the entries read. The read-out's own
    // copy of its record goes with them, whatever the window shows meanwhile.
    FExporting = true;
    SetBusyButtons(true);
    // Asks only when the read-out asks and does not demand the export outright.
    const bool ask = finish.askExport && !finish.exportNow;
    // finish is captured by value, so its entries last until the export runs.
    AfterHandler(this, [this, ask, finish] {
        FExporting = false;
        SetBusyButtons(FReadout.ReadingRecords);
        if (!ask || AskYesNo(TLogReadout::IncompleteQuestion()))
            ExportLog(finish);
        lvRecords->setEnabled(true);
        UpdateLogActions();
    });
}

// Writes the log sheet of finish.records[finish.recordIndex] and saves it through FinishExcel. An
// invalid index or a failed open returns without changing the busy state.
void TfProbedaten::ExportLog(const TLogFinish &finish)
{
    // The entries as the read-out handed them over: whatever the window did meanwhile (another
    // row, a new list, the link gone and back) does not change what is exported.
    const int index = finish.recordIndex;
    if (index < 0 || index >= finish.records.size())
        return;
    ShowStatusText(LogExportStartText());
    TWorkbookWriter book;
    QString outputExtension;
    if (!OpenExcel(book, SettingText(SettingsPath::SamplingLogTemplate), SettingText(SettingsPath::SamplingExtension),
                   Shell(), outputExtension))
        return;
    // BeginExport comes after a successful open, so a failed open needs no EndExport.
    FLog->Readout().BeginExport();
    FExportAbort = false;
    FExporting = true;
    SetBusyButtons(true);
    const int entries = finish.records.at(index).aSL.size();
    // One step per option, one for the headers, one for the record row and one per entry, matching
    // the steps WriteLogExport counts.
    const int maximum = FReadout.Options.size() + entries + 2;
    int progress = 0;
    ShowProgress(0, maximum);
    const TLogExportResult result = WriteLogExport(
        book, FReadout.Options, finish.records, index, finish.fullLogRead, FReadout.ClimateColumns,
        [this] { return FExportAbort; }, [&] { ShowProgress(++progress, maximum); });
    const QString serial = Shell().DeviceInfo().SerialNumber;
    const auto plain = [&](TExportFormat format) {
        return format == TExportFormat::Json ? LogJson(finish.records, index, finish.fullLogRead, serial)
                                             : LogCsv(finish.records, index, finish.fullLogRead, PlainCsvStyle());
    };
    if (FinishExcel(book, result.rowsWritten, outputExtension, plain) == TSaveResult::Saved)
        ShowStatusText(LogExportDoneText(result.entriesWritten, result.aborted));
    // EndExport and the idle buttons follow every outcome of FinishExcel.
    FLog->Readout().EndExport();
    FExporting = false;
    pbProgress->hideProgress();
    SetBusyButtons(FReadout.ReadingRecords);
}

// --- Flow chart and report ---

bool TfProbedaten::StartLogFor(int recordIndex)
{
    // The index is set before the refusal check, so the refusal concerns this record.
    FLog->Readout().LogRecordIndex = recordIndex;
    const QString refusal = FLog->Readout().LogLoadRefusal();
    if (!refusal.isEmpty()) {
        ShowStatusText(refusal, true);
        return false;
    }
    if (!FLog->StartRecordLog())
        return false;
    LogReadStarted(FLog->StartText());
    lvRecords->setEnabled(false);
    return true;
}

void TfProbedaten::ChartClick()
{
    ShowStatusText(QString());
    const int idx = SelectedRecordIndex();
    if (idx < 0 || FReadout.ReadingRecords || LogBusy() || FExporting)
        return;
    const T_SAMPLEDATA &rec = FReadout.Records.at(idx);
    // A record whose log has already been read is charted without the device.
    if (!rec.aSL.isEmpty()) {
        ShowChart(rec);
        return;
    }
    UpdateLogActions();
    FLogPurpose = TLogPurpose::Chart;
    // An index the log read-out already holds wins over the selection; a start that fails sets the
    // purpose back to export.
    if (!StartLogFor(FLog->Readout().LogRecordIndex >= 0 ? FLog->Readout().LogRecordIndex : idx))
        FLogPurpose = TLogPurpose::Export;
}

void TfProbedaten::ShowChart(const T_SAMPLEDATA &rec)
{
    FChart->SetRecord(rec);
    // Size and split are set only when the chart opens; when it is already visible only its record
    // changes.
    if (!FChart->isVisible()) {
        // room for the chart below the list and the details, as far as the program's area allows;
        // the list and the details keep their height where the room suffices
        const int topBefore = FSplitter->height();
        int grown = 0;
        QWidget *frame = frameWidget();
        if (QWidget *area = frame->parentWidget()) {
            // The frame grows by at most ChartRoom and not past the bottom of the program area; a
            // maximized frame keeps its size.
            const int height = qMin(area->height() - frame->y(), frame->height() + ChartRoom);
            if (height > frame->height() && !frame->isMaximized()) {
                grown = height - frame->height();
                frame->resize(frame->width(), height);
            }
        }
        FChart->setVisible(true);
        const int h = FChartSplitter->height() + grown;
        // top is max(h / 3, min(topBefore, h - ChartRoom)). With h 900 and topBefore 500, the list
        // keeps 500 when h - ChartRoom is at least 500, otherwise it gets h - ChartRoom, but never
        // less than 300.
        const int top = qMax(h / 3, qMin(topBefore, h - ChartRoom));
        FChartSplitter->setSizes({top, h - top});
    }
}

void TfProbedaten::SaveChartImage()
{
    if (!FChart->View()->HasRecord())
        return;
    // The proposal names the record number in the output folder.
    const QString proposed = QDir(SettingText(SettingsPath::SamplingOutput))
                                 .filePath(tr("Verlauf_Probe_%1.png").arg(FChart->View()->Record().uiNummer));
    const QString chosen = AskSaveFileName(proposed, tr("PNG-Bild (*.png)"), tr("Verlauf als Bild speichern"));
    if (chosen.isEmpty())
        return;
    QString error;
    if (FChart->SaveImage(chosen, &error)) {
        const QString text = tr("Verlauf gespeichert in %1").arg(QDir::toNativeSeparators(chosen));
        ShowStatusText(text);
        Shell().ReportInfo(text);
    } else {
        ShowStatusText(error, true);
        Shell().ReportMessage(error, true);
    }
}

void TfProbedaten::ReportClick()
{
    ShowStatusText(QString());
    if (FReadout.ReadingRecords || LogBusy() || FExporting)
        return;
    // Ticked records first; otherwise the selected one.
    QList<int> indexes = CheckedRecordIndexes();
    if (indexes.isEmpty() && SelectedRecordIndex() >= 0)
        indexes << SelectedRecordIndex();
    if (indexes.isEmpty()) {
        ShowStatusText(tr("Keine Probenahme für den Bericht ausgewählt"), true);
        return;
    }
    FReportRecords.clear();
    FReportLogs.clear();
    for (int idx : indexes) {
        // The report works on copies, so later read-outs do not change the records already chosen.
        FReportRecords << FReadout.Records.at(idx);
        // the logs not read yet are read first, while the pump is there
        if (FReadout.Records.at(idx).aSL.isEmpty() && FReadout.Records.at(idx).uiLogCount > 0 && Online())
            FReportLogs << FReportRecords.size() - 1;
    }
    // Logs are read one at a time, and the report is written when none is left.
    ReportNextLog();
}

void TfProbedaten::ReportNextLog()
{
    while (!FReportLogs.isEmpty()) {
        FReportPos = FReportLogs.takeFirst();
        // Positions refer to FReportRecords. The record is looked up again by number because
        // FReadout.Records may have changed meanwhile, and a record that is gone is skipped.
        const int idx = FindRecord(FReadout.Records, FReportRecords.at(FReportPos).uiNummer);
        if (idx < 0)
            continue;
        FLogPurpose = TLogPurpose::Report;
        // A started read returns here, and ReportLogRead continues the queue. A read that cannot
        // start is skipped, and the report goes on without that log.
        if (StartLogFor(idx))
            return;
        FLogPurpose = TLogPurpose::Export;
    }
    FReportPos = -1;
    WriteReport();
}

void TfProbedaten::ReportLogRead(const TLogFinish &finish)
{
    // An aborted read or a lost link drops the whole report, including logs already read.
    if (finish.how == TLogFinish::Aborted || finish.how == TLogFinish::Offline) {
        FReportRecords.clear();
        FReportLogs.clear();
        const QString text = tr("Bericht abgebrochen - es wurde nichts gespeichert.");
        ShowStatusText(text, true);
        Shell().ReportInfo(text);
        return;
    }
    const int index = finish.recordIndex;
    // The entries read, possibly none, replace the log of the copy at FReportPos.
    if (FReportPos >= 0 && FReportPos < FReportRecords.size() && index >= 0 && index < finish.records.size())
        FReportRecords[FReportPos].aSL = finish.records.at(index).aSL;
    // the next read-out starts once this answer has been handled
    AfterHandler(this, [this] { ReportNextLog(); });
}

void TfProbedaten::WriteReport()
{
    if (FReportRecords.isEmpty())
        return;
    const QString proposed = ProposedFileName(SettingText(SettingsPath::SamplingOutput), QDateTime::currentDateTime())
                             + QStringLiteral(".pdf");
    const QString chosen = AskSaveFileName(proposed, tr("PDF-Dokument (*.pdf)"), tr("Bericht speichern"));
    if (chosen.isEmpty()) {
        // The chosen records are dropped on cancel too, so a later report starts afresh.
        FReportRecords.clear();
        const QString text = tr("Speichern abgebrochen - es wurde nichts gespeichert.");
        ShowStatusText(text);
        Shell().ReportInfo(text);
        return;
    }
    const TReportIdentity identity = ReportIdentityOf(Shell().DeviceInfo());
    TReportOptions options;
    options.climate = FReadout.ClimateColumns;
    QString error;
    const bool written = WriteSamplingReport(chosen, FReportRecords, identity, &error, options);
    // The records are released before the result is shown, whatever the result.
    FReportRecords.clear();
    if (!written) {
        ShowStatusText(error, true);
        Shell().ReportMessage(error, true);
        return;
    }
    const QString text = tr("Bericht gespeichert in %1").arg(QDir::toNativeSeparators(chosen));
    ShowStatusText(text);
    Shell().ReportInfo(text);
}
