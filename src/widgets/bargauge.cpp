/*
 * Draws a horizontal gauge: a sunken rounded track, a gradient fill covering the position's share
 * of the FMin … FMax range, and an optional centred caption. Each setter keeps the position inside
 * the range and repaints only on a change. The static fillWidth holds the pixel arithmetic that
 * paintEvent uses.
 */
#include "widgets/bargauge.h"

#include "widgets/paintutil.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// The fill colour starts as pure green.
TBarGauge::TBarGauge(QWidget *parent) : QWidget(parent), FColor(0, 255, 0)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TBarGauge::setRange(int minimum, int maximum)
{
    // Reversed bounds are swapped, so setRange(100, 0) gives 0 … 100; the position is then pulled
    // into the new range.
    if (maximum < minimum)
        std::swap(minimum, maximum);
    FMin = minimum;
    FMax = maximum;
    FPosition = std::clamp(FPosition, FMin, FMax);
    update();
}

void TBarGauge::setPosition(int position)
{
    position = std::clamp(position, FMin, FMax);
    if (position == FPosition)
        return;
    FPosition = position;
    update();
}

void TBarGauge::setColor(const QColor &color)
{
    if (color == FColor)
        return;
    FColor = color;
    update();
}

void TBarGauge::setText(const QString &text)
{
    if (text == FText)
        return;
    FText = text;
    update();
}

double TBarGauge::fillFraction() const
{
    // A range with max equal to min counts as empty instead of dividing by zero.
    if (FMax <= FMin)
        return 0.0;
    return double(FPosition - FMin) / double(FMax - FMin);
}

int TBarGauge::fillWidth(int position, int minimum, int maximum, int width)
{
    if (maximum <= minimum || width <= 0)
        return 0;
    position = std::clamp(position, minimum, maximum);
    // Rounded to the nearest pixel: position 37 in 0 … 100 on a 150 px bar gives 55.5, which
    // becomes 56.
    return int(std::lround(double(position - minimum) * width / double(maximum - minimum)));
}

std::optional<QColor> TBarGauge::chargeLevelColor(int level)
{
    switch (level) {
    // Level 0 is red, 1–2 orange, 3 dark green and 4–5 bright green.
    case 0: return QColor(255, 0, 0);
    case 1:
    case 2: return QColor(248, 159, 71);
    case 3: return QColor(0, 128, 0);
    case 4:
    case 5: return QColor(0, 255, 0);
    default: return std::nullopt;
    }
}

QSize TBarGauge::sizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 8, h + 6};
}

QSize TBarGauge::minimumSizeHint() const
{
    const int h = fontMetrics().height();
    return {h * 2, std::max(8, h / 2)};
}

void TBarGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px outline on pixel centres, so antialiasing keeps it sharp.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Corners round at 3 px, or at a quarter of the height for thin gauges.
    const double radius = std::min(3.0, frame.height() / 4);

    // Sunken track.
    QLinearGradient tg(frame.topLeft(), frame.bottomLeft());
    tg.setColorAt(0, QColor(200, 202, 206));
    tg.setColorAt(1, QColor(240, 241, 243));
    p.setPen(QPen(QColor(120, 120, 125), 1));
    p.setBrush(tg);
    p.drawRoundedRect(frame, radius, radius);

    // The fill sits 1.5 px inside the outline, so the track's border stays visible around it.
    const QRectF inner = frame.adjusted(1.5, 1.5, -1.5, -1.5);
    const int w = fillWidth(FPosition, FMin, FMax, int(inner.width()));
    if (w > 0) {
        QColor c = FColor;
        // A disabled gauge blends its colour with grey through SorvexPaint::mix.
        if (!isEnabled())
            c = SorvexPaint::mix(c, QColor(180, 180, 180), 0.6);
        const QRectF fill(inner.left(), inner.top(), w, inner.height());
        QLinearGradient g(fill.topLeft(), fill.bottomLeft());
        g.setColorAt(0, SorvexPaint::mix(c, Qt::white, 0.35));
        g.setColorAt(0.45, c);
        g.setColorAt(1, c.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(fill, radius * 0.7, radius * 0.7);
    }
    if (!FText.isEmpty()) {
        // The caption colour follows the enabled state through the palette's colour groups.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(frame, Qt::AlignCenter, FText);
    }
}
