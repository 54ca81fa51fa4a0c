// Error-memory entries of the service information (TIF answers) and the texts of their row.
#include "fuzzcheck.h"
#include "link/frame.h"
#include "modules/service/servinfodecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzLatin1(data, size);
    TErrMemEntry entry;
    // Text that is not an entry is skipped; only parsed entries are checked.
    if (!TServInfoDecode::ParseEntry(text, entry))
        return 0;
    FUZZ_CHECK(entry.number != TServInfoDecode::EmptyEntry);
    QString field;
    // The parsed date, time, status and operating seconds must be exactly the frame's fields 4, 5,
    // 6 and 10.
    FUZZ_CHECK(FrameField(text, 4, field) && field == entry.date);
    FUZZ_CHECK(FrameField(text, 5, field) && field == entry.time);
    int value = 0;
    FUZZ_CHECK(FrameFieldInt(text, 6, value) && value == entry.status);
    FUZZ_CHECK(FrameFieldInt(text, 10, value) && value == entry.operatingSeconds);

    const QString status = TServInfoDecode::StatusText(entry.status);
    // The status text is "0x" followed by four to eight hex digits that read back as the status
    // value.
    FUZZ_CHECK(status.startsWith(QLatin1String("0x")) && status.size() >= 6 && status.size() <= 10);
    bool ok = false;
    FUZZ_CHECK(status.mid(2).toUInt(&ok, 16) == uint(entry.status) && ok);
    const QString event = TServInfoDecode::EventText(entry.source, entry.event);
    // The event text ends with the event number in parentheses.
    FUZZ_CHECK(event.endsWith(QStringLiteral("(%1)").arg(entry.event)));
    FUZZ_CHECK(!TServInfoDecode::SourceText(entry.source).isEmpty());
    const QString time = TServInfoDecode::OperatingTimeText(entry.operatingSeconds);
    FUZZ_CHECK(time.count(QLatin1Char(':')) >= 2);
    return 0;
}
