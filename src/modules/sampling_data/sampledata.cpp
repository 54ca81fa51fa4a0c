/*
 * Turns a sampling record's status codes, error and alarm bits and setting flags into translated
 * texts and display colours, and derives the mean flow, the set duration and a record's position
 * in a list. The texts share the SampleEvaluation translation context. Functions that take a
 * channel accept only 0 and 1, and for any other index they return a neutral text, grey or false.
 * Flow-control texts and colours depend on bit 8 of iSetFlags, and interval operation depends on
 * bits 0x10 and 0x20.
 */
#include "sampledata.h"

#include "link/frame.h"

#include <QCoreApplication>

namespace {
// Context of the evaluation texts in the translation catalog.
class SampleEvaluation
{
    Q_DECLARE_TR_FUNCTIONS(SampleEvaluation)
};

bool validChannel(int channel)
{
    return channel == 0 || channel == 1;
}
} // namespace

QString StateText(int state, int error, int alarm)
{
    // Alarm bits win over error bits, and error bits win over the state. Within each, the lowest
    // set bit decides: alarm 3 gives the battery text, and alarm 4 gives "unbekannt".
    if (alarm > 0) {
        if (alarm & 1)
            return SampleEvaluation::tr("Akku entladen");
        if (alarm & 2)
            return SampleEvaluation::tr("Pumpenstörung");
        return SampleEvaluation::tr("unbekannt");
    }
    if (error > 0) {
        if (error & 1)
            return SampleEvaluation::tr("Justage-Daten");
        if (error & 2)
            return SampleEvaluation::tr("Flusssensor-Störung");
        return SampleEvaluation::tr("unbekannt");
    }
    switch (state) {
    case 0: return SampleEvaluation::tr("gestört");
    case 1: return SampleEvaluation::tr("inaktiv");
    case 2: return SampleEvaluation::tr("Wartezeit");
    case 3: return SampleEvaluation::tr("aktiv");
    case 4: return SampleEvaluation::tr("Pause");
    case 5: return SampleEvaluation::tr("erfolgreich");
    case 6: return SampleEvaluation::tr("Alarm");
    case 7: return SampleEvaluation::tr("Bedienerabbruch");
    case 8: return SampleEvaluation::tr("reset");
    default: return SampleEvaluation::tr("unbekannt");
    }
}

QString FlowCheckText(int flowFlag)
{
    // Bits are tested in the order 1, 2, 4, so the first one set decides; a flag of 0 gives an
    // empty text.
    if (flowFlag & 1)
        return SampleEvaluation::tr("innerhalb Toleranz");
    if (flowFlag & 2)
        return SampleEvaluation::tr("Kleiner Min");
    if (flowFlag & 4)
        return SampleEvaluation::tr("Größer Max");
    return QString();
}

QString FlowControlText(const T_SAMPLEDATA &rec, int channel)
{
    // A result is given only when flow control is on and the channel reports no error; every other
    // case reads "inaktiv".
    if (validChannel(channel) && (rec.iSetFlags & 8) && rec.aDC[channel].iError == 0)
        return FlowCheckText(rec.aDC[channel].iFlowFlag);
    return SampleEvaluation::tr("inaktiv");
}

QString FlowMonitorText(const T_SAMPLEDATA &rec)
{
    return (rec.iSetFlags & 8) ? SampleEvaluation::tr("Ein") : SampleEvaluation::tr("Aus");
}

QColor ChannelColor(const T_SAMPLEDATA &rec, int channel)
{
    if (!validChannel(channel))
        return QColor(192, 192, 192);
    const T_DATA_CHANNEL &ch = rec.aDC[channel];
    // The priority is alarm or error (red), then flow outside tolerance under flow control
    // (orange, flag above 1), then operator abort (status 7, yellow), then success (status 5,
    // green), and otherwise grey.
    if (rec.uiAlarm > 0 || ch.iError > 0)
        return QColor(254, 106, 80);
    if ((rec.iSetFlags & 8) && ch.iFlowFlag > 1)
        return QColor(248, 159, 71);
    if (ch.iStatus == 7)
        return QColor(254, 252, 156);
    if (ch.iStatus == 5)
        return QColor(164, 251, 166);
    return QColor(192, 192, 192);
}

QColor FlowControlColor(const T_SAMPLEDATA &rec, int channel)
{
    if (!(rec.iSetFlags & 8) || !validChannel(channel))
        return QColor(192, 192, 192);
    // A flag of 0 or 1 is green; higher flags are red.
    return rec.aDC[channel].iFlowFlag <= 1 ? QColor(164, 251, 166) : QColor(255, 111, 111);
}

double MeanFlow(const T_DATA_CHANNEL &ch)
{
    // Volume divided by time, times 60. For example, 30 over 900 gives 2.0, and a time of 0 gives
    // 0.0 instead of dividing by zero.
    return ch.tSampleTime > 0 ? double(ch.sVolume) / ch.tSampleTime * 60.0 : 0.0;
}

bool IntervalOn(const T_SAMPLEDATA &rec, int channel)
{
    // Bit 0x10 is channel index 0 and bit 0x20 is index 1; other indices are never in interval
    // operation.
    if (channel == 0)
        return rec.iSetFlags & 0x10;
    if (channel == 1)
        return rec.iSetFlags & 0x20;
    return false;
}

QString SetDurationText(const T_SAMPLEDATA &rec, int channel)
{
    // Given only in interval operation with a status above 4. tSetTime is multiplied by 60 before
    // formatting, so 90 becomes 5400.
    if (IntervalOn(rec, channel) && rec.aDC[channel].iStatus > 4)
        return FormatDuration(rec.aDC[channel].tSetTime * 60);
    return QString();
}

int FindRecord(const QList<T_SAMPLEDATA> &records, int number)
{
    // Linear search that returns the first record with that number, or -1 when there is none,
    // including for an empty list.
    for (int i = 0; i < records.size(); ++i)
        if (records[i].uiNummer == number)
            return i;
    return -1;
}
