// Arithmetic of the manual-control window, kept apart from the widgets: positions of the flow
// control units as percentages of their travel and back, and the scalings of the live values.
#pragma once

// Rounds to the nearest integer; a value exactly between two integers goes to the even one.
int ManualRoundHalfEven(double value);

// Percentage of the raw position p within [minimum, maximum]; the range may run downwards.
// 0 for an empty range.
int ManualPositionToPercent(int position, int minimum, int maximum);

// Raw position for a slider percentage within [minimum, maximum], either direction.
int ManualPercentToPosition(int percent, int minimum, int maximum);

// Pump power in percent of the set value in increments (233 increments are 100 %).
int ManualPumpPercent(int increments);

// Reservoir pressure from its raw reading: in bar for the meter, in mbar for the field.
double ManualReservoirBar(int raw);
double ManualReservoirMbar(int raw);

// Actual flow from the raw field of TMF (÷ 1000) or TMG (÷ 10000).
double ManualActualFlow(int raw, bool fineResolution);
// Nominal flow from its raw field (÷ 100).
double ManualNominalFlow(int raw);
