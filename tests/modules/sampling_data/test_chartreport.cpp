// The flow chart panel and the PDF report in the sampling data window, offscreen in an MDI
// sub-window with a recording shell answered by the simulated pump's model: the log is read first
// where needed, the chart shows the curves and faults, saves as PNG, and the report is written
// for the ticked records.
#include "flowchartpanel.h"
#include "probedaten.h"
#include "test_readout_support.h"

#include "families/records.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A probe-data window whose dialogs are replaced for tests. The save dialog records each filter it
// is offered and returns saveAs. Yes/no questions always get no. Warnings and offers to open a
// file do nothing.
class ChartWindow : public TfProbedaten
{
public:
    using TfProbedaten::TfProbedaten;
    QString saveAs; // the name the operator picks; empty: cancel
    // Every filter passed to the save dialog, in order; tests compare the last one.
    QStringList filters;

protected:
    QString AskSaveFileName(const QString &, const QString &filter, const QString &) override
    {
        filters << filter;
        return saveAs;
    }
    bool AskYesNo(const QString &) override { return false; }
    void ShowWarning(const QString &) override {}
    void OfferToOpen(const QString &) override {}
};

// Three runs: 1 steady without climate, 2 with a dip on channel 2 and climate, 3 without a log.
QList<SimRecord> Records()
{
    QList<SimRecord> recs = SimRecordsFamily::MakeRecords(3, 1, true);
    recs[0].climateState = 0;
    recs[0].logShape = 1;
    recs[0].logCount = 20;
    recs[1].logShape = 2;
    recs[1].logCount = 40;
    // Record 2's log starts at address 100, which is why its first log request is "GDN;100".
    recs[1].logStartAddress = 100;
    // Bit 8 switches flow monitoring on (the evaluation tests show "Ein" for it), so the chart
    // test can expect faults on channel 2.
    recs[1].setFlags |= 8;
    // Without a log, record 3 is never asked for in the report, so the report's command count
    // stays at 20 + 40.
    recs[2].logCount = 0;
    return recs;
}

} // namespace

class TestChartReport : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<SimPump> pump;
    std::unique_ptr<QMdiArea> area;
    ChartWindow *w = nullptr;

    // Looks up a named control of the window; a missing one ends the whole test run through
    // qFatal, not just one check.
    template <class T> T *get(const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qFatal("control %s missing", name);
        return c;
    }
    QTableWidget *list() { return get<QTableWidget>("lvRecords"); }
    // Finds the list row whose first column shows the record number, or -1 if none does.
    int rowOf(int number)
    {
        for (int r = 0; r < list()->rowCount(); ++r)
            if (list()->item(r, 0)->text() == QString::number(number))
                return r;
        return -1;
    }
    void makeWindow()
    {
        // The old area goes first, and with it the window that refers to the old shell, before
        // that shell is replaced.
        area.reset();
        shell = std::make_unique<RecordingShell>();
        shell->info.DeviceOnline = true;
        shell->info.SerialNumber = "SV-CHART-7";
        shell->info.FirmwareMajor = 2;
        shell->info.FirmwareMinor = 4;
        shell->info.FirmwareText = "2.4.1";
        ParseCalibrationAnswer("TCD;07/2027;2200;", shell->info.NextCalibration);
        pump = std::make_unique<SimPump>(*shell);
        pump->device.identity().firmware = "2.4.1";
        area = std::make_unique<QMdiArea>();
        area->resize(1200, 800);
        w = new ChartWindow(*shell);
        area->addSubWindow(w)->show();
        area->show();
        // Answers from the simulated pump go straight into the window's receive handler.
        pump->deliver = [this](int st, int tag, const QString &data) { w->RXData(st, tag, data); };
        w->SetOnOffLine(true);
        pump->device.family<SimRecordsFamily>()->setRecords(Records());
        QTest::mouseClick(get<QPushButton>("btnLoad"), Qt::LeftButton);
        // Serves the load request so the list holds all three records before the test proper
        // starts.
        pump->run();
        QCOMPARE(list()->rowCount(), 3);
    }
    // Answers what the window asks until cond holds (the next read-out may start after a handler).
    bool serveUntil(const std::function<bool()> &cond)
    {
        QElapsedTimer t;
        t.start();
        // Gives up after 30 s; the return value checks cond once more, so a success after the last
        // round still counts.
        while (!cond() && t.elapsed() < 30000) {
            pump->run();
            QCoreApplication::processEvents();
        }
        return cond();
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup()
    {
        // Destroying the area also deletes the window, so w is reset and does not dangle.
        area.reset();
        w = nullptr;
    }

    void chartReadsTheLogFirst_data()
    {
        QTest::addColumn<bool>("contextMenu");
        QTest::newRow("button") << false;
        QTest::newRow("context menu") << true;
    }
    void chartReadsTheLogFirst()
    {
        QFETCH(bool, contextMenu);
        makeWindow();
        list()->selectRow(rowOf(2));
        TFlowChartPanel *panel = w->ChartPanel();
        QVERIFY(!panel->isVisible());
        shell->clear();
        pump->next = 0;
        if (contextMenu) {
            w->PrepareContextMenu();
            QAction *action = w->findChild<QAction *>("miChart");
            QVERIFY(action->isEnabled());
            action->trigger();
        } else {
            QVERIFY(get<QPushButton>("btnChart")->isEnabled());
            QTest::mouseClick(get<QPushButton>("btnChart"), Qt::LeftButton);
        }
        // Opening the chart for record 2 starts by asking for its log from address 100.
        QCOMPARE(shell->commandTexts().value(0), QStringLiteral("GDN;100"));
        QVERIFY(serveUntil([&] { return panel->isVisible(); }));
        // There is one command per log entry: 40 entries, 40 commands.
        QCOMPARE(shell->commandTexts().size(), 40);
        const TFlowChartModel &m = panel->View()->Model();
        QVERIFY(m.channel[0].active && m.channel[1].active);
        QCOMPARE(m.channel[0].flow.size(), 40);
        // the dip on channel 2 is marked where its flow check reported it, channel 1 is clean
        QVERIFY(!m.channel[1].faults.isEmpty());
        QVERIFY(m.channel[0].faults.isEmpty());
        // Every marked fault lies below channel 2's set flow, matching the dip.
        for (const TChartSample &s : m.channel[1].faults)
            QVERIFY(s.value < m.channel[1].setFlow);
        QVERIFY(m.hasClimate);
        QCOMPARE(m.tolerance, FlowControlTolerance);
        // the mouse over the middle of the chart picks an entry and shows its read-out
        TFlowChartView *view = panel->View();
        // Waits until layout has given the view a usable size before a point is picked.
        QTRY_VERIFY(view->isVisible() && view->width() > 300);
        view->grab(); // paints once, which places the plot
        // Half the width and a third of the height land inside the plot; with 40 entries, the
        // picked index is expected between 6 and 34.
        const QPoint middle(view->width() / 2, view->height() / 3);
        QMouseEvent move(QEvent::MouseMove, QPointF(middle), QPointF(view->mapToGlobal(middle)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QVERIFY(view->HoverEntry() >= 0);
        QCOMPARE(view->HoverEntry(), view->EntryAt(middle));
        QVERIFY(view->HoverEntry() > 5 && view->HoverEntry() < 35);

        // read once, shown again offline without asking the pump
        panel->CloseButton()->click();
        QVERIFY(!panel->isVisible());
        shell->clear();
        shell->info.DeviceOnline = false;
        w->SetOnOffLine(false);
        // The selection moves away from record 2 and back while offline. Its log was already read,
        // so the chart opens at once and no command is sent.
        list()->selectRow(rowOf(1));
        list()->selectRow(rowOf(2));
        QVERIFY(get<QPushButton>("btnChart")->isEnabled());
        QTest::mouseClick(get<QPushButton>("btnChart"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(shell->commandTexts().isEmpty());
    }

    void saveImage_data()
    {
        QTest::addColumn<bool>("folderThere");
        QTest::newRow("saved") << true;
        QTest::newRow("folder gone") << false;
    }
    void saveImage()
    {
        QFETCH(bool, folderThere);
        makeWindow();
        list()->selectRow(rowOf(1));
        QTest::mouseClick(get<QPushButton>("btnChart"), Qt::LeftButton);
        TFlowChartPanel *panel = w->ChartPanel();
        QVERIFY(serveUntil([&] { return panel->isVisible(); }));
        QTemporaryDir dir;
        // The "weg" subfolder does not exist in the temporary directory. That case therefore
        // expects no file, a status that names the file and the folder, and an alarm report.
        w->saveAs = folderThere ? dir.filePath("verlauf.png") : dir.filePath("weg/verlauf.png");
        shell->reports.clear();
        panel->SaveButton()->click();
        QCOMPARE(w->filters.last(), QStringLiteral("PNG-Bild (*.png)"));
        if (folderThere) {
            QImageReader reader(w->saveAs);
            QCOMPARE(reader.format(), QByteArray("png"));
            QVERIFY(reader.size().width() >= 1200);
            QVERIFY(w->StatusText().contains(QStringLiteral("verlauf.png")));
        } else {
            QVERIFY(!QFile::exists(w->saveAs));
            QVERIFY2(w->StatusText().contains(QStringLiteral("verlauf.png")), qPrintable(w->StatusText()));
            QVERIFY(w->StatusText().contains(QStringLiteral("Ordner")));
            QVERIFY(!shell->reports.isEmpty() && shell->reports.last().alarm);
        }
    }

    // The ticked records, logs read first with the window's progress; one page each.
    void reportOfTickedRecords()
    {
        makeWindow();
        list()->item(rowOf(1), 0)->setCheckState(Qt::Checked);
        list()->item(rowOf(2), 0)->setCheckState(Qt::Checked);
        list()->item(rowOf(3), 0)->setCheckState(Qt::Checked);
        QTemporaryDir dir;
        w->saveAs = dir.filePath("bericht.pdf");
        shell->clear();
        pump->next = 0;
        QTest::mouseClick(get<QPushButton>("btnReport"), Qt::LeftButton);
        QVERIFY(get<QPushButton>("btnAbort")->isEnabled());
        QVERIFY(serveUntil([&] { return QFile::exists(w->saveAs); }));
        // both logs were read (20 and 40 entries), the one without a log was not asked for
        QCOMPARE(shell->commandTexts().size(), 60);
        // Record 1's log is asked for from address 0, record 2's from address 100.
        QVERIFY(shell->commandTexts().contains(QStringLiteral("GDN;0")));
        QVERIFY(shell->commandTexts().contains(QStringLiteral("GDN;100")));
        QCOMPARE(w->filters.last(), QStringLiteral("PDF-Dokument (*.pdf)"));
        QVERIFY2(w->StatusText().contains(QStringLiteral("bericht.pdf")), qPrintable(w->StatusText()));
        QFile f(w->saveAs);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QCOMPARE(pdf.left(5), QByteArray("%PDF-"));
        // Page objects are counted under three spellings of "/Type /Page"; none of them matches
        // "/Type /Pages", because the next character there is 's'. Three pages means one per
        // ticked record, including the record without a log.
        QCOMPARE(int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page/")) + int(pdf.count("/Type /Page ")), 3);
        // the logs read stay with the records: the next report asks nothing
        shell->clear();
        pump->next = 0;
        QFile::remove(w->saveAs);
        // saveAs is still set, so the dialog returns the same name. The file appears without
        // serving the pump, because both logs are already held.
        QTest::mouseClick(get<QPushButton>("btnReport"), Qt::LeftButton);
        QVERIFY(QFile::exists(w->saveAs));
        QVERIFY(shell->commandTexts().isEmpty());
    }

    void reportNeedsARecord()
    {
        makeWindow();
        // No record is ticked either, so the report has nothing to print. The status names the
        // report and no file is written.
        list()->clearSelection();
        QTemporaryDir dir;
        w->saveAs = dir.filePath("bericht.pdf");
        QTest::mouseClick(get<QPushButton>("btnReport"), Qt::LeftButton);
        QVERIFY(!QFile::exists(w->saveAs));
        QVERIFY(w->StatusText().contains(QStringLiteral("Bericht")));
    }
};

QTEST_MAIN(TestChartReport)
#include "test_chartreport.moc"
