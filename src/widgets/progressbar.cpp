#include "progressbar.h"

TProgressBar::TProgressBar(QWidget *parent) : QProgressBar(parent)
{
    FRedraw.setSingleShot(true);
    FRedraw.setInterval(RedrawIntervalMs);
    connect(&FRedraw, &QTimer::timeout, this, &TProgressBar::drawNow);
}

void TProgressBar::showProgress(int value, int maximum)
{
    const int top = qMax(maximum, 1);
    const int v = qBound(0, value, top);
    // The first and the last value are drawn at once; the values between by the timer, never in
    // the caller's step (a paint there would hold up whatever the caller does next).
    const bool now = !isVisible() || v == 0 || v == top || !FDrawn.isValid();
    if (now) {
        FRedraw.stop();
        if (!updatesEnabled())
            setUpdatesEnabled(true);
        setRange(0, top);
        setValue(v);
        FDrawn.start();
    } else {
        // With updates off the new value is taken without drawing; the timer draws the latest one.
        setUpdatesEnabled(false);
        setRange(0, top);
        setValue(v);
        if (!FRedraw.isActive())
            FRedraw.start();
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
