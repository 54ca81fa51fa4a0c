// Frame checksum and field access on any text the device may send.
#include "fuzzcheck.h"
#include "link/frame.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzLatin1(data, size);

    // A command line carries its text, ";", the byte sum of both with at least five digits, CR LF.
    const QByteArray line = BuildCommandLine(text);
    FUZZ_CHECK(line.endsWith("\r\n"));
    const QByteArray body = line.left(line.size() - 2);
    const int cut = body.lastIndexOf(';');
    FUZZ_CHECK(cut == qsizetype(size));
    const QByteArray digits = body.mid(cut + 1);
    FUZZ_CHECK(digits.size() >= 5);
    FUZZ_CHECK(digits.toInt() == FrameChecksum(body.left(cut + 1)));
    FUZZ_CHECK(FromDeviceBytes(ToDeviceBytes(text)) == text);

    // Count mode: one field more than separators, for any text.
    int count = 0;
    QString unused;
    const bool counted = GetField(text, QStringLiteral(";"), unused, count);
    const QStringList parts = text.split(QLatin1Char(';'));
    FUZZ_CHECK(counted == !text.isEmpty());
    if (!text.isEmpty())
        FUZZ_CHECK(count == parts.size());

    // Every field is what lies between its separators; the rest mode is the text from its start.
    int start = 0;
    for (int i = 0; i < parts.size() && !text.isEmpty(); ++i) {
        QString field;
        int index = i + 1;
        FUZZ_CHECK(GetField(text, QStringLiteral(";"), field, index));
        FUZZ_CHECK(field == parts.at(i));
        QString rest;
        int restIndex = -(i + 1);
        FUZZ_CHECK(GetField(text, QStringLiteral(";"), rest, restIndex));
        FUZZ_CHECK(rest == text.mid(start));
        int value = 0;
        const bool isInt = FrameFieldInt(text, i + 1, value);
        bool ok = false;
        const int expected = parts.at(i).trimmed().toInt(&ok);
        FUZZ_CHECK(isInt == ok);
        if (ok)
            FUZZ_CHECK(value == expected);
        start += int(parts.at(i).size()) + 1;
    }
    QString beyond = QStringLiteral("kept");
    int past = int(parts.size()) + 1;
    FUZZ_CHECK(!GetField(text, QStringLiteral(";"), beyond, past) || text.isEmpty());
    FUZZ_CHECK(beyond == QLatin1String("kept"));

    // Shown raw lines hold printable ASCII only.
    for (QChar ch : RenderControlChars(text))
        FUZZ_CHECK(ch.unicode() >= 32 && ch.unicode() <= 126);
    return 0;
}
