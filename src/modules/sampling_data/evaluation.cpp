/*
 * Builds the display texts, column layout and cell colours of the sampling record list from
 * T_SAMPLEDATA records. RecordColumns and RecordRowTexts need the same climateColumns flag so that
 * the cells line up with the captions, and RecordCellColor's column numbers assume that layout.
 * RecordRowTexts also writes each channel's colour into the record it shows.
 */
#include "evaluation.h"

#include "link/frame.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The list's texts belong to the sampling data window.
struct ListTexts
{
    // Gives tr() the translation context TfProbedaten, so these captions are translated together
    // with that window's texts.
    Q_DECLARE_TR_FUNCTIONS(TfProbedaten)
};

// Temperature and humidity share one climate state bit, while pressure has its own, so a record
// can show its pressure while temperature and humidity read "?".
constexpr int ClimateTempHumBit = 1 << 3;
constexpr int ClimatePressureBit = 1 << 4;

} // namespace

QString DisplayValueUnit(double value, int decimals, const QString &unit)
{
    return DisplayNumber(value, decimals) + QLatin1Char(' ') + unit;
}

QString TemperatureText(const T_SAMPLEDATA &rec)
{
    if (rec.iClimateState & ClimateTempHumBit)
        return DisplayValueUnit(rec.sTemperature, 1, QStringLiteral("°C"));
    return QStringLiteral("?");
}

QString HumidityText(const T_SAMPLEDATA &rec)
{
    if (rec.iClimateState & ClimateTempHumBit)
        return DisplayValueUnit(rec.sHumidity, 1, ListTexts::tr("%relF"));
    return QStringLiteral("?");
}

QString AirPressureText(const T_SAMPLEDATA &rec)
{
    if (rec.iClimateState & ClimatePressureBit)
        return DisplayValueUnit(rec.sAirPressure, 1, QStringLiteral("mbar"));
    return QStringLiteral("?");
}

QList<TRecordColumn> RecordColumns(bool climateColumns)
{
    QList<TRecordColumn> cols;
    // 23 is the largest count: the number, 2×9 channel columns, 3 climate columns and the log
    // count. Without climate columns there are 20.
    cols.reserve(23);
    cols.append({ListTexts::tr("Nr."), 56, true});
    cols.append({ListTexts::tr("Status K1"), 98, false});
    cols.append({ListTexts::tr("Datum K1"), 76, false});
    cols.append({ListTexts::tr("Zeit K1"), 84, false});
    cols.append({ListTexts::tr("IstVol K1"), 84, true});
    cols.append({ListTexts::tr("IstDauer K1"), 84, true});
    cols.append({ListTexts::tr("Flusskontr. K1"), 84, false});
    cols.append({ListTexts::tr("SollVol. K1"), 84, true});
    cols.append({ListTexts::tr("SollFluss K1"), 84, true});
    cols.append({ListTexts::tr("Flussüberw. K1"), 84, false});
    cols.append({ListTexts::tr("Status K2"), 98, false});
    cols.append({ListTexts::tr("Datum K2"), 84, false});
    cols.append({ListTexts::tr("Zeit K2"), 84, false});
    cols.append({ListTexts::tr("IstVol K2"), 84, true});
    cols.append({ListTexts::tr("IstDauer K2"), 84, true});
    cols.append({ListTexts::tr("Flusskontr. K2"), 84, false});
    cols.append({ListTexts::tr("SollVol. K2"), 84, true});
    cols.append({ListTexts::tr("SollFluss K2"), 84, true});
    cols.append({ListTexts::tr("Flussüberw. K2"), 84, false});
    if (climateColumns) {
        cols.append({ListTexts::tr("Temperatur"), 84, true});
        cols.append({ListTexts::tr("Feuchte"), 84, true});
        cols.append({ListTexts::tr("Luftdruck"), 84, true});
    }
    cols.append({ListTexts::tr("Logdaten"), 44, true});
    return cols;
}

QStringList RecordRowTexts(T_SAMPLEDATA &rec, bool climateColumns)
{
    QStringList cells;
    cells.reserve(23);
    cells << QString::number(rec.uiNummer);
    const QString volUnit = VolumeUnitText(rec.iSetFlags);
    const QString flowUnit = FlowUnitText(rec.iSetFlags);
    // Per channel the cells follow the caption order of RecordColumns: status, date, time, actual
    // volume, duration, flow control, set volume, set flow and flow monitor.
    for (int k = 0; k < 2; ++k) {
        T_DATA_CHANNEL &ch = rec.aDC[k];
        cells << StateText(ch.iStatus, ch.iError, rec.uiAlarm);
        // Storing the colour in the record is why rec is taken by non-const reference.
        ch.clColor = ChannelColor(rec, k);
        cells << ch.sStartDate << ch.sStartTime << DisplayValueUnit(ch.sVolume, 2, volUnit)
              << FormatDuration(ch.tSampleTime) << FlowControlText(rec, k)
              << DisplayValueUnit(ch.sSetVolume, 1, volUnit) << DisplayValueUnit(ch.sSetFlow, 2, flowUnit)
              << FlowMonitorText(rec);
    }
    if (climateColumns)
        cells << TemperatureText(rec) << HumidityText(rec) << AirPressureText(rec);
    cells << QString::number(rec.uiLogCount);
    return cells;
}

QColor RecordCellColor(const T_SAMPLEDATA &rec, int column, bool climateColumns)
{
    if (column >= 0 && column <= 9)
        return ChannelColor(rec, 0);
    // Channel 2 spans columns 10–18, with column 18 excluded when there are no climate columns.
    // For example, column 16 is channel 2's set volume in both layouts.
    if (column >= 10 && column <= (climateColumns ? 18 : 17))
        return ChannelColor(rec, 1);
    // With climate columns, 19–22 are the three climate values and the log count. Without them, 19
    // is the log count. All of these columns get the climate grey.
    if (column > 18)
        return RecordColors::ClimateCell();
    return QColor(); // "Flussüberw. K2" without climate columns keeps the window colour
}
