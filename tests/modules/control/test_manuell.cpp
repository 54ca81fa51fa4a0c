// The manual-control window with a recording shell: the poll, the answers into meters, fields
// and sliders, the ranges of the control units, and the set commands on release.
#include "link/orderstatus.h"
#include "manuell.h"
#include "recordingshell.h"

#include "shell/colors.h"
#include "widgets/colorslider.h"
#include "widgets/horizontalmeter.h"
#include "widgets/semimeter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Holds one manual-control window and the shell it was built with; the shell is declared first, so
// it is destroyed after the window that holds a reference to it.
struct Rig
{
    RecordingShell shell;
    std::unique_ptr<TfManuell> w;

    // Online state and firmware are set before the window is built, because construction while
    // online already sends the range requests that onlineAsksForRanges checks.
    explicit Rig(int firmwareMajor = 2)
    {
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = firmwareMajor;
        w = std::make_unique<TfManuell>(shell);
        w->resize(800, 600);
        w->show();
    }
    // Returns null when no child of that name and type exists.
    template <class T> T *child(const QString &name) { return w->findChild<T *>(name); }
    QString text(const QString &name) { return child<QLineEdit>(name)->text(); }
    TColorSlider *servo(int c) { return child<TColorSlider>(QStringLiteral("tbServo%1").arg(c)); }
    // Feeds a range answer with tag 0 and then ticks, the order onlineAsksForRanges relies on
    // before it checks the slider.
    void range(int c, int min, int max)
    {
        w->RXData(OrderAnswered, 0, QStringLiteral("TCS;%1;%2;%3;").arg(c).arg(min).arg(max));
        shell.tick(*w);
    }
    // The handle point for a value is its pixel along the slider, at half the slider's height.
    QPoint handleAt(TColorSlider *s, int value) { return QPoint(s->pixelForValue(value), s->height() / 2); }
};

} // namespace

class TestManuell : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and resets the locale, because flows switches to English
    // while the other tests expect German formatting such as "1,2345".
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void pollEverySixTenths_data();
    void pollEverySixTenths();
    void onlineAsksForRanges();
    void pumpAnswer_data();
    void pumpAnswer();
    void positionAnswer_data();
    void positionAnswer();
    void sliderReleaseSendsPosition_data();
    void sliderReleaseSendsPosition();
    void dragIsNotMovedByAnswers();
    void flows_data();
    void flows();
    void reservoir_data();
    void reservoir();
    void missingMaximumIsReported();
    void pumpSliderAndStop();
};

void TestManuell::pollEverySixTenths_data()
{
    QTest::addColumn<int>("firmwareMajor");
    QTest::addColumn<int>("tick"); // milliseconds on the clock from one tick to the next
    QTest::addColumn<QString>("flowCommand");
    QTest::newRow("firmware 2, 50 ms ticks") << 2 << 50 << "GMG";
    QTest::newRow("firmware 1, 50 ms ticks") << 1 << 50 << "GMF";
    QTest::newRow("firmware 3, 70 ms ticks") << 3 << 70 << "GMG";
    // a loaded machine: every tick still says 50 ms, but 200 ms have passed
    QTest::newRow("firmware 2, ticks 200 ms apart") << 2 << 200 << "GMG";
}

// Only shell.clockMs moves by tick, and TimerEvent is always told 50 ms, so the spacing of the
// polls shows that the window times them by the shell clock, not by that argument.
void TestManuell::pollEverySixTenths()
{
    QFETCH(int, firmwareMajor);
    QFETCH(int, tick);
    QFETCH(QString, flowCommand);
    Rig rig(firmwareMajor);
    rig.shell.clear();

    const int total = 3000;
    QList<int> pollTimes;
    for (int t = tick; t <= total; t += tick) {
        const int before = rig.shell.commands.size();
        rig.shell.clockMs += tick;
        rig.w->TimerEvent(50);
        // Each poll is a batch of five commands from ClientId: GMW, the firmware's flow command
        // (GMF for firmware 1, GMG for 2 and 3), both channel positions tagged with their channel,
        // and GMA;0.
        if (rig.shell.commands.size() > before) {
            pollTimes << t;
            const QList<RecordedCommand> batch = rig.shell.commands.mid(before);
            QStringList texts;
            for (const auto &c : batch) {
                texts << c.text;
                QCOMPARE(c.sender, TfManuell::ClientId);
            }
            QCOMPARE(texts, (QStringList{"GMW", flowCommand, "GMS;0", "GMS;1", "GMA;0"}));
            QCOMPARE(batch[3].tag, 1);
            QCOMPARE(batch[2].tag, 0);
        }
    }
    // The first poll goes out on the first tick.
    QCOMPARE(pollTimes.first(), tick); // due at once
    // Each gap is at least the period and overshoots it by less than one tick, since a poll fires
    // on the first tick at or after the period.
    for (int i = 1; i < pollTimes.size(); ++i) {
        const int gap = pollTimes[i] - pollTimes[i - 1];
        QVERIFY2(gap >= TfManuell::PollPeriodMs && gap < TfManuell::PollPeriodMs + tick,
                 qPrintable(QString::number(gap)));
    }

    // Offline, 2000 ms of ticks produce no command at all.
    rig.shell.info.DeviceOnline = false;
    rig.shell.clear();
    for (int t = 0; t < 2000; t += tick)
        rig.shell.tick(*rig.w, unsigned(tick));
    QVERIFY(rig.shell.commands.isEmpty());
}

void TestManuell::onlineAsksForRanges()
{
    Rig rig;
    // Building the window while online requests both ranges first.
    QCOMPARE(rig.shell.commandTexts().mid(0, 2), (QStringList{"GCS;0", "GCS;1"}));
    rig.range(0, 190, 812);
    QVERIFY(rig.servo(0)->isEnabled());
    QCOMPARE(rig.servo(0)->handleColor(), SorvexColors::Lime());
    QCOMPARE(rig.text("eServoMin0"), QStringLiteral("190"));
    QCOMPARE(rig.text("eServoMax0"), QStringLiteral("812"));
    // Channel 1 has no range yet, so its slider stays disabled.
    QVERIFY(!rig.servo(1)->isEnabled());

    // Every online change forgets the ranges until they arrive again.
    rig.shell.clear();
    // Switching online again while already online repeats the requests, and after the tick the
    // known range is dropped: the slider is disabled and red, the limits show "?" and the position
    // field is disabled.
    rig.w->SetOnOffLine(true);
    QCOMPARE(rig.shell.commandTexts(), (QStringList{"GCS;0", "GCS;1"}));
    rig.shell.tick(*rig.w);
    QVERIFY(!rig.servo(0)->isEnabled());
    QCOMPARE(rig.servo(0)->handleColor(), SorvexColors::Red());
    QCOMPARE(rig.text("eServoMin0"), QStringLiteral("?"));
    QCOMPARE(rig.text("eServoMax0"), QStringLiteral("?"));
    QVERIFY(!rig.child<QLineEdit>("eServoPos0")->isEnabled());
}

void TestManuell::pumpAnswer_data()
{
    QTest::addColumn<int>("increments");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("percent");
    // The pump percent is the increments relative to 233, rounded: 245 / 233 is 105.2 % and shows
    // 105, and 116 / 233 is 49.8 % and shows 50; the slider takes the raw increments.
    QTest::newRow("233 is 100 %") << 233 << 1 << 100;
    QTest::newRow("245 is 105 %") << 245 << 1 << 105;
    QTest::newRow("off") << 0 << 0 << 0;
    QTest::newRow("116") << 116 << 1 << 50;
}

void TestManuell::pumpAnswer()
{
    QFETCH(int, increments);
    QFETCH(int, running);
    QFETCH(int, percent);
    Rig rig;
    // The answer gives the increments, then a running flag that switches the meter's indicator.
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMW;%1;%2;").arg(increments).arg(running));
    auto *meter = rig.child<TSemiMeter>("mePower");
    QCOMPARE(meter->value(), double(percent));
    QCOMPARE(meter->isIndicatorOn(), running != 0);
    QCOMPARE(rig.text("ePumpInc"), QString::number(increments));
    QCOMPARE(rig.child<TColorSlider>("tbPump")->value(), increments);

    // A failed order changes nothing.
    rig.w->RXData(OrderFailed, 0, QStringLiteral("TMW;7;0;"));
    QCOMPARE(rig.text("ePumpInc"), QString::number(increments));
}

void TestManuell::positionAnswer_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("percent");
    // On 800..200, 500 is 300 / 600, or 50 %; on 190..812, 345 is 155 / 622, or 24.9 %, shown as
    // 25; on 0..200, 25 is 12.5 % and rounds to 12.
    QTest::newRow("downwards range") << 800 << 200 << 500 << 50;
    QTest::newRow("upwards range") << 190 << 812 << 345 << 25;
    QTest::newRow("half to even") << 0 << 200 << 25 << 12;
}

void TestManuell::positionAnswer()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(int, percent);
    // Each channel gets a fresh rig; the answer's tag equals its channel, and the other channel's
    // position field must stay empty.
    for (int c = 0; c < 2; ++c) {
        Rig rig;
        rig.range(c, minimum, maximum);
        rig.w->RXData(OrderAnswered, c, QStringLiteral("TMS;%1;%2;").arg(c).arg(position));
        QCOMPARE(rig.text(QStringLiteral("eServoPos%1").arg(c)), QString::number(position));
        QCOMPARE(rig.servo(c)->value(), percent);
        QCOMPARE(rig.text(QStringLiteral("eServoPercent%1").arg(c)), QString::number(percent));
        QVERIFY(rig.text(QStringLiteral("eServoPos%1").arg(1 - c)).isEmpty());
    }
}

void TestManuell::sliderReleaseSendsPosition_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("command");
    // 25 % of a 600-wide range is 150 from the minimum, which gives 650 downwards and 350 upwards;
    // 100 % sends the maximum, 812.
    QTest::newRow("downwards 25 %") << 1 << 800 << 200 << 25 << "SMS;1;650";
    QTest::newRow("upwards 25 %") << 0 << 200 << 800 << 25 << "SMS;0;350";
    QTest::newRow("fully open") << 0 << 190 << 812 << 100 << "SMS;0;812";
}

void TestManuell::sliderReleaseSendsPosition()
{
    QFETCH(int, channel);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, percent);
    QFETCH(QString, command);
    Rig rig;
    rig.range(channel, minimum, maximum);
    rig.shell.clear();
    TColorSlider *s = rig.servo(channel);
    // Pressing and releasing at the handle's pixel for the percent leaves the slider there and
    // sends exactly one set command from ClientId.
    QTest::mousePress(s, Qt::LeftButton, {}, rig.handleAt(s, percent));
    QTest::mouseRelease(s, Qt::LeftButton, {}, rig.handleAt(s, percent));
    QCOMPARE(s->value(), percent);
    QCOMPARE(rig.shell.commandTexts(), QStringList{command});
    QCOMPARE(rig.shell.commands[0].sender, TfManuell::ClientId);

    // Offline the release sends nothing.
    rig.shell.clear();
    // Only the shell's flag is changed, and the release then sends nothing.
    rig.shell.info.DeviceOnline = false;
    QTest::mousePress(s, Qt::LeftButton, {}, rig.handleAt(s, 10));
    QTest::mouseRelease(s, Qt::LeftButton, {}, rig.handleAt(s, 10));
    QVERIFY(rig.shell.commands.isEmpty());
}

void TestManuell::dragIsNotMovedByAnswers()
{
    Rig rig;
    rig.range(0, 200, 800);
    TColorSlider *s = rig.servo(0);
    // Pressing at 30 and moving to 40 starts a drag; an answer that arrives meanwhile updates the
    // position field but leaves the dragged slider value alone.
    QTest::mousePress(s, Qt::LeftButton, {}, rig.handleAt(s, 30));
    QTest::mouseMove(s, rig.handleAt(s, 40));
    QVERIFY(s->isDragging());
    const int dragged = s->value();
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMS;0;740;"));
    QCOMPARE(rig.text("eServoPos0"), QStringLiteral("740")); // the field follows
    QCOMPARE(s->value(), dragged);                           // the slider does not
    rig.shell.clear();
    QTest::mouseRelease(s, Qt::LeftButton, {}, rig.handleAt(s, dragged));
    // On 200..800 each percent is 6 increments, so a drag value of 40 would send SMS;0;440.
    QCOMPARE(rig.shell.commandTexts(), QStringList{QStringLiteral("SMS;0;%1").arg(200 + dragged * 6)});
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMS;0;740;"));
    // After the release, 740 moves the slider again: (740 - 200) / 600 is 90 %.
    QCOMPARE(s->value(), 90); // released: answers move it again

    // The pump slider behaves the same way in raw increments: an answer during the drag only
    // updates ePumpInc, and the release sends the dragged value with SMW.
    auto *pump = rig.child<TColorSlider>("tbPump");
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMW;100;1;"));
    const QPoint grab(pump->pixelForValue(50), pump->height() / 2);
    QTest::mousePress(pump, Qt::LeftButton, {}, grab);
    QVERIFY(pump->isDragging());
    const int pumpDragged = pump->value();
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMW;200;1;"));
    QCOMPARE(pump->value(), pumpDragged);
    QCOMPARE(rig.text("ePumpInc"), QStringLiteral("200"));
    rig.shell.clear();
    QTest::mouseRelease(pump, Qt::LeftButton, {}, grab);
    QCOMPARE(rig.shell.commandTexts(), QStringList{QStringLiteral("SMW;%1").arg(pumpDragged)});
}

void TestManuell::flows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("meter");
    // TMG is scaled by 1/10000 and TMF by 1/1000, both shown with four decimals, so 12345 becomes
    // 1,2345 or 12,3450, and 987 under TMF becomes 0,9870.
    QTest::newRow("TMG") << "TMG" << 12345 << "1,2345" << 1.2345;
    QTest::newRow("TMF") << "TMF" << 12345 << "12,3450" << 12.345;
    QTest::newRow("TMF small") << "TMF" << 987 << "0,9870" << 0.987;
}

void TestManuell::flows()
{
    QFETCH(QString, code);
    QFETCH(int, raw);
    QFETCH(QString, shown);
    QFETCH(double, meter);
    Rig rig;
    // Channel 1 gets twice the raw value; 150 and 75 appear as set values 1,50 and 0,75, and the
    // last two fields, 1 and 2, select the unit texts of channel 0 and channel 1.
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("%1;%2;%3;150;75;0;0;1;2;").arg(code).arg(raw).arg(raw * 2));
    QCOMPARE(rig.text("eFlowIst0"), shown);
    QCOMPARE(rig.child<THorizontalMeter>("hmFlow0")->value(), meter);
    QCOMPARE(rig.child<THorizontalMeter>("hmFlow1")->value(), meter * 2);
    QCOMPARE(rig.text("eFlowSoll0"), QStringLiteral("1,50"));
    QCOMPARE(rig.text("eFlowSoll1"), QStringLiteral("0,75"));
    QCOMPARE(rig.child<QLabel>("lblFlowIstUnit0")->text(), FlowUnitText(1));
    QCOMPARE(rig.child<QLabel>("lblFlowSollUnit0")->text(), FlowUnitText(1));
    QCOMPARE(rig.child<QLabel>("lblFlowIstUnit1")->text(), FlowUnitText(2));
    // Captions count channels from 1 and carry the unit text.
    QCOMPARE(rig.child<THorizontalMeter>("hmFlow0")->caption(),
             QStringLiteral("Flow Kanal 1 (%1)").arg(FlowUnitText(1)));
    QCOMPARE(rig.child<THorizontalMeter>("hmFlow1")->caption(),
             QStringLiteral("Flow Kanal 2 (%1)").arg(FlowUnitText(2)));

    // After the switch, a new answer is shown with a decimal point and unit field 0; init resets
    // the locale for the next test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("%1;%2;0;150;75;0;0;0;0;").arg(code).arg(raw));
    QCOMPARE(rig.text("eFlowIst0"), QString(shown).replace(QLatin1Char(','), QLatin1Char('.')));
    QCOMPARE(rig.child<QLabel>("lblFlowIstUnit0")->text(), FlowUnitText(0));
}

void TestManuell::reservoir_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<double>("bar");
    QTest::addColumn<QString>("mbar");
    // The fourth TMA field maps to bar as (raw - 100) / 820: 920 gives 1.0 and 510 gives 0.5,
    // while 59 gives -41 / 820, or -0.05 bar, shown as "-50,0" mbar, so values below 100 are not
    // clamped.
    QTest::newRow("920") << 920 << 1.0 << "1000,0";
    QTest::newRow("100") << 100 << 0.0 << "0,0";
    QTest::newRow("510") << 510 << 0.5 << "500,0";
    QTest::newRow("below zero") << 59 << -41.0 / 820 << "-50,0";
}

void TestManuell::reservoir()
{
    QFETCH(int, raw);
    QFETCH(double, bar);
    QFETCH(QString, mbar);
    Rig rig;
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TMA;0;311;477;%1;").arg(raw));
    QCOMPARE(rig.text("eSpeicherInc"), QString::number(raw));
    // The meter value is compared within an absolute 1e-12.
    QVERIFY(std::fabs(rig.child<THorizontalMeter>("hmSpeicher")->value() - bar) < 1e-12);
    QCOMPARE(rig.text("eSpeicherMbar"), mbar);
}

void TestManuell::missingMaximumIsReported()
{
    Rig rig;
    // A range answer without a maximum produces, after the tick, one red colored report naming the
    // channel, and it leaves that channel's range unknown and its slider disabled.
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TCS;1;300;"));
    rig.shell.tick(*rig.w);
    QCOMPARE(rig.shell.reports.size(), 1);
    QCOMPARE(rig.shell.reports[0].kind, RecordedReport::Colored);
    QCOMPARE(rig.shell.reports[0].text, QStringLiteral("TCS: Ungültiger Max-Wert Kanal 1"));
    QCOMPARE(rig.shell.reports[0].color, SorvexColors::Red());
    QVERIFY(!rig.servo(1)->isEnabled());
    QVERIFY(!rig.w->RangeKnown(1));

    // A maximum that is not a number, here "x", is rejected the same way for channel 0.
    rig.w->RXData(OrderAnswered, 0, QStringLiteral("TCS;0;200;x;"));
    rig.shell.tick(*rig.w);
    QCOMPARE(rig.shell.reports.size(), 2);
    QCOMPARE(rig.shell.reports[1].text, QStringLiteral("TCS: Ungültiger Max-Wert Kanal 0"));
    QVERIFY(!rig.servo(0)->isEnabled());

    // A disabled slider sends nothing even when the operator manages to release it.
    rig.shell.clear();
    // The released signal is emitted directly, past the disabled state, so the check covers the
    // window's own handling.
    emit rig.servo(1)->released(50);
    QVERIFY(rig.shell.commands.isEmpty());
}

void TestManuell::pumpSliderAndStop()
{
    Rig rig;
    auto *pump = rig.child<TColorSlider>("tbPump");
    auto *stop = rig.child<QPushButton>("btnStop");
    // While online, the pump slider reaches up to PumpMaximum and is enabled with a lime handle.
    QCOMPARE(pump->maximum(), TfManuell::PumpMaximum);
    QVERIFY(pump->isEnabled() && stop->isEnabled());
    QCOMPARE(pump->handleColor(), SorvexColors::Lime());
    rig.shell.clear();
    const QPoint at(pump->pixelForValue(120), pump->height() / 2);
    QTest::mousePress(pump, Qt::LeftButton, {}, at);
    QTest::mouseRelease(pump, Qt::LeftButton, {}, at);
    // The command carries the slider's value; the test lets it differ from 120 by one after the
    // round trip through a pixel position.
    QCOMPARE(rig.shell.commandTexts(), QStringList{QStringLiteral("SMW;%1").arg(pump->value())});
    QVERIFY(std::abs(pump->value() - 120) <= 1);
    rig.shell.clear();
    // Stop sends SMW;0 even though the slider still stands near 120.
    stop->click();
    QCOMPARE(rig.shell.commandTexts(), QStringList{"SMW;0"});

    // Going offline disables both the pump slider and the stop button and turns the handle red.
    rig.w->SetOnOffLine(false);
    QVERIFY(!pump->isEnabled() && !stop->isEnabled());
    QCOMPARE(pump->handleColor(), SorvexColors::Red());
}

QTEST_MAIN(TestManuell)
#include "test_manuell.moc"
