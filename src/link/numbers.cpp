/*
 * Converts numbers between the pump's decimal text, the operator's input and the display, always
 * without group separators, and rounds exact halves to the even neighbour.
 */
#include "numbers.h"

#include <cmath>

QLocale DisplayLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString DisplayNumber(double value, int decimals, const QLocale &locale)
{
    QLocale plain = locale;
    // The separator is dropped whatever options the given locale brings: 1234.5 with one decimal
    // shows as "1234,5" in German.
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals);
}

bool ParseDecimalText(const QString &text, const QLocale &locale, double &value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QString point = locale.decimalPoint();
    // Both separators become the locale's point, so "21.5" and "21,5" read alike; a group
    // separator thereby turns into a second decimal point and "1.234,5" is rejected.
    t.replace(QLatin1Char(','), point);
    t.replace(QLatin1Char('.'), point);
    QLocale strict = locale;
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString LocalizeDecimal(const QString &text, const QLocale &locale)
{
    QString out = text;
    const QString sep = locale.decimalPoint();
    out.replace(QLatin1Char(','), sep);
    out.replace(QLatin1Char('.'), sep);
    return out;
}

long long RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double cap = 1e15;
    if (value > cap)
        return static_cast<long long>(cap);
    if (value < -cap)
        return -static_cast<long long>(cap);
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result;
    if (diff > 0.5)
        result = lower + 1.0;
    else if (diff < 0.5)
        result = lower;
    else
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    return static_cast<long long>(result);
}
