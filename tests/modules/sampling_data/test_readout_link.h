// The link a device window has in the program, without the main window: the simulated pump on a
// pseudo-terminal, the real serial port and the order worker. Queued commands go to the worker;
// finished orders are handed to the window's RXData; a failed order takes the link offline as
// the status monitor does (the window hears it through SetOnOffLine).
#pragma once

#include "link/devicecomm.h"
#include "link/rs232.h"
#include "recordingshell.h"
#include "simserver.h"

#include <QTimer>
#include <functional>
#include <memory>

class LinkShell : public RecordingShell
{
public:
    // Where finished orders and online changes go (the window).
    std::function<void(int status, int tag, const QString &data)> route;
    std::function<void(bool online)> onOffLine;

    SimServer sim;
    TfRS232 port;
    std::unique_ptr<TDeviceCommThread> worker;

    bool start()
    {
        if (!sim.start() || !port.SetPortParameters(115200, QLatin1Char('N'), 8, 2) || !port.OpenPort(sim.portName()))
            return false;
        worker = std::make_unique<TDeviceCommThread>([this](const TOrder &o) { finished(o); },
                                                     [](const QString &) {});
        ConnectWorkerToPort(*worker, port);
        worker->start();
        info.DeviceOnline = true;
        info.SerialNumber = sim.device().identity().serialNumber;
        info.FirmwareMajor = 2;
        info.FirmwareMinor = 4;
        return true;
    }

    ~LinkShell() override
    {
        if (worker)
            worker->stop();
        port.OpenPort(QString());
        sim.stop();
    }

    void QueueCommand(int sender, const QString &text, int tag) override
    {
        RecordingShell::QueueCommand(sender, text, tag);
        if (worker && info.DeviceOnline)
            worker->AddOrder(BuildOrder(sender, text, tag));
    }
    int OrderCount() const override { return worker ? worker->OrderCount() : 0; }

private:
    void finished(const TOrder &o)
    {
        if (route)
            route(o.Status, o.TXTag, QString::fromLatin1(o.RXData));
        if (o.Status != OrderAnswered && info.DeviceOnline) {
            // the status monitor's watch notices the communication error a moment later
            QTimer::singleShot(5, [this] {
                info.DeviceOnline = false;
                if (onOffLine)
                    onOffLine(false);
            });
        }
    }
};
