// Painting helpers shared by the kit's widgets (not for use outside the kit).
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace SorvexPaint {

// Black or white, whichever reads better on the background.
QColor contrastText(const QColor &background);
// A colour between a and b; t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, double t);
// A round lamp in a bezel: a domed face in `color`, with a highlight; `lit` adds brightness.
void drawLamp(QPainter &p, const QRectF &rect, const QColor &color, bool lit, bool enabled = true);
// A rounded-ends needle-free pivot hub.
void drawHub(QPainter &p, const QPointF &centre, double radius, const QColor &color);

} // namespace SorvexPaint
