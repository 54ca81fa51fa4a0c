/*
 * Parses Intel HEX text line by line into a fixed-size image prefilled with 0xFF. Load strips the
 * line ends from each line read from the device and hands the line to readLine. readLine validates
 * it, then writes data, moves the segment base or reports the end record. The first rejection
 * stores its error and line through fail and ends the load. LoadFile and LoadText only wrap a file
 * or an in-memory buffer around Load.
 */
#include "intelhex.h"

#include <QBuffer>
#include <QFile>

namespace {

// Returns -1 for any non-hex character, which readLine uses to reject a whole line before any byte
// is decoded.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte given by the two hex digits at pos (already checked to be digits).
int byteAt(const QByteArray &line, int pos)
{
    return hexValue(line[pos]) * 16 + hexValue(line[pos + 1]);
}

} // namespace

TIntelHexImage::TIntelHexImage()
{
    clear();
}

void TIntelHexImage::clear()
{
    // Every load starts from a fully erased image, so bytes from an earlier file never survive
    // into the next one.
    FImage = QByteArray(ImageSize, char(0xFF));
    FImageEnd = 0;
    FSegmentBase = 0;
    FError = Error::None;
    FErrorLine = 0;
    FErrorAddress = 0;
}

bool TIntelHexImage::fail(Error error, int line)
{
    FError = error;
    FErrorLine = line;
    return false;
}

bool TIntelHexImage::LoadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        clear();
        return fail(Error::CannotOpen, 0);
    }
    return Load(file);
}

bool TIntelHexImage::LoadText(const QByteArray &text)
{
    QByteArray copy(text);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return Load(buffer);
}

bool TIntelHexImage::Load(QIODevice &device)
{
    clear();
    int lineNo = 0;
    while (!device.atEnd()) {
        QByteArray line = device.readLine();
        ++lineNo;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const int r = readLine(line, lineNo);
        if (r < 0)
            return false;
        // The end-of-file record stops reading and any text after it is ignored; a file without
        // one is read to its last line.
        if (r == 0)
            break;
    }
    // A file that ends within the first block has nothing for the loader's block order
    // (1 .. L, then 0) to carry: refuse it rather than send an empty transfer.
    if (LastBlock() < 1)
        return fail(Error::TooSmall, 0);
    return true;
}

int TIntelHexImage::readLine(const QByteArray &line, int lineNo)
{
    const int len = line.size();
    // A well-formed record is the colon plus whole bytes, so its length is odd; fewer than three
    // characters cannot hold even one byte.
    if (len < 3 || len % 2 == 0) {
        fail(Error::BadLine, lineNo);
        return -1;
    }
    if (line[0] != ':') {
        fail(Error::InvalidCharacters, lineNo);
        return -1;
    }
    for (int i = 1; i < len; ++i) {
        if (hexValue(line[i]) < 0) {
            fail(Error::InvalidCharacters, lineNo);
            return -1;
        }
    }
    // All bytes, checksum included, must add to 0 mod 256; e.g. ":00000001FF" gives
    // 0x00+0x00+0x00+0x01+0xFF = 0x100, whose low byte is 0.
    int sum = 0;
    for (int i = 1; i < len; i += 2)
        sum += byteAt(line, i);
    if ((sum & 0xFF) != 0) {
        fail(Error::BadLine, lineNo);
        return -1;
    }
    const int count = byteAt(line, 1);
    // Colon, count, two address bytes, type and checksum take 11 characters, plus two per data
    // byte.
    if (len != 2 * count + 11) {
        fail(Error::BadLine, lineNo);
        return -1;
    }
    const int address = byteAt(line, 3) * 256 + byteAt(line, 5);
    const int type = byteAt(line, 7);
    switch (type) {
    case 0x00: {
        const int start = FSegmentBase + address;
        if (start + count > ImageSize) {
            // No room in the image: refuse the file instead of writing past the end.
            FErrorAddress = start;
            fail(Error::OutsideImage, lineNo);
            return -1;
        }
        for (int i = 0; i < count; ++i)
            FImage[start + i] = char(byteAt(line, 9 + 2 * i));
        if (start + count > FImageEnd)
            FImageEnd = start + count;
        return 1;
    }
    case 0x01: return 0;
    case 0x02:
        if (count != 2) {
            fail(Error::BadLine, lineNo);
            return -1;
        }
        // The two data bytes give a paragraph number; e.g. data 1000 sets the base to 0x1000 * 16
        // = 0x10000, which is added to the 16-bit address of later data records.
        FSegmentBase = (byteAt(line, 9) * 256 + byteAt(line, 11)) * 16;
        return 1;
    default: fail(Error::UnsupportedRecord, lineNo); return -1;
    }
}
