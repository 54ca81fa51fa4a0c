// The connection and status monitor against the simulated pump on a pseudo-terminal, through the
// program's real serial code: probing, polling, status display, alarms, link loss and port search.
#include "shelltest.h"

#include "link/devicecomm.h"
#include "link/rs232.h"
#include "settings/catalog.h"
#include "shell/colors.h"
#include "shell/windows/statuspanels.h"
#include "shell/windows/sysmeld.h"
#include "widgets/bargauge.h"
#include "widgets/led.h"

#include "families/demo.h"
#include "simserver.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

#include <memory>

// Registers TAlarmWords with Qt's meta-type system. Without it, QTest::addColumn<TAlarmWords> and
// QFETCH could not hold alarm words as columns in secondAlarm_data and secondAlarm.
Q_DECLARE_METATYPE(TAlarmWords)

namespace {

// The simulated pump, a settings file pointing at it and the main window.
struct Rig
{
    // The simulator's port path and the settings file are both created inside this directory. It
    // is destroyed after the destructor below has already closed the window and stopped the
    // simulator.
    QTemporaryDir dir;
    SimServer sim;
    // Path of the settings file written by startProgram. Tests read it back with a fresh TSettings
    // after closing the window, to see what the program actually saved on disk.
    QString ini;
    // Owned here so the destructor can close the window before the simulator goes away. A test may
    // reset it earlier to force the window to save its settings.
    std::unique_ptr<TestForm1> w;

    // Returns the simulator's start result rather than asserting it, so each test can QVERIFY it
    // at its own call site.
    bool startSim() { return sim.start(dir.filePath(QStringLiteral("pump"))); }
    // Every change to the simulated identity happens under the device's recursive mutex. A change
    // that sets several fields, such as clearing two alarm words at once, is therefore seen as one
    // step by code that takes the same lock, never half applied.
    void configure(const std::function<void(SimIdentity &)> &f)
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        f(sim.device().identity());
    }
    TestForm1 *startProgram(const QStringList &iniLines)
    {
        ini = WriteIni(dir.filePath(QStringLiteral("sorvex.ini")), iniLines);
        w = std::make_unique<TestForm1>(QStringList{QStringLiteral("-C"), ini});
        return w.get();
    }
    // The base settings: the simulator's port as ComPort and no exit confirmation. Extra lines are
    // appended after these, so a test can add further keys or sections.
    QStringList pumpIni(const QStringList &more = {}) const
    {
        return QStringList{QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=%1").arg(sim.portName()),
                           QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")}
               + more;
    }
    // The order matters: the window is closed and destroyed first, while the simulator is still
    // running, and only then is the simulator stopped.
    ~Rig()
    {
        // w is empty when a test has already reset it itself, as trafficLog and
        // portSearchConfirmsCandidates do.
        if (w)
            w->CloseWithoutQuestion();
        w.reset();
        sim.stop();
    }
};

// Collects the receive times of every command whose code, the text before the first ';', equals
// code. For example, "GIN;12345" counts as "GIN"; an entry without ';' is compared whole.
QList<qint64> TimesOf(SimDevice &dev, const QString &code)
{
    // The log and the times are fetched by two separate calls. If a command arrives in between,
    // the lists can differ in length; the loop stops at the shorter one.
    const QStringList log = dev.receivedLog();
    const QList<qint64> times = dev.receivedTimes();
    QList<qint64> out;
    for (int i = 0; i < log.size() && i < times.size(); ++i)
        if (log[i].section(QLatin1Char(';'), 0, 0) == code)
            out << times[i];
    return out;
}

// After the stamp is cut off, alarm lines begin with " ALARM: " and plain messages with six spaces
// and a colon. The tests below compare against those prefixes.
QStringList LineTexts(TfSysMeld *m)
{
    QStringList out;
    for (const auto &l : m->Lines())
        out << l.text.mid(20); // without the time stamp
    return out;
}

} // namespace

// Each slot builds its own Rig, so every test function and every data row gets a fresh simulator,
// settings file and window.
class TstShellMonitor : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot fills a table, and Qt Test runs the matching slot once per row.
    void pollSchedule_data();
    void pollSchedule();
    void deviceStateShown();
    void powerAlarm();
    void secondAlarm_data();
    void secondAlarm();
    void linkLossAndReconnect();
    void portSearch_data();
    void portSearch();
    void portSearchConfirmsCandidates();
    void portSearchWhileOnline();
    void deviceMessagesAtRandomMoments();
    void trafficLogUnwritable();
    void trafficLog();
    void demoTimeline();
    void demoAlarmAndMessages();
};

// The schedule is checked once with climate sensors and once without, because GIE is expected only
// when the device reports them.
void TstShellMonitor::pollSchedule_data()
{
    QTest::addColumn<bool>("climate");
    QTest::newRow("without climate sensors") << false;
    QTest::newRow("with climate sensors") << true;
}

void TstShellMonitor::pollSchedule()
{
    QFETCH(bool, climate);
    Rig rig;
    QVERIFY(rig.startSim());
    // Set before the program starts, so the very first identity read already reports the climate
    // flag.
    rig.configure([&](SimIdentity &id) { id.climate = climate; });
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    // These expected values and the serial number SV123456 are the simulator's identity defaults,
    // read back through the real serial code.
    QCOMPARE(w->DeviceInfo().FirmwareText, QStringLiteral("2.4.1"));
    QCOMPARE(w->DeviceInfo().HasClimate, climate);
    QCOMPARE(w->ClimatePanel()->isVisible(), climate);
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelOnline).Text, QStringLiteral("Online"));
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QLabel *>(QStringLiteral("panSerNr"))->text(), QStringLiteral("SV123456"),
                              3000);

    // watch the wire for 13 seconds
    QTest::qWait(13000);
    SimDevice &dev = rig.sim.device();
    const QList<qint64> gin = TimesOf(dev, QStringLiteral("GIN"));
    const QList<qint64> gis = TimesOf(dev, QStringLiteral("GIS"));
    const QList<qint64> gid = TimesOf(dev, QStringLiteral("GID"));
    const QList<qint64> gio = TimesOf(dev, QStringLiteral("GIO"));
    const QList<qint64> gib = TimesOf(dev, QStringLiteral("GIB"));
    const QList<qint64> gie = TimesOf(dev, QStringLiteral("GIE"));
    // GIN is expected exactly once in 13 s, so it is sent once per connection and not polled.
    QCOMPARE(gin.size(), 1);
    // the slow poll is due at once after going online
    QVERIFY(!gio.isEmpty() && !gib.isEmpty());
    QVERIFY2(gio.first() - gin.first() < 500, qPrintable(QString::number(gio.first() - gin.first())));
    // About one GIS per second over 13 s gives 13. The range 11 to 15 allows for timer jitter and
    // the start of the connection.
    QVERIFY(gis.size() >= 11 && gis.size() <= 15);
    // With a poll at once and then about every 6 s, 13 s hold up to three, at about 0, 6 and 12 s.
    // The range 2 to 4 allows for jitter.
    QVERIFY(gio.size() >= 2 && gio.size() <= 4);
    // GIB goes out with every GIO, and GIE too but only with climate sensors. The counts must
    // therefore match exactly.
    QCOMPARE(gib.size(), gio.size());
    QCOMPARE(gie.size(), climate ? gio.size() : 0);
    // Returns an empty string when every gap between neighbouring times lies in [lo, hi],
    // otherwise the first bad gap. For example, times 0, 1000, 2500 against 850..1400 give
    // "interval 1500 ms". A list of zero or one entries always passes.
    auto checkIntervals = [](const QList<qint64> &t, int lo, int hi) {
        for (int i = 1; i < t.size(); ++i) {
            const qint64 d = t[i] - t[i - 1];
            if (d < lo || d > hi)
                return QStringLiteral("interval %1 ms").arg(d);
        }
        return QString();
    };
    QString bad = checkIntervals(gis, 850, 1400);
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("GIS ") + bad));
    // GID: the probe, then one with every GIS
    const QList<qint64> gidOnline = gid.mid(gid.size() - gis.size());
    bad = checkIntervals(gidOnline, 850, 1400);
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("GID ") + bad));
    // The slow poll's gaps must lie within a few hundred milliseconds of 6 s.
    bad = checkIntervals(gio, 5800, 6700);
    QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("GIO ") + bad));
    // every command got its answer: the values are on the screen
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("panRunTime"))->text(), QStringLiteral("0123:45"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("panVolume"))->text(), QStringLiteral("4567"));
    QCOMPARE(w->BatteryGauge()->text(), QStringLiteral("7,9 V"));
    // The gauge's position is checked separately from its voltage text, so both the label and the
    // bar must follow the GIB answer.
    QCOMPARE(w->BatteryGauge()->position(), 80);
    if (climate) {
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("panTemp"))->text(), QStringLiteral("21,5"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("panPressure"))->text(), QStringLiteral("1013"));
    }
    QVERIFY(w->DeviceInfo().DeviceOnline);
}

// The state word alone decides the text, its colours and the run LED. A change in the running
// simulator must show up through polling within 3 s, without reconnecting.
void TstShellMonitor::deviceStateShown()
{
    Rig rig;
    QVERIFY(rig.startSim());
    // State 8 is set before the program starts, so the first status read already shows the
    // sampling state.
    rig.configure([](SimIdentity &id) { id.state = 8; });
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(w->StateField()->text(), QStringLiteral("Probenahme"), 5000);
    QCOMPARE(w->StateField()->palette().color(QPalette::Window), SorvexColors::Yellow());
    QCOMPARE(w->StateField()->palette().color(QPalette::WindowText), SorvexColors::Blue());
    QVERIFY(w->RunLed()->isVisible());
    QCOMPARE(w->RunLed()->state(), TLed::State::Blink);
    QCOMPARE(w->RunLed()->onColor(), SorvexColors::Yellow());
    // Changing the state while online checks that the poll, not only the first read, updates the
    // field, and that the LED is hidden again.
    rig.configure([](SimIdentity &id) { id.state = 4; });
    QTRY_COMPARE_WITH_TIMEOUT(w->StateField()->text(), QStringLiteral("Bereit"), 3000);
    QCOMPARE(w->StateField()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(w->StateField()->palette().color(QPalette::WindowText), SorvexColors::Green());
    QVERIFY(!w->RunLed()->isVisible());
}

// A power alarm must show the error panel, bring the hidden message window back, light the red
// alarm LED and mark the message panel active.
void TstShellMonitor::powerAlarm()
{
    Rig rig;
    QVERIFY(rig.startSim());
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(w->StateField()->text(), QStringLiteral("Bereit"), 3000);
    // Hidden on purpose, so the check below proves that the alarm brings the message window back.
    w->SysMeld()->hide();
    QVERIFY(!w->ErrorPanel()->isVisible());
    rig.configure([](SimIdentity &id) { id.alarmPower = 1; });
    QTRY_VERIFY_WITH_TIMEOUT(w->ErrorPanel()->isVisible(), 3000);
    QVERIFY(w->SysMeld()->isVisible());
    QVERIFY(w->AlarmLed()->isVisible());
    QCOMPARE(w->AlarmLed()->onColor(), SorvexColors::Red());
    QCOMPARE(w->ErrorPanel()->text(), QStringLiteral("Akku ist entladen"));
    const TColoredLine last = w->SysMeld()->Lines().last();
    // The expected text has two spaces after "ALARM:", and the line's colour is red.
    QCOMPARE(last.text.mid(20), QStringLiteral(" ALARM:  Akku ist entladen"));
    QCOMPARE(last.color, SorvexColors::Red());
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelMessage).State, spsActive);

    // a further alarm is reported by itself and listed with the first
    rig.configure([](SimIdentity &id) { id.alarmChannel1 = 2; });
    QTRY_COMPARE_WITH_TIMEOUT(w->SysMeld()->Lines().last().text.mid(20),
                              QStringLiteral(" ALARM:  Kanal 1: Strömungssensor ist gestört"), 3000);
    QCOMPARE(w->ErrorPanel()->text(), QStringLiteral("Akku ist entladen\nKanal 1: Strömungssensor ist gestört"));

    // all words 0: acknowledged, the LED goes, the panel stays
    rig.configure([](SimIdentity &id) {
        id.alarmPower = 0;
        id.alarmChannel1 = 0;
    });
    // The acknowledgement line is black. The LED goes out, but the panel stays until the operator
    // double-clicks it.
    QTRY_COMPARE_WITH_TIMEOUT(LineTexts(w->SysMeld()).last(), QStringLiteral("      : Alarm quittiert"), 3000);
    QCOMPARE(w->SysMeld()->Lines().last().color, QColor(Qt::black));
    QVERIFY(!w->AlarmLed()->isVisible());
    QVERIFY(w->ErrorPanel()->isVisible());
    QTest::mouseDClick(w->ErrorPanel(), Qt::LeftButton);
    QVERIFY(!w->ErrorPanel()->isVisible());
}

// Each row gives two sets of alarm words, the second containing all bits of the first plus more.
// It also gives the text that must be reported as new, the panel list for the second set, and the
// list once the first set's bits are removed.
void TstShellMonitor::secondAlarm_data()
{
    QTest::addColumn<TAlarmWords>("first");
    QTest::addColumn<TAlarmWords>("second");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("listedAfterFirstGoes");
    // words: system, channel 1, channel 2, power
    QTest::newRow("power, then a channel-1 sensor")
        << TAlarmWords{0, 0, 0, 1} << TAlarmWords{0, 2, 0, 1} << QStringLiteral("Kanal 1: Strömungssensor ist gestört")
        << QStringList{QStringLiteral("Akku ist entladen"), QStringLiteral("Kanal 1: Strömungssensor ist gestört")}
        << QStringList{QStringLiteral("Kanal 1: Strömungssensor ist gestört")};
    // System word 4 becomes 12, which is 4 plus 8. Only bit 8's text is new, while the panel lists
    // both.
    QTest::newRow("a second bit of the same word")
        << TAlarmWords{4, 0, 0, 0} << TAlarmWords{12, 0, 0, 0}
        << QStringLiteral("Problem mit Justagedaten (nicht Sensorjustagen)")
        << QStringList{QStringLiteral("Problem mit den Konfigurationsdaten"),
                       QStringLiteral("Problem mit Justagedaten (nicht Sensorjustagen)")}
        << QStringList{QStringLiteral("Problem mit Justagedaten (nicht Sensorjustagen)")};
    // Power word 2 appears after channel 2's word 1, yet the panel puts the pump motor first. The
    // panel's order therefore does not follow the order in which alarms arrived.
    QTest::newRow("channel 2, then the pump motor listed before it")
        << TAlarmWords{0, 0, 1, 0} << TAlarmWords{0, 0, 1, 2} << QStringLiteral("Störung Pumpenmotor")
        << QStringList{QStringLiteral("Störung Pumpenmotor"), QStringLiteral("Kanal 2: Justagedaten sind ungültig")}
        << QStringList{QStringLiteral("Störung Pumpenmotor")};
}

// While one alarm is shown, another one that appears is reported on its own (the panel comes
// back if it was hidden), and the panel always lists exactly what the alarm words say.
void TstShellMonitor::secondAlarm()
{
    QFETCH(TAlarmWords, first);
    QFETCH(TAlarmWords, second);
    QFETCH(QString, reported);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, listedAfterFirstGoes);
    // Returns a closure that holds its own copy of the words, ready to pass to Rig::configure.
    auto setWords = [](const TAlarmWords &a) {
        return [a](SimIdentity &id) {
            id.alarmSystem = a.System;
            id.alarmChannel1 = a.Channel1;
            id.alarmChannel2 = a.Channel2;
            id.alarmPower = a.Power;
        };
    };
    Rig rig;
    QVERIFY(rig.startSim());
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(w->StateField()->text(), QStringLiteral("Bereit"), 5000);
    rig.configure(setWords(first));
    QTRY_VERIFY_WITH_TIMEOUT(w->ErrorPanel()->isVisible(), 3000);
    // The texts of the first words, joined with ", ", must make up the first alarm line exactly,
    // with no other alarm line present.
    const QStringList firstList = AlarmTexts(first);
    QCOMPARE(LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM: ")),
             QStringList{QStringLiteral(" ALARM: ") + firstList.join(QStringLiteral(", "))});
    // the operator has seen it: panel and message window put away
    QTest::mouseDClick(w->ErrorPanel(), Qt::LeftButton);
    w->SysMeld()->hide();

    rig.configure(setWords(second));
    // Exactly two alarm lines: the second set's new bits are reported once, in a line of their
    // own.
    QTRY_COMPARE_WITH_TIMEOUT(LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM: ")).size(), 2, 3000);
    QCOMPARE(LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM: ")).last(), QStringLiteral(" ALARM:  ") + reported);
    QCOMPARE(w->SysMeld()->Lines().last().color, SorvexColors::Red());
    QVERIFY(w->SysMeld()->isVisible());
    QVERIFY(w->ErrorPanel()->isVisible());
    QCOMPARE(w->ErrorPanel()->text(), listed.join(QLatin1Char('\n')));
    QVERIFY(w->AlarmLed()->isVisible());

    // the first alarm goes, the second stays: nothing new to report, the list follows the words
    TAlarmWords rest{second.System & ~first.System, second.Channel1 & ~first.Channel1,
                     second.Channel2 & ~first.Channel2, second.Power & ~first.Power};
    // Counted now, so the check below looks only at lines added after the first set's bits are
    // cleared.
    const int lines = w->SysMeld()->LineCount();
    rig.configure(setWords(rest));
    QTRY_COMPARE_WITH_TIMEOUT(w->ErrorPanel()->text(), listedAfterFirstGoes.join(QLatin1Char('\n')), 3000);
    // Losing bits adds no alarm line. Only the panel list shrinks, and the LED stays on because a
    // word is still non-zero.
    QCOMPARE(LineTexts(w->SysMeld()).mid(lines).filter(QStringLiteral(" ALARM: ")), QStringList());
    QVERIFY(w->AlarmLed()->isVisible());

    // and when it comes back, it is news again
    rig.configure(setWords(second));
    // Going from rest back to second sets exactly the first set's bits again in these rows. The
    // third alarm line must therefore list the first set's texts.
    QTRY_COMPARE_WITH_TIMEOUT(LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM: ")).size(), 3, 3000);
    QCOMPARE(LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM: ")).last(),
             QStringLiteral(" ALARM: ") + firstList.join(QStringLiteral(", ")));
    QCOMPARE(w->ErrorPanel()->text(), listed.join(QLatin1Char('\n')));
}

// After the device vanishes, the window must go offline quickly, reset its fields and retry the
// port. It must report the port error only once and, once the device returns, reconnect starting
// with the identity probe.
void TstShellMonitor::linkLossAndReconnect()
{
    Rig rig;
    QVERIFY(rig.startSim());
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(w->StateField()->text(), QStringLiteral("Bereit"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QLabel *>(QStringLiteral("panSerNr"))->text(), QStringLiteral("SV123456"),
                              3000);
    QVERIFY(w->SerialPort()->PortIsOpen());
    const int alarmsBefore = LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM:")).size();

    QElapsedTimer t;
    t.start();
    // Makes the simulated device disappear from the port. The argument's meaning lies in
    // SimServer.
    rig.sim.unplug(-1);
    QTRY_VERIFY_WITH_TIMEOUT(!w->DeviceInfo().DeviceOnline, 2000);
    const qint64 took = t.elapsed();
    // Loss must be noticed within 300 ms, well under the roughly one-second poll gap measured in
    // pollSchedule.
    QVERIFY2(took < 300, qPrintable(QStringLiteral("offline after %1 ms").arg(took)));
    QVERIFY(!w->SerialPort()->PortIsOpen());
    for (const char *name : {"panBiStatus", "panSerNr", "panFirmware", "panVolume"})
        QCOMPARE(w->findChild<QLabel *>(QString::fromLatin1(name))->text(), QStringLiteral("???"));
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelOnline).Text, QStringLiteral("Offline"));

    // while the device is away the port is tried every second; its error is reported once
    QTest::qWait(3200);
    QVERIFY(!w->DeviceInfo().DeviceOnline);
    // Over about three retries, at most one new alarm line may appear. A repeated port error must
    // not flood the message window.
    const int alarmsAfter = LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM:")).size();
    QVERIFY2(alarmsAfter - alarmsBefore <= 1, qPrintable(LineTexts(w->SysMeld()).join(QLatin1Char('\n'))));
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelPort).State, spsActive);

    // Cleared so that the first command received after plugging in can be checked to be the GID
    // probe.
    rig.sim.device().clearReceived();
    rig.sim.plugIn();
    t.restart();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 4000);
    // With a retry every second, the device must be found again within 2.5 s.
    QVERIFY2(t.elapsed() < 2500, qPrintable(QStringLiteral("online after %1 ms").arg(t.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(w->StateField()->text(), QStringLiteral("Bereit"), 3000);
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelPort).State, spsInactive);
    QCOMPARE(rig.sim.device().receivedLog().value(0), QStringLiteral("GID"));
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QLabel *>(QStringLiteral("panSerNr"))->text(), QStringLiteral("SV123456"),
                              3000);
}

// vendor 0 means the port reports no USB ids, so both Has flags stay false. Rows cover recognition
// by ids, by description alone, and an adapter that is not a candidate.
void TstShellMonitor::portSearch_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("vendor"); // 0: none reported
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("found");
    QTest::newRow("Silicon Labs ids") << "CP2102 USB to UART Bridge Controller" << 0x10C4 << 0xEA60 << true;
    QTest::newRow("description only") << "Silicon Labs CP210x USB to UART Bridge" << 0 << 0 << true;
    QTest::newRow("other adapter") << "FT232R USB UART" << 0x0403 << 0x6001 << false;
}

// With ComPort=Auto, showing the window starts a search over the port source. The source is
// replaced with a plain serial port and the simulator's port, the latter described by the row.
void TstShellMonitor::portSearch()
{
    QFETCH(QString, description);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(bool, found);
    Rig rig;
    QVERIFY(rig.startSim());
    TestForm1 *w = rig.startProgram({QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=Auto"),
                                     QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
    const QString portName = rig.sim.portName();
    // The lambda copies portName and the row values, so it stays valid after this function's
    // locals are gone. The program calls it whenever it lists ports.
    w->SerialPort()->SetPortSource([=] {
        QList<TComPortList> ports;
        TComPortList serial;
        serial.Port = QStringLiteral("ttyS0");
        serial.PBeschr = QStringLiteral("ttyS0");
        ports << serial;
        TComPortList usb;
        usb.Port = portName;
        usb.PBeschr = description;
        // Both id flags are set only when a vendor is given, so the "description only" row offers
        // its text alone.
        usb.HasVendorId = usb.HasProductId = vendor != 0;
        usb.VendorId = quint16(vendor);
        usb.ProductId = quint16(product);
        ports << usb;
        return ports;
    });
    w->show();
    QVERIFY(w->SysMeld()->isVisible());
    QCOMPARE(LineTexts(w->SysMeld()).value(0), QStringLiteral("      : Starte Suche nach Verbindungsport..."));
    // While searching, the link is blocked, so no normal polling or order reaches a port.
    QVERIFY(w->LinkBlocked());
    const QString foundLine = QStringLiteral("      : Port für Sorvex gefunden: %1").arg(portName);
    if (found) {
        QTRY_VERIFY_WITH_TIMEOUT(LineTexts(w->SysMeld()).contains(foundLine), 3000);
        // saved once the pump answered there
        QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
        // The found port is saved only after the pump has answered on it, and the candidate is
        // cleared at the same time.
        QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), portName);
        QVERIFY(!w->LinkBlocked());
        QVERIFY(w->Monitor()->SearchCandidate().isEmpty());
        QVERIFY(LineTexts(w->SysMeld()).contains(QStringLiteral("      : Sorvex antwortet an Port %1").arg(portName)));
        QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelPort).Text, portName);
    } else {
        // For a port that is not a candidate, nothing may be written to it at all: the simulator's
        // log stays empty.
        QTest::qWait(2500);
        QVERIFY(!LineTexts(w->SysMeld()).contains(foundLine));
        QVERIFY(w->LinkBlocked());
        QVERIFY(!w->DeviceInfo().DeviceOnline);
        QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("Auto"));
        QCOMPARE(rig.sim.device().receivedLog(), QStringList());
    }
}

// Two CP210x adapters, the first one of another product that never answers: it is probed a
// few times and given up, the second is the pump and the only one saved.
void TstShellMonitor::portSearchConfirmsCandidates()
{
    Rig rig;
    QVERIFY(rig.startSim());
    // A second simulator whose handler clears the answer and returns true for every command. It
    // takes whatever it is sent and never replies.
    SimServer other; // another product on the same adapter: silent to the pump's commands
    other.device().setExtraHandler([](SimDevice &, const QStringList &, QString &answer) {
        answer.clear();
        return true;
    });
    QVERIFY(other.start(rig.dir.filePath(QStringLiteral("other"))));
    TestForm1 *w = rig.startProgram({QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=Auto"),
                                     QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
    const QString otherName = other.portName();
    const QString pumpName = rig.sim.portName();
    // Both ports report identical adapter data, with the silent one listed first. Only the answer
    // to the probe can tell them apart.
    w->SerialPort()->SetPortSource([=] {
        QList<TComPortList> ports;
        for (const QString &name : {otherName, pumpName}) {
            TComPortList p;
            p.Port = name;
            p.PBeschr = QStringLiteral("CP2102 USB to UART Bridge Controller");
            p.HasVendorId = p.HasProductId = true;
            p.VendorId = 0x10C4;
            p.ProductId = 0xEA60;
            ports << p;
        }
        return ports;
    });
    w->show();
    const QString foundOther = QStringLiteral("      : Port für Sorvex gefunden: %1").arg(otherName);
    const QString foundPump = QStringLiteral("      : Port für Sorvex gefunden: %1").arg(pumpName);
    QTRY_VERIFY_WITH_TIMEOUT(LineTexts(w->SysMeld()).contains(foundOther), 3000);
    // While the silent port is being probed, it is held as the candidate.
    QCOMPARE(w->Monitor()->SearchCandidate(), otherName);
    // a candidate is not saved
    QTest::qWait(1500);
    QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("Auto"));
    QVERIFY(w->LinkBlocked());
    QVERIFY(!w->DeviceInfo().DeviceOnline);

    // The longest the search may spend on the silent port: probes times attempts per probe times
    // the answer window per attempt. The wait adds 10 s for the rest of the search.
    const int probeWindow =
        TDeviceMonitor::SearchProbes * TDeviceCommThread::Attempts * TDeviceCommThread::AnswerWindowMs;
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, probeWindow + 10000);
    const QStringList lines = LineTexts(w->SysMeld());
    const int given = lines.indexOf(QStringLiteral("      : Keine Antwort der Sorvex an Port %1").arg(otherName));
    // Checks the order: found the silent port, gave it up, then found the pump. A missing "no
    // answer" line yields -1 and fails the first comparison.
    QVERIFY2(given > lines.indexOf(foundOther) && lines.indexOf(foundPump) > given,
             qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), pumpName);
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelPort).Text, pumpName);
    QVERIFY(!w->LinkBlocked());
    // the other product saw the identity probe only, each one written twice
    QCOMPARE(other.device().receivedLog(),
             QStringList(TDeviceMonitor::SearchProbes * TDeviceCommThread::Attempts, QStringLiteral("GID")));
    // the link works: the poll runs on the pump's port
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QLabel *>(QStringLiteral("panSerNr"))->text(), QStringLiteral("SV123456"),
                              3000);
    // Once online, no further command may go to the silent port. Its log size must stay the same
    // over 1.5 s of polling.
    const int otherCommands = int(other.device().receivedLog().size());
    QTest::qWait(1500);
    QCOMPARE(int(other.device().receivedLog().size()), otherCommands);

    // Closing writes the settings. A fresh TSettings with the program's keys then reads the file
    // to check what was saved.
    w->CloseWithoutQuestion();
    TSettings check;
    BuildProgramSettings(check);
    check.ReadFromFile(rig.ini);
    QCOMPARE(check.GetStr(QStringLiteral("General/Com/ComPort")), pumpName);
    // Resetting the window before stopping the other simulator is needed here. other was declared
    // after rig, so it would otherwise be destroyed first, while the window still existed.
    rig.w.reset();
    other.stop();
}

// The operator asks for a search while the pump is online: the pump's port is confirmed again
// by its answer and the link given free.
void TstShellMonitor::portSearchWhileOnline()
{
    Rig rig;
    QVERIFY(rig.startSim());
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    const QString pumpName = rig.sim.portName();
    // This port reports a description but no USB ids, so it is recognized by its text alone.
    w->SerialPort()->SetPortSource([=] {
        TComPortList p;
        p.Port = pumpName;
        p.PBeschr = QStringLiteral("Silicon Labs CP210x USB to UART Bridge");
        return QList<TComPortList>{p};
    });
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    // Starting a search sets ComPort to Auto at once and blocks the link. The pump's answer on its
    // port saves it again and releases the link.
    w->StartPortSearch();
    QVERIFY(w->LinkBlocked());
    QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("Auto"));
    QTRY_VERIFY_WITH_TIMEOUT(!w->LinkBlocked(), 5000);
    QCOMPARE(w->Settings().GetStr(QStringLiteral("General/Com/ComPort")), pumpName);
    QVERIFY(w->Monitor()->SearchCandidate().isEmpty());
    // the poll goes on
    const int polls = rig.sim.device().receivedCount(QStringLiteral("GIS"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.device().receivedCount(QStringLiteral("GIS")) >= polls + 2, 5000);
    QVERIFY(w->DeviceInfo().DeviceOnline);
}

// The pump's messages come whenever it likes: while the link is idle, in one write with an
// answer, right behind an answer. Every one is shown once, and no order fails for them.
void TstShellMonitor::deviceMessagesAtRandomMoments()
{
    // Sends 200 messages, each in one of four ways picked at random. After each one it queues a
    // GIO and waits until no order is left. The seed goes into the failure text so a failing run
    // can be repeated.
    Rig rig;
    QVERIFY(rig.startSim());
    TestForm1 *w = rig.startProgram(rig.pumpIni());
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    SimDevice &dev = rig.sim.device();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    QStringList sent;
    for (int i = 0; i < 200; ++i) {
        // The number is padded to three digits, "Meldung 007", so sorting the shown texts restores
        // the sending order and they can be compared with sent.
        const QString text = QStringLiteral("Meldung %1").arg(i, 3, 10, QLatin1Char('0'));
        sent << text;
        const QString message = QStringLiteral("TIM;%1;").arg(text);
        // bounded(4) yields 0 to 3, one branch each.
        switch (random.bounded(4)) {
        case 0: // idle, or just about to write the next command
            dev.sendLine(message);
            break;
        case 1: {
            std::lock_guard<std::recursive_mutex> lk(dev.mutex());
            // Queued to go out ahead of the next answer.
            dev.faults().messagesBeforeAnswer << message;
            break;
        }
        case 2: {
            std::lock_guard<std::recursive_mutex> lk(dev.mutex());
            dev.faults().messagesAfterAnswer << message;
            // Queued right behind the answer, with no gap at all.
            dev.faults().messagesAfterGapMs = 0;
            break;
        }
        default: {
            std::lock_guard<std::recursive_mutex> lk(dev.mutex());
            dev.faults().messagesAfterAnswer << message;
            // Queued behind the answer after a gap of 1 to 19 ms; bounded(1, 20) excludes 20.
            dev.faults().messagesAfterGapMs = random.bounded(1, 20);
            break;
        }
        }
        // The order makes the device answer, which carries out any queued messages. Waiting for
        // OrderCount 0 keeps each round's order from overlapping the next.
        w->QueueCommand(0, QStringLiteral("GIO"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(w->OrderCount() == 0, 5000);
        // A random pause of 0 to 11 ms varies the moment at which the next directly sent message
        // meets the link.
        QTest::qWait(random.bounded(0, 12));
    }
    const QRegularExpression shownLine(QStringLiteral("^      : Pumpe: (.*)$"));
    auto shown = [&] {
        QStringList out;
        for (const QString &l : LineTexts(w->SysMeld())) {
            const auto m = shownLine.match(l);
            if (m.hasMatch())
                out << m.captured(1);
        }
        return out;
    };
    // First waits until as many messages are shown as were sent. The extra 500 ms then lets any
    // late duplicate appear before the sorted comparison.
    QTRY_COMPARE_WITH_TIMEOUT(shown().size(), int(sent.size()), 10000);
    QTest::qWait(500);
    QStringList all = shown();
    std::sort(all.begin(), all.end());
    QVERIFY2(all == sent, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(all.join(QLatin1Char('|')))));
    for (const auto &l : w->SysMeld()->Lines())
        if (shownLine.match(l.text.mid(20)).hasMatch())
            QCOMPARE(l.color, SorvexColors::Blue());
    // no order failed: the link never went offline
    QVERIFY(w->DeviceInfo().DeviceOnline);
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelOnline).Text, QStringLiteral("Online"));
    QVERIFY(!w->Monitor()->Worker()->ComError());
    QVERIFY(LineTexts(w->SysMeld()).filter(QStringLiteral(" ALARM:")).isEmpty());
}

// Logging on, but the log folder cannot be written: the status bar's messages stay, and the
// operator is told once per connection that no log is written.
void TstShellMonitor::trafficLogUnwritable()
{
    // The log folder lies in a folder that does not exist. Logging must fail without taking over
    // the status bar, and must be reported once per connection.
    Rig rig;
    QVERIFY(rig.startSim());
    const QString folder = rig.dir.filePath(QStringLiteral("no/such/folder"));
    TestForm1 *w = rig.startProgram({QStringLiteral("[settings/General/Com]"),
                                     QStringLiteral("ComPort=%1").arg(rig.sim.portName()), QStringLiteral("Log=1"),
                                     QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0"),
                                     QStringLiteral("[settings/Paths]"), QStringLiteral("Log=%1").arg(folder)});
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    auto failures = [&] {
        return LineTexts(w->SysMeld()).filter(QStringLiteral("Der Datenverkehr wird nicht protokolliert")).size();
    };
    // Exactly one failure line after connecting, marked as an alarm and naming the folder.
    QCOMPARE(failures(), 1);
    const QString failure =
        LineTexts(w->SysMeld()).filter(QStringLiteral("Der Datenverkehr wird nicht protokolliert")).first();
    QVERIFY2(failure.startsWith(QStringLiteral(" ALARM: ")) && failure.contains(folder), qPrintable(failure));

    // a message in the status bar outlives the poll's log entries
    w->ReportInfo(QStringLiteral("Test läuft"));
    const int polls = rig.sim.device().receivedCount(QStringLiteral("GIS"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim.device().receivedCount(QStringLiteral("GIS")) >= polls + 2, 5000);
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelMessage).Text, QStringLiteral("Test läuft"));
    QCOMPARE(failures(), 1);

    // the next connection tells it once more
    rig.sim.unplug(-1);
    QTRY_VERIFY_WITH_TIMEOUT(!w->DeviceInfo().DeviceOnline, 3000);
    rig.sim.plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(failures(), 2, 3000);
    QTest::qWait(2200);
    QCOMPARE(failures(), 2);
    QVERIFY(!QFileInfo::exists(folder));
}

// With an empty log folder setting, the program saves "." and writes the log into the current
// folder. The working folder is therefore switched to a temporary one and restored once the window
// is gone.
void TstShellMonitor::trafficLog()
{
    Rig rig;
    QVERIFY(rig.startSim());
    const QString oldCwd = QDir::currentPath();
    QTemporaryDir logDir;
    QVERIFY(QDir::setCurrent(logDir.path()));
    TestForm1 *w = rig.startProgram({QStringLiteral("[settings/General/Com]"),
                                     QStringLiteral("ComPort=%1").arg(rig.sim.portName()), QStringLiteral("Log=1"),
                                     QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0"),
                                     QStringLiteral("[settings/Paths]"), QStringLiteral("Log=")});
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QLabel *>(QStringLiteral("panSerNr"))->text(), QStringLiteral("SV123456"),
                              3000);
    // Closing writes the end marker and the settings. The window is destroyed before the working
    // folder is restored.
    w->CloseWithoutQuestion();
    rig.w.reset();
    QDir::setCurrent(oldCwd);

    // the empty log folder became "." and the file lies in the current folder
    TSettings check;
    BuildProgramSettings(check);
    check.ReadFromFile(rig.ini);
    QCOMPARE(check.GetStr(QStringLiteral("Paths/Log")), QStringLiteral("."));
    const QStringList logs = QDir(logDir.path()).entryList({QStringLiteral("Sorvex_*.txt")}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QString text = QString::fromLatin1(ReadText(logDir.filePath(logs[0])).toLatin1());
    // The log lines are separated by CR LF.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // one exchange: the command as written, the answer as received
    const QString gin =
        lines.filter(QRegularExpression(QStringLiteral("^PC\\t\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d\\tGIN;\\d{5}<CR><LF>$")))
            .value(0);
    QVERIFY2(!gin.isEmpty(), qPrintable(text.left(2000)));
    const int ginAt = lines.indexOf(gin);
    QVERIFY2(lines.value(ginAt + 1).contains(
                 QRegularExpression(QStringLiteral("^DEVICE\\t\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d\\tTIN;SV123456;\\d{5}$"))),
             qPrintable(lines.value(ginAt + 1)));
    // The closing marker is written exactly once.
    QVERIFY(lines.filter(QStringLiteral("Protokollende am ")).size() == 1);
}

// Runs the simulator directly, with no serial link. 2000 ticks of 100 ms give 200 simulated
// seconds. Only changes are recorded, so each list holds one entry per run of equal values.
void TstShellMonitor::demoTimeline()
{
    // the demo device lives by itself: a sampling run, its messages, an alarm that comes and goes
    SimDevice dev;
    auto *demo = dev.family<SimDemoFamily>();
    QVERIFY(demo);
    // An unknown scenario name is refused before the demo one is set.
    QVERIFY(!demo->setScenario(dev, QStringLiteral("nonsense")));
    QVERIFY(demo->setScenario(dev, QStringLiteral("demo")));
    QVERIFY(dev.identity().climate);
    QList<int> states;
    QList<int> alarms;
    for (int ms = 0; ms < 200000; ms += 100) {
        dev.tick(100);
        if (states.isEmpty() || states.last() != dev.identity().state)
            states << dev.identity().state;
        if (alarms.isEmpty() || alarms.last() != dev.identity().alarmPower)
            alarms << dev.identity().alarmPower;
    }
    QVERIFY2(states.size() >= 4 && states.contains(8) && states.contains(4),
             qPrintable(QString::number(states.size())));
    // The power alarm must start at 0, rise to 1 and fall back to 0.
    QCOMPARE(alarms.mid(0, 3), (QList<int>{0, 1, 0}));
    QVERIFY(demo->pendingMessages().contains(QStringLiteral("TIM;Probenahme gestartet;")));

    // Without a scenario, 300 ticks, or 30 simulated seconds, change nothing and queue no
    // messages.
    SimDevice quiet;
    QVERIFY(quiet.family<SimDemoFamily>()->scenario().isEmpty());
    const SimIdentity before = quiet.identity();
    for (int i = 0; i < 300; ++i)
        quiet.tick(100);
    QCOMPARE(quiet.identity().state, before.state);
    QVERIFY(quiet.family<SimDemoFamily>()->pendingMessages().isEmpty());
}

// The alarm scenario is chosen before the simulator starts, so the first status read already
// carries both alarms.
void TstShellMonitor::demoAlarmAndMessages()
{
    Rig rig;
    auto *demo = rig.sim.device().family<SimDemoFamily>();
    QVERIFY(demo && demo->setScenario(rig.sim.device(), QStringLiteral("alarm")));
    QVERIFY(rig.startSim());
    // demo mode: the simulator's port is used in memory only, the configured port stays
    TestForm1 *w =
        rig.startProgram({QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=/nonexistent/ttyDemo"),
                          QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
    // The override sends the link to the simulator for this run only. After closing, the
    // configured port must still be in the file.
    w->SetPortOverride(rig.sim.portName());
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->ErrorPanel()->isVisible(), 5000);
    // The panel lists both alarms, one per line. The message line names them together, joined with
    // ", ".
    QCOMPARE(w->ErrorPanel()->text(), QStringLiteral("Akku ist entladen\nKanal 1: Strömungssensor ist gestört"));
    QVERIFY(LineTexts(w->SysMeld())
                .contains(QStringLiteral(" ALARM:  Akku ist entladen,  Kanal 1: Strömungssensor ist gestört")));
    QTRY_VERIFY_WITH_TIMEOUT(w->ClimatePanel()->isVisible(), 3000);
    // a device message arrives while the program waits for an answer: shown in blue
    {
        // Queued under the device's lock, like every other change made while the simulator runs.
        std::lock_guard<std::recursive_mutex> lk(rig.sim.device().mutex());
        demo->queueMessage(QStringLiteral("TIM;Probenahme gestartet;"));
    }
    // the message's text alone: without "TIM;", the final separator and the checksum digits
    const QRegularExpression expected(QStringLiteral("^      : Pumpe: Probenahme gestartet$"));
    QTRY_VERIFY2_WITH_TIMEOUT(!LineTexts(w->SysMeld()).filter(expected).isEmpty(),
                              qPrintable(LineTexts(w->SysMeld()).join(QLatin1Char('\n'))), 3000);
    for (const auto &l : w->SysMeld()->Lines())
        if (expected.match(l.text.mid(20)).hasMatch())
            QCOMPARE(l.color, SorvexColors::Blue());
    // The port panel shows the overridden port, not the configured one.
    QCOMPARE(w->StatusPanels()->Panel(TStatusPanels::PanelPort).Text, rig.sim.portName());
    w->CloseWithoutQuestion();
    TSettings check;
    BuildProgramSettings(check);
    check.ReadFromFile(rig.ini);
    QCOMPARE(check.GetStr(QStringLiteral("General/Com/ComPort")), QStringLiteral("/nonexistent/ttyDemo"));
}

SHELL_TEST_MAIN(TstShellMonitor)
#include "tst_shell_monitor.moc"
