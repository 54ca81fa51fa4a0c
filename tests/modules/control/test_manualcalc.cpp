// Arithmetic of manual control: percentages of a valve range in either direction and back,
// rounding halves to even, and the scalings of pump, flows and reservoir.
#include "manualcalc.h"

#include <QtTest>
#include <cmath>

class TestManualCalc : public QObject
{
    Q_OBJECT
private slots:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void percentOfRange_data();
    void percentOfRange();
    void positionForPercentRoundTrips_data();
    void positionForPercentRoundTrips();
};

// Exact halves go to the even neighbour for both signs (0.5 to 0, 2.5 to 2, -1.5 to -2), while
// 2.5000001, just above a half, goes up to 3.
void TestManualCalc::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("2.5000001") << 2.5000001 << 3;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.4") << -2.4 << -2;
}

void TestManualCalc::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(ManualRoundHalfEven(value), rounded);
}

void TestManualCalc::percentOfRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("percent");
    QTest::newRow("downwards middle") << 800 << 200 << 500 << 50;
    QTest::newRow("upwards middle") << 200 << 800 << 500 << 50;
    QTest::newRow("downwards closed end") << 800 << 200 << 800 << 0;
    QTest::newRow("downwards open end") << 800 << 200 << 200 << 100;
    QTest::newRow("half to even, down") << 0 << 1000 << 125 << 12;
    QTest::newRow("half to even, up") << 0 << 1000 << 135 << 14;
    QTest::newRow("empty range") << 400 << 400 << 500 << 0;
    QTest::newRow("beyond the open end") << 200 << 800 << 860 << 110;
}

void TestManualCalc::percentOfRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(int, percent);
    QCOMPARE(ManualPositionToPercent(position, minimum, maximum), percent);
}

void TestManualCalc::positionForPercentRoundTrips_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("downwards") << 800 << 200;
    QTest::newRow("upwards") << 190 << 812;
    QTest::newRow("narrow") << 300 << 310;
}

void TestManualCalc::positionForPercentRoundTrips()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const int span = std::abs(maximum - minimum);
    // The back check below is skipped for the narrow range, whose span of 10 puts several
    // percentages on one position.
    for (int s = 0; s <= 100; ++s) {
        const int p = ManualPercentToPosition(s, minimum, maximum);
        // stays inside the range, on the right side of the start
        QVERIFY(p >= std::min(minimum, maximum) && p <= std::max(minimum, maximum));
        // The distance from the minimum is the rounded share of the span; on the narrow range
        // 300..310, 25 % is 2.5 and rounds to 2, which gives 302.
        QVERIFY(std::abs(p - minimum) == ManualRoundHalfEven(s * span / 100.0));
        // and leads back to the same percentage when a step is wider than one percent
        if (span >= 100)
            QCOMPARE(ManualPositionToPercent(p, minimum, maximum), s);
    }
    // 25 % of the 600-wide span is 150, counted from the minimum toward the maximum: 800 - 150 =
    // 650 downwards, 200 + 150 = 350 upwards.
    QCOMPARE(ManualPercentToPosition(25, 800, 200), 650);
    QCOMPARE(ManualPercentToPosition(25, 200, 800), 350);
}

QTEST_GUILESS_MAIN(TestManualCalc)
#include "test_manualcalc.moc"
