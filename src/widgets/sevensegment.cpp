/*
 * Draws a row of seven-segment digit cells. The text and the digit count are turned into cells on
 * every paint by layoutText(), which uses segmentsFor() for each character, attaches points to the
 * cell before them, and right-aligns and trims the result to the digit count. paintEvent() fits
 * the cells into a rounded panel and draws seven hexagonal segments and a point for each cell, in
 * the lit or the ghost colour. The setters only store state and ask for a repaint. setDigitCount()
 * also calls updateGeometry(), because the size hints scale with the count.
 */
#include "widgets/sevensegment.h"

#include "widgets/paintutil.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Used by the size hints, heightForWidth() and the paint fit; for example, a 40 px tall cell is
// 24.8 px wide.
constexpr double CellAspect = 0.62; // cell width / cell height
// Applied as x' = x - Slant*y. Because y is negative upward, the top of a 34 px digit shifts about
// 3 px to the right.
constexpr double Slant = 0.09;      // forward lean of the digits

// A segment as a hexagon between two points, `t` thick, pulled in by `gap` at both ends.
QPolygonF segmentPolygon(QPointF a, QPointF b, double t, double gap)
{
    // dir is the unit vector from a to b, and n is dir turned by 90 degrees, giving the segment's
    // sideways axis.
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-dir.y(), dir.x());
    // Both ends are pulled inward by gap, so segments that meet at a corner leave a thin dark seam
    // between them.
    a += dir * gap;
    b -= dir * gap;
    const double h = t / 2;
    // Six points: pointed tips at a and b, and long sides at distance h on either side of the
    // axis, so the segment is t wide and its tips are cut at 45 degrees.
    return QPolygonF({a, a + dir * h + n * h, b - dir * h + n * h, b, b - dir * h - n * h, a + dir * h - n * h});
}

} // namespace

// FOffColor is left invalid, so paintEvent derives the ghost colour from the on colour and the
// background.
TSevenSegment::TSevenSegment(QWidget *parent) : QWidget(parent), FOnColor(255, 45, 25), FBackground(28, 28, 30)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TSevenSegment::setText(const QString &text)
{
    // An unchanged text skips the repaint.
    if (text == FText)
        return;
    FText = text;
    update();
}

void TSevenSegment::setDigitCount(int count)
{
    // The count is clamped to 1..64, so 0 becomes 1; the size hints and the cell fit divide by or
    // multiply with it.
    count = std::clamp(count, 1, 64);
    if (count == FDigitCount)
        return;
    FDigitCount = count;
    // The size hints depend on the count, so the layout must ask for them again.
    updateGeometry();
    update();
}

void TSevenSegment::setOnColor(const QColor &color)
{
    FOnColor = color;
    update();
}

void TSevenSegment::setOffColor(const QColor &color)
{
    FOffColor = color;
    update();
}

void TSevenSegment::setBackgroundColor(const QColor &color)
{
    FBackground = color;
    update();
}

int TSevenSegment::segmentsFor(QChar ch)
{
    // Each entry is the bitmask for one digit, with bit 1<<s lighting segment s (a=1 ... g=64).
    static const int digits[10] = {
        SegA | SegB | SegC | SegD | SegE | SegF,        // 0
        SegB | SegC,                                    // 1
        SegA | SegB | SegD | SegE | SegG,               // 2
        SegA | SegB | SegC | SegD | SegG,               // 3
        SegB | SegC | SegF | SegG,                      // 4
        SegA | SegC | SegD | SegF | SegG,               // 5
        SegA | SegC | SegD | SegE | SegF | SegG,        // 6
        SegA | SegB | SegC,                             // 7
        SegA | SegB | SegC | SegD | SegE | SegF | SegG, // 8
        SegA | SegB | SegC | SegD | SegF | SegG,        // 9
    };
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return digits[u - u'0'];
    switch (u) {
    case u'-': return SegG;
    case u'_': return SegD;
    // The degree sign lights the upper square loop: a, b, f and g.
    case u'°': return SegA | SegB | SegF | SegG;
    case u'A':
    case u'a': return SegA | SegB | SegC | SegE | SegF | SegG;
    case u'B':
    case u'b': return SegC | SegD | SegE | SegF | SegG;
    case u'C': return SegA | SegD | SegE | SegF;
    case u'c': return SegD | SegE | SegG;
    case u'D':
    case u'd': return SegB | SegC | SegD | SegE | SegG;
    case u'E':
    case u'e': return SegA | SegD | SegE | SegF | SegG;
    case u'F':
    case u'f': return SegA | SegE | SegF | SegG;
    case u'G':
    case u'g': return SegA | SegC | SegD | SegE | SegF;
    case u'H': return SegB | SegC | SegE | SegF | SegG;
    case u'h': return SegC | SegE | SegF | SegG;
    case u'J':
    case u'j': return SegB | SegC | SegD | SegE;
    case u'L':
    case u'l': return SegD | SegE | SegF;
    case u'n':
    case u'N': return SegC | SegE | SegG;
    // Where the display has only one shape for a letter, both cases map to it, and O and S reuse
    // the patterns of 0 and 5.
    case u'O': return digits[0];
    case u'o': return SegC | SegD | SegE | SegG;
    case u'P':
    case u'p': return SegA | SegB | SegE | SegF | SegG;
    case u'r':
    case u'R': return SegE | SegG;
    case u'S':
    case u's': return digits[5];
    case u't':
    case u'T': return SegD | SegE | SegF | SegG;
    case u'U': return SegB | SegC | SegD | SegE | SegF;
    case u'u': return SegC | SegD | SegE;
    case u'y':
    case u'Y': return SegB | SegC | SegD | SegF | SegG;
    // Any other character, including a space, is a blank cell.
    default: return 0;
    }
}

QList<TSevenSegment::Cell> TSevenSegment::layoutText(const QString &text, int count)
{
    QList<Cell> cells;
    for (const QChar ch : text) {
        // Examples: "1.5" gives [1 with point, 5]; ".5" gives [blank with point, 5]; "1..2" gives
        // [1 with point, blank with point, 2].
        if (ch == u'.' || ch == u',') {
            // A point belongs to the cell before it; a leading or doubled point gets a blank cell.
            if (!cells.isEmpty() && !cells.last().point)
                cells.last().point = true;
            else
                cells.append(Cell{0, true});
            continue;
        }
        cells.append(Cell{segmentsFor(ch), false});
    }
    // A non-positive count gives no cells at all.
    if (count <= 0)
        return {};
    // Only the rightmost count cells are kept; "12345" on 4 digits shows "2345".
    if (cells.size() > count)
        cells = cells.mid(cells.size() - count);
    // Blank cells fill the front, so "7" on 4 digits shows three blanks and then 7.
    while (cells.size() < count)
        cells.prepend(Cell{});
    return cells;
}

QSize TSevenSegment::sizeHint() const
{
    // The height is twice the font's line height plus 8. With a 16 px font, h = 40, and 4 digits
    // give a width of int(4*40*0.62) + 13 = 112.
    const int h = fontMetrics().height() * 2 + 8;
    return {int(FDigitCount * h * CellAspect) + h / 3, h};
}

QSize TSevenSegment::minimumSizeHint() const
{
    const int h = 18;
    // The minimum is 18 px tall; 4 digits give int(44.64) + 6 = 50 px wide.
    return {int(FDigitCount * h * CellAspect) + 6, h};
}

int TSevenSegment::heightForWidth(int width) const
{
    // This roughly inverts the size-hint width formula and never goes below 12. For example, width
    // 112 with 4 digits gives 106 / 2.81, about 37.
    return std::max(12, int((width - 6) / (FDigitCount * CellAspect + 0.33)));
}

void TSevenSegment::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px antialiased outline on pixel centres.
    const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Panel: dark glass with a thin bevel.
    const double radius = std::min(all.height() / 8.0, 5.0);
    p.setPen(QPen(FBackground.lighter(220), 1));
    p.setBrush(FBackground);
    p.drawRoundedRect(all, radius, radius);

    // When disabled, lit segments are blended with the background at 0.55. Unlit segments use the
    // set off colour, or else the background blended with the on colour at 0.07.
    const QColor on = isEnabled() ? FOnColor : SorvexPaint::mix(FOnColor, FBackground, 0.55);
    const QColor off = FOffColor.isValid() ? FOffColor : SorvexPaint::mix(FBackground, FOnColor, 0.07);

    // Fit the cells into the panel, keeping their aspect, centred.
    const double pad = std::max(2.0, all.height() * 0.12);
    const QRectF inner = all.adjusted(pad, pad, -pad, -pad);
    double cellH = inner.height();
    double cellW = cellH * CellAspect;
    // Cells fill the inner height unless that makes the row too wide; then the width limits them.
    // An inner area of 80x40 with 4 digits gives 20 px wide cells that are 32.3 px tall.
    if (cellW * FDigitCount > inner.width()) {
        cellW = inner.width() / FDigitCount;
        cellH = cellW / CellAspect;
    }
    // Any spare width stays on the left.
    const double x0 = inner.right() - cellW * FDigitCount; // right-aligned like a counter
    const double y0 = inner.top() + (inner.height() - cellH) / 2;

    // For a 40 px cell: t = 4.4, gap = 0.79, w = 16.4, and hh = 34.7.
    const double t = cellH * 0.11; // segment thickness
    const double gap = t * 0.18;
    const double w = cellW * 0.66;     // digit width between segment centres
    const double hh = cellH - t * 1.2; // digit height between segment centres
    const QList<Cell> cs = cells();
    for (int i = 0; i < cs.size(); ++i) {
        const Cell &c = cs.at(i);
        // save() and restore() keep each cell's translate and shear from adding up across cells.
        p.save();
        // Origin at the bottom left of the digit; y runs up (negative), the shear leans it forward.
        p.translate(x0 + i * cellW + cellW * 0.08, y0 + cellH - t * 0.6);
        p.setTransform(QTransform(1, 0, -Slant, 1, 0, 0), true);
        // Segment axes start at x = t/2, so the left segments' half thickness lies right of the
        // origin.
        const QPointF bl(t / 2, 0), br(t / 2 + w, 0);
        const QPointF ml(t / 2, -hh / 2), mr(t / 2 + w, -hh / 2);
        const QPointF tl(t / 2, -hh), tr(t / 2 + w, -hh);
        // The array order matches the bit order, so seg[s] belongs to bit 1<<s.
        const QPolygonF seg[7] = {
            segmentPolygon(tl, tr, t, gap), // a
            segmentPolygon(tr, mr, t, gap), // b
            segmentPolygon(mr, br, t, gap), // c
            segmentPolygon(bl, br, t, gap), // d
            segmentPolygon(ml, bl, t, gap), // e
            segmentPolygon(tl, ml, t, gap), // f
            segmentPolygon(ml, mr, t, gap), // g
        };
        p.setPen(Qt::NoPen);
        for (int s = 0; s < 7; ++s) {
            p.setBrush((c.segments & (1 << s)) ? on : off);
            p.drawPolygon(seg[s]);
        }
        p.setBrush(c.point ? on : off);
        // The point sits right of the digit near the baseline with a radius of 0.6*t. Unlit, it is
        // drawn in the ghost colour.
        p.drawEllipse(QPointF(t / 2 + w + t * 1.15, -t * 0.1), t * 0.6, t * 0.6);
        p.restore();
    }
}
