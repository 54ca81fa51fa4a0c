/*
 * Paints a horizontal bar meter in three rows: caption and value text on top, then a track holding
 * the bar, then a ticked and labelled scale. Every setter stores its value and asks for a repaint.
 * paintEvent lays out the rows from the font height and maps values to pixels through
 * valueToLength, which the bar and the mark share. A limit mark tints the track beyond it and,
 * through currentBarColor, switches the bar to the over-mark colour. The range may be reversed,
 * and values outside it only stop the bar at the ends of the scale.
 */
#include "widgets/horizontalmeter.h"

#include "widgets/paintutil.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

THorizontalMeter::THorizontalMeter(QWidget *parent)
    : QWidget(parent), FBarColor(46, 139, 87), FOverMarkColor(220, 45, 35)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void THorizontalMeter::setRange(double minimum, double maximum)
{
    FMin = minimum;
    FMax = maximum;
    update();
}

void THorizontalMeter::setValue(double value)
{
    if (value == FValue)
        return;
    FValue = value;
    update();
}

void THorizontalMeter::setMark(double value)
{
    FMark = value;
    FHasMark = true;
    update();
}

void THorizontalMeter::clearMark()
{
    FHasMark = false;
    update();
}

void THorizontalMeter::setCaption(const QString &caption)
{
    FCaption = caption;
    update();
}

void THorizontalMeter::setScaleIntervals(int intervals)
{
    // Between 1 and 50 major intervals; the lower bound also keeps the tick loop from dividing by
    // zero.
    FIntervals = std::clamp(intervals, 1, 50);
    update();
}

void THorizontalMeter::setLabelDecimals(int decimals)
{
    FLabelDecimals = std::clamp(decimals, 0, 6);
    update();
}

void THorizontalMeter::setValueDecimals(int decimals)
{
    FValueDecimals = std::clamp(decimals, 0, 6);
    update();
}

void THorizontalMeter::setValueText(const QString &text)
{
    FValueText = text;
    update();
}

QString THorizontalMeter::valueText() const
{
    // A text set by the caller wins; otherwise the value is formatted in the widget's locale with
    // FValueDecimals places.
    if (!FValueText.isEmpty())
        return FValueText;
    return locale().toString(FValue, 'f', FValueDecimals);
}

void THorizontalMeter::setValueTextVisible(bool visible)
{
    FValueTextVisible = visible;
    update();
}

void THorizontalMeter::setBarColor(const QColor &color)
{
    FBarColor = color;
    update();
}

void THorizontalMeter::setOverMarkColor(const QColor &color)
{
    FOverMarkColor = color;
    update();
}

QColor THorizontalMeter::currentBarColor() const
{
    // With a reversed range the bar grows toward smaller values, so passing the mark means going
    // below it.
    const bool ascending = FMax >= FMin;
    const bool over = FHasMark && (ascending ? FValue > FMark : FValue < FMark);
    return over ? FOverMarkColor : FBarColor;
}

double THorizontalMeter::valueToLength(double value, double minimum, double maximum, double length)
{
    const double span = maximum - minimum;
    // A zero, infinite or NaN span, a NaN value or a non-positive length all give 0 rather than a
    // meaningless fraction.
    if (!(std::isfinite(span) && span != 0) || std::isnan(value) || length <= 0)
        return 0.0;
    // Example: range 0..10 on 200 px, value 2.5 gives 50 and value 12 stops at 200. For range
    // 10..0, value 7.5 gives (7.5 - 10) / -10 = 0.25, which is also 50.
    return std::clamp((value - minimum) / span, 0.0, 1.0) * length;
}

QSize THorizontalMeter::sizeHint() const
{
    const int h = fontMetrics().height();
    // Three and three-quarter text heights plus 8 px hold the value row, the bar and the scale;
    // with 16 px text that is 48 + 12 + 8 = 68.
    return {h * 16, h * 3 + h * 3 / 4 + 8};
}

QSize THorizontalMeter::minimumSizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 7, h * 3 + h * 3 / 4 + 8};
}

void THorizontalMeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QColor textColor = palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QFontMetricsF fm(font());
    QFont labelFont = font();
    // Scale labels use a font at 85 % of the widget's size.
    labelFont.setPointSizeF(labelFont.pointSizeF() * 0.85);
    const QFontMetricsF lfm(labelFont);

    // Rows: caption and value text; the bar; the scale with its labels.
    const double lh = fm.height();
    const double top = 2;
    QFont valueFont = font();
    valueFont.setBold(true);
    if (!FCaption.isEmpty()) {
        p.setPen(textColor);
        p.drawText(QRectF(2, top, width() - 4, lh), Qt::AlignLeft | Qt::AlignVCenter, FCaption);
    }
    if (FValueTextVisible) {
        p.setPen(textColor);
        p.setFont(valueFont);
        p.drawText(QRectF(2, top, width() - 4, lh), Qt::AlignRight | Qt::AlignVCenter, valueText());
        p.setFont(font());
    }

    // Half a label of room at both ends, so the end labels fit under the scale ends.
    const double endRoom = std::max(lfm.horizontalAdvance(locale().toString(FMin, 'f', FLabelDecimals)),
                                    lfm.horizontalAdvance(locale().toString(FMax, 'f', FLabelDecimals)))
                               / 2
                           + 2;
    // The bar is inset by endRoom on both sides, so the labels under the end ticks fit inside the
    // widget; its width never drops below 1 px.
    const QRectF bar(endRoom, top + lh + 3, std::max(1.0, width() - 2 * endRoom), lh * 1.05);

    // Track, with the zone above the mark tinted.
    QLinearGradient tg(bar.topLeft(), bar.bottomLeft());
    tg.setColorAt(0, QColor(205, 208, 212));
    tg.setColorAt(1, QColor(238, 240, 242));
    p.setPen(QPen(QColor(140, 140, 145), 1));
    p.setBrush(tg);
    p.drawRoundedRect(bar, 3, 3);
    if (FHasMark) {
        // The tint covers the track from the mark to its right end. It is drawn before the bar, so
        // the bar paints over it.
        const double mx = bar.left() + valueToLength(FMark, FMin, FMax, bar.width());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 80, 70, enabled ? 60 : 30));
        p.drawRect(QRectF(mx, bar.top() + 1, bar.right() - mx - 1, bar.height() - 2));
    }

    // The bar itself.
    const double len = valueToLength(FValue, FMin, FMax, bar.width() - 2);
    // Lengths under half a pixel are skipped, so a value at the minimum draws no bar.
    if (len > 0.5) {
        QColor c = currentBarColor();
        if (!enabled)
            c = SorvexPaint::mix(c, QColor(180, 180, 180), 0.6);
        const QRectF fill(bar.left() + 1, bar.top() + 1, len, bar.height() - 2);
        QLinearGradient g(fill.topLeft(), fill.bottomLeft());
        g.setColorAt(0, SorvexPaint::mix(c, Qt::white, 0.4));
        g.setColorAt(0.5, c);
        g.setColorAt(1, c.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(fill, 2, 2);
    }

    // Mark: a line across the bar with a small triangle above and below.
    if (FHasMark) {
        // The mark is drawn after the fill, so it stays visible on top of the bar.
        const double mx = bar.left() + valueToLength(FMark, FMin, FMax, bar.width());
        const QColor mc = enabled ? QColor(200, 20, 20) : QColor(180, 140, 140);
        p.setPen(QPen(mc, 2));
        p.drawLine(QPointF(mx, bar.top() - 1), QPointF(mx, bar.bottom() + 1));
        const double s = std::max(3.0, lh * 0.3);
        p.setPen(Qt::NoPen);
        p.setBrush(mc);
        p.drawPolygon(
            QPolygonF({QPointF(mx, bar.top()), QPointF(mx - s, bar.top() - s), QPointF(mx + s, bar.top() - s)}));
    }

    // Scale: ticks below the bar, labels under the major ticks.
    p.setFont(labelFont);
    // Example: with 5 intervals each one is split into 4, giving 21 ticks with majors at i = 0, 4,
    // ..., 20 and 6 labels; above 5 intervals each is split into 2.
    const int minor = FIntervals <= 5 ? 4 : 2;
    for (int i = 0; i <= FIntervals * minor; ++i) {
        const bool major = i % minor == 0;
        const double x = bar.left() + bar.width() * i / (FIntervals * minor);
        p.setPen(QPen(textColor, major ? 1.2 : 0.8));
        p.drawLine(QPointF(x, bar.bottom() + 2), QPointF(x, bar.bottom() + (major ? 6 : 4)));
        if (major) {
            // Labels are interpolated linearly from FMin on the left to FMax on the right, so a
            // reversed range puts the larger number on the left.
            const double v = FMin + (FMax - FMin) * i / (FIntervals * minor);
            const QString label = locale().toString(v, 'f', FLabelDecimals);
            const double w = lfm.horizontalAdvance(label) + 2;
            // Each label is centred on its tick, in a box 2 px wider than its text.
            p.drawText(QRectF(x - w / 2, bar.bottom() + 6, w, lfm.height()), Qt::AlignCenter, label);
        }
    }
}
