// Fault soak: the program (main window, offscreen) runs against the simulated pump while the
// pump misbehaves: answers dropped at random, noise on the line, bad checksums, device
// messages at random moments, answer jitter, and an unplug of several seconds every minute.
//
// The line faults hit answers, not moments: each answer is dropped, preceded by noise or sent
// with a wrong checksum with a small chance of its own, so a slow poller meets the same share of
// damaged answers as a busy one.
//
// Prints the reconnect time after each re-plug (from the pump answering again, that is its first
// undamaged answer, to the program's first status poll; the time from the plug-in is printed beside
// it), failed orders, device messages sent and shown (counted where
// the program reports them: its system messages), and memory at the start and at the end.
// Exit code 1 when a reconnect took longer than 3 s, a device message was not shown or memory
// grew by more than 5 MB; a crash ends the process by itself (the script reports it).
//
//   sorvex-soak [--minutes N] [--seed S]
#include "link/devicecomm.h"
#include "shell/windows/sysmeld.h"
#include "shelltest.h"
#include "simdevice.h"
#include "simserver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>

#include <array>

#include <cstdio>
#include <mutex>

namespace {

long RssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The main window, counting its own orders that failed (no device window is open, so every
// order is its own).
class SoakForm : public TestForm1
{
public:
    explicit SoakForm(const QStringList &args) : TestForm1(args)
    {
        QObject::connect(Monitor(), &TDeviceMonitor::statusAnswer, Monitor(), [this](int status, int, const QString &) {
            if (status == OrderAnswered)
                ++answeredOrders;
            else
                ++failedOrders;
        });
    }
    int failedOrders = 0;
    int answeredOrders = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    PrivateEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption minutesOpt(QStringLiteral("minutes"), QStringLiteral("Length of the run."),
                                        QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Seed of the faults."), QStringLiteral("s"),
                                     QStringLiteral("1"));
    parser.addOptions({minutesOpt, seedOpt});
    parser.addHelpOption();
    parser.process(app);
    const double minutes = parser.value(minutesOpt).toDouble();
    QRandomGenerator rnd(parser.value(seedOpt).toUInt());

    QTemporaryDir dir;
    SimServer sim;
    if (!sim.start(dir.filePath(QStringLiteral("pump")))) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.lastError()));
        return 2;
    }
    SimDevice &dev = sim.device();
    QElapsedTimer clock;
    clock.start();

    // Faults per answer, drawn on the pump's thread: about one answer in 30 is dropped, one in 30
    // comes after noise bytes, one in 40 with a wrong checksum, and every answer is delayed by up
    // to 150 ms.
    struct Line
    {
        std::mutex lock;
        int dropped = 0, badChecksums = 0, noiseBursts = 0;
        qint64 plugInAt = -1;     // the last re-plug, until the program polls again
        qint64 firstCleanAt = -1; // the pump's first undamaged answer after it
        qint64 firstPollAt = -1;  // the program's first status poll after that
    } line;
    QRandomGenerator faultRnd(rnd.generate());
    dev.setExtraHandler([&faultRnd, &line, &clock](SimDevice &d, const QStringList &fields, QString &answer) {
        std::lock_guard<std::mutex> lk(line.lock);
        const qint64 now = clock.elapsed();
        if (line.plugInAt >= 0 && line.firstCleanAt >= 0 && line.firstPollAt < 0
            && fields.value(0) == QLatin1String("GIS"))
            line.firstPollAt = now;
        SimFaults &f = d.faults();
        f.answerDelayMs = int(faultRnd.bounded(150));
        const int draw = int(faultRnd.bounded(120));
        if (draw < 4) {
            ++line.dropped;
            answer.clear();
            return true;
        }
        if (draw < 8) {
            f.wrongChecksumCount = 1;
            ++line.badChecksums;
        } else if (draw < 12) {
            QByteArray noise;
            for (int i = 0, n = 1 + int(faultRnd.bounded(12)); i < n; ++i)
                noise.append(char(faultRnd.bounded(256)));
            f.noiseBefore = noise;
            ++line.noiseBursts;
        } else if (line.plugInAt >= 0 && line.firstCleanAt < 0) {
            line.firstCleanAt = now;
        }
        return false;
    });

    const QString ini =
        WriteIni(dir.filePath(QStringLiteral("sorvex.ini")),
                 {QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=%1").arg(sim.portName()),
                  QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
    auto *w = new SoakForm(QStringList{QStringLiteral("-C"), ini});
    w->show();

    const qint64 endMs = qint64(minutes * 60000);
    const int unplugEveryMs = 60000, unplugForMs = 4000;

    int timSent = 0, replugs = 0;
    QSet<QString> sentTexts, shownTexts;
    QList<qint64> reconnects, sincePlugIn;
    qint64 plugInAt = -1;
    qint64 nextTimAt = 5000 + rnd.bounded(10000);
    qint64 nextUnplugAt = unplugEveryMs;
    qint64 unpluggedAt = -1;
    long rssStart = -1, rssEnd = -1;
    bool online = false;

    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        online = w->DeviceInfo().DeviceOnline;
        if (rssStart < 0 && online && now > 20000)
            rssStart = RssKiB();

        // Messages shown so far: read them where the program reports them, then empty the list.
        for (const TColoredLine &line : w->SysMeld()->Lines())
            for (const QString &t : sentTexts)
                if (line.text.contains(t))
                    shownTexts.insert(t);
        if (!w->SysMeld()->Lines().isEmpty())
            w->SysMeld()->Clear();

        // The unplug of every minute and the reconnect after it.
        if (unpluggedAt < 0 && now >= nextUnplugAt && now < endMs) {
            sim.unplug(-1);
            unpluggedAt = now;
        } else if (unpluggedAt >= 0 && now - unpluggedAt >= unplugForMs) {
            {
                std::lock_guard<std::mutex> lk(line.lock);
                line.plugInAt = now;
                line.firstCleanAt = line.firstPollAt = -1;
            }
            sim.plugIn();
            ++replugs;
            plugInAt = now;
            unpluggedAt = -1;
            nextUnplugAt += unplugEveryMs;
        }
        if (plugInAt >= 0) {
            std::lock_guard<std::mutex> lk(line.lock);
            if (line.firstPollAt >= 0) {
                reconnects << line.firstPollAt - line.firstCleanAt;
                sincePlugIn << line.firstPollAt - line.plugInAt;
                std::printf("reconnect %d: %lld ms after the pump answered again, %lld ms after the plug-in\n",
                            int(reconnects.size()), reconnects.last(), sincePlugIn.last());
                std::fflush(stdout);
                line.plugInAt = -1;
                plugInAt = -1;
            }
        }

        // Device messages at random moments while the pump is on the line and the program
        // connected, not in the second before an unplug.
        if (now >= nextTimAt && now < endMs - 5000) {
            nextTimAt = now + 3000 + rnd.bounded(12000);
            if (sim.isPlugged() && unpluggedAt < 0 && plugInAt < 0 && online && nextUnplugAt - now > 1000) {
                const QString text = QStringLiteral("Soak %1").arg(++timSent);
                sentTexts.insert(text);
                dev.sendLine(QStringLiteral("TIM;%1;").arg(text));
            }
        }

        if (now >= endMs + 5000) {
            rssEnd = RssKiB();
            tick.stop();
            QCoreApplication::quit();
        }
    });
    tick.start();
    app.exec();

    const int failedOrders = w->failedOrders;
    const int answeredOrders = w->answeredOrders;
    w->CloseWithoutQuestion();
    delete w;
    sim.stop();

    auto figures = [](const QList<qint64> &times) {
        qint64 slowest = 0, fastest = times.isEmpty() ? 0 : times.first(), total = 0;
        for (qint64 r : times) {
            slowest = qMax(slowest, r);
            fastest = qMin(fastest, r);
            total += r;
        }
        return std::array<qint64, 3>{times.isEmpty() ? 0 : total / times.size(), fastest, slowest};
    };
    const auto after = figures(reconnects), plug = figures(sincePlugIn);
    const qint64 slowest = after[2];
    const long growth = rssEnd - rssStart;
    std::printf("\nsoak of %.1f min\n", minutes);
    std::printf("re-plugs: %d, reconnects seen: %d\n", replugs, int(reconnects.size()));
    std::printf("reconnect after the pump answered again: mean %lld ms, fastest %lld ms, slowest %lld ms\n", after[0],
                after[1], after[2]);
    std::printf("reconnect after the plug-in:             mean %lld ms, fastest %lld ms, slowest %lld ms\n", plug[0],
                plug[1], plug[2]);
    std::printf(
        "orders answered: %d, failed: %d; answers dropped by the pump: %d, bad checksums: %d, noise bursts: %d\n",
        answeredOrders, failedOrders, line.dropped, line.badChecksums, line.noiseBursts);
    std::printf("device messages sent: %d, shown: %d\n", timSent, int(shownTexts.size()));
    std::printf("memory (RSS): start %ld KiB, end %ld KiB, growth %ld KiB\n", rssStart, rssEnd, growth);
    bool ok = true;
    if (slowest > 3000 || reconnects.size() < replugs) {
        std::printf("FAIL: a reconnect took longer than 3 s or did not happen\n");
        ok = false;
    }
    if (shownTexts.size() != sentTexts.size()) {
        QStringList missing;
        for (const QString &t : sentTexts)
            if (!shownTexts.contains(t))
                missing << t;
        std::printf("FAIL: device messages not shown: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
        ok = false;
    }
    if (rssStart < 0 || rssEnd < 0 || growth > 5 * 1024) {
        std::printf("FAIL: memory grew by more than 5 MB (or could not be read)\n");
        ok = false;
    }
    std::printf("%s\n", ok ? "soak passed" : "soak FAILED");
    return ok ? 0 : 1;
}
