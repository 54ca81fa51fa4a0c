#include "progressbar.h"

TProgressBar::TProgressBar(QWidget *parent) : QProgressBar(parent)
{
    FRedraw.setSingleShot(true);
    connect(&FRedraw, &QTimer::timeout, this, &TProgressBar::drawNow);
}

void TProgressBar::showProgress(int value, int maximum)
{
    const int top = qMax(maximum, 1);
    const int v = qBound(0, value, top);
    // Drawn now: the first and the last value, and the first value once the interval has passed.
    // "Now" is never inside the caller's step: the bar only asks for a paint, which comes when the
    // caller is back in the event loop. A transfer that reports a step and then sends its next
    // block so paints while the line is busy with that block, instead of when its answer is due.
    const bool now = !isVisible() || v == 0 || v == top || !FDrawn.isValid() || FDrawn.elapsed() >= RedrawIntervalMs;
    // QProgressBar repaints at once, inside setValue, whenever its text or chunk changes. With
    // updates off it only takes the value; turning them on again schedules the paint instead.
    setUpdatesEnabled(false);
    setRange(0, top);
    setValue(v);
    if (now) {
        FRedraw.stop();
        setUpdatesEnabled(true);
        FDrawn.start();
    } else if (!FRedraw.isActive()) {
        // The next step after the interval draws the value; the timer only draws the latest
        // one when no further step comes.
        FRedraw.start(int(RedrawIntervalMs - FDrawn.elapsed()) + RedrawIntervalMs / 2);
    }
    setVisible(true);
}

void TProgressBar::hideProgress()
{
    FRedraw.stop();
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    setVisible(false);
}

void TProgressBar::drawNow()
{
    setUpdatesEnabled(true); // schedules the redraw
    FDrawn.start();
}
