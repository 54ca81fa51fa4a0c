// The input checks of the device settings window: whole numbers and decimals typed by the
// operator, with the messages shown in the status line. Plain code without widgets.
#pragma once

#include "preset.h"

#include <QLocale>
#include <QString>

// A whole number between minimum and maximum (inclusive). On success value holds the number;
// the caller writes it back as plain decimal.
TCheckResult CheckIntegerText(const QString &text, int minimum, int maximum);

// A decimal in the given number format, taken as a 32-bit value and compared with the limits as
// 32-bit values (inclusive). On success floatValue holds the value.
struct TDecimalResult
{
    bool ok = false;
    float value = 0.0f;
    QString message;
};
TDecimalResult CheckDecimalText(const QString &text, double minimum, double maximum,
                                const QLocale &locale = DisplayLocale());

// A number shown in the program language's format with a fixed count of decimals.
QString FormatDecimal(double value, int decimals, const QLocale &locale = DisplayLocale());
