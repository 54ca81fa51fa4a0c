// The simulated pump's update announcement and firmware loader.
#include "loader.h"

#include "../simdevice.h"

namespace {

const QByteArray &StartSequence()
{
    // An explicit length of 3 makes the array hold exactly the three bytes of the start sequence.
    static const QByteArray s("\x55\xAA\x0B", 3);
    return s;
}

// Two block-number bytes, low byte first, then 256 data bytes.
constexpr int BlockFrameSize = 2 + 256;

} // namespace

SimLoaderFamily::SimLoaderFamily()
{
    reset();
}

void SimLoaderFamily::reset()
{
    tarValue = 0;
    nakAtBlock = -1;
    nakByte = 0x06;
    silentFromBlock = -1;
    silentGreeting = false;
    silentAtEnd = false;
    checksumOffset = 0;
    // 131072 bytes of 0xFF, the erased flash, with every counter cleared and the loader waiting
    // for a start sequence.
    image = QByteArray(ImageSize, char(0xFF));
    blockNumbers.clear();
    sessions = 0;
    finishCount = 0;
    endReceived = false;
    checksum = 0;
    strayBytes.clear();
    FPhase = Phase::WaitStart;
}

void SimLoaderFamily::enterLoader(SimDevice &dev)
{
    // The recursive mutex lets a caller that already holds the device lock call this as well.
    std::lock_guard<std::recursive_mutex> lk(dev.mutex());
    FPhase = Phase::WaitStart;
    dev.enterRawMode(this);
}

bool SimLoaderFamily::inLoader(SimDevice &dev) const
{
    std::lock_guard<std::recursive_mutex> lk(dev.mutex());
    return dev.rawFamily() == this;
}

bool SimLoaderFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    if (fields.value(0) != QLatin1String("SAR"))
        return false;
    // Every SAR is answered, but only tarValue 0 with field 1 "100" switches to raw mode, so
    // "SAR;100" with tarValue 3 gives "TAR;3;" and commands go on.
    answer = QStringLiteral("TAR;%1;").arg(tarValue);
    // The pump restarts into its loader right after the answer; whatever follows on the line
    // reaches the loader, not the command interpreter.
    if (tarValue == 0 && fields.value(1) == QLatin1String("100")) {
        FPhase = Phase::WaitStart;
        dev.enterRawMode(this);
    }
    return true;
}

void SimLoaderFamily::startSession(SimDevice &dev)
{
    image = QByteArray(ImageSize, char(0xFF)); // the loader erases the flash first
    // Together with the erase, clearing these makes image, blockNumbers and checksum describe only
    // the session since the latest start sequence.
    blockNumbers.clear();
    endReceived = false;
    checksum = 0;
    ++sessions;
    FPhase = Phase::WaitGo;
    if (!silentGreeting) {
        QByteArray greeting = QByteArrayLiteral("SORVEX BOOTLOADER 1.2 ATMEGA1284P FLASH 128K PAGE 256");
        // Pads with NUL bytes or truncates to exactly 62 bytes.
        greeting = greeting.leftJustified(GreetingSize, '\0', true);
        dev.sendRaw(greeting);
    }
}

// Looks for the start sequence; drops what comes before it. True when a session was started.
bool SimLoaderFamily::takeStart(SimDevice &dev, QByteArray &buffer)
{
    const int at = buffer.indexOf(StartSequence());
    if (at < 0) {
        // Keep a possible beginning of the sequence at the end.
        const int keep = buffer.endsWith("\x55\xAA") ? 2 : buffer.endsWith("\x55") ? 1 : 0;
        strayBytes += buffer.left(buffer.size() - keep);
        buffer.remove(0, buffer.size() - keep);
        return false;
    }
    strayBytes += buffer.left(at);
    buffer.remove(0, at + StartSequence().size());
    startSession(dev);
    return true;
}

void SimLoaderFamily::finish(SimDevice &dev)
{
    ++finishCount;
    FPhase = Phase::WaitStart;
    // The new firmware starts and answers commands again.
    dev.leaveRawMode();
    dev.identity().state = 4;
}

void SimLoaderFamily::handleRaw(SimDevice &dev, QByteArray &buffer)
{
    // Each phase either consumes bytes and breaks to run the loop again, possibly in a new phase,
    // or returns when the buffer holds too little to decide, keeping the rest for the next call.
    for (;;) {
        switch (FPhase) {
        case Phase::WaitStart:
            if (!takeStart(dev, buffer))
                return;
            break;
        case Phase::WaitGo:
            if (buffer.size() < 2) {
                // A single byte that could begin 58 02 or the start sequence waits; any other
                // single byte is discarded.
                if (buffer.size() == 1 && buffer[0] != '\x58' && buffer[0] != '\x55') {
                    strayBytes += buffer;
                    buffer.clear();
                }
                return;
            }
            if (buffer.startsWith("\x58\x02")) {
                buffer.remove(0, 2);
                FPhase = Phase::Blocks;
            } else if (buffer.startsWith(StartSequence())) {
                buffer.remove(0, 3);
                startSession(dev);
            } else if (buffer.size() >= 3 || !buffer.startsWith("\x55\xAA")) {
                strayBytes += buffer.left(1);
                buffer.remove(0, 1);
            } else {
                return;
            }
            break;
        case Phase::Blocks: {
            if (buffer.size() < 2)
                return;
            if (quint8(buffer[0]) == 0xFF && quint8(buffer[1]) == 0xFF) {
                // Block numbers stay below 512: FF FF can only be the end sequence.
                if (buffer.size() < 3)
                    return;
                const bool end = quint8(buffer[2]) == 0x03;
                // FF FF followed by anything but 03 drops all three bytes as stray and stays in
                // the block phase.
                if (!end)
                    strayBytes += buffer.left(3);
                buffer.remove(0, 3);
                if (end) {
                    endReceived = true;
                    FPhase = Phase::WaitFinish;
                    // Reports the low byte of checksum plus checksumOffset: checksum 200 with
                    // offset 100 sends 44.
                    if (!silentAtEnd)
                        dev.sendRaw(QByteArray(1, char((checksum + checksumOffset) & 0xFF)));
                }
                break;
            }
            if (buffer.size() < BlockFrameSize)
                return;
            const int index = int(blockNumbers.size());
            // Low byte first: number bytes 01 02 mean block 513.
            const int number = quint8(buffer[0]) + 256 * quint8(buffer[1]);
            blockNumbers << number;
            if (index == 0) {
                // Example: any first block, then block 1 as 01 00 and 256 zero bytes, gives
                // checksum 1 + 1 = 2.
                checksum = 1; // the first block only makes room: it is not counted
            } else {
                for (int i = 0; i < BlockFrameSize; ++i)
                    checksum = (checksum + quint8(buffer[i])) & 0xFF;
            }
            // Only blocks 0..511 fit the 131072-byte image; a higher number is still recorded and
            // counted in the checksum, but not written, and when answered it gets nakByte.
            const bool fits = (number + 1) * 256 <= ImageSize;
            if (fits)
                image.replace(number * 256, 256, buffer.constData() + 2, 256);
            buffer.remove(0, BlockFrameSize);
            // A silent block is still written and counted; only its reply byte is left out.
            if (silentFromBlock >= 0 && index >= silentFromBlock)
                break;
            const char reply = (index == nakAtBlock || !fits) ? char(nakByte) : char(0x00);
            dev.sendRaw(QByteArray(1, reply));
            break;
        }
        case Phase::WaitFinish:
            if (buffer.size() < 2) {
                if (buffer.size() == 1 && buffer[0] != '\x04' && buffer[0] != '\x55') {
                    strayBytes += buffer;
                    buffer.clear();
                }
                return;
            }
            if (buffer.startsWith("\x04\x52")) {
                buffer.remove(0, 2);
                finish(dev);
                return; // the rest belongs to the firmware's line assembler
            }
            // A new start sequence begins another session, erasing the image and greeting again
            // unless silentGreeting is set.
            if (buffer.startsWith(StartSequence())) {
                buffer.remove(0, 3);
                startSession(dev);
            } else if (buffer.size() >= 3 || !buffer.startsWith("\x55\xAA")) {
                strayBytes += buffer.left(1);
                buffer.remove(0, 1);
            } else {
                return;
            }
            break;
        }
    }
}

std::unique_ptr<SimFamily> NewSimLoaderFamily()
{
    return std::make_unique<SimLoaderFamily>();
}
