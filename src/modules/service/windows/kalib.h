// The adjustment window (client 9): flow-sensor characteristics, controller parameters, valve
// travel, battery and barometer corrections, calibration dates and run-time constants.
//
// Controls by objectName:
//   pcMain with the pages tsAllgemein, tsRegler (service mode only), tsServo, tsSonstiges,
//   tsFlow0, tsFlow1
//   "Allgemein": gbLastWartung: eLastWartungStunden, eLastWartungDatum, btnReadLastWartung,
//                btnSetLastWartung; gbNextWartung: eNextWartungStunden, enextWartungDatum,
//                btnReadnextWartung, btnSetNextWartung; gbAkku: eAkku, eAkkuOffset, btnReadAkku,
//                btnSetAkku; gbBaro: eBaroIst, eBaroOffset, btnReadBaro, btnSetBaro
//   "Regler":    gbPID: ePID_KP<i>, ePID_TD<i>, ePID_TI<i>, btnPID<i> (i = 0 … 2)
//   "Stellweg":  gbServo: eServoAuf<c>, eServoZu<c>, btnSaveServo<c>
//   "Sonstiges": gbRunTime: eRunTimeX, eRunTimeY, btnReadRuntimeKonstante, btnSetRuntimeKonstante
//   flow pages:  eV<c><p>, eI<c><p>, btnJ<c><p>, eSens<c>, btnCalc<c>; gbJust<c>: eJust<c><p>,
//                btnSaveJust<c>
//   bottom:      btnReadData, btnClose, sbStatus
#pragma once

#include "shell/windows/qorform.h"

#include <QColor>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

class TfKalib : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::Adjustment;
    static constexpr int SensorPollMs = 500;

    explicit TfKalib(IShell &shell, QWidget *parent = nullptr);
    ~TfKalib() override;

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // The safety question before a transfer: returns false on cancel, else the entered text.
    // By default an input dialog; tests put their own answer in.
    using SerialPrompt = std::function<bool(QWidget *parent, QString &text)>;
    void setSerialPrompt(SerialPrompt prompt) { FSerialPrompt = std::move(prompt); }

    bool LogPending() const { return FLogPending; }
    // The log file of the connected device for today.
    QString LogFileName() const;

protected:
    void DoShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildGeneralPage();
    QWidget *buildControllerPage();
    QWidget *buildServoPage();
    QWidget *buildOtherPage();
    QWidget *buildFlowPage(int c);
    void retranslate();

    QLineEdit *newEdit(QWidget *parent, const QString &name, bool coloured, bool decimalKeys, bool digitsOnly);
    QPushButton *newButton(QWidget *parent, const QString &name);
    void paint(QLineEdit *edit, const QColor &color);
    void alarm(const QString &text, QLineEdit *focus = nullptr);
    void beep();

    void capturePoint(int c, int p);
    void calculate(int c);
    void transfer(int c);
    void setWartung(bool last);
    void readWartung(bool last);
    void setAkku();
    void readAkku();
    void setBaro();
    void readBaro();
    void saveServo(int c);
    void savePid(int i);
    void setRunTime();
    void readRunTime();
    void readAll();

    void answerTCC(bool good, int tag, const QString &data);
    void answerTCS(bool good, int tag, const QString &data);
    void answerTCF(bool good, int tag, const QString &data);
    void answerDate(bool good, const QString &data, QLineEdit *date, QLineEdit *hours);
    void answerTCB(bool good, const QString &data);
    void answerTCA(bool good, const QString &data);
    void answerTCR(bool good, const QString &data);
    void answerTMA(bool good, const QString &data);

    QStringList coefficientTexts(int c) const;
    void writeLog(const QStringList &lines);

    SerialPrompt FSerialPrompt;
    double FX[5] = {};
    double FY[5] = {};
    qint64 FPollDueIn = 0;
    bool FLogPending = false;

    QTabWidget *pcMain = nullptr;
    QWidget *tsAllgemein = nullptr, *tsRegler = nullptr, *tsServo = nullptr, *tsSonstiges = nullptr;
    QWidget *tsFlow[2] = {};

    QGroupBox *gbLastWartung = nullptr, *gbNextWartung = nullptr, *gbAkku = nullptr, *gbBaro = nullptr;
    QLineEdit *eLastWartungStunden = nullptr, *eLastWartungDatum = nullptr;
    QLineEdit *eNextWartungStunden = nullptr, *enextWartungDatum = nullptr;
    QLineEdit *eAkku = nullptr, *eAkkuOffset = nullptr, *eBaroIst = nullptr, *eBaroOffset = nullptr;
    QPushButton *btnReadLastWartung = nullptr, *btnSetLastWartung = nullptr;
    QPushButton *btnReadnextWartung = nullptr, *btnSetNextWartung = nullptr;
    QPushButton *btnReadAkku = nullptr, *btnSetAkku = nullptr, *btnReadBaro = nullptr, *btnSetBaro = nullptr;
    QLabel *lblLastStunden = nullptr, *lblLastDatum = nullptr, *lblNextStunden = nullptr, *lblNextDatum = nullptr;
    QLabel *lblAkkuVolt = nullptr, *lblAkkuOffset = nullptr, *lblAkkuInk = nullptr;
    QLabel *lblBaroMbar = nullptr, *lblBaroOffset = nullptr, *lblBaroInk = nullptr;

    QGroupBox *gbPID = nullptr;
    QLabel *lblPidName[3] = {};
    QLabel *lblKp = nullptr, *lblTd = nullptr, *lblTi = nullptr;
    QLineEdit *ePID_KP[3] = {}, *ePID_TD[3] = {}, *ePID_TI[3] = {};
    QPushButton *btnPID[3] = {};

    QGroupBox *gbServo = nullptr;
    QLabel *lblServoChannel[2] = {};
    QLabel *lblServoAuf = nullptr, *lblServoZu = nullptr;
    QLineEdit *eServoAuf[2] = {}, *eServoZu[2] = {};
    QPushButton *btnSaveServo[2] = {};

    QGroupBox *gbRunTime = nullptr;
    QLabel *lblRunTimeX = nullptr, *lblRunTimeY = nullptr;
    QLineEdit *eRunTimeX = nullptr, *eRunTimeY = nullptr;
    QPushButton *btnReadRuntimeKonstante = nullptr, *btnSetRuntimeKonstante = nullptr;

    struct FlowPage
    {
        QLabel *caption = nullptr;
        QLabel *lblV = nullptr, *lblI = nullptr, *lblSens = nullptr, *hint = nullptr, *warning = nullptr;
        QLabel *lblPoint[5] = {};
        QLineEdit *eV[5] = {}, *eI[5] = {};
        QPushButton *btnJ[5] = {};
        QLineEdit *eSens = nullptr;
        QPushButton *btnCalc = nullptr;
        QGroupBox *gbJust = nullptr;
        QLabel *lblJust[5] = {};
        QLineEdit *eJust[5] = {};
        QPushButton *btnSaveJust = nullptr;
    } FFlow[2];

    QPushButton *btnReadData = nullptr, *btnClose = nullptr;
    QStatusBar *sbStatus = nullptr;
};
