// Adjustment data of the simulated pump: GCC GCF GCS GCL GCD GCB GCA GCR and their S forms.
// Every set command is answered like the matching get. A malformed command gets no answer.
// The valve travel (GCS) is also the range that manual control shows for each control unit.
//
// The model is read and changed by tests under the device's lock (SimDevice::mutex()).
#pragma once

#include "../simfamily.h"

#include <QString>
#include <QStringList>

class SimAdjustmentFamily : public SimFamily
{
public:
    SimAdjustmentFamily() { reset(); }

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void reset() override;

    // The calibration dates of a pump that is overdue ("past": due last month, hours reached),
    // nearly due ("near": due in ten days) or far from it ("far": next year), counted from today;
    // "none" answers without date and hours. False for another name.
    static QStringList calibrationCases()
    {
        return {QStringLiteral("past"), QStringLiteral("near"), QStringLiteral("far"), QStringLiteral("none")};
    }
    bool setCalibrationCase(const QString &name);

    int pid[3][3] = {};            // Kp, Td, Ti of valve 1, valve 2, pump drive
    double coefficient[2][5] = {}; // flow characteristic per channel, "Datum 1" … "Datum 5"
    int servoClosed[2] = {};       // valve travel in increments
    int servoOpen[2] = {};
    QString lastDate, nextDate; // calibration dates as typed
    int lastHours = 0, nextHours = 0;
    int batteryMeasured = 0; // raw battery reading before correction
    int batteryOffset = 0;
    int pressureMeasured = 0; // air pressure in tenths of mbar before correction
    int pressureOffset = 0;
    int runTimeX = 0, runTimeY = 0;
};
