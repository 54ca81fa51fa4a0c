// The progress bar of long transfers. QProgressBar redraws itself at once for every new value,
// which costs more than a transfer step of the link it shows; this bar takes every value at once
// (value() is always exact) but draws at most every RedrawIntervalMs, and always the first and
// the last value. A value between is drawn with the first step after the interval, or by a timer
// when the steps stop.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

class TProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    static constexpr int RedrawIntervalMs = 100;

    explicit TProgressBar(QWidget *parent = nullptr);

    // Shows the bar at value of maximum (a maximum below 1 counts as 1; the value is clamped).
    void showProgress(int value, int maximum);
    // Hides the bar; the next showProgress draws at once.
    void hideProgress();
    // A value taken but not drawn yet.
    bool redrawPending() const { return FRedraw.isActive(); }

private:
    void drawNow();

    QTimer FRedraw;
    QElapsedTimer FDrawn;
};
