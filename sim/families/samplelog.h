// The progress log memory of the simulated pump: GDN (firmware 2 and later, flows in
// ten-thousandths) and GDL (older firmware, flows in hundredths).
//
// The memory holds 1792 entries, 3840 on a device with large memory (identity option bit 0).
// Its content is a list of runs, each a stretch of consecutive addresses written by one
// sampling; a later run in the list is newer and wins where it overlaps an older one (the log
// memory is reused, so a newer record's log may start inside an older one's range). Without
// runs of its own, the family takes the runs from the records family (each record's log start
// address and count), so that records and logs fit together in the demo.
#pragma once

#include "../simfamily.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <mutex>

struct SimIdentity;

struct SimLogRun
{
    int startAddress = 0;
    int count = 0;
    QDateTime start = QDateTime(QDate(2024, 1, 8), QTime(8, 0, 0));
    int intervalSeconds = 60;
    double flow[2] = {2.0, 1.0}; // per minute; 0 for a channel that did not run
    int flowFlag[2] = {1, 1};    // flow-check bits
    double wobble = 0.0;         // relative variation of the flow from entry to entry
    int temperatureRaw = 2932;   // tenths of kelvin; 0 = no climate values recorded
    int humidityRaw = 450;       // tenths of %
    int pressureRaw = 10130;     // tenths of mbar
    int rampEntries = 0;         // the flow comes up from 60 % of the set flow over these first entries
    int dipChannel = -1;         // channel whose flow drops between dipFrom and dipFrom + dipCount
    int dipFrom = 0, dipCount = 0;
    double dipDepth = 0.0;   // relative drop at the dip's deepest entry
    int temperatureStep = 0; // tenths of kelvin from one entry to the next (a trend over the run)
    int humidityStep = 0;    // tenths of % per entry
};

class SimSampleLogFamily : public SimFamily
{
public:
    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void reset() override;

    // --- model, for tests and the demo ---
    void setRuns(const QList<SimLogRun> &runs);
    void clearRuns(); // back to the runs of the records family
    QList<SimLogRun> runs() const;
    // An empty memory: no runs of its own and none taken from the records.
    void setEmpty();

    // Entries in the memory of a device with this identity.
    static int memorySize(const SimIdentity &identity);
    // The answer to "GDN;address" (tdn) or "GDL;address" over the given runs; empty for an
    // address outside the memory.
    static QString entryAnswer(const QList<SimLogRun> &runs, int address, int memorySize, bool tdn);

private:
    QList<SimLogRun> runsFor(SimDevice &dev) const;

    mutable std::mutex FLock;
    QList<SimLogRun> FRuns;
    bool FOwnRuns = false;
};
