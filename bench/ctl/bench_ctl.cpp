// sorvexctl against the simulated pump paced at 115200 baud 8N2, the tool started as a process of
// its own as a user starts it:
//   records export of 64 records and log export of 3840 entries: time from the first command on
//   the wire to the tool's exit, divided by the wire-time lower bound of every byte that went over
//   the line in both directions (11 bit times each);
//   start to first command: from starting the process to the arrival of its first command.
#include "../benchsummary.h"

#include "families/records.h"
#include "families/samplelog.h"
#include "simserver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

struct Result
{
    int code = -1;
    double seconds = 0;        // first command to exit
    double startToFirstMs = 0; // process start to first command
    qint64 bytes = 0;
};

double WireSeconds(qint64 bytes)
{
    return double(bytes) * SimServer::BitsPerByte / SimServer::BaudRate;
}

double Median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

Result RunTool(SimServer &sim, const QTemporaryDir &home, const QStringList &args)
{
    static std::atomic<qint64> first{0};
    first = 0;
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        sim.device().setExtraHandler([](SimDevice &, const QStringList &, QString &) {
            qint64 none = 0;
            first.compare_exchange_strong(none, NowNs());
            return false;
        });
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 before = sim.bytesReceived() + sim.bytesSent();
    const qint64 start = NowNs();
    p.start(QStringLiteral(SORVEXCTL_PATH),
            QStringList{QStringLiteral("--quiet"), QStringLiteral("--port"), sim.linkPath()} + args);
    Result r;
    if (!p.waitForFinished(600000))
        return r;
    const qint64 end = NowNs();
    r.code = p.exitCode();
    r.bytes = sim.bytesReceived() + sim.bytesSent() - before;
    r.seconds = (end - first.load()) / 1e9;
    r.startToFirstMs = (first.load() - start) / 1e6;
    return r;
}

void Report(const char *what, const QList<Result> &runs)
{
    QList<double> ratios, starts;
    for (const Result &r : runs) {
        if (r.code != 0) {
            std::printf("    %-22s: a run failed (exit code %d)\n", what, r.code);
            continue;
        }
        ratios << r.seconds / WireSeconds(r.bytes);
        starts << r.startToFirstMs;
    }
    if (ratios.isEmpty()) {
        BenchSummary((std::string("sorvexctl ") + what + " / wire time").c_str(), -1, 1.03);
        return;
    }
    const Result &last = runs.last();
    std::printf("    %-22s: %lld bytes both ways, wire-time bound %.1f ms, measured %.1f ms\n", what,
                (long long)last.bytes, WireSeconds(last.bytes) * 1e3, last.seconds * 1e3);
    std::printf("    %-22s  measured / wire time: best %.3f, median %.3f (at most 1.03)\n", "",
                *std::min_element(ratios.begin(), ratios.end()), Median(ratios));
    std::printf("    %-22s  start to first command: best %.1f ms, median %.1f ms (at most 100 ms)\n", "",
                *std::min_element(starts.begin(), starts.end()), Median(starts));
    BenchSummary((std::string("sorvexctl ") + what + " / wire time").c_str(), Median(ratios), 1.03);
    BenchSummary((std::string("sorvexctl ") + what + " start to first command (ms)").c_str(), Median(starts), 100,
                 "%.1f");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SimServer sim;
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        sim.device().faults().paced = true;
        sim.device().identity().optionBits = 1; // large log memory: 3840 entries
    }
    if (!dir.isValid() || !sim.start(dir.filePath(QStringLiteral("ttySorvex")))) {
        std::printf("bench_ctl: the simulator cannot be started: %s\n", qPrintable(sim.lastError()));
        return 1;
    }
    std::printf("sorvexctl against the paced simulator (115200 baud 8N2)\n");

    sim.device().family<SimRecordsFamily>()->setRecords(SimRecordsFamily::MakeRecords(64, 1));
    QList<Result> records;
    for (int i = 0; i < 3; ++i)
        records << RunTool(sim, dir,
                           {QStringLiteral("records"), QStringLiteral("export"), QStringLiteral("-o"),
                            dir.filePath(QStringLiteral("records.csv"))});
    Report("records export (64)", records);

    QList<SimRecord> one = SimRecordsFamily::MakeRecords(1, 1);
    one[0].logStartAddress = 0;
    one[0].logCount = 3840;
    sim.device().family<SimRecordsFamily>()->setRecords(one);
    SimLogRun run;
    run.startAddress = 0;
    run.count = 3840;
    run.wobble = 0.02;
    sim.device().family<SimSampleLogFamily>()->setRuns({run});
    // Three runs, so that the median is a run's figure and one slow spell of the machine does not
    // decide it (of two runs the median taken here would be the slower one).
    QList<Result> log;
    for (int i = 0; i < 3; ++i)
        log << RunTool(sim, dir,
                       {QStringLiteral("log"), QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("-o"),
                        dir.filePath(QStringLiteral("log.csv"))});
    Report("log export (3840)", log);
    sim.stop();
    return 0;
}
