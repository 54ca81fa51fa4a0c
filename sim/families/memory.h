// The device's memory cells for the memory monitor: GHM reads and SHM writes one byte of one of
// four areas (0 RAM, 1 internal EEPROM, 2 external EEPROM, 3 clock chip).
#pragma once

#include "../simfamily.h"

#include <QByteArray>

class SimMemoryFamily : public SimFamily
{
public:
    static constexpr int AreaCount = 4;

    SimMemoryFamily() { reset(); }

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void reset() override;

    // Size of an area in bytes; an address outside it gets no answer.
    static int areaSize(int area);
    QByteArray area[AreaCount];
};
