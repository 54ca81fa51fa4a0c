// The order worker: one thread that sends one command at a time and waits for its answer.
//
// Windows queue orders (through the main window's QueueCommand, which builds them with
// BuildOrder); the worker takes them first in, first out, has the main thread write each
// command, waits up to three seconds for an answer line from the line receiver, checks frame
// and checksum, tries a second time if needed and reports every order it took exactly once,
// on the main thread. A failed order raises ComError and empties the queue.
//
// Received lines wait in a queue of their own, in the order they arrived. Every line that is no
// answer (above all the pump's own messages, "TIM;...") goes to the device-message callback
// exactly once, whenever it arrives: while an answer is awaited, between two orders and while
// the link is idle. Such a line never takes an answer's place.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include "frame.h"
#include "orderstatus.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;
class TfRS232;

// One exchange, copied by value into the queue, out of it and into the report.
struct TOrder
{
    qint32 Status = 0;
    qint32 Sender = 0;
    qint32 TXAdr = 0; // unused
    qint32 TXTag = 0;
    qint32 TXStat = 0;  // unused
    QByteArray TXData;  // the complete command line, checksum and CR LF included
    qint32 RXAdr = 0;   // unused
    double RTCount = 0; // unused
    QByteArray RXData;  // the accepted answer without its checksum digits (ends with ";")
    qint32 TXIndex = 0; // unused
    qint32 TXCount = 0; // successful writes (0, 1 or 2)
};
Q_DECLARE_METATYPE(TOrder)

// A fresh order for a command text (without the final ";"): Sender, TXTag, TXData = the
// complete line with ";", checksum and CR LF; everything else zero.
TOrder BuildOrder(int sender, const QString &commandText, int tag);

// A received line that is no answer, as the device-message callback gets it.
struct TDeviceMessage
{
    // For a device message ("TIM;text;checksum") its text alone, without "TIM;", the final ";"
    // and the checksum digits; for any other line the whole line. Control characters rendered
    // with RenderControlChars.
    QString Text;
    bool Tim = false;     // the pump's own message
    bool Damaged = false; // a device message whose checksum test failed (shown all the same)
};

// How a received line is judged: an answer has ";" as its fourth character and is no "TIM".
bool IsAnswerLine(const QByteArray &line);
// The line as the device-message callback gets it. checksum receives the message's checksum
// test (left untouched for a line that is no device message).
TDeviceMessage DecodeDeviceMessage(const QByteArray &line, TChecksumCheck *checksum = nullptr);

using TDeviceCommFinishedOrderCallback = std::function<void(const TOrder &order)>;
using TDeviceCommDebugMsgCallback = std::function<void(const TDeviceMessage &message)>;

// An auto-reset event: set() wakes one waiter and the event resets when a wait takes it.
class TAutoResetEvent
{
public:
    void set();
    void reset();
    // Waits until set or until abort is true; true when the event was taken.
    bool wait(const std::atomic<bool> &abort);
    // Waits at most until the deadline (steady clock); true when the event was taken.
    bool waitUntil(std::chrono::steady_clock::time_point deadline, const std::atomic<bool> &abort);
    // Wakes a waiter so that it looks at its abort flag.
    void wakeAll();

private:
    std::mutex FMutex;
    std::condition_variable FCond;
    bool FSignalled = false;
};

class TDeviceCommThread
{
public:
    static constexpr int AnswerWindowMs = 3000;
    static constexpr int Attempts = 2;

    // Construct on the main thread: callbacks, port access and log entries are run on the thread
    // that constructed the worker, while the worker waits.
    TDeviceCommThread(TDeviceCommFinishedOrderCallback finishedOrder, TDeviceCommDebugMsgCallback debugMsg);
    ~TDeviceCommThread(); // stops and joins the worker; an order in progress is not reported

    TDeviceCommThread(const TDeviceCommThread &) = delete;
    TDeviceCommThread &operator=(const TDeviceCommThread &) = delete;

    // The port the worker writes through (set before start). Without a port every order fails.
    void SetPort(TfRS232 *port) { FPort = port; }
    // Traffic log wiring. The entry is written on the main thread; the check runs on the worker
    // thread and must be thread-safe (an atomic flag).
    void SetLog(std::function<void(const QString &sender, const QByteArray &data)> log,
                std::function<bool()> loggingOn);

    void start();
    // Wakes the worker, lets it leave whatever it waits for and joins it. Safe to call twice.
    // Must not be called from inside one of the worker's callbacks.
    void stop();
    bool isRunning() const { return FThread.joinable(); }

    void AddOrder(const TOrder &order);
    void ClearOrders();
    void HandleRXData(const QByteArray &line);

    int OrderCount() const;
    bool ComError() const { return FComError.load(); }
    // How many answers the main thread took at once, without the worker's hand-over.
    quint64 AnswersTakenOnMain() const { return FTakenOnMain.load(); }

private:
    // What writing an order did, on the main thread: the port was open, the connection it went
    // into, the queue was cleared meanwhile, the bytes went out, the lines received before.
    struct WriteStep
    {
        bool connected = false;
        bool stale = false;
        bool cleared = false;
        bool written = false;
        quint64 seq = 0; // the write's number, when the bytes went out
        std::chrono::steady_clock::time_point at; // when the bytes went out
        std::deque<QByteArray> earlier;
    };
    // What became of an awaited write while the worker was parked.
    enum class Parked { Open, TakenOnMain, DoneOnMain };

    void execute();
    // first: the order's first write, already done together with the previous order's report.
    void processOrder(TOrder &order, WriteStep *first = nullptr);
    // On the main thread: the open-port question and the write in one step.
    void writeOnMain(TOrder &order, quint64 &connection, WriteStep &step);
    // On the main thread, right behind a report: the next queued order is written at once, so that
    // it does not wait for two more hand-overs between the threads. answered is the write whose
    // report came just before (0: a report of the worker's). True when the worker, still parked on
    // that write, is now parked on the new one: the main thread goes on without waking it.
    bool writeNextOnMain(quint64 answered = 0);
    // What takeLine found.
    enum class Take { Line, Parked, Answered };
    // Takes the oldest received line (Line). When the main thread took the answer of the write
    // parkOn already, no line is taken (Answered): what waits belongs to a later write. When no
    // line waits, the worker is parked on parkOn (0: on none), and from now on the main thread
    // may take that write's answer itself (Parked).
    Take takeLine(QByteArray &line, quint64 parkOn = 0);
    // The main thread took the answer of the write seq (and reported it, or is about to).
    bool answeredOnMain(quint64 seq);
    // The order the main thread wrote behind a report, when the worker has not gone on with it yet.
    bool adoptNext(TOrder &order, quint64 &connection, WriteStep &step);
    // Leaves the parked state; tells whether the main thread took the write's answer meanwhile.
    Parked unpark(quint64 seq);
    // Waits until the main thread has reported the write it took; false when stopping.
    bool waitDoneOnMain(quint64 seq);
    // The worker gives up waiting for the write's answer: the main thread can no longer take it.
    void dropAwaited(quint64 seq);
    // On the main thread, for an answer the main thread took: the report and the next write.
    void finishOnMain(quint64 seq, const TOrder &report);
    // A line that arrived while no answer was awaited: a device message is shown, an answer
    // (a late one) cannot belong to any order and is dropped.
    void handleUnawaitedLine(const QByteArray &line);
    void deliverMessage(const QByteArray &line);
    bool runOnMain(const std::function<void()> &step);
    void Log(const QString &sender, const QByteArray &text);

    std::deque<TOrder> FOrderQueue;
    bool FOrdersCleared = false;
    // The order written by writeNextOnMain, its connection and its write; the worker goes on with it.
    // While the worker sleeps parked, the main thread may answer that order as well and write the
    // next one in its place. Guarded by FRXDataLock.
    bool FHasNext = false;
    TOrder FNext;
    quint64 FNextConnection = 0;
    quint64 FFirstConnection = 0; // the worker's copy of FNextConnection, for the order it took
    WriteStep FNextWrite;
    mutable std::mutex FOrderQueueLock;
    TAutoResetEvent FOrderEvent;
    TAutoResetEvent FDataEvent;
    std::atomic<bool> FComError{false};
    std::atomic<quint64> FTakenOnMain{0};
    std::deque<QByteArray> FRXData; // received lines, oldest first
    std::mutex FRXDataLock;
    // The answer's short way. While the worker is parked on a write (no line in its hands, none
    // waiting), the main thread takes a well-formed answer to it at once: it reports the order and
    // writes the next one in the same step. The worker stays parked, now on the new write, and the
    // main thread goes on like this from answer to answer. The worker wakes only when the chain
    // ends (no order was written), for a line that goes its way, for a stop, or when the answer
    // window of the write it went to sleep on closes; then it goes on with the newest write, whose
    // window counts from when it went out. Any other line, or an answer while the worker is
    // awake, goes the worker's way in arrival order. All of these are guarded by FRXDataLock.
    quint64 FWriteSeq = 0;  // counts the writes
    quint64 FAwaitSeq = 0;  // the write whose answer is awaited (0: none)
    quint64 FParkedSeq = 0; // the write the worker is parked on (0: not parked)
    quint64 FTakenSeq = 0;  // the write whose answer the main thread took
    quint64 FDoneSeq = 0;   // the newest write the main thread has reported
    quint64 FEpochSeq = 0;  // writes below this one belong to a stopped worker
    TOrder FAwaited;        // the order of FAwaitSeq as written
    TDeviceCommFinishedOrderCallback FFinishedOrderCB;
    TDeviceCommDebugMsgCallback FDebugMsgCB;

    TfRS232 *FPort = nullptr;
    std::function<void(const QString &, const QByteArray &)> FLogSink;
    std::function<bool()> FLoggingOn;

    std::unique_ptr<QObject> FMainContext; // lives on the main thread; steps are posted to it
    struct Handoff;
    std::shared_ptr<Handoff> FHandoff;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

// Makes the worker write through the port and the port deliver its lines to the worker.
void ConnectWorkerToPort(TDeviceCommThread &worker, TfRS232 &port);
