/*
 * Colour and painting helpers for the kit's widgets: a contrast text colour, a linear blend, a
 * bezelled domed lamp and a pivot hub. Both draw functions save the painter on entry and restore
 * it on exit, so the pen, brush and antialiasing they set do not reach the caller.
 */
#include "widgets/paintutil.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace SorvexPaint {

QColor contrastText(const QColor &background)
{
    // Perceived brightness after ITU-R BT.601.
    const double y = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    // Yellow (1,1,0) gives y = 0.886 and dark text; pure blue gives 0.114 and light text.
    return y > 0.55 ? QColor(20, 20, 20) : QColor(250, 250, 250);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // An out-of-range t gives a or b; alpha is blended like the colour channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void drawLamp(QPainter &p, const QRectF &rect, const QColor &color, bool lit, bool enabled)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Only the largest square centred in rect is used, so the lamp stays circular in any rect.
    const double d = std::min(rect.width(), rect.height());
    const QRectF outer(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);

    // Bezel: darker at the bottom right, as if lit from the top left.
    QLinearGradient bezel(outer.topLeft(), outer.bottomRight());
    bezel.setColorAt(0, QColor(235, 235, 235));
    bezel.setColorAt(1, QColor(90, 90, 90));
    p.setPen(QPen(QColor(70, 70, 70, 160), std::max(1.0, d / 40)));
    p.setBrush(bezel);
    p.drawEllipse(outer.adjusted(0.5, 0.5, -0.5, -0.5));

    // For d = 40 the inset is 4.8 px, leaving a 30.4 px face inside the bezel.
    const double inset = std::max(1.5, d * 0.12);
    const QRectF face = outer.adjusted(inset, inset, -inset, -inset);
    QColor base = color;
    if (!enabled)
        base = mix(base, QColor(160, 160, 160), 0.6);
    // The hot spot is moved up and left, matching the bezel's top-left light.
    QRadialGradient g(face.center() - QPointF(face.width() * 0.18, face.height() * 0.18), face.width() * 0.75);
    // A lit lamp gets a 55 % white hot spot and a middle stop; an unlit one gets a faint 25 % spot
    // and a softer edge.
    if (lit) {
        g.setColorAt(0, mix(base, Qt::white, 0.55));
        g.setColorAt(0.45, base);
        g.setColorAt(1, base.darker(150));
    } else {
        g.setColorAt(0, mix(base, Qt::white, 0.25));
        g.setColorAt(1, base.darker(135));
    }
    p.setPen(QPen(base.darker(200), std::max(0.8, d / 50)));
    p.setBrush(g);
    p.drawEllipse(face);

    // Glassy highlight in the upper half.
    const QRectF hl(face.left() + face.width() * 0.2, face.top() + face.height() * 0.07, face.width() * 0.6,
                    face.height() * 0.4);
    QLinearGradient hg(hl.topLeft(), hl.bottomLeft());
    hg.setColorAt(0, QColor(255, 255, 255, lit ? 190 : 120));
    hg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawEllipse(hl);
    p.restore();
}

void drawHub(QPainter &p, const QPointF &centre, double radius, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    g.setColorAt(0, color.lighter(170));
    g.setColorAt(1, color.darker(130));
    p.setPen(QPen(color.darker(180), 1));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

} // namespace SorvexPaint
