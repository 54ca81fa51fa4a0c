// Demo scenarios of the simulated pump: a device that lives a little while people try the
// program (sampling runs, device messages, alarms that come and go). Switched off unless a
// scenario is chosen, so tests see a quiet device.
#pragma once

#include "../simfamily.h"

#include <QString>
#include <QStringList>

class SimDemoFamily : public SimFamily
{
public:
    // "demo": sampling runs every minute, a device message now and then, a power alarm that
    //         comes after a while and is cleared again;
    // "alarm": like "demo" but starting with a power alarm and a faulty flow sensor on channel 1.
    static QStringList scenarioNames() { return {QStringLiteral("demo"), QStringLiteral("alarm")}; }

    // Chooses the scenario (empty: off) and prepares the device for it. The device's extra
    // handler is taken for the device messages. Call with the device's mutex held or before
    // the server starts.
    bool setScenario(SimDevice &dev, const QString &name);
    QString scenario() const { return FScenario; }

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void tick(SimDevice &dev, int elapsedMs) override;
    void reset() override;

    // Scenario time in milliseconds (tests may move it on).
    qint64 scenarioTime() const { return FTime; }
    QStringList pendingMessages() const { return FMessages; }
    // A device message ("TIM;...;") that goes out with the next answer.
    void queueMessage(const QString &line) { FMessages << line; }

private:
    void applyTimeline(SimDevice &dev);

    QString FScenario;
    qint64 FTime = 0;
    qint64 FLastSecond = -1;
    QStringList FMessages; // device messages waiting for the next command
    int FVolumeTenths = 0;
    int FRunSeconds = 0;
};
