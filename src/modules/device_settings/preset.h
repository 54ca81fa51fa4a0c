// Sampling programs: the program record, its two wire forms (TSP/SSP before firmware 2.1,
// TSQ/SSQ from 2.1), the time-text reader and the interval plausibility check.
// Plain code without widgets; the device settings window, the preset files and the simulator
// share it.
#pragma once

#include "link/command.h"
#include "link/numbers.h"

#include <QList>
#include <QString>

// One channel of a sampling program.
struct TPreSetChannel
{
    float sSetFlow = 0.0f;   // set flow per minute in the volume type's unit, 0 to 1.9
    float sSetVolume = 0.0f; // set volume in the volume type's unit, 0 to 5000
    int tRunTime = 0;        // pump running time in seconds (volume / flow * 60), never sent
    int iDelayCode = 0;      // switch-on delay as an interval code
    int tSetTime = 0;        // set duration in minutes for interval mode
    bool fIntervalMode = false;
};

// One sampling program of the device.
struct TPreSet
{
    int ilfdNr = 0;         // program number 1 to 10
    QString strBez;         // designation, at most 10 characters, never ";"
    bool bFlagDef = false;  // bit 7 of the flags as last read; kept only
    int iVolType = 0;       // 0 NL, 1 SL, 2 L
    bool fFlagFlow = false; // flow monitoring
    int iError = 0;         // last field of the program answer, as read
    bool bGeaendert = false;
    TPreSetChannel aSet[2];
};

using TPreSetList = QList<TPreSet>;

namespace PresetLimits {
constexpr int ProgramCount = 10;
constexpr int DesignationLength = 10;
constexpr double FlowMax = 1.9;
constexpr double VolumeMax = 5000.0;
constexpr int DelayMaxSeconds = 86400;
constexpr int SetTimeMaxSeconds = 3600000;
} // namespace PresetLimits

// The flags field of a program write: volume type + 8 flow monitoring + 16/32 interval mode of
// channel 1/2 (bit 7 is never sent).
int PresetFlags(const TPreSet &preset);

// Running time in seconds of volume and flow (flow above 0), halves to even; 0 otherwise.
int PresetRunTime(float volume, float flow);

// What the list and the editor show as a channel's time: the set duration in interval mode,
// else the running time; in seconds.
int PresetDisplaySeconds(const TPreSetChannel &channel);

// Unit texts of a volume type: "NL", "SL", "l" and "NL/min", "SL/min", "l/min"; any other type
// shows the NL texts.
QString PresetVolumeUnit(int volType);
QString PresetFlowUnit(int volType);

// Applies a TSP or TSQ answer to the program list: the list grows to the program number (new
// elements all zero) and the fields present in the answer replace the old ones.
// Returns the index of the changed element, or -1 when the answer was not a program answer or
// its number was not 1 to 10.
int ApplyPresetAnswerTo(TPreSetList &presets, const QString &answer);

// The program write: "SSQ;..." from firmware 2.1 (withSetTimes), "SSP;..." before; refused
// with the field's name when a value lies outside what the device takes.
DeviceCommand BuildPresetCommand(const TPreSet &preset, bool withSetTimes);

// Result of an input check: ok and the value, or the message to show as an alarm.
struct TCheckResult
{
    bool ok = false;
    long long value = 0;
    QString message;
};

// Reads a duration typed by the operator: 90, 90s, 5:30, 1:30h, 2h30m, "01:15 m:s", "02:01 h:m".
// Seconds between minimum and maximum (inclusive), else the message.
TCheckResult CheckTimeText(const QString &text, int minimumSeconds, int maximumSeconds);

// The interval plausibility check of a program with the interval limits X (limit1) and Y
// (limit2) in minutes. Empty message when the program passes.
bool CheckIntervalTimes(const TPreSet &preset, int limit1, int limit2, QString &message);
