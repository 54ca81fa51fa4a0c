// Workbook templates whose package is sound but whose first sheet's XML is anything.
#include "workbookfuzz.h"

#include <QBuffer>
#include <QFile>
#include <quazip.h>
#include <quazipfile.h>

namespace {
// The parts of the program's own blank workbook, read once.
QList<QPair<QString, QByteArray>> BlankParts()
{
    // The parts are collected on the first call only; every later call returns the kept list.
    static QList<QPair<QString, QByteArray>> parts;
    if (!parts.isEmpty())
        return parts;
    TWorkbookWriter blank;
    FUZZ_CHECK(blank.openBlank());
    // FuzzWriteFile with no bytes only provides a path in the run's folder for saveAs.
    const QString path = FuzzWriteFile(QStringLiteral("blank.xlsx"), QByteArray());
    FUZZ_CHECK(blank.saveAs(path));
    QuaZip zip(path);
    FUZZ_CHECK(zip.open(QuaZip::mdUnzip));
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile f(&zip);
        FUZZ_CHECK(f.open(QIODevice::ReadOnly));
        parts.append({zip.getCurrentFileName(), f.readAll()});
    }
    return parts;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnsureCoreApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each run builds the package in memory from every part of the blank workbook, in its order,
    // with only the first sheet's XML replaced by the input.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QuaZip zip(&buffer);
        FUZZ_CHECK(zip.open(QuaZip::mdCreate));
        for (const auto &[name, content] : BlankParts()) {
            QuaZipFile f(&zip);
            FUZZ_CHECK(f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            const QByteArray part = name == QLatin1String("xl/worksheets/sheet1.xml") ? FuzzBytes(data, size) : content;
            FUZZ_CHECK(f.write(part) == part.size());
            f.close();
        }
        // Closing the archive completes the package in the buffer; the inner block ends the
        // buffer's use before the bytes are written out.
        zip.close();
    }
    CheckTemplate(FuzzWriteFile(QStringLiteral("sheet.xlsx"), bytes));
    return 0;
}
