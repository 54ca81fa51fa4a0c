// Manual control against the simulated pump: the real serial port on a pseudo-terminal, the real
// order worker, the simulator's manual-control family on the other side.
#include "manuell.h"
#include "simlinkrig.h"

#include "families/adjustment.h"
#include "families/manualcontrol.h"
#include "widgets/colorslider.h"
#include "widgets/horizontalmeter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

class TestManuellSim : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void liveValuesFollowPumpAndValve();
};

void TestManuellSim::liveValuesFollowPumpAndValve()
{
    SimLinkShell shell;
    QVERIFY(shell.start());
    int closed = 0, open = 0;
    {
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        closed = shell.model<SimAdjustmentFamily>().servoClosed[0];
        open = shell.model<SimAdjustmentFamily>().servoOpen[0];
    }
    TfManuell w(shell);
    shell.window = &w;
    w.show();

    auto *slider = w.findChild<TColorSlider *>("tbServo0");
    auto *pump = w.findChild<TColorSlider *>("tbPump");

    // The ranges arrive over the wire and free the slider.
    QVERIFY(shell.tickUntil([&] { return slider->isEnabled(); }, 10000));
    QCOMPARE(w.findChild<QLineEdit *>("eServoMin0")->text(), QString::number(closed));
    QCOMPARE(w.findChild<QLineEdit *>("eServoMax0")->text(), QString::number(open));

    // Pump to full power and the valve three quarters open, as the operator would.
    const QPoint pumpEnd(pump->pixelForValue(pump->maximum()), pump->height() / 2);
    QTest::mousePress(pump, Qt::LeftButton, {}, pumpEnd);
    QTest::mouseRelease(pump, Qt::LeftButton, {}, pumpEnd);
    const QPoint valveAt(slider->pixelForValue(75), slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, valveAt);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, valveAt);
    const int percent = slider->value();

    auto *mbar = w.findChild<QLineEdit *>("eSpeicherMbar");
    auto *flow = w.findChild<QLineEdit *>("eFlowIst0");
    QVERIFY(shell.tickUntil([&] { return mbar->text().toDouble() > 300 && flow->text().toDouble() > 0.2; }, 15000));

    // What the window shows is what the device has, through the real serial code.
    QVERIFY(shell.tickUntil([&] { return shell.outstanding == 0; }, 5000));
    int valvePos = 0;
    {
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        auto &m = shell.model<SimManualControlFamily>();
        QCOMPARE(m.pumpSet, SimManualControlFamily::PumpMaximum);
        valvePos = m.valveTarget[0];
    }
    // halves go to the even neighbour (nearbyint in the default rounding mode)
    QCOMPARE(valvePos, closed + int(std::nearbyint(percent * (open - closed) / 100.0)));
    QCOMPARE(w.findChild<QLineEdit *>("ePumpInc")->text(), QString::number(SimManualControlFamily::PumpMaximum));
    QVERIFY(shell.tickUntil([&] { return w.findChild<QLineEdit *>("eServoPos0")->text() == QString::number(valvePos); },
                            5000));
    QCOMPARE(slider->value(), percent);
    QVERIFY(w.findChild<THorizontalMeter *>("hmFlow0")->value() > 0.2);
    QCOMPARE(shell.failedCount, 0);

    // STOP lets the reservoir fall again.
    const double high = mbar->text().toDouble();
    w.findChild<QPushButton *>("btnStop")->click();
    QVERIFY(shell.tickUntil([&] { return mbar->text().toDouble() < high / 2; }, 15000));
    shell.window = nullptr;
}

QTEST_MAIN(TestManuellSim)
#include "test_manuell_sim.moc"
