/*
 * Shows a state lamp with optional text, either as a round lamp beside its label or as a
 * rectangular plate with the text on it. The lit state and the on and off colours are held here.
 * paintEvent takes its colour from currentColor() and passes the round shape to
 * SorvexPaint::drawLamp, while it paints the plate itself. A left-button press followed by a
 * release inside the widget emits clicked, and the plate is shifted down while pressed.
 */
#include "widgets/indicatorlamp.h"

#include "widgets/paintutil.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TIndicatorLamp::TIndicatorLamp(QWidget *parent) : TIndicatorLamp(QString(), parent)
{}

TIndicatorLamp::TIndicatorLamp(const QString &text, QWidget *parent)
    : QWidget(parent), FText(text), FOnColor(0, 255, 0), FOffColor(200, 200, 200)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TIndicatorLamp::setText(const QString &text)
{
    // Equal text returns early, which avoids a needless relayout.
    if (text == FText)
        return;
    FText = text;
    updateGeometry();
    update();
}

void TIndicatorLamp::setShape(Shape shape)
{
    FShape = shape;
    // The two shapes have different size hints, so the layout is asked to recompute.
    updateGeometry();
    update();
}

void TIndicatorLamp::setLit(bool lit)
{
    if (lit == FLit)
        return;
    FLit = lit;
    update();
}

void TIndicatorLamp::setOnColor(const QColor &color)
{
    FOnColor = color;
    update();
}

void TIndicatorLamp::setOffColor(const QColor &color)
{
    FOffColor = color;
    update();
}

void TIndicatorLamp::showColor(const QColor &color)
{
    // An invalid colour turns the lamp off and leaves the on colour as it was. A valid one becomes
    // the on colour and lights the lamp in a single repaint.
    if (!color.isValid()) {
        setLit(false);
        return;
    }
    FOnColor = color;
    FLit = true;
    update();
}

QSize TIndicatorLamp::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int h = fm.height();
    if (FShape == Shape::Round) {
        const int lamp = h + 4;
        // The round shape takes a square one text height plus 4 px wide, then half a text height
        // of gap and the text; with 16 px text the lamp is 20 px.
        const int textW = FText.isEmpty() ? 0 : fm.horizontalAdvance(FText) + h / 2 + 2;
        return {lamp + textW + 2, lamp + 2};
    }
    // The plate has three quarters of a text height of padding on each side, is at least two text
    // heights wide and is 1.5 text heights plus 4 px tall.
    const int pad = h * 3 / 4;
    return {std::max(fm.horizontalAdvance(FText) + 2 * pad, h * 2), h * 3 / 2 + 4};
}

QSize TIndicatorLamp::minimumSizeHint() const
{
    const int h = fontMetrics().height();
    if (FShape == Shape::Round)
        return {h, h};
    return {h * 2, h + 4};
}

QColor TIndicatorLamp::textColorOn(const QColor &background) const
{
    // Disabled text is the contrast colour blended halfway into the background, so it looks faded
    // on any plate colour.
    if (!isEnabled())
        return SorvexPaint::mix(SorvexPaint::contrastText(background), background, 0.5);
    return SorvexPaint::contrastText(background);
}

void TIndicatorLamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = currentColor();
    const int h = fontMetrics().height();

    if (FShape == Shape::Round) {
        // The lamp diameter is capped at the widget height less 2 px, and the lamp is centred
        // vertically.
        const double d = std::min<double>(height() - 2, h + 4);
        const QRectF lamp(1, (height() - d) / 2.0, d, d);
        SorvexPaint::drawLamp(p, lamp, c, FLit, isEnabled());
        if (!FText.isEmpty()) {
            const QRectF textRect(lamp.right() + h / 2.0, 0, width() - lamp.right() - h / 2.0, height());
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, FText);
        }
        return;
    }

    // Rectangular lamp: a rounded plate that glows in its colour, its text centred on it.
    QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // While pressed, the plate moves down one pixel as press feedback.
    if (FPressed)
        r.translate(0, 1);
    // The corner radius is a quarter of the plate height, at most 6 px.
    const double radius = std::min(r.height() / 4.0, 6.0);
    QColor base = c;
    if (!isEnabled())
        base = SorvexPaint::mix(base, QColor(170, 170, 170), 0.6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Lit uses three stops, lighter at the top, for a glow; unlit uses a flatter two-stop shade.
    if (FLit) {
        g.setColorAt(0, SorvexPaint::mix(base, Qt::white, 0.45));
        g.setColorAt(0.5, base);
        g.setColorAt(1, base.darker(125));
    } else {
        g.setColorAt(0, base.lighter(108));
        g.setColorAt(1, base.darker(112));
    }
    p.setPen(QPen(base.darker(FLit ? 170 : 140), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // The text colour is chosen against the plate colour, so it stays readable whatever colour is
    // shown.
    p.setPen(textColorOn(base));
    QFont f = font();
    if (FLit)
        f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, FText);
}

void TIndicatorLamp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        FPressed = true;
        update();
        // Accepting the event keeps the press from reaching the parent.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TIndicatorLamp::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only after a press began here, and clicked fires only if the pointer is
    // still inside, so dragging off the widget cancels the click.
    if (event->button() == Qt::LeftButton && FPressed) {
        FPressed = false;
        update();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
