// Manual control of the simulated pump: GMW GMF GMG GMS GMA, SMW and SMS.
// The pump set value drives the reservoir pressure, the valve positions and the pressure drive
// the flows, and the flow sensors follow the flows; everything settles over simulated time
// (tick). The valve ranges are the valve travel of the adjustment family.
//
// The model is read and changed by tests under the device's lock (SimDevice::mutex()).
#pragma once

#include "../simfamily.h"

class SimManualControlFamily : public SimFamily
{
public:
    static constexpr int PumpMaximum = 245;

    SimManualControlFamily() { reset(); }

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void tick(SimDevice &dev, int elapsedMs) override;
    void reset() override;

    int pumpSet = 0;             // increments, 0 … 245
    int valveTarget[2] = {};     // raw positions asked for by SMS
    double valvePos[2] = {};     // where the valves are now
    double reservoirBar = 0;     // pressure of the reservoir
    double flow[2] = {};         // actual flow in NL/min
    int nominal[2] = {100, 150}; // nominal flow × 100
    int flowUnit[2] = {};        // unit flags
    int sensor[2] = {};          // flow sensor readings in increments

    int reservoirRaw() const; // the reading as the device reports it
};
