// Manual control (client 6): drive the pump and the two flow control units by hand while the
// live values are shown. Polls the device every 0.6 s while open and online.
//
// Controls by objectName:
//   gbPower: mePower (semicircular meter with indicator), tbPump ("Aus" … "Max", 0 … 245),
//            ePumpInc, btnStop
//   gbChannel<c> (c = 0, 1): hmFlow<c>, eFlowIst<c>, lblFlowIstUnit<c>, eFlowSoll<c>,
//            lblFlowSollUnit<c>, tbServo<c> ("Zu" … "Auf", 0 … 100 %), eServoPos<c>,
//            eServoPercent<c>, eServoMin<c>, eServoMax<c>
//   gbSpeicher: hmSpeicher, eSpeicherMbar, eSpeicherInc
//   btnClose, sbStatus
#pragma once

#include "link/command.h"
#include "shell/windows/qorform.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TColorSlider;
class THorizontalMeter;
class TSemiMeter;

class TfManuell : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::ManualControl;
    static constexpr int PollPeriodMs = 600;
    static constexpr int PumpMaximum = 245;

    explicit TfManuell(IShell &shell, QWidget *parent = nullptr);
    ~TfManuell() override;

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    bool RangeKnown(int channel) const { return FChannel[channel].rangeKnown; }

protected:
    void DoShow() override;

private:
    struct Channel
    {
        int rangeMin = 0;
        int rangeMax = 0;
        bool minKnown = false;
        bool maxKnown = false;
        bool rangeKnown = false;
        int flowUnitFlags = 0;
        QGroupBox *group = nullptr;
        THorizontalMeter *meter = nullptr;
        QLabel *lblIst = nullptr;
        QLineEdit *eIst = nullptr;
        QLabel *lblIstUnit = nullptr;
        QLabel *lblSoll = nullptr;
        QLineEdit *eSoll = nullptr;
        QLabel *lblSollUnit = nullptr;
        QLabel *lblServo = nullptr;
        TColorSlider *slider = nullptr;
        QLabel *lblPos = nullptr;
        QLineEdit *ePos = nullptr;
        QLabel *lblPercent = nullptr;
        QLineEdit *ePercent = nullptr;
        QLabel *lblMin = nullptr;
        QLineEdit *eMin = nullptr;
        QLabel *lblMax = nullptr;
        QLineEdit *eMax = nullptr;
    };

    void buildUi();
    void retranslate();
    void updateSliderStates();
    void showFlowUnit(int channel);
    void pumpReleased(int value);
    void servoReleased(int channel, int value);
    // Queues a built command, or reports why it was refused.
    void queue(const DeviceCommand &command);
    void answerTMW(const QString &data);
    void answerTMS(const QString &data);
    void answerFlows(const QString &data, bool fine);
    void answerTMA(const QString &data);
    void answerTCS(const QString &data);

    Channel FChannel[2];
    qint64 FPollDue = 0; // when the next poll is due, on the shell's monotonic clock
    bool FShownBefore = false;

    QGroupBox *gbPower = nullptr;
    TSemiMeter *mePower = nullptr;
    QLabel *lblPump = nullptr;
    TColorSlider *tbPump = nullptr;
    QLabel *lblPumpInc = nullptr;
    QLineEdit *ePumpInc = nullptr;
    QPushButton *btnStop = nullptr;
    QGroupBox *gbSpeicher = nullptr;
    THorizontalMeter *hmSpeicher = nullptr;
    QLineEdit *eSpeicherMbar = nullptr;
    QLabel *lblSpeicherMbar = nullptr;
    QLineEdit *eSpeicherInc = nullptr;
    QLabel *lblSpeicherInc = nullptr;
    QPushButton *btnClose = nullptr;
    QStatusBar *sbStatus = nullptr;
};
