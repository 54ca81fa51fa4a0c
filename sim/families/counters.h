// The counters of the simulated pump: serial number, operating hours per power class, volumes,
// valve travel, adjustment counters and the display personalisation. The service-information
// family reads the same values.
#pragma once

#include <QString>

class SimDevice;

class SimCounterModel
{
public:
    int hoursSeconds[3] = {360915, 181830, 36305}; // power classes 1, 2, 4
    qint64 volume[2] = {12345, 6789};              // NL
    qint64 travel[2] = {402113, 398870};           // increments
    qint64 counts[16] = {12,       -3,       410, 405,  3620, 3611, 10234, 10190,
                         20270101, 20260101, 3,   1200, 1180, 800,  4711,  4711};
    QString perso[2] = {QStringLiteral("Labor Nord          "), QStringLiteral("Tel. 0123 456789    ")};

    // Hours of a class selection (bits 1, 2, 4; 7 = all) in seconds; -1 for an unknown selection.
    int hoursOf(int selection) const;
    // "hhhh:mm:ss" and "hhhh:mm".
    static QString longHours(int seconds);
    static QString shortHours(int seconds);
};

// The counter model of a device (owned by its counters family).
SimCounterModel &SimCounters(SimDevice &dev);
