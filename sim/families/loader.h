// The firmware update of the simulated pump: SAR (announce the update) and the firmware loader's
// raw protocol.
//
// "SAR;100" is answered with "TAR;<tarValue>;"; with 0 the pump drops into its loader at once and
// from then on takes raw bytes only (a pump whose firmware is broken sits there from the start:
// enterLoader). The loader greets the start sequence 55 AA 0B with 62 bytes, is started with
// 58 02, takes blocks of two number bytes and 256 data bytes, each answered with 00, answers the
// end sequence FF FF 03 with its checksum (1 plus every byte of every block after the first, mod
// 256) and starts the new firmware on 04 52.
//
// The loader keeps what it received so that tests can compare it with the file. The fault
// switches make it answer a block wrongly, fall silent, or report a wrong checksum.
// Fields are read and written under the device's mutex.
#pragma once

#include "../simfamily.h"

#include <QByteArray>
#include <QList>

class SimLoaderFamily : public SimFamily
{
public:
    static constexpr int ImageSize = 131072;
    static constexpr int GreetingSize = 62;

    // --- behaviour and fault switches ---
    int tarValue = 0;    // field 2 of TAR; only 0 lets the pump go into its loader
    int nakAtBlock = -1; // this block of a session (0 = the first, the placeholder) gets nakByte
    quint8 nakByte = 0x06;
    int silentFromBlock = -1;    // from this block of a session on, blocks get no answer
    bool silentGreeting = false; // the start sequence gets no greeting
    bool silentAtEnd = false;    // the end sequence gets no checksum
    int checksumOffset = 0;      // added to the checksum the loader reports

    // --- what the loader saw ---
    QByteArray image;         // the flash as written in the current session (erased: FF)
    QList<int> blockNumbers;  // block numbers of the current session in wire order
    int sessions = 0;         // start sequences greeted
    int finishCount = 0;      // 04 52 received (the new firmware started)
    bool endReceived = false; // the end sequence of the current session arrived
    int checksum = 0;         // the loader's own checksum of the current session
    QByteArray strayBytes;    // bytes that fit no step of the dialogue (discarded)

    SimLoaderFamily();

    // The pump runs its loader instead of its firmware (the direct path without SAR).
    void enterLoader(SimDevice &dev);
    bool inLoader(SimDevice &dev) const;

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void handleRaw(SimDevice &dev, QByteArray &buffer) override;
    void reset() override;

private:
    enum class Phase { WaitStart, WaitGo, Blocks, WaitFinish };

    bool takeStart(SimDevice &dev, QByteArray &buffer);
    void startSession(SimDevice &dev);
    void finish(SimDevice &dev);

    Phase FPhase = Phase::WaitStart;
};
