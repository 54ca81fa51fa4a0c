// Numbers as the pump and the operator write them and as the program shows them: the display
// format, reading a decimal text, showing a device decimal text, and the pump's rounding.
#pragma once

#include <QLocale>
#include <QString>

// The number format of the program language (decimal comma in German, point in English),
// without group separators: they would confuse reading a shown number back. The main window
// makes the program language's locale the default.
QLocale DisplayLocale();

// A number in the display format with a fixed count of decimals.
QString DisplayNumber(double value, int decimals, const QLocale &locale = DisplayLocale());

// A decimal text with "," or "." as its separator, whichever the format shows: false for an
// empty, malformed or infinite text (value stays unchanged then).
bool ParseDecimalText(const QString &text, const QLocale &locale, double &value);

// A decimal text of the pump ("21.5" or "21,5") with the separator of the given format; the
// digits stay as the pump sent them.
QString LocalizeDecimal(const QString &text, const QLocale &locale = QLocale());

// The nearest whole number, halves to the even neighbour, as the pump rounds every scaled value
// (2.5 gives 2, 3.5 gives 4). NaN gives 0; beyond ±1e15, far beyond every field of the pump,
// the result stays at ±1e15 so that no value overflows on its way to an integer.
long long RoundHalfEven(double value);
