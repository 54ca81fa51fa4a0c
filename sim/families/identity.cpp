// Identity and status: the commands the main window polls.
#include "../simdevice.h"

namespace {

QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

} // namespace

class SimIdentityFamily : public SimFamily
{
public:
    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override
    {
        const QString code = fields.value(0);
        const SimIdentity &id = dev.identity();
        if (code == QLatin1String("GID")) {
            // TID: hardware, firmware, (unused), option bits, climate, languages, (unused), limits
            answer = Join({QStringLiteral("TID"), QString::number(id.hardware), id.firmware, QStringLiteral("0"),
                           QString::number(id.optionBits | (id.climate ? 2 : 0)), // bit 1: climate package
                           QString::number(id.climate ? 1 : 0), QString::number(id.languageCount), QStringLiteral("0"),
                           QString::number(id.intervalLimit1), QString::number(id.intervalLimit2)});
            return true;
        }
        if (code == QLatin1String("GIN")) {
            answer = Join({QStringLiteral("TIN"), id.serialNumber});
            return true;
        }
        if (code == QLatin1String("GIS")) {
            answer = Join({QStringLiteral("TIS"), QString::number(id.state), QString::number(id.alarmSystem),
                           QString::number(id.alarmChannel1), QString::number(id.alarmChannel2),
                           QString::number(id.alarmPower)});
            return true;
        }
        if (code == QLatin1String("GIO") && fields.size() < 2) {
            // TIO: run time, two values the program does not show, total volume
            answer = Join({QStringLiteral("TIO"), id.runTime, QStringLiteral("0"), QStringLiteral("0"),
                           QString::number(id.totalVolume)});
            return true;
        }
        if (code == QLatin1String("GIB")) {
            // TIB: voltage, (unused), charge level 0..5, gauge position
            answer = Join({QStringLiteral("TIB"), id.batteryVoltage, QStringLiteral("0"),
                           QString::number(id.chargeLevel), QString::number(id.gaugePosition)});
            return true;
        }
        if (code == QLatin1String("GIE")) {
            // TIE: temperature and humidity present, values with units, pressure present, pressure
            if (id.climate)
                answer = Join({QStringLiteral("TIE"), QStringLiteral("1"), id.temperature, id.temperatureUnit,
                               id.humidity, id.humidityUnit, QStringLiteral("1"), id.pressure});
            else
                answer = Join({QStringLiteral("TIE"), QStringLiteral("0"), QString(), QString(), QString(), QString(),
                               QStringLiteral("0"), QString()});
            return true;
        }
        return false;
    }
};

std::unique_ptr<SimFamily> NewSimIdentityFamily()
{
    return std::make_unique<SimIdentityFamily>();
}
