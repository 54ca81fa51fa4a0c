/*
 * Builds device command lines field by field and screens text before it is queued. FirstUnsendable
 * finds the first character outside printable Latin-1, and UnsendableReason turns that position
 * into a translated refusal that names the field. DeviceCommand starts from a code, and each field
 * method checks its value and then appends ";" and the value. The first refusal is kept, and every
 * later field call does nothing. CheckQueuedCommand repeats the character check on a finished
 * line.
 */
#include "command.h"
#include "numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString rangeReason(const QString &name, const QString &minimum, const QString &maximum)
{
    return QCoreApplication::translate("DeviceCommand", "%1: Wert muss zwischen %2 und %3 liegen")
        .arg(name, minimum, maximum);
}

// Where the first character lies that cannot go to the pump as it is; -1 when there is none.
qsizetype FirstUnsendable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // Accepted are 0x20–0x7E and 0xA0–0xFF. For example, 'é' (0xE9) passes, while a tab (0x09)
        // or '€' (0x20AC) stops the scan at its index.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF)
            return i;
    }
    return -1;
}

// Why the character at i cannot go to the pump (the field's name first).
QString UnsendableReason(const QString &name, const QString &text, qsizetype i)
{
    const QChar ch = text.at(i);
    const char16_t u = ch.unicode();
    // CR and LF are tested before the general control-character test, because both are below 0x20
    // and would otherwise get the less specific reason.
    if (u == u'\r' || u == u'\n')
        return QCoreApplication::translate("DeviceCommand", "%1: Zeilenumbrüche sind nicht erlaubt").arg(name);
    if (u < 0x20 || (u >= 0x7F && u < 0xA0))
        return QCoreApplication::translate("DeviceCommand", "%1: Steuerzeichen sind nicht erlaubt").arg(name);
    // At a high surrogate, two code units are quoted, so the reason shows the whole character and
    // not half of a surrogate pair.
    return QCoreApplication::translate("DeviceCommand", "%1: das Zeichen \"%2\" kann das Gerät nicht darstellen")
        .arg(name, text.mid(i, ch.isHighSurrogate() ? 2 : 1));
}

QString CommandFieldName()
{
    return QCoreApplication::translate("DeviceCommand", "Befehl");
}

} // namespace

QString CheckCommandCharacters(const QString &name, const QString &text)
{
    const qsizetype i = FirstUnsendable(text);
    return i < 0 ? QString() : UnsendableReason(name, text, i);
}

QString CommandTextPattern()
{
    // Covers the same range that FirstUnsendable accepts, but leaves out 0x3B, the ";" separator.
    // The star lets an empty field match.
    return QStringLiteral("[\\x{20}-\\x{3A}\\x{3C}-\\x{7E}\\x{A0}-\\x{FF}]*");
}

QString CheckQueuedCommand(const QString &commandText)
{
    // An empty line is refused before the character scan, which would find nothing in it.
    if (commandText.isEmpty())
        return QCoreApplication::translate("DeviceCommand", "Befehl: kein gültiger Befehlscode");
    // the field's name is only looked up for a refusal: this check runs for every order
    const qsizetype i = FirstUnsendable(commandText);
    return i < 0 ? QString() : UnsendableReason(CommandFieldName(), commandText, i);
}

DeviceCommand::DeviceCommand(const QString &code) : FText(code)
{
    // A bad character wins over the empty or separator reason. A code holding ";" is refused
    // because the code must stay a single field. FText keeps the code even then, but command()
    // hides it.
    const qsizetype i = FirstUnsendable(code);
    if (i >= 0)
        refuse(UnsendableReason(CommandFieldName(), code, i));
    else if (code.isEmpty() || code.contains(QLatin1Char(';')))
        refuse(QCoreApplication::translate("DeviceCommand", "Befehl: kein gültiger Befehlscode"));
}

void DeviceCommand::refuse(const QString &reason)
{
    // Only the first reason is kept, so error() names the first field that failed.
    if (FError.isEmpty())
        FError = reason;
}

DeviceCommand &DeviceCommand::text(const QString &name, const QString &value, int maxLength)
{
    // Once a field is refused, later fields are skipped unchecked.
    if (!ok())
        return *this;
    QString reason = CheckCommandCharacters(name, value);
    if (reason.isEmpty() && value.contains(QLatin1Char(';')))
        reason = QCoreApplication::translate("DeviceCommand", "%1: das Trennzeichen \";\" ist nicht erlaubt").arg(name);
    // This runs only after the character and separator checks pass. Length counts UTF-16 code
    // units, and a negative maxLength skips it.
    if (reason.isEmpty() && maxLength >= 0 && value.size() > maxLength)
        reason = QCoreApplication::translate("DeviceCommand", "%1: höchstens %2 Zeichen")
                     .arg(name, QString::number(maxLength));
    if (!reason.isEmpty()) {
        refuse(reason);
        return *this;
    }
    FText += QLatin1Char(';');
    FText += value;
    return *this;
}

DeviceCommand &DeviceCommand::integer(const QString &name, qint64 value, qint64 minimum, qint64 maximum)
{
    if (!ok())
        return *this;
    if (value < minimum || value > maximum) {
        refuse(rangeReason(name, QString::number(minimum), QString::number(maximum)));
        return *this;
    }
    FText += QLatin1Char(';');
    FText += QString::number(value);
    return *this;
}

bool DeviceCommand::acceptNumber(const QString &name, double value, double minimum, double maximum)
{
    // NaN fails both range comparisons and would pass the range test, so finiteness is checked
    // first.
    if (!std::isfinite(value)) {
        refuse(QCoreApplication::translate("DeviceCommand", "%1: kein gültiger Zahlenwert").arg(name));
        return false;
    }
    if (value < minimum || value > maximum) {
        refuse(rangeReason(name, QString::number(minimum), QString::number(maximum)));
        return false;
    }
    return true;
}

DeviceCommand &DeviceCommand::scaled(const QString &name, double value, int decimals, double minimum, double maximum)
{
    if (!ok() || !acceptNumber(name, value, minimum, maximum))
        return *this;
    // The range is checked on the unscaled value. For example, 1.5 with 2 decimals becomes 150.0,
    // which is written as "150".
    const qint64 units = RoundHalfEven(value * std::pow(10.0, decimals));
    FText += QLatin1Char(';');
    FText += QString::number(units);
    return *this;
}

DeviceCommand &DeviceCommand::fixed(const QString &name, double value, int decimals, double minimum, double maximum)
{
    if (!ok() || !acceptNumber(name, value, minimum, maximum))
        return *this;
    FText += QLatin1Char(';');
    // Writes the value in fixed notation with exactly decimals digits. For example, 0.1234567 with
    // 7 decimals becomes "0.1234567".
    FText += QString::number(value, 'f', decimals);
    return *this;
}
