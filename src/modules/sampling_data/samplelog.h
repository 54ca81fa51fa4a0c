// One entry of the device's progress log, as read with GDN (or GDL on older firmware).
#pragma once

#include <QString>

struct T_SAMPLELOG
{
    int iNr = 0;               // entry number = its address in the log memory, as sent
    QString sDate;             // as sent
    QString sTime;             // as sent
    float sFlow[2] = {0, 0};   // flow of channel 1 and channel 2
    int iFlowFlag[2] = {0, 0}; // flow-check bits of channel 1 and 2 (as in T_DATA_CHANNEL)
    float sTemperature = 0;    // °C; -273.2 or below: no climate value recorded
    float sHumidity = 0;       // relative humidity in %
    float sAirPressure = 0;    // mbar
};

// Temperatures at or below this mean the entry carries no climate values.
constexpr float NoClimateTemperature = -273.2f;
