// The checks of the five adjustment points of a channel before the fit, kept apart from the
// window: flows first (ascending from 0), then sensor readings (ascending, 150 … 1024).
#pragma once

#include "link/numbers.h"

#include <QLocale>
#include <QString>
#include <QStringList>

struct TKalibPointCheck
{
    bool ok = false;
    QString message;        // the alarm text when not ok
    bool flowFault = false; // the fault lies in a flow edit (else in a sensor edit)
    int point = -1;         // 0 … 4, the edit at fault
    double X[5] = {};       // sensor readings / 1000
    double Y[5] = {};       // flows, Y[0] = 0
};

constexpr int KalibSensorMinimum = 150;
constexpr int KalibSensorMaximum = 1024;

// Parses a whole number (blanks around it allowed).
bool KalibParseInt(const QString &text, int &value);

// flowTexts: the five flow edits (the first is ignored, its flow is 0); sensorTexts: the five
// sensor edits.
TKalibPointCheck KalibCheckPoints(const QStringList &flowTexts, const QStringList &sensorTexts, const QLocale &locale);

// Battery: volts to the raw reading and back; barometer: mbar to tenths.
long long KalibVoltsToRaw(double volts);
double KalibRawToVolts(int raw);
long long KalibMbarToTenths(double mbar);

// Ranges of the adjustment values the device stores: raw words (battery voltage, air pressure in
// 0.1 mbar, valve positions, controller constants) unsigned 16-bit, the run-time constants signed
// 16-bit, and the flow coefficients as written with seven decimals.
constexpr long long KalibRawLimit = 65535;
constexpr long long KalibSignedMin = -32768;
constexpr long long KalibSignedMax = 32767;
constexpr double KalibCoefficientLimit = 1000000.0;
