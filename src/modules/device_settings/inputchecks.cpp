/*
 * Checks operator-typed whole numbers and locale-formatted decimals against inclusive limits. Each
 * check returns a result that carries either the value or a translated status-line message, and it
 * stops at the first failing check. FormatDecimal prints limits in the same locale, so the
 * messages match what the operator types.
 */
#include "inputchecks.h"

#include <QCoreApplication>

TCheckResult CheckIntegerText(const QString &text, int minimum, int maximum)
{
    TCheckResult r;
    bool ok = false;
    // toInt fails on empty text, on any character besides digits and a sign, and on numbers beyond
    // int range, so all of these get the same character message.
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        r.message = QCoreApplication::translate("TfEinstellung", "Nur Zeichen \"0123456789-\" möglich");
        return r;
    }
    if (value < minimum) {
        r.message = QCoreApplication::translate("TfEinstellung", "Wert muss größer oder gleich %1 sein").arg(minimum);
        return r;
    }
    if (value > maximum) {
        r.message = QCoreApplication::translate("TfEinstellung", "Wert muss kleiner oder gleich %1 sein").arg(maximum);
        return r;
    }
    r.ok = true;
    r.value = value;
    return r;
}

TDecimalResult CheckDecimalText(const QString &text, double minimum, double maximum, const QLocale &locale)
{
    TDecimalResult r;
    QLocale strict = locale;
    // RejectGroupSeparator makes a grouped text such as "1.000,5" in a German locale count as
    // invalid rather than being read as 1000.5.
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double wide = strict.toDouble(text.trimmed(), &ok);
    if (!ok) {
        r.message = QCoreApplication::translate("TfEinstellung", "Keine gültige Zahl");
        return r;
    }
    // The value and both limits are compared after narrowing to float, so a text that differs from
    // a limit only beyond float precision counts as equal to it.
    const float value = float(wide);
    if (value < float(minimum)) {
        r.message = QCoreApplication::translate("TfEinstellung", "Wert muss größer oder gleich %1 sein")
                        .arg(FormatDecimal(minimum, 2, locale));
        return r;
    }
    if (value > float(maximum)) {
        r.message = QCoreApplication::translate("TfEinstellung", "Wert muss kleiner oder gleich %1 sein")
                        .arg(FormatDecimal(maximum, 2, locale));
        return r;
    }
    r.ok = true;
    r.value = value;
    return r;
}

QString FormatDecimal(double value, int decimals, const QLocale &locale)
{
    QString s = DisplayNumber(value, decimals, locale);
    // "-0.0" would look odd for a value that rounds to zero
    bool allZero = true;
    for (QChar c : s)
        if (c.isDigit() && c != QLatin1Char('0'))
            allZero = false;
    // With two decimals, a text such as "-0,00" loses its sign and becomes "0,00", while "-0,01"
    // keeps it.
    if (allZero && s.startsWith(locale.negativeSign()))
        s.remove(0, locale.negativeSign().size());
    return s;
}
