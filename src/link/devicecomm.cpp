#include "devicecomm.h"

#include "frame.h"
#include "rs232.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <exception>
#include <typeinfo>
#if defined(__GNUG__)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace {

QString ExceptionClassName(const std::exception &e)
{
    const char *raw = typeid(e).name();
#if defined(__GNUG__)
    int status = 0;
    char *demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        QString name = QString::fromLatin1(demangled);
        std::free(demangled);
        return name;
    }
#endif
    return QString::fromLatin1(raw);
}

// The log line of the exception being handled: "class: what", or "unknown exception". Only
// inside a catch block.
QByteArray CaughtExceptionText()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return (ExceptionClassName(e) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what())).toLatin1();
    } catch (...) {
        return QByteArrayLiteral("unknown exception");
    }
}

} // namespace

bool IsAnswerLine(const QByteArray &line)
{
    return line.size() >= 5 && line.at(3) == ';' && !line.startsWith("TIM");
}

TDeviceMessage DecodeDeviceMessage(const QByteArray &line, TChecksumCheck *checksum)
{
    TDeviceMessage message;
    if (!line.startsWith("TIM") || line.size() < 5) {
        message.Text = RenderControlChars(FromDeviceBytes(line));
        return message;
    }
    message.Tim = true;
    const TChecksumCheck check = CheckLineChecksum(line);
    if (checksum)
        *checksum = check;
    message.Damaged = check.Result != TChecksumResult::Good;
    // Without the checksum digits, also when they do not fit: the operator reads the text.
    QByteArray text = check.Result == TChecksumResult::NotNumeric ? line : check.Text;
    text.remove(0, 4); // "TIM;"
    if (text.endsWith(';'))
        text.chop(1);
    message.Text = RenderControlChars(FromDeviceBytes(text));
    return message;
}

TOrder BuildOrder(int sender, const QString &commandText, int tag)
{
    TOrder order;
    order.Sender = sender;
    order.TXTag = tag;
    order.TXData = BuildCommandLine(commandText);
    order.Status = OrderNew;
    return order;
}

// ---------------------------------------------------------------- TAutoResetEvent

void TAutoResetEvent::set()
{
    {
        std::lock_guard<std::mutex> lk(FMutex);
        FSignalled = true;
    }
    FCond.notify_one();
}

void TAutoResetEvent::reset()
{
    std::lock_guard<std::mutex> lk(FMutex);
    FSignalled = false;
}

bool TAutoResetEvent::wait(const std::atomic<bool> &abort)
{
    std::unique_lock<std::mutex> lk(FMutex);
    FCond.wait(lk, [&] { return FSignalled || abort.load(); });
    if (!FSignalled)
        return false;
    FSignalled = false;
    return true;
}

bool TAutoResetEvent::waitUntil(std::chrono::steady_clock::time_point deadline, const std::atomic<bool> &abort)
{
    std::unique_lock<std::mutex> lk(FMutex);
    FCond.wait_until(lk, deadline, [&] { return FSignalled || abort.load(); });
    if (!FSignalled)
        return false;
    FSignalled = false;
    return true;
}

void TAutoResetEvent::wakeAll()
{
    {
        std::lock_guard<std::mutex> lk(FMutex);
    }
    FCond.notify_all();
}

// ---------------------------------------------------------------- hand-over to the main thread

// A step handed to the main thread. The worker waits for it; at shutdown a step that has not
// started yet is abandoned instead.
struct TDeviceCommThread::Handoff
{
    std::mutex mutex;
    std::condition_variable cond;
};

namespace {
struct HandoffTask
{
    enum State { Pending, Running, Done, Abandoned };
    std::atomic<int> state{Pending};
    std::function<void()> step;
    std::exception_ptr error;
};
} // namespace

bool TDeviceCommThread::runOnMain(const std::function<void()> &step)
{
    if (FStop.load())
        return false;
    auto task = std::make_shared<HandoffTask>();
    task->step = step;
    auto handoff = FHandoff;
    QMetaObject::invokeMethod(
        FMainContext.get(),
        [task, handoff] {
            int expected = HandoffTask::Pending;
            if (!task->state.compare_exchange_strong(expected, HandoffTask::Running))
                return;
            try {
                task->step();
            } catch (...) {
                task->error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lk(handoff->mutex);
                task->state.store(HandoffTask::Done);
            }
            handoff->cond.notify_all();
        },
        Qt::QueuedConnection);

    std::unique_lock<std::mutex> lk(FHandoff->mutex);
    FHandoff->cond.wait(lk, [&] { return task->state.load() == HandoffTask::Done || FStop.load(); });
    if (task->state.load() != HandoffTask::Done) {
        int expected = HandoffTask::Pending;
        if (task->state.compare_exchange_strong(expected, HandoffTask::Abandoned))
            return false;
        // Already running on the main thread: it finishes on its own.
        FHandoff->cond.wait(lk, [&] { return task->state.load() == HandoffTask::Done; });
    }
    lk.unlock();
    if (task->error)
        std::rethrow_exception(task->error);
    return true;
}

// ---------------------------------------------------------------- TDeviceCommThread

TDeviceCommThread::TDeviceCommThread(TDeviceCommFinishedOrderCallback finishedOrder,
                                     TDeviceCommDebugMsgCallback debugMsg)
    : FFinishedOrderCB(std::move(finishedOrder)),
      FDebugMsgCB(std::move(debugMsg)),
      FMainContext(new QObject),
      FHandoff(std::make_shared<Handoff>())
{
    qRegisterMetaType<TOrder>("TOrder");
}

TDeviceCommThread::~TDeviceCommThread()
{
    stop();
}

void TDeviceCommThread::SetLog(std::function<void(const QString &, const QByteArray &)> log,
                               std::function<bool()> loggingOn)
{
    FLogSink = std::move(log);
    FLoggingOn = std::move(loggingOn);
}

void TDeviceCommThread::start()
{
    if (FThread.joinable())
        return;
    FStop.store(false);
    {
        std::lock_guard<std::mutex> lk(FRXDataLock);
        FAwaitSeq = FParkedSeq = FTakenSeq = 0;
        FEpochSeq = FWriteSeq + 1;
        FDoneSeq = FWriteSeq;
        // an order written for the stopped worker belongs to it, like the one it was serving
        FHasNext = false;
        FNextWrite = WriteStep();
    }
    FThread = std::thread([this] { execute(); });
}

void TDeviceCommThread::stop()
{
    if (!FThread.joinable())
        return;
    FStop.store(true);
    FOrderEvent.wakeAll();
    FDataEvent.wakeAll();
    {
        std::lock_guard<std::mutex> lk(FHandoff->mutex);
    }
    FHandoff->cond.notify_all();
    FThread.join();
}

void TDeviceCommThread::AddOrder(const TOrder &order)
{
    {
        std::lock_guard<std::mutex> lk(FOrderQueueLock);
        FOrderQueue.push_back(order);
    }
    FOrderEvent.set();
}

void TDeviceCommThread::ClearOrders()
{
    {
        std::lock_guard<std::mutex> lk(FOrderQueueLock);
        FOrderQueue.clear();
        FOrdersCleared = true;
    }
    // Received lines stay: a device message among them is still shown.
    FDataEvent.set();
}

void TDeviceCommThread::HandleRXData(const QByteArray &line)
{
    {
        // The event is set under the lock, so that it is set exactly while lines wait (or the
        // queue was cleared).
        std::lock_guard<std::mutex> lk(FRXDataLock);
        if (FAwaitSeq != 0 && FParkedSeq == FAwaitSeq && FRXData.empty() && IsAnswerLine(line)) {
            // The worker waits for this answer and holds no line: it is reported from here,
            // without two hand-overs between the threads. A damaged answer goes the worker's way
            // (log, second attempt).
            const TChecksumCheck check = CheckLineChecksum(line);
            if (check.Result == TChecksumResult::Good) {
                TOrder report = FAwaited;
                report.RXData = check.Text;
                report.Status = OrderAnswered;
                const quint64 seq = FAwaitSeq;
                FAwaitSeq = 0;
                FTakenSeq = seq;
                FTakenOnMain.fetch_add(1);
                // Posted, not called: the callback may write, close the port or open windows,
                // and the port is still in the middle of handing over what it received.
                QMetaObject::invokeMethod(
                    FMainContext.get(), [this, seq, report] { finishOnMain(seq, report); }, Qt::QueuedConnection);
                return;
            }
        }
        FRXData.push_back(line);
        FDataEvent.set();
    }
    // An idle worker wakes up for the line, so that a device message is shown at once.
    FOrderEvent.set();
}

void TDeviceCommThread::finishOnMain(quint64 seq, const TOrder &report)
{
    bool parkedOnNext = false;
    if (!FStop.load() && seq >= FEpochSeq) {
        try {
            if (FFinishedOrderCB)
                FFinishedOrderCB(report);
            parkedOnNext = writeNextOnMain(seq);
        } catch (...) {
            if (FLogSink && (!FLoggingOn || FLoggingOn()))
                FLogSink(QStringLiteral("ERROR"), CaughtExceptionText());
        }
    }
    {
        std::lock_guard<std::mutex> lk(FRXDataLock);
        FDoneSeq = std::max(FDoneSeq, seq);
        // The worker still sleeps, parked on the next write: it wakes for that write's window, a
        // line of its own or a stop, and goes on with whatever the main thread wrote last. Waking
        // it for every answer would cost each exchange a thread switch.
        if (parkedOnNext && FParkedSeq != 0 && FParkedSeq == FAwaitSeq)
            return;
    }
    // The worker goes on (with the next order, when one was written).
    FDataEvent.set();
}

TDeviceCommThread::Parked TDeviceCommThread::unpark(quint64 seq)
{
    std::lock_guard<std::mutex> lk(FRXDataLock);
    FParkedSeq = 0;
    if (seq == 0)
        return Parked::Open;
    if (FDoneSeq >= seq)
        return Parked::DoneOnMain;
    if (FTakenSeq == seq)
        return Parked::TakenOnMain;
    return Parked::Open;
}

bool TDeviceCommThread::waitDoneOnMain(quint64 seq)
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lk(FRXDataLock);
            if (FDoneSeq >= seq)
                return true;
        }
        if (FStop.load())
            return false;
        FDataEvent.wait(FStop);
    }
}

void TDeviceCommThread::dropAwaited(quint64 seq)
{
    std::lock_guard<std::mutex> lk(FRXDataLock);
    if (seq != 0 && FAwaitSeq == seq)
        FAwaitSeq = 0;
}

TDeviceCommThread::Take TDeviceCommThread::takeLine(QByteArray &line, quint64 parkOn)
{
    std::lock_guard<std::mutex> lk(FRXDataLock);
    if (parkOn != 0 && (FDoneSeq >= parkOn || FTakenSeq == parkOn))
        return Take::Answered;
    if (FRXData.empty()) {
        FParkedSeq = parkOn;
        return Take::Parked;
    }
    line = FRXData.front();
    FRXData.pop_front();
    if (FRXData.empty())
        FDataEvent.reset();
    return Take::Line;
}

bool TDeviceCommThread::answeredOnMain(quint64 seq)
{
    std::lock_guard<std::mutex> lk(FRXDataLock);
    return seq != 0 && (FDoneSeq >= seq || FTakenSeq == seq);
}

bool TDeviceCommThread::adoptNext(TOrder &order, quint64 &connection, WriteStep &step)
{
    std::lock_guard<std::mutex> lk(FRXDataLock);
    if (!FHasNext)
        return false;
    FHasNext = false;
    order = FNext;
    connection = FNextConnection;
    step = std::move(FNextWrite);
    FNextWrite = WriteStep();
    return true;
}

void TDeviceCommThread::deliverMessage(const QByteArray &line)
{
    TChecksumCheck check;
    const TDeviceMessage message = DecodeDeviceMessage(line, &check);
    if (message.Damaged) {
        if (check.Result == TChecksumResult::NotNumeric)
            Log(QStringLiteral("ERROR"), QByteArrayLiteral("Checksum is not numeric: ") + check.Digits);
        else
            Log(QStringLiteral("ERROR"),
                QString::asprintf("Checksum Mismatch! Expected: %d - Got: %d", check.Received, check.Computed)
                    .toLatin1());
    }
    if (FDebugMsgCB)
        runOnMain([&] { FDebugMsgCB(message); });
}

void TDeviceCommThread::handleUnawaitedLine(const QByteArray &line)
{
    if (line.size() < 5 || IsAnswerLine(line))
        return; // in the traffic log already; no order waits for it
    deliverMessage(line);
}

int TDeviceCommThread::OrderCount() const
{
    std::lock_guard<std::mutex> lk(FOrderQueueLock);
    return int(FOrderQueue.size());
}

void TDeviceCommThread::Log(const QString &sender, const QByteArray &text)
{
    if (!FLogSink || (FLoggingOn && !FLoggingOn()))
        return;
    runOnMain([&] { FLogSink(sender, text); });
}

void TDeviceCommThread::execute()
{
    while (!FStop.load()) {
        try {
            TOrder order;
            bool idle = false;
            WriteStep first;
            if (adoptNext(order, FFirstConnection, first)) {
                // written already, right behind the previous order's report
                FComError.store(false);
                processOrder(order, &first);
                continue;
            }
            {
                std::lock_guard<std::mutex> lk(FOrderQueueLock);
                if (FOrderQueue.empty()) {
                    idle = true;
                } else {
                    order = FOrderQueue.front();
                    FOrderQueue.pop_front();
                    FOrdersCleared = false;
                }
            }
            if (idle) {
                // Lines that came while no answer was awaited (device messages of an idle
                // link, a message right behind an answer).
                QByteArray line;
                while (!FStop.load() && takeLine(line) == Take::Line)
                    handleUnawaitedLine(line);
                // A new order or a new line sets the event.
                if (OrderCount() == 0)
                    FOrderEvent.wait(FStop);
                continue;
            }
            FComError.store(false);
            processOrder(order);
        } catch (...) {
            try {
                Log(QStringLiteral("ERROR"), CaughtExceptionText());
            } catch (...) {
            }
        }
    }
}

void TDeviceCommThread::writeOnMain(TOrder &order, quint64 &connection, WriteStep &step)
{
    step.connected = FPort && FPort->PortIsOpen();
    if (!step.connected)
        return;
    if (connection != 0 && FPort->ConnectionNumber() != connection) {
        step.stale = true;
        return;
    }
    connection = FPort->ConnectionNumber();
    {
        std::lock_guard<std::mutex> lk(FOrderQueueLock);
        step.cleared = FOrdersCleared;
    }
    // The queue lock is released before the write: a write error may take the program
    // offline at once, which clears the queue. Nothing else can clear it between the
    // check and the write: the main thread is busy here, and the worker waits for it.
    if (step.cleared)
        return;
    {
        // A line that arrived before the write cannot be the answer.
        std::lock_guard<std::mutex> lk(FRXDataLock);
        step.earlier.swap(FRXData);
        FDataEvent.reset();
    }
    if (FLogSink && (!FLoggingOn || FLoggingOn()))
        FLogSink(QStringLiteral("PC"), order.TXData);
    step.written = FPort && FPort->SendRaw(order.TXData);
    step.at = std::chrono::steady_clock::now();
    if (step.written) {
        std::lock_guard<std::mutex> lk(FRXDataLock);
        step.seq = ++FWriteSeq;
        FAwaitSeq = step.seq;
        FAwaited = order;
        ++FAwaited.TXCount;
    }
}

bool TDeviceCommThread::writeNextOnMain(quint64 answered)
{
    if (FStop.load())
        return false;
    {
        // A written order the worker has not gone on with yet is replaced only when it is the one
        // just answered here.
        std::lock_guard<std::mutex> lk(FRXDataLock);
        if (FHasNext && (answered == 0 || FNextWrite.seq != answered))
            return false;
    }
    TOrder next;
    {
        std::lock_guard<std::mutex> lk(FOrderQueueLock);
        if (FOrderQueue.empty())
            return false;
        next = FOrderQueue.front();
        FOrderQueue.pop_front();
        FOrdersCleared = false;
    }
    quint64 connection = 0;
    WriteStep step;
    writeOnMain(next, connection, step);
    std::lock_guard<std::mutex> lk(FRXDataLock);
    const bool parkedOnNext = answered != 0 && step.written && FParkedSeq == answered;
    if (parkedOnNext)
        FParkedSeq = step.seq;
    FHasNext = true;
    FNext = std::move(next);
    FNextConnection = connection;
    FNextWrite = std::move(step);
    return parkedOnNext;
}

void TDeviceCommThread::processOrder(TOrder &order, WriteStep *first)
{
    using Clock = std::chrono::steady_clock;

    // The connection the order was first written in. When the port was closed and opened again
    // meanwhile (the adapter was pulled and plugged in again, perhaps to another pump), the order
    // belongs to the lost link: it is not repeated in the new one and fails on its own, without
    // taking the new link's orders with it.
    quint64 connection = 0;
    bool stale = false;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (order.Status == OrderAnswered || FStop.load())
            break;
        // The open-port question and the write run in one step on the main thread: nothing
        // can happen in between, and the order costs one hand-over less.
        WriteStep step;
        if (attempt == 0 && first) {
            step = std::move(*first);
            connection = FFirstConnection;
        } else if (!runOnMain([&] { writeOnMain(order, connection, step); })) {
            return; // shutting down
        }
        stale = step.stale;
        for (const QByteArray &line : step.earlier)
            handleUnawaitedLine(line);
        if (!step.connected || stale || step.cleared)
            break;
        if (step.written) {
            order.Status = OrderWritten;
            ++order.TXCount;
        } else {
            FComError.store(true);
            order.Status = OrderFailed;
            ClearOrders();
        }

        // Answer wait: one window from the write on. Lines are judged in the order they came.
        const auto deadline = step.at + std::chrono::milliseconds(AnswerWindowMs);
        if (step.written && answeredOnMain(step.seq)) {
            // A write of the main thread's, answered there too, perhaps after its window.
            waitDoneOnMain(step.seq);
            return;
        }
        QByteArray line;
        while (Clock::now() < deadline) {
            line.clear();
            const Take take = takeLine(line, step.seq);
            if (take == Take::Answered) {
                // The main thread took the answer while the worker was on its way here.
                waitDoneOnMain(step.seq);
                return;
            }
            if (take == Take::Parked) {
                const bool woken = FDataEvent.waitUntil(deadline, FStop);
                switch (unpark(step.seq)) {
                case Parked::TakenOnMain:
                    if (!waitDoneOnMain(step.seq))
                        return; // shutting down
                    [[fallthrough]];
                case Parked::DoneOnMain: return; // answered and reported on the main thread
                case Parked::Open: break;
                }
                if (!woken) {
                    if (FStop.load())
                        return;
                    Log(QStringLiteral("DEBUG"), QByteArrayLiteral("Timeout"));
                    break;
                }
                takeLine(line); // stays empty when the wake-up came from ClearOrders
            }
            if (line.size() < 5) {
                Log(QStringLiteral("DEBUG"), QByteArrayLiteral("Not enough data received"));
                continue;
            }
            if (IsAnswerLine(line))
                break; // the answer
            // A device message or something else that is no answer.
            deliverMessage(line);
            // Only an answer goes on to the checksum test, even when the window closes now.
            line.clear();
        }
        dropAwaited(step.seq);

        if (line.size() > 4) {
            const TChecksumCheck check = CheckLineChecksum(line);
            if (check.Result == TChecksumResult::NotNumeric) {
                Log(QStringLiteral("ERROR"), QByteArrayLiteral("Checksum is not numeric: ") + check.Digits);
                order.Status = OrderNew;
            } else if (check.Result == TChecksumResult::Good) {
                order.RXData = check.Text;
                order.Status = OrderAnswered;
                break;
            } else {
                Log(QStringLiteral("ERROR"),
                    QString::asprintf("Checksum Mismatch! Expected: %d - Got: %d", check.Received, check.Computed)
                        .toLatin1());
                order.Status = OrderNew;
            }
        }
    }

    if (FStop.load())
        return;
    if (stale) {
        order.Status = OrderFailed;
    } else if (order.Status != OrderAnswered) {
        FComError.store(true);
        ClearOrders();
        order.Status = OrderFailed;
    }
    if (FFinishedOrderCB) {
        const TOrder report = order;
        runOnMain([&] {
            FFinishedOrderCB(report);
            writeNextOnMain();
        });
    }
}

void ConnectWorkerToPort(TDeviceCommThread &worker, TfRS232 &port)
{
    worker.SetPort(&port);
    port.SetLineHandler([&worker](const QByteArray &line) { worker.HandleRXData(line); });
}
