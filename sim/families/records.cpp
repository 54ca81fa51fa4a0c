// Sampling records of the simulated pump.
#include "records.h"

#include "../simdevice.h"

#include <QDate>

#include <algorithm>

namespace {

// Joins the fields with semicolons and adds a trailing one, as every answer of this family needs.
QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

QString N(int v)
{
    return QString::number(v);
}

// The set duration of the channel blocks came with firmware 2.1.
bool SendsSetTime(const QString &firmware)
{
    const QStringList parts = firmware.split(QLatin1Char('.'));
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    // Compares the major number first, then the minor one. "2.1" and "3.0" qualify, "2.0" and
    // "1.9" do not, and a missing minor part counts as 0, so "2" does not qualify.
    return major > 2 || (major == 2 && minor >= 1);
}

} // namespace

// A fresh family starts with two personalisation lines and the demo records without climate
// values.
SimRecordsFamily::SimRecordsFamily() : FPersonal{QStringLiteral("Labor Nord"), QStringLiteral("Messtechnik")}
{
    loadDemoRecords(false);
}

QString SimRecordsFamily::headerAnswer(const SimRecord *rec) const
{
    if (!rec) // an empty memory: status 128 with record number 0
        return Join({QStringLiteral("TDR"), N(0), N(2), N(128), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)});
    // The header fields after the code are: record number, part type 2, status, alarm, set flags,
    // climate state, the three climate readings, the log start address and the log count.
    return Join({QStringLiteral("TDR"), N(rec->number), N(2), N(rec->status), N(rec->alarm), N(rec->setFlags),
                 N(rec->climateState), N(rec->temperatureRaw), N(rec->humidityRaw), N(rec->pressureRaw),
                 N(rec->logStartAddress), N(rec->logCount)});
}

QString SimRecordsFamily::channelAnswer(const SimRecord *rec, int channel, bool withSetTime) const
{
    // With no record, the channel answer is all zeros with an empty date and time, and it carries
    // no set time even for newer firmware.
    if (!rec)
        return Join(
            {QStringLiteral("TDR"), N(0), N(channel), N(0), N(0), N(0), N(0), N(0), QString(), QString(), N(0), N(0)});
    const SimRecordChannel &c = rec->channel[channel];
    QStringList f{QStringLiteral("TDR"), N(rec->number),         N(channel),    N(c.state),  N(c.error),
                  N(c.setVolumeTenths),  N(c.setFlowHundredths), N(c.flowFlag), c.startDate, c.startTime,
                  N(c.volumeHundredths), N(c.sampleTimeSeconds)};
    // The set time is appended only for firmware 2.1 and later, so older firmware gets 11 fields
    // after the code and newer firmware gets 12.
    if (withSetTime)
        f << N(c.setTimeMinutes);
    return Join(f);
}

bool SimRecordsFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    const QString code = fields.value(0);
    // The lock is held for the whole request, so records changed by tests never show half-updated
    // in an answer.
    std::lock_guard<std::mutex> lk(FLock);
    // GDC answers the index of the newest record, for example 19 for twenty records. With no
    // records it also answers 0, the same as with one record.
    if (code == QLatin1String("GDC")) {
        // An empty memory points at index 0, whose header then says "no data".
        answer = Join({QStringLiteral("TDC"), N(FRecords.isEmpty() ? 0 : int(FRecords.size()) - 1)});
        return true;
    }
    if (code == QLatin1String("GDR")) {
        bool okIndex = false, okType = false;
        const int index = fields.value(1).toInt(&okIndex);
        const int type = fields.value(2).toInt(&okType);
        if (!okIndex || !okType)
            return true; // a malformed request gets no answer
        // An index outside the list gives a null record, and the header and channel answers then
        // report no data instead of staying silent.
        const SimRecord *rec = index >= 0 && index < FRecords.size() ? &FRecords.at(index) : nullptr;
        // Type 2 asks for the header and types 0 and 1 for a channel; any other type gets a short
        // answer with only the record number and the type.
        if (type == 2)
            answer = headerAnswer(rec);
        else if (type == 0 || type == 1)
            answer = channelAnswer(rec, type, SendsSetTime(dev.identity().firmware));
        else
            answer = Join({QStringLiteral("TDR"), N(rec ? rec->number : 0), N(type)});
        return true;
    }
    if (code == QLatin1String("SDI")) {
        // Erases only when the field is exactly "128" and deleting is not refused. The answer is
        // TDI;1 after an erase and TDI;0 otherwise.
        const bool wipe = fields.value(1) == QLatin1String("128") && !FDeleteRefused;
        if (wipe)
            FRecords.clear();
        answer = Join({QStringLiteral("TDI"), N(wipe ? 1 : 0)});
        return true;
    }
    if (code == QLatin1String("GIP")) {
        // A non-numeric line parses as 0. Lines outside 0 and 1 are answered with an empty text.
        const int line = fields.value(1).toInt();
        answer = Join({QStringLiteral("TIP"), N(line), line >= 0 && line < 2 ? FPersonal[line] : QString()});
        return true;
    }
    return false;
}

void SimRecordsFamily::clearRecords()
{
    std::lock_guard<std::mutex> lk(FLock);
    FRecords.clear();
}

void SimRecordsFamily::addRecord(const SimRecord &record)
{
    std::lock_guard<std::mutex> lk(FLock);
    FRecords.append(record);
}

void SimRecordsFamily::setRecords(const QList<SimRecord> &records)
{
    std::lock_guard<std::mutex> lk(FLock);
    FRecords = records;
}

QList<SimRecord> SimRecordsFamily::records() const
{
    std::lock_guard<std::mutex> lk(FLock);
    // Returns the list by value, so the caller works with its own list without holding the lock.
    return FRecords;
}

int SimRecordsFamily::recordCount() const
{
    std::lock_guard<std::mutex> lk(FLock);
    return FRecords.size();
}

void SimRecordsFamily::setDeleteRefused(bool refused)
{
    std::lock_guard<std::mutex> lk(FLock);
    FDeleteRefused = refused;
}

void SimRecordsFamily::setPersonalisation(int line, const QString &text)
{
    std::lock_guard<std::mutex> lk(FLock);
    if (line >= 0 && line < 2)
        FPersonal[line] = text;
}

QList<SimRecord> SimRecordsFamily::MakeRecords(int n, int firstNumber, bool climate)
{
    QList<SimRecord> out;
    out.reserve(n);
    // Record i starts two days after the previous one, at 7 + i % 9 o'clock.
    const QDate first(2024, 1, 8);
    int logAddress = 0;
    for (int i = 0; i < n; ++i) {
        SimRecord r;
        r.number = firstNumber + i;
        // In the low bits, i = 0, 3, 6, … get 0 and all others get 2; even i also get bit 3.
        r.setFlags = (i % 3 == 0 ? 0 : 2) | (i % 2 == 0 ? 8 : 0); // NL or l; flow monitoring on every other run
        r.climateState = climate ? (1 | 8 | 16) : 0;
        // For example, i = 5 gives temperature 2882 + 35 = 2917, humidity 350 + 185 = 535 and
        // pressure 9950 + 65 = 10015.
        r.temperatureRaw = 2882 + (i * 7) % 120; // 15.0 .. 27.0 °C
        r.humidityRaw = 350 + (i * 37) % 300;    // 35 .. 65 %
        r.pressureRaw = 9950 + (i * 13) % 300;   // 995 .. 1025 mbar
        r.logCount = 10 + (i * 17) % 90;
        r.logStartAddress = logAddress;
        // Each log starts where the previous one ended and wraps at 1792, the small log memory.
        // Record 0 has 10 entries at 0, record 1 has 27 at 10, and record 2 starts at 37.
        logAddress = (logAddress + r.logCount) % 1792;
        const QDate day = first.addDays(i * 2);
        for (int k = 0; k < 2; ++k) {
            SimRecordChannel &c = r.channel[k];
            const int flow = k == 0 ? 200 + (i % 4) * 50 : 100 + (i % 3) * 25; // 2.00 .. 3.50 / 1.00 .. 1.50
            // Channel 2 runs a minute longer than channel 1; for i = 0 that is 1800 s against 1860
            // s.
            const int seconds = 1800 + (i % 5) * 900 + k * 60;
            c.state = 5;
            c.flowFlag = 1;
            c.startDate = day.toString(QStringLiteral("dd.MM.yyyy"));
            c.startTime = QStringLiteral("%1:%2:00")
                              .arg(7 + i % 9, 2, 10, QLatin1Char('0'))
                              .arg((i * 13 + k * 5) % 60, 2, 10, QLatin1Char('0'));
            c.setFlowHundredths = flow;
            c.sampleTimeSeconds = seconds;
            // Flow 200 (2.00) over 1800 s gives 200·1800/60 = 6000 hundredths. The set volume is
            // then 600 tenths and the set time 30 minutes.
            c.volumeHundredths = flow * seconds / 60; // the set flow over the sampling time
            c.setVolumeTenths = c.volumeHundredths / 10;
            c.setTimeMinutes = seconds / 60;
        }
        out.append(r);
    }
    return out;
}

void SimRecordsFamily::loadDemoRecords(bool climate)
{
    // Twenty records numbered 101 to 120. The fixed indexes below, up to 19, rely on this count.
    QList<SimRecord> recs = MakeRecords(20, 101, climate);
    // A few runs that did not go to plan, so that every colour of the list shows up.
    recs[3].channel[1].state = 7; // operator abort on channel 2
    // The aborted channel keeps a third of its sampling time and a third of its volume.
    recs[3].channel[1].sampleTimeSeconds /= 3;
    recs[3].channel[1].volumeHundredths /= 3;
    recs[6].alarm = 1; // battery ran empty
    recs[6].channel[0].state = 6;
    recs[6].channel[1].state = 6;
    recs[9].setFlags |= 8; // flow above maximum under monitoring
    recs[9].channel[0].flowFlag = 4;
    recs[11].channel[1].error = 2; // flow sensor fault
    recs[11].channel[1].state = 6;
    recs[14].setFlags |= 8 | 16; // interval mode on channel 1
    recs[14].channel[0].setTimeMinutes = 240;
    recs[16].setFlags |= 8;
    recs[16].channel[1].flowFlag = 2; // below minimum
    recs[17].channel[1].state = 1;    // channel 2 not used
    recs[17].channel[1].sampleTimeSeconds = 0;
    recs[17].channel[1].volumeHundredths = 0;
    recs[17].channel[1].startDate.clear();
    recs[17].channel[1].startTime.clear();
    recs[19].setFlags = 1 | 8; // standard litres
    // Logs as real runs give them; record 117 dips on channel 2 for a while (a kinked tube).
    for (SimRecord &r : recs)
        r.logShape = 1;
    // Index 16 is record 101 + 16 = 117.
    recs[16].logShape = 2;
    if (climate)
        recs[13].climateState = 0; // sampled with the climate package left at home
    // The list is built without the lock and put in place under it in one step.
    std::lock_guard<std::mutex> lk(FLock);
    FRecords = recs;
}

std::unique_ptr<SimFamily> NewSimRecordsFamily()
{
    return std::make_unique<SimRecordsFamily>();
}
