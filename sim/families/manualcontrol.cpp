// Manual control: a small physical model so that pump and valves move the live values.
#include "manualcontrol.h"

#include "../simdevice.h"
#include "adjustment.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds the wire form of an answer: the fields are separated by semicolons and followed by one
// more, so {"TMW","12","1"} becomes "TMW;12;1;".
QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Reads field index as an integer after trimming spaces. value is written only on success, so a
// missing or non-numeric field leaves the caller's default in place.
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

// How far a value moves towards its target in elapsedMs with a time constant of tauMs.
double Approach(double value, double target, int elapsedMs, double tauMs)
{
    // k is the share of the remaining gap closed in this step. With elapsedMs 100 and tauMs 400 it
    // is 1 − e^−0.25 ≈ 0.22. It tends to 1 for long steps, so the value never passes the target,
    // and an elapsedMs of 0 leaves the value unchanged.
    const double k = 1.0 - std::exp(-elapsedMs / tauMs);
    return value + (target - value) * k;
}

} // namespace

void SimManualControlFamily::reset()
{
    pumpSet = 0;
    for (int c = 0; c < 2; ++c) {
        valveTarget[c] = 0;
        valvePos[c] = 0;
        flow[c] = 0;
        flowUnit[c] = 0;
        // Each sensor starts at 150, which is the reading the tick formula gives for zero flow.
        sensor[c] = 150;
    }
    nominal[0] = 100;
    nominal[1] = 150;
    reservoirBar = 0;
}

int SimManualControlFamily::reservoirRaw() const
{
    // Maps the pressure onto the reported raw scale: 0 bar reads 100 and 1 bar reads 920.
    return int(std::lround(100 + reservoirBar * 820.0));
}

void SimManualControlFamily::tick(SimDevice &dev, int elapsedMs)
{
    const SimAdjustmentFamily *adj = dev.family<SimAdjustmentFamily>();
    double opening[2] = {};
    for (int c = 0; c < 2; ++c) {
        // Valves travel quickly towards the asked position.
        const double step = 4.0 * elapsedMs;
        const double diff = valveTarget[c] - valvePos[c];
        // A valve moves at most 4 raw units per elapsed millisecond. With elapsedMs 10, a valve
        // 100 units away moves 40 per tick and reaches its target on the third tick.
        valvePos[c] += std::clamp(diff, -step, step);
        // Without the adjustment family, the travel runs from 0 (closed) to 1000 (open).
        const int closed = adj ? adj->servoClosed[c] : 0;
        const int open = adj ? adj->servoOpen[c] : 1000;
        // Turns the position into an opening fraction within the servo travel; for example, closed
        // 200, open 800 and position 500 give 0.5. Equal ends would divide by zero, so they count
        // as shut.
        opening[c] = closed == open ? 0.0 : std::clamp((valvePos[c] - closed) / double(open - closed), 0.0, 1.0);
    }
    // The pump fills the reservoir up to about 1 bar at full power; open valves draw from it.
    const double draw = 0.25 * (opening[0] + opening[1]);
    // The pump's share of its maximum, minus a draw that grows with the current pressure, never
    // below zero. With the pump at 245 and both valves fully open, draw is 0.5, so at 0.8 bar the
    // target is 1 − 0.5·0.8 = 0.6 bar.
    const double target = std::max(0.0, 1.0 * pumpSet / PumpMaximum - draw * reservoirBar);
    // The pressure follows with a 400 ms time constant and the flows with 200 ms, so the flows lag
    // behind both the valves and the pump.
    reservoirBar = Approach(reservoirBar, target, elapsedMs, 400.0);
    for (int c = 0; c < 2; ++c) {
        // The flow heads for 2 per bar at full opening, so one fully open valve at 1 bar
        // approaches a flow of 2.
        flow[c] = Approach(flow[c], 2.0 * opening[c] * reservoirBar, elapsedMs, 200.0);
        // The sensor rises with the flow, from its zero reading up to the end of its range.
        sensor[c] = std::clamp(int(std::lround(150 + 500.0 * flow[c])), 0, 1024);
    }
}

bool SimManualControlFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    Q_UNUSED(dev);
    const QString code = fields.value(0);
    // GMW reads and SMW sets the pump value. Both answer TMW with the set value, followed by 1
    // while it is above zero and 0 otherwise.
    if (code == QLatin1String("GMW") || code == QLatin1String("SMW")) {
        if (code == QLatin1String("SMW")) {
            int v = 0;
            // A set request without a numeric value gets no answer, but it still counts as
            // handled.
            if (!Int(fields, 1, v))
                return true;
            // Out-of-range values are clamped to 0…245 rather than refused, so SMW;300 sets 245.
            pumpSet = std::clamp(v, 0, PumpMaximum);
        }
        answer = Join({QStringLiteral("TMW"), QString::number(pumpSet), QString::number(pumpSet > 0 ? 1 : 0)});
        return true;
    }
    if (code == QLatin1String("GMF") || code == QLatin1String("GMG")) {
        const bool fine = code == QLatin1String("GMG");
        // GMG reports flows in ten-thousandths and GMF in thousandths, so a flow of 0.25 goes out
        // as 2500 or as 250.
        const double scale = fine ? 10000.0 : 1000.0;
        // After the code come the two flows, the two nominal values, two zeros and the two unit
        // flags.
        answer = Join({fine ? QStringLiteral("TMG") : QStringLiteral("TMF"),
                       QString::number(std::lround(flow[0] * scale)), QString::number(std::lround(flow[1] * scale)),
                       QString::number(nominal[0]), QString::number(nominal[1]), QStringLiteral("0"),
                       QStringLiteral("0"), QString::number(flowUnit[0]), QString::number(flowUnit[1])});
        return true;
    }
    if (code == QLatin1String("GMS") || code == QLatin1String("SMS")) {
        int c = -1;
        // Only channels 0 and 1 exist; any other channel number, or a missing one, gets no answer.
        if (!Int(fields, 1, c) || c < 0 || c > 1)
            return true;
        if (code == QLatin1String("SMS")) {
            int p = 0;
            if (!Int(fields, 2, p))
                return true;
            // Only the target changes here; the valve moves towards it over later ticks. The TMS
            // answer right after an SMS therefore still shows the current position, not the new
            // target.
            valveTarget[c] = p;
        }
        answer = Join({QStringLiteral("TMS"), QString::number(c), QString::number(std::lround(valvePos[c]))});
        return true;
    }
    if (code == QLatin1String("GMA")) {
        // Echoes the second field back (0 if absent), followed by both sensor readings and the
        // reservoir reading.
        answer = Join({QStringLiteral("TMA"), fields.value(1, QStringLiteral("0")), QString::number(sensor[0]),
                       QString::number(sensor[1]), QString::number(reservoirRaw())});
        return true;
    }
    // Any other code is left for the other families to handle.
    return false;
}

std::unique_ptr<SimFamily> NewSimManualControlFamily()
{
    return std::make_unique<SimManualControlFamily>();
}
