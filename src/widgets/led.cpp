/*
 * Drives a round indicator LED with three states and paints it through the shared lamp helper.
 * Setters only store fields and call update(); paintEvent asks currentColor() and isLit() each
 * time, so those two hold the state logic. A child QTimer toggles the blink phase, and
 * updateTimer() runs after each change of state, auto-blink flag or visibility, so the timer runs
 * only while a visible LED blinks.
 */
#include "widgets/led.h"

#include "widgets/paintutil.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

TLed::TLed(QWidget *parent) : TLed(QColor(0, 255, 0), parent)
{}

TLed::TLed(const QColor &onColor, QWidget *parent) : QWidget(parent), FOnColor(onColor)
{
    FTimer = new QTimer(this);
    FTimer->setInterval(FBlinkInterval);
    connect(FTimer, &QTimer::timeout, this, &TLed::toggleBlinkPhase);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

TLed::~TLed() = default;

void TLed::setState(State state)
{
    // Repeating the current state returns early, so a second Blink request neither resets the
    // phase nor restarts the timer.
    if (state == FState)
        return;
    // A blink started by the LED's own timer begins lit, so the change shows at once.
    if (state == State::Blink && FAutoBlink)
        FPhase = true;
    FState = state;
    updateTimer();
    update();
}

void TLed::setOnColor(const QColor &color)
{
    if (color == FOnColor)
        return;
    FOnColor = color;
    update();
}

void TLed::setOffColor(const QColor &color)
{
    FOffColor = color;
    update();
}

QColor TLed::offColor() const
{
    if (FOffColor.isValid())
        return FOffColor;
    // Without an off colour, the on colour (gray if invalid) is moved 72 % toward dark gray: pure
    // green (0,255,0) gives about (40,111,40).
    return SorvexPaint::mix(FOnColor.isValid() ? FOnColor : QColor(Qt::gray), QColor(55, 55, 55), 0.72);
}

void TLed::setAlternateColor(const QColor &color)
{
    FAlternateColor = color;
    update();
}

void TLed::showSteady(const QColor &color)
{
    FOnColor = color;
    FAlternateColor = QColor();
    setState(State::On);
    // Needed because setState returns early when the state is unchanged, yet the colours may have
    // changed.
    update();
}

void TLed::showBlinking(const QColor &color)
{
    FOnColor = color;
    FAlternateColor = QColor();
    setState(State::Blink);
    update();
}

void TLed::showAlternating(const QColor &phaseOnColor, const QColor &phaseOffColor)
{
    FOnColor = phaseOnColor;
    FAlternateColor = phaseOffColor;
    setState(State::Blink);
    update();
}

void TLed::setBlinkInterval(int ms)
{
    FBlinkInterval = std::max(10, ms);
    FTimer->setInterval(FBlinkInterval);
}

void TLed::setAutoBlink(bool enabled)
{
    FAutoBlink = enabled;
    updateTimer();
}

void TLed::setBlinkPhase(bool phaseOn)
{
    if (phaseOn == FPhase)
        return;
    FPhase = phaseOn;
    if (FState == State::Blink)
        update();
}

QColor TLed::currentColor() const
{
    switch (FState) {
    case State::Off: return offColor();
    case State::On: return FOnColor;
    case State::Blink:
        if (FPhase)
            return FOnColor;
        return FAlternateColor.isValid() ? FAlternateColor : offColor();
    }
    return offColor();
}

bool TLed::isLit() const
{
    switch (FState) {
    case State::Off: return false;
    case State::On: return true;
    // With an alternate colour both phases show a colour, so a blinking LED counts as lit
    // throughout.
    case State::Blink: return FPhase || FAlternateColor.isValid();
    }
    return false;
}

QSize TLed::sizeHint() const
{
    const int d = fontMetrics().height() + 4;
    return {d, d};
}

QSize TLed::minimumSizeHint() const
{
    return {10, 10};
}

void TLed::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The lamp fills the largest centred square, one pixel under the short side: a 30×20 widget
    // gives d = 19 at (5.5, 0.5).
    const double d = std::min(width(), height()) - 1.0;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    SorvexPaint::drawLamp(p, r, currentColor(), isLit(), isEnabled());
}

void TLed::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void TLed::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void TLed::updateTimer()
{
    // Only a visible, blinking LED needs the timer; hidden LEDs cost nothing.
    const bool run = FAutoBlink && FState == State::Blink && isVisible();
    // An active timer is left alone, so repeated calls do not restart its interval.
    if (run && !FTimer->isActive())
        FTimer->start();
    else if (!run)
        FTimer->stop();
}
