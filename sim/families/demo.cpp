// Demo scenarios: a living device for people trying the program.
#include "demo.h"

#include "../simdevice.h"
#include "adjustment.h"
#include "records.h"

namespace {
// One cycle of the demo: ready, sampling, ready again.
constexpr int kCycleSeconds = 60;
constexpr int kSamplingFrom = 15;
constexpr int kSamplingTo = 40;
// The power alarm of the "demo" scenario: from second 70 to second 100 of every 180 s.
constexpr int kAlarmPeriod = 180;
constexpr int kAlarmFrom = 70;
constexpr int kAlarmTo = 100;

QString RunTimeText(int minutes)
{
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 4, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

bool SimDemoFamily::setScenario(SimDevice &dev, const QString &name)
{
    if (!name.isEmpty() && !scenarioNames().contains(name))
        return false;
    std::lock_guard<std::recursive_mutex> lk(dev.mutex());
    FScenario = name;
    FTime = 0;
    FLastSecond = -1;
    FMessages.clear();
    if (name.isEmpty()) {
        dev.setExtraHandler(nullptr);
        return true;
    }
    SimIdentity &id = dev.identity();
    id.climate = true;
    id.serialNumber = QStringLiteral("SV-DEMO-01");
    id.state = 4;
    id.chargeLevel = 4;
    id.gaugePosition = 85;
    id.batteryVoltage = QStringLiteral("8.1");
    if (name == QLatin1String("alarm")) {
        id.alarmPower = 1;
        id.alarmChannel1 = 2;
        id.chargeLevel = 0;
        id.gaugePosition = 8;
        id.batteryVoltage = QStringLiteral("6.2");
    }
    // the records carry climate values (one of them without, as from a pump without sensors), and
    // the pump is nearly due for calibration, or overdue with the alarm
    if (auto *records = dev.family<SimRecordsFamily>())
        records->loadDemoRecords(true);
    if (auto *adjustment = dev.family<SimAdjustmentFamily>())
        adjustment->setCalibrationCase(name == QLatin1String("alarm") ? QStringLiteral("past")
                                                                      : QStringLiteral("near"));
    FRunSeconds = 0;
    FVolumeTenths = id.totalVolume * 10;
    // device messages go out in one write with the answer to the next command, in front of it,
    // as a pump does that reports while it is asked
    dev.setExtraHandler([this](SimDevice &d, const QStringList &, QString &) {
        if (!FMessages.isEmpty())
            d.faults().messagesBeforeAnswer << FMessages.takeFirst();
        return false;
    });
    return true;
}

bool SimDemoFamily::handle(SimDevice &, const QStringList &, QString &)
{
    return false; // this family answers no command of its own
}

void SimDemoFamily::reset()
{
    FTime = 0;
    FLastSecond = -1;
    FMessages.clear();
}

void SimDemoFamily::tick(SimDevice &dev, int elapsedMs)
{
    if (FScenario.isEmpty())
        return;
    FTime += elapsedMs;
    const qint64 second = FTime / 1000;
    if (second == FLastSecond)
        return;
    FLastSecond = second;
    applyTimeline(dev);
}

void SimDemoFamily::applyTimeline(SimDevice &dev)
{
    SimIdentity &id = dev.identity();
    const int s = int(FLastSecond);
    const int inCycle = s % kCycleSeconds;

    // a sampling run in every cycle
    if (inCycle == kSamplingFrom) {
        id.state = 8;
        FMessages << QStringLiteral("TIM;Probenahme gestartet;");
    } else if (inCycle == kSamplingTo) {
        id.state = 4;
        FMessages << QStringLiteral("TIM;Probenahme beendet;");
    }
    if (id.state == 8) {
        ++FRunSeconds;
        FVolumeTenths += 2; // about 1.2 l/min
        id.totalVolume = FVolumeTenths / 10;
    }
    id.runTime = RunTimeText(123 * 60 + 45 + FRunSeconds / 60);

    // the battery drains slowly and the climate values wander a little
    if (s % 20 == 10 && id.gaugePosition > 15) {
        id.gaugePosition -= 1;
        id.chargeLevel = qBound(0, id.gaugePosition / 20, 5);
        id.batteryVoltage = QString::number(6.0 + id.gaugePosition * 0.025, 'f', 1);
    }
    id.temperature = QString::number(21.0 + (s % 30) * 0.1, 'f', 1);
    id.humidity = QString::number(44.0 + (s % 17) * 0.2, 'f', 1);

    if (s % 45 == 30)
        FMessages << QStringLiteral("TIM;Filterwechsel in 12 Tagen;");

    if (FScenario == QLatin1String("alarm")) {
        // starts in alarm; the operator sees it cleared after two minutes, then it comes back
        const int inPeriod = s % kAlarmPeriod;
        const bool alarm = inPeriod < 120;
        id.alarmPower = alarm ? 1 : 0;
        id.alarmChannel1 = alarm ? 2 : 0;
    } else {
        const int inPeriod = s % kAlarmPeriod;
        id.alarmPower = (inPeriod >= kAlarmFrom && inPeriod < kAlarmTo) ? 1 : 0;
        if (inPeriod == kAlarmFrom)
            FMessages << QStringLiteral("TIM;Akku fast leer;");
    }
}

std::unique_ptr<SimFamily> NewSimDemoFamily()
{
    return std::make_unique<SimDemoFamily>();
}
