// The sampling data window (client 10): reads the device's sampling records, lists them with
// their evaluation, shows the details of the selected one and deletes all records on request.
#pragma once

#include "logreadoutoperation.h"
#include "recordexport.h"
#include "recordreadout.h"
#include "shell/windows/qorform.h"
#include "widgets/textwidth.h"

#include <QColor>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class TProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class TWorkbookWriter;
class TFlowChartPanel;
struct TRecordColumn;

class TfProbedaten : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::SamplingData;

    explicit TfProbedaten(IShell &shell, QWidget *parent = nullptr);
    ~TfProbedaten() override;

    void SetOnOffLine(bool online) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    TRecordReadout &Readout() { return FReadout; }
    TLogReadout &LogReadout() { return FLog->Readout(); }
    TLogReadoutOperation &LogOperation() { return *FLog; }
    const QList<T_SAMPLEDATA> &Records() const { return FReadout.Records; }

    // List and details.
    void BuildRecordColumns();
    void FillRecordList();
    // Rows the last fill took from those made during the read-out.
    int RowsMadeAhead() const { return FRowsMadeAhead; }
    void ShowDetails();
    void ClearDetails();
    // The device-information table of the export, built afresh whenever the window is shown.
    void BuildOptionsTable();

    // Ticked rows as indices into Records, in list order.
    QList<int> CheckedRecordIndexes() const;
    // Index into Records of the selected row, or -1.
    int SelectedRecordIndex() const;
    // Index into Records of the record whose log can be read now, or -1 (see UpdateLogActions).
    int LogRecordIndex() const { return FLog->Readout().LogRecordIndex; }

    // Enables the log actions when the selected record has log entries and nothing else runs.
    void UpdateLogActions();
    // What opening the context menu does before it pops up (also for tests).
    void PrepareContextMenu();

    // Button states: busy (read-out or export running: export and delete hidden, abort enabled) or idle.
    void SetBusyButtons(bool busy);

    // Control handlers.
    void btnLoadClick();
    void btnAbortClick();
    void btnDeleteClick();
    void btnExcelClick();   // export of the ticked records
    void LogExportClick();  // "Log nach EXCEL" and the context menu item: log of the selected record
    void btnLogLoadClick(); // service mode: the whole log memory
    void ChartClick();      // "Verlauf anzeigen": the flow chart of the selected record, its log read first
    void ReportClick();     // "Bericht als PDF": the ticked records, or the selected one
    void SaveChartImage();  // the chart panel's "Als Bild speichern"
    TFlowChartPanel *ChartPanel() const { return FChart; }
    void SelectAllClick();
    void DeselectAllClick();

protected:
    void DoShow() override;

    // Message boxes and the save dialog; tests replace them (the real ones block in an event loop).
    virtual bool AskYesNo(const QString &text);
    virtual void ShowWarning(const QString &text);
    // The file name chosen for an export, or empty when the operator cancels.
    virtual QString AskSaveFileName(const QString &proposed, const QString &filter, const QString &title);
    // After a save: offers to open the file in the desktop's spreadsheet program.
    virtual void OfferToOpen(const QString &fileName);
    // Hands the file to the desktop; false when no program could be started for it.
    virtual bool OpenInDesktop(const QString &fileName);

private:
    static constexpr int ChartRoom = 360; // the chart's height when the window can grow for it
    void CreateControls();
    void RetranslateControls();
    void ReadoutStarted();
    void ReadoutProgress(int value, int maximum);
    void ReadoutFinished(int how);
    // Keeps the list and the details from painting (their last picture stays) or lets them paint.
    void HoldListPaint(bool hold);
    // The rows of the records read so far, made while the read-out waits for its next blocks, so
    // that its end only has to put them into the list.
    void PrepareRows();
    // The step after a record's progress: the bar, the list's first paint and the rows.
    void ProgressStep();
    using TRowItems = std::vector<std::unique_ptr<QTableWidgetItem>>;
    // The row of one record; its texts go into widest, one per column.
    TRowItems MakeRowItems(T_SAMPLEDATA &rec, const QList<TRecordColumn> &cols, bool climate,
                           std::vector<TWidestText> &widest) const;
    // Fills the list from Records; rows already in FPrepared are taken from there. With
    // keepDetails the caller shows a record's details right after.
    void FillRecordRows(bool keepDetails = false);
    void DeleteAnswered(bool deleted);
    void SelectionChanged();
    void ContextMenuRequested(const QPoint &pos);
    bool Online() const;
    bool LogBusy() const { return FLog->Readout().ReadingLog; }
    void ShowProgress(int value, int maximum);
    void LogReadStarted(const QString &status);
    void LogReadFinished(const TLogFinish &finish);
    void ExportLog(const TLogFinish &finish);
    void ShowChart(const T_SAMPLEDATA &rec);
    bool StartLogFor(int recordIndex);
    void ReportLogRead(const TLogFinish &finish);
    void ReportNextLog();
    void WriteReport();
    enum class TSaveResult { Saved, Failed, Cancelled };
    // Lets the operator save a filled workbook; rows: sheet rows written. A failed save leaves
    // its reason as an alarm in the status line, a cancelled one says that nothing was saved.
    // plain: the same data as CSV or JSON, for a chosen name with one of those extensions.
    TSaveResult FinishExcel(TWorkbookWriter &book, int rows, const QString &outputExtension,
                            const std::function<QByteArray(TExportFormat)> &plain = {});
    QString SettingText(const QString &path) const;

    TRecordReadout FReadout;
    std::unique_ptr<TLogReadoutOperation> FLog;
    bool FExporting = false;
    bool FExportAbort = false;
    // What the running log read-out is for: the spreadsheet (the log export), the chart or the report.
    enum class TLogPurpose { Export, Chart, Report };
    TLogPurpose FLogPurpose = TLogPurpose::Export;
    QList<T_SAMPLEDATA> FReportRecords; // the records of the report being made, logs filled in
    QList<int> FReportLogs;             // positions in FReportRecords whose logs are still to read
    int FReportPos = -1;                // position whose log is being read

    // Rows made ahead for the running read-out: the first rows.size() records, made with the
    // climate columns shown or not; widest[c] knows column c's widest text among them.
    struct TPreparedRows
    {
        bool climate = false;
        std::vector<TRowItems> rows;
        std::vector<TWidestText> widest;
    };
    TPreparedRows FPrepared;
    bool FPreparePosted = false;
    int FProgressValue = 0; // the newest progress, shown by ProgressStep
    int FProgressMaximum = 0;
    int FRowsMadeAhead = 0;
    bool FListPaintHeld = false;

    QTableWidget *lvRecords = nullptr;
    QSplitter *FSplitter = nullptr;
    QGroupBox *gbDetails = nullptr;
    QLabel *lblChannel[2] = {};
    QLabel *lblRow[10] = {};
    QLabel *lblCommon[4] = {};
    QLabel *panStatus[2] = {};
    QLineEdit *eStartDatum[2] = {};
    QLineEdit *eStartZeit[2] = {};
    QLineEdit *eIstVol[2] = {};
    QLineEdit *eDauer[2] = {};
    QLineEdit *eIstFluss[2] = {};
    QLineEdit *eSollVol[2] = {};
    QLineEdit *eSollFlow[2] = {};
    QLabel *panFlowKon[2] = {};
    QLineEdit *eVorgZeit[2] = {};
    QLineEdit *eTemperatur = nullptr;
    QLineEdit *eFeuchte = nullptr;
    QLineEdit *eLuftdruck = nullptr;
    QLineEdit *eLogAnzahl = nullptr;
    QPushButton *btnLogExcel = nullptr;
    QPushButton *btnChart = nullptr;
    QPushButton *btnReport = nullptr;
    QSplitter *FChartSplitter = nullptr;
    TFlowChartPanel *FChart = nullptr;

    QPushButton *btnLoad = nullptr;
    QPushButton *btnAbort = nullptr;
    QPushButton *btnExcel = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnLogLoad = nullptr;
    TProgressBar *pbProgress = nullptr;
    QStatusBar *FStatus = nullptr;

    QMenu *PopupMenu = nullptr;
    QAction *miSelectAll = nullptr;
    QAction *miDeselectAll = nullptr;
    QAction *miLogExport = nullptr;
    QAction *miChart = nullptr;
    QAction *miReport = nullptr;
};
