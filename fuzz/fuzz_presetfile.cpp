// Preset files people edit by hand: a program taken from a file is one the device accepts, and
// programs written to a file read back the same.
#include "fuzzcheck.h"
#include "link/frame.h"
#include "modules/device_settings/preset.h"
#include "modules/device_settings/presetfile.h"

#include <QFile>

#include <algorithm>

namespace {
// Compares every field a preset file carries: number, designation, volume type, flow flag, and for
// both channels flow, volume, delay code, interval mode, set time and run time; the error field is
// left out.
bool SameProgram(const TPreSet &a, const TPreSet &b)
{
    if (a.ilfdNr != b.ilfdNr || a.strBez != b.strBez || a.iVolType != b.iVolType || a.fFlagFlow != b.fFlagFlow)
        return false;
    for (int c = 0; c < 2; ++c) {
        const TPreSetChannel &x = a.aSet[c], &y = b.aSet[c];
        if (x.sSetFlow != y.sSetFlow || x.sSetVolume != y.sSetVolume || x.iDelayCode != y.iDelayCode
            || x.fIntervalMode != y.fIntervalMode || x.tSetTime != y.tSetTime || x.tRunTime != y.tRunTime)
            return false;
    }
    return true;
}
} // namespace

// The engine calls this once before the first input, so the core application exists before any
// file is written or read.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnsureCoreApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input bytes are written unchanged to the same file name on every run, replacing the last
    // input.
    const QString path = FuzzWriteFile(QStringLiteral("fuzz.sxp"), FuzzBytes(data, size));
    const TPreSetList numbers(PresetLimits::ProgramCount);
    // Each input is read twice, once per decimal separator, so both number notations pass the same
    // checks.
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        QList<TPresetImport> programs;
        QString error;
        // Reading must succeed whatever the bytes are; faults in the text are kept per program in
        // its faults list and do not fail the read.
        FUZZ_CHECK(ReadPresetFile(path, numbers, 10, 5, separator, programs, error));
        FUZZ_CHECK(programs.size() <= PresetLimits::ProgramCount);
        TPreSetList accepted;
        for (const TPresetImport &item : programs) {
            FUZZ_CHECK(item.number >= 1 && item.number <= PresetLimits::ProgramCount);
            FUZZ_CHECK(item.preset.ilfdNr == item.number);
            // A program with faults must give at least one report line per fault, and it never
            // enters the accepted list.
            if (!item.faults.isEmpty()) {
                FUZZ_CHECK(PresetImportReport(item).count(QLatin1Char('\n')) >= item.faults.size());
                continue;
            }
            // What may be sent fits the device's fields.
            const TPreSet &p = item.preset;
            FUZZ_CHECK(p.strBez.size() <= PresetLimits::DesignationLength && !p.strBez.contains(QLatin1Char(';')));
            FUZZ_CHECK(p.iVolType >= 0 && p.iVolType <= 2);
            for (const TPreSetChannel &c : p.aSet) {
                FUZZ_CHECK(c.sSetFlow >= 0.0f && c.sSetFlow <= float(PresetLimits::FlowMax));
                FUZZ_CHECK(c.sSetVolume >= 0.0f && c.sSetVolume <= float(PresetLimits::VolumeMax));
                FUZZ_CHECK(IntervalCodeToSeconds(c.iDelayCode) <= PresetLimits::DelayMaxSeconds);
            }
            // whatever the import accepts can be sent as it is
            const DeviceCommand built = BuildPresetCommand(p, true);
            FUZZ_CHECK(built.ok());
            const QString command = built.command();
            int fields = 0;
            QString unused;
            GetField(command, QStringLiteral(";"), unused, fields);
            FUZZ_CHECK(fields == 12);
            // The accepted list is indexed by program number minus one, and missing numbers are
            // padded with default presets; program 4 alone, for example, gives three padding
            // entries before it, which the count below treats as gaps when their number is zero.
            while (accepted.size() < item.number)
                accepted.append(TPreSet());
            accepted[item.number - 1] = p;
        }
        // The accepted programs written to a new file read back unchanged.
        if (accepted.isEmpty())
            continue;
        // FuzzWriteFile only supplies a path in the run's folder; removing the empty file there
        // means WritePresetFile starts from no file.
        const QString outPath = FuzzWriteFile(QStringLiteral("out.sxp"), QByteArray());
        QFile::remove(outPath);
        FUZZ_CHECK(WritePresetFile(outPath, accepted, separator, error));
        QList<TPresetImport> again;
        // The accepted list itself is passed as the list of numbers on the second read.
        FUZZ_CHECK(ReadPresetFile(outPath, accepted, 10, 5, separator, again, error));
        // gaps (programs the file did not give) are not written at all
        const auto written =
            std::count_if(accepted.cbegin(), accepted.cend(), [](const TPreSet &p) { return p.ilfdNr != 0; });
        FUZZ_CHECK(again.size() == written);
        for (const TPresetImport &item : again) {
            // Each program read back picks its slot by number, and that slot must hold a real
            // program rather than padding, with no faults and the same fields.
            const TPreSet &was = accepted.at(item.number - 1);
            FUZZ_CHECK(was.ilfdNr != 0);
            FUZZ_CHECK(item.faults.isEmpty());
            FUZZ_CHECK(SameProgram(item.preset, was));
        }
    }
    return 0;
}
