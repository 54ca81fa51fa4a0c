/*
 * Tests four display widgets: TSemiMeter with a needle swinging from 180 to 0 degrees,
 * THorizontalMeter with a bar and an optional limit mark, TBarGauge with a filled track, and
 * TSevenSegment digit cells. Each value-to-geometry mapping is a static function (valueToAngle,
 * valueToLength, fillWidth, segmentsFor, layoutText) checked against tables of worked rows. Where
 * it applies, a widget is then set up the same way and compared through its getters, or grabbed
 * into an image whose painted pixels are measured. longestRun turns a painted bar into a length in
 * pixels.
 */
#include "testhelpers.h"
#include "widgets/bargauge.h"
#include "widgets/horizontalmeter.h"
#include "widgets/semimeter.h"
#include "widgets/sevensegment.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestMeters : public QObject
{
    Q_OBJECT

    // Longest run of pixels in one row that are close to a colour.
    static int longestRun(const QImage &img, const QColor &color, double tolerance)
    {
        // Each row resets run to 0, so runs never span rows; best keeps the longest over all rows.
        int best = 0;
        for (int y = 0; y < img.height(); ++y) {
            int run = 0;
            for (int x = 0; x < img.width(); ++x) {
                // tolerance lets shaded or anti-aliased pixels near the colour still count toward
                // the run.
                if (WidgetTest::colorDistance(img.pixelColor(x, y), color) < tolerance)
                    best = std::max(best, ++run);
                else
                    run = 0;
            }
        }
        return best;
    }

private slots:
    void needleAngle_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("angle");
        // The angle falls linearly from 180 at the minimum to 0 at the maximum: angle = 180 * (1 -
        // (value - min) / (max - min)).
        QTest::newRow("minimum points left") << 0.0 << 0.0 << 100.0 << 180.0;
        QTest::newRow("maximum points right") << 100.0 << 0.0 << 100.0 << 0.0;
        QTest::newRow("middle points up") << 50.0 << 0.0 << 100.0 << 90.0;
        // 25 of 100 is a quarter, and 180 * (1 - 0.25) = 135.
        QTest::newRow("quarter") << 25.0 << 0.0 << 100.0 << 135.0;
        // Values outside the range are clamped, so 105 points where 100 does.
        QTest::newRow("power 105 % stops at the end") << 105.0 << 0.0 << 100.0 << 0.0;
        QTest::newRow("below the range") << -3.0 << 0.0 << 100.0 << 180.0;
        // 1.6 / 2 = 0.8, and 180 * 0.2 = 36.
        QTest::newRow("flow mark 1.6 of 2") << 1.6 << 0.0 << 2.0 << 36.0;
        QTest::newRow("pump increments 0…245") << 122.5 << 0.0 << 245.0 << 90.0;
        QTest::newRow("offset range") << 15.0 << 10.0 << 20.0 << 90.0;
        // With the minimum of 100 above the maximum of 0, the fraction is (75 - 100) / (0 - 100) =
        // 0.25, giving 135 again by the same formula.
        QTest::newRow("falling range") << 75.0 << 100.0 << 0.0 << 135.0;
        // A zero-width range cannot be divided by, so the angle falls back to the minimum's 180; a
        // NaN value does the same in the next row.
        QTest::newRow("empty range") << 5.0 << 5.0 << 5.0 << 180.0;
        QTest::newRow("not a number") << nan << 0.0 << 1.0 << 180.0;
    }
    void needleAngle()
    {
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, angle);
        QVERIFY2(std::abs(TSemiMeter::valueToAngle(value, minimum, maximum) - angle) < 1e-9,
                 qPrintable(QString::number(TSemiMeter::valueToAngle(value, minimum, maximum))));
        TSemiMeter meter;
        meter.setRange(minimum, maximum);
        meter.setValue(value);
        // The widget's needleAngle must agree with the static mapping for every row, including the
        // falling and empty ranges.
        QVERIFY(std::abs(meter.needleAngle() - angle) < 1e-9);
    }

    // The text shows the value itself, even where the needle stops at the end.
    void valueTextIsNotClamped()
    {
        TSemiMeter meter;
        // A German locale uses a comma as the decimal separator, as 1,50 below shows.
        meter.setLocale(QLocale(QLocale::German, QLocale::Germany));
        meter.setRange(0, 100);
        meter.setValue(105);
        QCOMPARE(meter.valueText(), QStringLiteral("105"));
        QCOMPARE(meter.needleAngle(), 0.0);
        // Two decimals pad 1.5 out to 1,50.
        meter.setValueDecimals(2);
        meter.setValue(1.5);
        QCOMPARE(meter.valueText(), QStringLiteral("1,50"));
        // A fixed text is shown as given in place of the number.
        meter.setValueText("---");
        QCOMPARE(meter.valueText(), QStringLiteral("---"));
    }

    void barLength_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("expected");
        // length = (value - min) / (max - min) * available length, clamped to 0 and the available
        // length: 0.8 * 200 = 160.
        QTest::newRow("reservoir at the mark") << 0.8 << 0.0 << 1.0 << 200.0 << 160.0;
        QTest::newRow("full") << 1.0 << 0.0 << 1.0 << 200.0 << 200.0;
        QTest::newRow("over full") << 1.22 << 0.0 << 1.0 << 200.0 << 200.0;
        // -0.12 is clamped to 0.
        QTest::newRow("below zero (no vacuum)") << -0.12 << 0.0 << 1.0 << 200.0 << 0.0;
        // 0.5 / 2 = 0.25, and 0.25 of 300 is 75.
        QTest::newRow("flow 0.5 of 2") << 0.5 << 0.0 << 2.0 << 300.0 << 75.0;
        QTest::newRow("offset range") << 15.0 << 10.0 << 20.0 << 50.0 << 25.0;
        // An empty range gives no bar instead of dividing by zero, and so does a zero length in
        // the next row.
        QTest::newRow("empty range") << 1.0 << 1.0 << 1.0 << 200.0 << 0.0;
        QTest::newRow("no room") << 0.5 << 0.0 << 1.0 << 0.0 << 0.0;
    }
    void barLength()
    {
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, length);
        QFETCH(double, expected);
        QVERIFY(std::abs(THorizontalMeter::valueToLength(value, minimum, maximum, length) - expected) < 1e-9);
    }

    // The bar turns the over-limit colour above the mark only.
    void barColorAgainstMark_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("hasMark");
        QTest::addColumn<bool>("over");
        QTest::newRow("below the mark") << 1.2 << true << false;
        // At exactly 1.6 the bar keeps its normal colour, because only values strictly above the
        // mark switch it.
        QTest::newRow("at the mark") << 1.6 << true << false;
        QTest::newRow("above the mark") << 1.7 << true << true;
        // With no mark set, even 1.9 keeps the normal colour.
        QTest::newRow("no mark") << 1.9 << false << false;
    }
    void barColorAgainstMark()
    {
        QFETCH(double, value);
        QFETCH(bool, hasMark);
        QFETCH(bool, over);
        THorizontalMeter meter;
        meter.setRange(0, 2);
        if (hasMark)
            meter.setMark(1.6);
        meter.setBarColor(QColor(0, 0, 255));
        meter.setOverMarkColor(QColor(255, 0, 0));
        meter.setValue(value);
        QCOMPARE(meter.currentBarColor(), over ? QColor(255, 0, 0) : QColor(0, 0, 255));
    }

    // The painted bar grows in proportion to the value and stops at the end of the scale.
    void paintedBarFollowsValue()
    {
        THorizontalMeter meter;
        meter.setRange(0, 1);
        const QColor bar(0, 0, 230);
        meter.setBarColor(bar);
        // Both colours are set alike so the run is always measured against one colour. The value
        // text is hidden so it cannot break or lengthen the run.
        meter.setOverMarkColor(bar);
        meter.setValueTextVisible(false);
        meter.resize(400, meter.sizeHint().height());
        auto runFor = [&](double v) {
            meter.setValue(v);
            return longestRun(WidgetTest::grabImage(meter), bar, 40);
        };
        // On a 400 px wide meter the full bar must exceed 300 px. That length is the reference for
        // the fractions below.
        const int full = runFor(1.0);
        QVERIFY(full > 300);
        // 1.5 lies past the maximum and must paint the same length as 1.0.
        QCOMPARE(runFor(1.5), full);
        // Half and quarter values paint half and quarter of the full run, within 3 px for rounding
        // and edges.
        QVERIFY(qAbs(runFor(0.5) - full / 2) <= 3);
        QVERIFY(qAbs(runFor(0.25) - full / 4) <= 3);
        // A negative value paints no bar at all.
        QCOMPARE(runFor(-0.2), 0);
    }

    void gaugeChargeColors_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("expected"); // invalid: keeps its colour
        // chargeLevelColor maps levels 0 to 5 to colours and returns an empty optional outside
        // them; the rows encode that as an invalid QColor.
        QTest::newRow("0 red") << 0 << QColor(255, 0, 0);
        QTest::newRow("1 orange") << 1 << QColor(248, 159, 71);
        QTest::newRow("2 orange") << 2 << QColor(248, 159, 71);
        QTest::newRow("3 green") << 3 << QColor(0, 128, 0);
        QTest::newRow("4 lime") << 4 << QColor(0, 255, 0);
        QTest::newRow("5 lime") << 5 << QColor(0, 255, 0);
        QTest::newRow("6 keeps") << 6 << QColor();
        QTest::newRow("-1 keeps") << -1 << QColor();
    }
    void gaugeChargeColors()
    {
        QFETCH(int, level);
        QFETCH(QColor, expected);
        const auto c = TBarGauge::chargeLevelColor(level);
        QCOMPARE(c.has_value(), expected.isValid());
        if (!c)
            return;
        QCOMPARE(*c, expected);

        // Painted: inside the filled part the gauge shows its colour, beyond it the track.
        TBarGauge gauge;
        gauge.setColor(*c);
        // On the 200 px wide gauge, x = 50 falls inside the fill and x = 150 beyond it.
        gauge.setPosition(50);
        gauge.resize(200, 20);
        const QImage img = WidgetTest::grabImage(gauge);
        const QColor inFill = WidgetTest::pixelAt(img, gauge, QPointF(50, 10));
        const QColor beyond = WidgetTest::pixelAt(img, gauge, QPointF(150, 10));
        QVERIFY2(WidgetTest::colorDistance(inFill, expected) < 60, qPrintable(inFill.name()));
        // The beyond sample must be at least 40 further from the colour than the fill sample, so
        // track and fill are told apart.
        QVERIFY(WidgetTest::colorDistance(beyond, expected) > WidgetTest::colorDistance(inFill, expected) + 40);
    }

    void gaugeFill_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("stored");
        // fill = (position - min) / (max - min) * width: 50 / 100 * 200 = 100.
        QTest::newRow("half") << 0 << 100 << 50 << 200 << 100 << 50;
        QTest::newRow("empty") << 0 << 100 << 0 << 200 << 0 << 0;
        // 130 is clamped: the fill is the full 200, and position() stores 100.
        QTest::newRow("over") << 0 << 100 << 130 << 200 << 200 << 100;
        QTest::newRow("under") << 0 << 100 << -5 << 200 << 0 << 0;
        // 1 / 3 of 100 is 33.33, rounded to 33, while the stored position stays 1.
        QTest::newRow("rounded") << 0 << 3 << 1 << 100 << 33 << 1;
        // (15 - 10) / (20 - 10) = 0.5, and 0.5 of 80 is 40.
        QTest::newRow("offset range") << 10 << 20 << 15 << 80 << 40 << 15;
    }
    void gaugeFill()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(int, width);
        QFETCH(int, fill);
        QFETCH(int, stored);
        QCOMPARE(TBarGauge::fillWidth(position, minimum, maximum, width), fill);
        TBarGauge gauge;
        gauge.setRange(minimum, maximum);
        gauge.setPosition(position);
        QCOMPARE(gauge.position(), stored);
        // fillFraction times width must lie within half a pixel of fillWidth, so the rounded 33
        // agrees with 33.33.
        QVERIFY(std::abs(gauge.fillFraction() * width - fill) <= 0.5);
    }

    // Digit shapes: each digit lights its classic number of segments and no two digits look alike.
    void segmentDigits()
    {
        // Indexed by digit: 8 lights all seven segments, 1 only two.
        const int counts[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
        QSet<int> seen;
        for (int d = 0; d <= 9; ++d) {
            const int s = TSevenSegment::segmentsFor(QChar(u'0' + d));
            // Each segment is one bit, so the population count of the mask is the number of lit
            // segments.
            QCOMPARE(qPopulationCount(quint32(s)), counts[d]);
            // Distinct masks mean no two digits light the same segments.
            QVERIFY(!seen.contains(s));
            seen.insert(s);
        }
        // The minus sign is segment G alone; a space and an unknown character light nothing.
        QCOMPARE(TSevenSegment::segmentsFor(u'-'), int(TSevenSegment::SegG));
        QCOMPARE(TSevenSegment::segmentsFor(u' '), 0);
        QCOMPARE(TSevenSegment::segmentsFor(u'#'), 0);
        // "1" uses the right-hand segments.
        QCOMPARE(TSevenSegment::segmentsFor(u'1'), TSevenSegment::SegB | TSevenSegment::SegC);
    }

    void segmentLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("cells");  // one character per cell, blank for an empty cell
        QTest::addColumn<QString>("points"); // '.' where the cell's point is lit
        // Text is right-aligned in count cells, with blank cells filling the left.
        QTest::newRow("right aligned") << "42" << 4 << "  42"
                                       << "    ";
        // A point takes no cell of its own but lights the point of the digit before it: 12.5 fills
        // three cells, with the point on the 2.
        QTest::newRow("decimal point joins the digit") << "12.5" << 4 << " 125"
                                                       << "  . ";
        QTest::newRow("negative") << "-3.0" << 4 << " -30"
                                  << "  . ";
        // When the digits outnumber the cells, the leftmost ones are dropped.
        QTest::newRow("too long keeps the right") << "123456" << 4 << "3456"
                                                  << "    ";
        // A point with no digit before it gets a blank cell of its own, with that cell's point
        // lit.
        QTest::newRow("leading point") << ".5" << 3 << "  5"
                                       << " . ";
        // The second point of 1..2 likewise gets a blank cell: 1 with a point, a blank with a
        // point, then 2.
        QTest::newRow("doubled point") << "1..2" << 4 << " 1 2"
                                       << " .. ";
        QTest::newRow("empty") << "" << 3 << "   "
                               << "   ";
    }
    void segmentLayout()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, cells);
        QFETCH(QString, points);
        const QList<TSevenSegment::Cell> laid = TSevenSegment::layoutText(text, count);
        QCOMPARE(laid.size(), count);
        for (int i = 0; i < count; ++i) {
            // cells holds the expected character for each cell and is compared through
            // segmentsFor, so a blank cell must have mask 0.
            QCOMPARE(laid.at(i).segments, TSevenSegment::segmentsFor(cells.at(i)));
            QCOMPARE(laid.at(i).point, points.at(i) == u'.');
        }
    }
};

int runMeterTests(int argc, char **argv)
{
    TestMeters t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_meters.moc"
