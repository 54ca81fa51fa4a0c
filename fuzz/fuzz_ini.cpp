// The INI reader on any file people may have edited: what it reads survives being written back,
// and a value written is the value read.
#include "fuzzcheck.h"
#include "settings/inifile.h"

#include <QHash>

namespace {
using Values = QList<QPair<QString, QStringList>>; // section and its "key=value" as read

Values ReadAll(const TIniFile &ini)
{
    Values out;
    for (const QString &s : ini.sections()) {
        QStringList entries;
        for (const QString &k : ini.keys(s))
            entries << k + QLatin1Char('=') + ini.readString(s, k, QStringLiteral("<absent>"));
        out.append({s, entries});
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzWriteFile(QStringLiteral("fuzz.ini"), FuzzBytes(data, size));
    TIniFile ini(path);
    FUZZ_CHECK(ini.readError().isEmpty());
    const Values before = ReadAll(ini);
    for (const auto &section : before)
        FUZZ_CHECK(ini.sectionExists(section.first));

    // Unchanged, the file is written as it was read.
    TIniFile::Encoding enc;
    const QByteArray original = FuzzBytes(data, size);
    if (ini.encoding() != TIniFile::Encoding::Utf16LE && ini.encoding() != TIniFile::Encoding::Utf16BE
        && TIniFile::encode(TIniFile::decode(original, enc), ini.encoding()) == original
        && (original.isEmpty() || original.endsWith('\n')) && !original.contains('\r'))
        FUZZ_CHECK(ini.encodedBytes() == original);

    // Written back and read again: every section, key and value the same.
    const QString copyPath = FuzzWriteFile(QStringLiteral("copy.ini"), ini.encodedBytes());
    TIniFile copy(copyPath);
    FUZZ_CHECK(ReadAll(copy) == before);

    // A written value reads back, there and after a round trip through the file; nothing else moves.
    const QString value = QStringLiteral("v=ä;1 2");
    ini.writeString(QStringLiteral("FuzzSection"), QStringLiteral("FuzzKey"), value);
    FUZZ_CHECK(ini.readString(QStringLiteral("fuzzsection"), QStringLiteral("fuzzkey"), QString()) == value);
    if (!before.isEmpty() && !before.first().second.isEmpty()) {
        const QString s = before.first().first;
        const QString k = before.first().second.first().section(QLatin1Char('='), 0, 0);
        ini.writeInteger(s, k, -42);
        FUZZ_CHECK(ini.readInteger(s, k, 0) == -42);
    }
    const QString againPath = FuzzWriteFile(QStringLiteral("again.ini"), ini.encodedBytes());
    TIniFile again(againPath);
    FUZZ_CHECK(again.readString(QStringLiteral("FuzzSection"), QStringLiteral("FuzzKey"), QString()) == value);
    FUZZ_CHECK(ReadAll(again) == ReadAll(ini));
    return 0;
}
