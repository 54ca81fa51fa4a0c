// The firmware upgrade: reads an Intel HEX file, takes the pump out of normal operation and
// writes the image through the pump's loader, block by block, outside the order queue.
//
// The work is a step machine driven by its owner's tick, by its own 1 ms timer and by every
// arrival of bytes at the serial port, so that each block follows the loader's acknowledgement
// at once. Whatever happens once the loader dialogue has begun, it ends in the clean-up step:
// line mode again, offline, and the link re-established. It knows no widgets: the upgrade window
// (or a tool) starts it, shows its messages and progress and may cancel it.
#pragma once

#include "link/operation.h"

#include "intelhex.h"
#include "loaderprotocol.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <chrono>

class IShell;
class QTimer;
class TfRS232;

class TFirmwareUpgrade : public TOperation
{
    Q_OBJECT
public:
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
    // The order tag of the announcement "SAR;100".
    static constexpr int AnnounceTag = 1;

    // sender: the client id its orders go out under.
    TFirmwareUpgrade(IShell &shell, int sender, QObject *parent = nullptr);
    ~TFirmwareUpgrade() override;

    // The firmware file of the next start; empty: the one named by Paths/Firmware.
    void SetFileName(const QString &fileName) { FFileOverride = fileName; }

    bool RXData(int status, int tag, const QString &data) override;
    void Tick(qint64 nowMs) override;

    int Step() const { return FStep; }
    bool Running() const { return FStep != StepIdle; }
    const TIntelHexImage &HexImage() const { return FHex; }
    quint8 TransferChecksum() const { return FLoader.Checksum(); }

signals:
    // A line for the operator: milestones blue, progress green, faults red.
    void message(const QString &text, const QColor &color);
    // The loader dialogue begins (the progress is shown from here on).
    void loaderStarted();
    // The blocks go out: from now on a cancel ends the transfer between two blocks.
    void transferStarted();

protected:
    bool doStart(QString &refusal) override;
    void doCancel() override { FCancel = true; }

private:
    using Clock = std::chrono::steady_clock;

    void runStep();
    void doStep();
    bool prepare(QString &refusal);
    void stepAnnounce();
    void stepLoaderStart();
    void stepBlocks();
    void stepWaitChecksum();
    void cleanUp();
    void onBytesArrived();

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
    void addFault(const QString &text);

    IShell &FShell;
    int FSender;
    QTimer *FTimer = nullptr;
    TIntelHexImage FHex;
    TLoaderProtocol FLoader;
    int FStep = StepIdle;
    bool FCancel = false;
    bool FCancelled = false;
    QString FFault; // the first fault of the running upgrade
    Clock::time_point FDeadline{};
    QElapsedTimer FStartTime;
    bool FTarReceived = false;
    int FTarValue = -1;
    bool FLinkTaken = false;
    bool FInStep = false;
    QString FFileOverride;
    QPointer<TfRS232> FPort; // the port while the loader dialogue runs
};
