/*
 * Builds a spin control from a child QLineEdit on the left and two arrow buttons painted on the
 * right. Arrow clicks, held arrows through a repeat timer, the wheel on the focused field, and
 * Up/Down/PageUp/PageDown keys all end in the subclass's canStep() and stepBy(). Keys are caught
 * on the widget and, through an event filter, on the field. FPressed records the held arrow and is
 * shared by painting, mouse release, the repeat timer and changeEvent(). Read-only and
 * typing-allowed together decide whether the field accepts typing.
 */
#include "widgets/stepedit.h"

#include "widgets/paintutil.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace {
// The frame is 1 px wide. A held arrow waits 350 ms before its first repeat and then steps every
// 60 ms.
constexpr int FrameWidth = 1;
constexpr int RepeatDelay = 350;
constexpr int RepeatInterval = 60;
} // namespace

TStepEdit::TStepEdit(QWidget *parent) : QWidget(parent)
{
    FEdit = new QLineEdit(this);
    // The widget paints the frame itself, so the field has none.
    FEdit->setFrame(false);
    // The filter lets stepping keys typed in the field reach handleStepKey() before the field uses
    // them. It also repaints the focus frame when the field gains or loses focus.
    FEdit->installEventFilter(this);
    setFocusProxy(FEdit);
    setFocusPolicy(Qt::WheelFocus);
    // FTypingAllowed starts false, so the field is read-only until a subclass allows typing.
    applyEditReadOnly();
    connect(FEdit, &QLineEdit::editingFinished, this, &TStepEdit::editingFinished);

    // A single repeating timer: it starts with RepeatDelay and repeatStep() shortens its interval
    // after the first timeout.
    FRepeat = new QTimer(this);
    connect(FRepeat, &QTimer::timeout, this, &TStepEdit::repeatStep);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

TStepEdit::~TStepEdit()
{
    // The field loses its focus while we are destroyed and would report editingFinished to a
    // half-destroyed spinner; cut the line before that happens.
    disconnect(FEdit, nullptr, this, nullptr);
    // The field outlives this body, since children are deleted later by the base destructor; its
    // events must no longer reach this eventFilter().
    FEdit->removeEventFilter(this);
}

void TStepEdit::setWrapping(bool wrapping)
{
    FWrapping = wrapping;
    // Repaint, because canStep() in subclasses may depend on wrapping, which changes the arrow
    // colours.
    update();
}

void TStepEdit::setReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    applyEditReadOnly();
    update();
}

void TStepEdit::setTypingAllowed(bool allowed)
{
    FTypingAllowed = allowed;
    applyEditReadOnly();
}

void TStepEdit::applyEditReadOnly()
{
    // The field is read-only when either the widget is read-only or typing is not allowed.
    FEdit->setReadOnly(FReadOnly || !FTypingAllowed);
}

int TStepEdit::buttonWidth() const
{
    // At least 14 px, otherwise 90% of the font height; a 20 px font gives 18.
    return std::max(14, fontMetrics().height() * 9 / 10);
}

QRect TStepEdit::upButtonRect() const
{
    const int bw = buttonWidth();
    const QRect inner = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    // The top half of the inner area, rounded down. With a height of 25, the inner area is 23, so
    // the up button gets 11 px and the down button 12.
    return QRect(inner.right() - bw + 1, inner.top(), bw, inner.height() / 2);
}

QRect TStepEdit::downButtonRect() const
{
    const QRect up = upButtonRect();
    const QRect inner = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    return QRect(up.left(), up.bottom() + 1, up.width(), inner.bottom() - up.bottom());
}

void TStepEdit::layoutEdit()
{
    const int m = FrameWidth + 2;
    // The field starts 2 px inside the frame and leaves room for the buttons plus 1 px for the
    // separator line. Both sizes are kept at least 1.
    FEdit->setGeometry(m, FrameWidth, std::max(1, width() - buttonWidth() - m - FrameWidth - 1),
                       std::max(1, height() - 2 * FrameWidth));
}

QSize TStepEdit::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    // Room for the subclass's widest text, but never less than three zeros.
    const int textW = std::max(fm.horizontalAdvance(sizeHintText()), fm.horizontalAdvance(QLatin1Char('0')) * 3);
    const int h = std::max(FEdit->sizeHint().height(), fm.height() + 6) + 2 * FrameWidth;
    return {textW + fm.horizontalAdvance(QLatin1Char(' ')) * 2 + 8 + buttonWidth() + 2 * FrameWidth, h};
}

QSize TStepEdit::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int h = std::max(FEdit->minimumSizeHint().height(), fm.height() + 4) + 2 * FrameWidth;
    return {fm.horizontalAdvance(QLatin1Char('0')) * 3 + buttonWidth() + 8, h};
}

void TStepEdit::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QPalette pal = palette();
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Field.
    const QColor base =
        enabled ? pal.color(QPalette::Active, QPalette::Base) : pal.color(QPalette::Disabled, QPalette::Window);
    // The field, as focus proxy, holds the real focus, and its focus decides the highlighted
    // frame.
    const bool focused = FEdit->hasFocus();
    p.setPen(QPen(focused ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid), focused ? 1.5 : 1));
    p.setBrush(base);
    p.drawRoundedRect(frame, 3, 3);

    // Arrow buttons.
    auto drawButton = [&](const QRect &r, int direction) {
        // An arrow looks disabled when the widget is disabled or read-only, or when the subclass
        // cannot step that way.
        const bool can = enabled && !FReadOnly && canStep(direction);
        const bool down = FPressed == direction;
        const QColor face = pal.color(QPalette::Button);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, down ? face.darker(118) : face.lighter(106));
        g.setColorAt(1, down ? face.darker(105) : face.darker(108));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(r);
        // A pressed arrow sits half a pixel lower.
        const QPointF c = QRectF(r).center() + QPointF(0, down ? 0.5 : 0);
        const double s = std::max(2.5, std::min(r.width(), r.height()) * 0.22);
        QPolygonF tri;
        if (direction > 0)
            tri << QPointF(c.x() - s * 1.2, c.y() + s * 0.6) << QPointF(c.x() + s * 1.2, c.y() + s * 0.6)
                << QPointF(c.x(), c.y() - s * 0.7);
        else
            tri << QPointF(c.x() - s * 1.2, c.y() - s * 0.6) << QPointF(c.x() + s * 1.2, c.y() - s * 0.6)
                << QPointF(c.x(), c.y() + s * 0.7);
        p.setBrush(can ? pal.color(QPalette::Active, QPalette::ButtonText)
                       : pal.color(QPalette::Disabled, QPalette::ButtonText));
        p.drawPolygon(tri);
    };
    p.save();
    // The clip keeps the square button faces inside the frame's border.
    p.setClipRect(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
    drawButton(upButtonRect(), +1);
    drawButton(downButtonRect(), -1);
    p.restore();
    p.setPen(QPen(pal.color(QPalette::Mid), 1));
    // A vertical line separates the field from the buttons, and a horizontal line runs between the
    // two buttons.
    const double x = upButtonRect().left() - 0.5;
    p.drawLine(QPointF(x, frame.top() + 1), QPointF(x, frame.bottom() - 1));
    p.drawLine(QPointF(x, downButtonRect().top() - 0.5), QPointF(frame.right() - 1, downButtonRect().top() - 0.5));
}

void TStepEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutEdit();
}

void TStepEdit::mousePressEvent(QMouseEvent *event)
{
    // Other buttons, and any press on a read-only widget, go to the base class.
    if (event->button() != Qt::LeftButton || FReadOnly) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    // 0 means the press missed both arrows.
    const int direction = upButtonRect().contains(pos) ? 1 : downButtonRect().contains(pos) ? -1 : 0;
    if (direction == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The click focuses the field even when no step is possible, so the wheel and keys work next.
    FEdit->setFocus(Qt::MouseFocusReason);
    event->accept();
    // At a limit there is no pressed look and no repeat.
    if (!canStep(direction))
        return;
    FPressed = direction;
    update();
    // One step happens at once; the timer adds the repeats.
    stepBy(direction);
    FRepeat->start(RepeatDelay);
}

void TStepEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release that ends an arrow press is handled here.
    if (FPressed != 0 && event->button() == Qt::LeftButton) {
        FPressed = 0;
        FRepeat->stop();
        update();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TStepEdit::repeatStep()
{
    // The repeat stops if the state changed meanwhile: the arrow was released, the widget was
    // disabled or made read-only, or a limit was reached.
    if (FPressed == 0 || !isEnabled() || FReadOnly || !canStep(FPressed)) {
        FRepeat->stop();
        return;
    }
    // After the first 350 ms timeout, the following steps come every 60 ms.
    FRepeat->setInterval(RepeatInterval);
    stepBy(FPressed);
}

void TStepEdit::wheelEvent(QWheelEvent *event)
{
    // Only a focused field takes the wheel, so scrolling a page does not change values on the way.
    if (!FEdit->hasFocus() || FReadOnly) {
        event->ignore();
        return;
    }
    // One wheel notch is 120 units of angleDelta. Smaller deltas give 0 and are passed on, and
    // several notches still make only one step.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) {
        event->ignore();
        return;
    }
    if (canStep(steps))
        stepBy(steps > 0 ? 1 : -1);
    event->accept();
}

bool TStepEdit::handleStepKey(QKeyEvent *event)
{
    int steps = 0;
    switch (event->key()) {
    case Qt::Key_Up: steps = 1; break;
    case Qt::Key_Down: steps = -1; break;
    // The page keys step pageStepCount() at once: 10 here, 5 in the text spinner.
    case Qt::Key_PageUp: steps = pageStepCount(); break;
    case Qt::Key_PageDown: steps = -pageStepCount(); break;
    default: return false;
    }
    // The key is accepted and reported as handled even when no step happens.
    if (!FReadOnly && isEnabled() && canStep(steps))
        stepBy(steps);
    event->accept();
    return true;
}

void TStepEdit::keyPressEvent(QKeyEvent *event)
{
    if (!handleStepKey(event))
        QWidget::keyPressEvent(event);
}

bool TStepEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FEdit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Returning true keeps the key from the field.
            if (handleStepKey(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: update(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TStepEdit::changeEvent(QEvent *event)
{
    // The font sets the button width and the size hints, so both the hint and the field's place
    // are refreshed.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        layoutEdit();
    }
    // Disabling during a press clears the held arrow and stops the timer, since no release may
    // arrive.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        FPressed = 0;
        FRepeat->stop();
    }
    update();
    QWidget::changeEvent(event);
}
