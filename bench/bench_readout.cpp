// Record read-out of 64 records against the simulated pump paced at 115200 baud 8N2, through the
// real serial port and order worker: measured time / wire-time lower bound (every byte of both
// directions x 11 bit times / 115200). Measured twice: the read-out state machine alone, and the
// sampling data window (list and details built at the end).
#include "benchrig.h"
#include "benchsummary.h"
#include "families/records.h"
#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/rs232.h"
#include "probedaten.h"
#include "recordreadout.h"
#include "settings/settings.h"
#include "shell/shellinterface.h"
#include "simserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace benchrig;

constexpr int Records = 64;
constexpr int Repeats = 5;

// One read-out from the load command to its end; start() begins it, finished() tells the end.
Run Measure(BenchShell &shell, const std::function<void()> &start, const std::function<bool()> &finished,
            const std::function<int()> &recordsRead)
{
    Run run;
    const qint64 before = shell.sim.bytesReceived() + shell.sim.bytesSent();
    shell.answered = 0;
    QElapsedTimer t;
    t.start();
    start();
    if (!RunUntil(finished, 120000))
        return run;
    run.seconds = t.nsecsElapsed() / 1e9;
    // the last answer's bytes are counted by the simulator when they left; give it a moment
    RunUntil([] { return false; }, 20);
    run.bytes = shell.sim.bytesReceived() + shell.sim.bytesSent() - before;
    run.records = recordsRead();
    run.exchanges = shell.answered;
    return run;
}

// Prints the runs' figures; returns the best measured / wire time (-1: every run failed).
double Report(const char *what, const QList<Run> &runs)
{
    QList<double> ratios;
    for (const Run &r : runs)
        if (r.seconds > 0)
            ratios << r.seconds / WireSeconds(r.bytes);
    if (ratios.isEmpty()) {
        std::printf("    %-28s: failed\n", what);
        return -1;
    }
    const Run &last = runs.last();
    for (const Run &r : runs)
        if (r.records > 0 && r.records != Records)
            std::printf("    %-28s: a run read %d records instead of %d\n", what, r.records, Records);
    std::printf("    %-28s: %d exchanges, %lld bytes both ways, wire-time bound %.1f ms, measured %.1f ms\n", what,
                last.exchanges, (long long)last.bytes, WireSeconds(last.bytes) * 1e3, last.seconds * 1e3);
    std::printf("    %-28s  measured / wire time: best %.3f, median %.3f\n", "",
                *std::min_element(ratios.begin(), ratios.end()), Median(ratios));
    // What the program, the pseudo-terminal and the scheduler add to each of the exchanges.
    std::printf("    %-28s  time beyond the wire per exchange: %.0f us\n", "",
                (last.seconds - WireSeconds(last.bytes)) / qMax(1, last.exchanges) * 1e6);
    return *std::min_element(ratios.begin(), ratios.end());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    BenchShell shell;
    if (!shell.start()) {
        std::printf("cannot open the simulator: %s\n",
                    qPrintable(shell.sim.lastError() + shell.port.GetLastPortError()));
        return 1;
    }
    {
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        shell.sim.device().faults().paced = true;
        shell.sim.device().family<SimRecordsFamily>()->setRecords(SimRecordsFamily::MakeRecords(Records, 1, true));
    }

    TRecordReadout readout(shell, 10);
    bool done = false;
    readout.onFinished = [&](int) { done = true; };
    TfProbedaten window(shell);
    window.show();
    window.SetOnOffLine(true);

    // The exchanges of one read-out, for the bare-port reference.
    QStringList commands;
    {
        shell.sim.device().clearReceived();
        shell.route = [&](int st, int tag, const QString &data) { readout.HandleAnswer(st, tag, data); };
        Measure(
            shell, [&] { readout.Load(); }, [&] { return done; }, [] { return 0; });
        commands = shell.sim.device().receivedLog();
    }

    QList<Run> plain, windowed, bare;
    for (int r = 0; r < Repeats; ++r) {
        bare << BarePort(shell, commands);
        shell.route = [&](int st, int tag, const QString &data) { readout.HandleAnswer(st, tag, data); };
        done = false;
        plain << Measure(
            shell, [&] { readout.Load(); }, [&] { return done; }, [&] { return int(readout.Records.size()); });

        shell.route = [&](int st, int tag, const QString &data) { window.RXData(st, tag, data); };
        window.Readout().LastEnding = -1;
        windowed << Measure(
            shell, [&] { window.btnLoadClick(); }, [&] { return window.Readout().LastEnding >= 0; },
            [&] { return int(window.Records().size()); });
    }
    std::printf("Read-out of %d records at 115200 baud 8N2 (GDC, 7 device-information reads, 3 GDR per record; "
                "%d runs each, last run shown in full), %d failed orders\n",
                Records, Repeats, shell.failed);
    Report("bare port (reference)", bare);
    const double plainBest = Report("read-out state machine", plain);
    const double windowBest = Report("sampling data window", windowed);
    QList<double> vsBare;
    for (int r = 0; r < Repeats; ++r)
        if (bare[r].seconds > 0 && windowed[r].seconds > 0)
            vsBare << windowed[r].seconds / bare[r].seconds;
    if (!vsBare.isEmpty())
        std::printf("    window / bare port, same run  : best %.3f, median %.3f\n",
                    *std::min_element(vsBare.begin(), vsBare.end()), Median(vsBare));
    BenchSummary("record read-out, state machine / wire time (best)", plainBest, 1.03);
    BenchSummary("record read-out, window / wire time (best)", windowBest, 1.03);
    if (!vsBare.isEmpty())
        BenchSummary("record read-out, window / bare port, same run (best)",
                     *std::min_element(vsBare.begin(), vsBare.end()), 1.01);
    return 0;
}
