// The long-time test against the simulated pump: the real serial port on a pseudo-terminal, the
// real order worker, the simulator's pump and valve model with a sticking drive as a fault.
#include "dauertest.h"
#include "simlinkrig.h"

#include "families/valvetest.h"
#include "settings/settings.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Runs the full TfDauertest window over SimLinkShell's simulated link, then checks the machine,
// the status label, the commands sent and the semicolon-separated log file.
class TestDauertestSim : public QObject
{
    Q_OBJECT
private slots:
    // Sets German as the default locale, so the window's texts and numbers can be compared with
    // the German strings below.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    void run_data();
    void run();
    void valuesChangedDuringARun();
};

void TestDauertestSim::run_data()
{
    // stickFirst makes the simulator's drive of channel 0 stick for the whole run.
    QTest::addColumn<bool>("stickFirst");
    QTest::newRow("both valves good") << false;
    QTest::newRow("channel 1 sticks") << true;
}

void TestDauertestSim::run()
{
    QFETCH(bool, stickFirst);
    QTemporaryDir dir;
    SimLinkShell shell;
    QVERIFY(shell.start());
    TSettings &s = shell.settings;
    // The window is built after these settings and takes its log folder, file name, two cycles,
    // wait, flow limits, pump set value and buffer limit from them.
    s.SetStr(QStringLiteral("Paths/Log"), dir.path());
    s.SetStr(QStringLiteral("ControlTest/File"), QStringLiteral("simrun"));
    s.SetInt(QStringLiteral("ControlTest/Cycles"), 2);
    s.SetInt(QStringLiteral("ControlTest/WaitTime"), 2);
    s.SetFloat(QStringLiteral("ControlTest/FlowLimitClose"), 0.2);
    s.SetFloat(QStringLiteral("ControlTest/FlowLimitOpen"), 0.5);
    s.SetInt(QStringLiteral("ControlTest/PumpSetValue"), 200);
    s.SetFloat(QStringLiteral("ControlTest/BufferLimit"), 100);
    if (stickFirst) {
        // The fault is set while holding the device's mutex, the same lock the checks take before
        // reading the simulated device.
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        shell.sim.device().family<SimValveTestFamily>()->setStuck(shell.sim.device(), 0, true);
    }

    TfDauertest w(shell);
    shell.window = &w;
    w.show();
    QTest::qWait(500); // the valve positions arrive
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnTeststart")), Qt::LeftButton);
    QElapsedTimer t;
    t.start();
    // Each pass ticks the window by 50 ms and lets Qt deliver serial answers. Step 0 means the
    // test ended, and 60 s is the limit before giving up.
    do {
        w.TimerEvent(50);
        QTest::qWait(50);
    } while (w.Machine().Step != 0 && t.elapsed() < 60000);
    QCOMPARE(w.Machine().Step, 0);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("panTestStatus"))->text(), QStringLiteral("Testende erreicht"));
    // The sticking channel 0 ends with Status 1 and a good one with 0. Channel 1 moves once per
    // configured cycle.
    QCOMPARE(w.Machine().Channel[0].Status, stickFirst ? 1 : 0);
    QCOMPARE(w.Machine().Channel[1].Status, 0);
    QCOMPARE(w.Machine().Channel[1].Moves, 2);
    QCOMPARE(shell.commandTexts().last(), QStringLiteral("SMW;0"));

    QFile log(w.LogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log is read as Latin-1 with CRLF line ends, and empty pieces are dropped.
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(lines.last().endsWith(QStringLiteral(";Testende erreicht")));
    int data = 0;
    // Data rows have exactly 13 semicolons and do not contain Zyklus1. Two remain, as many as the
    // configured cycles.
    for (const QString &l : lines)
        if (l.count(QLatin1Char(';')) == 13 && !l.contains(QStringLiteral("Zyklus1")))
            ++data;
    QCOMPARE(data, 2);
    // The pump is off again in the device.
    QVERIFY(QTest::qWaitFor(
        [&] { return shell.sim.device().receivedLog().join(QLatin1Char('\n')).contains(QStringLiteral("SMW;0")); },
        5000));
}

// Settings changed while a test runs are used from then on: the pump gets the new set value
// and the log shows it, and a lower number of cycles ends the test at that number.
void TestDauertestSim::valuesChangedDuringARun()
{
    QTemporaryDir dir;
    SimLinkShell shell;
    QVERIFY(shell.start());
    TSettings &s = shell.settings;
    s.SetStr(QStringLiteral("Paths/Log"), dir.path());
    s.SetStr(QStringLiteral("ControlTest/File"), QStringLiteral("change"));
    // Fifty cycles keep the test running long enough for values to change mid-run.
    s.SetInt(QStringLiteral("ControlTest/Cycles"), 50);
    s.SetInt(QStringLiteral("ControlTest/WaitTime"), 1);
    s.SetFloat(QStringLiteral("ControlTest/FlowLimitClose"), 0.2);
    s.SetFloat(QStringLiteral("ControlTest/FlowLimitOpen"), 0.5);
    s.SetInt(QStringLiteral("ControlTest/PumpSetValue"), 200);
    s.SetFloat(QStringLiteral("ControlTest/BufferLimit"), 100);

    TfDauertest w(shell);
    shell.window = &w;
    w.show();
    QTest::qWait(500); // the valve positions arrive
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnTeststart")), Qt::LeftButton);
    // Ticks as run does until done holds or 60 s pass, then returns done's final result so QVERIFY
    // fails on a timeout.
    const auto runUntil = [&](const std::function<bool()> &done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 60000) {
            w.TimerEvent(50);
            QTest::qWait(50);
        }
        return done();
    };
    // the first close has been checked
    QVERIFY(runUntil([&] { return w.Machine().Channel[1].Moves >= 1; }));
    QVERIFY(w.Machine().Running());

    auto *pump = w.findChild<QLineEdit *>(QStringLiteral("eSollwertPumpe"));
    pump->setText(QStringLiteral("250"));
    // setText does not emit editingFinished, so the test emits it to make the window take the new
    // value.
    emit pump->editingFinished();
    auto *cycles = w.findChild<QLineEdit *>(QStringLiteral("eSollWertZyklen"));
    cycles->setText(QStringLiteral("4"));
    emit cycles->editingFinished();
    // No error is reported, and the new set value goes to the pump at once.
    QVERIFY(shell.reports.isEmpty());
    QVERIFY(shell.commandTexts().contains(QStringLiteral("SMW;250")));

    QVERIFY(runUntil([&] { return w.Machine().Step == 0; }));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("panTestStatus"))->text(), QStringLiteral("Testende erreicht"));
    QCOMPARE(w.Machine().Channel[1].Moves, 4); // checked after each close-and-open pair
    QVERIFY(
        QTest::qWaitFor([&] { return shell.sim.device().receivedLog().contains(QStringLiteral("SMW;250")); }, 5000));

    QFile log(w.LogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList pumpColumn;
    for (const QString &l : QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (l.count(QLatin1Char(';')) == 13 && !l.contains(QStringLiteral("Zyklus1")))
            pumpColumn << l.section(QLatin1Char(';'), 12, 12);
    // The first row was logged before the change and shows 200. The later rows show 250, and the
    // lowered cycle count stops the run at four rows.
    QCOMPARE(pumpColumn, (QStringList{"200", "250", "250", "250"}));
}

QTEST_MAIN(TestDauertestSim)
#include "test_dauertest_sim.moc"
