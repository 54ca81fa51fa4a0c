// The device view: the device's four-line display, its two status LEDs and its six keys,
// mirrored on the PC.
#pragma once

#include "shell/windows/qorform.h"

#include <QColor>

class QFrame;
class QLabel;
class TLed;
class TRoundButton;

// What an LED code shows in one blink phase. False for a code the device view does not know
// (the LED is then left as it was); an invalid colour means "off".
bool RemoteLedColor(int code, bool phaseOn, QColor &color);

// "|" and "^" of the device's display are its down and up arrows.
QString RemoteDisplayText(const QString &deviceText);

class TfRemote : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int DisplayPollMs = 500;
    static constexpr int LedPollMs = 830;
    static constexpr int BlinkMs = 400;

    explicit TfRemote(IShell &shell, QWidget *parent = nullptr);

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // For tests and screenshots: the shown display lines, the LED codes, the blink phase and
    // how often a display line was redrawn.
    QString DisplayLine(int index) const;
    int LedCode(int index) const { return FLedCode[index]; }
    bool BlinkPhase() const { return FBlinkPhase; }
    int DisplayUpdates() const { return FDisplayUpdates; }
    QColor DisplayBackground() const;

protected:
    void DoShow() override;
    void changeEvent(QEvent *event) override;

private:
    void keyClick(int key, int setup);
    void drawLeds();
    void retranslate();

    QFrame *panDisplay = nullptr;
    QLabel *lblLine[4] = {};
    TLed *led[2] = {};
    QLabel *lblLed[2] = {};
    TRoundButton *btnSetup = nullptr;
    TRoundButton *btnEsc = nullptr;
    TRoundButton *btnKey[4] = {};

    int FLedCode[2] = {};
    bool FBlinkPhase = false;
    int FDisplayUpdates = 0;
    // Milliseconds on the shell's monotonic clock at the last tick.
    qint64 FClock = 0;
    qint64 FBlinkDue = 0;
    qint64 FDisplayDue = 0;
    qint64 FLedDue = 0;
};
