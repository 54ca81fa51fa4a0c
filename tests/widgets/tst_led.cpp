/*
 * Tests TLed, which shows off, steady, blinking or alternating colours, and TIndicatorLamp, a
 * labelled lamp in rectangle or round shape. With setAutoBlink(false) the test itself steps TLed's
 * blink phase through toggleBlinkPhase and reads blinkPhase, currentColor and isLit after each
 * step. Painted output is checked by grabbing the widget into an image and testing that a sampled
 * pixel lies nearer the expected colour than the competing one. One test keeps the timer running
 * to show that it blinks only a shown widget, and another checks that lamp clicks are ignored
 * while the lamp is disabled.
 */
#include "testhelpers.h"
#include "widgets/indicatorlamp.h"
#include "widgets/led.h"

#include <QSignalSpy>
#include <QTest>

class TestLed : public QObject
{
    Q_OBJECT

private slots:
    // What the LED shows in both blink phases, for the ways the windows drive it.
    void phases_data()
    {
        const QColor red(255, 0, 0), green(0, 255, 0), orange(248, 159, 71), yellow(255, 255, 0), white(255, 255, 255);
        QTest::addColumn<int>("mode"); // 0 off, 1 steady, 2 blinking, 3 alternating
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<QColor>("offColor");
        QTest::addColumn<QColor>("phaseOn");
        QTest::addColumn<QColor>("phaseOff");
        QTest::addColumn<bool>("litInPhaseOff");
        // Off shows the off colour in both phases and is never lit; the green given as first goes
        // unused.
        QTest::newRow("off") << 0 << green << QColor() << white << white << white << false;
        // Steady ignores the phase: it is green and lit in both phases.
        QTest::newRow("green steady") << 1 << green << QColor() << white << green << green << true;
        // Blinking swaps between the on colour and the off colour, and counts as unlit in the off
        // phase.
        QTest::newRow("red blinking") << 2 << red << QColor() << white << red << white << false;
        // setOffColor sets what the off phase shows, here a dark red instead of white.
        QTest::newRow("alarm LED red blinking, dark off")
            << 2 << red << QColor() << QColor(60, 0, 0) << red << QColor(60, 0, 0) << false;
        QTest::newRow("run LED yellow blinking") << 2 << yellow << QColor() << white << yellow << white << false;
        // Alternating swaps between two on colours and stays lit in both phases.
        QTest::newRow("orange then red") << 3 << orange << red << white << orange << red << true;
        QTest::newRow("green then orange") << 3 << green << orange << white << green << orange << true;
    }
    void phases()
    {
        QFETCH(int, mode);
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(QColor, offColor);
        QFETCH(QColor, phaseOn);
        QFETCH(QColor, phaseOff);
        QFETCH(bool, litInPhaseOff);

        TLed led;
        led.setAutoBlink(false); // the test paces the phase
        led.setOffColor(offColor);
        // Starting in the on phase matches step 0 of the loop, which expects blinkPhase to be
        // true.
        led.setBlinkPhase(true);
        switch (mode) {
        case 0: led.showOff(); break;
        case 1: led.showSteady(first); break;
        case 2: led.showBlinking(first); break;
        case 3: led.showAlternating(first, second); break;
        }
        // Four phase steps: on, off, on, off, on.
        for (int step = 0; step <= 4; ++step) {
            const bool on = step % 2 == 0;
            QCOMPARE(led.blinkPhase(), on);
            QCOMPARE(led.currentColor(), on ? phaseOn : phaseOff);
            // Off is never lit. The other modes are lit in the on phase, and lit in the off phase
            // only where the row says so.
            QCOMPARE(led.isLit(), mode != 0 && (on || litInPhaseOff));
            led.toggleBlinkPhase();
        }
    }

    // The painted face follows the current colour from phase to phase.
    void paintedColorFollowsPhase()
    {
        TLed led;
        led.setAutoBlink(false);
        led.setOffColor(QColor(255, 255, 255));
        led.resize(40, 40);
        led.showAlternating(QColor(255, 0, 0), QColor(0, 0, 255));
        for (int step = 0; step < 4; ++step) {
            const QColor expected = led.currentColor();
            // The competing colour is the other phase's colour, so the check passes only if the
            // painted centre is nearer the current one.
            const QColor other = led.blinkPhase() ? QColor(0, 0, 255) : QColor(255, 0, 0);
            const QImage img = WidgetTest::grabImage(led);
            // (20, 22) lies near the middle of the 40 x 40 face, slightly below centre.
            const QColor centre = WidgetTest::pixelAt(img, led, QPointF(20, 22));
            QVERIFY2(
                WidgetTest::colorDistance(centre, expected) < WidgetTest::colorDistance(centre, other),
                qPrintable(QString("step %1: painted %2, expected %3").arg(step).arg(centre.name(), expected.name())));
            led.toggleBlinkPhase();
        }
    }

    // Its own timer blinks a visible LED at the set interval; a hidden one stays still.
    void ownTimerBlinksOnlyWhenVisible()
    {
        TLed hidden;
        // 20 ms lets the shown LED run through a full off-and-on cycle well inside the 2 s
        // timeouts below.
        hidden.setBlinkInterval(20);
        hidden.showBlinking(QColor(255, 0, 0));
        TLed shown;
        shown.setBlinkInterval(20);
        shown.showBlinking(QColor(255, 0, 0));
        QCOMPARE(shown.blinkPhase(), true); // a blink starts lit
        // Only this LED is shown. The hidden one has the same interval and colour but must keep
        // its first phase.
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        // QTRY keeps the event loop running so the timer can fire. The phase must first drop to
        // off and then come back on.
        QTRY_COMPARE_WITH_TIMEOUT(shown.blinkPhase(), false, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.blinkPhase(), true, 2000);
        QCOMPARE(hidden.blinkPhase(), true);
        // Steady again: the phase no longer matters.
        shown.showSteady(QColor(0, 255, 0));
        // During the wait the 20 ms timer can fire several times. A steady LED must still show its
        // colour, whatever phase those ticks leave.
        QTest::qWait(60);
        QCOMPARE(shown.currentColor(), QColor(0, 255, 0));
    }

    void defaultOffColorIsDarkShadeOfOnColor()
    {
        // Only the on colour is given, so the off colour is derived from it.
        TLed led(QColor(255, 255, 0));
        led.showOff();
        const QColor off = led.currentColor();
        // QColor::value is the HSV brightness, 0 to 255; below 128 means darker than half.
        QVERIFY(off.value() < 128);
        QVERIFY(!led.isLit());
        // An explicit off colour replaces the derived one at once, while the LED is still off.
        led.setOffColor(QColor(255, 255, 255));
        QCOMPARE(led.currentColor(), QColor(255, 255, 255));
    }

    // Indicator lamps: lit colour, unlit colour, painted colour, and clicks.
    void lampColors_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("test result OK") << int(TIndicatorLamp::Shape::Rectangle) << QColor(0, 255, 0) << "OK";
        QTest::newRow("test result error") << int(TIndicatorLamp::Shape::Rectangle) << QColor(255, 0, 0) << "Fehler";
        QTest::newRow("status orange") << int(TIndicatorLamp::Shape::Round) << QColor(255, 128, 64) << "Status";
        QTest::newRow("status fuchsia") << int(TIndicatorLamp::Shape::Round) << QColor(255, 0, 255) << "Status";
    }
    void lampColors()
    {
        QFETCH(int, shape);
        QFETCH(QColor, color);
        QFETCH(QString, text);
        // The lamp takes its label text. It starts unlit, with currentColor equal to offColor.
        TIndicatorLamp lamp(text);
        lamp.setShape(TIndicatorLamp::Shape(shape));
        lamp.resize(lamp.sizeHint());
        QVERIFY(!lamp.isLit());
        QCOMPARE(lamp.currentColor(), lamp.offColor());
        lamp.showColor(color);
        QVERIFY(lamp.isLit());
        QCOMPARE(lamp.currentColor(), color);

        const QImage img = WidgetTest::grabImage(lamp);
        // Rectangle: sample beside the text, just below the middle; round: the lamp's centre.
        const QPointF at = shape == int(TIndicatorLamp::Shape::Rectangle)
                               ? QPointF(4, lamp.height() * 0.6)
                               : QPointF(1 + (lamp.height() - 2) / 2.0, lamp.height() / 2.0 + 2);
        const QColor painted = WidgetTest::pixelAt(img, lamp, at);
        QVERIFY2(WidgetTest::colorDistance(painted, color) < WidgetTest::colorDistance(painted, lamp.offColor()),
                 qPrintable(QString("painted %1, lamp %2").arg(painted.name(), color.name())));

        // An invalid QColor turns the lamp off again.
        lamp.showColor(QColor());
        QVERIFY(!lamp.isLit());
    }

    void lampClick()
    {
        TIndicatorLamp lamp("Zu");
        lamp.resize(lamp.sizeHint());
        lamp.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lamp));
        QSignalSpy clicked(&lamp, &TIndicatorLamp::clicked);
        // A click in the middle of an enabled lamp emits clicked once.
        QTest::mouseClick(&lamp, Qt::LeftButton, {}, lamp.rect().center());
        QCOMPARE(clicked.count(), 1);
        lamp.setEnabled(false);
        // A disabled lamp ignores the click, so the count stays at one.
        QTest::mouseClick(&lamp, Qt::LeftButton, {}, lamp.rect().center());
        QCOMPARE(clicked.count(), 1);
    }
};

int runLedTests(int argc, char **argv)
{
    TestLed t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_led.moc"
