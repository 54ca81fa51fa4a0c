// Operating settings, clock, language names and sampling programs of the simulated pump.
#include "devicesettings.h"

#include "../simdevice.h"

#include <algorithm>

namespace {

// Builds an answer line: fields joined by ';' with a closing ';', so {"TSB", "5"} gives "TSB;5;".
QString Join(const QStringList &fields)
{
    return fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Changes value only when the trimmed text is a whole number, so an empty, missing or non-numeric
// field leaves it as it was and returns false.
bool ToInt(const QString &text, int &value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

// The firmware text "major.minor.patch" at least major.minor.
bool FirmwareAtLeast(const QString &firmware, int major, int minor)
{
    // Missing or non-numeric parts count as 0: "2.3.1" is at least 2.1 but not 2.4, and an empty
    // firmware text is below both.
    const QStringList parts = firmware.split(QLatin1Char('.'));
    const int ma = parts.value(0).toInt();
    const int mi = parts.value(1).toInt();
    return ma > major || (ma == major && mi >= minor);
}

// Takes the integer of field 1 when it lies in [lo, hi].
void SetInRange(const QStringList &fields, int lo, int hi, int &target)
{
    int v = 0;
    // A missing value fails ToInt, so "SSB" alone or "SSB;12" keeps brightness 5, while "SSB;7"
    // takes 7; the answer then shows whatever is kept.
    if (ToInt(fields.value(1), v) && v >= lo && v <= hi)
        target = v;
}

} // namespace

SimDeviceSettingsFamily::SimDeviceSettingsFamily()
{
    // The starting values come from reset, not from the header's field initialisers, which differ
    // (optionBits 0, language 0, no language names).
    reset();
}

void SimDeviceSettingsFamily::reset()
{
    brightness = 5;
    optionBits = 1 | 4 | 128 | 2048;
    language = 1;
    shutdownMode = 1;
    programsOffered = 10;
    logInterval = 10;
    maxIntervals = 10;
    refTemperature = 200;
    languageNames = {QStringLiteral("English"), QStringLiteral("Deutsch"),  QStringLiteral("Français"),
                     QStringLiteral("Español"), QStringLiteral("Italiano"), QStringLiteral("Nederlands")};
    clockOffsetMs = 0;
    // Values follow the index: program 3 (i = 2) gets flags 1, flow 70, volume 300, delay 2 and no
    // channel 2, and every even-numbered program gets channel 2 flow 100 and volume 250.
    for (int i = 0; i < ProgramCount; ++i) {
        SimProgram &p = programs[i];
        p = SimProgram();
        p.name = QStringLiteral("Programm %1").arg(i + 1);
        p.flags = i % 3 == 2 ? 1 : 0;
        p.flow[0] = 50 + 10 * i;     // 0.50 .. 1.40 per minute
        p.volume[0] = 100 * (i + 1); // 10.0 .. 100.0
        p.delay[0] = i % 7;
        p.flow[1] = i % 2 ? 100 : 0;
        p.volume[1] = i % 2 ? 250 : 0;
    }
}

QDateTime SimDeviceSettingsFamily::deviceClock() const
{
    return QDateTime::currentDateTime().addMSecs(clockOffsetMs);
}

void SimDeviceSettingsFamily::setDeviceClock(const QDateTime &clock)
{
    // Keeps only the difference to the PC's clock, so the device clock runs on from the set
    // moment; a clock in the past gives a negative offset.
    clockOffsetMs = QDateTime::currentDateTime().msecsTo(clock);
}

QString SimDeviceSettingsFamily::programAnswer(int number, bool withSetTimes) const
{
    const SimProgram &p = programs[number - 1];
    QStringList f;
    // For program 1 after reset this gives "TSP;1;Programm 1;0;50;100;0;0;0;0;0;"; the TSQ form
    // adds each channel's set duration after its delay, 13 fields instead of 11.
    f << (withSetTimes ? QStringLiteral("TSQ") : QStringLiteral("TSP")) << QString::number(number) << p.name
      << QString::number(p.flags);
    for (int c = 0; c < 2; ++c) {
        f << QString::number(p.flow[c]) << QString::number(p.volume[c]) << QString::number(p.delay[c]);
        if (withSetTimes)
            f << QString::number(p.setTime[c]);
    }
    f << QString::number(p.error);
    return Join(f);
}

bool SimDeviceSettingsFamily::handle(SimDevice &dev, const QStringList &fields, QString &answer)
{
    const QString code = fields.value(0);
    // Codes that are not three characters starting with G or S return false at once, so later
    // families get asked.
    if (code.size() != 3 || (code.at(0) != QLatin1Char('G') && code.at(0) != QLatin1Char('S')))
        return false;
    const bool set = code.at(0) == QLatin1Char('S');
    const QString name = code.mid(1);
    const QString firmware = dev.identity().firmware;
    const bool from21 = FirmwareAtLeast(firmware, 2, 1);
    const bool from24 = FirmwareAtLeast(firmware, 2, 4);
    // Set commands are answered like the get, with T in place of G or S: "SSI;30" gives "TSI;30;".
    auto reply = [&answer, &name](const QString &value) {
        answer = Join({QLatin1Char('T') + name, value});
        return true;
    };

    if (name == QLatin1String("SB")) {
        if (set)
            SetInRange(fields, 0, 10, brightness);
        return reply(QString::number(brightness));
    }
    if (name == QLatin1String("SC")) {
        if (set)
            SetInRange(fields, 0, 0xFFFF, optionBits);
        return reply(QString::number(optionBits));
    }
    if (name == QLatin1String("SL")) {
        if (set)
            SetInRange(fields, 0, std::max(0, int(dev.identity().languageCount) - 1), language);
        return reply(QString::number(language));
    }
    if (name == QLatin1String("SO")) {
        if (set)
            SetInRange(fields, 0, 3, shutdownMode);
        return reply(QString::number(shutdownMode));
    }
    if (name == QLatin1String("SM")) {
        if (set)
            SetInRange(fields, 1, ProgramCount, programsOffered);
        return reply(QString::number(programsOffered));
    }
    if (name == QLatin1String("SI")) {
        if (set)
            SetInRange(fields, 1, 240, logInterval);
        return reply(QString::number(logInterval));
    }
    if (name == QLatin1String("SJ")) {
        // Returning false leaves the command to the families after this one instead of answering
        // it.
        if (!from21)
            return false;
        if (set)
            SetInRange(fields, 2, 50, maxIntervals);
        return reply(QString::number(maxIntervals));
    }
    if (name == QLatin1String("SE")) {
        if (!from24)
            return false;
        if (set)
            SetInRange(fields, -500, 1000, refTemperature);
        return reply(QString::number(refTemperature));
    }
    if (name == QLatin1String("SD")) {
        if (set) {
            // An unparsable date keeps the clock; a valid one changes only the date and keeps the
            // device's time of day.
            const QDate d = QDate::fromString(fields.value(1), QStringLiteral("dd.MM.yyyy"));
            if (d.isValid())
                setDeviceClock(QDateTime(d, deviceClock().time()));
        }
        return reply(deviceClock().date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    if (name == QLatin1String("ST")) {
        if (set) {
            const QTime t = QTime::fromString(fields.value(1), QStringLiteral("HH:mm:ss"));
            if (t.isValid())
                setDeviceClock(QDateTime(deviceClock().date(), t));
        }
        return reply(deviceClock().time().toString(QStringLiteral("HH:mm:ss")));
    }
    // Checked on the full code, so "SIL" does not land here and ends with false.
    if (code == QLatin1String("GIL")) {
        int i = -1;
        // Capped by both the identity's count and the list, so a count of 8 with six names serves
        // indices 0..5.
        const int count = std::min<int>(dev.identity().languageCount, languageNames.size());
        if (!ToInt(fields.value(1), i) || i < 0 || i >= count)
            return true; // a language the device does not have: no answer
        answer = Join({QStringLiteral("TIL"), QString::number(i), languageNames.at(i)});
        return true;
    }
    if (name == QLatin1String("SP") || name == QLatin1String("SQ")) {
        const bool withSetTimes = name == QLatin1String("SQ");
        if (withSetTimes && !from21)
            return false;
        int n = 0;
        if (!ToInt(fields.value(1), n) || n < 1 || n > ProgramCount)
            return true;
        if (set) {
            // number, name, flags, then per channel flow, volume, delay (and set duration)
            const int expected = withSetTimes ? 12 : 10;
            if (fields.size() >= expected) {
                // Parsed into a copy, so one bad number drops the whole set command; the name is
                // cut to 10 characters and error keeps its stored value.
                SimProgram p = programs[n - 1];
                p.name = fields.at(2).left(10);
                bool ok = ToInt(fields.at(3), p.flags);
                int at = 4;
                for (int c = 0; c < 2; ++c) {
                    ok = ok && ToInt(fields.at(at++), p.flow[c]);
                    ok = ok && ToInt(fields.at(at++), p.volume[c]);
                    ok = ok && ToInt(fields.at(at++), p.delay[c]);
                    if (withSetTimes)
                        ok = ok && ToInt(fields.at(at++), p.setTime[c]);
                }
                if (ok)
                    programs[n - 1] = p;
            }
        }
        // The answer shows the program as now stored, whether the set was taken or not.
        answer = programAnswer(n, withSetTimes);
        return true;
    }
    return false;
}

std::unique_ptr<SimFamily> NewSimDeviceSettingsFamily()
{
    return std::make_unique<SimDeviceSettingsFamily>();
}
