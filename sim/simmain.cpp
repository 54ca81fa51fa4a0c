// sorvex-sim: the simulated pump on a pseudo-terminal, for people and scripts.
// Prints the port to open on the first line of its output and runs until interrupted.
#include "families/adjustment.h"
#include "simserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// Set by the signal handler and polled by the main loop every 100 ms; it is atomic so the
// handler's store is seen by that loop.
std::atomic<bool> gQuit{false};

void OnSignal(int)
{
    gQuit.store(true);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sorvex-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated Sorvex pump on a pseudo-terminal. Open the printed port with 115200 baud, 8N2."));
    parser.addHelpOption();
    const QCommandLineOption linkOpt(QStringLiteral("link"),
                                     QStringLiteral("Symbolic link to the port (kept across unplugging)."),
                                     QStringLiteral("path"));
    const QCommandLineOption fwOpt(QStringLiteral("firmware"), QStringLiteral("Firmware version X.Y.Z."),
                                   QStringLiteral("version"));
    const QCommandLineOption serialOpt(QStringLiteral("serial"), QStringLiteral("Serial number."),
                                       QStringLiteral("text"));
    const QCommandLineOption stateOpt(QStringLiteral("state"),
                                      QStringLiteral("Device state (4 ready, 8 sampling, ...)."), QStringLiteral("n"));
    const QCommandLineOption climateOpt(QStringLiteral("climate"), QStringLiteral("Climate sensors fitted."));
    const QCommandLineOption alarmOpt(QStringLiteral("alarm-power"), QStringLiteral("Power alarm bits."),
                                      QStringLiteral("n"));
    const QCommandLineOption delayOpt(QStringLiteral("delay"), QStringLiteral("Answer delay in milliseconds."),
                                      QStringLiteral("ms"));
    const QCommandLineOption pacedOpt(QStringLiteral("paced"), QStringLiteral("Pace every byte at 115200 baud 8N2."));
    const QCommandLineOption scenarioOpt(
        QStringLiteral("scenario"),
        QStringLiteral("tim: a device message every 10 s; unplug: vanish for 5 s every 30 s; "
                       "flaky: every 5th answer with a wrong checksum."),
        QStringLiteral("name"));
    const QCommandLineOption calibrationOpt(
        QStringLiteral("calibration"),
        QStringLiteral("Next calibration: past (overdue), near (in ten days), far (next year), none (not entered)."),
        QStringLiteral("case"));
    const QCommandLineOption familiesOpt(QStringLiteral("list-families"),
                                         QStringLiteral("List the command families and exit."));
    parser.addOptions({linkOpt, fwOpt, serialOpt, stateOpt, climateOpt, alarmOpt, delayOpt, pacedOpt, scenarioOpt,
                       calibrationOpt, familiesOpt});
    parser.process(app);

    // Listing the families needs no server, so the program exits before one is created.
    if (parser.isSet(familiesOpt)) {
        QTextStream(stdout) << SimDevice::familyNames().join(QLatin1Char('\n')) << Qt::endl;
        return 0;
    }

    SimServer server;
    SimDevice &dev = server.device();
    {
        // Writes to the model take the device lock like every outside access, although the server
        // thread is not running yet.
        std::lock_guard<std::recursive_mutex> lk(dev.mutex());
        if (parser.isSet(fwOpt))
            dev.identity().firmware = parser.value(fwOpt);
        if (parser.isSet(serialOpt))
            dev.identity().serialNumber = parser.value(serialOpt);
        // toInt yields 0 for text that is not a number, so a non-numeric --state or --alarm-power
        // value sets 0.
        if (parser.isSet(stateOpt))
            dev.identity().state = parser.value(stateOpt).toInt();
        if (parser.isSet(climateOpt))
            dev.identity().climate = true;
        if (parser.isSet(alarmOpt))
            dev.identity().alarmPower = parser.value(alarmOpt).toInt();
        if (parser.isSet(delayOpt))
            dev.faults().answerDelayMs = parser.value(delayOpt).toInt();
        // paced is assigned either way: true with --paced, false without it.
        dev.faults().paced = parser.isSet(pacedOpt);
    }
    const QString scenario = parser.value(scenarioOpt);
    // Scenario names are checked before the port is opened, so an unknown name ends with exit code
    // 2 and creates no pseudo-terminal.
    if (!scenario.isEmpty() && scenario != QLatin1String("tim") && scenario != QLatin1String("unplug")
        && scenario != QLatin1String("flaky")) {
        std::fprintf(stderr, "unknown scenario: %s\n", qPrintable(scenario));
        return 2;
    }

    if (parser.isSet(calibrationOpt)) {
        std::lock_guard<std::recursive_mutex> lk(dev.mutex());
        auto *adjustment = dev.family<SimAdjustmentFamily>();
        // Both a missing adjustment family and a false result from setCalibrationCase end with
        // exit code 2.
        if (!adjustment || !adjustment->setCalibrationCase(parser.value(calibrationOpt))) {
            std::fprintf(stderr, "unknown calibration case: %s\n", qPrintable(parser.value(calibrationOpt)));
            return 2;
        }
    }

    if (!server.start(parser.value(linkOpt))) {
        std::fprintf(stderr, "cannot start: %s\n", qPrintable(server.lastError()));
        return 1;
    }
    // Only the port name goes to stdout, flushed at once, so a script can read it as the first
    // line while the process keeps running; the note for people goes to stderr.
    std::printf("%s\n", qPrintable(server.portName()));
    std::fflush(stdout);
    std::fprintf(stderr, "Simulated pump on %s (slave %s). Ctrl+C ends it.\n", qPrintable(server.portName()),
                 qPrintable(server.slavePath()));

    // The handlers are installed only after the port is printed; an interrupt before this point
    // ends the process by the default action, without server.stop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    using namespace std::chrono;
    // The loop wakes every 100 ms but acts once per whole second since start. Because seconds
    // starts at 0, second 0 is skipped, so tim fires at s = 10, 20, ... and unplug at 30, 60, ....
    // A stall longer than a second can skip a value of s, and with it a scenario step.
    auto started = steady_clock::now();
    int lastAnswers = 0;
    int seconds = 0;
    while (!gQuit.load()) {
        std::this_thread::sleep_for(milliseconds(100));
        const int s = int(duration_cast<std::chrono::seconds>(steady_clock::now() - started).count());
        if (s == seconds)
            continue;
        seconds = s;
        if (scenario == QLatin1String("tim") && s % 10 == 0)
            dev.sendLine(QStringLiteral("TIM;Simulierte Gerätemeldung;"));
        if (scenario == QLatin1String("unplug") && s % 30 == 0) {
            std::fprintf(stderr, "unplugged for 5 s\n");
            // Called from this thread, server.unplug waits until the simulator thread has closed
            // the port.
            server.unplug(5000);
        }
        // The count is of received commands (receivedLog), answered or not. Whenever it crosses a
        // multiple of five within the last second, exactly one wrong checksum is armed for the
        // next answer. For example, going from 4 to 5 gives 4/5 = 0 against 5/5 = 1. The count is
        // set rather than added, so crossing two multiples at once still arms only one.
        if (scenario == QLatin1String("flaky")) {
            std::lock_guard<std::recursive_mutex> lk(dev.mutex());
            const int answers = int(dev.receivedLog().size());
            if (answers / 5 != lastAnswers / 5)
                dev.faults().wrongChecksumCount = 1;
            lastAnswers = answers;
        }
    }
    // stop joins the simulator thread, closes the pseudo-terminal and removes the link before main
    // returns.
    server.stop();
    return 0;
}
