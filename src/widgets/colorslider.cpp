/*
 * Implements a slider drawn entirely by itself: a rounded groove filled from the minimum end to a
 * coloured handle, with optional end labels and ticks, horizontal or vertical. All geometry comes
 * from the font and current size through grooveRect, grooveStart and grooveLength. pixelForValue
 * and valueAtPixel convert between values and pixels, honouring invertedAppearance. FDragging and
 * FKeyChanged track a mouse drag or key change; each step emits userMoved, and the finished change
 * emits released. setPosition refuses outside values during a drag.
 */
#include "widgets/colorslider.h"

#include "widgets/paintutil.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

TColorSlider::TColorSlider(Qt::Orientation orientation, QWidget *parent) : QAbstractSlider(parent)
{
    setOrientation(orientation);
    // StrongFocus lets Tab and clicks give the slider the keyboard, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    // Fixed across the groove, expanding along it.
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                                : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
}

TColorSlider::TColorSlider(QWidget *parent) : TColorSlider(Qt::Horizontal, parent)
{}

void TColorSlider::setHandleColor(const QColor &color)
{
    if (color == FHandleColor)
        return;
    FHandleColor = color;
    update();
}

void TColorSlider::setEndLabels(const QString &minimumText, const QString &maximumText)
{
    FMinLabel = minimumText;
    FMaxLabel = maximumText;
    updateGeometry();
    update();
}

void TColorSlider::setTickCount(int count)
{
    // A negative count turns ticks off, the same as zero.
    FTickCount = std::max(0, count);
    updateGeometry();
    update();
}

bool TColorSlider::setPosition(int value)
{
    // While the operator drags, a value from the program is refused so the handle stays under the
    // mouse; the caller learns this from the false result.
    if (FDragging)
        return false;
    setValue(value);
    return true;
}

// Geometry. Horizontal: [min label] groove [max label], the minimum on the left. Vertical: max
// label on top, groove, min label at the bottom, the maximum at the top. invertedAppearance swaps
// the ends of the groove.

int TColorSlider::handleLength() const
{
    // Length of the handle along the groove: three quarters of a text line, at least 8 px.
    return std::max(8, fontMetrics().height() * 3 / 4);
}

int TColorSlider::handleThickness() const
{
    // Thickness of the handle across the groove: one and a half text lines, at least 14 px, so it
    // stands out beyond the thinner groove.
    return std::max(14, fontMetrics().height() * 3 / 2);
}

int TColorSlider::labelSpace() const
{
    return fontMetrics().height() / 2;
}

QRect TColorSlider::grooveRect() const
{
    const QFontMetrics fm = fontMetrics();
    const int thickness = std::max(4, fm.height() / 3);
    // Tick marks need 6 px beside the groove, so the groove's centre line shifts by half that away
    // from them.
    const int tickSpace = FTickCount > 0 ? 6 : 0;
    if (orientation() == Qt::Horizontal) {
        // Horizontal end labels take their text width plus a half-line gap out of the groove's
        // length.
        const int left = FMinLabel.isEmpty() ? 0 : fm.horizontalAdvance(FMinLabel) + labelSpace();
        const int right = FMaxLabel.isEmpty() ? 0 : fm.horizontalAdvance(FMaxLabel) + labelSpace();
        const int cy = (height() - tickSpace) / 2;
        // The groove never gets narrower than 1 px, even when the labels fill the widget.
        return QRect(left, cy - thickness / 2, std::max(1, width() - left - right), thickness);
    }
    // Vertical labels sit above and below the groove, taking one text line plus 2 px each.
    const int top = FMaxLabel.isEmpty() ? 0 : fm.height() + 2;
    const int bottom = FMinLabel.isEmpty() ? 0 : fm.height() + 2;
    const int cx = (width() - tickSpace) / 2;
    return QRect(cx - thickness / 2, top, thickness, std::max(1, height() - top - bottom));
}

int TColorSlider::grooveStart() const
{
    const QRect g = grooveRect();
    // Values start half a handle in, so a handle at either extreme still lies fully on the groove.
    return (orientation() == Qt::Horizontal ? g.left() : g.top()) + handleLength() / 2;
}

int TColorSlider::grooveLength() const
{
    const QRect g = grooveRect();
    const int along = orientation() == Qt::Horizontal ? g.width() : g.height();
    // This is the travel of the handle's centre: the groove less one handle length, never
    // negative.
    return std::max(0, along - handleLength());
}

int TColorSlider::pixelForValue(int value) const
{
    const int span = maximum() - minimum();
    // A range with a single value puts the handle at the groove start.
    if (span <= 0)
        return grooveStart();
    const double t = double(std::clamp(value, minimum(), maximum()) - minimum()) / span;
    // The minimum sits at the start (left) of a horizontal slider and at the end (bottom) of a
    // vertical one, unless the appearance is inverted.
    const bool minAtStart = (orientation() == Qt::Horizontal) != invertedAppearance();
    // Example: range 0 … 100, a groove from 0 to 208 px and a handle length of 8 give start 4 and
    // travel 200. Value 25 then lands at pixel 54 horizontally, or at 154 from the top on a
    // vertical, non-inverted slider.
    return grooveStart() + int(std::lround((minAtStart ? t : 1.0 - t) * grooveLength()));
}

int TColorSlider::valueAtPixel(int pixel) const
{
    const int len = grooveLength();
    if (len <= 0)
        return minimum();
    // Pixels past either end clamp to that end. This inverts pixelForValue, so pixel 54 in its
    // example gives 25 again.
    double t = std::clamp(double(pixel - grooveStart()) / len, 0.0, 1.0);
    const bool minAtStart = (orientation() == Qt::Horizontal) != invertedAppearance();
    if (!minAtStart)
        t = 1.0 - t;
    return minimum() + int(std::lround(t * (maximum() - minimum())));
}

QRect TColorSlider::handleRect() const
{
    const QRect g = grooveRect();
    const int c = pixelForValue(sliderPosition());
    const int len = handleLength();
    const int thick = handleThickness();
    if (orientation() == Qt::Horizontal)
        return QRect(c - (len - 1) / 2, g.center().y() - thick / 2, len, thick);
    return QRect(g.center().x() - thick / 2, c - (len - 1) / 2, thick, len);
}

int TColorSlider::pixelAlong(const QPoint &pos) const
{
    return orientation() == Qt::Horizontal ? pos.x() : pos.y();
}

QSize TColorSlider::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int tickSpace = FTickCount > 0 ? 6 : 0;
    if (orientation() == Qt::Horizontal) {
        int labels = 0;
        if (!FMinLabel.isEmpty())
            labels += fm.horizontalAdvance(FMinLabel) + labelSpace();
        if (!FMaxLabel.isEmpty())
            labels += fm.horizontalAdvance(FMaxLabel) + labelSpace();
        // About twelve text lines of groove plus the labels; the height fits the handle or a text
        // line, plus the tick space.
        return {fm.height() * 12 + labels, std::max(handleThickness(), fm.height()) + tickSpace + 4};
    }
    const int labelW = std::max(fm.horizontalAdvance(FMinLabel), fm.horizontalAdvance(FMaxLabel));
    const int labels = (FMinLabel.isEmpty() ? 0 : fm.height() + 2) + (FMaxLabel.isEmpty() ? 0 : fm.height() + 2);
    return {std::max(handleThickness() + tickSpace + 4, labelW + 2), fm.height() * 10 + labels};
}

QSize TColorSlider::minimumSizeHint() const
{
    const QSize s = sizeHint();
    const int h = fontMetrics().height();
    if (orientation() == Qt::Horizontal)
        return {s.width() - h * 8, s.height()};
    return {s.width(), s.height() - h * 6};
}

void TColorSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const bool horizontal = orientation() == Qt::Horizontal;
    const QColor textColor = palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QFontMetrics fm = fontMetrics();
    const QRectF g = QRectF(grooveRect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // End labels.
    p.setPen(textColor);
    if (horizontal) {
        // With inverted appearance the labels trade ends, so each end shows the label of the value
        // found there.
        if (!FMinLabel.isEmpty())
            p.drawText(QRectF(0, 0, g.left() - labelSpace() + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                       invertedAppearance() ? FMaxLabel : FMinLabel);
        if (!FMaxLabel.isEmpty())
            p.drawText(QRectF(g.right() + labelSpace(), 0, width() - g.right() - labelSpace(), height()),
                       Qt::AlignLeft | Qt::AlignVCenter, invertedAppearance() ? FMinLabel : FMaxLabel);
    } else {
        if (!FMaxLabel.isEmpty())
            p.drawText(QRectF(0, 0, width(), fm.height()), Qt::AlignCenter,
                       invertedAppearance() ? FMinLabel : FMaxLabel);
        if (!FMinLabel.isEmpty())
            p.drawText(QRectF(0, height() - fm.height(), width(), fm.height()), Qt::AlignCenter,
                       invertedAppearance() ? FMaxLabel : FMinLabel);
    }

    // Groove, filled from the minimum end to the handle.
    const double r = std::min(g.width(), g.height()) / 2;
    p.setPen(QPen(QColor(130, 130, 135), 1));
    p.setBrush(enabled ? QColor(222, 224, 228) : QColor(232, 232, 232));
    p.drawRoundedRect(g, r, r);
    const int hc = pixelForValue(sliderPosition());
    // The minimum's pixel moves with orientation and inversion, so the fill always runs from the
    // minimum end to the handle.
    const int minEnd = pixelForValue(minimum());
    QRectF fill = g.adjusted(1, 1, -1, -1);
    if (horizontal) {
        fill.setLeft(std::min(minEnd, hc));
        fill.setRight(std::max(minEnd, hc));
    } else {
        fill.setTop(std::min(minEnd, hc));
        fill.setBottom(std::max(minEnd, hc));
    }
    p.setPen(Qt::NoPen);
    // The filled part uses the palette highlight, or grey when disabled.
    p.setBrush(enabled ? palette().color(QPalette::Active, QPalette::Highlight) : QColor(190, 190, 190));
    p.drawRoundedRect(fill, r - 1, r - 1);

    // Ticks along the side of the groove.
    if (FTickCount > 0) {
        p.setPen(QPen(textColor, 1));
        const QRect h = handleRect();
        // FTickCount counts intervals, so there are FTickCount + 1 marks: 4 over 0 … 100 gives
        // marks at 0, 25, 50, 75 and 100.
        for (int i = 0; i <= FTickCount; ++i) {
            const int v = minimum() + int(std::lround(double(maximum() - minimum()) * i / FTickCount));
            const int at = pixelForValue(v);
            // Marks go in the 6 px that grooveRect kept free, below the handle when horizontal and
            // to its right when vertical.
            if (horizontal)
                p.drawLine(QPointF(at, h.bottom() + 2), QPointF(at, h.bottom() + 6));
            else
                p.drawLine(QPointF(h.right() + 2, at), QPointF(h.right() + 6, at));
        }
    }

    // Handle: a rounded key in the handle colour with grip lines; the colour itself tells the
    // operator whether the slider may be moved, so it stays saturated when disabled.
    const QColor base = FHandleColor.isValid() ? FHandleColor : palette().color(QPalette::Button);
    QRectF hr = QRectF(handleRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient hg(horizontal ? hr.topLeft() : hr.topLeft(), horizontal ? hr.bottomLeft() : hr.topRight());
    // A darker face shows that the handle is being dragged.
    const QColor face = FDragging ? base.darker(112) : base;
    hg.setColorAt(0, SorvexPaint::mix(face, Qt::white, 0.45));
    hg.setColorAt(0.5, face);
    hg.setColorAt(1, face.darker(125));
    p.setPen(
        QPen(hasFocus() ? palette().color(QPalette::Highlight).darker(130) : face.darker(190), hasFocus() ? 2 : 1));
    p.setBrush(hg);
    p.drawRoundedRect(hr, 3, 3);
    p.setPen(QPen(SorvexPaint::mix(face.darker(170), face, 0.2), 1));
    const QPointF c = hr.center();
    for (int i = -1; i <= 1; ++i) {
        if (horizontal)
            p.drawLine(QPointF(c.x() + i * 2.5, c.y() - hr.height() * 0.22),
                       QPointF(c.x() + i * 2.5, c.y() + hr.height() * 0.22));
        else
            p.drawLine(QPointF(c.x() - hr.width() * 0.22, c.y() + i * 2.5),
                       QPointF(c.x() + hr.width() * 0.22, c.y() + i * 2.5));
    }
}

void TColorSlider::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a drag, and only when the range holds more than one value.
    if (event->button() != Qt::LeftButton || maximum() == minimum()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int along = pixelAlong(pos);
    const int before = sliderPosition();
    if (handleRect().contains(pos)) {
        // Grabbing the handle off-centre must not make it jump.
        FDragOffset = along - pixelForValue(sliderPosition());
    } else {
        // A press on the groove moves the handle there and goes on as a drag.
        FDragOffset = 0;
        setSliderPosition(valueAtPixel(along));
    }
    FDragging = true;
    // Marks the slider as pressed for QAbstractSlider until the release clears it again.
    setSliderDown(true);
    // userMoved fires only when the press changed the position; grabbing the handle where it is
    // emits nothing.
    if (sliderPosition() != before)
        emit userMoved(sliderPosition());
    update();
    event->accept();
}

void TColorSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!FDragging) {
        event->ignore();
        return;
    }
    // The offset keeps the grab point fixed. Grabbed 3 px right of centre with the pointer at 57,
    // the value is read at 54, which is 25 in the example at pixelForValue.
    const int v = valueAtPixel(pixelAlong(event->position().toPoint()) - FDragOffset);
    if (v != sliderPosition()) {
        setSliderPosition(v);
        emit userMoved(sliderPosition());
    }
    event->accept();
}

void TColorSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the left button's release ends the drag; releases of other buttons are passed on.
    if (!FDragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    FDragging = false;
    setSliderDown(false);
    update();
    // released carries the final value and is sent even when the drag ended where it began.
    emit released(value());
    event->accept();
}

void TColorSlider::keyPressEvent(QKeyEvent *event)
{
    // Keys do nothing during a mouse drag, so two inputs never move the slider at once.
    if (FDragging) {
        event->ignore();
        return;
    }
    const int before = value();
    // The base class handles the arrow, Page Up/Down, Home and End keys; only a change it makes
    // counts as a step.
    QAbstractSlider::keyPressEvent(event);
    if (value() != before) {
        // This flag makes the next real key release emit released.
        FKeyChanged = true;
        emit userMoved(value());
    }
}

void TColorSlider::keyReleaseEvent(QKeyEvent *event)
{
    // Held keys repeat; the change is finished when the key comes up.
    if (!event->isAutoRepeat() && FKeyChanged) {
        FKeyChanged = false;
        emit released(value());
        event->accept();
        return;
    }
    QAbstractSlider::keyReleaseEvent(event);
}

// Ignored wheel events pass on to the parent, so a scroll area around the slider still scrolls.
void TColorSlider::wheelEvent(QWheelEvent *event)
{
    // These sliders drive a pump and valves: scrolling the window past one must not move it.
    event->ignore();
}

void TColorSlider::changeEvent(QEvent *event)
{
    // The pressed state is reset too, so a later enable starts from an idle slider, and no
    // released signal is sent.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && FDragging) {
        // Disabled while dragged: the drag ends without a final value.
        FDragging = false;
        setSliderDown(false);
    }
    // Geometry depends on the font, so layouts must ask again for the size hints.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractSlider::changeEvent(event);
}
