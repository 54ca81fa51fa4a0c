/*
 * Stateless conversions for the manual-control window: a rounding to int that saturates at the int
 * limits, and linear scalings between raw device values and the figures the widgets show.
 */
#include "manualcalc.h"

#include "link/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

int ManualRoundHalfEven(double value)
{
    // positions come from the device's answers: whatever they hold, no overflow on the way to int
    if (!(value > double(INT_MIN)))
        return INT_MIN;
    if (!(value < double(INT_MAX)))
        return INT_MAX;
    // Only finite values strictly inside the int range reach this point; NaN fails the first test
    // and gives INT_MIN.
    return static_cast<int>(RoundHalfEven(value));
}

int ManualPositionToPercent(int position, int minimum, int maximum)
{
    if (minimum == maximum)
        return 0;
    return ManualRoundHalfEven((double(position) - double(minimum)) / (double(maximum) - double(minimum)) * 100.0);
}

int ManualPercentToPosition(int percent, int minimum, int maximum)
{
    // Example: 25 % of the range 100…300 gives 150, and of 300…100 gives 250. The long long sum
    // and the clamp keep extreme ranges from overflowing int.
    const long long position =
        minimum < maximum
            ? minimum + (long long)ManualRoundHalfEven(percent * (double(maximum) - double(minimum)) / 100.0)
            : minimum - (long long)ManualRoundHalfEven(percent * (double(minimum) - double(maximum)) / 100.0);
    return int(std::clamp<long long>(position, INT_MIN, INT_MAX));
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
