// The flow-over-time chart of a record's progress log: what is drawn (the model, built from the
// record), where the ticks go, and one painting function that serves the window, a PNG and a
// PDF page alike.
#pragma once

#include "sampledata.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// One entry on the chart: seconds after the first entry, and its value.
struct TChartSample
{
    double t = 0;
    double value = 0;
    int entry = -1; // index into the record's log
};

struct TChartChannel
{
    bool active = false;
    QColor color;
    double setFlow = 0;
    QList<TChartSample> flow;
    QList<TChartSample> faults; // entries whose flow-check bits report a fault
};

struct TFlowChartModel
{
    QDateTime start; // date and time of the first entry drawn
    double spanSeconds = 0;
    QString flowUnit;     // "l/min", "NL/min", "SL/min"
    int flowDecimals = 2; // as the details panel shows flows
    TChartChannel channel[2];
    // The record's flow-control band around the set flow, as a fraction (0.05 = ±5 %); 0 when
    // the record has none.
    double tolerance = 0;
    bool hasClimate = false;
    QList<TChartSample> temperature; // °C
    QList<TChartSample> humidity;    // %
    QList<TChartSample> pressure;    // mbar
    bool hasPressure = false;

    bool isEmpty() const { return !channel[0].active && !channel[1].active; }
    // Index into the record's log of the entry nearest to t (seconds after start), or -1.
    int NearestEntry(double t) const;
};

// Entries whose date or time cannot be read (an unwritten address) are left out; times run on
// across midnight. A channel is active when its state says it sampled and the log holds entries.
// tolerance: the flow-control band as a fraction, used when the record has flow monitoring on.
TFlowChartModel BuildFlowChart(const T_SAMPLEDATA &rec, double tolerance = 0);

// A flow-check value reports a fault when it says below minimum or above maximum.
bool FlowCheckFault(int flowFlag);

struct TChartTick
{
    double at = 0; // axis value (seconds after start, or a value)
    QString label;
};

// Time ticks at round steps (1 s … 1 day) with at most maxTicks inside [0, span]; labels are times
// of day ("HH:mm", with seconds when the step is below a minute, the date where a day starts).
QList<TChartTick> TimeTicks(const QDateTime &start, double spanSeconds, int maxTicks);
// Value ticks at 1, 2, 2.5 or 5 times a power of ten covering [lo, hi] with at most maxTicks;
// decimals: as many as the step needs (at least minDecimals).
QList<TChartTick> ValueTicks(double lo, double hi, int maxTicks, int minDecimals = 0);
// The value range drawn for the samples (and the extra values), widened a little and never empty.
void ValueRange(const QList<TChartSample> &samples, QList<double> extra, double &lo, double &hi);

struct TChartTexts
{
    QString flowAxis;    // "Durchfluss [l/min]"
    QString climateAxis; // "Klima"
    QString channel[2];  // "Kanal 1", "Kanal 2"
    QString setFlow;     // "Sollwert"
    QString fault;       // "Fehler"
    QString temperature; // "Temperatur [°C]"
    QString humidity;    // "Feuchte [%]"
    QString pressure;    // "Luftdruck [mbar]"
    QString empty;       // "Kein Verlauf gelesen"
};

// The texts in the program language for a chart of flows in flowUnit.
TChartTexts FlowChartTexts(const QString &flowUnit);

// The flow check's band around the set flow of a record with flow monitoring on (±5 %).
inline constexpr double FlowControlTolerance = 0.05;

// Paints the chart into area: the flow plot, and below it a smaller climate plot on the same time
// axis when the model has climate values. hoverEntry (an index into the log, or -1) is marked with
// its read-out. Returns the flow plot's inner rectangle (for mapping a mouse position to a time).
QRectF PaintFlowChart(QPainter &p, const QRectF &area, const TFlowChartModel &model, const TChartTexts &texts,
                      const QLocale &locale, int hoverEntry = -1, const T_SAMPLEDATA *rec = nullptr);
