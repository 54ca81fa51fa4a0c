// What the read-out benchmarks share: the main window's part of the link against the simulated pump,
// and the arithmetic of the wire-time bound.
#pragma once

#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/rs232.h"
#include "settings/settings.h"
#include "shell/shellinterface.h"
#include "simserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace benchrig {

// The main window's part of the link, reduced to what a read-out asks of it.
class BenchShell : public IShell
{
public:
    std::function<void(int status, int tag, const QString &data)> route;
    SimServer sim;
    TfRS232 port;
    std::unique_ptr<TDeviceCommThread> worker;
    TDeviceInfo info;
    TSettings settings;
    int failed = 0;
    QElapsedTimer clock;
    int answered = 0;

    bool serviceMode = false;

    // The simulator and the port only, without the order worker (a pump in its loader).
    bool startPort()
    {
        return sim.start() && port.SetPortParameters(115200, QLatin1Char('N'), 8, 2) && port.OpenPort(sim.portName());
    }

    bool start()
    {
        if (!startPort())
            return false;
        worker = std::make_unique<TDeviceCommThread>(
            [this](const TOrder &o) {
                if (o.Status != OrderAnswered)
                    ++failed;
                ++answered;
                if (route)
                    route(o.Status, o.TXTag, QString::fromLatin1(o.RXData));
            },
            [](const TDeviceMessage &) {});
        ConnectWorkerToPort(*worker, port);
        worker->start();
        info.DeviceOnline = true;
        info.SerialNumber = sim.device().identity().serialNumber;
        info.FirmwareMajor = 2;
        info.FirmwareMinor = 4;
        return true;
    }
    BenchShell() { clock.start(); }
    ~BenchShell() override
    {
        if (worker)
            worker->stop();
        port.OpenPort(QString());
        sim.stop();
    }

    void QueueCommand(int sender, const QString &text, int tag) override
    {
        if (worker)
            worker->AddOrder(BuildOrder(sender, text, tag));
    }
    int OrderCount() const override { return worker ? worker->OrderCount() : 0; }
    void ReportMessage(const QString &, bool) override {}
    void ReportColoredMessage(const QString &, const QColor &) override {}
    void ReportInfo(const QString &) override {}
    void ShowSystemMessages() override {}
    qint64 ClockMs() const override { return clock.elapsed(); }
    const TDeviceInfo &DeviceInfo() const override { return info; }
    TSettings &Settings() override { return settings; }
    bool ServiceMode() const override { return serviceMode; }
    void SetClientOpen(int, bool) override {}
    void BlockLink() override {}
    bool LinkBlocked() const override { return false; }
    void ConnectToConfiguredPort() override {}
    void SetOnOffline(bool online) override { info.DeviceOnline = online; }
    void SetDeviceState(int state) override { info.DeviceState = state; }
    void SetOnlinePanel(bool) override {}
    TfRS232 *SerialPort() override { return &port; }
};

// Runs the event loop until done() holds or limitMs passed; sliceMs bounds each wait for events.
inline bool RunUntil(const std::function<bool()> &done, int limitMs, int sliceMs = 20)
{
    QElapsedTimer t;
    t.start();
    QTimer slice; // wakes the wait now and then, so that the limit is seen
    slice.start(sliceMs);
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        // Sleeps until an event comes (processEvents with a time limit never sleeps: it would
        // spin, and a spinning main thread takes a core from the worker and the simulator).
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline double WireSeconds(qint64 bytes)
{
    return double(bytes) * SimServer::BitsPerByte / SimServer::BaudRate;
}

inline double Median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

struct Run
{
    double seconds = -1;
    qint64 bytes = 0;
    int records = 0;
    int exchanges = 0;
};

// The reference: the same exchanges through the bare port, each command written as soon as the
// previous answer line is in (no order worker, no parsing, no window).
inline Run BarePort(BenchShell &shell, const QStringList &commands)
{
    Run run;
    int sent = 0, received = 0;
    const qint64 before = shell.sim.bytesReceived() + shell.sim.bytesSent();
    auto sendNext = [&] { shell.port.SendRaw(BuildCommandLine(commands.at(sent++))); };
    shell.port.SetLineHandler([&](const QByteArray &) {
        ++received;
        if (sent < commands.size())
            sendNext();
    });
    QElapsedTimer t;
    t.start();
    sendNext();
    const bool ok = RunUntil([&] { return received >= commands.size(); }, 120000);
    run.seconds = ok ? t.nsecsElapsed() / 1e9 : -1;
    RunUntil([] { return false; }, 20);
    run.bytes = shell.sim.bytesReceived() + shell.sim.bytesSent() - before;
    run.exchanges = received;
    ConnectWorkerToPort(*shell.worker, shell.port);
    return run;
}

} // namespace benchrig
