// Progress log memory of the simulated pump.
#include "samplelog.h"

#include "records.h"

#include "../simdevice.h"

#include <algorithm>
#include <cmath>

namespace {

int FirmwareMajor(const QString &firmware)
{
    // Takes the text before the first dot, so "2.1" gives 2 and a non-numeric major part gives 0.
    return firmware.section(QLatin1Char('.'), 0, 0).toInt();
}

// A record's log as a run: flows at the set flow of the channels that ran, spaced evenly
// over the sampling time.
SimLogRun RunOfRecord(const SimRecord &rec)
{
    SimLogRun run;
    run.startAddress = rec.logStartAddress;
    run.count = rec.logCount;
    // If channel 1 has no start date, channel 2 supplies the start of the run.
    const int lead = rec.channel[0].startDate.isEmpty() ? 1 : 0;
    const SimRecordChannel &first = rec.channel[lead];
    const QDateTime start(QDate::fromString(first.startDate, QStringLiteral("dd.MM.yyyy")),
                          QTime::fromString(first.startTime, QStringLiteral("HH:mm:ss")));
    // A date or time that does not parse leaves the run's default start in place.
    if (start.isValid())
        run.start = start;
    const int seconds = std::max(first.sampleTimeSeconds, rec.channel[1 - lead].sampleTimeSeconds);
    // The entries are spread over the longer channel's time: 1800 s over 10 entries gives 180 s
    // apart. The spacing is at least 1 s, and a log with no entries falls back to 60.
    run.intervalSeconds = rec.logCount > 0 ? std::max(1, seconds / rec.logCount) : 60;
    for (int k = 0; k < 2; ++k) {
        const SimRecordChannel &c = rec.channel[k];
        // A channel counts as having run from state 2 on and only with a start date, so the unused
        // channel of state 1 logs a flow of 0.
        const bool ran = c.state >= 2 && !c.startDate.trimmed().isEmpty();
        run.flow[k] = ran ? c.setFlowHundredths / 100.0 : 0.0;
        run.flowFlag[k] = c.flowFlag;
    }
    run.wobble = 0.02;
    // Climate values are taken only when their valid bits are set; otherwise they stay 0, which
    // entryAnswer reads as no climate recorded.
    run.temperatureRaw = (rec.climateState & 8) ? rec.temperatureRaw : 0;
    run.humidityRaw = (rec.climateState & 8) ? rec.humidityRaw : 0;
    run.pressureRaw = (rec.climateState & 16) ? rec.pressureRaw : 0;
    if (rec.logShape >= 1) {
        // The ramp covers an eighth of the entries, kept between 1 and 4: 40 entries give 4 and 10
        // entries give 1.
        run.rampEntries = std::min(4, std::max(1, rec.logCount / 8));
        // 10 entries give a step of 4 per entry and 80 entries a step of 1, since the step is
        // never below 1.
        run.temperatureStep = rec.logCount > 0 ? std::max(1, 40 / rec.logCount) : 0; // about +4 K over the run
        run.humidityStep = -1;
    }
    if (rec.logShape == 2 && rec.logCount >= 10) {
        run.dipChannel = 1;
        // The dip sits in the middle of the log: with 40 entries it covers entries 20 to 24, and
        // with 10 entries it covers 5 to 7.
        run.dipFrom = rec.logCount / 2;
        run.dipCount = std::max(3, rec.logCount / 8);
        run.dipDepth = 0.35;
        run.flowFlag[1] = 1; // the flow check is fine outside the dip
    }
    return run;
}

} // namespace

int SimSampleLogFamily::memorySize(const SimIdentity &identity)
{
    // Option bit 0 of the identity selects the larger memory.
    return (identity.optionBits & 1) ? 3840 : 1792;
}

QString SimSampleLogFamily::entryAnswer(const QList<SimLogRun> &runs, int address, int memorySize, bool tdn)
{
    // An address outside the memory gives an empty string.
    if (address < 0 || address >= memorySize)
        return QString();
    const QString code = tdn ? QStringLiteral("TDN") : QStringLiteral("TDL");
    // The newest run that wrote this address.
    for (qsizetype i = runs.size() - 1; i >= 0; --i) {
        const SimLogRun &run = runs.at(i);
        // Runs that do not cover the address are skipped.
        if (address < run.startAddress || address >= run.startAddress + run.count)
            continue;
        const int k = address - run.startAddress;
        // k is the entry's place within its run; its time is the run start plus k intervals.
        const QDateTime when = run.start.addSecs(qint64(k) * run.intervalSeconds);
        QStringList f{code, QString::number(address), when.toString(QStringLiteral("dd.MM.yyyy")),
                      when.toString(QStringLiteral("HH:mm:ss"))};
        const double scale = tdn ? 10000.0 : 100.0;
        int flag[2] = {run.flowFlag[0], run.flowFlag[1]};
        for (int ch = 0; ch < 2; ++ch) {
            // The wobble varies the flow by up to ±2 % along a sine of the entry and the channel,
            // so the two channels do not move in step.
            double flow = run.flow[ch] * (1.0 + run.wobble * std::sin(0.7 * k + ch));
            if (k < run.rampEntries)
                flow *= 0.6 + 0.4 * k / run.rampEntries;
            const int inDip = k - run.dipFrom;
            if (ch == run.dipChannel && inDip >= 0 && inDip < run.dipCount) {
                // down and up again, deepest in the middle; the flow check reports it below minimum
                flow *= 1.0 - run.dipDepth * std::sin(M_PI * (inDip + 0.5) / run.dipCount);
                // Only entries inside the dip report flag 2; the run's own flag holds elsewhere.
                flag[ch] = 2;
            }
            // A flow of 2.0 goes out as 20000 in a GDN answer and as 200 in a GDL answer.
            f << QString::number(qRound64(flow * scale));
        }
        // Whether climate values are present is judged by the temperature alone.
        const bool climate = run.temperatureRaw != 0;
        // When the temperature has a trend, the pressure falls by 1 every five entries.
        f << QString::number(flag[0]) << QString::number(flag[1])
          << QString::number(climate ? run.temperatureRaw + k * run.temperatureStep : 0)
          << QString::number(climate ? std::max(0, run.humidityRaw + k * run.humidityStep) : 0)
          << QString::number(run.pressureRaw ? run.pressureRaw - (run.temperatureStep != 0 ? k / 5 : 0) : 0);
        return f.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    // An address no sampling has written yet.
    return code + QStringLiteral(";%1;00.00.0000;00:00:00;0;0;0;0;0;0;0;").arg(address);
}

QList<SimLogRun> SimSampleLogFamily::runsFor(SimDevice &dev) const
{
    {
        // Own runs take precedence over the records. The lock covers only this check and is
        // released before the records family is asked, which uses its own lock.
        std::lock_guard<std::mutex> lk(FLock);
        if (FOwnRuns)
            return FRuns;
    }
    QList<SimLogRun> out;
    if (auto *records = dev.family<SimRecordsFamily>()) {
        const QList<SimRecord> recs = records->records(); // oldest first, so newer runs come later
        for (const SimRecord &rec : recs)
            if (rec.status < 128 && rec.logCount > 0)
                out << RunOfRecord(rec);
    }
    return out;
}

bool SimSampleLogFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    const QString code = fields.value(0);
    const bool tdn = code == QLatin1String("GDN");
    if (!tdn && code != QLatin1String("GDL"))
        return false;
    // Firmware before 2 does not know GDN and stays silent, as for any unknown command.
    if (tdn && FirmwareMajor(dev.identity().firmware) < 2)
        return true;
    bool ok = false;
    const int address = fields.value(1).toInt(&ok);
    // A non-numeric address gets no answer.
    if (!ok)
        return true;
    // The memory size comes from the identity, so a small-memory device gets an empty answer for
    // addresses 1792 and above.
    answer = entryAnswer(runsFor(dev), address, memorySize(dev.identity()), tdn);
    return true;
}

void SimSampleLogFamily::reset()
{
    // The log memory survives switching the device off and on.
}

void SimSampleLogFamily::setRuns(const QList<SimLogRun> &runs)
{
    std::lock_guard<std::mutex> lk(FLock);
    FRuns = runs;
    // FOwnRuns is set even for an empty list, which keeps the records family's runs out until
    // clearRuns.
    FOwnRuns = true;
}

void SimSampleLogFamily::clearRuns()
{
    std::lock_guard<std::mutex> lk(FLock);
    FRuns.clear();
    FOwnRuns = false;
}

void SimSampleLogFamily::setEmpty()
{
    // An empty list of its own shows an empty memory even when there are records with logs.
    setRuns({});
}

QList<SimLogRun> SimSampleLogFamily::runs() const
{
    std::lock_guard<std::mutex> lk(FLock);
    return FRuns;
}

std::unique_ptr<SimFamily> NewSimSampleLogFamily()
{
    return std::make_unique<SimSampleLogFamily>();
}
