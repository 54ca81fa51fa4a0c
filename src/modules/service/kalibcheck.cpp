/*
 * Validates the five adjustment points entered for a channel and converts battery and barometer
 * values to the device's raw units. KalibCheckPoints checks all flows before any sensor reading.
 * It returns at the first fault with its message and 0-based point, so only one alarm is reported
 * at a time.
 */
#include "kalibcheck.h"

#include "link/numbers.h"

#include <QCoreApplication>
#include <cmath>

namespace {
QString Tr(const char *text)
{
    return QCoreApplication::translate("TfKalib", text);
}
} // namespace

bool KalibParseInt(const QString &text, int &value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

TKalibPointCheck KalibCheckPoints(const QStringList &flowTexts, const QStringList &sensorTexts, const QLocale &locale)
{
    TKalibPointCheck r;
    r.Y[0] = 0.0;
    double previous = 0.0;
    for (int p = 1; p < 5; ++p) {
        double flow = 0;
        if (!ParseDecimalText(flowTexts.value(p), locale, flow)) {
            r.message = Tr("Volumenstom bei Justagepunkt %1 ist ungültig").arg(p + 1);
        } else if (!(flow > previous)) {
            r.message = Tr("Volumenstom bei Justagepunkt %1 ist nicht aufsteigend").arg(p + 1);
        }
        if (!r.message.isEmpty()) {
            r.flowFault = true;
            r.point = p;
            return r;
        }
        r.Y[p] = flow;
        previous = flow;
    }
    int previousReading = 0;
    for (int p = 0; p < 5; ++p) {
        int reading = 0;
        if (!KalibParseInt(sensorTexts.value(p), reading))
            r.message = Tr("Sensorwert bei Justagepunkt %1 ist ungültig").arg(p + 1);
        else if (reading <= previousReading)
            r.message = Tr("Sensorwert bei Justagepunkt %1 ist nicht aufsteigend").arg(p + 1);
        else if (reading < KalibSensorMinimum)
            r.message = Tr("Sensorwert bei Justagepunkt %1 ist zu klein (Min.: 150)").arg(p + 1);
        else if (reading > KalibSensorMaximum)
            r.message = Tr("Sensorwert bei Justagepunkt %1 ist zu groß (Max.: 1024)").arg(p + 1);
        if (!r.message.isEmpty()) {
            r.point = p;
            return r;
        }
        r.X[p] = reading / 1000.0;
        previousReading = reading;
    }
    r.ok = true;
    return r;
}

long long KalibVoltsToRaw(double volts)
{
    // 1024 counts correspond to 18.75 V; e.g. 9.375 V gives 9.375 * 1024 / 18.75 = 512.
    return RoundHalfEven(volts * 1024.0 / 18.75);
}

double KalibRawToVolts(int raw)
{
    return raw / 1024.0 * 18.75;
}

long long KalibMbarToTenths(double mbar)
{
    return RoundHalfEven(mbar * 10.0);
}
