/*
 * Paints a half-circle dial. Setters store range, value, mark, caption, formatting and indicator
 * settings, clamp counts and decimals, and call update(); paintEvent rebuilds the whole picture
 * from those fields each time. valueToAngle() maps a value to 180…0 degrees for the needle, the
 * ticks and the mark alike, so all three agree on the clamped position. The layout measures the
 * caption, the widest label and the value text first, then fits the largest radius that leaves
 * room for them.
 */
#include "widgets/semimeter.h"

#include "widgets/paintutil.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Angles run counter-clockwise from the positive x axis; y is subtracted because widget y grows
// downward, so 90 degrees points straight up.
QPointF polar(const QPointF &centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

} // namespace

TSemiMeter::TSemiMeter(QWidget *parent) : QWidget(parent), FIndicatorColor(0, 255, 0), FNeedleColor(200, 30, 30)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TSemiMeter::setRange(double minimum, double maximum)
{
    FMin = minimum;
    FMax = maximum;
    update();
}

void TSemiMeter::setValue(double value)
{
    if (value == FValue)
        return;
    FValue = value;
    update();
}

void TSemiMeter::setMark(double value)
{
    FMark = value;
    FHasMark = true;
    update();
}

void TSemiMeter::clearMark()
{
    FHasMark = false;
    update();
}

void TSemiMeter::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void TSemiMeter::setScaleIntervals(int intervals)
{
    // Keeping at least one interval also keeps paintEvent's divisions by FIntervals away from
    // zero.
    FIntervals = std::clamp(intervals, 1, 50);
    update();
}

void TSemiMeter::setLabelDecimals(int decimals)
{
    FLabelDecimals = std::clamp(decimals, 0, 6);
    update();
}

void TSemiMeter::setValueDecimals(int decimals)
{
    FValueDecimals = std::clamp(decimals, 0, 6);
    update();
}

void TSemiMeter::setValueText(const QString &text)
{
    FValueText = text;
    update();
}

QString TSemiMeter::valueText() const
{
    if (!FValueText.isEmpty())
        return FValueText;
    return locale().toString(FValue, 'f', FValueDecimals);
}

void TSemiMeter::setIndicatorVisible(bool visible)
{
    FIndicatorVisible = visible;
    update();
}

void TSemiMeter::setIndicatorOn(bool on)
{
    if (on == FIndicatorOn)
        return;
    FIndicatorOn = on;
    update();
}

void TSemiMeter::setIndicatorColor(const QColor &color)
{
    FIndicatorColor = color;
    update();
}

void TSemiMeter::setNeedleColor(const QColor &color)
{
    FNeedleColor = color;
    update();
}

double TSemiMeter::valueToAngle(double value, double minimum, double maximum)
{
    const double span = maximum - minimum;
    // A zero, infinite or NaN span, or a NaN value, leaves the needle at the left end. Otherwise
    // value 75 in 0..100 gives t = 0.75 and 45 degrees; a reversed range 100..0 puts 75 at 135
    // degrees.
    if (!(std::isfinite(span) && span != 0) || std::isnan(value))
        return 180.0;
    const double t = std::clamp((value - minimum) / span, 0.0, 1.0);
    return 180.0 - 180.0 * t;
}

QSize TSemiMeter::sizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 13, h * 10};
}

QSize TSemiMeter::minimumSizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 8, h * 6};
}

void TSemiMeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QColor textColor = palette().color(group, QPalette::WindowText);

    // Face plate.
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient pg(plate.topLeft(), plate.bottomLeft());
    pg.setColorAt(0, QColor(252, 252, 250));
    pg.setColorAt(1, QColor(228, 230, 232));
    p.setPen(QPen(QColor(150, 150, 155), 1));
    p.setBrush(pg);
    p.drawRoundedRect(plate, 6, 6);

    QFont labelFont = font();
    labelFont.setPointSizeF(labelFont.pointSizeF() * 0.85);
    const QFontMetricsF lfm(labelFont);
    const QFontMetricsF fm(font());
    QFont valueFont = font();
    valueFont.setBold(true);
    valueFont.setPointSizeF(font().pointSizeF() * 1.3);
    const QFontMetricsF vfm(valueFont);

    // Room: caption on top, labels around the arc, the value text below the pivot.
    const double margin = 6;
    const double captionH = FCaption.isEmpty() ? 0 : fm.height() + 2;
    double labelW = 0;
    // Each major label is formatted here only to find the widest, which sets the width kept free
    // on both sides of the arc.
    for (int i = 0; i <= FIntervals; ++i) {
        const double v = FMin + (FMax - FMin) * i / FIntervals;
        labelW = std::max(labelW, lfm.horizontalAdvance(locale().toString(v, 'f', FLabelDecimals)));
    }
    const double labelH = lfm.height();
    const double valueH = vfm.height();
    const double availW = plate.width() - 2 * margin - 2 * labelW - 8;
    // The value text goes below the pivot's hub, which is 7 % of the radius (at least 3 px).
    const double availH = (plate.height() - 2 * margin - captionH - labelH - 4 - valueH - 5) / 1.07;
    // The radius is the tighter of half the free width and the free height, but never under 10 px,
    // so a tiny widget overflows rather than collapsing.
    const double radius = std::max(10.0, std::min(availW / 2, availH));
    const double hubRadius = std::max(3.0, radius * 0.07);
    // A wide-and-low or narrow-and-tall plate leaves room over: the dial sits in its middle.
    const double spare = std::max(0.0, availH - radius);
    // With availW/2 = 80 and availH = 100 the radius is 80, and half of the 20 px spare goes above
    // the dial.
    const QPointF centre(plate.center().x(), plate.top() + margin + captionH + spare / 2 + labelH + 4 + radius);

    if (!FCaption.isEmpty()) {
        p.setPen(textColor);
        p.drawText(QRectF(plate.left() + margin, plate.top() + margin / 2, plate.width() - 2 * margin, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, FCaption);
    }

    // Scale band: light track, red zone above the mark.
    const double band = std::max(3.0, radius * 0.09);
    // The pen is centred on bandR, so the band's outer edge lies on radius; drawArc counts in
    // sixteenths of a degree, and 0 to 180·16 is the upper half.
    const double bandR = radius - band / 2;
    const QRectF arcRect(centre.x() - bandR, centre.y() - bandR, 2 * bandR, 2 * bandR);
    QPen trackPen(enabled ? QColor(185, 195, 205) : QColor(205, 205, 205), band, Qt::SolidLine, Qt::FlatCap);
    p.setPen(trackPen);
    p.setBrush(Qt::NoBrush);
    p.drawArc(arcRect, 0, 180 * 16);
    if (FHasMark) {
        const double aMark = valueToAngle(FMark, FMin, FMax);
        const double aEnd = valueToAngle(FMax, FMin, FMax);
        QPen zonePen(enabled ? QColor(225, 60, 50) : QColor(200, 160, 160), band, Qt::SolidLine, Qt::FlatCap);
        p.setPen(zonePen);
        // The zone runs counter-clockwise from the maximum's angle to the mark's: mark 80 in
        // 0..100 gives 36 degrees, so it covers 0 to 36.
        p.drawArc(arcRect, int(aEnd * 16), int((aMark - aEnd) * 16));
    }

    // Ticks and labels.
    const int minor = FIntervals <= 5 ? 5 : 2;
    p.setFont(labelFont);
    for (int i = 0; i <= FIntervals * minor; ++i) {
        const bool major = i % minor == 0;
        const double v = FMin + (FMax - FMin) * i / (FIntervals * minor);
        const double a = valueToAngle(v, FMin, FMax);
        // Ticks hang inward from the band's inner edge, 10 % of the radius long for major ones and
        // 5 % for minor ones.
        const double inner = radius - band - (major ? radius * 0.1 : radius * 0.05);
        p.setPen(QPen(textColor, major ? 1.6 : 1.0));
        p.drawLine(polar(centre, radius - band, a), polar(centre, inner, a));
        if (major) {
            const QString label = locale().toString(v, 'f', FLabelDecimals);
            const double w = lfm.horizontalAdvance(label);
            const QPointF at = polar(centre, radius + 4, a);
            // Anchor the label by the side that faces the scale.
            const double cx = at.x() + std::cos(a * std::numbers::pi / 180.0) * w / 2;
            const double cy = at.y() - std::sin(a * std::numbers::pi / 180.0) * labelH / 2;
            p.drawText(QRectF(cx - w / 2 - 1, cy - labelH / 2, w + 2, labelH), Qt::AlignCenter, label);
        }
    }

    // Mark: a small triangle pointing at the scale from outside.
    if (FHasMark) {
        const double a = valueToAngle(FMark, FMin, FMax);
        const double s = std::max(4.0, radius * 0.06);
        const QPointF tip = polar(centre, radius + 1, a);
        // The base corners sit 1.6 s further out and ±0.8 s along the arc; multiplying by
        // 180/(π·radius) turns that arc length into degrees.
        const QPointF l = polar(centre, radius + 1 + s * 1.6, a + s * 0.8 * 180.0 / (std::numbers::pi * radius));
        const QPointF r = polar(centre, radius + 1 + s * 1.6, a - s * 0.8 * 180.0 / (std::numbers::pi * radius));
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? QColor(210, 30, 30) : QColor(190, 150, 150));
        p.drawPolygon(QPolygonF({tip, l, r}));
    }

    // Needle: a tapered pointer with a faint shadow.
    const double a = needleAngle();
    const double len = radius - band - 2;
    const double wBase = std::max(2.0, radius * 0.045);
    auto needle = [&](const QPointF &c) {
        const QPointF tip = polar(c, len, a);
        // The needle is a kite with its widest point at the pivot and a short tail behind it, as
        // long as the hub radius.
        const QPointF tail = polar(c, hubRadius, a + 180);
        const QPointF s1 = polar(c, wBase, a + 90);
        const QPointF s2 = polar(c, wBase, a - 90);
        return QPolygonF({tip, s1, tail, s2});
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the same shape offset 1.5 px down and right and drawn first, so the needle
    // covers it; the hub then covers the needle's base.
    p.drawPolygon(needle(centre + QPointF(1.5, 1.5)));
    const QColor needleColor = enabled ? FNeedleColor : QColor(150, 150, 150);
    p.setBrush(needleColor);
    p.setPen(QPen(needleColor.darker(140), 0.8));
    p.drawPolygon(needle(centre));
    SorvexPaint::drawHub(p, centre, hubRadius, QColor(70, 70, 75));

    // Value text below the pivot.
    p.setFont(valueFont);
    p.setPen(textColor);
    // The value text starts 2 px below the hub, inside the height kept for it in availH.
    const QRectF valueRect(plate.left() + margin, centre.y() + hubRadius + 2, plate.width() - 2 * margin, valueH);
    p.drawText(valueRect, Qt::AlignHCenter | Qt::AlignTop, valueText());

    if (FIndicatorVisible) {
        const double d = std::max(8.0, fm.height() * 0.9);
        // The indicator lamp sits in the bottom-left corner; when off it is drawn unlit in a
        // gray-green rather than in its colour.
        const QRectF lamp(plate.left() + margin, plate.bottom() - margin - d, d, d);
        SorvexPaint::drawLamp(p, lamp, FIndicatorOn ? FIndicatorColor : QColor(120, 125, 120), FIndicatorOn, enabled);
    }
}
