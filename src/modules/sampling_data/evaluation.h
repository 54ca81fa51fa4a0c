// Texts and colours of the sampling records as the record list and the details panel show them.
// The evaluations themselves (StateText, ChannelColor, ...) are declared in sampledata.h; these
// helpers add the display number format and the layout of the list.
#pragma once

#include "link/numbers.h"
#include "sampledata.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// Colours of the record list and the details panel.
namespace RecordColors {
inline QColor Alarm()
{
    return QColor(254, 106, 80);
} // record alarm or channel error
inline QColor FlowDeviation()
{
    return QColor(248, 159, 71);
} // below minimum or above maximum
inline QColor OperatorAbort()
{
    return QColor(254, 252, 156);
}
inline QColor Success()
{
    return QColor(164, 251, 166);
}
inline QColor Neutral()
{
    return QColor(192, 192, 192);
}
inline QColor FlowFailed()
{
    return QColor(255, 111, 111);
}
inline QColor ClimateCell()
{
    return QColor(234, 234, 234);
}
} // namespace RecordColors

// "<number> <unit>"
QString DisplayValueUnit(double value, int decimals, const QString &unit);

// Climate values of a record as the list and the details show them; "?" when not measured.
QString TemperatureText(const T_SAMPLEDATA &rec);
QString HumidityText(const T_SAMPLEDATA &rec);
QString AirPressureText(const T_SAMPLEDATA &rec);

struct TRecordColumn
{
    QString caption;
    int width = 0; // starting width in pixels
    bool rightAligned = false;
};

// The columns of the record list: number, nine per channel, the climate columns when any record
// has a climate package, and the log entry count (20 or 23 columns).
QList<TRecordColumn> RecordColumns(bool climateColumns);

// The texts of one list row, caption column first. Sets both channels' clColor.
QStringList RecordRowTexts(T_SAMPLEDATA &rec, bool climateColumns);

// The background of a list cell: a channel's colour, the grey of the climate and log columns,
// or an invalid colour for the window's own background.
QColor RecordCellColor(const T_SAMPLEDATA &rec, int column, bool climateColumns);
