// When the pump is due for calibration: the pump keeps its last and next calibration as free date
// texts with operating hours (TCL, TCD); this reads them and weighs them against a lead time.
#pragma once

#include <QDate>
#include <QString>

// A calibration as the pump reports it: the date text as typed on the pump and the operating hours.
struct TCalibrationInfo
{
    bool known = false; // the pump answered with a date text and hours
    QString dateText;
    int hours = 0; // 0: no hours given
};

enum class TCalibrationState {
    Unknown, // no answer, or nothing that can be weighed
    Ok,
    Soon, // within the lead time
    Due,  // past
};

// The answer to GCL or GCD ("TCL;date;hours" / "TCD;date;hours"): field 2 the date text, field 3
// the operating hours. False (and info.known false) when a field is missing or the hours are no number.
bool ParseCalibrationAnswer(const QString &data, TCalibrationInfo &info);

// The day a date text names: TT.MM.JJJJ that day; M/J, MM/JJ and MM/JJJJ the last day of that
// month (two-digit years are 20JJ). An invalid QDate for any other text.
QDate CalibrationDueDay(const QString &text);

// The pump's operating hours from its run-time text ("hhhh:mm"); -1 when unreadable.
double OperatingHoursOf(const QString &runTime);

// Weighs the next calibration: past its day (or its hours reached) is Due; within leadDays before
// its day (or leadHours before its hours) is Soon. A date text that cannot be read and hours of 0
// give no warning; operatingHours < 0 leaves the hours out.
TCalibrationState EvaluateCalibration(const TCalibrationInfo &next, const QDate &today, double operatingHours,
                                      int leadDays, int leadHours);

// "03/26 / 2200 h" for the status panel: the date text as it stands and the hours where given.
QString CalibrationText(const TCalibrationInfo &info);
// The system message for a state that needs one ("Kalibrierung fällig: %1", "Kalibrierung bald
// fällig: %1"); empty for Ok and Unknown.
QString CalibrationMessage(TCalibrationState state, const TCalibrationInfo &next);
