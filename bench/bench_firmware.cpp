// Firmware upgrade of a 128 KiB image against the simulated pump's loader paced at 115200 baud
// 8N2, through the real serial port: measured time / wire-time lower bound (every byte of both
// directions x 11 bit times / 115200). The loader answers every block before the next may be
// sent, so each block costs one turn-around on top of its bytes; the figure shows how little the
// program adds to that.
//
// Measured twice in the same run: the upgrade window (from the start, HEX file read included,
// until the finishing bytes have reached the pump), and a bare loop on the same port that sends
// the same bytes as soon as each answer is in (reference for what the window itself costs).
#include "families/loader.h"
#include "intelhex.h"
#include "link/rs232.h"
#include "loaderprotocol.h"
#include "settings/settings.h"
#include "shell/shellinterface.h"
#include "simserver.h"
#include "update.h"

#include "../tests/modules/service/test_intelhex_writer.h"
#include "benchrig.h"
#include "benchsummary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Repeats = 3;

// The main window's part of the link; the pump sits in its loader, so the program is offline,
// in service mode, and has no order worker.
using benchrig::BenchShell;

bool RunUntil(const std::function<bool()> &done, int limitMs)
{
    return benchrig::RunUntil(done, limitMs, 5);
}

using benchrig::WireSeconds;

struct Run
{
    double seconds = -1;
    qint64 bytes = 0;
    bool imageOk = false;
};

SimLoaderFamily *Loader(BenchShell &shell)
{
    return shell.sim.device().family<SimLoaderFamily>();
}

int FinishCount(BenchShell &shell)
{
    std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
    return Loader(shell)->finishCount;
}

// One upgrade from its start until the pump has taken the finishing bytes.
Run Measure(BenchShell &shell, const QByteArray &image, const std::function<void()> &start)
{
    Run run;
    Loader(shell)->enterLoader(shell.sim.device());
    const int finishedBefore = FinishCount(shell);
    const qint64 before = shell.sim.bytesReceived() + shell.sim.bytesSent();
    QElapsedTimer t;
    t.start();
    start();
    if (!RunUntil([&] { return FinishCount(shell) > finishedBefore; }, 60000))
        return run;
    run.seconds = t.nsecsElapsed() / 1e9;
    run.bytes = shell.sim.bytesReceived() + shell.sim.bytesSent() - before;
    std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
    run.imageOk = Loader(shell)->image == image;
    return run;
}

// The reference: the loader dialogue written straight on the port, each step sent from the
// arrival of the answer before it, with no window, no timer and no messages.
class BareLoader
{
public:
    explicit BareLoader(TfRS232 &port) : FPort(port)
    {
        FConn = QObject::connect(&port, &TfRS232::bytesArrived, [this] { onBytes(); });
    }
    ~BareLoader() { QObject::disconnect(FConn); }

    void start(const TIntelHexImage &hex)
    {
        FProto.Begin(hex.Image(), hex.LastBlock());
        FPhase = Greeting;
        FPort.PurgeReceiver();
        FPort.SendRaw(TLoaderProtocol::StartSequence());
        FPort.StartCountMode(TLoaderProtocol::StartAnswerSize);
    }

private:
    enum { Greeting, Blocks, Checksum, Done };

    void onBytes()
    {
        QByteArray answer;
        if (FPhase == Done || !FPort.TakeReceivedBlock(answer))
            return;
        switch (FPhase) {
        case Greeting:
            FPort.SendRaw(TLoaderProtocol::GoSequence());
            FPort.SendRaw(FProto.TakePlaceholder());
            FPhase = Blocks;
            break;
        case Blocks:
            if (FProto.AllSent()) {
                FPort.SendRaw(TLoaderProtocol::EndSequence());
                FPhase = Checksum;
            } else {
                FPort.SendRaw(FProto.NextBlock());
            }
            break;
        case Checksum:
            FPort.SendRaw(TLoaderProtocol::FinishSequence());
            FPhase = Done;
            return;
        }
        FPort.StartCountMode(1);
    }

    TfRS232 &FPort;
    TLoaderProtocol FProto;
    int FPhase = Done;
    QMetaObject::Connection FConn;
};

void Report(const char *what, const QList<Run> &runs)
{
    QList<double> ratios;
    bool allOk = true;
    for (const Run &r : runs) {
        if (r.seconds > 0)
            ratios << r.seconds / WireSeconds(r.bytes);
        allOk = allOk && r.imageOk;
    }
    if (ratios.isEmpty()) {
        std::printf("    %-30s: failed\n", what);
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    const Run &last = runs.last();
    std::printf("    %-30s: %lld bytes both ways, wire-time bound %.3f s, measured %.3f s%s\n", what,
                (long long)last.bytes, WireSeconds(last.bytes), last.seconds, allOk ? "" : "  (IMAGE MISMATCH)");
    std::printf("    %-30s  measured / wire time: best %.4f, median %.4f\n", "", ratios.first(),
                ratios[ratios.size() / 2]);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QByteArray data = HexWriter::Pattern(TIntelHexImage::ImageSize, 2024);
    const QString file = dir.filePath(QStringLiteral("firmware.hex"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(HexWriter::File(0, data, 16, "\r\n")) <= 0) {
            std::printf("cannot write the firmware file\n");
            return 1;
        }
    }
    TIntelHexImage hex;
    if (!hex.LoadFile(file)) {
        std::printf("cannot read the firmware file\n");
        return 1;
    }

    BenchShell shell;
    shell.serviceMode = true;
    if (!shell.startPort()) {
        std::printf("cannot open the simulator: %s\n",
                    qPrintable(shell.sim.lastError() + shell.port.GetLastPortError()));
        return 1;
    }
    {
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        shell.sim.device().faults().paced = true;
    }

    TfUpdate window(shell);
    window.show();
    bool windowDone = false;
    QObject::connect(&window, &TfUpdate::updateEnded, [&] { windowDone = true; });

    QList<Run> windowRuns, bareRuns;
    for (int r = 0; r < Repeats; ++r) {
        windowRuns << Measure(shell, hex.Image(), [&] {
            windowDone = false;
            window.StartUpdate(file);
        });
        RunUntil([&] { return windowDone; }, 5000);

        BareLoader bare(shell.port);
        bareRuns << Measure(shell, hex.Image(), [&] { bare.start(hex); });
        shell.port.StopCountMode();
    }

    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("Load average of the machine during the runs: %s", loadavg.readLine().constData());
    std::printf("Firmware upgrade of a 128 KiB image (513 blocks of 258 bytes, each answered before the "
                "next) at 115200 baud 8N2, %d runs each, last run shown in full\n",
                Repeats);
    Report("bare port loop (reference)", bareRuns);
    Report("upgrade window (TfUpdate)", windowRuns);
    QList<double> vsBare;
    for (int r = 0; r < Repeats; ++r)
        if (bareRuns[r].seconds > 0 && windowRuns[r].seconds > 0)
            vsBare << windowRuns[r].seconds / bareRuns[r].seconds;
    std::sort(vsBare.begin(), vsBare.end());
    if (!vsBare.isEmpty())
        std::printf("    window / bare port, same run    : best %.4f, median %.4f\n", vsBare.first(),
                    vsBare[vsBare.size() / 2]);
    double best = -1;
    for (const Run &r : windowRuns)
        if (r.seconds > 0 && r.imageOk && (best < 0 || r.seconds / WireSeconds(r.bytes) < best))
            best = r.seconds / WireSeconds(r.bytes);
    BenchSummary("firmware upgrade, window / wire time (best)", best, 1.02, "%.4f");
    return 0;
}
