/*
 * Paints a round key on QAbstractButton, which keeps the press, check and click logic. The colour
 * setters store a field and call update(); paintEvent draws rim, face, highlight, focus ring and
 * text from those fields and from the button's state each time. hitButton() limits presses to the
 * inscribed circle, and both size hints come from the font.
 */
#include "widgets/roundbutton.h"

#include "widgets/paintutil.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

TRoundButton::TRoundButton(QWidget *parent) : TRoundButton(QString(), parent)
{}

TRoundButton::TRoundButton(const QString &text, QWidget *parent) : QAbstractButton(parent), FFaceColor(72, 74, 80)
{
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    // WA_Hover makes Qt repaint on mouse enter and leave, which the hover shade in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TRoundButton::setFaceColor(const QColor &color)
{
    FFaceColor = color;
    update();
}

void TRoundButton::setTextColor(const QColor &color)
{
    FTextColor = color;
    update();
}

QColor TRoundButton::textColor() const
{
    // The default face (72,74,80) has a brightness of about 0.29, so the text defaults to near
    // white.
    return FTextColor.isValid() ? FTextColor : SorvexPaint::contrastText(FFaceColor);
}

bool TRoundButton::hitButton(const QPoint &pos) const
{
    const QPointF c = QRectF(rect()).center();
    const double r = std::min(width(), height()) / 2.0;
    // Pixel centres are measured from the rect's centre: in a 40×40 button the corner pixel lies
    // 27.6 px away, beyond r = 20, so it does not press.
    return std::hypot(pos.x() + 0.5 - c.x(), pos.y() + 0.5 - c.y()) <= r;
}

QSize TRoundButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    const int textW = QFontMetrics(bold).horizontalAdvance(text());
    // Bold metrics match the painted text; with a 16 px line and 60 px of text the diameter is
    // max(40, 84) = 84.
    const int d = std::max(fm.height() * 5 / 2, textW + fm.height() * 3 / 2);
    return {d, d};
}

QSize TRoundButton::minimumSizeHint() const
{
    const int d = fontMetrics().height() + 8;
    return {d, d};
}

void TRoundButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    // A checked button is drawn sunk like a pressed one, and hover shading is dropped while it is
    // down.
    const bool down = isDown() || isChecked();
    const bool hover = enabled && underMouse() && !down;

    const double d = std::min(width(), height()) - 1.0;
    const QRectF outer((width() - d) / 2.0, (height() - d) / 2.0, d, d);

    // Rim: a dark ring the key sits in.
    QLinearGradient rim(outer.topLeft(), outer.bottomLeft());
    rim.setColorAt(0, QColor(60, 60, 64));
    rim.setColorAt(1, QColor(150, 150, 155));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(outer);

    // Face: domed when up, flatter and darker when pressed; faded when disabled.
    QColor face = FFaceColor;
    if (!enabled)
        face = SorvexPaint::mix(face, QColor(175, 175, 178), 0.55);
    else if (hover)
        face = face.lighter(112);
    const double inset = std::max(2.0, d * 0.07);
    QRectF faceRect = outer.adjusted(inset, inset, -inset, -inset);
    // Pressing shifts the face down and puts the gradient centre near the middle, which flattens
    // the dome.
    if (down)
        faceRect.translate(0, std::max(1.0, d * 0.015));
    QRadialGradient g(faceRect.center() - QPointF(0, faceRect.height() * (down ? 0.05 : 0.25)), faceRect.width() * 0.7);
    if (down) {
        g.setColorAt(0, face.darker(112));
        g.setColorAt(1, face.darker(135));
    } else {
        g.setColorAt(0, SorvexPaint::mix(face, Qt::white, 0.35));
        g.setColorAt(0.6, face);
        g.setColorAt(1, face.darker(140));
    }
    p.setBrush(g);
    p.setPen(QPen(face.darker(180), 1));
    p.drawEllipse(faceRect);
    if (!down) {
        // Soft highlight on the upper rim of the dome.
        QLinearGradient hl(faceRect.topLeft(), QPointF(faceRect.left(), faceRect.center().y()));
        hl.setColorAt(0, QColor(255, 255, 255, enabled ? 90 : 50));
        hl.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(hl);
        p.drawEllipse(faceRect.adjusted(faceRect.width() * 0.12, faceRect.height() * 0.04, -faceRect.width() * 0.12,
                                        -faceRect.height() * 0.45));
    }

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(outer.adjusted(1, 1, -1, -1));
    }

    // Text, shrunk when it would not fit the face.
    QFont f = font();
    f.setBold(true);
    const double room = faceRect.width() * 0.78;
    const double w = QFontMetricsF(f).horizontalAdvance(text());
    // Text wider than 78 % of the face shrinks in proportion, but not below 5 pt: room 50 and
    // width 80 at 10 pt give 6.25 pt. Fonts sized in pixels report a point size of -1 and are left
    // as they are.
    if (w > room && w > 0 && f.pointSizeF() > 0)
        f.setPointSizeF(std::max(5.0, f.pointSizeF() * room / w));
    p.setFont(f);
    QColor tc = textColor();
    if (!enabled)
        tc = SorvexPaint::mix(tc, face, 0.5);
    p.setPen(tc);
    p.drawText(faceRect, Qt::AlignCenter, text());
}
