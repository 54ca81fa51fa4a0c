/*
 * Builds the byte sequences of the firmware loader and steps through one transfer. Begin stores
 * the image and resets the counters. TakePlaceholder starts the checksum and points at block 1, or
 * at 0 when there is none. Each NextBlock call then returns the current frame and advances until
 * block 0 has gone out.
 */
#include "loaderprotocol.h"

#include <cmath>

QByteArray TLoaderProtocol::StartSequence()
{
    return QByteArray("\x55\xAA\x0B", 3);
}

QByteArray TLoaderProtocol::GoSequence()
{
    return QByteArray("\x58\x02", 2);
}

QByteArray TLoaderProtocol::EndSequence()
{
    return QByteArray("\xFF\xFF\x03", 3);
}

QByteArray TLoaderProtocol::FinishSequence()
{
    return QByteArray("\x04\x52", 2);
}

QByteArray TLoaderProtocol::BlockFrame(const QByteArray &image, int block)
{
    QByteArray frame;
    frame.reserve(BlockSize + 2);
    frame.append(char(block & 0xFF));
    frame.append(char((block >> 8) & 0xFF));
    const int from = block * BlockSize;
    // Blocks lying past the image's end get no image bytes and are filled entirely with 0xFF.
    const int have = qBound(0, int(image.size()) - from, BlockSize);
    frame.append(image.constData() + from, have);
    // The image is erased flash beyond what it holds.
    frame.append(QByteArray(BlockSize - have, char(0xFF)));
    return frame;
}

QByteArray TLoaderProtocol::PlaceholderFrame()
{
    QByteArray frame(2, char(0));
    frame.append(QByteArray(BlockSize, char(0xFF)));
    return frame;
}

QList<int> TLoaderProtocol::BlockOrder(int lastBlock)
{
    QList<int> order;
    order << 0;
    for (int n = 1; n <= lastBlock; ++n)
        order << n;
    order << 0;
    return order;
}

void TLoaderProtocol::Begin(const QByteArray &image, int lastBlock)
{
    FImage = image;
    FLastBlock = lastBlock;
    FCurrent = -1;
    FBlocksSent = 0;
    FChecksum = 0;
}

QByteArray TLoaderProtocol::TakePlaceholder()
{
    FChecksum = 1;
    // With L = 0, block 0 is the only block that follows the placeholder.
    FCurrent = FLastBlock >= 1 ? 1 : 0;
    FBlocksSent = 0;
    return PlaceholderFrame();
}

QByteArray TLoaderProtocol::NextBlock()
{
    if (FCurrent < 0)
        return QByteArray();
    const QByteArray frame = BlockFrame(FImage, FCurrent);
    for (char c : frame)
        FChecksum = quint8(FChecksum + quint8(c));
    ++FBlocksSent;
    // For L = 3 the blocks handed out are 1, 2, 3, 0, after which AllSent becomes true.
    if (FCurrent == 0)
        FCurrent = -1;
    else if (FCurrent >= FLastBlock)
        FCurrent = 0;
    else
        ++FCurrent;
    return frame;
}

int TLoaderProtocol::ProgressPercent(int block) const
{
    if (FLastBlock <= 0)
        return 0;
    // E.g. L = 4 and block 1 give 25, while the final block 0 gives 0.
    return int(std::lround(100.0 * block / FLastBlock));
}
