// Fault switches for the long-time test of the control unit: a valve drive that sticks where it
// is and ignores every move asked of it. Works on the manual-control model.
#pragma once

#include "../simfamily.h"

class SimValveTestFamily : public SimFamily
{
public:
    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void tick(SimDevice &dev, int elapsedMs) override;
    void reset() override;

    // Lets channel c's drive stick at its present position (or move freely again).
    void setStuck(SimDevice &dev, int c, bool stuck);
    bool stuck[2] = {};
    double stuckAt[2] = {};
};
