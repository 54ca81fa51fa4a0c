// Link throughput: (a) orders per second through queue, worker, simulated pump and report,
// against the bare serial round trip; (b) a record read-out's worth of exchanges at 115200 baud
// 8N2, against the wire-time lower bound.
#include "../benchsummary.h"
#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/rs232.h"
#include "simserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int RecordAnswerLength = 80; // a record block's answer text, checksum not counted

// Runs the event loop until done() or the time limit; false on time-out.
bool RunUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    QTimer slice; // wakes the wait now and then, so that the limit is seen
    slice.start(20);
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        // Sleeps until an event comes (processEvents with a time limit never sleeps: it would
        // spin, and a spinning main thread takes a core from the worker and the simulator).
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Link
{
    SimServer sim;
    TfRS232 port;
    bool open()
    {
        return sim.start() && port.SetPortParameters(115200, QLatin1Char('N'), 8, 2) && port.OpenPort(sim.portName());
    }
};

// The same exchanges through the bare port: write, wait for the line, write the next.
double RawRoundTrips(Link &link, const std::function<QString(int)> &command, int count, qint64 &bytes)
{
    int sent = 0, received = 0;
    bytes = 0;
    QElapsedTimer t;
    auto sendNext = [&] {
        const QByteArray line = BuildCommandLine(command(sent++));
        bytes += line.size();
        link.port.SendRaw(line);
    };
    link.port.SetLineHandler([&](const QByteArray &line) {
        bytes += line.size() + 2;
        ++received;
        if (sent < count)
            sendNext();
    });
    t.start();
    sendNext();
    if (!RunUntil([&] { return received >= count; }, 120000))
        return -1;
    const double seconds = t.nsecsElapsed() / 1e9;
    link.port.SetLineHandler({});
    return seconds;
}

// Through the worker: each finished order queues the next, as the read-out windows do.
double WorkerRoundTrips(Link &link, const std::function<QString(int)> &command, int count, qint64 &bytes, int &failed)
{
    int queued = 0, finished = 0;
    failed = 0;
    bytes = 0;
    TDeviceCommThread *self = nullptr;
    TDeviceCommThread worker(
        [&](const TOrder &o) {
            ++finished;
            if (o.Status != OrderAnswered)
                ++failed;
            bytes += o.TXData.size() * o.TXCount + o.RXData.size() + 5 + 2;
            if (queued < count)
                self->AddOrder(BuildOrder(0, command(queued++), 0));
        },
        {});
    self = &worker;
    ConnectWorkerToPort(worker, link.port);
    worker.start();
    QElapsedTimer t;
    t.start();
    worker.AddOrder(BuildOrder(0, command(queued++), 0));
    if (!RunUntil([&] { return finished >= count; }, 300000))
        return -1;
    const double seconds = t.nsecsElapsed() / 1e9;
    worker.stop();
    link.port.SetLineHandler({});
    return seconds;
}

double WireSeconds(qint64 bytes)
{
    return double(bytes) * SimServer::BitsPerByte / SimServer::BaudRate;
}

// The machine is shared: every figure is the best of a few alternating runs, so that a burst
// of load elsewhere does not count against one side only.
constexpr int Repeats = 5;

double Median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

void OrdersPerSecond()
{
    const int count = 1000;
    Link link;
    if (!link.open()) {
        std::printf("cannot open the simulator: %s\n", qPrintable(link.sim.lastError() + link.port.GetLastPortError()));
        return;
    }
    const QStringList codes = {QStringLiteral("GID"), QStringLiteral("GIS"), QStringLiteral("GIN")};
    auto command = [&](int i) { return codes[i % codes.size()]; };
    qint64 bytes = 0;
    int failed = 0, failedTotal = 0;
    RawRoundTrips(link, command, 50, bytes); // warm-up
    QList<double> raw, worker;
    for (int r = 0; r < Repeats; ++r) {
        raw << RawRoundTrips(link, command, count, bytes) / count;
        worker << WorkerRoundTrips(link, command, count, bytes, failed) / count;
        failedTotal += failed;
    }
    const double rawBest = *std::min_element(raw.begin(), raw.end());
    const double workerBest = *std::min_element(worker.begin(), worker.end());
    std::printf("(a) unpaced, %d orders of GID/GIS/GIN, each queued when the previous one is reported "
                "(best / median of %d runs)\n",
                count, Repeats);
    std::printf("    bare port round trip    : %8.1f / %8.1f us\n", rawBest * 1e6, Median(raw) * 1e6);
    std::printf("    worker order round trip : %8.1f / %8.1f us  (%.0f orders/s at best), %d failed\n",
                workerBest * 1e6, Median(worker) * 1e6, 1 / workerBest, failedTotal);
    std::printf("    worker / bare port      : %8.2f / %8.2f\n", workerBest / rawBest, Median(worker) / Median(raw));
    BenchSummary("unpaced order round trip, worker / bare port (best)", workerBest / rawBest, 2.0, "%.2f");
}

void RecordReadOut()
{
    const int count = 192; // 64 records x (header + two channel blocks)
    Link link;
    if (!link.open()) {
        std::printf("cannot open the simulator\n");
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lk(link.sim.device().mutex());
        link.sim.device().faults().paced = true;
        // A stand-in for the record family: GDR answered by a line of record length.
        link.sim.device().setExtraHandler([](SimDevice &, const QStringList &fields, QString &answer) {
            if (fields.value(0) != QLatin1String("GDR"))
                return false;
            answer = QStringLiteral("TDR;%1;%2;").arg(fields.value(1), fields.value(2));
            const int fill = RecordAnswerLength - int(answer.size()) - 1;
            answer += QString(fill, QLatin1Char('7')) + QLatin1Char(';');
            return true;
        });
    }
    auto command = [](int i) {
        return QStringLiteral("GDR;%1;%2").arg(QString::number(63 - i / 3), QString::number(i % 3));
    };
    qint64 rawBytes = 0, workerBytes = 0;
    int failed = 0, failedTotal = 0;
    RawRoundTrips(link, command, 6, rawBytes); // warm-up
    QList<double> raw, worker;
    for (int r = 0; r < Repeats; ++r) {
        const double rawSeconds = RawRoundTrips(link, command, count, rawBytes);
        raw << rawSeconds / WireSeconds(rawBytes);
        const double workerSeconds = WorkerRoundTrips(link, command, count, workerBytes, failed);
        worker << workerSeconds / WireSeconds(workerBytes);
        failedTotal += failed;
    }
    std::printf("(b) paced at 115200 baud 8N2, %d GDR exchanges with %d-character answers "
                "(best / median of %d runs)\n",
                count, RecordAnswerLength, Repeats);
    std::printf("    bytes both ways         : %lld, wire-time lower bound %.1f ms\n", (long long)workerBytes,
                WireSeconds(workerBytes) * 1e3);
    std::printf("    bare port   measured / wire time : %.3f / %.3f\n", *std::min_element(raw.begin(), raw.end()),
                Median(raw));
    std::printf("    worker      measured / wire time : %.3f / %.3f, %d failed\n",
                *std::min_element(worker.begin(), worker.end()), Median(worker), failedTotal);
    // The bare port suffers the machine's load just as the worker does; this ratio is what the
    // worker itself adds.
    std::printf("    worker / bare port                : %.3f / %.3f\n",
                *std::min_element(worker.begin(), worker.end()) / *std::min_element(raw.begin(), raw.end()),
                Median(worker) / Median(raw));
    BenchSummary("paced GDR exchanges, worker / wire time (best)", *std::min_element(worker.begin(), worker.end()),
                 1.03);
    BenchSummary("paced GDR exchanges, worker / bare port (best)",
                 *std::min_element(worker.begin(), worker.end()) / *std::min_element(raw.begin(), raw.end()), 1.01);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average at start: %s", load.readLine().constData());
    OrdersPerSecond();
    RecordReadOut();
    return 0;
}
