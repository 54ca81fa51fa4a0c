// The flow chart of a progress log: which entries become which points, where the ticks go, and
// that painting survives the edge cases and shows what it should.
#include "flowchart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Builds one log entry for the chart. The default temperature lies just below
// NoClimateTemperature, so an entry counts as having no climate unless a test passes a higher
// value; only then is the air pressure set (1013.2), otherwise it stays 0. Humidity is fixed at
// 45.5 either way.
T_SAMPLELOG Entry(const QString &date, const QString &time, float flow1, float flow2, int flag1 = 1, int flag2 = 1,
                  float temperature = NoClimateTemperature - 1)
{
    T_SAMPLELOG e;
    e.sDate = date;
    e.sTime = time;
    e.sFlow[0] = flow1;
    e.sFlow[1] = flow2;
    e.iFlowFlag[0] = flag1;
    e.iFlowFlag[1] = flag2;
    e.sTemperature = temperature;
    e.sHumidity = 45.5f;
    e.sAirPressure = temperature > NoClimateTemperature ? 1013.2f : 0;
    return e;
}

// Builds a record whose two channels are switched on or off one by one. An off channel gets status
// 0 and an empty start date, which BuildFlowChart must treat as "did not sample". The set flows
// are 2.0 for channel 1 and 0.5 for channel 2.
T_SAMPLEDATA Record(bool ch1, bool ch2)
{
    T_SAMPLEDATA r;
    r.uiNummer = 3;
    r.iSetFlags = 2; // litres
    for (int k = 0; k < 2; ++k) {
        const bool on = k == 0 ? ch1 : ch2;
        // An on channel gets a start date as well as a status, so the test does not depend on
        // which of the two fields the chart checks.
        r.aDC[k].iStatus = on ? 5 : 0;
        r.aDC[k].sStartDate = on ? QStringLiteral("12.12.2026") : QString();
        // Both channels always get a set flow, even when off, so an off channel cannot be told
        // apart by a zero set flow alone.
        r.aDC[k].sSetFlow = k == 0 ? 2.0f : 0.5f;
    }
    return r;
}

// Pixels near the colour (curves are drawn antialiased).
int PixelsOf(const QImage &img, const QColor &c)
{
    // Counts pixels whose summed red, green and blue distance from the colour is under 24. Alpha
    // is ignored. For example, a pixel at (250, 10, 10) matches a pure red (255, 0, 0) with
    // distance 25? No: 5 + 10 + 10 = 25 is just outside the limit.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 24)
                ++n;
        }
    return n;
}

// Supplies the axis, legend, fault, climate and empty-log labels that PaintFlowChart is given in
// the painting test.
TChartTexts Texts()
{
    TChartTexts t;
    t.flowAxis = QStringLiteral("Flow [l/min]");
    t.climateAxis = QStringLiteral("Climate");
    t.channel[0] = QStringLiteral("Channel 1");
    t.channel[1] = QStringLiteral("Channel 2");
    t.setFlow = QStringLiteral("Set flow");
    t.fault = QStringLiteral("Fault");
    t.temperature = QStringLiteral("Temperature");
    t.humidity = QStringLiteral("Humidity");
    t.pressure = QStringLiteral("Pressure");
    t.empty = QStringLiteral("No log");
    return t;
}

} // namespace

class TestFlowChart : public QObject
{
    Q_OBJECT
private slots:
    // Sets en_US as the default locale, so the expected strings hold: dates in M/d/yy form such as
    // "12/13/26", and "1,000" with a group separator.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Four entries one minute apart that cross midnight. The time axis must keep counting seconds
    // from the first entry instead of falling back to zero at 00:00.
    void timeAxisRunsOnAcrossMidnight()
    {
        T_SAMPLEDATA r = Record(true, true);
        r.aSL = {Entry(QStringLiteral("12.12.2026"), QStringLiteral("23:58:30"), 2.0f, 0.5f),
                 Entry(QStringLiteral("12.12.2026"), QStringLiteral("23:59:30"), 2.1f, 0.5f),
                 Entry(QStringLiteral("13.12.2026"), QStringLiteral("00:00:30"), 1.9f, 0.49f),
                 Entry(QStringLiteral("13.12.2026"), QStringLiteral("00:01:30"), 2.0f, 0.51f)};
        const TFlowChartModel m = BuildFlowChart(r);
        // The start comes from the first entry's date and time strings, parsed in day.month.year
        // order.
        QCOMPARE(m.start, QDateTime(QDate(2026, 12, 12), QTime(23, 58, 30)));
        // The span runs from 23:58:30 to 00:01:30 the next day, which is 180 seconds.
        QCOMPARE(m.spanSeconds, 180.0);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(m.channel[k].flow.size(), 4);
            for (int i = 0; i < 4; ++i) {
                // Point i lies 60·i seconds after the start, so the points fall at 0, 60, 120 and
                // 180 s for both channels.
                QCOMPARE(m.channel[k].flow.at(i).t, 60.0 * i);
                QCOMPARE(m.channel[k].flow.at(i).value, double(r.aSL.at(i).sFlow[k]));
                // Each point keeps the index of its log entry, which links a chart position back
                // to the row in aSL.
                QCOMPARE(m.channel[k].flow.at(i).entry, i);
            }
        }
        QCOMPARE(m.flowUnit, QStringLiteral("l/min"));
        // The midnight tick carries the date.
        const QList<TChartTick> ticks = TimeTicks(m.start, m.spanSeconds, 4);
        QVERIFY(!ticks.isEmpty());
        bool dated = false;
        for (const TChartTick &t : ticks)
            if (t.label.contains(QLatin1String("12/13/26")))
                dated = true;
        QVERIFY2(dated, "the tick at midnight names the new day");
    }

    void entriesAndChannels_data()
    {
        QTest::addColumn<bool>("ch1");
        QTest::addColumn<bool>("ch2");
        // Each empty string becomes an entry dated 00.00.0000 at 00:00:00 with zero flows.
        QTest::addColumn<QStringList>("times"); // "" marks an unwritten address
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("span");
        QTest::newRow("one entry") << true << true << QStringList{QStringLiteral("10:00:00")} << 1 << 0.0;
        QTest::newRow("channel 2 off") << true << false << QStringList{QStringLiteral("10:00:00"), QStringLiteral("10:01:00")} << 2 << 60.0;
        QTest::newRow("channel 1 off") << false << true << QStringList{QStringLiteral("10:00:00"), QStringLiteral("10:01:00")} << 2 << 60.0;
        // The readable entries are at 10:00 and 10:02, so there are 2 points and a span of 120 s.
        // The empty entries at indexes 0 and 2 are skipped, not plotted as zero.
        QTest::newRow("unwritten addresses left out")
            << true << true << QStringList{QString(), QStringLiteral("10:00:00"), QString(), QStringLiteral("10:02:00")} << 2 << 120.0;
        // With no readable entry, no point is drawn, the span is 0 and neither channel is active.
        QTest::newRow("nothing readable") << true << true << QStringList{QString(), QString()} << 0 << 0.0;
    }
    void entriesAndChannels()
    {
        QFETCH(bool, ch1);
        QFETCH(bool, ch2);
        QFETCH(QStringList, times);
        QFETCH(int, points);
        QFETCH(double, span);
        T_SAMPLEDATA r = Record(ch1, ch2);
        for (const QString &t : times)
            r.aSL << (t.isEmpty() ? Entry(QStringLiteral("00.00.0000"), QStringLiteral("00:00:00"), 0, 0)
                                  : Entry(QStringLiteral("01.06.2026"), t, 1.5f, 0.7f));
        const TFlowChartModel m = BuildFlowChart(r);
        // A channel is drawn when it sampled and the log holds readable entries.
        QCOMPARE(m.channel[0].active, ch1 && points > 0);
        QCOMPARE(m.channel[1].active, ch2 && points > 0);
        QCOMPARE(m.channel[0].flow.size(), ch1 ? points : 0);
        QCOMPARE(m.channel[1].flow.size(), ch2 ? points : 0);
        QCOMPARE(m.spanSeconds, span);
        // The nearest entry is one that was drawn.
        if (points > 0) {
            // NearestEntry takes seconds from the start and returns an index into aSL, or -1 when
            // there are no points. At the end of the span in the "unwritten addresses" row it must
            // return 3, never an unwritten neighbour.
            const int nearest = m.NearestEntry(span);
            QVERIFY(nearest >= 0 && nearest < r.aSL.size());
            QVERIFY(r.aSL.at(nearest).sDate != QLatin1String("00.00.0000"));
        } else {
            QCOMPARE(m.NearestEntry(0), -1);
        }
    }

    // Entries flagged 2 or 4 must become fault marks. Entries flagged 1 or 0 must not.
    void faultsAreMarkedWhereTheFlowCheckSaysSo()
    {
        T_SAMPLEDATA r = Record(true, true);
        // flow-check bits: 1 within tolerance, 2 below minimum, 4 above maximum, 0 not checked
        r.aSL = {Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:00:00"), 2.0f, 0.5f, 1, 0),
                 Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:01:00"), 1.2f, 0.5f, 2, 1),
                 Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:02:00"), 2.0f, 0.9f, 1, 4),
                 Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:03:00"), 2.0f, 0.5f, 1, 1)};
        const TFlowChartModel m = BuildFlowChart(r);
        // Channel 1 has a single flag of 2, at entry 1. Channel 2's flag of 0 at entry 0 is not a
        // fault; its flag of 4 at entry 2 is.
        QCOMPARE(m.channel[0].faults.size(), 1);
        QCOMPARE(m.channel[0].faults.first().entry, 1);
        // The fault mark keeps the logged flow (1.2), so it sits on the curve and not on the set
        // flow.
        QCOMPARE(m.channel[0].faults.first().value, 1.2f);
        QCOMPARE(m.channel[1].faults.size(), 1);
        QCOMPARE(m.channel[1].faults.first().entry, 2);
    }

    // All flows and the set flow are zero. The value range must still have a height above zero, or
    // the axis scale would divide by a zero range.
    void zeroFlowsKeepAUsableScale()
    {
        T_SAMPLEDATA r = Record(true, false);
        r.aDC[0].sSetFlow = 0;
        r.aSL = {Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:00:00"), 0, 0),
                 Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:01:00"), 0, 0)};
        const TFlowChartModel m = BuildFlowChart(r);
        double lo = -1, hi = -1;
        QList<double> extra{m.channel[0].setFlow};
        // ValueRange takes the curve points plus extra values (here the set flow) and writes the
        // lower and upper bounds through its last two arguments. Both start at -1 so that a write
        // is visible.
        ValueRange(m.channel[0].flow, extra, lo, hi);
        QCOMPARE(lo, 0.0);
        QVERIFY(hi > lo);
    }

    // The middle entry is at NoClimateTemperature exactly, so it counts as unrecorded. Only the
    // two outer entries give climate points.
    void climateOnlyWhereRecorded()
    {
        T_SAMPLEDATA r = Record(true, false);
        r.aSL = {Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:00:00"), 2, 0, 1, 0, 21.5f),
                 Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:01:00"), 2, 0, 1, 0, NoClimateTemperature),
                 Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:02:00"), 2, 0, 1, 0, 22.0f)};
        const TFlowChartModel m = BuildFlowChart(r);
        QVERIFY(m.hasClimate);
        QVERIFY(m.hasPressure);
        QCOMPARE(m.temperature.size(), 2);
        // The second temperature point is the third entry at 10:02, which is 120 s. The gap at
        // 10:01 is left out, not filled.
        QCOMPARE(m.temperature.at(1).t, 120.0);
        QCOMPARE(m.pressure.size(), 2);

        T_SAMPLEDATA none = Record(true, false);
        none.aSL = {Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:00:00"), 2, 0)};
        // An entry left at the default temperature, just below NoClimateTemperature, gives a model
        // without climate.
        QVERIFY(!BuildFlowChart(none).hasClimate);
    }

    void toleranceBandOnlyWithFlowMonitoring()
    {
        T_SAMPLEDATA r = Record(true, false);
        r.aSL = {Entry(QStringLiteral("01.06.2026"), QStringLiteral("10:00:00"), 2, 0)};
        // The tolerance passed in stays 0 until bit 8 is set in iSetFlags. Only then does the
        // model carry the 0.05 band.
        QCOMPARE(BuildFlowChart(r, 0.05).tolerance, 0.0);
        r.iSetFlags |= 8;
        QCOMPARE(BuildFlowChart(r, 0.05).tolerance, 0.05);
    }

    void timeTicks_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<QStringList>("labels");
        // From 10:07:13 to 11:07:13, a ten-minute step gives the round times 10:10 to 11:00, which
        // is 6 ticks and within the limit of 7.
        QTest::newRow("hour in ten-minute steps") << QTime(10, 7, 13) << 3600.0 << 7
            << QStringList{QStringLiteral("10:10"), QStringLiteral("10:20"), QStringLiteral("10:30"), QStringLiteral("10:40"),
                           QStringLiteral("10:50"), QStringLiteral("11:00")};
        // From 08:00:50 to 08:02:50 with at most 5 ticks, the step is 30 s. The labels gain
        // seconds because the ticks do not all fall on whole minutes.
        QTest::newRow("two minutes in seconds") << QTime(8, 0, 50) << 120.0 << 5
            << QStringList{QStringLiteral("08:01:00"), QStringLiteral("08:01:30"), QStringLiteral("08:02:00"),
                           QStringLiteral("08:02:30")};
        // From 06:30 to 14:30 with at most 5 ticks, the step is 2 hours, which gives 08:00, 10:00,
        // 12:00 and 14:00.
        QTest::newRow("eight hours") << QTime(6, 30, 0) << 8 * 3600.0 << 5
            << QStringList{QStringLiteral("08:00"), QStringLiteral("10:00"), QStringLiteral("12:00"), QStringLiteral("14:00")};
        // With a span of zero, there is a single tick at the start itself, labelled with seconds.
        QTest::newRow("no span") << QTime(9, 0, 0) << 0.0 << 5 << QStringList{QStringLiteral("09:00:00")};
    }
    void timeTicks()
    {
        QFETCH(QTime, start);
        QFETCH(double, span);
        QFETCH(int, maxTicks);
        QFETCH(QStringList, labels);
        const QDateTime at(QDate(2026, 6, 1), start);
        const QList<TChartTick> ticks = TimeTicks(at, span, maxTicks);
        QStringList got;
        for (const TChartTick &t : ticks) {
            QVERIFY(t.at >= 0 && t.at <= span);
            // Each label must match its offset added to the start: HH:mm:ss when the label is
            // longer than 5 characters, HH:mm otherwise. The offset is cut to whole seconds.
            QCOMPARE(at.addSecs(qint64(t.at)).time().toString(t.label.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")),
                     t.label);
            got << t.label;
        }
        QCOMPARE(got, labels);
        QVERIFY(ticks.size() <= maxTicks);
    }

    void valueTicks_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<QStringList>("labels");
        // For 0 to 2.13 with at most 6 ticks, the step is 0.5. The top tick is 2.0, the last step
        // that fits inside hi. The number of decimals follows the step.
        QTest::newRow("litres per minute") << 0.0 << 2.13 << 6
            << QStringList{QStringLiteral("0.0"), QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0")};
        // A 0.01 step needs two decimals, and both ends 0.18 and 0.23 are themselves ticks.
        QTest::newRow("small flows") << 0.18 << 0.23 << 6
            << QStringList{QStringLiteral("0.18"), QStringLiteral("0.19"), QStringLiteral("0.20"), QStringLiteral("0.21"),
                           QStringLiteral("0.22"), QStringLiteral("0.23")};
        // A step of 10 needs no decimals, and the en_US default locale adds the group separator to
        // 1,000.
        QTest::newRow("pressure") << 990.0 << 1020.0 << 4
            << QStringList{QStringLiteral("990"), QStringLiteral("1,000"), QStringLiteral("1,010"), QStringLiteral("1,020")};
        QTest::newRow("across zero") << -0.4 << 0.4 << 5
            << QStringList{QStringLiteral("-0.4"), QStringLiteral("-0.2"), QStringLiteral("0.0"), QStringLiteral("0.2"), QStringLiteral("0.4")};
        // A flat range of 2.0 to 2.0 is widened, here to 2.0–3.0 in half steps, so the axis still
        // has ticks.
        QTest::newRow("flat") << 2.0 << 2.0 << 3 << QStringList{QStringLiteral("2.0"), QStringLiteral("2.5"), QStringLiteral("3.0")};
    }
    void valueTicks()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, maxTicks);
        QFETCH(QStringList, labels);
        QStringList got;
        for (const TChartTick &t : ValueTicks(lo, hi, maxTicks))
            got << t.label;
        QCOMPARE(got, labels);
    }

    // Covers a normal log, a single entry, an empty log and small or tiny sizes, with and without
    // channel 2 and climate.
    void paintsEdgeCasesAndShowsTheChannels_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("ch2");
        QTest::addColumn<bool>("climate");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << 60 << true << true << QSize(800, 500);
        QTest::newRow("one entry") << 1 << true << false << QSize(800, 500);
        QTest::newRow("no entries") << 0 << true << true << QSize(800, 500);
        QTest::newRow("one channel, small") << 20 << false << false << QSize(320, 180);
        QTest::newRow("too small to draw") << 20 << true << true << QSize(40, 30);
    }
    void paintsEdgeCasesAndShowsTheChannels()
    {
        QFETCH(int, entries);
        QFETCH(bool, ch2);
        QFETCH(bool, climate);
        QFETCH(QSize, size);
        T_SAMPLEDATA r = Record(true, ch2);
        const QDateTime start(QDate(2026, 6, 1), QTime(23, 30, 0));
        // Entries start at 23:30 one minute apart, so 60 entries cross midnight. Channel 1's flow
        // cycles through 2.0, 2.05 and 2.1, and entry 10 carries a fault flag of 2.
        for (int i = 0; i < entries; ++i) {
            const QDateTime at = start.addSecs(60 * i);
            r.aSL << Entry(at.date().toString(QStringLiteral("dd.MM.yyyy")), at.time().toString(QStringLiteral("HH:mm:ss")),
                           2.0f + 0.05f * (i % 3), 0.5f, i == 10 ? 2 : 1, 1, climate ? 20.0f + i * 0.1f : NoClimateTemperature);
        }
        const TFlowChartModel m = BuildFlowChart(r, 0.05);
        // The image starts black, so the white check at (0, 0) shows that the painter filled the
        // background itself.
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        const QRectF plot = PaintFlowChart(p, QRectF(QPointF(0, 0), QSizeF(size)), m, Texts(), QLocale(), entries > 5 ? 5 : -1, &r);
        p.end();
        // The plot rectangle is valid only when there is at least one entry and the width is at
        // least 300. The 40×30 case and the empty log must return an invalid rectangle without
        // failing.
        const bool drawn = entries > 0 && size.width() >= 300;
        QCOMPARE(plot.isValid(), drawn);
        if (drawn) {
            // The plot must lie within the given area.
            QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(plot));
            // The curve of channel 1 lies inside the plot, not only in the legend.
            QVERIFY(PixelsOf(img.copy(plot.toRect()), m.channel[0].color) > 0);
            if (ch2)
                QVERIFY(PixelsOf(img.copy(plot.toRect()), m.channel[1].color) > 0);
        }
        // The background is painted everywhere, whatever was drawn.
        QCOMPARE(img.pixelColor(0, 0), QColor(Qt::white));
    }
};

QTEST_MAIN(TestFlowChart)
#include "test_flowchart.moc"
