// A round indicator LED: steady, blinking (colour and unlit) or alternating between two colours.
#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

class TLed : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor onColor READ onColor WRITE setOnColor)
    Q_PROPERTY(QColor offColor READ offColor WRITE setOffColor)
    Q_PROPERTY(int blinkInterval READ blinkInterval WRITE setBlinkInterval)

public:
    // Off: unlit. On: steady on colour. Blink: on colour in the "on" phase, the alternate colour
    // (or unlit when none is set) in the other phase.
    enum class State { Off, On, Blink };
    Q_ENUM(State)

    explicit TLed(QWidget *parent = nullptr);
    explicit TLed(const QColor &onColor, QWidget *parent = nullptr);
    ~TLed() override;

    void setState(State state);
    State state() const { return FState; }
    void setOn(bool on) { setState(on ? State::On : State::Off); }
    bool isOn() const { return FState != State::Off; }

    void setOnColor(const QColor &color);
    QColor onColor() const { return FOnColor; }
    // The unlit colour; when never set a dark shade of the on colour is used.
    void setOffColor(const QColor &color);
    QColor offColor() const;
    // The colour of the second blink phase; invalid (the default) means "unlit".
    void setAlternateColor(const QColor &color);
    QColor alternateColor() const { return FAlternateColor; }

    // Short forms for callers that decode a colour code each time.
    void showOff() { setState(State::Off); }
    void showSteady(const QColor &color);
    void showBlinking(const QColor &color);                                        // colour / unlit
    void showAlternating(const QColor &phaseOnColor, const QColor &phaseOffColor); // colour / colour

    // Blink phase: true shows the on colour. The LED's own timer toggles it every blinkInterval ms
    // while it blinks and is visible; a window that paces blinking itself (or a test) switches the
    // timer off and calls toggleBlinkPhase().
    void setBlinkInterval(int ms);
    int blinkInterval() const { return FBlinkInterval; }
    void setAutoBlink(bool enabled);
    bool autoBlink() const { return FAutoBlink; }
    bool blinkPhase() const { return FPhase; }
    void setBlinkPhase(bool phaseOn);
    void toggleBlinkPhase() { setBlinkPhase(!FPhase); }

    // The colour painted right now, and whether that counts as lit (not the unlit colour).
    QColor currentColor() const;
    bool isLit() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTimer();

    State FState = State::Off;
    QColor FOnColor;
    QColor FOffColor;
    QColor FAlternateColor;
    int FBlinkInterval = 400;
    bool FAutoBlink = true;
    bool FPhase = true;
    QTimer *FTimer = nullptr;
};
