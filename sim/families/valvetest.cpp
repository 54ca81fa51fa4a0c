// A sticking valve drive: whatever SMS asks, the drive stays where it stuck.
#include "valvetest.h"

#include "../simdevice.h"
#include "manualcontrol.h"

void SimValveTestFamily::reset()
{
    stuck[0] = stuck[1] = false;
    stuckAt[0] = stuckAt[1] = 0;
}

void SimValveTestFamily::setStuck(SimDevice &dev, int c, bool on)
{
    if (c < 0 || c > 1)
        return;
    stuck[c] = on;
    if (SimManualControlFamily *mc = dev.family<SimManualControlFamily>())
        stuckAt[c] = mc->valvePos[c];
}

bool SimValveTestFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    Q_UNUSED(answer);
    // Holds the drive before the manual-control model sees the move; answers nothing itself.
    if (fields.value(0) == QLatin1String("SMS"))
        tick(dev, 0);
    return false;
}

void SimValveTestFamily::tick(SimDevice &dev, int elapsedMs)
{
    Q_UNUSED(elapsedMs);
    SimManualControlFamily *mc = dev.family<SimManualControlFamily>();
    if (!mc)
        return;
    for (int c = 0; c < 2; ++c) {
        if (!stuck[c])
            continue;
        mc->valvePos[c] = stuckAt[c];
        mc->valveTarget[c] = int(stuckAt[c]);
    }
}

std::unique_ptr<SimFamily> NewSimValveTestFamily()
{
    return std::make_unique<SimValveTestFamily>();
}
