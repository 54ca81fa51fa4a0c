// What the status monitor knows about the connected device; other windows read it.
#pragma once

#include "calibrationdue.h"

#include <QString>

struct TDeviceInfo
{
    bool DeviceOnline = false;
    QString SerialNumber;
    int FirmwareMajor = 0;
    int FirmwareMinor = 0;
    int FirmwarePatch = -1;
    int FirmwareNumber = 0; // major * 100 + minor * 10
    QString FirmwareText;   // "%d.%d.%d"
    bool LargeMemory = false;
    bool HasClimate = false;
    int LanguageCount = 0;
    int IntervalLimit1 = 10; // minutes
    int IntervalLimit2 = 5;  // minutes
    int DeviceState = 0;
    // The last and next calibration as the pump reported them on going online.
    TCalibrationInfo LastCalibration, NextCalibration;

    // True when the firmware is at least major.minor.
    bool FirmwareAtLeast(int major, int minor) const
    {
        return FirmwareMajor > major || (FirmwareMajor == major && FirmwareMinor >= minor);
    }
};
