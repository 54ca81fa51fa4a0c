// The device's front for the device view: its four display lines (GMN), its two status LEDs
// (GML) and its keys (SMK), with a small menu that reacts to the keys.
#pragma once

#include "../simfamily.h"

#include <QStringList>

class SimDeviceViewFamily : public SimFamily
{
public:
    SimDeviceViewFamily() { reset(); }

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void reset() override;

    // The lines as the device sends them ("|" down arrow, "^" up arrow).
    QStringList lines() const;

    bool inMenu = false;
    int menuIndex = 0;   // the highlighted menu entry
    QString chosen;      // the entry last chosen with key 4
    int led[2] = {1, 0}; // LED codes (see the device view's table)
    QStringList keyLog;  // "k;setup" of every key received
    QString clockText;   // fixed clock for tests; empty: the PC's time

    static QStringList menuEntries();
};
