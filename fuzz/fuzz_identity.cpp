// The identity answer (TID) and the alarm words of a status answer.
#include "fuzzcheck.h"
#include "link/frame.h"
#include "shell/monitorlogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzLatin1(data, size);
    TDeviceInfo info;
    const bool ok = ParseIdentity(text, info);
    QString code;
    if (ok) {
        FUZZ_CHECK(FrameField(text, 1, code) && code == QLatin1String("TID"));
        FUZZ_CHECK(info.FirmwareNumber == info.FirmwareMajor * 100 + info.FirmwareMinor * 10);
    } else {
        FUZZ_CHECK(info.FirmwareMajor == 0 && info.FirmwareMinor == 0 && info.FirmwareNumber == 0);
    }
    FUZZ_CHECK(info.FirmwareText
               == QStringLiteral("%1.%2.%3")
                      .arg(QString::number(info.FirmwareMajor), QString::number(info.FirmwareMinor),
                           QString::number(info.FirmwarePatch)));

    // The alarm words: one text per set bit that has a meaning, never more than the bits.
    TAlarmWords words;
    FrameFieldInt(text, 2, words.System);
    FrameFieldInt(text, 3, words.Channel1);
    FrameFieldInt(text, 4, words.Channel2);
    FrameFieldInt(text, 5, words.Power);
    const QStringList alarms = AlarmTexts(words);
    FUZZ_CHECK(alarms.size() <= 4 * 32);
    for (const QString &a : alarms)
        FUZZ_CHECK(a.startsWith(QLatin1Char(' ')) && a.size() > 1);
    FUZZ_CHECK(LocalizeDecimal(text, QLocale::c()).size() == text.size());
    return 0;
}
