// The long-time test of the control unit: drives both valves between closed and open again and
// again with the pump running, checks every move and logs it.
#pragma once

#include "dauertestlogic.h"
#include "shell/windows/qorform.h"

#include "link/trafficlog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TIndicatorLamp;
class TRoundButton;

class TfDauertest : public TQorForm
{
    Q_OBJECT
public:
    explicit TfDauertest(IShell &shell, QWidget *parent = nullptr);
    ~TfDauertest() override;

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    const TDauertestMachine &Machine() const { return FMachine; }
    // The log file's full path of the current (or last) test.
    QString LogFilePath();

protected:
    void DoShow() override;
    void DoClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TEditRule
    {
        QLineEdit *edit;
        QString path;
        bool real;
        double min;
        double max;
    };

    void retranslate();
    void fillFromSettings();
    void readConfig();
    bool validateEdit(const TEditRule &rule);
    void lampClick(int channel, bool open);
    void updateButtons();
    void updateLamps();
    void logLine(const QString &line);
    QString makeLogName();

    TDauertestMachine FMachine;
    TTrafficLog FLog;
    QList<TEditRule> FRules;
    bool FLogFailed = false;

    QLabel *lblLogdat, *lblZyklen, *lblWarten, *lblFlowZu, *lblFlowAuf, *lblPumpe, *lblPuffer;
    QLineEdit *eLogdat, *eSollWertZyklen, *eWarten, *eflowZu, *eFlowAuf, *eSollwertPumpe, *ePufferMin, *ePuffer;
    QCheckBox *cbASync;
    QLabel *lblKanal[2], *lblServoZu, *lblServoAuf, *lblFahrten, *lblFlow;
    QLineEdit *eServoZu[2], *eServoAuf[2], *eAnzFahrten[2], *eFlow[2];
    TIndicatorLamp *ledZu[2], *ledAuf[2], *ledStatus[2], *ledPumpe;
    TRoundButton *btnStart, *btnStop;
    QPushButton *btnTeststart, *btnPause, *btnAbbruch, *btnClose;
    QLabel *panTestStatus;
    QStatusBar *StatusBar1;

    qint64 FClock = 0; // the shell's monotonic clock at the last tick
    qint64 FPollDue = 0;
};
