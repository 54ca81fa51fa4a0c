// The pump's firmware loader protocol: raw bytes outside the frame protocol.
//
// The PC wakes the loader (55 AA 0B, 62 bytes back), starts it (58 02), sends a placeholder for
// block 0, then blocks 1 .. L and block 0 last, each as block number (low byte first) and 256
// image bytes, answered by one byte 00. The end sequence FF FF 03 is answered with the loader's
// checksum of the transfer; 04 52 lets the loader finish and start the new firmware.
#pragma once

#include <QByteArray>
#include <QList>

class TLoaderProtocol
{
public:
    static constexpr int BlockSize = 256;
    static constexpr int StartAnswerSize = 62;   // the loader's greeting, not examined
    static constexpr int BlockAnswerSize = 1;    // 00 when the block was taken
    static constexpr int EndAnswerSize = 1;      // the loader's checksum
    static constexpr int AnswerTimeoutMs = 2000; // every answer must arrive within this time
    static constexpr char BlockAccepted = 0x00;

    static QByteArray StartSequence();  // 55 AA 0B
    static QByteArray GoSequence();     // 58 02
    static QByteArray EndSequence();    // FF FF 03
    static QByteArray FinishSequence(); // 04 52

    // Block n on the wire: n mod 256, n div 256, then the 256 bytes of the image from 256 * n.
    static QByteArray BlockFrame(const QByteArray &image, int block);
    // The placeholder for block 0 sent before everything else: 00 00 and 256 bytes FF.
    static QByteArray PlaceholderFrame();
    // The order of block numbers on the wire for a last block L: 0 (placeholder), 1 .. L, 0.
    static QList<int> BlockOrder(int lastBlock);

    // Prepares a transfer of image (at least 256 * (lastBlock + 1) bytes) with blocks 1 .. L, 0.
    void Begin(const QByteArray &image, int lastBlock);

    // The placeholder; the transfer checksum starts at 1 and the next block is 1.
    QByteArray TakePlaceholder();
    // True once the final block 0 has been handed out.
    bool AllSent() const { return FCurrent < 0; }
    // The block NextBlock() will hand out: 1 .. L, then 0; -1 when all are sent.
    int CurrentBlock() const { return FCurrent; }
    // The frame of the current block; adds it to the transfer checksum and moves on.
    QByteArray NextBlock();
    // Progress after sending block n: round(100 * n / L) (back to 0 for the final block 0).
    int ProgressPercent(int block) const;

    // The transfer checksum: 1 plus every byte of every block after the placeholder, mod 256.
    quint8 Checksum() const { return FChecksum; }
    int LastBlock() const { return FLastBlock; }
    int BlocksSent() const { return FBlocksSent; }

private:
    QByteArray FImage;
    int FLastBlock = 0;
    int FCurrent = -1;
    int FBlocksSent = 0;
    quint8 FChecksum = 0;
};
