// The serial line receiver: any bytes in any chunking, through a real pseudo-terminal.
//
// First byte: the chunking seed and, when odd, the counted mode with the second byte + 1 bytes.
// Lines handed on never exceed the receiver's limit and hold printable bytes only; when the
// bytes arrive without a pause, the lines are exactly those of the receiver's rules.
#include "fuzzcheck.h"
#include "link/rs232.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>

#include <cerrno>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
struct Rig
{
    int master = -1;
    int slave = -1;
    TfRS232 *port = nullptr;
    QList<QByteArray> lines;
};

Rig &TheRig()
{
    static Rig rig;
    if (rig.port)
        return rig;
    FuzzEnsureCoreApp();
    char name[256] = {};
    FUZZ_CHECK(openpty(&rig.master, &rig.slave, name, nullptr, nullptr) == 0);
    rig.port = new TfRS232;
    FUZZ_CHECK(rig.port->OpenPort(QString::fromLocal8Bit(name)));
    rig.port->SetLineHandler([](const QByteArray &line) { TheRig().lines.append(line); });
    return rig;
}

// The receiver's rules, byte by byte, without pauses.
QList<QByteArray> ExpectedLines(const QByteArray &bytes)
{
    QList<QByteArray> out;
    QByteArray buffer;
    for (char c : bytes) {
        const auto b = quint8(c);
        if ((b == 13 || b == 10) && buffer.size() >= TfRS232::MinLineLength) {
            out.append(buffer);
            buffer.clear();
        } else if (b >= 32) {
            buffer.append(c);
            if (buffer.size() > TfRS232::MaxLineLength)
                buffer.clear();
        }
    }
    return out;
}

// Writes the bytes in chunks and lets the receiver take them all.
void Deliver(Rig &rig, const QByteArray &bytes, quint32 seed)
{
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        seed = seed * 1103515245u + 12345u;
        const qsizetype n = qMin<qsizetype>(bytes.size() - pos, 1 + (seed >> 16) % 40);
        qsizetype written = 0;
        while (written < n) {
            const ssize_t w = ::write(rig.master, bytes.constData() + pos + written, size_t(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            FUZZ_CHECK(w > 0);
            written += w;
        }
        pos += n;
        QCoreApplication::processEvents();
    }
    QElapsedTimer t;
    t.start();
    for (;;) {
        int pending = 0;
        ioctl(rig.slave, FIONREAD, &pending);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // A complete block waits to be taken; bytes behind it stay where they are.
        if (pending == 0 && (rig.port->RawPort()->bytesAvailable() == 0 || rig.port->ReadyFlag())) {
            // One more turn for a line still waiting for its re-read.
            QCoreApplication::processEvents();
            if (rig.port->RawPort()->bytesAvailable() == 0 || rig.port->ReadyFlag())
                break;
        }
        FUZZ_CHECK(t.elapsed() < 10000);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    Rig &rig = TheRig();
    QByteArray leftover;
    rig.port->TakeReceivedBlock(leftover);
    rig.port->StopCountMode();
    rig.lines.clear();
    const bool counted = data[0] & 1;
    const QByteArray bytes = FuzzBytes(data + 2, size - 2);
    QElapsedTimer took;
    took.start();
    if (counted) {
        const int count = data[1] + 1;
        rig.port->StartCountMode(count);
        Deliver(rig, bytes, data[0]);
        QByteArray block;
        const bool complete = rig.port->TakeReceivedBlock(block);
        // A block is exactly the next count bytes, whatever their values; bytes after it wait.
        FUZZ_CHECK(complete == (bytes.size() >= count));
        if (complete)
            FUZZ_CHECK(block == bytes.left(count));
        else
            FUZZ_CHECK(rig.port->LineBuffer() == bytes);
        FUZZ_CHECK(rig.lines.isEmpty());
        rig.port->StopCountMode();
        // Whatever followed the block is read as lines now; let it pass before the next input.
        Deliver(rig, QByteArray(), 0);
        return 0;
    }
    Deliver(rig, bytes, data[0] | (data[1] << 8));
    for (const QByteArray &line : rig.lines) {
        FUZZ_CHECK(line.size() >= TfRS232::MinLineLength && line.size() <= TfRS232::MaxLineLength);
        for (char c : line)
            FUZZ_CHECK(quint8(c) >= 32);
    }
    FUZZ_CHECK(rig.port->LineBuffer().size() <= TfRS232::MaxLineLength);
    // The quiet timer drops a short fragment after 50 ms of silence; only a run without such a
    // pause must give exactly the lines of the rules.
    if (took.elapsed() < 40)
        FUZZ_CHECK(rig.lines == ExpectedLines(bytes));
    return 0;
}
