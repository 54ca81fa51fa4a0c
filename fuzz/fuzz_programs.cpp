// Sampling program answers (TSP, TSQ): a program read, written back and read again is the same.
#include "fuzzcheck.h"
#include "link/frame.h"
#include "modules/device_settings/preset.h"

#include <cmath>

namespace {
// The answer the device gives for a program write: the set command's fields under the get code.
QString AnswerOf(const QString &command, int error)
{
    QString answer = command;
    answer.replace(0, 3, command.startsWith(QLatin1String("SSQ")) ? QStringLiteral("TSQ") : QStringLiteral("TSP"));
    return answer + QLatin1Char(';') + QString::number(error);
}

bool SameProgram(const TPreSet &a, const TPreSet &b)
{
    if (a.ilfdNr != b.ilfdNr || a.strBez != b.strBez || a.iVolType != b.iVolType || a.fFlagFlow != b.fFlagFlow
        || a.iError != b.iError)
        return false;
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &x = a.aSet[c], &y = b.aSet[c];
        if (x.sSetFlow != y.sSetFlow || x.sSetVolume != y.sSetVolume || x.iDelayCode != y.iDelayCode
            || x.fIntervalMode != y.fIntervalMode || x.tRunTime != y.tRunTime)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzLatin1(data, size);
    TPreSetList presets;
    const int index = ApplyPresetAnswerTo(presets, text);
    if (index < 0) {
        FUZZ_CHECK(presets.isEmpty());
        return 0;
    }
    FUZZ_CHECK(index < PresetLimits::ProgramCount && presets.size() == index + 1);
    const TPreSet &first = presets.at(index);
    FUZZ_CHECK(first.ilfdNr == index + 1);
    FUZZ_CHECK(!first.strBez.contains(QLatin1Char(';')));
    FUZZ_CHECK(first.iVolType >= 0 && first.iVolType <= 3);
    const bool longForm = text.startsWith(QLatin1String("TSQ"));

    // Written and read back, the program is the same; written again, the same command.
    // A program the device reports outside the fields' ranges is not written back at all.
    const DeviceCommand built = BuildPresetCommand(first, longForm);
    if (!built.ok())
        return 0;
    const QString command = built.command();
    int fields = 0;
    QString unused;
    GetField(command, QStringLiteral(";"), unused, fields);
    FUZZ_CHECK(fields == (longForm ? 12 : 10));
    TPreSetList again;
    FUZZ_CHECK(ApplyPresetAnswerTo(again, AnswerOf(command, first.iError)) == index);
    const TPreSet &second = again.at(index);
    const QString commandAgain = BuildPresetCommand(second, longForm).command();
    // The record keeps flow and volume as 32-bit floats: raw values beyond 2^24 (far beyond the
    // device's ranges) cannot come back digit for digit.
    bool exact = true;
    for (const TPreSetChannel &c : first.aSet)
        exact = exact && std::fabs(double(c.sSetFlow) * 100.0) < 16777216.0
                && std::fabs(double(c.sSetVolume) * 10.0) < 16777216.0;
    if (!exact)
        return 0;
    FUZZ_CHECK(commandAgain == command);
    TPreSetList third;
    ApplyPresetAnswerTo(third, AnswerOf(commandAgain, second.iError));
    FUZZ_CHECK(SameProgram(second, third.at(index)));
    // Within the device's ranges the first reading survives the round trip unchanged.
    bool inRange = true;
    for (const TPreSetChannel &c : first.aSet)
        inRange = inRange && c.sSetFlow >= 0 && c.sSetFlow <= 100.0f && c.sSetVolume >= 0 && c.sSetVolume <= 100000.0f;
    if (inRange && first.strBez == first.strBez.trimmed())
        FUZZ_CHECK(SameProgram(first, second));
    return 0;
}
