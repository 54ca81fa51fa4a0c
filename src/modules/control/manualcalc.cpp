#include "manualcalc.h"

#include <cmath>

int ManualRoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result;
    if (diff > 0.5)
        result = lower + 1.0;
    else if (diff < 0.5)
        result = lower;
    else
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    return static_cast<int>(result);
}

int ManualPositionToPercent(int position, int minimum, int maximum)
{
    if (minimum == maximum)
        return 0;
    return ManualRoundHalfEven(double(position - minimum) / double(maximum - minimum) * 100.0);
}

int ManualPercentToPosition(int percent, int minimum, int maximum)
{
    if (minimum < maximum)
        return minimum + ManualRoundHalfEven(percent * double(maximum - minimum) / 100.0);
    return minimum - ManualRoundHalfEven(percent * double(minimum - maximum) / 100.0);
}

int ManualPumpPercent(int increments)
{
    return ManualRoundHalfEven(increments / 233.0 * 100.0);
}

double ManualReservoirBar(int raw)
{
    return (raw - 100) / 820.0;
}

double ManualReservoirMbar(int raw)
{
    return (raw - 100) / 0.82;
}

double ManualActualFlow(int raw, bool fineResolution)
{
    return raw / (fineResolution ? 10000.0 : 1000.0);
}

double ManualNominalFlow(int raw)
{
    return raw / 100.0;
}
