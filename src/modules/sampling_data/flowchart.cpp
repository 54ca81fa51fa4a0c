/*
 * Turns a record's progress log into a chart model and paints it with QPainter. BuildFlowChart
 * reads each log entry's date and time, sorts the entries by time, and turns them into seconds
 * after the first entry, giving per-channel flow curves, fault marks and climate series.
 * TimeTicks, ValueTicks and ValueRange choose the axis scales. PaintFlowChart lays out a flow plot
 * and, when climate values exist, a lower climate plot on the same time ticks, then draws the
 * legend and the hover read-out. The flow rectangle it returns, together with NearestEntry, lets a
 * caller map a mouse position to a log index and pass it back as hoverEntry on the next paint.
 */
#include "flowchart.h"

#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Both fields must parse in exactly these formats after trimming. If either fails, the result is
// an invalid QDateTime, and BuildFlowChart drops that entry.
QDateTime EntryTime(const T_SAMPLELOG &e)
{
    const QDate d = QDate::fromString(e.sDate.trimmed(), QStringLiteral("dd.MM.yyyy"));
    const QTime t = QTime::fromString(e.sTime.trimmed(), QStringLiteral("HH:mm:ss"));
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t);
}

bool ChannelSampled(const T_DATA_CHANNEL &ch)
{
    // Channel states from 2 on mean it was started; an empty start date means it never ran.
    return ch.iStatus >= 2 && !ch.sStartDate.trimmed().isEmpty();
}

// Rounds a rough step up to the smallest of 1, 2, 2.5, 5 or 10 times the power of ten at or below
// it. For example, 0.37 has power 0.1 and becomes 0.5. The 1e-9 slack lets a rough value of
// 0.2000000001 still pick 0.2. Non-positive, NaN or infinite input gives 1.
double NiceStep(double rough)
{
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= rough * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

// Counts decimal places until step times 10^d lies within 1e-6 of an integer, up to 6. For
// example, 50 gives 0, 2.5 gives 1 and 0.25 gives 2.
int DecimalsOf(double step)
{
    int d = 0;
    while (d < 6 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

// Has no members beyond the macro; it gives the tr() calls below the translation context
// FlowChart.
class FlowChart
{
    Q_DECLARE_TR_FUNCTIONS(FlowChart)
};

} // namespace

// Only the flow axis title takes a parameter: the unit is filled into its %1.
TChartTexts FlowChartTexts(const QString &flowUnit)
{
    TChartTexts t;
    t.flowAxis = FlowChart::tr("Durchfluss [%1]").arg(flowUnit);
    t.climateAxis = FlowChart::tr("Klima");
    t.channel[0] = FlowChart::tr("Kanal 1");
    t.channel[1] = FlowChart::tr("Kanal 2");
    t.setFlow = FlowChart::tr("Sollwert");
    t.fault = FlowChart::tr("Flusskontrolle: Fehler");
    t.temperature = FlowChart::tr("Temperatur [°C]");
    t.humidity = FlowChart::tr("Feuchte [%]");
    t.pressure = FlowChart::tr("Luftdruck [mbar]");
    t.empty = FlowChart::tr("Kein Verlauf gelesen");
    return t;
}

// Tests the bits of value 2 and 4: flags 2, 4 or 6 report a fault, 0 or 1 do not.
bool FlowCheckFault(int flowFlag)
{
    return (flowFlag & 6) != 0;
}

// Scans the flow samples of active channels only and returns the log index of the sample closest
// to t. On a tie the first one found wins, so channel 1 beats channel 2. Climate samples are never
// searched, and -1 means no active channel holds a sample.
int TFlowChartModel::NearestEntry(double t) const
{
    int best = -1;
    double bestDist = 0;
    for (const TChartChannel &ch : channel) {
        if (!ch.active)
            continue;
        for (const TChartSample &s : ch.flow) {
            const double d = std::fabs(s.t - t);
            if (best < 0 || d < bestDist) {
                best = s.entry;
                bestDist = d;
            }
        }
    }
    return best;
}

TFlowChartModel BuildFlowChart(const T_SAMPLEDATA &rec, double tolerance)
{
    TFlowChartModel m;
    m.flowUnit = FlowUnitText(rec.iSetFlags);
    m.flowDecimals = 2;
    // Each time is paired with its log index, so the sort keeps every sample linked back to its
    // entry in aSL.
    QList<QPair<QDateTime, int>> entries;
    for (int i = 0; i < rec.aSL.size(); ++i) {
        const QDateTime when = EntryTime(rec.aSL.at(i));
        if (when.isValid())
            entries.append({when, i});
    }
    // The log is written in time order; a clock set back during sampling must not fold the axis.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // With no readable entry both channels stay inactive, so isEmpty() is true and PaintFlowChart
    // shows the empty text.
    if (entries.isEmpty())
        return m;
    m.start = entries.first().first;
    // Taken between the first and last entry after sorting, so the span is never negative.
    m.spanSeconds = double(m.start.secsTo(entries.last().first));
    bool anyClimate = false, anyPressure = false;
    for (int k = 0; k < 2; ++k) {
        TChartChannel &c = m.channel[k];
        c.active = ChannelSampled(rec.aDC[k]);
        // The list's colour of the channel, darkened to stand out on white; channel 2 darker still,
        // so that two channels of the same state stay apart.
        c.color = ChannelColor(rec, k).darker(k == 0 ? 150 : 230);
        c.setFlow = rec.aDC[k].sSetFlow;
    }
    for (const auto &[when, i] : entries) {
        const T_SAMPLELOG &e = rec.aSL.at(i);
        // QDateTime includes the date, so times run on past midnight: 23:59:50 followed by
        // 00:00:10 on the next day gives t = 20.
        const double t = double(m.start.secsTo(when));
        for (int k = 0; k < 2; ++k) {
            TChartChannel &c = m.channel[k];
            if (!c.active)
                continue;
            // A non-finite flow is stored as 0, so the path never receives a NaN coordinate.
            const double v = std::isfinite(e.sFlow[k]) ? double(e.sFlow[k]) : 0.0;
            c.flow.append({t, v, i});
            // A fault sample repeats the flow point, so its marker sits on the curve.
            if (FlowCheckFault(e.iFlowFlag[k]))
                c.faults.append({t, v, i});
        }
        // Only temperature decides whether an entry has climate values. Humidity is taken along
        // unchecked, so the temperature and humidity lists always have the same length. Pressure
        // is added only when it is positive and finite.
        if (e.sTemperature > NoClimateTemperature && std::isfinite(e.sTemperature)) {
            anyClimate = true;
            m.temperature.append({t, double(e.sTemperature), i});
            m.humidity.append({t, double(e.sHumidity), i});
            if (e.sAirPressure > 0 && std::isfinite(e.sAirPressure)) {
                anyPressure = true;
                m.pressure.append({t, double(e.sAirPressure), i});
            }
        }
    }
    m.hasClimate = anyClimate;
    m.hasPressure = anyPressure;
    // The band is kept only when bit 8 of iSetFlags is set. A negative tolerance becomes 0, which
    // PaintFlowChart treats as no band.
    if (rec.iSetFlags & 8)
        m.tolerance = std::max(0.0, tolerance);
    return m;
}

// Picks the first step in the table that gives at most maxTicks - 1 intervals over the span. For
// example, with a span of 3600 s and maxTicks 6: 300 gives 12 intervals and 600 gives 6, both too
// many, so 900 (4 intervals) is chosen.
QList<TChartTick> TimeTicks(const QDateTime &start, double spanSeconds, int maxTicks)
{
    QList<TChartTick> out;
    if (!start.isValid() || maxTicks < 1)
        return out;
    const double span = std::max(0.0, spanSeconds);
    static const int steps[] = {1,   2,   5,    10,   15,   30,    60,    120,   300,
                                600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    int step = 86400;
    for (int s : steps) {
        if (span / s <= maxTicks - 1) {
            step = s;
            break;
        }
    }
    // For spans beyond the table the step is whole days. For example, 864000 s (10 days) with
    // maxTicks 4 gives ceil(10 / 3) = 4-day steps.
    if (span / step > maxTicks - 1) // longer than the table: whole days
        step = 86400 * int(std::ceil(span / 86400.0 / std::max(1, maxTicks - 1)));
    // Ticks at round times of day: the first multiple of the step at or after the start.
    const qint64 startSec = qint64(start.time().msecsSinceStartOfDay() / 1000);
    // Offset from the start to the first round time. For example, a start at 10:07:20 (36440 s)
    // with step 900 rounds up to 36900 (10:15), so the first tick is at 460.
    qint64 first = ((startSec + step - 1) / step) * step - startSec;
    const bool seconds = step < 60;
    // Ticks stay within [0, floor(span)], and there are never more than maxTicks of them.
    for (qint64 t = first; t <= qint64(std::floor(span)) && out.size() < maxTicks; t += step) {
        const QDateTime at = start.addSecs(t);
        QString label = at.time().toString(seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        // At midnight, or whenever the step is a day or more, the label becomes the locale's short
        // date; the time is appended only for steps shorter than a day.
        if (at.time().msecsSinceStartOfDay() == 0 || step >= 86400)
            label = QLocale().toString(at.date(), QLocale::ShortFormat)
                    + (step >= 86400 ? QString() : QLatin1Char(' ') + label);
        out.append({double(t), label});
    }
    return out;
}

// For example, lo 0, hi 7.3 and maxTicks 5 give a rough step of 1.825, which becomes step 2 with 0
// decimals and ticks 0, 2, 4 and 6. The first tick is the first multiple of the step at or above
// lo, and no tick lies beyond hi.
QList<TChartTick> ValueTicks(double lo, double hi, int maxTicks, int minDecimals)
{
    QList<TChartTick> out;
    if (!std::isfinite(lo) || !std::isfinite(hi) || maxTicks < 2)
        return out;
    if (hi < lo)
        std::swap(lo, hi);
    // A range of zero width is widened to one unit, so the step stays positive and the loop ends.
    if (hi - lo < 1e-12)
        hi = lo + 1;
    const double step = NiceStep((hi - lo) / (maxTicks - 1));
    const int decimals = std::max(minDecimals, DecimalsOf(step));
    const QLocale locale;
    // The 1e-9 margins keep a tick that lies exactly on lo or hi despite rounding.
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + step * 1e-9 && out.size() < maxTicks; v += step) {
        // A value within a billionth of a step of zero is shown as 0, so no label reads "-0".
        const double shown = std::fabs(v) < step * 1e-9 ? 0.0 : v;
        out.append({shown, locale.toString(shown, 'f', decimals)});
    }
    return out;
}

// Non-finite values are skipped. When nothing finite remains, the range is 0 to 1, so hi is always
// above lo, as TPlot::map needs.
void ValueRange(const QList<TChartSample> &samples, QList<double> extra, double &lo, double &hi)
{
    bool any = false;
    auto take = [&](double v) {
        if (!std::isfinite(v))
            return;
        if (!any) {
            lo = hi = v;
            any = true;
        } else {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    for (const TChartSample &s : samples)
        take(s.value);
    for (double v : extra)
        take(v);
    if (!any) {
        lo = 0;
        hi = 1;
        return;
    }
    // The padding is 8 % of the range, or for a single value 10 % of its magnitude but at least
    // 0.1. For example, samples all at 2.0 give a pad of 0.2 and a range of 1.8 to 2.2.
    const double pad = hi > lo ? (hi - lo) * 0.08 : std::max(std::fabs(hi) * 0.1, 0.1);
    hi += pad;
    // Flows and climate values near zero keep zero as their floor.
    lo = (lo >= 0 && lo - pad < 0) ? 0 : lo - pad;
}

namespace {

// Maps seconds after the start and a value to a pixel in inner, with values growing upward. hi
// must differ from lo.
struct TPlot
{
    QRectF inner;
    double span = 1;
    double lo = 0, hi = 1;
    QPointF map(double t, double v) const
    {
        // With no positive span every point lands at the horizontal centre.
        const double x = inner.left() + (span > 0 ? t / span : 0.5) * inner.width();
        const double y = inner.bottom() - (v - lo) / (hi - lo) * inner.height();
        return {x, y};
    }
};

// A single sample is drawn as a filled dot of radius width + 1.5, since a path holding only a
// moveTo draws nothing. The brush is reset afterwards.
void DrawSeries(QPainter &p, const TPlot &plot, const QList<TChartSample> &samples, const QColor &color, qreal width,
                Qt::PenStyle style = Qt::SolidLine)
{
    if (samples.isEmpty())
        return;
    p.setPen(QPen(color, width, style, Qt::RoundCap, Qt::RoundJoin));
    if (samples.size() == 1) {
        const QPointF pt = plot.map(samples.first().t, samples.first().value);
        p.setBrush(color);
        p.drawEllipse(pt, width + 1.5, width + 1.5);
        p.setBrush(Qt::NoBrush);
        return;
    }
    QPainterPath path;
    path.moveTo(plot.map(samples.first().t, samples.first().value));
    for (int i = 1; i < samples.size(); ++i)
        path.lineTo(plot.map(samples.at(i).t, samples.at(i).value));
    p.drawPath(path);
}

// Y labels are right-aligned in a 200 px box ending 6 px left of the plot. X labels are drawn only
// when xLabels is set; grid lines are drawn either way.
void DrawAxes(QPainter &p, const TPlot &plot, const QList<TChartTick> &yTicks, const QList<TChartTick> &xTicks,
              bool xLabels, const QString &yTitle, const QFontMetricsF &fm)
{
    const QColor grid(225, 225, 225);
    const QColor axis(90, 90, 90);
    for (const TChartTick &tk : yTicks) {
        const double y = plot.map(0, tk.at).y();
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(plot.inner.left(), y), QPointF(plot.inner.right(), y));
        p.setPen(axis);
        p.drawText(QRectF(plot.inner.left() - 200 - 6, y - fm.height() / 2, 200, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, tk.label);
    }
    for (const TChartTick &tk : xTicks) {
        // Only x is used; passing plot.lo for the value is arbitrary.
        const double x = plot.map(tk.at, plot.lo).x();
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(x, plot.inner.top()), QPointF(x, plot.inner.bottom()));
        if (xLabels) {
            p.setPen(axis);
            p.drawText(QRectF(x - 100, plot.inner.bottom() + 4, 200, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       tk.label);
        }
    }
    p.setPen(QPen(axis, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot.inner);
    p.save();
    // Offsets the rotated title by the width of "00000.000" plus one line height, matching the
    // left margin PaintFlowChart reserves.
    p.translate(plot.inner.left() - fm.horizontalAdvance(QStringLiteral("00000.000")) - fm.height(),
                plot.inner.center().y());
    p.rotate(-90);
    // the title may reach beyond a low plot rather than be cut
    const double titleWidth = std::max(plot.inner.height(), fm.horizontalAdvance(yTitle) + 4);
    p.drawText(QRectF(-titleWidth / 2, -fm.height() / 2, titleWidth, fm.height()), Qt::AlignCenter, yTitle);
    p.restore();
}

} // namespace

// Both early exits return an empty rectangle, so the caller has no plot to map the mouse into. The
// painter state is saved here and restored on every return.
QRectF PaintFlowChart(QPainter &p, const QRectF &area, const TFlowChartModel &model, const TChartTexts &texts,
                      const QLocale &locale, int hoverEntry, const T_SAMPLEDATA *rec)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const QFontMetricsF fm(p.font());
    if (model.isEmpty() || area.width() < 120 || area.height() < 80) {
        // Nothing to draw, or no room for it: the text says so where it fits.
        p.setPen(QColor(90, 90, 90));
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, texts.empty);
        p.restore();
        return QRectF();
    }

    // Reserves the tick-label width plus two line heights, which leaves room for the rotated axis
    // title drawn by DrawAxes.
    const double leftMargin = fm.horizontalAdvance(QStringLiteral("00000.000")) + 2 * fm.height() + 4;
    const double rightMargin = fm.horizontalAdvance(QStringLiteral("0000")) + 8;
    const double legendHeight = fm.height() + 8;
    const double tickHeight = fm.height() + 8;
    QRectF content = area.adjusted(leftMargin, legendHeight + 4, -rightMargin, -(tickHeight + 4));
    QRectF flowRect = content, climateRect;
    if (model.hasClimate) {
        const double gap = tickHeight;
        // The climate plot takes 30 % of the content height, at least 40 px, and is separated from
        // the flow plot by one tick-label height.
        const double climateHeight = std::max(40.0, content.height() * 0.3);
        flowRect.setBottom(content.bottom() - climateHeight - gap);
        climateRect = QRectF(content.left(), flowRect.bottom() + gap, content.width(), climateHeight);
    }
    // Checked after the split, so a climate plot that squeezes the flow plot below 24 px also
    // leaves the area blank.
    if (content.width() < 40 || flowRect.height() < 24) {
        // Too small for axes and curves: an empty white area rather than a squashed chart.
        p.restore();
        return QRectF();
    }
    // The span is at least 1 for the plots. TimeTicks still receives the raw span.
    const double span = model.spanSeconds > 0 ? model.spanSeconds : 1;
    // Allows as many time ticks as date-and-time labels plus 12 px fit across the width, but at
    // least 2.
    const int maxXTicks =
        std::max(2, int(content.width() / (fm.horizontalAdvance(QStringLiteral("00.00.00 00:00")) + 12)));
    const QList<TChartTick> xTicks = TimeTicks(model.start, model.spanSeconds, maxXTicks);

    // Flow plot.
    TPlot flow;
    flow.inner = flowRect;
    flow.span = span;
    // The flow scale covers both active channels, their set flows and, with a band, its edges, so
    // set lines and bands stay inside the plot.
    QList<TChartSample> all;
    QList<double> extra;
    for (const TChartChannel &c : model.channel) {
        if (!c.active)
            continue;
        all += c.flow;
        extra << c.setFlow;
        if (model.tolerance > 0)
            extra << c.setFlow * (1 + model.tolerance) << c.setFlow * (1 - model.tolerance);
    }
    ValueRange(all, extra, flow.lo, flow.hi);
    // Allows one tick per two line heights, but at least 3.
    const int maxYTicks = std::max(3, int(flowRect.height() / (fm.height() * 2)));
    const QList<TChartTick> yTicks = ValueTicks(flow.lo, flow.hi, maxYTicks);
    if (!yTicks.isEmpty()) {
        flow.lo = std::min(flow.lo, yTicks.first().at);
        flow.hi = std::max(flow.hi, yTicks.last().at);
    }
    // The flow plot labels its time ticks only when no climate plot below carries them.
    DrawAxes(p, flow, yTicks, xTicks, !model.hasClimate, texts.flowAxis, fm);
    // Clips slightly outside the plot, so thick lines and dots on the border are not cut in half.
    p.setClipRect(flowRect.adjusted(-4, -4, 4, 4));
    for (const TChartChannel &c : model.channel) {
        if (!c.active)
            continue;
        // The band is drawn only for a positive set flow and covers the whole time axis at alpha
        // 40. The dashed set line below is drawn in any case.
        if (model.tolerance > 0 && c.setFlow > 0) {
            QColor band = c.color;
            band.setAlpha(40);
            const QPointF a = flow.map(0, c.setFlow * (1 + model.tolerance));
            const QPointF b = flow.map(span, c.setFlow * (1 - model.tolerance));
            p.fillRect(QRectF(a, b).normalized().intersected(flowRect), band);
        }
        p.setPen(QPen(c.color.darker(120), 1.2, Qt::DashLine));
        const double y = flow.map(0, c.setFlow).y();
        p.drawLine(QPointF(flowRect.left(), y), QPointF(flowRect.right(), y));
    }
    // Curves are drawn after the bands and set lines, and fault dots after the curves, so each
    // lies on top of the one before.
    for (const TChartChannel &c : model.channel)
        if (c.active)
            DrawSeries(p, flow, c.flow, c.color, 2.0);
    for (const TChartChannel &c : model.channel) {
        if (!c.active)
            continue;
        p.setPen(QPen(QColor(200, 0, 0), 1.6));
        p.setBrush(QColor(255, 80, 80));
        for (const TChartSample &s : c.faults)
            p.drawEllipse(flow.map(s.t, s.value), 3.5, 3.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setClipping(false);

    // Climate plot: temperature and humidity share a scale of their own; pressure, far from both,
    // is scaled into the same plot and labelled on the right.
    if (model.hasClimate) {
        TPlot climate;
        climate.inner = climateRect;
        climate.span = span;
        // The scale comes from temperature and humidity together; pressure gets its own range
        // below.
        ValueRange(model.temperature + model.humidity, {}, climate.lo, climate.hi);
        const QList<TChartTick> cTicks =
            ValueTicks(climate.lo, climate.hi, std::max(2, int(climateRect.height() / (fm.height() * 1.6))));
        if (!cTicks.isEmpty()) {
            climate.lo = std::min(climate.lo, cTicks.first().at);
            climate.hi = std::max(climate.hi, cTicks.last().at);
        }
        DrawAxes(p, climate, cTicks, xTicks, true, texts.climateAxis, fm);
        p.setClipRect(climateRect.adjusted(-3, -3, 3, 3));
        DrawSeries(p, climate, model.temperature, QColor(220, 110, 0), 1.5);
        DrawSeries(p, climate, model.humidity, QColor(0, 130, 160), 1.5);
        if (model.hasPressure) {
            // The copy keeps the climate rectangle and span; only lo and hi are replaced.
            TPlot pressure = climate;
            ValueRange(model.pressure, {}, pressure.lo, pressure.hi);
            if (pressure.hi - pressure.lo < 10) { // a steady pressure is a flat line, not noise blown up
                // For example, samples of 1012 and 1015 pad to about 1011.8 to 1015.2, which is
                // under 10 wide, so the range becomes 1008.5 to 1018.5 around 1013.5.
                const double mid = (pressure.hi + pressure.lo) / 2;
                pressure.lo = mid - 5;
                pressure.hi = mid + 5;
            }
            DrawSeries(p, pressure, model.pressure, QColor(120, 120, 120), 1.2, Qt::DotLine);
            p.setClipping(false);
            p.setPen(QColor(120, 120, 120));
            QLocale plain = locale; // "1013", not "1.013"
            plain.setNumberOptions(QLocale::OmitGroupSeparator);
            // The pressure scale is shown only by its top and bottom values in the right margin,
            // rounded to whole numbers.
            p.drawText(QRectF(climateRect.right() + 3, climateRect.top() - fm.height() / 2, rightMargin, fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, plain.toString(pressure.hi, 'f', 0));
            p.drawText(
                QRectF(climateRect.right() + 3, climateRect.bottom() - fm.height() / 2, rightMargin, fm.height()),
                Qt::AlignLeft | Qt::AlignVCenter, plain.toString(pressure.lo, 'f', 0));
        }
        p.setClipping(false);
    }

    // Legend along the top.
    struct Item
    {
        QString text;
        QColor color;
        Qt::PenStyle style;
        bool dot;
    };
    QList<Item> items;
    for (int k = 0; k < 2; ++k)
        if (model.channel[k].active)
            items.append({texts.channel[k], model.channel[k].color, Qt::SolidLine, false});
    // The set-flow entry is always listed, even when no channel has a set line worth noting.
    items.append({texts.setFlow, QColor(90, 90, 90), Qt::DashLine, false});
    bool anyFault = false;
    for (const TChartChannel &c : model.channel)
        anyFault = anyFault || (c.active && !c.faults.isEmpty());
    if (anyFault)
        items.append({texts.fault, QColor(220, 0, 0), Qt::SolidLine, true});
    if (model.hasClimate) {
        items.append({texts.temperature, QColor(220, 110, 0), Qt::SolidLine, false});
        items.append({texts.humidity, QColor(0, 130, 160), Qt::SolidLine, false});
        if (model.hasPressure)
            items.append({texts.pressure, QColor(120, 120, 120), Qt::DotLine, false});
    }
    double x = flowRect.left();
    const double ly = area.top() + 4 + fm.height() / 2;
    for (const Item &it : items) {
        // The width is 22 px for the sample line and gap, plus the text, plus 14 px of spacing.
        // Once an item does not fit, it and all later items are left out.
        const double w = 22 + fm.horizontalAdvance(it.text) + 14;
        if (x + w > area.right() - 4)
            break;
        if (it.dot) {
            p.setPen(QPen(QColor(200, 0, 0), 1.6));
            p.setBrush(QColor(255, 80, 80));
            p.drawEllipse(QPointF(x + 9, ly), 3.5, 3.5);
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(QPen(it.color, 2, it.style));
            p.drawLine(QPointF(x, ly), QPointF(x + 18, ly));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(x + 22, ly - fm.height() / 2, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, it.text);
        x += w;
    }

    // Read-out of the entry under the mouse.
    if (rec && hoverEntry >= 0 && hoverEntry < rec->aSL.size()) {
        const T_SAMPLELOG &e = rec->aSL.at(hoverEntry);
        double t = -1;
        for (const TChartChannel &c : model.channel)
            for (const TChartSample &s : c.flow)
                if (s.entry == hoverEntry)
                    t = s.t;
        if (t >= 0) {
            const double hx = flow.map(t, flow.lo).x();
            p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
            // The hover line runs down through the climate plot when there is one.
            p.drawLine(QPointF(hx, flowRect.top()), QPointF(hx, (model.hasClimate ? climateRect : flowRect).bottom()));
            QStringList lines{e.sDate + QLatin1Char(' ') + e.sTime};
            // Flows are shown with one more decimal than flowDecimals.
            for (int k = 0; k < 2; ++k)
                if (model.channel[k].active)
                    lines << texts.channel[k] + QStringLiteral(": ")
                                 + locale.toString(double(e.sFlow[k]), 'f', model.flowDecimals + 1) + QLatin1Char(' ')
                                 + model.flowUnit;
            // Uses the same sentinel test as BuildFlowChart; pressure is appended only when it is
            // positive.
            if (e.sTemperature > NoClimateTemperature)
                lines << locale.toString(double(e.sTemperature), 'f', 1) + QStringLiteral(" °C, ")
                             + locale.toString(double(e.sHumidity), 'f', 1) + QStringLiteral(" %")
                             + (e.sAirPressure > 0
                                    ? QStringLiteral(", ") + locale.toString(double(e.sAirPressure), 'f', 1)
                                          + QStringLiteral(" mbar")
                                    : QString());
            double w = 0;
            for (const QString &l : lines)
                w = std::max(w, fm.horizontalAdvance(l));
            QRectF box(hx + 8, flowRect.top() + 6, w + 12, lines.size() * fm.height() + 8);
            // The box flips to the left of the hover line when it would pass the flow plot's right
            // edge.
            if (box.right() > flowRect.right())
                box.moveRight(hx - 8);
            p.setPen(QColor(120, 120, 120));
            p.setBrush(QColor(255, 255, 240, 235));
            p.drawRect(box);
            p.setPen(Qt::black);
            for (int i = 0; i < lines.size(); ++i)
                p.drawText(QRectF(box.left() + 6, box.top() + 4 + i * fm.height(), w + 4, fm.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
            p.setBrush(Qt::NoBrush);
        }
    }
    p.restore();
    return flowRect;
}
