// The sampling data window, offscreen with a recording shell: load button and its refusals,
// the read-out as the list and the details show it, abort, going offline, deletion, the context
// menu, language change and the export buttons. The device is the simulated pump's record model.
#include "link/orderstatus.h"
#include "probedaten.h"
#include "test_readout_support.h"
#include "workbook_support.h"

#include "families/records.h"
#include "link/frame.h"
#include "logreadout.h"
#include "settings/settings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <quazip/quazipfile.h>

namespace {

// Subclass of the window under test that replaces each dialog hook with a recorder, so every
// question, warning, save dialog and open request completes at once and leaves a trace the tests
// can compare.
class ProbeWindow : public TfProbedaten
{
public:
    using TfProbedaten::TfProbedaten;

    // Every text passed to AskYesNo, in the order asked; tests clear it before the step they
    // check.
    QStringList questions;
    QList<bool> answers; // next answers to questions; No when empty
    // Texts of warning boxes the window would have shown; a test can see when one appears by
    // waiting on this list.
    QStringList warnings;
    // Names the window proposed in the save dialog; its size shows whether the dialog was reached
    // at all.
    QStringList proposedNames;
    QString saveAs; // the name the operator picks; empty: cancel
    // Every file the window offered to open after a successful save; it stays empty when nothing
    // was saved.
    QStringList offered;
    std::function<void()> duringQuestion; // what happens while a question is open

protected:
    // Records the question, lets duringQuestion change the world while the window waits, then pops
    // the next queued answer, so one queued answer serves exactly one question.
    bool AskYesNo(const QString &text) override
    {
        questions << text;
        // Runs before the answer is returned, so the window sees the change only after its
        // question comes back, as with a real modal box.
        if (duringQuestion)
            duringQuestion();
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void ShowWarning(const QString &text) override { warnings << text; }
    // Title and filter are ignored; the returned name alone decides, and an empty one is taken by
    // the window as a cancelled dialog.
    QString AskSaveFileName(const QString &proposed, const QString &, const QString &) override
    {
        proposedNames << proposed;
        return saveAs;
    }
    // Only with realOffer does the window's own offer run; it then asks through AskYesNo and opens
    // through OpenInDesktop, both of which are replaced here.
    void OfferToOpen(const QString &fileName) override
    {
        offered << fileName;
        if (realOffer)
            TfProbedaten::OfferToOpen(fileName);
    }
    // No program is ever started; the return value pretends the desktop did or did not find one.
    bool OpenInDesktop(const QString &fileName) override
    {
        opened << fileName;
        return desktopOpens;
    }

public:
    bool realOffer = false;   // ask and open as the window does, through the replaced dialogs
    bool desktopOpens = true; // whether the desktop finds a program for the file
    QStringList opened;
};

// Translates a few texts whatever their context, as a catalog would.
class SmallCatalog : public QTranslator
{
public:
    // Context, disambiguation and count are ignored; a source not in the map yields an empty
    // string, which Qt treats as no translation, so every other text stays German.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        static const QHash<QString, QString> map{{"Nr.", "No."},
                                                 {"Status K1", "State C1"},
                                                 {"Probe-Nr. %1", "Sample no. %1"},
                                                 {"L&aden", "&Load"},
                                                 {"erfolgreich", "successful"}};
        return map.value(QString::fromUtf8(source));
    }
    // Returning false keeps Qt from treating the catalog as empty, so installing it sends the
    // language change the window reacts to.
    bool isEmpty() const override { return false; }
};

// Background colours the window is expected to paint on list cells and detail panels; comparisons
// are exact, so each must match the window's value to the last component.
const QColor AlarmRed(254, 106, 80);
const QColor Orange(248, 159, 71);
const QColor AbortYellow(254, 252, 156);
const QColor Green(164, 251, 166);
const QColor Silver(192, 192, 192);
const QColor LightRed(255, 111, 111);
const QColor Grey(234, 234, 234);

// Records with a known evaluation each, oldest first (numbers 1..6, so the list shows 6..1).
QList<SimRecord> KnownRecords(bool climate)
{
    // Each record is first set to the same baseline so that only the deviations below change its
    // evaluation; index i holds record number i + 1.
    QList<SimRecord> recs = SimRecordsFamily::MakeRecords(6, 1, false);
    for (auto &r : recs) {
        r.setFlags = 2; // litres, no monitoring
        r.climateState = 0;
        // The baseline channel values give the plain success row: green and "erfolgreich" on both
        // channels, as the expectations for no. 1 show.
        for (auto &c : r.channel) {
            c.state = 5;
            c.error = 0;
            c.flowFlag = 1;
        }
    }
    recs[1].alarm = 1; // no. 2: battery empty on both channels
    // The alarm outweighs this channel state: both channels of no. 2 are expected to read battery
    // empty.
    recs[1].channel[0].state = 3;
    recs[2].channel[1].state = 7; // no. 3: operator abort on channel 2
    recs[3].setFlags = 8 | 2;     // no. 4: flow above maximum under monitoring
    recs[3].channel[0].flowFlag = 4;
    recs[4].setFlags = 8 | 2 | 16; // no. 5: sensor fault on channel 2, channel 1 running in interval mode
    recs[4].channel[1].error = 2;
    recs[4].channel[0].state = 3;
    recs[4].channel[0].setTimeMinutes = 90;
    recs[5].setFlags = 1 | 2 | 16 | 32; // no. 6: standard litres, both channels interval mode
    recs[5].channel[0].setTimeMinutes = 90;
    recs[5].channel[1].setTimeMinutes = 150;
    recs[5].channel[0].volumeHundredths = 1234; // 12.34 over 617 s
    recs[5].channel[0].sampleTimeSeconds = 617;
    // A zero sample time on channel 2 exercises the guard that shows a mean flow of 0 instead of
    // dividing by zero.
    recs[5].channel[1].sampleTimeSeconds = 0;
    // Record 6 is the one selected after a read-out; with no log entries the log menu item and log
    // export stay disabled.
    recs[5].logCount = 0;
    // Record 1 carries all three climate values and record 3 pressure only; cells without a valid
    // value are expected to show "?".
    if (climate) {
        recs[0].climateState = 1 | 8 | 16;
        recs[0].temperatureRaw = 2982;
        recs[0].humidityRaw = 513;
        recs[0].pressureRaw = 10130;
        recs[2].climateState = 1 | 16; // pressure only
        recs[2].pressureRaw = 10130;
    }
    return recs;
}

} // namespace

// Each slot builds its own window through makeWindow; Qt Test runs init before and cleanup after
// every slot and every data row.
class TestProbedaten : public QObject
{
    Q_OBJECT
private:
    // The shell is shared by the pump and the window, which both hold references to it, so it must
    // outlive them.
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<SimPump> pump;
    std::unique_ptr<ProbeWindow> w;

    // Looks a control up by object name; a missing one aborts the whole run with its name instead
    // of crashing later on a null pointer.
    template <class T> T *get(const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qFatal("control %s missing", name);
        return c;
    }
    QTableWidget *list() { return get<QTableWidget>("lvRecords"); }
    QString edit(const char *name) { return get<QLineEdit>(name)->text(); }
    // Detail panels are painted through the palette's Window role, so the colour is read there
    // rather than from a style sheet.
    QColor panelColor(const char *name) { return get<QLabel>(name)->palette().color(QPalette::Window); }

    void makeWindow(bool online = true, bool serviceMode = false)
    {
        // The window goes first because it was built on the old shell; replacing the shell while
        // the window still referred to it would leave a dangling reference.
        w.reset();
        shell = std::make_unique<RecordingShell>();
        shell->info.DeviceOnline = online;
        shell->info.SerialNumber = "SV123456";
        shell->info.FirmwareMajor = 2;
        shell->info.FirmwareMinor = 4;
        shell->serviceMode = serviceMode;
        pump = std::make_unique<SimPump>(*shell);
        pump->device.identity().firmware = "2.4.1";
        w = std::make_unique<ProbeWindow>(*shell);
        // Answers from the simulated pump reach the window through RXData, the same entry the link
        // uses.
        pump->deliver = [this](int st, int tag, const QString &data) { w->RXData(st, tag, data); };
        // The window is shown before the state is set, since isVisible is only true for widgets of
        // a shown window.
        w->show();
        w->SetOnOffLine(online);
    }
    // Loads the model into the pump's record family, presses Load and lets the simulated pump work
    // through the commands the window sent.
    void readOut(const QList<SimRecord> &records)
    {
        pump->device.family<SimRecordsFamily>()->setRecords(records);
        QTest::mouseClick(get<QPushButton>("btnLoad"), Qt::LeftButton);
        pump->run();
    }
    // The list runs newest first, so with six records number n sits in row 6 - n; this looks the
    // row up by column 0 text and gives -1 when the number is absent.
    int rowOf(int number)
    {
        for (int r = 0; r < list()->rowCount(); ++r)
            if (list()->item(r, 0)->text() == QString::number(number))
                return r;
        return -1;
    }

private slots:
    // An English default locale gives decimal points in numbers ("12.34 SL"); the language test
    // switches to German and this puts it back for the next slot.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Only the window is destroyed here; the shell and pump are replaced at the next makeWindow.
    void cleanup() { w.reset(); }

    void initialState_data();
    void initialState();
    void loadRefused();
    void readOutFillsList_data();
    void readOutFillsList();
    void details_data();
    void details();
    void abortButton();
    void offlineDuringReadOut();
    void noDataClearsList();
    void deletion_data();
    void deletion();
    void contextMenu();
    void languageChangeKeepsTicksAndSelection();
    void exportNeedsSelection();
    void exportSelectedRow();
    void offerToOpenAfterSaving_data();
    void offerToOpenAfterSaving();
    void logExport();
    void logReadOwnsItsRecord_data();
    void logReadOwnsItsRecord();
    void wholeLogClearsDetails();
    void unsavedExportIsNotReported_data();
    void unsavedExportIsNotReported();
    void macroTemplateIsMentioned();
    void exportAsCsvOrJson_data();
    void exportAsCsvOrJson();
};

void TestProbedaten::initialState_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("service");
    QTest::newRow("online") << true << false;
    QTest::newRow("offline") << false << false;
    QTest::newRow("online, service") << true << true;
}

// Checks the freshly built window: its client id, the enabled and visible states for each data
// row, empty columns and cleared details.
void TestProbedaten::initialState()
{
    QFETCH(bool, online);
    QFETCH(bool, service);
    makeWindow(online, service);
    // The same id appears as the sender of the delete command in the deletion test.
    QCOMPARE(w->ClientID(), 10);
    QCOMPARE(w->windowTitle(), QString("Probenahmedaten"));
    QVERIFY(shell->clientOpen[10]);
    QCOMPARE(get<QPushButton>("btnLoad")->isEnabled(), online);
    QCOMPARE(get<QPushButton>("btnDelete")->isEnabled(), online);
    QVERIFY(get<QPushButton>("btnDelete")->isVisible());
    QVERIFY(!get<QPushButton>("btnAbort")->isEnabled());
    // With no records read there is nothing to export.
    QVERIFY(!get<QPushButton>("btnExcel")->isEnabled());
    QVERIFY(!get<QProgressBar>("pbProgress")->isVisible());
    // The whole-log button is shown only in service mode.
    QCOMPARE(get<QPushButton>("btnLogLoad")->isVisible(), service);
    // Twenty columns without climate data; the climate package adds three.
    QCOMPARE(list()->columnCount(), 20);
    QCOMPARE(list()->horizontalHeaderItem(0)->text(), QString("Nr."));
    QCOMPARE(list()->horizontalHeaderItem(19)->text(), QString("Logdaten"));
    QCOMPARE(list()->rowCount(), 0);
    // cleared details
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probenahmedetails"));
    for (const char *k : {"1", "2"}) {
        const QByteArray K(k);
        QCOMPARE(get<QLabel>(("panK" + K + "Status").constData())->text(), QString("---"));
        QCOMPARE(panelColor(("panK" + K + "Status").constData()), Silver);
        QCOMPARE(get<QLabel>(("panK" + K + "FlowKon").constData())->text(), QString("-"));
        QCOMPARE(edit(("eK" + K + "StartDatum").constData()), QString());
        QCOMPARE(edit(("eK" + K + "StartZeit").constData()), QString());
        for (const char *f : {"IstVol", "Dauer", "IstFluss", "SollVol", "SollFlow", "VorgZeit"})
            QCOMPARE(edit(("eK" + K + f).constData()), QString("-"));
    }
    for (const char *f : {"eTemperatur", "eFeuchte", "eLuftdruck", "eLogAnzahl"})
        QCOMPARE(edit(f), QString("-"));
    QVERIFY(!get<QPushButton>("btnLogExcel")->isEnabled());
    // the export's device information table is ready
    QCOMPARE(w->Readout().Options.size(), 7);
}

// Two refusals in turn, an unusable serial number and a device state the window refuses to load
// in; each sets an alarm text and neither sends a command.
void TestProbedaten::loadRefused()
{
    makeWindow();
    shell->info.SerialNumber = "SV";
    QTest::mouseClick(get<QPushButton>("btnLoad"), Qt::LeftButton);
    QCOMPARE(w->StatusText(), QString::fromUtf8("Laden nicht möglich weil Serien-Nr. nicht bekannt ist."));
    QVERIFY(w->StatusAlarm());
    shell->info.SerialNumber = "SV123456";
    shell->info.DeviceState = 8;
    QTest::mouseClick(get<QPushButton>("btnLoad"), Qt::LeftButton);
    QCOMPARE(w->StatusText(), QString::fromUtf8("Laden während der Probenahme nicht möglich"));
    QVERIFY(w->StatusAlarm());
    // Covers both refusals, since the shell's commands were never cleared in between.
    QVERIFY(shell->commands.isEmpty());
}

void TestProbedaten::readOutFillsList_data()
{
    QTest::addColumn<bool>("climate");
    QTest::newRow("without climate package") << false;
    QTest::newRow("with climate package") << true;
}

void TestProbedaten::readOutFillsList()
{
    QFETCH(bool, climate);
    makeWindow();
    bool checkedWhileRunning = false;
    // The hook runs right after the pump answers one particular command, giving a look at the
    // controls in the middle of the read-out.
    pump->afterAnswer = [&](const RecordedCommand &c, const QString &) {
        if (c.text != "GDR;3;0")
            return;
        checkedWhileRunning = true;
        QVERIFY(!get<QPushButton>("btnLoad")->isEnabled());
        QVERIFY(get<QPushButton>("btnAbort")->isEnabled());
        QVERIFY(get<QPushButton>("btnExcel")->isHidden());
        QVERIFY(get<QPushButton>("btnDelete")->isHidden());
        QVERIFY(get<QProgressBar>("pbProgress")->isVisible());
        // At this point two of the six records are in, so the bar reads 2 of 6.
        QCOMPARE(get<QProgressBar>("pbProgress")->value(), 2);
        QCOMPARE(get<QProgressBar>("pbProgress")->maximum(), 6);
    };
    readOut(KnownRecords(climate));
    // Without this flag a hook that never fired would let every check inside it pass unnoticed.
    QVERIFY(checkedWhileRunning);
    // what the window queued during the read-out has run; none of it brings the bar back
    QTest::qWait(20);

    QCOMPARE(w->StatusText(), QString::fromUtf8("Es wurden 6 Sätze eingelesen"));
    QVERIFY(!w->StatusAlarm());
    QVERIFY(get<QPushButton>("btnLoad")->isEnabled());
    QVERIFY(!get<QPushButton>("btnAbort")->isEnabled());
    QVERIFY(get<QPushButton>("btnExcel")->isVisible());
    QVERIFY(get<QPushButton>("btnExcel")->isEnabled());
    QVERIFY(get<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(!get<QProgressBar>("pbProgress")->isVisible());

    QTableWidget *lv = list();
    QCOMPARE(lv->columnCount(), climate ? 23 : 20);
    QCOMPARE(lv->rowCount(), 6);
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(lv->item(r, 0)->text(), QString::number(6 - r)); // newest first
        QVERIFY(lv->item(r, 0)->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(lv->item(r, 0)->checkState(), Qt::Unchecked);
        // Cells are display only; the only interactive part of a row is the check box in column 0.
        QVERIFY(!(lv->item(r, 3)->flags() & Qt::ItemIsEditable));
    }
    // the first row is selected and shown
    QCOMPARE(w->SelectedRecordIndex(), 0);
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probe-Nr. 6"));

    // channel colours: number -> (channel 1, channel 2, state text 1, state text 2)
    struct Expect
    {
        int number;
        QColor c1, c2;
        QString s1, s2;
    };
    // One entry per record number: the expected background of channel 1 and channel 2 cells and
    // their state texts.
    const QList<Expect> expect = {
        {1, Green, Green, "erfolgreich", "erfolgreich"},
        {2, AlarmRed, AlarmRed, "Akku entladen", "Akku entladen"},
        {3, Green, AbortYellow, "erfolgreich", "Bedienerabbruch"},
        {4, Orange, Green, "erfolgreich", "erfolgreich"},
        {5, Silver, AlarmRed, "aktiv", QString::fromUtf8("Flusssensor-Störung")},
        {6, Green, Green, "erfolgreich", "erfolgreich"},
    };
    for (const Expect &e : expect) {
        const int r = rowOf(e.number);
        QVERIFY(r >= 0);
        QCOMPARE(lv->item(r, 1)->text(), e.s1);
        QCOMPARE(lv->item(r, 10)->text(), e.s2);
        // Columns 0 to 9 take the channel 1 colour and 10 to 17 the channel 2 colour; column 18
        // follows channel 2 only when climate columns exist, and every later column is grey.
        for (int c = 0; c <= 9; ++c)
            QCOMPARE(lv->item(r, c)->background().color(), e.c1);
        for (int c = 10; c <= 17; ++c)
            QCOMPARE(lv->item(r, c)->background().color(), e.c2);
        if (climate)
            QCOMPARE(lv->item(r, 18)->background().color(), e.c2);
        else
            QCOMPARE(lv->item(r, 18)->background().style(), Qt::NoBrush);
        for (int c = 19; c < lv->columnCount(); ++c)
            QCOMPARE(lv->item(r, c)->background().color(), Grey);
    }
    // climate cells: "?" where the record has no valid values
    if (climate) {
        QCOMPARE(lv->horizontalHeaderItem(19)->text(), QString("Temperatur"));
        QCOMPARE(lv->item(rowOf(1), 19)->text(), QString::fromUtf8("25.0 °C"));
        QCOMPARE(lv->item(rowOf(1), 20)->text(), QString("51.3 %relF"));
        QCOMPARE(lv->item(rowOf(1), 21)->text(), QString("1013.0 mbar"));
        QCOMPARE(lv->item(rowOf(3), 19)->text(), QString("?"));
        QCOMPARE(lv->item(rowOf(3), 21)->text(), QString("1013.0 mbar"));
        QCOMPARE(lv->item(rowOf(2), 20)->text(), QString("?"));
    }
    // 1234 hundredths read as 12.34, and setFlags bit 1 on record 6 gives the unit SL instead of
    // l.
    QCOMPARE(lv->item(rowOf(6), 4)->text(), QString("12.34 SL"));
    // The last column holds the log count, 0 for record 6.
    QCOMPARE(lv->item(rowOf(6), lv->columnCount() - 1)->text(), QString("0"));
    // no cell text is cut: every column is at least as wide as its widest text
    const QFontMetrics fm = lv->fontMetrics();
    // Strictly less than the column width, so no text reaches the cell's edge.
    for (int c = 0; c < lv->columnCount(); ++c)
        for (int r = 0; r < lv->rowCount(); ++r)
            QVERIFY2(fm.horizontalAdvance(lv->item(r, c)->text()) < lv->columnWidth(c),
                     qPrintable(lv->item(r, c)->text()));
}

void TestProbedaten::details_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("stateColor");
    QTest::addColumn<QString>("flowControl");
    QTest::addColumn<QColor>("flowColor");
    QTest::addColumn<QString>("setDuration");
    QTest::newRow("success, no monitoring")
        << 1 << 1 << "erfolgreich" << Green << "inaktiv" << Silver << "kein Intervallbetrieb";
    QTest::newRow("above max") << 4 << 1 << "erfolgreich" << Orange << QString::fromUtf8("Größer Max") << LightRed
                               << "kein Intervallbetrieb";
    QTest::newRow("sensor fault, monitoring") << 5 << 2 << QString::fromUtf8("Flusssensor-Störung") << AlarmRed
                                              << "inaktiv" << Green << "kein Intervallbetrieb";
    QTest::newRow("running in interval mode")
        << 5 << 1 << "aktiv" << Silver << "innerhalb Toleranz" << Green << "kein Intervallbetrieb";
    QTest::newRow("finished interval ch1") << 6 << 1 << "erfolgreich" << Green << "inaktiv" << Silver << "01:30 h:m";
    QTest::newRow("finished interval ch2") << 6 << 2 << "erfolgreich" << Green << "inaktiv" << Silver << "02:30 h:m";
}

// Selects one record and compares each detail field of one channel with values derived from the
// same model the pump was given.
void TestProbedaten::details()
{
    QFETCH(int, number);
    QFETCH(int, channel);
    QFETCH(QString, state);
    QFETCH(QColor, stateColor);
    QFETCH(QString, flowControl);
    QFETCH(QColor, flowColor);
    QFETCH(QString, setDuration);
    makeWindow();
    const QList<SimRecord> model = KnownRecords(false);
    readOut(model);
    list()->selectRow(rowOf(number));
    // The model is oldest first, so record n is at index n - 1.
    const SimRecord &m = model.at(number - 1);
    const SimRecordChannel &mc = m.channel[channel - 1];
    const QByteArray K = QByteArray::number(channel);
    const auto name = [&](const char *prefix, const char *suffix) { return QByteArray(prefix) + K + suffix; };

    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probe-Nr. %1").arg(number));
    QCOMPARE(get<QLabel>(name("panK", "Status"))->text(), state);
    QCOMPARE(panelColor(name("panK", "Status")), stateColor);
    QCOMPARE(get<QLabel>(name("panK", "FlowKon"))->text(), flowControl);
    QCOMPARE(panelColor(name("panK", "FlowKon")), flowColor);
    QCOMPARE(edit(name("eK", "VorgZeit")), setDuration);
    QCOMPARE(edit(name("eK", "StartDatum")), mc.startDate);
    QCOMPARE(edit(name("eK", "StartZeit")), mc.startTime);
    // setFlags bit 0 switches every volume and flow unit from l to SL.
    const QString vol = (m.setFlags & 1) ? "SL" : "l";
    QCOMPARE(edit(name("eK", "IstVol")), QString::asprintf("%.2f ", mc.volumeHundredths / 100.0) + vol);
    QCOMPARE(edit(name("eK", "SollVol")), QString::asprintf("%.2f ", mc.setVolumeTenths / 10.0) + vol);
    QCOMPARE(edit(name("eK", "SollFlow")), QString::asprintf("%.2f ", mc.setFlowHundredths / 100.0) + vol + "/min");
    // Mean flow in units per minute; for record 6, channel 1 that is 1234 / 100 / 617 * 60 = 1.2,
    // shown as "1.200 SL/min".
    const double mean = mc.sampleTimeSeconds > 0 ? mc.volumeHundredths / 100.0 / mc.sampleTimeSeconds * 60 : 0.0;
    QCOMPARE(edit(name("eK", "IstFluss")), QString::asprintf("%.3f ", mean) + vol + "/min");
    QCOMPARE(edit(name("eK", "Dauer")), FormatDuration(mc.sampleTimeSeconds));
    QCOMPARE(edit("eLogAnzahl"), QString::number(m.logCount));
    // These rows come from a read-out without climate data, so the temperature is unknown.
    QCOMPARE(edit("eTemperatur"), QString("?"));
    if (number == 6 && channel == 1)
        QCOMPARE(edit("eK1IstFluss"), QString("1.200 SL/min"));

    // deselecting clears the panel
    list()->clearSelection();
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probenahmedetails"));
    QCOMPARE(edit(name("eK", "IstVol")), QString("-"));
}

// Presses Abort right after the third record's header is answered; the read-out stops there with
// three rows and an alarm text.
void TestProbedaten::abortButton()
{
    makeWindow();
    pump->afterAnswer = [&](const RecordedCommand &c, const QString &) {
        if (c.text == "GDR;27;2") // the third record's header
            QTest::mouseClick(get<QPushButton>("btnAbort"), Qt::LeftButton);
    };
    readOut(SimRecordsFamily::MakeRecords(30, 1));
    QCOMPARE(w->StatusText(), QString::fromUtf8("Benutzerabbruch nach 3 Sätzen"));
    QVERIFY(w->StatusAlarm());
    QCOMPARE(list()->rowCount(), 3);
    // The last command sent is still one for the third record; nothing is asked for after the
    // abort.
    QCOMPARE(shell->commandTexts().last(), QString("GDR;27;1"));
    QVERIFY(get<QPushButton>("btnLoad")->isEnabled());
    QVERIFY(!get<QPushButton>("btnAbort")->isEnabled());
}

// The link drops right after a given answer: the read-out ends with the five records read so far,
// load and delete are locked, and both return when the link is back.
void TestProbedaten::offlineDuringReadOut()
{
    makeWindow();
    pump->afterAnswer = [&](const RecordedCommand &c, const QString &) {
        if (c.text == "GDR;10;0") {
            shell->info.DeviceOnline = false;
            w->SetOnOffLine(false);
        }
    };
    readOut(SimRecordsFamily::MakeRecords(15, 1));
    QCOMPARE(w->StatusText(), QString::fromUtf8("Pumpe ist offline nach 5 Sätzen"));
    QVERIFY(w->StatusAlarm());
    QCOMPARE(list()->rowCount(), 5);
    QVERIFY(!get<QPushButton>("btnLoad")->isEnabled());
    QVERIFY(!get<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(get<QPushButton>("btnExcel")->isEnabled()); // the records read can be exported
    // Online again, load and delete come back without another read-out.
    w->SetOnOffLine(true);
    shell->info.DeviceOnline = true;
    QVERIFY(get<QPushButton>("btnLoad")->isEnabled());
    QVERIFY(get<QPushButton>("btnDelete")->isEnabled());
}

// A read-out that finds no records empties the list left by the previous one and is reported
// without an alarm.
void TestProbedaten::noDataClearsList()
{
    makeWindow();
    readOut(SimRecordsFamily::MakeRecords(4, 1));
    QCOMPARE(list()->rowCount(), 4);
    readOut({});
    QCOMPARE(w->StatusText(), QString("Keine Daten vorhanden"));
    QVERIFY(!w->StatusAlarm());
    QCOMPARE(list()->rowCount(), 0);
    // ended before its first record: the list and details paint again
    QVERIFY(list()->updatesEnabled());
    QVERIFY(get<QGroupBox>("gbDetails")->updatesEnabled());
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probenahmedetails"));
}

void TestProbedaten::deletion_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("refused");
    QTest::newRow("operator says no") << false << false;
    QTest::newRow("deleted") << true << false;
    QTest::newRow("device refuses") << true << true;
}

// Confirms or declines deletion of all records, and lets the pump accept or refuse it.
void TestProbedaten::deletion()
{
    QFETCH(bool, confirm);
    QFETCH(bool, refused);
    makeWindow();
    readOut(SimRecordsFamily::MakeRecords(5, 1));
    pump->device.family<SimRecordsFamily>()->setDeleteRefused(refused);
    // Forgets the read-out's commands so that only the delete command is counted.
    shell->clear();
    pump->next = 0;
    w->answers = {confirm};
    QTest::mouseClick(get<QPushButton>("btnDelete"), Qt::LeftButton);
    QCOMPARE(w->questions,
             QStringList{QString::fromUtf8("Es werden ALLE Probenahmedaten in Sorvex gelöscht.\n\nFortfahren?")});
    if (!confirm) {
        QCOMPARE(w->StatusText(), QString::fromUtf8("Daten werden nicht gelöscht"));
        QVERIFY(shell->commands.isEmpty());
        QCOMPARE(list()->rowCount(), 5);
        return;
    }
    // Exactly one command, with tag 1 and sent under the window's client id.
    QCOMPARE(shell->commands.size(), 1);
    QCOMPARE(shell->commands.first().text, QString("SDI;128"));
    QCOMPARE(shell->commands.first().tag, 1);
    QCOMPARE(shell->commands.first().sender, 10);
    QCOMPARE(w->StatusText(), QString::fromUtf8("Löschen der Daten in der Pumpe wurde initialisiert"));
    // Only now does the pump answer; before that the status only says deletion was started.
    pump->run();
    if (refused) {
        QCOMPARE(w->StatusText(), QString::fromUtf8("Daten konnten nicht gelöscht werden"));
        // the box waits for the operator: never inside the answer's handling, right after it
        QVERIFY(w->warnings.isEmpty());
        // QTRY lets the event loop run, so a warning queued after the answer's handling gets
        // shown.
        QTRY_COMPARE(w->warnings,
                     QStringList{QString::fromUtf8("Die Daten konnten nicht gelöscht werden!\nBenutzen Sie die "
                                                   "Löschfunktion in den Einstellungen\nan der Pumpe")});
        QCOMPARE(list()->rowCount(), 5);
        // A refused deletion keeps the records already read in the window as well as in the list.
        QCOMPARE(w->Records().size(), 5);
    } else {
        QCOMPARE(w->StatusText(), QString::fromUtf8("Daten in der Pumpe sind gelöscht"));
        QVERIFY(w->warnings.isEmpty());
        QCOMPARE(shell->reports.size(), 1);
        QCOMPARE(shell->reports.first().color, QColor(128, 0, 128));
        QCOMPARE(list()->rowCount(), 0);
        // After a deletion the list falls back to the column set without climate columns.
        QCOMPARE(list()->columnCount(), 20);
        QVERIFY(!get<QPushButton>("btnExcel")->isEnabled());
        QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probenahmedetails"));
    }
}

// Enabling of the three context menu actions with an empty list, after a read-out, with a
// log-bearing row selected and offline, then ticking all rows, one by one and none.
void TestProbedaten::contextMenu()
{
    makeWindow();
    QAction *all = get<QAction>("miSelectAll");
    QAction *none = get<QAction>("miDeselectAll");
    QAction *log = get<QAction>("miLogExport");
    // The enabled states are worked out here from the list and the link, not when the menu is
    // built.
    w->PrepareContextMenu();
    QVERIFY(!all->isEnabled());
    QVERIFY(!none->isEnabled());
    QVERIFY(!log->isEnabled());
    QCOMPARE(get<QMenu>("PopupMenu")->actions().at(0)->text(), QString("Alle Probenahmen selektieren"));
    QCOMPARE(get<QMenu>("PopupMenu")->actions().at(1)->text(), QString::fromUtf8("Alle Selektionen löschen"));
    QVERIFY(get<QMenu>("PopupMenu")->actions().at(2)->isSeparator());
    QCOMPARE(log->text(), QString("Probenahmeverlauf laden und exportieren"));

    readOut(KnownRecords(false));
    w->PrepareContextMenu();
    QVERIFY(all->isEnabled());
    QVERIFY(none->isEnabled());
    QVERIFY(!log->isEnabled()); // record 6 (selected) has no log entries
    list()->selectRow(rowOf(3));
    w->PrepareContextMenu();
    QVERIFY(log->isEnabled());
    QVERIFY(get<QPushButton>("btnLogExcel")->isEnabled());
    // The log belongs to the selected row: record 3, whose row the index names.
    QCOMPARE(w->LogRecordIndex(), rowOf(3));
    // Offline, the log cannot be read, so the action is disabled whatever is selected.
    shell->info.DeviceOnline = false;
    w->PrepareContextMenu();
    QVERIFY(!log->isEnabled());
    shell->info.DeviceOnline = true;

    all->trigger();
    QCOMPARE(w->CheckedRecordIndexes(), (QList<int>{0, 1, 2, 3, 4, 5}));
    list()->item(2, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(w->CheckedRecordIndexes(), (QList<int>{0, 1, 3, 4, 5}));
    none->trigger();
    QVERIFY(w->CheckedRecordIndexes().isEmpty());
}

// Rows are ticked and one is selected before the language changes; afterwards headers, button and
// number format follow the new language while ticks, selection and details stay.
void TestProbedaten::languageChangeKeepsTicksAndSelection()
{
    makeWindow();
    readOut(KnownRecords(false));
    list()->item(1, 0)->setCheckState(Qt::Checked);
    list()->item(4, 0)->setCheckState(Qt::Checked);
    list()->selectRow(2);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SmallCatalog catalog;
    QCoreApplication::installTranslator(&catalog);
    // QTRY because the language change reaches the window through the event loop, not inside
    // installTranslator.
    QTRY_COMPARE(list()->horizontalHeaderItem(0)->text(), QString("No."));
    QCOMPARE(list()->horizontalHeaderItem(1)->text(), QString("State C1"));
    QCOMPARE(get<QPushButton>("btnLoad")->text(), QString("&Load"));
    QCOMPARE(list()->rowCount(), 6);
    QCOMPARE(w->CheckedRecordIndexes(), (QList<int>{1, 4}));
    QCOMPARE(w->SelectedRecordIndex(), 2);
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Sample no. %1").arg(w->Records().at(2).uiNummer));
    QCOMPARE(list()->item(rowOf(6), 4)->text(), QString("12,34 SL")); // number format of the language
    QCoreApplication::removeTranslator(&catalog);
    // Removing the catalog brings the German source texts back.
    QTRY_COMPARE(list()->horizontalHeaderItem(0)->text(), QString("Nr."));
}

// With no row selected and none ticked the export stops before the save dialog.
void TestProbedaten::exportNeedsSelection()
{
    makeWindow();
    readOut(KnownRecords(false));
    list()->clearSelection();
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    QCOMPARE(w->StatusText(), QString("Keine Daten selektiert"));
    QVERIFY(w->StatusAlarm());
    QVERIFY(w->proposedNames.isEmpty());
}

namespace {
// Reads the first worksheet's XML straight from the saved workbook archive; it returns an empty
// array when the file or entry cannot be opened, so every contains check after it fails.
QByteArray SheetXml(const QString &file)
{
    QuaZipFile sheet(file, "xl/worksheets/sheet1.xml");
    if (!sheet.open(QIODevice::ReadOnly))
        return QByteArray();
    return sheet.readAll();
}
} // namespace

void TestProbedaten::offerToOpenAfterSaving_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("desktopOpens");
    QTest::newRow("declined") << false << true;
    QTest::newRow("opened") << true << true;
    QTest::newRow("no program for the file") << true << false;
}

// Saves a workbook with the window's own offer enabled, then checks the question, the opening
// attempt and the warning and alarm report when no program is found.
void TestProbedaten::offerToOpenAfterSaving()
{
    QFETCH(bool, yes);
    QFETCH(bool, desktopOpens);
    makeWindow();
    readOut(KnownRecords(false));
    QTemporaryDir dir;
    w->saveAs = dir.filePath("records.xlsx");
    w->realOffer = true;
    w->desktopOpens = desktopOpens;
    // Forgets questions asked during the read-out, so the list holds only the offer.
    w->questions.clear();
    w->answers = {yes};
    list()->selectRow(0);
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);

    // The question and messages show the path with native separators.
    const QString shown = QDir::toNativeSeparators(w->saveAs);
    QCOMPARE(w->questions, QStringList{QString::fromUtf8("Die Datei %1 jetzt im Tabellenprogramm öffnen?").arg(shown)});
    QCOMPARE(w->opened, yes ? QStringList{w->saveAs} : QStringList());
    QVERIFY(QFile::exists(w->saveAs));
    const QString failure = QString::fromUtf8("Kein Programm zum Öffnen von %1 gefunden.").arg(shown);
    // A failure is expected only when the operator says yes and the desktop finds no program.
    const bool fails = yes && !desktopOpens;
    QCOMPARE(w->warnings, fails ? QStringList{failure} : QStringList());
    bool reported = false;
    for (const RecordedReport &r : shell->reports)
        reported = reported || (r.text == failure && r.alarm);
    QCOMPARE(reported, fails);
    // The export itself counts as done either way.
    QCOMPARE(w->StatusText(), QString::fromUtf8("1 Sätze nach EXCEL exportiert"));
}

// Exporting with only a selected row ticks that row and writes one data row; three ticked rows
// then give three.
void TestProbedaten::exportSelectedRow()
{
    makeWindow();
    readOut(KnownRecords(false));
    QTemporaryDir dir;
    w->saveAs = dir.filePath("records.xlsx");
    list()->selectRow(2); // record 4, nothing ticked
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    // Row 2 holds record 4, since the list runs newest first.
    QCOMPARE(list()->item(2, 0)->checkState(), Qt::Checked);
    QCOMPARE(w->StatusText(), QString::fromUtf8("1 Sätze nach EXCEL exportiert"));
    QCOMPARE(w->proposedNames.size(), 1);
    QVERIFY(w->proposedNames.first().contains("ProbeDaten_"));
    QCOMPARE(w->offered, QStringList{w->saveAs});
    const QByteArray xml = SheetXml(w->saveAs);
    // Records start at worksheet row 21, one row each: one record ends at A21, three end at A23.
    QVERIFY(xml.contains("r=\"A21\""));
    QVERIFY(!xml.contains("r=\"A22\""));
    QVERIFY(xml.contains("<v>4</v>")); // record number 4 in row 21
    QVERIFY(get<QPushButton>("btnExcel")->isVisible());
    QVERIFY(get<QPushButton>("btnLoad")->isEnabled());

    // three ticked rows go into rows 21 to 23
    w->proposedNames.clear();
    w->saveAs = dir.filePath("three.xlsx");
    for (int r : {0, 3, 5})
        list()->item(r, 0)->setCheckState(Qt::Checked);
    // Unticks the row ticked by the first export, so exactly three rows are ticked.
    list()->item(2, 0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    QCOMPARE(w->StatusText(), QString::fromUtf8("3 Sätze nach EXCEL exportiert"));
    const QByteArray xml3 = SheetXml(w->saveAs);
    QVERIFY(xml3.contains("r=\"A23\""));
    QVERIFY(!xml3.contains("r=\"A24\""));
}

// Reads record 3's log from address 120 by feeding the answers directly, then exports it; a second
// run loses the link after one entry and asks whether to export what was read.
void TestProbedaten::logExport()
{
    makeWindow();
    QList<SimRecord> model = KnownRecords(false);
    model[2].logStartAddress = 120; // record 3
    model[2].logCount = 3;
    readOut(model);
    list()->selectRow(rowOf(3));
    shell->clear();
    w->proposedNames.clear();
    QTemporaryDir dir;
    w->saveAs = dir.filePath("log.xlsx");
    QTest::mouseClick(get<QPushButton>("btnLogExcel"), Qt::LeftButton);
    // The first log request goes to the record's start address.
    QCOMPARE(shell->commandTexts(), QStringList{"GDN;120"});
    QVERIFY(!list()->isEnabled());
    QVERIFY(get<QPushButton>("btnAbort")->isEnabled());
    // Each answer is passed straight to RXData, bypassing the pump; the window answers each one by
    // requesting the next address.
    for (int a = 120; a <= 122; ++a)
        w->RXData(OrderAnswered, 0,
                  QString("TDN;%1;01.01.2024;08:0%2:00;15000;10000;1;1;2982;513;10130;").arg(a).arg(a - 120));
    QCOMPARE(shell->commandTexts(), (QStringList{"GDN;120", "GDN;121", "GDN;122"}));
    // The three entries are stored with record 3 itself.
    QCOMPARE(w->Records().at(rowOf(3)).aSL.size(), 3);
    // the save dialog waits for the operator: it opens after the last answer's handling
    QVERIFY(w->proposedNames.isEmpty());
    QVERIFY(!get<QPushButton>("btnLoad")->isEnabled());
    // QTRY because the save runs only after the last answer's handling has returned to the event
    // loop.
    QTRY_COMPARE(w->StatusText(), QString::fromUtf8("3 Sätze in EXCEL exportiert"));
    QCOMPARE(w->proposedNames.size(), 1);
    QVERIFY(list()->isEnabled());
    QVERIFY(QFile::exists(w->saveAs));
    const QByteArray xml = SheetXml(w->saveAs);
    // Log entries start at worksheet row 23, so three entries end at A25.
    QVERIFY(xml.contains("r=\"A25\""));
    QVERIFY(!xml.contains("r=\"A26\""));

    // offline in the middle: the operator is asked whether to export what was read
    shell->clear();
    w->offered.clear();
    // An empty name cancels the save in the offline run, so no file is written.
    w->saveAs.clear();
    QTest::mouseClick(get<QPushButton>("btnLogExcel"), Qt::LeftButton);
    w->RXData(OrderAnswered, 0, "TDN;120;01.01.2024;08:00:00;15000;10000;1;1;2982;513;10130;");
    shell->info.DeviceOnline = false;
    const int asked = w->questions.size();
    w->SetOnOffLine(false);
    // The question is not asked inside SetOnOffLine; it appears only after the event loop runs.
    QCOMPARE(w->questions.size(), asked);
    QTRY_COMPARE(w->questions.size(), asked + 1);
    QCOMPARE(w->questions.last(),
             QString::fromUtf8("Es wurden nicht alle Log-Daten geladen\r\nÜbertragene Daten nach EXCEL?"));
    QCOMPARE(w->StatusText(), QString::fromUtf8("Pumpe ist offline nach 1 Sätzen"));
    QVERIFY(list()->isEnabled());
}

namespace {
// Builds one log answer for an address; the minute field is the address modulo 60 with two digits,
// so 120 gives 08:00:00 and 121 gives 08:01:00.
QString LogAnswer(int address)
{
    return QString("TDN;%1;01.01.2024;08:%2:00;15000;10000;1;1;2982;513;10130;")
        .arg(address)
        .arg(address % 60, 2, 10, QChar('0'));
}
} // namespace

void TestProbedaten::logReadOwnsItsRecord_data()
{
    QTest::addColumn<QString>("disturbance");
    QTest::newRow("row clicked while the whole log is read") << "click";
    QTest::newRow("language switched while a record's log is read") << "language";
    QTest::newRow("link lost, and back while the question is open") << "flap";
}

// What the window does during a log read-out does not reach into it: every entry read is
// taken and exported.
void TestProbedaten::logReadOwnsItsRecord()
{
    QFETCH(QString, disturbance);
    // The click and flap cases read the whole log from the service button; the language case reads
    // record 3's log, which needs no service mode.
    const bool whole = disturbance != "language";
    makeWindow(true, whole);
    QList<SimRecord> model = KnownRecords(false);
    model[2].logStartAddress = 120; // record 3
    model[2].logCount = 3;
    readOut(model);
    QTemporaryDir dir;
    w->saveAs = dir.filePath("log.xlsx");
    w->questions.clear();
    w->answers = {true};
    shell->clear();

    // The whole log starts at address 0, record 3's log at its start address 120.
    const int first = whole ? 0 : 120;
    if (whole) {
        QTest::mouseClick(get<QPushButton>("btnLogLoad"), Qt::LeftButton);
    } else {
        list()->selectRow(rowOf(3));
        QTest::mouseClick(get<QPushButton>("btnLogExcel"), Qt::LeftButton);
    }
    QCOMPARE(shell->commandTexts(), QStringList{QString("GDN;%1").arg(first)});
    w->RXData(OrderAnswered, 0, LogAnswer(first));

    SmallCatalog catalog;
    if (disturbance == "click") {
        QVERIFY(list()->isEnabled());
        const QRect cell = list()->visualRect(list()->model()->index(0, 1));
        // A real click on the list's first row moves the selection while the log read-out keeps
        // running.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w->SelectedRecordIndex(), 0);
    } else if (disturbance == "language") {
        QCoreApplication::installTranslator(&catalog);
        QTRY_COMPARE(list()->horizontalHeaderItem(0)->text(), QString("No."));
    }
    w->RXData(OrderAnswered, 0, LogAnswer(first + 1));
    w->RXData(OrderAnswered, 0, LogAnswer(first + 2));

    int entries = 3;
    if (disturbance == "click") {
        // Abort during the whole-log read; an answer already on its way still arrives and is
        // taken, making four entries.
        QTest::mouseClick(get<QPushButton>("btnAbort"), Qt::LeftButton);
        w->RXData(OrderAnswered, 0, LogAnswer(first + 3));
        entries = 4;
    } else if (disturbance == "flap") {
        // The link comes back while the question about the partial log is open, and the question's
        // answer still decides.
        w->duringQuestion = [this] {
            shell->info.DeviceOnline = true;
            w->SetOnOffLine(true);
        };
        shell->info.DeviceOnline = false;
        w->SetOnOffLine(false);
    }
    if (disturbance == "language")
        QCoreApplication::removeTranslator(&catalog);

    QStringList asked;
    // The whole-log cases have sent a fourth request after the third answer; the record's log
    // stops at its three entries.
    for (int a = first; a < first + (disturbance == "language" ? 3 : 4); ++a)
        asked << QString("GDN;%1").arg(a);
    QCOMPARE(shell->commandTexts(), asked);
    // the question and the save come after the last answer's handling
    QTRY_COMPARE(w->StatusText(), QString::fromUtf8("%1 Sätze in EXCEL exportiert").arg(entries));
    // Only the whole-log read-outs ask a question; a record's log is exported without one.
    QCOMPARE(w->questions.size(), whole ? 1 : 0);
    QVERIFY(!w->StatusAlarm());
    QVERIFY(QFile::exists(w->saveAs));
    const QByteArray xml = SheetXml(w->saveAs);
    // Log entries start at worksheet row 23, so the last entry sits in row 22 + entries: A25 for
    // three, A26 for four.
    QVERIFY(xml.contains(QString("r=\"A%1\"").arg(22 + entries).toLatin1()));
    QVERIFY(!xml.contains(QString("r=\"A%1\"").arg(23 + entries).toLatin1()));
    QVERIFY(list()->isEnabled());
}

// "Log laden" leaves only the first record in the list: the details of another one go.
void TestProbedaten::wholeLogClearsDetails()
{
    makeWindow(true, true);
    readOut(KnownRecords(false));
    list()->selectRow(rowOf(3));
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probe-Nr. 3"));
    QTest::mouseClick(get<QPushButton>("btnLogLoad"), Qt::LeftButton);
    // Only one row stays in the list after the whole-log button.
    QCOMPARE(list()->rowCount(), 1);
    QCOMPARE(get<QGroupBox>("gbDetails")->title(), QString("Probenahmedetails"));
    QCOMPARE(edit("eLogAnzahl"), QString("-"));
    QCOMPARE(edit("eK1StartDatum"), QString());
}

void TestProbedaten::unsavedExportIsNotReported_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("records, folder cannot be written") << false << false;
    QTest::newRow("records, save dialog cancelled") << false << true;
    QTest::newRow("log, folder cannot be written") << true << false;
    QTest::newRow("log, save dialog cancelled") << true << true;
}

// A workbook that was not saved is not reported as exported: a failed save names the file and
// the reason as an alarm, a cancelled one says that nothing was saved.
void TestProbedaten::unsavedExportIsNotReported()
{
    QFETCH(bool, log);
    QFETCH(bool, cancel);
    makeWindow();
    QList<SimRecord> model = KnownRecords(false);
    model[2].logStartAddress = 120;
    model[2].logCount = 3;
    readOut(model);
    QTemporaryDir dir;
    {
        QFile blocker(dir.filePath("kein-ordner")); // a file where the folder would be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString target = dir.filePath("kein-ordner/daten.xlsx");
    // An empty name makes the replaced save dialog report a cancel.
    w->saveAs = cancel ? QString() : target;
    shell->clear();
    list()->selectRow(rowOf(3));
    if (log) {
        QTest::mouseClick(get<QPushButton>("btnLogExcel"), Qt::LeftButton);
        for (int a = 120; a <= 122; ++a)
            w->RXData(OrderAnswered, 0, LogAnswer(a));
    } else {
        QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    }
    // the log's save dialog comes after the last answer's handling
    QTRY_COMPARE(w->proposedNames.size(), 1);
    QTRY_VERIFY(get<QPushButton>("btnLoad")->isEnabled());
    QVERIFY(w->offered.isEmpty());
    // Whatever the case, the status never claims an export.
    QVERIFY2(!w->StatusText().contains("exportiert"), qPrintable(w->StatusText()));
    if (cancel) {
        QCOMPARE(w->StatusText(), QString::fromUtf8("Speichern abgebrochen - es wurde nichts gespeichert."));
        QVERIFY(!w->StatusAlarm());
        QVERIFY(shell->reportTexts().contains(w->StatusText()));
    } else {
        QVERIFY(w->StatusAlarm());
        QVERIFY2(w->StatusText().contains(QDir::toNativeSeparators(target)), qPrintable(w->StatusText()));
        // The alarm carries a reason beyond the path: more than 30 extra characters.
        QVERIFY(w->StatusText().size() > QDir::toNativeSeparators(target).size() + 30); // and why
        bool reported = false;
        for (const RecordedReport &r : shell->reports)
            reported = reported || (r.alarm && r.text == w->StatusText());
        QVERIFY(reported);
    }
    // Neither case leaves a file at the target.
    QVERIFY(!QFile::exists(target));
    QVERIFY(get<QPushButton>("btnExcel")->isVisible());
    QVERIFY(get<QPushButton>("btnLoad")->isEnabled());
}

// A template with a macro project: the saved file keeps it, and the operator learns that this
// program did not run it.
void TestProbedaten::macroTemplateIsMentioned()
{
    QTemporaryDir dir;
    const QString tpl = dir.filePath("Labor.xlsm");
    QString error;
    QVERIFY2(WorkbookSupport::makeTemplate(tpl, "xlsm", {}, error), qPrintable(error));
    makeWindow();
    // The template path is read from the shell's settings, so it must be set before the export.
    shell->settings.SetStr("SamplingData/SamplingTpl", tpl);
    readOut(KnownRecords(false));
    w->saveAs = dir.filePath("export.xlsm");
    shell->clear();
    list()->selectRow(0);
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    QCOMPARE(w->offered, QStringList{w->saveAs});
    QCOMPARE(w->StatusText(), QString::fromUtf8("1 Sätze nach EXCEL exportiert"));
    const QString expected =
        QString::fromUtf8("Daten in EXCEL-Datei %1 gespeichert. Die Makros der Vorlage wurden nicht "
                          "ausgeführt; sie laufen, wenn die Datei in einem Tabellenprogramm "
                          "geöffnet wird, das Makros ausführt.")
            .arg(QDir::toNativeSeparators(w->saveAs));
    QVERIFY2(shell->reportTexts().contains(expected), qPrintable(shell->reportTexts().join('\n')));

    // without macros the message stays as it was
    makeWindow();
    readOut(KnownRecords(false));
    w->saveAs = dir.filePath("plain.xlsx");
    list()->selectRow(0);
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    QVERIFY(shell->reportTexts().contains(
        QString("Daten in EXCEL-Datei %1 gespeichert.").arg(QDir::toNativeSeparators(w->saveAs))));
    for (const QString &t : shell->reportTexts())
        QVERIFY(!t.contains("Makros"));
}

// The save dialog offers CSV and JSON beside the workbook; the chosen extension decides. The CSV
// follows the program language: German spreadsheet style (semicolon, decimal comma) in German.
void TestProbedaten::exportAsCsvOrJson_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << QStringLiteral("records.csv");
    QTest::newRow("json") << QStringLiteral("records.json");
}

// Ticks records 6 and 3, exports to the chosen extension and reads the numbers and record 6's
// channel 1 volume back from the file.
void TestProbedaten::exportAsCsvOrJson()
{
    QFETCH(QString, name);
    makeWindow();
    readOut(KnownRecords(false));
    QTemporaryDir dir;
    w->saveAs = dir.filePath(name);
    for (int number : {6, 3})
        list()->item(rowOf(number), 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(get<QPushButton>("btnExcel"), Qt::LeftButton);
    QCOMPARE(w->offered, QStringList{w->saveAs});
    QFile f(w->saveAs);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QList<int> numbers;
    double volume6 = -1;
    if (name.endsWith(".json")) {
        for (const QJsonValue &v : QJsonDocument::fromJson(bytes).object().value("records").toArray()) {
            numbers << v.toObject().value("number").toInt();
            if (numbers.last() == 6)
                volume6 = v.toObject().value("ch1_volume").toDouble();
        }
    } else {
        // The CSV starts with a UTF-8 byte order mark, stripped before its text is split into
        // lines.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Lines end in CR LF; skipping empty parts drops the one after the final line break.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        // One header line and one line for each of the two ticked records.
        QCOMPARE(lines.size(), 3);
        const QStringList header = lines.first().split(';');
        const int volumeColumn = header.indexOf("ch1_volume (volume_unit)");
        QVERIFY(volumeColumn > 0);
        for (const QString &line : lines.mid(1)) {
            const QStringList fields = line.split(';');
            numbers << fields.first().toInt();
            if (numbers.last() == 6)
                volume6 = QString(fields.at(volumeColumn)).replace(',', '.').toDouble();
        }
    }
    // Sorting makes the check independent of the order the records were written in.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<int>{3, 6}));
    QCOMPARE(volume6, 12.34); // 1234 hundredths in the pump
}

// Creates the application object that the widgets need and runs every private slot with its data
// rows.
QTEST_MAIN(TestProbedaten)
#include "test_probedaten.moc"
