// Firmware upgrade window (client 3): reads the firmware file named by Paths/Firmware, takes the
// pump out of normal operation and writes the image through the pump's loader, block by block,
// outside the order queue.
//
// The work is a step machine driven by the main window's tick, by the window's own 1 ms timer
// and by every arrival of bytes at the serial port, so that each block follows the loader's
// acknowledgement at once. Whatever happens once the loader dialogue has begun, it ends in the
// clean-up step: line mode again, offline, and the link re-established.
#pragma once

#include "shell/windows/qorform.h"

#include "intelhex.h"
#include "loaderprotocol.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <chrono>

class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class TfRS232;

class TfUpdate : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = 3;

    // The steps of the upgrade.
    enum : int {
        StepIdle = 0,
        StepPrepare = 10,
        StepWaitTar = 20,
        StepPause = 30,
        StepLoaderStart = 50,
        StepWaitGreeting = 60,
        StepPlaceholder = 70,
        StepBlocks = 80,
        StepEndSequence = 90,
        StepWaitChecksum = 100,
        StepCleanUp = 1000,
    };

    explicit TfUpdate(IShell &shell, QWidget *parent = nullptr);
    ~TfUpdate() override;

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // Starts the upgrade as the start button does. With a file name that file is used instead
    // of the one named by Paths/Firmware (tests, tools).
    void StartUpdate(const QString &fileName = QString());

    int Step() const { return FStep; }
    bool Running() const { return FStep != StepIdle; }
    const TIntelHexImage &HexImage() const { return FHex; }
    quint8 TransferChecksum() const { return FLoader.Checksum(); }

signals:
    // The clean-up step has run: the window is idle again and the link is being re-established.
    void updateEnded();

private slots:
    void btnStartClick();
    void btnCancelClick();
    void btnCloseClick();
    void Timer1Timer();
    void onBytesArrived();

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    using Clock = std::chrono::steady_clock;

    void runStep();
    void doStep();
    void stepPrepare();
    void stepLoaderStart();
    void stepBlocks();
    void stepWaitChecksum();
    void cleanUp();

    // Blocks the order queue and takes the program offline, so that neither a poll nor the
    // link-loss watch can reach the port while the loader owns it.
    void takeLink();
    bool ensurePortOpen(TfRS232 *port);
    // Writes raw bytes; a failed write ends the upgrade at once.
    bool send(const QByteArray &bytes);
    void expect(int count, int timeoutMs = TLoaderProtocol::AnswerTimeoutMs);
    bool deadlinePassed() const { return Clock::now() >= FDeadline; }
    bool takeAnswer(QByteArray &block);

    void addMessage(const QString &text, const QColor &color);
    void retranslate();

    QTextEdit *mem1 = nullptr;
    QProgressBar *pb1 = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnClose = nullptr;
    QTimer *Timer1 = nullptr;

    TIntelHexImage FHex;
    TLoaderProtocol FLoader;
    int FStep = StepIdle;
    bool FCancel = false;
    Clock::time_point FDeadline{};
    QElapsedTimer FStartTime;
    bool FTarReceived = false;
    int FTarValue = -1;
    bool FLinkTaken = false;
    bool FWaitCursor = false;
    bool FInStep = false;
    QString FFileOverride;
    QPointer<TfRS232> FPort; // the port while the loader dialogue runs
};
