/*
 * Reads the pump's calibration answers and run-time text and weighs them into a state.
 * ParseCalibrationAnswer fills a TCalibrationInfo; EvaluateCalibration runs its date text through
 * CalibrationDueDay, compares the operating hours from OperatingHoursOf, and keeps the worse of
 * the two verdicts. CalibrationText and CalibrationMessage turn the info and state into translated
 * texts.
 */
#include "calibrationdue.h"

#include "link/frame.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Exists only to give tr() the translation context "CalibrationDue".
class CalibrationDue
{
    Q_DECLARE_TR_FUNCTIONS(CalibrationDue)
};

} // namespace

bool ParseCalibrationAnswer(const QString &data, TCalibrationInfo &info)
{
    // Reset first, so every false return leaves known false. Example: "TCL;03/26;2200" gives
    // dateText "03/26" (untrimmed) and hours 2200.
    info = TCalibrationInfo();
    const QStringList f = data.split(QLatin1Char(';'));
    if (f.size() < 3)
        return false;
    bool ok = false;
    const int hours = f.at(2).trimmed().toInt(&ok);
    if (!ok)
        return false;
    info.known = true;
    info.dateText = f.at(1);
    info.hours = hours;
    return true;
}

QDate CalibrationDueDay(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression day(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    // Example "3/26": year 26 + 2000 = 2026, first day 2026-03-01, one month on less one day gives
    // 2026-03-31; month 13 gives an invalid first day and so an invalid date.
    static const QRegularExpression month(QStringLiteral("^(\\d{1,2})/(\\d{1,2}|\\d{4})$"));
    QRegularExpressionMatch m = day.match(t);
    if (m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    m = month.match(t);
    if (!m.hasMatch())
        return QDate();
    int year = m.captured(2).toInt();
    if (m.captured(2).size() <= 2)
        year += 2000;
    const QDate first(year, m.captured(1).toInt(), 1);
    return first.isValid() ? first.addMonths(1).addDays(-1) : QDate();
}

double OperatingHoursOf(const QString &runTime)
{
    static const QRegularExpression hm(QStringLiteral("^(\\d+)(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = hm.match(runTime.trimmed());
    if (!m.hasMatch())
        return -1;
    // Example "1234:30" gives 1234 + 30 / 60 = 1234.5.
    return m.captured(1).toDouble() + (m.captured(2).isEmpty() ? 0.0 : m.captured(2).toInt() / 60.0);
}

TCalibrationState EvaluateCalibration(const TCalibrationInfo &next, const QDate &today, double operatingHours,
                                      int leadDays, int leadHours)
{
    if (!next.known)
        return TCalibrationState::Unknown;
    TCalibrationState state = TCalibrationState::Unknown;
    // Relies on the enum order Unknown < Ok < Soon < Due; when neither check applies the state
    // stays Unknown.
    auto worse = [&state](TCalibrationState s) {
        if (int(s) > int(state))
            state = s;
    };
    const QDate day = CalibrationDueDay(next.dateText);
    // Example with leadDays 30: today 2026-03-01, day 2026-03-31, daysTo 30 <= 30 gives Soon.
    if (day.isValid() && today.isValid()) {
        if (today > day)
            worse(TCalibrationState::Due);
        else if (today.daysTo(day) <= qMax(0, leadDays))
            worse(TCalibrationState::Soon);
        else
            worse(TCalibrationState::Ok);
    }
    // Example: hours 2200, operating 2160, leadHours 50: 40 <= 50 gives Soon.
    if (next.hours > 0 && operatingHours >= 0) {
        if (operatingHours >= next.hours)
            worse(TCalibrationState::Due);
        else if (next.hours - operatingHours <= qMax(0, leadHours))
            worse(TCalibrationState::Soon);
        else
            worse(TCalibrationState::Ok);
    }
    return state;
}

QString CalibrationText(const TCalibrationInfo &info)
{
    if (!info.known)
        return QString();
    const QString date = info.dateText.trimmed();
    // Without hours the date text alone is returned, empty if the pump gave none.
    if (info.hours <= 0)
        return date;
    const QString hours = CalibrationDue::tr("%1 h").arg(info.hours);
    return date.isEmpty() ? hours : CalibrationDue::tr("%1 oder %2").arg(date, hours);
}

QString CalibrationMessage(TCalibrationState state, const TCalibrationInfo &next)
{
    switch (state) {
    case TCalibrationState::Due:
        return CalibrationDue::tr("Kalibrierung der Pumpe ist fällig: %1").arg(CalibrationText(next));
    case TCalibrationState::Soon:
        return CalibrationDue::tr("Kalibrierung der Pumpe ist bald fällig: %1").arg(CalibrationText(next));
    default: return QString();
    }
}
