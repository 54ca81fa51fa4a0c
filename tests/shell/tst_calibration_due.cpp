// When the pump is due for calibration: the date texts the pump keeps, weighed against the lead
// time, and the monitor reading them from the simulated pump on going online and saying so once.
#include "shell/calibrationdue.h"
#include "shell/devicemonitor.h"

#include "families/adjustment.h"
#include "settings/catalog.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"

#include "simserver.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One report signal of the monitor as received: its text and whether the monitor marked it as an
// alarm.
struct Report
{
    QString text;
    bool alarm;
};

// The simulated pump with its next calibration and run time, and the monitor on its port.
struct Rig
{
    // The simulator is started under a path in this folder, so each rig gets its own pump port,
    // removed with the rig.
    QTemporaryDir dir;
    SimServer sim;
    TSettings settings;
    std::unique_ptr<TDeviceMonitor> monitor;
    // Every report in arrival order; the tests pick out the calibration messages by the word
    // "Kalibrierung".
    QList<Report> reports;
    // Counts calibrationChanged signals, so a test can wait for a later slow poll to have weighed
    // the dates again.
    int calibrationSignals = 0;

    // The program's settings with their defaults, filled before start() builds the monitor; a test
    // may change a value, such as the lead days, between construction and start().
    Rig() { BuildProgramSettings(settings); }
    // The monitor is shut down and destroyed first, while the simulated pump and its port still
    // exist; only then is the simulator stopped.
    ~Rig()
    {
        if (monitor)
            monitor->Shutdown();
        monitor.reset();
        sim.stop();
    }
    // Sets what the pump will answer, under the device's own mutex because the simulator reads
    // these fields. Call it before start() so the first calibration query already sees them; a
    // negative nextHours is the "no answer" case of the data rows.
    void pump(const QString &nextDate, int nextHours, const QString &runTime)
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        auto *adjustment = sim.device().family<SimAdjustmentFamily>();
        adjustment->nextDate = nextDate;
        adjustment->nextHours = nextHours;
        sim.device().identity().runTime = runTime;
    }
    // Returns false only if the simulator cannot start. The settings are pointed at the
    // simulator's port before the monitor is built. All signals are connected before the worker
    // starts, so no early report is lost. The monitor is the context of each connection, so the
    // lambdas go when the monitor goes.
    bool start()
    {
        if (!sim.start(dir.filePath(QStringLiteral("pump"))))
            return false;
        settings.SetStr(QStringLiteral("General/Com/ComPort"), sim.portName());
        monitor = std::make_unique<TDeviceMonitor>(settings);
        TDeviceMonitor *m = monitor.get();
        QObject::connect(m, &TDeviceMonitor::report, m, [this](const QString &t, bool a) { reports.append({t, a}); });
        QObject::connect(m, &TDeviceMonitor::calibrationChanged, m, [this] { ++calibrationSignals; });
        m->StartWorker();
        m->ConnectToConfiguredPort();
        // true: the monitor polls on its own tick, with no test timer driving it.
        m->Start(true);
        return true;
    }
    // How many commands with this code the simulated pump has received so far.
    int received(const QString &code) { return sim.device().receivedCount(code); }
};

// The date fromToday days from today in the pump's day form, e.g. Day(-1) is yesterday as
// "dd.MM.yyyy"; the rows stay valid whatever day the test runs.
QString Day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

class TstCalibrationDue : public QObject
{
    Q_OBJECT

private slots:
    // The expected field texts are German (" oder 3000 h", "Kalibrierung"), so the default locale
    // is set to German for the whole test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // A month alone means the last day of that month: "3/6" is 31.03.2006, "02/28" is 29.02.2028
    // because 2028 is a leap year. Anything unreadable gives an invalid QDate.
    void dueDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");
        QTest::newRow("M/J") << QStringLiteral("3/6") << QDate(2006, 3, 31);
        QTest::newRow("MM/JJ") << QStringLiteral("02/28") << QDate(2028, 2, 29);
        QTest::newRow("MM/JJJJ") << QStringLiteral("11/2026") << QDate(2026, 11, 30);
        QTest::newRow("TT.MM.JJJJ") << QStringLiteral("15.07.2027") << QDate(2027, 7, 15);
        QTest::newRow("blanks around") << QStringLiteral(" 12/26 ") << QDate(2026, 12, 31);
        QTest::newRow("month 13") << QStringLiteral("13/26") << QDate();
        QTest::newRow("day 31 of a short month") << QStringLiteral("31.04.2027") << QDate();
        QTest::newRow("two-digit year with day") << QStringLiteral("15.07.27") << QDate();
        QTest::newRow("words") << QStringLiteral("März 2027") << QDate();
        QTest::newRow("three-digit year") << QStringLiteral("03/202") << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    void dueDay()
    {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        QCOMPARE(CalibrationDueDay(text), day);
    }

    // An answer is known only with the date field and the hours field both present and not both
    // empty: "TCD;;;" and "TCL;03/27;" are not, while free text with hours 0 is. On failure the
    // info stays empty with hours 0.
    void answerAndHours_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("hours");
        QTest::newRow("date and hours") << QStringLiteral("TCD;03/27;2200;") << true << QStringLiteral("03/27") << 2200;
        QTest::newRow("free text") << QStringLiteral("TCD;bei Bedarf;0;") << true << QStringLiteral("bei Bedarf") << 0;
        QTest::newRow("empty fields") << QStringLiteral("TCD;;;") << false << QString() << 0;
        QTest::newRow("hours missing") << QStringLiteral("TCL;03/27;") << false << QString() << 0;
        QTest::newRow("code alone") << QStringLiteral("TCD") << false << QString() << 0;
    }
    void answerAndHours()
    {
        QFETCH(QString, answer);
        QFETCH(bool, known);
        QFETCH(QString, date);
        QFETCH(int, hours);
        TCalibrationInfo info;
        QCOMPARE(ParseCalibrationAnswer(answer, info), known);
        QCOMPARE(info.known, known);
        QCOMPARE(info.dateText, date);
        QCOMPARE(info.hours, hours);
    }

    // "hhhh:mm" counts the minutes as a fraction, so "0123:45" is 123 + 45/60 = 123.75; plain
    // digits are whole hours; anything else gives -1.
    void operatingHours()
    {
        QCOMPARE(OperatingHoursOf(QStringLiteral("0123:45")), 123.75);
        QCOMPARE(OperatingHoursOf(QStringLiteral("17")), 17.0);
        QCOMPARE(OperatingHoursOf(QStringLiteral("12h")), -1.0);
        QCOMPARE(OperatingHoursOf(QString()), -1.0);
    }

    // Through the monitor against the pump: the state, the field text and the one message.
    void throughTheMonitor_data()
    {
        QTest::addColumn<QString>("nextDate");
        QTest::addColumn<int>("nextHours");
        QTest::addColumn<QString>("runTime");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        const QString inTenDays = Day(10), inFortyDays = Day(40), yesterday = Day(-1), today = Day(0);
        const QDate lastMonth = QDate::currentDate().addMonths(-1);
        // M/YY without padding, e.g. last month March 2025 gives "3/25", read as due on its last
        // day, which has passed.
        const QString pastMonth = QStringLiteral("%1/%2").arg(lastMonth.month()).arg(lastMonth.year() % 100);
        QTest::newRow("past, month form")
            << pastMonth << 0 << QStringLiteral("0100:00") << int(TCalibrationState::Due) << pastMonth;
        QTest::newRow("past, yesterday") << yesterday << 0 << QStringLiteral("0100:00") << int(TCalibrationState::Due)
                                         << yesterday;
        // Today is Soon, not Due: the date is reached only once its day has gone.
        QTest::newRow("due today") << today << 0 << QStringLiteral("0100:00") << int(TCalibrationState::Soon) << today;
        QTest::newRow("within lead time")
            << inTenDays << 0 << QStringLiteral("0100:00") << int(TCalibrationState::Soon) << inTenDays;
        // Date beyond the lead time and 3000 h far above the 100 h run: Ok. With hours known, the
        // text adds them after " oder".
        QTest::newRow("far") << inFortyDays << 3000 << QStringLiteral("0100:00") << int(TCalibrationState::Ok)
                             << inFortyDays + QStringLiteral(" oder 3000 h");
        // A run time equal to the hours limit makes it Due although the date is far.
        QTest::newRow("hours reached") << inFortyDays << 2200 << QStringLiteral("2200:00")
                                       << int(TCalibrationState::Due) << inFortyDays + QStringLiteral(" oder 2200 h");
        // 2150.5 h is 49.5 h short of 2200 h: Soon.
        QTest::newRow("hours within lead")
            << inFortyDays << 2200 << QStringLiteral("2150:30") << int(TCalibrationState::Soon)
            << inFortyDays + QStringLiteral(" oder 2200 h");
        QTest::newRow("unreadable text") << QStringLiteral("nach Absprache") << 0 << QStringLiteral("0100:00")
                                         << int(TCalibrationState::Unknown) << QStringLiteral("nach Absprache");
        // nextHours -1 is the case the monitor learns nothing from; state Unknown and no text.
        QTest::newRow("no answer") << QString() << -1 << QStringLiteral("0100:00") << int(TCalibrationState::Unknown)
                                   << QString();
    }
    void throughTheMonitor()
    {
        QFETCH(QString, nextDate);
        QFETCH(int, nextHours);
        QFETCH(QString, runTime);
        QFETCH(int, state);
        QFETCH(QString, text);
        Rig rig;
        rig.pump(nextDate, nextHours, runTime);
        QVERIFY(rig.start());
        TDeviceMonitor &m = *rig.monitor;
        QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GCD")) == 1, 5000);
        // Without an answer NextCalibration never becomes known, so that row waits only for the
        // query.
        QTRY_VERIFY_WITH_TIMEOUT(m.NextCalibration().known || nextHours < 0, 5000);
        // a second slow poll re-reads the run time; the verdict stays and is not said again
        QTRY_VERIFY_WITH_TIMEOUT(rig.received(QStringLiteral("GIO")) >= 2, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.calibrationSignals >= 2, 5000);
        QCOMPARE(int(m.CalibrationState()), state);
        QCOMPARE(CalibrationText(m.NextCalibration()), text);
        QCOMPARE(m.LastCalibration().known, true); // the pump's own last calibration, "03/25"
        // Each calibration query is sent once per connection, although the slow poll ran at least
        // twice.
        QCOMPARE(rig.received(QStringLiteral("GCL")), 1);
        QCOMPARE(rig.received(QStringLiteral("GCD")), 1);
        QStringList messages;
        for (const Report &r : rig.reports)
            if (r.text.contains(QStringLiteral("Kalibrierung")))
                messages << r.text;
        // Only Due and Soon are told, exactly once, and the message carries the same text as the
        // field.
        const bool warns = state == int(TCalibrationState::Due) || state == int(TCalibrationState::Soon);
        QCOMPARE(messages.size(), warns ? 1 : 0);
        if (warns)
            QVERIFY2(messages.first().contains(text), qPrintable(messages.first()));
    }

    // The lead time is the program's setting: a shorter one makes the same date no warning.
    void leadTimeFromTheSettings()
    {
        Rig rig;
        // 5 lead days against a date 10 days ahead: beyond the lead, so Ok.
        rig.settings.SetInt(SettingsPath::CalibrationLeadDays, 5);
        rig.pump(Day(10), 0, QStringLiteral("0100:00"));
        QVERIFY(rig.start());
        TDeviceMonitor &m = *rig.monitor;
        QTRY_VERIFY_WITH_TIMEOUT(m.NextCalibration().known, 8000);
        QCOMPARE(int(m.CalibrationState()), int(TCalibrationState::Ok));
        QVERIFY(rig.reports.isEmpty() || !rig.reports.last().text.contains(QStringLiteral("Kalibrierung")));
    }

    // The message goes once per connection: after the pump was unplugged and is back, once more.
    void oncePerConnection()
    {
        Rig rig;
        rig.pump(Day(-3), 0, QStringLiteral("0100:00"));
        QVERIFY(rig.start());
        TDeviceMonitor &m = *rig.monitor;
        QTRY_VERIFY_WITH_TIMEOUT(int(m.CalibrationState()) == int(TCalibrationState::Due), 8000);
        // Counts only the calibration reports marked as alarm, which is how the Due message
        // arrives.
        auto count = [&rig] {
            int n = 0;
            for (const Report &r : rig.reports)
                n += r.text.contains(QStringLiteral("Kalibrierung")) && r.alarm;
            return n;
        };
        QCOMPARE(count(), 1);
        rig.sim.unplug(-1);
        QTRY_VERIFY_WITH_TIMEOUT(!m.DeviceInfo().DeviceOnline, 5000);
        // Going offline forgets the verdict and the date, so the next connection reads and tells
        // them afresh.
        QCOMPARE(int(m.CalibrationState()), int(TCalibrationState::Unknown));
        QVERIFY(!m.NextCalibration().known);
        rig.sim.plugIn();
        QTRY_VERIFY_WITH_TIMEOUT(m.DeviceInfo().DeviceOnline, 8000);
        // A second message after the re-plug: the once-only rule holds per connection, not per
        // program run.
        QTRY_COMPARE_WITH_TIMEOUT(count(), 2, 8000);
    }

    // The simulator's cases as the demo and the command line choose them.
    void simulatorCases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::newRow("past") << QStringLiteral("past") << int(TCalibrationState::Due);
        QTest::newRow("near") << QStringLiteral("near") << int(TCalibrationState::Soon);
        QTest::newRow("far") << QStringLiteral("far") << int(TCalibrationState::Ok);
        QTest::newRow("none") << QStringLiteral("none") << int(TCalibrationState::Unknown);
    }
    void simulatorCases()
    {
        QFETCH(QString, name);
        QFETCH(int, state);
        SimAdjustmentFamily family;
        QVERIFY(family.setCalibrationCase(name));
        // The answer the simulated pump would give for this case, with an empty hours field when
        // the case has none (negative nextHours).
        QString answer =
            QStringLiteral("TCD;%1;%2;")
                .arg(family.nextDate, family.nextHours < 0 ? QString() : QString::number(family.nextHours));
        TCalibrationInfo next;
        ParseCalibrationAnswer(answer, next);
        // the simulated pump has run 123 hours
        QCOMPARE(int(EvaluateCalibration(next, QDate::currentDate(), 123.75, 30, 50)), state);
        // Only the four names above are accepted; any other case name is refused.
        QVERIFY(!family.setCalibrationCase(QStringLiteral("soon")));
    }
};

// The monitor needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstCalibrationDue)
#include "tst_calibration_due.moc"
