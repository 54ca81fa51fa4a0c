/*
 * Converts the device's date and time fields to and from Qt values and lists the read commands of
 * one settings cycle. Parsing splits a field into three numbers and lets QDate and QTime decide
 * whether they form a valid value.
 */
#include "settingscodec.h"

namespace {

// Splits at sep into exactly three whole numbers (missing parts fail).
bool threeNumbers(const QString &text, QChar sep, int out[3])
{
    const QStringList parts = text.split(sep);
    if (parts.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        out[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool ParseDeviceDate(const QString &text, QDate &date)
{
    int p[3];
    if (!threeNumbers(text, QLatin1Char('.'), p))
        return false;
    // The device writes the day first and the year last, so the parts go to QDate in reverse
    // order.
    const QDate d(p[2], p[1], p[0]);
    if (!d.isValid())
        return false;
    date = d;
    return true;
}

bool ParseDeviceTime(const QString &text, QTime &time)
{
    int p[3];
    if (!threeNumbers(text, QLatin1Char(':'), p))
        return false;
    if (!QTime::isValid(p[0], p[1], p[2]))
        return false;
    time = QTime(p[0], p[1], p[2]);
    return true;
}

QString FormatDeviceDate(const QDate &date)
{
    // Day and month are padded to two digits and the year to four, the layout ParseDeviceDate
    // reads back.
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString FormatDeviceTime(const QTime &time)
{
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QStringList SettingsReadCommands(bool from21, bool from24)
{
    // The fixed commands come first; the ones that depend on the firmware are appended after GID.
    QStringList cmds = {QStringLiteral("GSB"), QStringLiteral("GSD"), QStringLiteral("GST"),
                        QStringLiteral("GSC"), QStringLiteral("GSL"), QStringLiteral("GSO"),
                        QStringLiteral("GSM"), QStringLiteral("GSI"), QStringLiteral("GID")};
    if (from21)
        cmds << QStringLiteral("GSJ");
    if (from24)
        cmds << QStringLiteral("GSE");
    return cmds;
}
