// The long-time test window with the recording shell. A small device model in the test answers
// the window's commands through RXData in the order they were queued, as the order worker would.
#include "dauertest.h"
#include "link/orderstatus.h"
#include "recordingshell.h"

#include "settings/settings.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Closed valve positions per channel, index 0 being channel 1; the device model answers position
// queries with them and the tests expect them back in commands and log lines.
const int Closed[2] = {120, 140};
// Open positions per channel; flow() reports full flow only when a valve sits exactly on its entry
// here.
const int Open[2] = {880, 860};

// Device model that keeps pump and valve state and turns each command text into the answer the
// window gets through RXData.
struct Device
{
    // Last value set with SMW; any value above 0 counts as running, both for the pressure and for
    // the running flag in TMW.
    int pump = 0;
    // Valves start at 500, neither closed nor open, so they show no flow until moved, unless they
    // leak.
    int pos[2] = {500, 500};
    // A stuck channel ignores SMS, but its answer still reports the unchanged position.
    bool stuck[2] = {};
    // When false the pressure stays at the idle value even with the pump running; noVacuum uses
    // this.
    bool pumpBuildsPressure = true;
    // A leaking valve: flow even when closed.
    bool leaks[2] = {};
    // Answers to "GCS": none at all, or a "TCS" without its open position for channel 2.
    bool answersPositions = true;
    // Applies only to channel index 1, the second channel.
    bool channel2WithoutOpen = false;

    // Raw pressure in the fourth TMA field: 510 while the pump runs and builds pressure, otherwise
    // 100.
    int pressureRaw() const { return pump > 0 && pumpBuildsPressure ? 100 + 410 : 100; } // 500 mbar
    // Gives 1500 at the exact open position, 800 at any other position for a leaking channel, else
    // 0; runs() expects 1500 to appear as 1,50 in the data lines.
    int flow(int c) const
    {
        if (pos[c] == Open[c])
            return 1500;
        return leaks[c] ? 800 : 0;
    }
    // Splits the command on ';' and dispatches on its code; an empty return means no answer, so
    // serve() passes nothing to the window.
    QString answer(const QString &cmd)
    {
        // QStringList::value gives an empty string for a missing field, so a missing number reads
        // as 0.
        const QStringList f = cmd.split(QLatin1Char(';'));
        const QString code = f.value(0);
        if (code == QLatin1String("GCS")) {
            // Channels are zero-based, so "GCS;0" asks for the first channel.
            const int c = f.value(1).toInt();
            if (!answersPositions)
                return QString();
            // Returns "TCS;1;140;" with the open field left out.
            if (c == 1 && channel2WithoutOpen)
                return QStringLiteral("TCS;1;%1;").arg(Closed[1]);
            // For example "GCS;0" gives "TCS;0;120;880;".
            return QStringLiteral("TCS;%1;%2;%3;").arg(c).arg(Closed[c]).arg(Open[c]);
        }
        // Both set and query answer with the current value and a running flag, e.g. "SMW;200"
        // gives "TMW;200;1;".
        if (code == QLatin1String("SMW") || code == QLatin1String("GMW")) {
            if (code == QLatin1String("SMW"))
                pump = f.value(1).toInt();
            return QStringLiteral("TMW;%1;%2;").arg(pump).arg(pump > 0 ? 1 : 0);
        }
        // Both channel flows come first, the remaining fields are fixed: channel 1 open and
        // channel 2 closed give "TMF;1500;0;100;150;0;0;0;0;".
        if (code == QLatin1String("GMF"))
            return QStringLiteral("TMF;%1;%2;100;150;0;0;0;0;").arg(flow(0)).arg(flow(1));
        // "SMS;c;pos" moves channel c unless it is stuck; both codes answer with the position the
        // valve really has.
        if (code == QLatin1String("SMS") || code == QLatin1String("GMS")) {
            const int c = f.value(1).toInt();
            if (code == QLatin1String("SMS") && !stuck[c])
                pos[c] = f.value(2).toInt();
            return QStringLiteral("TMS;%1;%2;").arg(c).arg(pos[c]);
        }
        // Only the last field follows the pump; the others are fixed.
        if (code == QLatin1String("GMA"))
            return QStringLiteral("TMA;0;150;150;%1;").arg(pressureRaw());
        // Unknown codes get no answer.
        return QString();
    }
};

// One window under test with its shell, device model and log folder; commands are answered only
// when serve() runs, which the constructor and every tick do.
struct Fixture
{
    // Temporary log folder, set as Paths/Log, so each fixture writes its own log.
    QTemporaryDir dir;
    RecordingShell shell;
    Device device;
    // Declared after shell so it is destroyed first: the window is built on the shell and must not
    // outlive it.
    std::unique_ptr<TfDauertest> window;
    // Index of the first recorded command that has not been answered yet.
    int served = 0;
    int clockStep = 50; // milliseconds on the clock from one tick to the next

    // Settings are written first, then the device is marked online and the window is made, shown
    // and served, so the position queries it sends at once are answered before any test step.
    Fixture(int cycles, bool async, const QString &file = QStringLiteral("run"), const Device &model = Device())
        : device(model)
    {
        TSettings &s = shell.settings;
        s.SetStr(QStringLiteral("Paths/Log"), dir.path());
        s.SetStr(QStringLiteral("ControlTest/File"), file);
        s.SetInt(QStringLiteral("ControlTest/Cycles"), cycles);
        s.SetInt(QStringLiteral("ControlTest/WaitTime"), 2);
        // With these limits the open flow 1500 (1,50) is above 0.5, and a leak's 800 (0,80) on a
        // closed valve is above 0.2, which fails that channel.
        s.SetFloat(QStringLiteral("ControlTest/FlowLimitClose"), 0.2);
        s.SetFloat(QStringLiteral("ControlTest/FlowLimitOpen"), 0.5);
        // This value appears as "SMW;200" and as the pump column 200 in the data lines.
        s.SetInt(QStringLiteral("ControlTest/PumpSetValue"), 200);
        s.SetFloat(QStringLiteral("ControlTest/BufferLimit"), 100);
        s.SetBool(QStringLiteral("ControlTest/Async"), async);
        shell.info.DeviceOnline = true;
        window = std::make_unique<TfDauertest>(shell);
        window->show();
        serve();
    }
    // Answers recorded commands in the order they were queued; the size is read again on each
    // pass, so commands the window sends from inside RXData are answered in the same call.
    void serve()
    {
        while (served < shell.commands.size()) {
            const RecordedCommand c = shell.commands.at(served++);
            // Every command must come from sender 8; on a mismatch QCOMPARE fails the test and
            // returns from serve().
            QCOMPARE(c.sender, 8);
            const QString a = device.answer(c.text);
            // A silent device is modelled by not calling RXData at all.
            if (!a.isEmpty())
                window->RXData(OrderAnswered, c.tag, a);
        }
    }
    // Moves the shell clock by clockStep but always tells TimerEvent 50 ms, so a larger clockStep
    // stands for late ticks.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            shell.clockMs += clockStep;
            window->TimerEvent(50);
            serve();
        }
    }
    // Finds a child widget by object name; null when there is none.
    template <class T> T *child(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // Runs the test until it ends; false when it does not end within the given simulated time.
    bool runToEnd(int maxMs = 120000)
    {
        click("btnTeststart");
        // With the defaults this allows up to 2400 ticks of 50 ms.
        for (int t = 0; t < maxMs; t += clockStep) {
            tick();
            // Step 0 is the idle state the machine returns to when a run ends or aborts.
            if (window->Machine().Step == 0)
                return true;
        }
        return false;
    }
    // The log's lines without their date and time fields.
    QStringList logLines()
    {
        QFile f(window->LogFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        // Lines are read as Latin-1 and trimmed, which also drops a trailing '\r'.
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw).trimmed();
            if (!line.isEmpty())
                out << line.section(QLatin1Char(';'), 2);
        }
        return out;
    }
    // Data lines are those after the column header with exactly 11 separators, i.e. its 12
    // columns; without a header the loop condition fails at once and the list is empty.
    QStringList dataLines()
    {
        QStringList out;
        const QStringList all = logLines();
        const int header = all.indexOf(QStringLiteral(
            "Zyklus1; Status1; Ziel1; Servo1; Flow1; Zyklus2; Status2; Ziel2; Servo2; Flow2; Pumpe; Druck Puffer"));
        for (int i = header + 1; header >= 0 && i < all.size(); ++i)
            if (all.at(i).count(QLatin1Char(';')) == 11)
                out << all.at(i);
        return out;
    }
    QString panelText() { return child<QLabel>("panTestStatus")->text(); }
    QColor panelColor() { return child<QLabel>("panTestStatus")->palette().color(QPalette::Window); }
};

// What a data line holds for a channel: moves, status, target, drive state, flow.
QString Channel(int moves, int status, int target, int drive, double flow)
{
    // %5.2f pads to five characters before the point becomes a comma, so 1.5 gives " 1,50" and 0.0
    // gives " 0,00", with the leading space.
    return QStringLiteral("%1;%2;%3;%4;%5")
        .arg(moves)
        .arg(status)
        .arg(target)
        .arg(drive)
        .arg(QString::asprintf("%5.2f", flow).replace(QLatin1Char('.'), QLatin1Char(',')));
}

} // namespace

// Each slot builds its own Fixture, so no state is carried from one test to the next.
class TestDauertest : public QObject
{
    Q_OBJECT
private slots:
    // German locale for all tests, so numbers are shown with a decimal comma, as validation and
    // the log lines expect.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    void positionsRead();
    void runs_data();
    void runs();
    void stickingValve_data();
    void stickingValve();
    void operatorAbort();
    void noVacuum();
    void pause();
    void validation_data();
    void validation();
    void keyFilter();
    void unsafeLogName();
    void pumpButtons();
    void startNeedsKnownPositions_data();
    void startNeedsKnownPositions();
    void pumpSetValueFromSettings_data();
    void pumpSetValueFromSettings();
    void waitsOnTheClock();
};

// Checks the position queries sent on opening, the shown positions, and that a bad TCS answer
// leaves a channel unusable.
void TestDauertest::positionsRead()
{
    Fixture f(4, false);
    // The constructor's first two commands query both channels.
    QCOMPARE(f.shell.commandTexts().mid(0, 2), (QStringList{QStringLiteral("GCS;0"), QStringLiteral("GCS;1")}));
    QCOMPARE(f.child<QLineEdit>("eServoZu1")->text(), QString::number(Closed[0]));
    QCOMPARE(f.child<QLineEdit>("eServoAuf2")->text(), QString::number(Open[1]));
    // A TCS without a valid open position is reported and leaves the channel unknown: a lamp
    // click then sends nothing.
    f.window->RXData(OrderAnswered, 0, QStringLiteral("TCS;1;140;x;"));
    QCOMPARE(f.shell.reports.last().text, QStringLiteral("TCS: Ungültiger Max-Wert Kanal 1"));
    QCOMPARE(f.shell.reports.last().color, QColor(255, 0, 0));
    // Two ticks let the window settle after the bad answer before the lamps are clicked.
    f.tick(2);
    const int before = f.shell.commands.size();
    QWidget *zu2 = f.window->findChild<QWidget *>(QStringLiteral("ledZu2"));
    QWidget *auf1 = f.window->findChild<QWidget *>(QStringLiteral("ledAuf1"));
    // ledZu2 belongs to the channel whose TCS was just refused, so this click must send nothing.
    QTest::mouseClick(zu2, Qt::LeftButton);
    QCOMPARE(f.shell.commands.size(), before);
    // The first channel still has known positions, so its open lamp sends its open position, 880.
    QTest::mouseClick(auf1, Qt::LeftButton);
    QCOMPARE(f.shell.commands.last().text, QStringLiteral("SMS;0;%1").arg(Open[0]));
}

// Zero cycles, an even and an odd preset in synchronous mode, and the even preset in asynchronous
// mode.
void TestDauertest::runs_data()
{
    QTest::addColumn<int>("cycles");
    QTest::addColumn<bool>("async");
    QTest::newRow("cycles 0") << 0 << false;
    QTest::newRow("cycles 4 synchronous") << 4 << false;
    QTest::newRow("cycles 3 synchronous") << 3 << false;
    QTest::newRow("cycles 4 asynchronous") << 4 << true;
}

void TestDauertest::runs()
{
    QFETCH(int, cycles);
    QFETCH(bool, async);
    Fixture f(cycles, async);
    QVERIFY(f.runToEnd());
    QCOMPARE(f.panelText(), QStringLiteral("Testende erreicht"));
    QCOMPARE(f.panelColor(), QColor(0, 128, 0));
    QCOMPARE(f.window->StatusText(), QStringLiteral("Testende erreicht"));
    // Every ended run switches the pump off last.
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;0"));
    QCOMPARE(f.logLines().last(), QStringLiteral("Testende erreicht"));
    QCOMPARE(f.logLines().first(), QStringLiteral("Start Test - Anzahl Sollzyklen: %1").arg(cycles));
    QVERIFY(f.logLines().contains(QStringLiteral("Stellwerte: Servo1 zu=%1, auf=%2, Servo2 zu=%3, auf=%4")
                                      .arg(Closed[0])
                                      .arg(Open[0])
                                      .arg(Closed[1])
                                      .arg(Open[1])));
    QVERIFY(f.logLines().contains(QStringLiteral("Flow Zu < 0,20, Flow Auf > 0,50")));

    // Each check counts one move per channel; the targets follow the mode. The count is only
    // compared after a full close-and-open cycle, so an odd preset runs one move more.
    const int checks = (cycles + 1) / 2 * 2;
    // The number of checks is 0, 4, 4, 4 for the rows 0, 4, 3 and 4: for 3 cycles, (3 + 1) / 2 * 2
    // = 4.
    const QStringList data = f.dataLines();
    QCOMPARE(data.size(), checks);
    for (int i = 0; i < data.size(); ++i) {
        // Channel 1's target alternates 0, 1, 0, 1 from the first check; channel 2 follows it
        // synchronously and takes the opposite target asynchronously.
        const int t1 = async ? (i % 2 == 0 ? 0 : 1) : (i % 2);
        const int t2 = async ? 1 - t1 : t1;
        // Moves count from 1, status stays 0, drive equals the target, and flow is 1,50 only when
        // open; e.g. the first synchronous line is "1;0;0;0; 0,00;1;0;0;0; 0,00;200;500".
        const QString expected = Channel(i + 1, 0, t1, t1, t1 ? 1.5 : 0.0) + QLatin1Char(';')
                                 + Channel(i + 1, 0, t2, t2, t2 ? 1.5 : 0.0) + QStringLiteral(";200;500");
        QCOMPARE(data.at(i), expected);
    }
    // Moves beyond the initial closing only when there were cycles.
    const int moves = f.shell.commandTexts().filter(QRegularExpression(QStringLiteral("^SMS;"))).size();
    // Two SMS for the closing at the start plus one per channel per check: 2 for 0 cycles, 10 for
    // 4 checks.
    QCOMPARE(moves, 2 + 2 * checks);
}

// The rows expect status 1 for a stuck channel and 2 for a leaking one; a run that loses only one
// channel still ends normally, one that loses both ends after an error.
void TestDauertest::stickingValve_data()
{
    QTest::addColumn<bool>("stuck0");
    QTest::addColumn<bool>("stuck1");
    QTest::addColumn<bool>("leak1");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("status0");
    QTest::addColumn<int>("status1");
    QTest::newRow("channel 1 sticks") << true << false << false << QStringLiteral("Testende erreicht") << 1 << 0;
    QTest::newRow("both stick") << true << true << false << QStringLiteral("Test nach Fehler beendet") << 1 << 1;
    QTest::newRow("sticks and leaks") << true << false << true << QStringLiteral("Test nach Fehler beendet") << 1 << 2;
}

void TestDauertest::stickingValve()
{
    QFETCH(bool, stuck0);
    QFETCH(bool, stuck1);
    QFETCH(bool, leak1);
    QFETCH(QString, end);
    QFETCH(int, status0);
    QFETCH(int, status1);
    Fixture f(4, false);
    // The device is changed after construction, so the positions are already read and only later
    // moves are affected.
    f.device.stuck[0] = stuck0;
    f.device.stuck[1] = stuck1;
    f.device.leaks[1] = leak1;
    QVERIFY(f.runToEnd());
    QCOMPARE(f.panelText(), end);
    QCOMPARE(f.panelColor(), QColor(0, 128, 0));
    QCOMPARE(f.window->Machine().Channel[0].Status, status0);
    QCOMPARE(f.window->Machine().Channel[1].Status, status1);
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;0"));
    // A failed channel is moved no more after its failing check: the start's closing and one move.
    QCOMPARE(f.shell.commandTexts().filter(QRegularExpression(QStringLiteral("^SMS;0;"))).size(), 2);
    const QStringList data = f.dataLines();
    QVERIFY(!data.isEmpty());
    // The first line holds channel 1 with 0 moves, status 1, target 0 and drive state 2.
    QVERIFY(data.first().startsWith(QStringLiteral("0;1;0;2;")));
    // While the second channel stays fine, all 4 checks are logged and it counts 4 moves.
    if (status1 == 0) {
        QCOMPARE(data.size(), 4);
        QCOMPARE(f.window->Machine().Channel[1].Moves, 4);
    }
    // The status lamp of the first channel reports being lit through its "lit" property.
    auto *lamp = f.window->findChild<QWidget *>(QStringLiteral("ledStatus1"));
    QCOMPARE(lamp->property("lit").toBool(), true);
}

void TestDauertest::operatorAbort()
{
    // 1000 cycles keep the run busy for all 200 ticks (10 s of clock) before the abort.
    Fixture f(1000, false);
    f.click("btnTeststart");
    f.tick(200);
    QVERIFY(f.window->Machine().Step >= 10);
    QVERIFY(f.child<QPushButton>("btnAbbruch")->isEnabled());
    f.click("btnAbbruch");
    // One tick is enough for the abort to bring the machine back to step 0.
    f.tick();
    QCOMPARE(f.window->Machine().Step, 0);
    QCOMPARE(f.panelText(), QStringLiteral("Bediener-Abbruch"));
    QCOMPARE(f.panelColor(), QColor(255, 0, 0));
    QCOMPARE(f.logLines().last(), QStringLiteral("Abbruch: Bediener-Abbruch"));
    QCOMPARE(f.window->StatusText(), QStringLiteral("Abbruch: Bediener-Abbruch"));
    QVERIFY(f.window->StatusAlarm());
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;0"));
    // After an abort a new run can be started again.
    QVERIFY(f.child<QPushButton>("btnTeststart")->isEnabled());
}

void TestDauertest::noVacuum()
{
    Fixture f(4, false);
    // The pump is commanded, but the pressure never leaves its idle value.
    f.device.pumpBuildsPressure = false;
    f.click("btnTeststart");
    f.tick();
    QCOMPARE(f.window->StatusText(), QStringLiteral("Pumpe gestartet - Warte auf Druck"));
    QVERIFY(f.shell.commandTexts().contains(QStringLiteral("SMW;200")));
    f.tick(98); // 4.95 s after the start: still waiting
    // Step 7 is where the run waits for pressure; the start tick and 98 more make 99 ticks of 50
    // ms, 4.95 s.
    QCOMPARE(f.window->Machine().Step, 7);
    // Two more ticks reach 5.05 s, after which the wait has given up.
    f.tick(2);
    QCOMPARE(f.window->Machine().Step, 0);
    QCOMPARE(f.panelColor(), QColor(255, 0, 0));
    QCOMPARE(f.window->StatusText(), QStringLiteral("Abbruch: Unterdruck nicht erreicht"));
    QCOMPARE(f.logLines().last(), QStringLiteral("Abbruch: Unterdruck nicht erreicht"));
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;0"));
}

void TestDauertest::pause()
{
    // Enough cycles that the run cannot end during the test.
    Fixture f(1000, false);
    f.click("btnTeststart");
    f.tick(100);
    f.click("btnPause");
    f.tick(100); // let a pending check finish; then nothing moves
    QCOMPARE(f.panelText(), QStringLiteral("Pause erkannt"));
    QCOMPARE(f.panelColor(), QColor(128, 128, 0));
    // SMS count at the pause, after the pending check has had 5 s to finish.
    const int moves = f.shell.commandTexts().filter(QRegularExpression(QStringLiteral("^SMS;"))).size();
    // Another 10 s of ticks while paused must add no move.
    f.tick(200);
    QCOMPARE(f.shell.commandTexts().filter(QRegularExpression(QStringLiteral("^SMS;"))).size(), moves);
    f.click("btnPause");
    // Three seconds after resuming at least one move has been sent.
    f.tick(60);
    QCOMPARE(f.panelText(), QStringLiteral("Pause deaktiviert"));
    QCOMPARE(f.panelColor(), QColor(255, 255, 0));
    QVERIFY(f.shell.commandTexts().filter(QRegularExpression(QStringLiteral("^SMS;"))).size() > moves);
    QVERIFY(f.logLines().contains(QStringLiteral("Pause erkannt")));
    QVERIFY(f.logLines().contains(QStringLiteral("Pause deaktiviert")));
}

// Each row types text into one edit; refused rows expect a single alarm report and the setting
// unchanged, so their stored column is not used.
void TestDauertest::validation_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // The rows mark the accepted ranges: pump up to 530, cycles 0 to 999990, open flow up to 2,00;
    // a point or a comma is accepted, and real fields are shown with two decimals.
    QTest::newRow("pump 531") << "eSollwertPumpe"
                              << "ControlTest/PumpSetValue"
                              << "531"
                              << "Wert muss kleiner oder gleich 530 sein" << 0.0 << QString();
    QTest::newRow("pump 530") << "eSollwertPumpe"
                              << "ControlTest/PumpSetValue"
                              << "530" << QString() << 530.0 << "530";
    QTest::newRow("cycles -1") << "eSollWertZyklen"
                               << "ControlTest/Cycles"
                               << "-1"
                               << "Wert muss größer oder gleich 0 sein" << 0.0 << QString();
    QTest::newRow("cycles 999991") << "eSollWertZyklen"
                                   << "ControlTest/Cycles"
                                   << "999991"
                                   << "Wert muss kleiner oder gleich 999990 sein" << 0.0 << QString();
    QTest::newRow("wait text") << "eWarten"
                               << "ControlTest/WaitTime"
                               << "abc"
                               << "Keine gültige Zahl" << 0.0 << QString();
    QTest::newRow("flow 0,5") << "eflowZu"
                              << "ControlTest/FlowLimitClose"
                              << "0,5" << QString() << 0.5 << "0,50";
    QTest::newRow("flow 1.25") << "eFlowAuf"
                               << "ControlTest/FlowLimitOpen"
                               << "1.25" << QString() << 1.25 << "1,25";
    QTest::newRow("flow 2,5") << "eFlowAuf"
                              << "ControlTest/FlowLimitOpen"
                              << "2,5"
                              << "Wert muss kleiner oder gleich 2,00 sein" << 0.0 << QString();
    QTest::newRow("buffer 1000") << "ePufferMin"
                                 << "ControlTest/BufferLimit"
                                 << "1000" << QString() << 1000.0 << "1000,00";
}

void TestDauertest::validation()
{
    QFETCH(QString, edit);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    Fixture f(4, false);
    // The three real-valued fields are read with GetFloat, the others with GetInt turned into
    // double, so one column compares both kinds.
    const bool real =
        edit == QLatin1String("eflowZu") || edit == QLatin1String("eFlowAuf") || edit == QLatin1String("ePufferMin");
    auto value = [&] { return real ? f.shell.settings.GetFloat(path) : double(f.shell.settings.GetInt(path)); };
    const double before = value();
    auto *e = f.window->findChild<QLineEdit *>(edit);
    QVERIFY(e);
    e->setText(typed);
    // Emitting editingFinished stands in for the user leaving the field.
    emit e->editingFinished();
    if (message.isEmpty()) {
        QVERIFY(f.shell.reports.isEmpty());
        QCOMPARE(value(), stored);
        QCOMPARE(e->text(), shown);
    } else {
        QCOMPARE(f.shell.reportTexts(), QStringList{message});
        QVERIFY(f.shell.reports.first().alarm);
        // A refused value leaves the setting as before, e.g. cycles stays 4.
        QCOMPARE(value(), before);
    }
}

void TestDauertest::keyFilter()
{
    Fixture f(4, false);
    auto *e = f.child<QLineEdit>("eflowZu");
    e->clear();
    e->setFocus();
    // The "x" is refused with an alarm, the point is shown as a comma.
    QTest::keyClicks(e, QStringLiteral("1x.5"));
    QCOMPARE(e->text(), QStringLiteral("1,5"));
    QCOMPARE(f.window->StatusText(), QString()); // the accepted "5" cleared the alarm of "x"
    // Any refused key leaves the text as it was and raises the alarm.
    QTest::keyClick(e, Qt::Key_A);
    QCOMPARE(f.window->StatusText(), QStringLiteral("Nur Zeichen \"0123456789.,\" möglich"));
    QVERIFY(f.window->StatusAlarm());
    QCOMPARE(e->text(), QStringLiteral("1,5"));
}

void TestDauertest::unsafeLogName()
{
    // A file setting that climbs out of the log folder; zero cycles let the run end quickly.
    Fixture f(0, false, QStringLiteral("../outside/x"));
    QVERIFY(f.runToEnd());
    // The log lands in the log folder, never above it.
    QVERIFY(QFileInfo(f.window->LogFilePath()).absolutePath() == QDir(f.dir.path()).absolutePath());
    QVERIFY(QFile::exists(f.window->LogFilePath()));
    // Nothing was created beside the log folder.
    QVERIFY(!QDir(f.dir.path() + QStringLiteral("/../outside")).exists());
}

void TestDauertest::pumpButtons()
{
    Fixture f(4, false);
    // Two ticks after opening, the pump is off, so only the start button is enabled.
    f.tick(2);
    auto *on = f.window->findChild<QAbstractButton *>(QStringLiteral("btnStart"));
    auto *off = f.window->findChild<QAbstractButton *>(QStringLiteral("btnStop"));
    QVERIFY(on->isEnabled());
    QVERIFY(!off->isEnabled());
    // Clicked at the button's centre.
    QTest::mouseClick(on, Qt::LeftButton, {}, on->rect().center());
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;200"));
    // The TMW answer is served before the ticks that let the buttons follow the running pump.
    f.serve();
    f.tick(21);
    QVERIFY(!on->isEnabled());
    QVERIFY(off->isEnabled());
    // Changing the set value while the pump runs sends it at once.
    auto *e = f.child<QLineEdit>("eSollwertPumpe");
    e->setText(QStringLiteral("250"));
    emit e->editingFinished();
    // While the pump runs an edited set value goes out at once.
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;250"));
    QTest::mouseClick(off, Qt::LeftButton, {}, off->rect().center());
    QCOMPARE(f.shell.commandTexts().last(), QStringLiteral("SMW;0"));
}

// Starting needs both end positions of both channels; a missing answer or a missing open position
// must keep every valve and the pump still.
void TestDauertest::startNeedsKnownPositions_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("withoutOpen");
    QTest::addColumn<bool>("starts");
    QTest::newRow("no position answer yet") << false << false << false;
    QTest::newRow("channel 2 without its open position") << true << true << false;
    QTest::newRow("both known") << true << false << true;
}

void TestDauertest::startNeedsKnownPositions()
{
    QFETCH(bool, answers);
    QFETCH(bool, withoutOpen);
    QFETCH(bool, starts);
    // The model is set before the fixture is built, because its position answers are served inside
    // the constructor.
    Device model;
    model.answersPositions = answers;
    model.channel2WithoutOpen = withoutOpen;
    Fixture f(4, false, QStringLiteral("run"), model);
    f.tick(2);
    const int before = f.shell.commands.size();
    f.click("btnTeststart");
    // Three ticks after the click are enough for the start's commands to go out.
    f.tick(3);
    QStringList moves;
    // Only commands sent since the click, and of them only valve moves and pump settings.
    for (const QString &c : f.shell.commandTexts().mid(before))
        if (c.startsWith(QLatin1String("SMS")) || c.startsWith(QLatin1String("SMW")))
            moves << c;
    if (starts) {
        // A start closes both valves, then starts the pump at 200.
        QCOMPARE(moves.mid(0, 3), (QStringList{QStringLiteral("SMS;0;%1").arg(Closed[0]),
                                               QStringLiteral("SMS;1;%1").arg(Closed[1]), QStringLiteral("SMW;200")}));
        QVERIFY(f.window->Machine().Step > 0);
    } else {
        // nothing moves: no valve to raw position 0, no pump
        QCOMPARE(moves, QStringList());
        QCOMPARE(f.window->Machine().Step, 0);
        QCOMPARE(f.window->StatusText(), QStringLiteral("Test nicht gestartet: Endlagen der Ventile unbekannt"));
        QVERIFY(f.window->StatusAlarm());
    }
}

// The pump set value comes from the settings, which a hand-edited file may fill with anything.
void TestDauertest::pumpSetValueFromSettings_data()
{
    QTest::addColumn<int>("setValue");
    QTest::addColumn<QString>("command"); // empty: refused
    // Rows at and beyond the 0 to 530 range; the largest int is refused like any other
    // out-of-range value.
    QTest::newRow("0") << 0 << "SMW;0";
    QTest::newRow("530") << 530 << "SMW;530";
    QTest::newRow("531") << 531 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("2^31 - 1") << 2147483647 << QString();
}

void TestDauertest::pumpSetValueFromSettings()
{
    QFETCH(int, setValue);
    QFETCH(QString, command);
    Fixture f(4, false);
    f.tick(2);
    // Written after the window was made, straight into the settings, so no edit validation runs on
    // it.
    f.shell.settings.SetInt(QStringLiteral("ControlTest/PumpSetValue"), setValue);
    const QString refusal = QStringLiteral("Pumpenstellwert: Wert muss zwischen 0 und 530 liegen");

    const int before = f.shell.commands.size();
    auto *on = f.window->findChild<QAbstractButton *>(QStringLiteral("btnStart"));
    // The pump start button must send the value only when it lies in range.
    QTest::mouseClick(on, Qt::LeftButton, {}, on->rect().center());
    const QStringList sent = f.shell.commandTexts().mid(before);
    if (command.isEmpty()) {
        QCOMPARE(sent, QStringList());
        QCOMPARE(f.window->StatusText(), refusal);
        QVERIFY(f.window->StatusAlarm());
    } else {
        QCOMPARE(sent, QStringList{command});
    }

    // the test itself refuses to start with a set value it could not send
    if (command.isEmpty()) {
        const int atStart = f.shell.commands.size();
        f.click("btnTeststart");
        f.tick(3);
        for (const QString &c : f.shell.commandTexts().mid(atStart))
            QVERIFY2(!c.startsWith(QLatin1String("SMS")) && !c.startsWith(QLatin1String("SMW")), qPrintable(c));
        // The start refusal repeats the pump refusal after its own prefix.
        QCOMPARE(f.window->StatusText(), QStringLiteral("Test nicht gestartet: ") + refusal);
    }
}

// The waits of the test are measured on the clock: ticks that come late under load (each still
// saying 50 ms) neither stretch nor shorten them.
void TestDauertest::waitsOnTheClock()
{
    // Ticks that each claim 50 ms while the clock moves 50 or 250 ms.
    const int steps[2] = {50, 250};
    qint64 took[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Separate log names keep the two runs apart.
        Fixture f(2, false, QStringLiteral("clock%1").arg(i));
        // Set after construction and before the start, so the whole run sees the same step.
        f.clockStep = steps[i];
        const qint64 start = f.shell.clockMs;
        QVERIFY(f.runToEnd());
        QCOMPARE(f.panelText(), QStringLiteral("Testende erreicht"));
        QCOMPARE(f.dataLines().size(), 2);
        // For example, with 20000 ms for the first run, the second must take between 10000 and
        // 30000 ms.
        took[i] = f.shell.clockMs - start;
    }
    // the same waits, give or take a late tick at the end of each
    QVERIFY2(took[1] > took[0] / 2 && took[1] < took[0] * 3 / 2,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(took[1]).arg(took[0])));
}

// Creates the application object the widgets need and runs each private slot, once per data row
// where there is one.
QTEST_MAIN(TestDauertest)
#include "test_dauertest.moc"
