// The sampling records read from the device (GDR) and the evaluations that turn them into
// texts and colours for the list, the details panel and the spreadsheet export.
#pragma once

#include "samplelog.h"

#include <QColor>
#include <QList>
#include <QString>

// One channel of a record.
struct T_DATA_CHANNEL
{
    int iStatus = 0;    // channel state 0..8
    int iError = 0;     // bit 0 adjustment data, bit 1 flow sensor fault
    int iFlowFlag = 0;  // bit 0 within tolerance, bit 1 below minimum, bit 2 above maximum
    QString sStartDate; // as sent
    QString sStartTime; // as sent
    float sSetFlow = 0; // per minute, in the record's volume unit
    float sSetVolume = 0;
    int tSetTime = 0;    // minutes (interval mode)
    float sVolume = 0;   // sampled volume
    int tSampleTime = 0; // seconds
    QColor clColor;      // list colour of the channel
};

// One sampling record.
struct T_SAMPLEDATA
{
    int uiNummer = 0;
    int uiRecStatus = 0;    // below 128: valid
    int uiAlarm = 0;        // bit 0 battery empty, bit 1 pump fault
    T_DATA_CHANNEL aDC[2];  // channel 1 (index 0), channel 2 (index 1)
    QList<T_SAMPLELOG> aSL; // progress log entries, filled by the log read-out
    int iSetFlags = 0;      // bits 0-1 volume unit, bit 3 flow monitoring, bit 4/5 interval mode ch1/ch2
    int iClimateState = 0;  // bit 0 climate package, bit 3 temperature+humidity valid, bit 4 pressure valid
    float sTemperature = 0; // °C
    float sHumidity = 0;    // %
    float sAirPressure = 0; // mbar
    int uiLogStartAddress = 0;
    int uiLogCount = 0;
};

// --- Evaluations shared by the record list, the details panel and the export ---

// Alarm bits of the record first, then the channel's error bits, then its state.
QString StateText(int state, int error, int alarm);
// "innerhalb Toleranz" / "Kleiner Min" / "Größer Max" / empty.
QString FlowCheckText(int flowFlag);
// The flow check verdict when flow monitoring is on and the channel has no error, else "inaktiv".
QString FlowControlText(const T_SAMPLEDATA &rec, int channel);
// "Ein" / "Aus" after the flow monitoring bit.
QString FlowMonitorText(const T_SAMPLEDATA &rec);
QColor ChannelColor(const T_SAMPLEDATA &rec, int channel);
QColor FlowControlColor(const T_SAMPLEDATA &rec, int channel);
// Volume per minute; 0 without sampling time.
double MeanFlow(const T_DATA_CHANNEL &ch);
bool IntervalOn(const T_SAMPLEDATA &rec, int channel);
// The set duration of a finished channel in interval mode (FormatDuration of tSetTime minutes);
// an empty text when it does not apply (the window then shows "kein Intervallbetrieb",
// the spreadsheet "---").
QString SetDurationText(const T_SAMPLEDATA &rec, int channel);
// Index of the first record with that number, or -1.
int FindRecord(const QList<T_SAMPLEDATA> &records, int number);
