// Progress log read-out of the whole log memory (3840 entries, GDN) against the simulated pump
// paced at 115200 baud 8N2, through the real serial port and order worker: measured time / wire-time
// lower bound (every byte of both directions x 11 bit times / 115200), next to the same exchanges
// through the bare port.
#include "benchrig.h"
#include "benchsummary.h"
#include "families/samplelog.h"
#include "logreadout.h"
#include "sampledata.h"

#include <QCoreApplication>

#include <cstdio>

using namespace benchrig;

namespace {

// Number of runs in each of the two series, the bare-port reference and the log read-out.
constexpr int Repeats = 2;

// Only runs with a positive measured time yield a ratio, and the line reads "failed" when none
// does. The byte, exchange and time figures are taken from the last run, and the ratio line shows
// the smallest ratio as "best".
void Report(const char *what, const QList<Run> &runs)
{
    QList<double> ratios;
    for (const Run &r : runs)
        if (r.seconds > 0)
            ratios << r.seconds / WireSeconds(r.bytes);
    if (ratios.isEmpty()) {
        std::printf("    %-24s: failed\n", what);
        return;
    }
    const Run &last = runs.last();
    std::printf("    %-24s: %d exchanges, %lld bytes both ways, wire-time bound %.1f ms, measured %.1f ms\n", what,
                last.exchanges, (long long)last.bytes, WireSeconds(last.bytes) * 1e3, last.seconds * 1e3);
    std::printf("    %-24s  measured / wire time: best %.3f, median %.3f\n", "",
                *std::min_element(ratios.begin(), ratios.end()), Median(ratios));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    BenchShell shell;
    // On failure the simulator's error and the port's error are printed joined together.
    if (!shell.start()) {
        std::printf("cannot open the simulator: %s\n",
                    qPrintable(shell.sim.lastError() + shell.port.GetLastPortError()));
        return 1;
    }
    // Set before TLogReadout is built from shell.info below.
    shell.info.LargeMemory = true;
    {
        // The simulated device is changed only while its mutex is held.
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        shell.sim.device().identity().optionBits |= 1;
        // A single run in the simulated log memory, starting at address 0 and covering the whole
        // large log, so one read-out walks every entry.
        SimLogRun run;
        run.startAddress = 0;
        run.count = TLogReadout::LargeLogSize;
        run.wobble = 0.02;
        shell.sim.device().family<SimSampleLogFamily>()->setRuns({run});
        // Makes the pump answer at the 115200 baud pace, so the wire-time bound is a real lower
        // limit.
        shell.sim.device().faults().paced = true;
    }

    QList<T_SAMPLEDATA> records;
    // Each command the read-out issues goes through the shell's order queue, with the read-out's
    // tag passed along.
    TLogReadout readout(records, shell.info,
                        [&](const QString &command, int tag) { shell.QueueCommand(10, command, tag); });
    bool done = false;
    int entries = 0;
    // Every answer goes to the read-out, and the step that reports finished carries the number of
    // entries read.
    shell.route = [&](int st, int tag, const QString &data) {
        const TLogStep step = readout.RXData(st, tag, data);
        if (step.finished) {
            done = true;
            entries = step.finish.count;
        }
    };

    // Byte counters and answered exchanges are sampled or reset first, so each run counts only its
    // own traffic. On a timeout of 300 s the run is returned as it was built.
    auto measure = [&]() {
        Run run;
        const qint64 before = shell.sim.bytesReceived() + shell.sim.bytesSent();
        shell.answered = 0;
        done = false;
        QElapsedTimer t;
        t.start();
        readout.StartFullLogRead();
        if (!RunUntil([&] { return done; }, 300000))
            return run;
        run.seconds = t.nsecsElapsed() / 1e9;
        // The predicate is never true, so this only spins the event loop for 20 ms, letting the
        // simulator count the last answer's bytes.
        RunUntil([] { return false; }, 20);
        run.bytes = shell.sim.bytesReceived() + shell.sim.bytesSent() - before;
        run.records = entries;
        run.exchanges = shell.answered;
        return run;
    };

    // the exchanges of one read-out, for the bare-port reference
    shell.sim.device().clearReceived();
    // An unmeasured read-out whose commands fill the received log cleared just before; they are
    // the script replayed on the bare port.
    measure();
    const QStringList commands = shell.sim.device().receivedLog();

    QList<Run> bare, log;
    // Each round runs the bare port and the read-out back to back.
    for (int r = 0; r < Repeats; ++r) {
        bare << BarePort(shell, commands);
        log << measure();
    }
    std::printf("Progress log read-out of %d entries at 115200 baud 8N2 (one GDN per entry; %d runs each), "
                "%d entries read in the last run, %d failed orders\n",
                TLogReadout::LargeLogSize, Repeats, log.last().records, shell.failed);
    Report("bare port (reference)", bare);
    Report("log read-out", log);
    // The smallest ratio among runs that finished, or -1 when none did, handed to BenchSummary
    // along with 1.03.
    double best = -1;
    for (const Run &r : log)
        if (r.seconds > 0 && (best < 0 || r.seconds / WireSeconds(r.bytes) < best))
            best = r.seconds / WireSeconds(r.bytes);
    BenchSummary("log read-out / wire time (best)", best, 1.03);
    return 0;
}
