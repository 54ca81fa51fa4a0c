/*
 * Serves a SimDevice over a pseudo-terminal from one simulator thread. run loops on ppoll over a
 * wake pipe and the master side. It carries out unplug and replug requests, ticks the device every
 * 100 ms, passes received bytes through handleInput and handleLine into SimDevice::dispatch, and
 * drains queued output in pumpOutput. Other threads only queue output or set request flags under
 * FLock and write to the wake pipe; outside callers of unplug and plugIn then wait on
 * FStateChanged. With pacing on, both directions are timed at BitsPerByte bits per byte at
 * BaudRate. FLock is taken inside the device mutex, not the reverse.
 */
#include "simserver.h"

#include "link/frame.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

namespace {

constexpr auto TickPeriod = std::chrono::milliseconds(100);
// How long before a paced line's last byte the thread stops sleeping and polls instead.
constexpr auto PacedSpin = std::chrono::microseconds(100);
constexpr int MaxLine = 4096; // the assembler gives up on a line this long

void MakeRaw(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    cfsetispeed(&t, B115200);
    cfsetospeed(&t, B115200);
    tcsetattr(fd, TCSANOW, &t);
}

bool AllDigits(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

SimServer::SimServer(SimDevice *device)
{
    if (!device) {
        FOwnDevice = std::make_unique<SimDevice>();
        device = FOwnDevice.get();
    }
    FDevice = device;
}

SimServer::~SimServer()
{
    stop();
}

std::chrono::nanoseconds SimServer::wireTime(qint64 bytes)
{
    // Multiplying before dividing keeps nanosecond precision. With the 11 bits at 115200 baud
    // named in the pacing comments, 10 bytes take 110e9 / 115200 = 954861 ns.
    return std::chrono::nanoseconds(bytes * BitsPerByte * 1000000000LL / BaudRate);
}

QByteArray SimServer::frame(const QString &text, int checksumOffset)
{
    QByteArray bytes = ToDeviceBytes(text);
    // checksumOffset shifts the sum to make a wrong checksum; handleLine passes 1 for that.
    // rightJustified pads to five digits but does not truncate, so a sum above 99999 prints more
    // digits.
    bytes += QByteArray::number(FrameChecksum(bytes) + checksumOffset).rightJustified(5, '0');
    bytes += "\r\n";
    return bytes;
}

QString SimServer::portName() const
{
    std::lock_guard<std::mutex> lk(FLock);
    // With a link path set, callers get the link, which stays the same across unplugging;
    // otherwise they get the current slave path.
    return FLinkPath.isEmpty() ? FSlavePath : FLinkPath;
}

QString SimServer::slavePath() const
{
    std::lock_guard<std::mutex> lk(FLock);
    return FSlavePath;
}

QString SimServer::lastError() const
{
    std::lock_guard<std::mutex> lk(FLock);
    return FLastError;
}

bool SimServer::openPty()
{
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        FLastError = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Both ends are made raw so no line discipline echoes or translates bytes; the pseudo-terminal
    // does no timing itself, which is why pacing is done in pumpOutput and run.
    MakeRaw(slave);
    MakeRaw(master);
    // Only the master is non-blocking, so reads and writes on the simulator thread return EAGAIN
    // instead of stalling it; close-on-exec keeps both descriptors out of child processes.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);

    if (!FLinkPath.isEmpty()) {
        const QFileInfo info(FLinkPath);
        // A regular file or directory at the link path is never replaced; an existing symlink, for
        // example from the previous plug-in, is re-pointed.
        if (info.exists() && !info.isSymLink()) {
            FLastError = QStringLiteral("%1 exists and is no symbolic link").arg(FLinkPath);
            ::close(master);
            ::close(slave);
            return false;
        }
        // Re-point atomically: a new link beside the old one, renamed over it.
        const QByteArray link = QFile::encodeName(FLinkPath);
        const QByteArray tmp = link + ".new";
        ::unlink(tmp.constData());
        if (::symlink(name, tmp.constData()) != 0 || ::rename(tmp.constData(), link.constData()) != 0) {
            FLastError = QStringLiteral("symlink %1: %2").arg(FLinkPath, QString::fromLocal8Bit(std::strerror(errno)));
            ::unlink(tmp.constData());
            ::close(master);
            ::close(slave);
            return false;
        }
    }

    FMaster = master;
    FSlaveFd = slave;
    FSlavePath = QString::fromLocal8Bit(name);
    // The buffers are emptied so bytes from the previous connection are not read as the start of a
    // new line.
    FLineBuffer.clear();
    FRawBuffer.clear();
    FInPending.clear();
    FPlugged.store(true);
    FGeneration.fetch_add(1);
    return true;
}

void SimServer::closePty()
{
    if (FMaster >= 0)
        ::close(FMaster);
    if (FSlaveFd >= 0)
        ::close(FSlaveFd);
    FMaster = -1;
    FSlaveFd = -1;
    // Queued and half-written output is dropped, as on a pulled cable; clearing FWriteBlocked
    // stops run from asking for POLLOUT on a closed descriptor.
    FOutQueue.clear();
    FWire.clear();
    FWireSent = 0;
    FWriteBlocked = false;
    FPlugged.store(false);
    // An unplugged adapter's device name vanishes; a stale link could otherwise lead to another
    // pseudo-terminal that later gets the same number.
    if (!FLinkPath.isEmpty() && QFileInfo(FLinkPath).isSymLink())
        QFile::remove(FLinkPath);
}

bool SimServer::start(const QString &linkPath)
{
    if (isRunning())
        return true;
    {
        std::lock_guard<std::mutex> lk(FLock);
        FLinkPath = linkPath;
        FLastError.clear();
        // The wake pipe lets other threads cut short ppoll; both ends are non-blocking, so wake
        // never blocks and run can drain the pipe completely.
        if (::pipe2(FWake, O_NONBLOCK | O_CLOEXEC) != 0) {
            FLastError = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (!openPty()) {
            ::close(FWake[0]);
            ::close(FWake[1]);
            FWake[0] = FWake[1] = -1;
            return false;
        }
    }
    {
        std::lock_guard<std::recursive_mutex> lk(FDevice->mutex());
        // Device output is queued with no delay. These lambdas capture this, so stop clears them
        // before the server can go away.
        FDevice->output = [this](const QByteArray &bytes) { queueOutput(bytes, 0); };
        FDevice->unplugTransport = [this](int ms) { unplug(ms); };
    }
    FStop.store(false);
    // FStop is cleared before the thread starts, so the flag left by an earlier stop does not end
    // the new thread at once.
    FThread = std::thread([this] { run(); });
    return true;
}

void SimServer::stop()
{
    if (!FThread.joinable())
        return;
    FStop.store(true);
    // Without the wake, the join could wait up to a full tick for ppoll to return.
    wake();
    FThread.join();
    {
        // The callbacks are cleared only after the join, when no family can be running on the
        // thread any more.
        std::lock_guard<std::recursive_mutex> lk(FDevice->mutex());
        FDevice->output = nullptr;
        FDevice->unplugTransport = nullptr;
    }
    std::lock_guard<std::mutex> lk(FLock);
    closePty();
    if (!FLinkPath.isEmpty() && QFileInfo(FLinkPath).isSymLink())
        QFile::remove(FLinkPath);
    ::close(FWake[0]);
    ::close(FWake[1]);
    FWake[0] = FWake[1] = -1;
}

void SimServer::wake()
{
    if (FWake[1] >= 0) {
        const char c = 'w';
        // When the pipe is full the byte is simply dropped, since a single unread byte is enough
        // to wake ppoll.
        [[maybe_unused]] auto n = ::write(FWake[1], &c, 1);
    }
}

void SimServer::unplug(int ms)
{
    std::unique_lock<std::mutex> lk(FLock);
    // Without a running thread, the port closes at once and ms is ignored, so only plugIn reopens
    // it.
    if (!FThread.joinable()) {
        closePty();
        return;
    }
    FUnplugRequested = true;
    FUnplugMs = ms;
    wake();
    // Waiting here would deadlock, because this thread carries out the request; run closes the
    // port only once the answer has left.
    if (std::this_thread::get_id() == FThread.get_id()) {
        // Asked by a family while it answers: the answer still goes out first.
        FUnplugAfterOutput = true;
        return;
    }
    FUnplugAfterOutput = false;
    FStateChanged.wait(lk, [&] { return !FUnplugRequested || FStop.load(); });
}

void SimServer::plugIn()
{
    std::unique_lock<std::mutex> lk(FLock);
    if (FPlugged.load())
        return;
    if (!FThread.joinable()) {
        openPty();
        return;
    }
    FReplugRequested = true;
    wake();
    if (std::this_thread::get_id() == FThread.get_id())
        return;
    FStateChanged.wait(lk, [&] { return !FReplugRequested || FStop.load(); });
}

bool SimServer::paced()
{
    std::lock_guard<std::recursive_mutex> lk(FDevice->mutex());
    return FDevice->faults().paced;
}

void SimServer::queueOutput(const QByteArray &bytes, int delayMs)
{
    {
        std::lock_guard<std::mutex> lk(FLock);
        if (!FPlugged.load())
            return; // nobody listens while unplugged
        // Negative delays count as zero. Only the front entry is checked, so an entry with an
        // earlier due time still waits behind the one queued before it.
        FOutQueue.push_back({Clock::now() + std::chrono::milliseconds(qMax(0, delayMs)), bytes});
    }
    wake();
}

// Writes whatever is due and returns the time it next needs to run. That is max when nothing is
// queued or the write would block (run then polls for POLLOUT), the front entry's due time, or the
// next byte time while pacing. FOutputDueExact tells run whether that time ends a line.
Clock::time_point SimServer::pumpOutput(Clock::time_point now, bool pacedOutput)
{
    std::lock_guard<std::mutex> lk(FLock);
    FWriteBlocked = false;
    FOutputDueExact = false;
    if (FMaster < 0)
        return Clock::time_point::max();
    for (;;) {
        if (FWire.isEmpty()) {
            if (FOutQueue.empty())
                return Clock::time_point::max();
            if (FOutQueue.front().due > now) {
                FOutputDueExact = true;
                return FOutQueue.front().due;
            }
            FWire = FOutQueue.front().bytes;
            const auto due = FOutQueue.front().due;
            FOutQueue.pop_front();
            FWireSent = 0;
            // When paced, a line starts at its due time but not before the previous one has left
            // the wire. For example, a line due at t while the wire is busy until t+1 ms starts at
            // t+1 ms.
            FWireStart = pacedOutput ? std::max(due, FWireFree) : now;
            if (FWire.isEmpty())
                continue;
        }
        qint64 allowed = FWire.size();
        if (pacedOutput) {
            // A byte leaves once all of its 11 bit times have passed.
            const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - FWireStart).count();
            // allowed is the number of bytes whose bit times have all passed. At 11 bits and
            // 115200 baud, 1 ms after the start gives 1e6 * 115200 / 11e9 = 10.47, which truncates
            // to 10 bytes.
            allowed = elapsed <= 0 ? 0 : qMin<qint64>(FWire.size(), elapsed * BaudRate / (BitsPerByte * 1000000000LL));
        }
        if (allowed > FWireSent) {
            const ssize_t n = ::write(FMaster, FWire.constData() + FWireSent, size_t(allowed - FWireSent));
            if (n > 0) {
                FWireSent += n;
                FBytesOut.fetch_add(n);
                FLastOutput = now;
            } else if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
                FWriteBlocked = true;
                return Clock::time_point::max();
            } else if (errno != EINTR) {
                FWire.clear(); // the other side is gone; the bytes are lost as on a real wire
                continue;
            }
        }
        if (FWireSent >= FWire.size()) {
            // The wire is free when the last byte's bit times end, not when write returned, so the
            // next paced line starts from that moment.
            FWireFree = pacedOutput ? FWireStart + wireTime(FWire.size()) : now;
            FWire.clear();
            continue;
        }
        if (!pacedOutput)
            continue;
        // Wake for the next byte, but not more often than every half millisecond: bytes that
        // fell due meanwhile leave together (as a USB adapter delivers them), while the last
        // byte of a line still leaves on time.
        const auto nextByte = FWireStart + wireTime(FWireSent + 1);
        const auto lastByte = FWireStart + wireTime(FWire.size());
        const auto wake = std::max(nextByte, now + std::chrono::microseconds(500));
        // The wake counts as exact only when it is the last byte's time.
        FOutputDueExact = lastByte <= wake;
        return std::min(lastByte, wake);
    }
}

// Once a family holds raw mode, the rest of the chunk, including bytes after the line that
// switched raw mode on, and every later chunk go to it unsplit.
void SimServer::handleInput(const QByteArray &bytes, Clock::time_point)
{
    std::lock_guard<std::recursive_mutex> dlk(FDevice->mutex());
    for (int i = 0; i < bytes.size(); ++i) {
        if (SimFamily *raw = FDevice->rawFamily()) {
            FRawBuffer.append(bytes.constData() + i, bytes.size() - i);
            raw->handleRaw(*FDevice, FRawBuffer);
            return;
        }
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            // Empty lines, such as the LF of a CR LF pair, are skipped.
            if (!FLineBuffer.isEmpty()) {
                const QByteArray line = FLineBuffer;
                FLineBuffer.clear();
                handleLine(line);
            }
            continue;
        }
        FLineBuffer.append(c);
        // An overlong line is discarded and assembly restarts with the next byte; the rest of that
        // line up to CR or LF is then checked as a line of its own.
        if (FLineBuffer.size() > MaxLine)
            FLineBuffer.clear();
    }
    // A family that left raw mode may have left bytes behind; they are stale.
    if (!FDevice->rawFamily())
        FRawBuffer.clear();
}

void SimServer::handleLine(const QByteArray &line)
{
    // The checksum follows the last ';' and is computed over the text including that ';'; for
    // example, "GID;" followed by its digits. At most nine digits keeps toLongLong in range.
    const int pos = line.lastIndexOf(';');
    if (pos < 0) {
        FBadChecksums.fetch_add(1);
        return;
    }
    const QByteArray text = line.left(pos + 1);
    const QByteArray digits = line.mid(pos + 1);
    if (!AllDigits(digits) || digits.size() > 9 || digits.toLongLong() != FrameChecksum(text)) {
        FBadChecksums.fetch_add(1); // a damaged command gets no answer
        return;
    }
    std::lock_guard<std::recursive_mutex> dlk(FDevice->mutex());
    const QString answer = FDevice->dispatch(FromDeviceBytes(text));
    if (answer.isEmpty())
        return;
    SimFaults &faults = FDevice->faults();
    int offset = 0;
    // Only commands that get an answer use up wrongChecksumCount; a silent command leaves it for
    // the next answer.
    if (faults.wrongChecksumCount > 0) {
        --faults.wrongChecksumCount;
        offset = 1;
    }
    // Noise and the messages in front go into the same queued chunk as the answer, so they reach
    // the link in one write.
    QByteArray bytes = faults.noiseBefore;
    for (const QString &message : std::as_const(faults.messagesBeforeAnswer))
        bytes += frame(message);
    bytes += frame(answer, offset);
    QByteArray behind;
    for (const QString &message : std::as_const(faults.messagesAfterAnswer))
        behind += frame(message);
    // Every one-shot fault is cleared once used, including the messages behind when they go in a
    // separate write.
    faults.noiseBefore.clear();
    faults.messagesBeforeAnswer.clear();
    faults.messagesAfterAnswer.clear();
    // With a gap of 50 ms and an answer delay of 200 ms, the answer is due at 200 ms and the
    // messages behind it at 250 ms.
    if (faults.messagesAfterGapMs <= 0) {
        queueOutput(bytes + behind, faults.answerDelayMs);
        return;
    }
    queueOutput(bytes, faults.answerDelayMs);
    if (!behind.isEmpty())
        queueOutput(behind, faults.answerDelayMs + faults.messagesAfterGapMs);
}

void SimServer::run()
{
    // Pacing needs wake-ups close to the byte times.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    FLastTick = Clock::now();
    char buf[4096];

    while (!FStop.load()) {
        auto now = Clock::now();

        {
            std::unique_lock<std::mutex> lk(FLock);
            bool changed = false;
            // A device that restarts after answering leaves the line a little after its last
            // byte; a hang-up right behind the data would discard it in the terminal.
            const bool outputPending =
                !FOutQueue.empty() || !FWire.isEmpty() || now < FLastOutput + std::chrono::milliseconds(100);
            if (FUnplugRequested && !(FUnplugAfterOutput && outputPending)) {
                closePty();
                FUnplugRequested = false;
                // A negative FUnplugMs leaves FReplugTimed false, so only plugIn brings the port
                // back.
                FReplugTimed = FUnplugMs >= 0;
                FUnplugUntil = now + std::chrono::milliseconds(qMax(0, FUnplugMs));
                changed = true;
            }
            if (!FPlugged.load() && (FReplugRequested || (FReplugTimed && now >= FUnplugUntil))) {
                openPty();
                FReplugRequested = false;
                FReplugTimed = false;
                changed = true;
            }
            if (changed) {
                // Unlocking before notifying lets the woken unplug or plugIn caller take FLock at
                // once.
                lk.unlock();
                FStateChanged.notify_all();
            }
        }

        if (now - FLastTick >= TickPeriod) {
            // Ticks advance in fixed 100 ms steps from the previous tick, one per loop, and the
            // wait computed below is zero while behind, so late ticks are caught up quickly. When
            // more than ten periods behind, the schedule restarts from now instead.
            FLastTick += TickPeriod;
            if (now - FLastTick > 10 * TickPeriod)
                FLastTick = now; // do not catch up after a long stall
            FDevice->tick(int(std::chrono::duration_cast<std::chrono::milliseconds>(TickPeriod).count()));
        }

        // Read once per loop, so a change to faults().paced applies from the next loop on.
        const bool pacedNow = paced();
        // Paced input is handed on only once its wire time has passed, in arrival order.
        while (!FInPending.empty() && FInPending.front().first <= now) {
            const QByteArray chunk = FInPending.front().second;
            FInPending.pop_front();
            handleInput(chunk, now);
        }
        now = Clock::now();
        auto next = pumpOutput(now, pacedNow);
        // exact: the wait ends with a line complete on the wire (an answer's last byte, a
        // command's last byte), which the link's timing depends on
        bool exact = FOutputDueExact;
        // A tick due before the output cuts the wait short, and that wake is not exact.
        if (FLastTick + TickPeriod < next) {
            next = FLastTick + TickPeriod;
            exact = false;
        }
        if (!FInPending.empty() && FInPending.front().first <= next) {
            next = FInPending.front().first;
            exact = true;
        }
        int master = -1;
        bool wantWrite = false;
        {
            std::lock_guard<std::mutex> lk(FLock);
            if (!FPlugged.load() && FReplugTimed)
                next = std::min(next, FUnplugUntil);
            // An unplug held back for pending output is checked again every 2 ms.
            if (FUnplugRequested)
                next = std::min(next, Clock::now() + std::chrono::milliseconds(2));
            master = FMaster;
            wantWrite = FWriteBlocked;
        }

        pollfd fds[2];
        fds[0] = {FWake[0], POLLIN, 0};
        int nfds = 1;
        if (master >= 0) {
            fds[1] = {master, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0};
            nfds = 2;
        }
        auto wait = std::max(Clock::duration::zero(), next - Clock::now());
        // A paced wire keeps its byte times to the microsecond: the thread wakes a little early
        // and spends the rest of the wait polling, since waking from a sleep takes longer than
        // that on a busy or virtual machine.
        if (pacedNow && exact)
            wait = std::max(Clock::duration::zero(), wait - PacedSpin);
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        timespec ts{time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
        // A signal makes ppoll fail, and the loop simply starts over.
        const int r = ::ppoll(fds, nfds, &ts, nullptr);
        if (r < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            // The wake bytes carry no data; all of them are drained.
            while (::read(FWake[0], buf, sizeof buf) > 0) {
            }
        }
        if (nfds == 2 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const auto arrived = Clock::now();
            bool gotData = false;
            for (;;) {
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n <= 0)
                    break;
                gotData = true;
                FBytesIn.fetch_add(n);
                const QByteArray chunk(buf, int(n));
                if (pacedNow) {
                    // The bytes are complete only when they would be through the wire.
                    const auto from = std::max(arrived, FInWireFree);
                    FInWireFree = from + wireTime(n);
                    FInPending.emplace_back(FInWireFree, chunk);
                } else {
                    handleInput(chunk, arrived);
                }
            }
            if (!gotData && (fds[1].revents & (POLLHUP | POLLERR)))
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // no busy loop on a hang-up
        }
    }
}
