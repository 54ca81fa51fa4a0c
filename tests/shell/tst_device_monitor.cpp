// The device monitor on its own, without a window or a widget library: against the simulated pump
// on a pseudo-terminal through the real serial code it goes online, polls, reports the pump's
// values, messages and alarms, goes offline when the pump is unplugged and online again after the
// re-plug, and leaves the port alone while the link is held.
#include "shell/devicemonitor.h"

#include "link/devicecomm.h"
#include "link/rs232.h"
#include "settings/catalog.h"
#include "settings/settings.h"

#include "simserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

struct Report
{
    QString text;
    bool alarm;
};

// The simulated pump, program settings pointing at it, and the monitor with what it reported.
struct Rig
{
    QTemporaryDir dir;
    SimServer sim;
    TSettings settings;
    std::unique_ptr<TDeviceMonitor> monitor;
    QList<bool> onlineChanges;
    QList<Report> reports;
    QStringList infos;
    QStringList messages;
    QList<int> states;
    QList<bool> raisedAlarms;
    QString runTime, volume, battery, temperature, pressure;
    int batteryPosition = -1;

    Rig() { BuildProgramSettings(settings); }
    ~Rig()
    {
        if (monitor)
            monitor->Shutdown();
        monitor.reset();
        sim.stop();
    }
    void configure(const std::function<void(SimIdentity &)> &f)
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        f(sim.device().identity());
    }
    void faults(const std::function<void(SimFaults &)> &f)
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        f(sim.device().faults());
    }
    // Starts the pump and the monitor on its port; ownTick: the monitor polls on its own tick.
    bool start(bool ownTick = true)
    {
        if (!sim.start(dir.filePath(QStringLiteral("pump"))))
            return false;
        settings.SetStr(QStringLiteral("General/Com/ComPort"), sim.portName());
        monitor = std::make_unique<TDeviceMonitor>(settings);
        TDeviceMonitor *m = monitor.get();
        QObject::connect(m, &TDeviceMonitor::onlineChanged, m, [this](bool on) { onlineChanges << on; });
        QObject::connect(m, &TDeviceMonitor::report, m, [this](const QString &t, bool a) { reports.append({t, a}); });
        QObject::connect(m, &TDeviceMonitor::info, m, [this](const QString &t) { infos << t; });
        QObject::connect(m, &TDeviceMonitor::deviceMessage, m, [this](const QString &t, bool damaged) {
            messages << (damaged ? QStringLiteral("damaged: ") + t : t);
        });
        QObject::connect(m, &TDeviceMonitor::stateChanged, m, [this](int s) { states << s; });
        QObject::connect(m, &TDeviceMonitor::alarmsChanged, m,
                         [this](const TAlarmWords &, bool raised) { raisedAlarms << raised; });
        QObject::connect(m, &TDeviceMonitor::countersChanged, m, [this](const QString &r, const QString &v) {
            runTime = r;
            volume = v;
        });
        QObject::connect(m, &TDeviceMonitor::batteryChanged, m, [this](const QString &v, int, bool, int pos) {
            battery = v;
            batteryPosition = pos;
        });
        QObject::connect(m, &TDeviceMonitor::climateChanged, m, [this](const TClimateValues &c) {
            temperature = c.Temperature;
            pressure = c.Pressure;
        });
        m->StartWorker();
        m->ConnectToConfiguredPort();
        m->Start(ownTick);
        return true;
    }
    int received(const QString &code) { return sim.device().receivedCount(code); }
    // Codes of the commands the pump received, in order.
    QStringList codes()
    {
        QStringList out;
        for (const QString &line : sim.device().receivedLog())
            out << line.section(QLatin1Char(';'), 0, 0);
        return out;
    }
    QStringList alarmReports() const
    {
        QStringList out;
        for (const Report &r : reports)
            if (r.alarm)
                out << r.text;
        return out;
    }
};

} // namespace

class TstDeviceMonitor : public QObject
{
    Q_OBJECT

private slots:
    void onlineAndPolling_data();
    void onlineAndPolling();
    void unplugAndReplug();
    void replugWithLostProbeAnswers();
    void deviceMessages();
    void alarmsAndState();
    void heldLink();
    void portDiagnosesToldOnce();
};

void TstDeviceMonitor::onlineAndPolling_data()
{
    QTest::addColumn<bool>("climate");
    QTest::newRow("without climate sensors") << false;
    QTest::newRow("with climate sensors") << true;
}

void TstDeviceMonitor::onlineAndPolling()
{
    QFETCH(bool, climate);
    Rig rig;
    rig.configure([&](SimIdentity &id) { id.climate = climate; });
    QVERIFY(rig.start());
    TDeviceMonitor &m = *rig.monitor;
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 5000);
    QCOMPARE(rig.onlineChanges, QList<bool>{true});
    QCOMPARE(m.DeviceInfo().FirmwareText, QStringLiteral("2.4.1"));
    QCOMPARE(m.DeviceInfo().HasClimate, climate);
    QTRY_COMPARE_WITH_TIMEOUT(m.DeviceInfo().SerialNumber, QStringLiteral("SV123456"), 3000);

    // two slow polls: every status value arrived, the fast poll ran in between
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GIB")) >= 2, 15000);
    const QStringList codes = rig.codes();
    QCOMPARE(codes.first(), QStringLiteral("GID")); // the identity probe
    QCOMPARE(codes.count(QStringLiteral("GIN")), 1);
    const int firstSlow = codes.indexOf(QStringLiteral("GIO"));
    const int secondSlow = codes.indexOf(QStringLiteral("GIO"), firstSlow + 1);
    QVERIFY(firstSlow > 0 && secondSlow > firstSlow);
    // the slow poll is due at once after going online
    QVERIFY2(firstSlow <= codes.indexOf(QStringLiteral("GIN")) + 1, qPrintable(codes.join(QLatin1Char(' '))));
    const QStringList between = codes.mid(firstSlow + 1, secondSlow - firstSlow - 1);
    const int fastPolls = int(between.count(QStringLiteral("GIS")));
    const int perSlow = TDeviceMonitor::SlowPollMs / TDeviceMonitor::FastPollMs;
    QVERIFY2(fastPolls >= perSlow - 1 && fastPolls <= perSlow + 1, qPrintable(between.join(QLatin1Char(' '))));
    // each fast poll asks for the state and the identity
    QCOMPARE(between.count(QStringLiteral("GID")), between.count(QStringLiteral("GIS")));
    QCOMPARE(between.count(QStringLiteral("GIB")), 1);
    QCOMPARE(between.count(QStringLiteral("GIE")), climate ? 1 : 0);
    QCOMPARE(rig.runTime, QStringLiteral("0123:45"));
    QCOMPARE(rig.volume, QStringLiteral("4567"));
    QCOMPARE(rig.battery, QStringLiteral("7.9"));
    QCOMPARE(rig.batteryPosition, 80);
    QCOMPARE(rig.temperature, climate ? QStringLiteral("21.5") : QString());
    QCOMPARE(rig.pressure, climate ? QStringLiteral("1013") : QString());
    QVERIFY(m.DeviceInfo().DeviceOnline);
    QVERIFY(rig.alarmReports().isEmpty());
}

void TstDeviceMonitor::unplugAndReplug()
{
    Rig rig;
    QVERIFY(rig.start());
    TDeviceMonitor &m = *rig.monitor;
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m.DeviceInfo().SerialNumber, QStringLiteral("SV123456"), 3000);

    rig.sim.unplug(-1);
    QTRY_VERIFY_WITH_TIMEOUT(!m.DeviceInfo().DeviceOnline, 5000);
    QCOMPARE(rig.onlineChanges, (QList<bool>{true, false}));
    QVERIFY(!m.SerialPort()->PortIsOpen());
    // while the pump is away its port is tried again and again; the error is reported once
    QTest::qWait(2500);
    QVERIFY(!m.DeviceInfo().DeviceOnline);
    QVERIFY2(rig.alarmReports().size() <= 1, qPrintable(rig.alarmReports().join(QLatin1Char('\n'))));

    rig.sim.device().clearReceived();
    rig.sim.plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 6000);
    QCOMPARE(rig.onlineChanges, (QList<bool>{true, false, true}));
    QVERIFY2(rig.codes().value(0) == QStringLiteral("GID"), qPrintable(rig.codes().join(QLatin1Char(' '))));
    QTRY_COMPARE_WITH_TIMEOUT(m.DeviceInfo().SerialNumber, QStringLiteral("SV123456"), 3000);
    // the poll goes on
    const int polls = rig.received(QStringLiteral("GIS"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GIS")) >= polls + 2, 5000);
}

// After a re-plug the pump does not answer the first identity probe (neither its first write nor
// its repetition). The next probe follows the failed one by itself: the pump is online again
// without waiting for another poll tick.
void TstDeviceMonitor::replugWithLostProbeAnswers()
{
    Rig rig;
    QVERIFY(rig.start(false));
    TDeviceMonitor &m = *rig.monitor;
    bool ticking = true;
    QTimer tick;
    tick.setInterval(TDeviceMonitor::PollTickMs);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (ticking)
            m.PollTick();
    });
    tick.start();
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 5000);

    rig.sim.unplug(-1);
    QTRY_VERIFY_WITH_TIMEOUT(!m.DeviceInfo().DeviceOnline, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m.OrderCount(), 0, 8000);
    rig.faults([](SimFaults &f) { f.silentCodes.insert(QStringLiteral("GID")); });
    rig.sim.device().clearReceived();
    rig.sim.plugIn();
    // the poll reopens the port and probes; then the ticks stop
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GID")) >= 1, 5000);
    ticking = false;
    // the probe's repetition is lost as well; from then on the pump answers
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GID")) >= TDeviceCommThread::Attempts,
                             TDeviceCommThread::AnswerWindowMs + 3000);
    rig.faults([](SimFaults &f) { f.silentCodes.clear(); });
    QVERIFY(!m.DeviceInfo().DeviceOnline);
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, TDeviceCommThread::AnswerWindowMs + 5000);
    const QStringList codes = rig.codes();
    QCOMPARE(codes.mid(0, TDeviceCommThread::Attempts + 1),
             QStringList(TDeviceCommThread::Attempts + 1, QStringLiteral("GID")));
    QCOMPARE(rig.onlineChanges, (QList<bool>{true, false, true}));
}

// Every message of the pump is reported once, whether the link is idle or busy.
void TstDeviceMonitor::deviceMessages()
{
    Rig rig;
    QVERIFY(rig.start());
    TDeviceMonitor &m = *rig.monitor;
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 5000);
    SimDevice &dev = rig.sim.device();
    QStringList sent;
    for (int i = 0; i < 12; ++i) {
        const QString text = QStringLiteral("Meldung %1").arg(i);
        sent << text;
        const QString line = QStringLiteral("TIM;%1;").arg(text);
        if (i % 3 == 0) {
            dev.sendLine(line);
        } else {
            std::lock_guard<std::recursive_mutex> lk(dev.mutex());
            (i % 3 == 1 ? dev.faults().messagesBeforeAnswer : dev.faults().messagesAfterAnswer) << line;
        }
        m.QueueCommand(0, QStringLiteral("GIO"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m.OrderCount(), 0, 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.messages.size(), int(sent.size()), 10000);
    QStringList got = rig.messages;
    got.sort();
    sent.sort();
    QCOMPARE(got, sent);
    QVERIFY(m.DeviceInfo().DeviceOnline);
    QVERIFY(!m.Worker()->ComError());
}

void TstDeviceMonitor::alarmsAndState()
{
    Rig rig;
    rig.configure([](SimIdentity &id) { id.state = 8; });
    QVERIFY(rig.start());
    TDeviceMonitor &m = *rig.monitor;
    QTRY_COMPARE_WITH_TIMEOUT(m.ShownState(), 8, 5000);
    QCOMPARE(rig.states, QList<int>{8});
    QCOMPARE(m.DeviceInfo().DeviceState, 8);
    QVERIFY(!m.AlarmShown());

    rig.configure([](SimIdentity &id) { id.alarmPower = 1; });
    QTRY_VERIFY_WITH_TIMEOUT(m.AlarmShown(), 3000);
    QCOMPARE(rig.alarmReports(), QStringList{QStringLiteral(" Akku ist entladen")});
    QCOMPARE(rig.raisedAlarms.last(), true);
    QCOMPARE(m.AlarmWords().Power, 1);

    // a further alarm is reported by itself
    rig.configure([](SimIdentity &id) { id.alarmChannel1 = 2; });
    QTRY_COMPARE_WITH_TIMEOUT(rig.alarmReports().size(), 2, 3000);
    QCOMPARE(rig.alarmReports().last(), QStringLiteral(" Kanal 1: Strömungssensor ist gestört"));
    // one alarm goes: nothing new to report, the words follow
    const int raisedBefore = int(rig.raisedAlarms.count(true));
    rig.configure([](SimIdentity &id) { id.alarmPower = 0; });
    QTRY_COMPARE_WITH_TIMEOUT(m.AlarmWords().Power, 0, 3000);
    QCOMPARE(int(rig.raisedAlarms.count(true)), raisedBefore);
    QCOMPARE(rig.alarmReports().size(), 2);
    QVERIFY(m.AlarmShown());

    // all words 0: acknowledged
    rig.configure([](SimIdentity &id) {
        id.alarmChannel1 = 0;
        id.state = 4;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!m.AlarmShown(), 3000);
    QCOMPARE(rig.reports.last().text, QStringLiteral("Alarm quittiert"));
    QCOMPARE(rig.reports.last().alarm, false);
    QTRY_COMPARE_WITH_TIMEOUT(rig.states, (QList<int>{8, 4}), 3000);
}

// The firmware upgrade holds the link: nothing is queued or sent and no port search starts;
// given back, the poll goes on.
void TstDeviceMonitor::heldLink()
{
    Rig rig;
    QVERIFY(rig.start());
    TDeviceMonitor &m = *rig.monitor;
    QList<bool> held;
    QObject::connect(&m, &TDeviceMonitor::linkHeldChanged, &m, [&](bool h) { held << h; });
    QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m.DeviceInfo().SerialNumber, QStringLiteral("SV123456"), 3000);

    m.BlockLink();
    QVERIFY(m.LinkBlocked());
    QVERIFY(m.LinkHeld());
    QCOMPARE(held, QList<bool>{true});
    QTRY_COMPARE_WITH_TIMEOUT(m.OrderCount(), 0, 7000);
    QTest::qWait(500); // an order in progress when the link was taken ends
    rig.sim.device().clearReceived();
    m.QueueCommand(0, QStringLiteral("GIO"), 0);
    QCOMPARE(m.OrderCount(), 0);
    m.StartPortSearch();
    QVERIFY(!m.Searching());
    QTest::qWait(2500);
    QCOMPARE(rig.codes(), QStringList());

    m.ConnectToConfiguredPort();
    QVERIFY(!m.LinkBlocked());
    QVERIFY(!m.LinkHeld());
    QCOMPARE(held, (QList<bool>{true, false}));
    QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GIS")) >= 2, 8000);
    QVERIFY(m.DeviceInfo().DeviceOnline);
}

// What stands in the way of the port is told once among the monitor's infos, read from a fake
// system: no adapter while the search finds none, no permission when the configured port fails.
void TstDeviceMonitor::portDiagnosesToldOnce()
{
    QTemporaryDir root;
    auto write = [&](const QString &rel, const QByteArray &text) {
        QDir().mkpath(QFileInfo(root.filePath(rel)).path());
        QFile f(root.filePath(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("proc/self/status"),
          "Pid:\t500\nUid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\nGroups:\t1000\n");
    write(QStringLiteral("etc/group"),
          QStringLiteral("dialout:x:%1:\n").arg(QFileInfo(root.path()).groupId()).toUtf8());
    write(QStringLiteral("dev/ttySorvexDiag0"), QByteArray());
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("dev/ttySorvexDiag0")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));

    TSettings settings;
    BuildProgramSettings(settings);
    settings.SetStr(QStringLiteral("General/Com/ComPort"), QStringLiteral("Auto"));
    TDeviceMonitor m(settings);
    m.SetDiagnosticsRoot(root.path());
    m.SerialPort()->SetPortSource([] { return QList<TComPortList>{}; });
    QStringList infos;
    QObject::connect(&m, &TDeviceMonitor::info, &m, [&](const QString &t) { infos << t; });
    auto count = [&](const QString &piece) {
        return int(std::count_if(infos.cbegin(), infos.cend(), [&](const QString &t) { return t.contains(piece); }));
    };

    m.StartPortSearch();
    for (int i = 0; i < 4; ++i)
        m.ComSearchTimerTimer();
    QCOMPARE(count(QStringLiteral("Keine Sorvex angeschlossen")), 1);
    QVERIFY(m.Searching());
    // a search asked for again tells it again
    m.StartPortSearch();
    m.ComSearchTimerTimer();
    m.ComSearchTimerTimer();
    QCOMPARE(count(QStringLiteral("Keine Sorvex angeschlossen")), 2);
    m.StopPortSearch();

    // the configured port exists but only dialout may open it: told beside the port's error
    settings.SetStr(QStringLiteral("General/Com/ComPort"), QStringLiteral("/dev/ttySorvexDiag0"));
    QVERIFY(!m.OpenConfiguredPort());
    QVERIFY(!m.OpenConfiguredPort());
    QCOMPARE(count(QStringLiteral("sudo usermod -aG dialout")), 1);
    QVERIFY(infos.last().contains(QStringLiteral("/dev/ttySorvexDiag0")));
    m.Shutdown();
}

QTEST_GUILESS_MAIN(TstDeviceMonitor)
#include "tst_device_monitor.moc"
