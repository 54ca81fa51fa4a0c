// Adjustment data: the device keeps what is written and answers with what it keeps.
#include "adjustment.h"

#include "../simdevice.h"

#include <QDate>

namespace {

// Every answer ends with a separator as well, so {"TCR", "17", "4"} becomes "TCR;17;4;".
QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Reads field index as an integer after trimming, so " 12 " gives 12. On a missing or non-numeric
// field it returns false and leaves value untouched, so the caller's initial value survives.
bool Int(const QStringList &fields, int index, int &value)
{
    if (index >= fields.size())
        return false;
    bool ok = false;
    const int v = fields.at(index).trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

} // namespace

void SimAdjustmentFamily::reset()
{
    // Rows are valve 1, valve 2 and the pump drive; each row holds Kp, Td, Ti.
    const int defaults[3][3] = {{40, 2, 12}, {40, 2, 12}, {25, 1, 20}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            pid[i][j] = defaults[i][j];
    // A plausible characteristic: flow = a0 + a1·x + … with x = reading / 1000 ("Datum 1" is a4).
    const double coeffs[5] = {0.1234567, -0.5, 1.25, 1.1, -0.2};
    // Both channels start with the same five coefficients.
    for (int c = 0; c < 2; ++c)
        for (int p = 0; p < 5; ++p)
            coefficient[c][p] = coeffs[p];
    servoClosed[0] = 190;
    servoOpen[0] = 812;
    servoClosed[1] = 205;
    servoOpen[1] = 798;
    lastDate = QStringLiteral("03/25");
    lastHours = 1200;
    // next calibration a good while ahead, so that a pump in tests does not warn of it
    nextDate = QDate::currentDate().addMonths(11).toString(QStringLiteral("MM/yy"));
    nextHours = 2200;
    batteryMeasured = 650;
    batteryOffset = 0;
    pressureMeasured = 10130;
    pressureOffset = 0;
    runTimeX = 17;
    runTimeY = 4;
}

bool SimAdjustmentFamily::setCalibrationCase(const QString &name)
{
    // Each case is computed from today's date when it is called. The cases also use different date
    // formats (MM/yyyy, M/yy, dd.MM.yyyy), and answers carry the stored text exactly as it is.
    const QDate today = QDate::currentDate();
    if (name == QLatin1String("past")) {
        const QDate last = today.addYears(-1).addMonths(-1);
        lastDate = last.toString(QStringLiteral("MM/yyyy"));
        lastHours = 1100;
        nextDate = today.addMonths(-1).toString(QStringLiteral("M/yy"));
        nextHours = 120; // below the run time of the pump: reached as well
    } else if (name == QLatin1String("near")) {
        lastDate = today.addYears(-1).addDays(10).toString(QStringLiteral("dd.MM.yyyy"));
        lastHours = 0;
        nextDate = today.addDays(10).toString(QStringLiteral("dd.MM.yyyy"));
        nextHours = 0;
    } else if (name == QLatin1String("far")) {
        lastDate = today.addMonths(-1).toString(QStringLiteral("MM/yy"));
        lastHours = 100;
        nextDate = today.addMonths(11).toString(QStringLiteral("MM/yyyy"));
        nextHours = 2200;
    } else if (name == QLatin1String("none")) {
        lastDate.clear();
        nextDate.clear();
        // A negative hour count makes the GCL/GCD answer carry an empty hours field.
        lastHours = nextHours = -1;
    } else {
        return false;
    }
    return true;
}

bool SimAdjustmentFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    Q_UNUSED(dev);
    const QString code = fields.value(0);
    // Only three-character codes of the form G or S, then C, then a kind letter belong here.
    // Anything else returns false, meaning this family did not take the command.
    if (code.size() != 3 || (code[0] != QLatin1Char('G') && code[0] != QLatin1Char('S')) || code[1] != QLatin1Char('C'))
        return false;
    const bool set = code[0] == QLatin1Char('S');
    const QChar kind = code[2];

    if (kind == QLatin1Char('C')) {
        int i = -1;
        // From here on a recognised code with bad arguments returns true with answer left empty,
        // which means handled but unanswered.
        if (!Int(fields, 1, i) || i < 0 || i > 2)
            return true;
        if (set) {
            int v[3];
            // All three values must parse before any is stored, so a partly valid set changes
            // nothing.
            if (!Int(fields, 2, v[0]) || !Int(fields, 3, v[1]) || !Int(fields, 4, v[2]))
                return true;
            for (int j = 0; j < 3; ++j)
                pid[i][j] = v[j];
        }
        answer = Join({QStringLiteral("TCC"), QString::number(i), QString::number(pid[i][0]),
                       QString::number(pid[i][1]), QString::number(pid[i][2])});
        return true;
    }
    if (kind == QLatin1Char('F')) {
        int c = -1, p = -1;
        // The bounds match coefficient[2][5]: channel 0..1, position 0..4.
        if (!Int(fields, 1, c) || !Int(fields, 2, p) || c < 0 || c > 1 || p < 0 || p > 4)
            return true;
        if (set) {
            bool ok = false;
            const double v = fields.value(3).toDouble(&ok);
            if (!ok)
                return true;
            coefficient[c][p] = v;
        }
        // The answer uses seven decimals, so -0.5 is sent as "-0.5000000".
        answer = Join({QStringLiteral("TCF"), QString::number(c), QString::number(p),
                       QString::number(coefficient[c][p], 'f', 7)});
        return true;
    }
    if (kind == QLatin1Char('S')) {
        int c = -1;
        if (!Int(fields, 1, c) || c < 0 || c > 1)
            return true;
        if (set) {
            int closed = 0, open = 0;
            if (!Int(fields, 2, closed) || !Int(fields, 3, open))
                return true;
            servoClosed[c] = closed;
            servoOpen[c] = open;
        }
        answer = Join({QStringLiteral("TCS"), QString::number(c), QString::number(servoClosed[c]),
                       QString::number(servoOpen[c])});
        return true;
    }
    if (kind == QLatin1Char('L') || kind == QLatin1Char('D')) {
        // These references decide which pair is read and written: L selects lastDate/lastHours, D
        // selects nextDate/nextHours.
        QString &date = kind == QLatin1Char('L') ? lastDate : nextDate;
        int &hours = kind == QLatin1Char('L') ? lastHours : nextHours;
        if (set) {
            int h = 0;
            // The date field is stored unchecked and only the hours must parse. For example,
            // "SCL;03/25;1200" stores "03/25" and 1200.
            if (fields.size() < 3 || !Int(fields, 2, h))
                return true;
            date = fields.at(1);
            hours = h;
        }
        // a pump whose calibration was never entered answers with empty fields
        answer = Join({QStringLiteral("TC") + kind, date, hours < 0 ? QString() : QString::number(hours)});
        return true;
    }
    if (kind == QLatin1Char('B')) {
        if (set) {
            // With batteryMeasured 650, a typed 700 gives offset 50 and the answer "TCB;700;50;".
            int raw = 0;
            if (!Int(fields, 1, raw))
                return true;
            batteryOffset = raw - batteryMeasured; // the voltage typed in is the true one
        }
        answer = Join(
            {QStringLiteral("TCB"), QString::number(batteryMeasured + batteryOffset), QString::number(batteryOffset)});
        return true;
    }
    if (kind == QLatin1Char('A')) {
        if (set) {
            int tenths = 0;
            if (!Int(fields, 1, tenths))
                return true;
            // The same scheme applies to pressure: with 10130 measured, a typed 10150 gives offset
            // 20 and the answer "TCA;10150;20;".
            pressureOffset = tenths - pressureMeasured;
        }
        answer = Join({QStringLiteral("TCA"), QString::number(pressureMeasured + pressureOffset),
                       QString::number(pressureOffset)});
        return true;
    }
    if (kind == QLatin1Char('R')) {
        if (set) {
            int x = 0, y = 0;
            if (!Int(fields, 1, x) || !Int(fields, 2, y))
                return true;
            runTimeX = x;
            runTimeY = y;
        }
        answer = Join({QStringLiteral("TCR"), QString::number(runTimeX), QString::number(runTimeY)});
        return true;
    }
    // An unknown kind letter after G/S C is not taken by this family.
    return false;
}

std::unique_ptr<SimFamily> NewSimAdjustmentFamily()
{
    return std::make_unique<SimAdjustmentFamily>();
}
