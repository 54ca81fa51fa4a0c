/*
 * Converts pump programs between TPreSet records and the device's preset frames, and checks the
 * times the operator enters for them. ApplyPresetAnswerTo reads a TSP or TSQ answer into the list.
 * BuildPresetCommand produces the matching SSP or SSQ command, scaling flow by 100 and volume by
 * 10 in both directions. Run times are derived from volume and flow in seconds, and the set times
 * are kept in minutes. CheckTimeText and CheckIntervalTimes validate operator input against these
 * units.
 */
#include "preset.h"

#include "link/command.h"
#include "link/frame.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

int PresetFlags(const TPreSet &preset)
{
    // Packs the volume type and three flags into one number, the inverse of the decoding in
    // ApplyPresetAnswerTo. For example, volume type 2 with the flow flag and interval mode on
    // channel 2 gives 2 + 8 + 32 = 42. Bit 128 is not set here.
    int flags = preset.iVolType;
    if (preset.fFlagFlow)
        flags += 8;
    if (preset.aSet[0].fIntervalMode)
        flags += 16;
    if (preset.aSet[1].fIntervalMode)
        flags += 32;
    return flags;
}

int PresetRunTime(float volume, float flow)
{
    // The negated test also catches a NaN flow as well as zero and negative flows, all of which
    // give 0.
    if (!(flow > 0.0f))
        return 0;
    // Volume divided by flow gives minutes, and multiplying by 60 gives seconds. For example,
    // volume 10 and flow 4 give 2.5 min, which is 150 s. The result is clamped to INT_MAX before
    // narrowing.
    return static_cast<int>(std::min<long long>(RoundHalfEven(double(volume) / double(flow) * 60.0), INT_MAX));
}

int PresetDisplaySeconds(const TPreSetChannel &channel)
{
    // Interval mode shows the set time, which is kept in minutes (5 gives 300 s). Otherwise the
    // derived run time is shown, which is already in seconds.
    return channel.fIntervalMode ? channel.tSetTime * 60 : channel.tRunTime;
}

QString PresetVolumeUnit(int volType)
{
    switch (volType) {
    case 1: return QStringLiteral("SL");
    case 2: return QStringLiteral("l");
    default: return QStringLiteral("NL");
    }
}

QString PresetFlowUnit(int volType)
{
    switch (volType) {
    case 1: return QStringLiteral("SL/min");
    case 2: return QStringLiteral("l/min");
    default: return QStringLiteral("NL/min");
    }
}

int ApplyPresetAnswerTo(TPreSetList &presets, const QString &answer)
{
    // Returns the list index of the updated preset, or -1 when the code is neither TSP nor TSQ or
    // the program number is outside 1..ProgramCount.
    const QString code = answer.left(3);
    const bool longForm = code == QLatin1String("TSQ");
    if (!longForm && code != QLatin1String("TSP"))
        return -1;

    int number = 0;
    if (!FrameFieldInt(answer, 2, number) || number < 1 || number > PresetLimits::ProgramCount)
        return -1;
    // Missing presets before the answered number are filled with defaults. An answer for program 5
    // therefore grows a two-entry list to five entries.
    while (presets.size() < number)
        presets.append(TPreSet());
    TPreSet &p = presets[number - 1];
    p.ilfdNr = number;

    QString text;
    if (FrameField(answer, 3, text))
        p.strBez = text;
    int v = 0;
    // Fields missing from the answer leave the preset's earlier values untouched. The volume type
    // keeps only the low two bits, so it is always 0..3.
    if (FrameFieldInt(answer, 4, v)) {
        p.bFlagDef = (v & 128) != 0;
        p.iVolType = v & 3;
        p.fFlagFlow = (v & 8) != 0;
        p.aSet[0].fIntervalMode = (v & 16) != 0;
        p.aSet[1].fIntervalMode = (v & 32) != 0;
    }

    // Field numbers of each channel's flow, volume, delay and set duration (0: not sent).
    struct Layout
    {
        int flow, volume, delay, setTime;
    };
    const Layout shortLayout[2] = {{5, 6, 7, 0}, {8, 9, 10, 0}};
    const Layout longLayout[2] = {{5, 6, 7, 8}, {9, 10, 11, 12}};
    const Layout *layout = longForm ? longLayout : shortLayout;

    for (int c = 0; c < 2; ++c) {
        TPreSetChannel &ch = p.aSet[c];
        bool haveFlow = false, haveVolume = false;
        if (FrameFieldInt(answer, layout[c].flow, v)) {
            // Flow arrives in hundredths and volume in tenths. A flow field of 250 becomes 2.50,
            // and a volume field of 125 becomes 12.5.
            ch.sSetFlow = float(v) / 100.0f;
            haveFlow = true;
        }
        if (FrameFieldInt(answer, layout[c].volume, v)) {
            ch.sSetVolume = float(v) / 10.0f;
            haveVolume = true;
        }
        if (FrameFieldInt(answer, layout[c].delay, v))
            ch.iDelayCode = v;
        if (layout[c].setTime > 0 && FrameFieldInt(answer, layout[c].setTime, v))
            ch.tSetTime = v;
        // The run time is recomputed only when this answer carried both flow and volume; otherwise
        // it is reset to 0.
        ch.tRunTime = (haveFlow && haveVolume) ? PresetRunTime(ch.sSetVolume, ch.sSetFlow) : 0;
    }
    // The error field follows the last channel field, so it is field 13 in the long form and field
    // 11 in the short form.
    if (FrameFieldInt(answer, longForm ? 13 : 11, v))
        p.iError = v;
    return number - 1;
}

DeviceCommand BuildPresetCommand(const TPreSet &p, bool withSetTimes)
{
    auto name = [](const char *text, int channel) {
        // QT_TRANSLATE_NOOP below only marks the text for extraction. Translation happens here at
        // run time, and %1 is filled with the 1-based channel number.
        return QCoreApplication::translate("TfEinstellung", text).arg(channel + 1);
    };
    DeviceCommand command(withSetTimes ? QStringLiteral("SSQ") : QStringLiteral("SSP"));
    // Each builder step checks its value against the given range. Violations stay in the returned
    // command, which the caller can test with ok().
    command
        .integer(QCoreApplication::translate("TfEinstellung", "Programmnummer"), p.ilfdNr, 1,
                 PresetLimits::ProgramCount)
        .text(QCoreApplication::translate("TfEinstellung", "Bezeichnung"), p.strBez, PresetLimits::DesignationLength)
        .integer(QCoreApplication::translate("TfEinstellung", "Volumentyp"), PresetFlags(p), 0, 63);
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &ch = p.aSet[c];
        command
            .scaled(name(QT_TRANSLATE_NOOP("TfEinstellung", "Volumenstrom Kanal %1"), c), ch.sSetFlow, 2, 0.0,
                    PresetLimits::FlowMax)
            .scaled(name(QT_TRANSLATE_NOOP("TfEinstellung", "Volumen Kanal %1"), c), ch.sSetVolume, 1, 0.0,
                    PresetLimits::VolumeMax)
            .integer(name(QT_TRANSLATE_NOOP("TfEinstellung", "Einschaltverzögerung Kanal %1"), c), ch.iDelayCode, 0,
                     CommandRanges::IntervalCodeMax);
        // The set time is sent in minutes, so its upper limit is the seconds limit divided by 60.
        if (withSetTimes)
            command.integer(name(QT_TRANSLATE_NOOP("TfEinstellung", "Vorgabezeit Kanal %1"), c), ch.tSetTime, 0,
                            PresetLimits::SetTimeMaxSeconds / 60);
    }
    return command;
}

TCheckResult CheckTimeText(const QString &text, int minimumSeconds, int maximumSeconds)
{
    // One pass with a running number, the number saved at ":" and a running total. A number
    // after the last unit is dropped unless the text holds no unit at all ("2h 30" is 2 h).
    // The numbers are kept wide so that a long row of digits cannot overflow.
    long long running = 0, saved = 0, total = 0;
    bool colon = false, invalid = false;
    const long long cap = 1000000000000LL; // far beyond any limit; keeps the sums finite
    for (const QChar ch : text) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            running = running * 10 + (ch.unicode() - '0');
            if (running > cap)
                running = cap;
        } else if (ch == QLatin1Char(' ') || ch == QLatin1Char('s') || ch == QLatin1Char('S')) {
            continue;
        } else if (ch == QLatin1Char(':')) {
            saved = running;
            running = 0;
            colon = true;
        } else if (ch == QLatin1Char('h') || ch == QLatin1Char('H')) {
            // Before a colon is seen, "h" takes hours, so "2h" adds 7200. After a colon, the saved
            // and running numbers are hours and minutes, so "1:30h" adds 5400.
            total += colon ? saved * 3600 + running * 60 : running * 3600;
            saved = running = 0;
        } else if (ch == QLatin1Char('m') || ch == QLatin1Char('M')) {
            // After a colon, "m" reads minutes and seconds, so "1:30m" adds 90; without a colon,
            // "5m" adds 300. Both running numbers are then cleared for the next unit.
            total = colon ? running + total + saved * 60 : running * 60 + total;
            saved = running = 0;
        } else {
            invalid = true;
        }
        if (total > cap)
            total = cap;
    }
    // Without any unit, the text is minutes:seconds or plain seconds. "1:30" gives 90 and "90"
    // gives 90. The character "s" is skipped above, so "30s" is 30.
    if (total == 0)
        total = running + saved * 60;

    TCheckResult r;
    // Invalid characters are reported before the limits are checked, even when the total would be
    // within range.
    if (invalid) {
        r.message = QCoreApplication::translate("TfEinstellung", "Kein gültiger Zeitwert");
        return r;
    }
    if (total < minimumSeconds) {
        r.message =
            QCoreApplication::translate("TfEinstellung", "Wert muss größer oder gleich %1 sein").arg(minimumSeconds);
        return r;
    }
    if (total > maximumSeconds) {
        r.message =
            QCoreApplication::translate("TfEinstellung", "Wert muss kleiner oder gleich %1 sein").arg(maximumSeconds);
        return r;
    }
    r.ok = true;
    // The total has passed both int limits, so it fits the result's value.
    r.value = total;
    return r;
}

bool CheckIntervalTimes(const TPreSet &preset, int limit1, int limit2, QString &message)
{
    message.clear();
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &ch = preset.aSet[c];
        // Only channels in interval mode with positive flow and volume are checked. All other
        // channels pass.
        if (!ch.fIntervalMode || !(ch.sSetFlow > 0.0f) || !(ch.sSetVolume > 0.0f))
            continue;
        // Half the run time in seconds must reach limit1 minutes. A 300 s run gives 150, which
        // fails for limit1 = 3 (180) and passes for limit1 = 2 (120).
        if (ch.tRunTime / 2 < limit1 * 60) {
            message =
                QCoreApplication::translate("TfEinstellung", "Probenahmezeit bei Kanal %1 zu kurz für Intervallbetrieb")
                    .arg(c + 1);
            return false;
        }
        // The set time in minutes must cover the run time plus limit2 minutes. A 10-minute set
        // time (600 s) with a 300 s run passes for limit2 = 5, since 600 is not below 300 + 300.
        if (ch.tSetTime * 60 < ch.tRunTime + limit2 * 60) {
            message = QCoreApplication::translate("TfEinstellung",
                                                  "Probenahmedauer bei Kanal %1 zu kurz für Intervallbetrieb")
                          .arg(c + 1);
            return false;
        }
    }
    return true;
}
