// The transport of the simulated pump: a pseudo-terminal served by a thread of its own.
//
// The program opens the slave side (portName(), or the symlink given to start()) with its real
// serial code. The server assembles command lines, checks their checksums, lets the SimDevice
// answer and frames the answers. Fault switches of SimFaults apply on the way out; pacing
// holds every byte in both directions to the time it needs at 115200 baud 8N2.
#pragma once

#include "simdevice.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class SimServer
{
public:
    static constexpr int BaudRate = 115200;
    static constexpr int BitsPerByte = 11; // start, 8 data, 2 stop
    // Wire time of one byte in nanoseconds.
    static constexpr qint64 ByteTimeNs = qint64(BitsPerByte) * 1000000000LL / BaudRate;

    // Serves the given device, or one of its own when none is given.
    explicit SimServer(SimDevice *device = nullptr);
    ~SimServer();

    SimServer(const SimServer &) = delete;
    SimServer &operator=(const SimServer &) = delete;

    // Opens the pseudo-terminal and starts the thread. With a link path, a symlink of that name
    // points at the slave side (replacing an existing symlink). False with lastError() set.
    bool start(const QString &linkPath = QString());
    void stop();
    bool isRunning() const { return FThread.joinable(); }

    // The name the program should open: the symlink when one was asked for, else the slave path.
    QString portName() const;
    QString slavePath() const;
    QString linkPath() const { return FLinkPath; }
    QString lastError() const;

    SimDevice &device() { return *FDevice; }

    // The device vanishes: the master side is closed, so the program's port sees the device
    // gone. After ms milliseconds (or at plugIn()) a fresh pseudo-terminal is created and the
    // symlink re-pointed, so that the program can reopen by the same name. ms < 0: stays
    // unplugged until plugIn(). Returns once the device is gone (at once when a family calls it
    // from the simulator's own thread; it takes effect right after the current command).
    void unplug(int ms = -1);
    void plugIn();
    bool isPlugged() const { return FPlugged.load(); }
    // Counts replugs, so that a test can wait for the fresh pseudo-terminal.
    int plugGeneration() const { return FGeneration.load(); }

    // Bytes that went over the wire so far (both directions), and lines dropped for a bad checksum.
    qint64 bytesReceived() const { return FBytesIn.load(); }
    qint64 bytesSent() const { return FBytesOut.load(); }
    int badChecksumLines() const { return FBadChecksums.load(); }

    // Frames an answer text: text, checksum with at least five digits, CR LF.
    static QByteArray frame(const QString &text, int checksumOffset = 0);

private:
    struct Pending
    {
        std::chrono::steady_clock::time_point due;
        QByteArray bytes;
    };

    bool openPty();
    void closePty();
    void run();
    void wake();
    void handleInput(const QByteArray &bytes, std::chrono::steady_clock::time_point now);
    void handleLine(const QByteArray &line);
    void queueOutput(const QByteArray &bytes, int delayMs);
    // Next time the output needs attention (time_point::max() when idle).
    std::chrono::steady_clock::time_point pumpOutput(std::chrono::steady_clock::time_point now, bool paced);
    bool paced();
    static std::chrono::nanoseconds wireTime(qint64 bytes);

    std::unique_ptr<SimDevice> FOwnDevice;
    SimDevice *FDevice = nullptr;

    mutable std::mutex FLock; // guards everything below that both threads touch
    int FMaster = -1;
    int FSlaveFd = -1; // kept open so that the master never sees a hang-up between program opens
    std::condition_variable FStateChanged;
    bool FUnplugRequested = false;
    bool FUnplugAfterOutput = false;
    std::chrono::steady_clock::time_point FLastOutput{};
    int FUnplugMs = -1;
    int FWake[2] = {-1, -1};
    QString FSlavePath;
    QString FLinkPath;
    QString FLastError;
    std::deque<Pending> FOutQueue;
    QByteArray FWire;                                   // bytes being put on the wire
    std::chrono::steady_clock::time_point FWireStart{}; // time the first byte of FWire may leave
    std::chrono::steady_clock::time_point FWireFree{};  // the wire is busy until then
    qint64 FWireSent = 0;
    bool FWriteBlocked = false;
    std::chrono::steady_clock::time_point FUnplugUntil{};
    bool FReplugTimed = false;
    bool FReplugRequested = false;

    // Input side (server thread only)
    QByteArray FLineBuffer;
    QByteArray FRawBuffer;
    std::deque<std::pair<std::chrono::steady_clock::time_point, QByteArray>> FInPending;
    std::chrono::steady_clock::time_point FInWireFree{};
    std::chrono::steady_clock::time_point FLastTick{};

    std::atomic<bool> FStop{false};
    std::atomic<bool> FPlugged{false};
    std::atomic<int> FGeneration{0};
    std::atomic<qint64> FBytesIn{0}, FBytesOut{0};
    std::atomic<int> FBadChecksums{0};
    std::thread FThread;
    bool FOutputDueExact = false; // pumpOutput's time is a line's end (simulator thread only)
};
