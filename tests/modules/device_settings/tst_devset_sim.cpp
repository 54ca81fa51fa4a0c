// The device settings window against the simulated pump: the real serial port on a
// pseudo-terminal, the real order worker, the simulator's settings family on the other side.
#include "einstellung.h"
#include "simlinkrig.h"

#include "families/devicesettings.h"
#include "link/frame.h"
#include "widgets/textspinner.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// The settings family is what these tests look at on the device side.
class LinkedShell : public SimLinkShell
{
public:
    // The settings family of the simulator behind this shell; every test here holds the simulated
    // device's mutex while it reads or changes what this returns.
    SimDeviceSettingsFamily &model() { return SimLinkShell::model<SimDeviceSettingsFamily>(); }
};

// One simulated pump and one settings window on it; open has to succeed before child or settle is
// used, since both go through w.
struct Rig
{
    // Declared before w, so w is destroyed first and the shell outlives the window built on it.
    LinkedShell shell;
    std::unique_ptr<TfEinstellung> w;

    // The firmware is set before start, so the link starts against that version; if start fails, w
    // stays null and the caller's QVERIFY stops the test.
    bool open(const QString &firmware)
    {
        shell.setFirmware(firmware);
        if (!shell.start())
            return false;
        w = std::make_unique<TfEinstellung>(shell);
        // The shell is given the window it serves; the pointer is valid only while w owns the
        // window.
        shell.window = w.get();
        w->show();
        return true;
    }

    // Looks the control up by object name; it is null when w has no control of that type and name.
    template <class T> T *child(const char *name) { return w->findChild<T *>(QLatin1String(name)); }

    // Ticks like the main window until every queued order has come back.
    // At least ten ticks pass, so that a delayed write falls due.
    bool settle(int timeoutMs = 20000)
    {
        // The elapsed timer bounds the whole wait, and the tick count sets its minimum.
        QElapsedTimer t;
        t.start();
        int ticks = 0;
        do {
            // Each round tells the window 50 ms have passed and gives the event loop 20 ms of real
            // time, so the ten rounds at least are 500 ms of window time.
            w->TimerEvent(50);
            QTest::qWait(20);
            ++ticks;
        } while ((ticks < 10 || shell.outstanding > 0 || shell.worker->OrderCount() > 0) && t.elapsed() < timeoutMs);
        // The result says whether every order came back; running into the timeout with orders
        // still out gives false.
        return shell.outstanding == 0;
    }
};

} // namespace

class TestDevsetSim : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts under US English, so numbers show with a point, as "-5.5" and "1.50"; tests
    // that need German set it themselves.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void openingReadsEverything_data();
    void openingReadsEverything();
    void writesReachTheDevice();
    void programWriteReachesTheDevice_data();
    void programWriteReachesTheDevice();
    void optionWriteDroppedWithTheLink();
};

// Two firmwares; the test body tells them apart by the "2.4" prefix.
void TestDevsetSim::openingReadsEverything_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::newRow("2.4") << "2.4.1";
    QTest::newRow("2.0: no commands the firmware does not know") << "2.0.3";
}

// The model is filled under the lock before the first settle, so the window's opening read cycle
// finds these values.
void TestDevsetSim::openingReadsEverything()
{
    QFETCH(QString, firmware);
    Rig rig;
    QVERIFY(rig.open(firmware));
    {
        std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
        SimDeviceSettingsFamily &m = rig.shell.model();
        m.brightness = 3;
        // 2177 is 2048 + 128 + 1: key signal, logging and battery warning set, end and alarm
        // signal clear, as checked below.
        m.optionBits = 2177;
        m.language = 2;
        m.shutdownMode = 3;
        m.programsOffered = 6;
        m.logInterval = 42;
        m.maxIntervals = 17;
        // Tenths of a degree: -55 comes back in the edit as "-5.5".
        m.refTemperature = -55;
        m.programs[4].name = QStringLiteral("Fünf");
        // Shown in the row as flow monitoring "Ein" and unit "SL".
        m.programs[4].flags = 8 | 1;
        // Flow in hundredths, volume in tenths: 150 shows as "1.50" in the flow column.
        m.programs[4].flow[0] = 150;
        m.programs[4].volume[0] = 100;
        m.setDeviceClock(QDateTime(QDate(2031, 7, 4), QTime(12, 0, 0)));
    }
    // Ticks until the opening read cycle has been answered.
    QVERIFY(rig.settle());
    QVERIFY(rig.shell.failed.isEmpty());

    // Only the 2.4 firmware is asked for GSE and GSJ; with 2.0.3 the max-intervals and
    // reference-temperature edits stay empty.
    const bool from24 = firmware.startsWith(QLatin1String("2.4"));
    QCOMPARE(rig.child<TTextSpinner>("tspBrightness")->currentText(), QStringLiteral("3"));
    QCOMPARE(rig.child<TTextSpinner>("tspPresetCount")->currentText(), QStringLiteral("6"));
    // Three language names come from the device; language 2 selects the third of them.
    QCOMPARE(rig.child<TTextSpinner>("tspLanguage")->items(), (QStringList{"English", "Deutsch", "Français"}));
    QCOMPARE(rig.child<TTextSpinner>("tspLanguage")->currentText(), QStringLiteral("Français"));
    QVERIFY(rig.child<QCheckBox>("cbKeySignal")->isChecked());
    QVERIFY(!rig.child<QCheckBox>("cbEndSignal")->isChecked());
    QVERIFY(!rig.child<QCheckBox>("cbAlarmSignal")->isChecked());
    QVERIFY(rig.child<QCheckBox>("cbLogging")->isChecked());
    QVERIFY(rig.child<QCheckBox>("cbBatteryWarning")->isChecked());
    QVERIFY(rig.child<QRadioButton>("rbShutdown3")->isChecked());
    QCOMPARE(rig.child<QLineEdit>("eLogIntervall")->text(), QStringLiteral("42"));
    QCOMPARE(rig.child<QLineEdit>("eMaxIntervals")->text(), from24 ? QStringLiteral("17") : QString());
    QCOMPARE(rig.child<QLineEdit>("eRefTemp")->text(), from24 ? QStringLiteral("-5.5") : QString());
    QCOMPARE(rig.child<QDateEdit>("dtpDate")->date(), QDate(2031, 7, 4));

    auto *list = rig.child<QTableWidget>("lvPreset");
    // Ten program slots are read, so the list has ten rows although only the program at index 4
    // was given values here.
    QCOMPARE(list->rowCount(), 10);
    QCOMPARE(rig.w->Presets().size(), 10);
    QCOMPARE(list->item(4, 1)->text(), QStringLiteral("Fünf"));
    QCOMPARE(list->item(4, 3)->text(), QStringLiteral("1.50"));
    QCOMPARE(list->item(4, 12)->text(), QStringLiteral("Ein"));
    QCOMPARE(list->item(4, 13)->text(), QStringLiteral("SL"));

    const QStringList received = rig.shell.sim.device().receivedLog();
    // Ten program reads on either firmware: GSQ from 2.1 on, GSP before it, and the pattern takes
    // both.
    QCOMPARE(received.filter(QRegularExpression("^GS[PQ];")).size(), 10);
    QCOMPARE(received.contains(QStringLiteral("GSE")), from24);
    QCOMPARE(received.contains(QStringLiteral("GSJ")), from24);
}

void TestDevsetSim::writesReachTheDevice()
{
    Rig rig;
    QVERIFY(rig.open(QStringLiteral("2.4.1")));
    QVERIFY(rig.settle());

    int brightness = 0;
    {
        // The current brightness is read under the lock so the spinner can be compared with what
        // the device holds.
        std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
        brightness = rig.shell.model().brightness;
    }
    auto *spinner = rig.child<TTextSpinner>("tspBrightness");
    QCOMPARE(spinner->index(), brightness);
    // Steps away from the end of the range: up below 10, down at 10, so the step always changes
    // the value.
    spinner->stepBy(brightness < 10 ? 1 : -1);
    // Taken from the spinner after the step, so the test does not rely on the size of a step.
    const int wanted = spinner->index();
    // The brightness write is settled before the next changes, so each goes out in its own round.
    QVERIFY(rig.settle());

    rig.child<QCheckBox>("cbEndSignal")->click();
    // 21.5 degrees is written as 215 tenths, checked on the device below.
    rig.child<QLineEdit>("eRefTemp")->setText("21.5");
    QTest::mouseClick(rig.child<QPushButton>("btnRefTemp"), Qt::LeftButton);
    rig.child<QDateEdit>("dtpDate")->setDate(QDate(2030, 1, 2));
    QTest::mouseClick(rig.child<QPushButton>("btnSetTime"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QVERIFY(rig.shell.failed.isEmpty());

    // Held to the end of the function; the guard still unlocks when a QCOMPARE returns early.
    std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
    SimDeviceSettingsFamily &m = rig.shell.model();
    QCOMPARE(m.brightness, wanted);
    // The end-signal bit has to follow the box whichever way the click turned it.
    QCOMPARE(m.optionBits & 2, rig.child<QCheckBox>("cbEndSignal")->isChecked() ? 2 : 0);
    QCOMPARE(m.refTemperature, 215);
    QCOMPARE(m.deviceClock().date(), QDate(2030, 1, 2));
    // the answers to the writes show what the device keeps
    QCOMPARE(spinner->index(), wanted);
    QCOMPARE(rig.child<QLineEdit>("eRefTemp")->text(), QStringLiteral("21.5"));
}

void TestDevsetSim::programWriteReachesTheDevice_data()
{
    QTest::addColumn<QString>("firmware");
    // Row names give the write command the firmware should use; the test checks the outcome on the
    // device, not the command.
    QTest::newRow("SSQ") << "2.4.1";
    QTest::newRow("SSP") << "2.0.3";
}

void TestDevsetSim::programWriteReachesTheDevice()
{
    QFETCH(QString, firmware);
    Rig rig;
    QVERIFY(rig.open(firmware));
    QVERIFY(rig.settle());
    auto *list = rig.child<QTableWidget>("lvPreset");
    // Row 1 loads the second program into the editor, index 1 of the model's programs.
    list->selectRow(1);
    QCOMPARE(rig.w->LoadedPreset(), 1);
    rig.child<QLineEdit>("eBez")->setText("Geändert");
    // Channel 2 fields: 1.25 is written as 125 hundredths, 75.5 as 755 tenths.
    rig.child<QLineEdit>("eFlow2")->setText("1.25");
    rig.child<QLineEdit>("eVolume2")->setText("75.5");
    rig.child<QLineEdit>("eDelay2")->setText("2m");
    QTest::mouseClick(rig.child<QPushButton>("btnSavePreset"), Qt::LeftButton);
    QVERIFY(rig.settle());
    QVERIFY(rig.shell.failed.isEmpty());
    {
        std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
        const SimProgram &p = rig.shell.model().programs[1];
        QCOMPARE(p.name, QStringLiteral("Geändert"));
        QCOMPARE(p.flow[1], 125);
        QCOMPARE(p.volume[1], 755);
        // "2m" is 120 seconds; the expected delay is compared through SecondsToIntervalCode, not
        // as a number.
        QCOMPARE(p.delay[1], SecondsToIntervalCode(120));
    }
    // the device's answer updated the row
    QCOMPARE(list->item(1, 1)->text(), QStringLiteral("Geändert"));
    QCOMPARE(list->item(1, 8)->text(), QStringLiteral("1.25"));
    // The running-time column shows the time computed from the new volume and flow.
    QCOMPARE(list->item(1, 9)->text(), FormatDuration(PresetRunTime(75.5f, 1.25f)));
}

// The link goes within the delay of an option write, and when it comes back the pump there has
// bits of its own: they are shown, not overwritten with the clicks meant for the pump before.
void TestDevsetSim::optionWriteDroppedWithTheLink()
{
    Rig rig;
    QVERIFY(rig.open(QStringLiteral("2.4.1")));
    {
        std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
        // The first pump: key signal and logging set.
        rig.shell.model().optionBits = 1 | 128;
    }
    QVERIFY(rig.settle());
    QVERIFY(rig.w->SetupLoaded());
    QVERIFY(rig.child<QCheckBox>("cbKeySignal")->isChecked());

    // The click starts a delayed option write that has not gone out yet.
    rig.child<QCheckBox>("cbAlarmSignal")->click();
    rig.w->TimerEvent(50);
    rig.w->TimerEvent(50); // 100 ms of the 200 ms delay have passed
    // The link drops the way the main window reports it: the info first, then the window is told.
    rig.shell.info.DeviceOnline = false;
    rig.w->SetOnOffLine(false);
    // Ten more ticks are 500 ms, well past the 200 ms delay, while the window is offline.
    for (int i = 0; i < 10; ++i)
        rig.w->TimerEvent(50);

    {
        std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
        rig.shell.model().optionBits = 2 | 2048; // the pump that answers now
    }
    rig.shell.info.DeviceOnline = true;
    rig.w->SetOnOffLine(true);
    QVERIFY(rig.settle());
    QVERIFY(rig.shell.failed.isEmpty());

    // No option write of any kind reached the device, neither while offline nor after the link
    // came back.
    QVERIFY(rig.shell.sim.device().receivedLog().filter(QRegularExpression("^SSC")).isEmpty());
    {
        std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
        QCOMPARE(rig.shell.model().optionBits, 2 | 2048);
    }
    // The boxes show the new pump's 2 | 2048, end signal and battery warning; the earlier alarm
    // click is gone.
    QVERIFY(!rig.child<QCheckBox>("cbKeySignal")->isChecked());
    QVERIFY(!rig.child<QCheckBox>("cbAlarmSignal")->isChecked());
    QVERIFY(rig.child<QCheckBox>("cbEndSignal")->isChecked());
    QVERIFY(rig.child<QCheckBox>("cbBatteryWarning")->isChecked());

    // a click now is meant for this pump and reaches it
    rig.child<QCheckBox>("cbAlarmSignal")->click();
    QVERIFY(rig.settle());
    std::lock_guard<std::recursive_mutex> lk(rig.shell.sim.device().mutex());
    // The alarm bit 4 is added to the new pump's bits 2 | 2048, not to the old 1 | 128.
    QCOMPARE(rig.shell.model().optionBits, 2 | 4 | 2048);
}

QTEST_MAIN(TestDevsetSim)
#include "tst_devset_sim.moc"
