// A main window in miniature for window tests against the simulated pump: the simulator on a
// pseudo-terminal, the real serial port and the real order worker. Commands a window queues go
// through the worker and the port; finished orders come back to the window of their sender.
#pragma once

#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/rs232.h"
#include "recordingshell.h"
#include "shell/windows/qorform.h"
#include "simserver.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>

class SimLinkShell : public RecordingShell
{
public:
    SimServer sim;
    TfRS232 port;
    std::unique_ptr<TDeviceCommThread> worker;
    TQorForm *window = nullptr; // receives the answers to its own orders
    // As the main window's link-loss watch: an order that fails takes the device offline a
    // moment later (the window hears it through SetOnOffLine), and nothing is sent while offline.
    bool offlineOnFailure = false;
    int outstanding = 0; // orders queued and not finished yet
    int failedCount = 0;
    QList<TOrder> failed; // orders that came back without an answer
    // Without a window: every finished order is handed here (an operation's owner in a test).
    std::function<void(const TOrder &)> onFinished;

    // The firmware version the simulated pump reports; set it before start().
    void setFirmware(const QString &version)
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        sim.device().identity().firmware = version;
    }

    // Against the simulated pump time runs as on the wire.
    SimLinkShell() { realClock = true; }

    // Starts the simulator, opens the port on its pseudo-terminal and starts the worker. The
    // device then counts as online with the identity the simulator reports.
    bool start()
    {
        if (!sim.start())
            return false;
        if (!port.SetPortParameters(115200, QLatin1Char('N'), 8, 2) || !port.OpenPort(sim.portName()))
            return false;
        worker = std::make_unique<TDeviceCommThread>([this](const TOrder &o) { finished(o); },
                                                     [](const TDeviceMessage &) {});
        ConnectWorkerToPort(*worker, port);
        worker->start();

        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        const QStringList parts = sim.device().identity().firmware.split(QLatin1Char('.'));
        info.FirmwareMajor = parts.value(0).toInt();
        info.FirmwareMinor = parts.value(1).toInt();
        info.SerialNumber = sim.device().identity().serialNumber;
        info.LanguageCount = sim.device().identity().languageCount;
        info.DeviceOnline = true;
        return true;
    }

    ~SimLinkShell() override
    {
        if (worker)
            worker->stop();
        port.OpenPort(QString());
        sim.stop();
    }

    void QueueCommand(int sender, const QString &text, int tag) override
    {
        RecordingShell::QueueCommand(sender, text, tag);
        if (offlineOnFailure && !info.DeviceOnline)
            return;
        ++outstanding;
        worker->AddOrder(BuildOrder(sender, text, tag));
    }

    // A command family of the simulated pump; lock sim.device().mutex() around its use.
    template <class T> T &model() { return *sim.device().family<T>(); }

    // Ticks the window every 50 ms until done() or the time is up.
    bool tickUntil(const std::function<bool()> &done, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < timeoutMs) {
            window->TimerEvent(50);
            QTest::qWait(50);
        }
        return done();
    }

private:
    // Context of the delayed offline report: it dies with the shell, and the timer with it.
    QObject FTimerContext;

    void finished(const TOrder &order)
    {
        --outstanding;
        if (order.Status != OrderAnswered) {
            ++failedCount;
            failed.append(order);
        }
        if (window && order.Sender == window->ClientID())
            window->RXData(order.Status, order.TXTag, FromDeviceBytes(order.RXData));
        if (onFinished)
            onFinished(order);
        if (offlineOnFailure && order.Status != OrderAnswered && info.DeviceOnline) {
            QTimer::singleShot(5, &FTimerContext, [this] {
                info.DeviceOnline = false;
                if (window)
                    window->SetOnOffLine(false);
            });
        }
    }
};
