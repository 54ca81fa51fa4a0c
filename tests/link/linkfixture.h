// A complete link for tests: the simulated pump on a pseudo-terminal, the real serial port
// and, when asked for, the order worker, with everything they report collected in lists.
#pragma once

#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/rs232.h"
#include "simserver.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

struct LinkFixture
{
    SimServer sim;
    TfRS232 port;
    std::unique_ptr<TDeviceCommThread> worker;
    QList<TOrder> finished;
    QStringList debug;              // texts of the lines that were no answer
    QList<TDeviceMessage> messages; // the same lines as the device-message callback got them
    QList<QPair<QString, QByteArray>> log;
    QList<QByteArray> lines; // lines delivered by the receiver when no worker is attached

    // Starts the simulator (optionally behind a symlink), opens the port with the pump's line
    // parameters and, with a worker, starts it.
    bool start(bool withWorker, const QString &linkPath = QString())
    {
        if (!sim.start(linkPath))
            return false;
        port.SetLogCallback([this](const QString &s, const QByteArray &d) { log.append({s, d}); });
        port.SetLogEnabledCheck([] { return true; });
        if (!port.SetPortParameters(115200, QLatin1Char('N'), 8, 2))
            return false;
        if (!port.OpenPort(sim.portName()))
            return false;
        if (withWorker) {
            worker = std::make_unique<TDeviceCommThread>([this](const TOrder &o) { finished.append(o); },
                                                         [this](const TDeviceMessage &m) {
                                                             debug.append(m.Text);
                                                             messages.append(m);
                                                         });
            ConnectWorkerToPort(*worker, port);
            worker->SetLog([this](const QString &s, const QByteArray &d) { log.append({s, d}); }, [] { return true; });
            worker->start();
        } else {
            port.SetLineHandler([this](const QByteArray &line) { lines.append(line); });
        }
        return true;
    }

    ~LinkFixture()
    {
        if (worker)
            worker->stop();
        port.OpenPort(QString());
        sim.stop();
    }

    QList<QByteArray> logged(const QString &sender) const
    {
        QList<QByteArray> out;
        for (const auto &entry : log)
            if (entry.first == sender)
                out.append(entry.second);
        return out;
    }

    // What a freshly switched-on pump answers to a command (with the identity changes given).
    static QByteArray referenceAnswer(const QString &commandText, const std::function<void(SimIdentity &)> &setup = {})
    {
        SimDevice ref;
        if (setup)
            setup(ref.identity());
        return ref.dispatch(commandText + QLatin1Char(';')).toLatin1();
    }
};
