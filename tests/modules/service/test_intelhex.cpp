// The Intel HEX reader: which files are refused and why, and the image, image end and last
// block of the files that are taken.
#include "intelhex.h"
#include "test_intelhex_writer.h"

#include <QTemporaryDir>
#include <QTest>

using Error = TIntelHexImage::Error;
// Registers the enum with the meta-type system so that QTest can hold it in a data column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(TIntelHexImage::Error)

namespace {

// A record with a free byte count, so that a count that disagrees with the data can be written
// with an otherwise correct checksum.
QByteArray RecordWithCount(int count, int address, int type, const QByteArray &data)
{
    // Bytes in record order: count, address high and low, type, then the data. The count is
    // written as given, so it may disagree with the data length.
    QByteArray raw;
    raw.append(char(count));
    raw.append(char(address >> 8));
    raw.append(char(address & 0xFF));
    raw.append(char(type));
    raw.append(data);
    // Sums unsigned bytes so that bytes of 0x80 and above add as positive values. Example: count
    // 2, address 0x1000, type 0 and data 41 41 41 give 2+0x10+0xC3 = 0xD5, so the checksum is
    // 0x2B.
    int sum = 0;
    for (char c : raw)
        sum += quint8(c);
    // The outer mask turns 0x100 into 00 when the low byte of the sum is already zero.
    raw.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    return ":" + raw.toHex().toUpper();
}

// The lead-in every refused file starts with: one good data record that reaches past block 0.
QByteArray GoodStart()
{
    return HexWriter::DataRecords(0, HexWriter::Pattern(512, 7));
}

// An image as the reader must build it: erased, with the given data placed.
QByteArray ImageWith(std::initializer_list<std::pair<int, QByteArray>> parts)
{
    // Parts are placed in list order, so a later part overwrites an earlier one where they
    // overlap.
    QByteArray image(TIntelHexImage::ImageSize, char(0xFF));
    for (const auto &p : parts)
        image.replace(p.first, p.second.size(), p.second);
    return image;
}

} // namespace

class TestIntelHex : public QObject
{
    Q_OBJECT

private slots:
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Error>("error");
        // The expected line number is 1-based. It is 0 where the fault belongs to the whole file
        // rather than to a line.
        QTest::addColumn<int>("line");

        const QByteArray good = GoodStart(); // 32 lines
        const QByteArray end = HexWriter::EndRecord() + "\n";
        const QByteArray rec = HexWriter::Record(0, 0x1000, QByteArray("\x11\x22\x33\x44", 4));

        QByteArray badSum = rec;
        // Replaces the last checksum digit with a different one, whatever it was, so the sum no
        // longer matches.
        badSum[badSum.size() - 1] = badSum.endsWith('0') ? '1' : '0';
        QTest::newRow("wrong checksum") << good + badSum + "\n" + end << Error::BadLine << 33;

        QTest::newRow("count says 16, 15 data bytes")
            << good + RecordWithCount(16, 0x1000, 0, QByteArray(15, 'A')) + "\n" + end << Error::BadLine << 33;
        QTest::newRow("count says 2, 3 data bytes")
            << good + RecordWithCount(2, 0x1000, 0, QByteArray(3, 'A')) + "\n" + end << Error::BadLine << 33;
        QTest::newRow("empty line in the middle") << good + "\n" + rec + "\n" + end << Error::BadLine << 33;
        // One extra digit leaves half a byte after the colon.
        QTest::newRow("even length") << good + rec + "0\n" + end << Error::BadLine << 33;
        QTest::newRow("too short") << good + ":0\n" + end << Error::BadLine << 33;
        QTest::newRow("colon only") << good + ":\n" + end << Error::BadLine << 33;
        // Trailing blanks are not trimmed away. They count as characters outside the record
        // syntax.
        QTest::newRow("two blanks at the end") << good + rec + "  \n" + end << Error::InvalidCharacters << 33;

        QByteArray noColon = rec;
        noColon[0] = ';';
        QTest::newRow("no colon") << good + noColon + "\n" + end << Error::InvalidCharacters << 33;
        QByteArray letter = rec;
        // Index 5 falls inside the address field, which starts after the colon and the two count
        // digits.
        letter[5] = 'G';
        QTest::newRow("letter G") << good + letter + "\n" + end << Error::InvalidCharacters << 33;
        QTest::newRow("bad first line") << QByteArray("hello\n") + good + end << Error::InvalidCharacters << 1;

        // Only types 00, 01 and 02 appear in the accepted rows. Types 03, 04 and 05 are refused as
        // unsupported, not as bad lines.
        QTest::newRow("type 04") << good + HexWriter::Record(0x04, 0, QByteArray("\x00\x01", 2)) + "\n" + end
                                 << Error::UnsupportedRecord << 33;
        QTest::newRow("type 03") << good + HexWriter::Record(0x03, 0, QByteArray(4, '\0')) + "\n" + end
                                 << Error::UnsupportedRecord << 33;
        QTest::newRow("type 05") << good + HexWriter::Record(0x05, 0, QByteArray(4, '\0')) + "\n" + end
                                 << Error::UnsupportedRecord << 33;
        // A segment record is known but must carry 2 bytes, so 4 bytes make a bad line rather than
        // an unsupported one.
        QTest::newRow("segment record with 4 bytes")
            << good + HexWriter::Record(0x02, 0, QByteArray("\x10\x00\x00\x00", 4)) + "\n" + end << Error::BadLine
            << 33;

        // Data that does not fit into the 128 KiB image.
        QTest::newRow("segment 2000 (at 128 KiB)") << good + HexWriter::SegmentRecord(0x2000) + "\n"
                                                          + HexWriter::Record(0, 0, QByteArray(16, 'x')) + "\n" + end
                                                   << Error::OutsideImage << 34;
        QTest::newRow("record across the image end")
            << good + HexWriter::SegmentRecord(0x1000) + "\n" + HexWriter::Record(0, 0xFFF8, QByteArray(16, 'x')) + "\n"
                   + end
            << Error::OutsideImage << 34;
        // Base 0xFFFF0 plus offset 0xFFFF lies far beyond the image.
        QTest::newRow("segment FFFF, offset FFFF")
            << good + HexWriter::SegmentRecord(0xFFFF) + "\n" + HexWriter::Record(0, 0xFFFF, QByteArray(1, 'x')) + "\n"
                   + end
            << Error::OutsideImage << 34;

        // Nothing beyond block 0 for the loader to take.
        QTest::newRow("data ends at FF") << HexWriter::File(0, QByteArray(256, 'a')) << Error::TooSmall << 0;
        QTest::newRow("end record only") << end << Error::TooSmall << 0;
        QTest::newRow("empty file") << QByteArray() << Error::TooSmall << 0;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(Error, error);
        QFETCH(int, line);

        TIntelHexImage hex;
        QVERIFY(!hex.LoadText(text));
        QCOMPARE(hex.error(), error);
        QCOMPARE(hex.errorLine(), line);
    }

    // The expected last block is (imageEnd - 1) / 256. For example, 16400 gives 16399 / 256, which
    // is 64.
    void acceptedFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("imageEnd");
        QTest::addColumn<int>("lastBlock");

        const QByteArray d16k = HexWriter::Pattern(0x4000, 1);
        QTest::newRow("data up to 3FFF") << HexWriter::File(0, d16k) << ImageWith({{0, d16k}}) << 16384 << 63;

        const QByteArray tail = HexWriter::Pattern(16, 2);
        QTest::newRow("16 bytes at 4000") << HexWriter::DataRecords(0, d16k) + HexWriter::File(0x4000, tail)
                                          << ImageWith({{0, d16k}, {0x4000, tail}}) << 16400 << 64;

        const QByteArray full = HexWriter::Pattern(TIntelHexImage::ImageSize, 3);
        QTest::newRow("whole image, 32-byte records, segment records")
            << HexWriter::File(0, full, 32) << full << 131072 << 511;

        const QByteArray low = HexWriter::Pattern(300, 4);
        const QByteArray high = HexWriter::Pattern(32, 5);
        QTest::newRow("segment base 1000")
            << HexWriter::DataRecords(0, low) + HexWriter::SegmentRecord(0x1000) + "\n"
                   + HexWriter::Record(0, 0x0010, high.left(16)) + "\n" + HexWriter::Record(0, 0x0020, high.mid(16))
                   + "\n" + HexWriter::EndRecord() + "\n"
            << ImageWith({{0, low}, {0x10010, high}}) << 0x10030 << 256;

        // The base is the segment value times 16, here 0x1230. Offset 4 places the data at 0x1234,
        // and its 32 bytes end at 0x1254.
        QTest::newRow("segment base 0123 (not a 64 KiB multiple)")
            << HexWriter::DataRecords(0, low) + HexWriter::SegmentRecord(0x0123) + "\n"
                   + HexWriter::Record(0, 0x0004, high) + "\n" + HexWriter::EndRecord() + "\n"
            << ImageWith({{0, low}, {0x1234, high}}) << 0x1254 << 18;

        QTest::newRow("lower case digits, CR LF")
            << HexWriter::File(0, d16k, 16, "\r\n").toLower() << ImageWith({{0, d16k}}) << 16384 << 63;

        // The image end is the highest end reached (0x1010), not the end of the last record read
        // (0x200 + 300).
        QTest::newRow("highest record not the last one")
            << HexWriter::DataRecords(0x1000, tail) + HexWriter::File(0x0200, low)
            << ImageWith({{0x1000, tail}, {0x200, low}}) << 0x1010 << 16;

        // The record at 0x8000 after the end record is not placed, and the image end stays at 300.
        QTest::newRow("text after the end record is not read")
            << HexWriter::File(0, low) + "this is not hex\n" + HexWriter::Record(0, 0x8000, tail) + "\n"
            << ImageWith({{0, low}}) << 300 << 1;

        QTest::newRow("no end record") << HexWriter::DataRecords(0, low) << ImageWith({{0, low}}) << 300 << 1;

        QTest::newRow("no line end after the last record")
            << HexWriter::DataRecords(0, low) + HexWriter::EndRecord() << ImageWith({{0, low}}) << 300 << 1;

        // 0x10000 + 0xFFF0 + 16 is exactly 0x20000. This is accepted, while a single byte more is
        // refused as OutsideImage.
        QTest::newRow("record ending exactly at the image end")
            << HexWriter::DataRecords(0, low) + HexWriter::SegmentRecord(0x1000) + "\n"
                   + HexWriter::Record(0, 0xFFF0, tail) + "\n" + HexWriter::EndRecord() + "\n"
            << ImageWith({{0, low}, {0x1FFF0, tail}}) << 131072 << 511;
    }

    void acceptedFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, image);
        QFETCH(int, imageEnd);
        QFETCH(int, lastBlock);

        TIntelHexImage hex;
        // On failure the message shows the line the reader stopped at.
        QVERIFY2(hex.LoadText(text), qPrintable(QStringLiteral("line %1").arg(hex.errorLine())));
        QCOMPARE(hex.error(), Error::None);
        QCOMPARE(hex.ImageEnd(), imageEnd);
        QCOMPARE(hex.LastBlock(), lastBlock);
        QCOMPARE(hex.Image().size(), TIntelHexImage::ImageSize);
        QVERIFY(hex.Image() == image);
    }

    // Every load starts from an erased image: nothing of an earlier, larger file survives.
    void reloadStartsErased()
    {
        TIntelHexImage hex;
        const QByteArray full = HexWriter::Pattern(TIntelHexImage::ImageSize, 9);
        QVERIFY(hex.LoadText(HexWriter::File(0, full)));
        const QByteArray small = HexWriter::Pattern(600, 10);
        // Segment 0x0100 sets the base to 0x1000, so the 600 bytes sit at 0x1000..0x1257 and
        // nothing of the full pattern may remain.
        QVERIFY(hex.LoadText(HexWriter::SegmentRecord(0x0100) + "\n" + HexWriter::File(0, small)));
        QCOMPARE(hex.ImageEnd(), 0x1000 + 600);
        QCOMPARE(hex.SegmentBase(), 0x1000);
        QVERIFY(hex.Image() == ImageWith({{0x1000, small}}));
    }

    // Loads through a real file with CR LF line ends. The same reader then fails on a missing path
    // and must report CannotOpen rather than keep the earlier success.
    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray data = HexWriter::Pattern(0x4010, 11);
        const QString path = dir.filePath(QStringLiteral("fw.hex"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(HexWriter::File(0, data, 16, "\r\n"));
        f.close();

        TIntelHexImage hex;
        QVERIFY(hex.LoadFile(path));
        QCOMPARE(hex.ImageEnd(), 0x4010);
        QVERIFY(hex.Image() == ImageWith({{0, data}}));

        QVERIFY(!hex.LoadFile(dir.filePath(QStringLiteral("missing.hex"))));
        QCOMPARE(hex.error(), Error::CannotOpen);
    }
};

// The reader needs only QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestIntelHex)
#include "test_intelhex.moc"
