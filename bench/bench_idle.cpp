// The cost of sitting idle: the program's main window (offscreen, every module registered) against
// the simulated pump in a process of its own (climate sensors fitted). Three phases, each measured
// as the CPU time of this process (all its threads) ÷ wall time, in percent of one core, and the
// wake-ups per second (voluntary context switches of all threads):
//   online     the pump answers, nothing else happens (status poll each second, slow poll);
//   minimised  the same with the main window minimised;
//   offline    the pump is gone (its port vanished): the program probes for it once a second.
// Phase lengths in seconds may be given as arguments: bench_idle [online [minimised [offline]]].
#include "benchsummary.h"
#include "modulewindows.h"
#include "shell/windows/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

struct Usage
{
    double cpuSeconds = 0;
    long wakeups = 0;
    long switches = 0;
};

Usage Now()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    Usage u;
    u.cpuSeconds = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    u.wakeups = ru.ru_nvcsw;
    u.switches = ru.ru_nvcsw + ru.ru_nivcsw;
    return u;
}

// Runs the event loop for the given time.
void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        Idle(50);
    }
    return true;
}

struct Phase
{
    double percent = 0;
    double wakeupsPerSecond = 0;
};

Phase Measure(int seconds)
{
    const Usage before = Now();
    QElapsedTimer wall;
    wall.start();
    Idle(seconds * 1000);
    const double s = wall.nsecsElapsed() / 1e9;
    const Usage after = Now();
    Phase p;
    p.percent = (after.cpuSeconds - before.cpuSeconds) / s * 100.0;
    p.wakeupsPerSecond = (after.wakeups - before.wakeups) / s;
    return p;
}

void Print(const char *what, int seconds, const Phase &p, double target)
{
    std::printf("    %-10s %3d s: %6.3f %% of one core, %6.1f wake-ups/s (target <= %.1f %%)\n", what, seconds,
                p.percent, p.wakeupsPerSecond, target);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // the program's lock and settings in a folder of their own: an installed program is not disturbed
    for (const char *sub : {"runtime", "config", "logs"})
        QDir(dir.path()).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int online = 60, minimised = 30, offline = 30;
    const QStringList args = app.arguments();
    if (args.size() > 1)
        online = args[1].toInt();
    if (args.size() > 2)
        minimised = args[2].toInt();
    if (args.size() > 3)
        offline = args[3].toInt();

    // the pump in a process of its own: its work is not counted as the program's
    const QString port = dir.filePath(QStringLiteral("pump"));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral(SORVEX_SIM_PATH), {QStringLiteral("--link"), port, QStringLiteral("--climate")});
    if (!sim.waitForStarted(5000) || !WaitFor([&] { return QFile::exists(port); }, 10000)) {
        std::printf("cannot start the simulator\n");
        return 1;
    }

    const QString ini = dir.filePath(QStringLiteral("sorvex.ini"));
    {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QStringLiteral("[settings/General/Com]\nComPort=%1\n[settings/General]\nConfirmExit=0\n"
                               "[settings/Paths]\nLog=%2\n")
                    .arg(port, dir.filePath(QStringLiteral("logs")))
                    .toUtf8());
    }

    RegisterModuleWindows();
    TForm1 w({QStringLiteral("-C"), ini});
    w.show();
    if (!WaitFor([&] { return w.DeviceInfo().DeviceOnline && w.DeviceInfo().HasClimate; }, 15000)) {
        std::printf("the program did not come online\n");
        return 1;
    }
    // past the first slow poll and the start's repaints
    Idle(3000);

    std::printf("Idle cost of the program (offscreen, all windows closed but the main window, climate sensors "
                "fitted; CPU time of the process ÷ wall time)\n");
    const Phase on = Measure(online);
    Print("online", online, on, 0.5);

    w.showMinimized();
    Idle(1000);
    const Phase min = Measure(minimised);
    Print("minimised", minimised, min, 0.2);
    w.showNormal();

    // the pump goes away: its port vanishes and the program probes for it
    sim.terminate();
    sim.waitForFinished(5000);
    if (!WaitFor([&] { return !w.DeviceInfo().DeviceOnline; }, 15000)) {
        std::printf("the program did not notice the pump go\n");
        return 1;
    }
    Idle(2000);
    const Phase off = Measure(offline);
    Print("offline", offline, off, 0.2);

    BenchSummary("idle online, % of one core", on.percent, 0.5, "%.3f");
    BenchSummary("idle minimised, % of one core", min.percent, 0.2, "%.3f");
    BenchSummary("idle offline probing, % of one core", off.percent, 0.2, "%.3f");
    w.CloseWithoutQuestion();
    return 0;
}
