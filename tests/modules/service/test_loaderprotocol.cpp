// The loader protocol as the upgrade window drives it: the block order on the wire for images
// read from HEX files, the frame of each block, the transfer checksum and the progress figure.
#include "intelhex.h"
#include "loaderprotocol.h"
#include "test_intelhex_writer.h"

#include <QTest>

class TestLoaderProtocol : public QObject
{
    Q_OBJECT

private:
    // Runs the transfer as the window does and returns the frames in wire order.
    static QList<QByteArray> Transfer(TLoaderProtocol &proto)
    {
        QList<QByteArray> frames;
        frames << proto.TakePlaceholder();
        int guard = 0;
        while (!proto.AllSent() && ++guard < 10000)
            frames << proto.NextBlock();
        return frames;
    }

private slots:
    void blockOrderFromFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("order");

        QList<int> to63{0};
        for (int n = 1; n <= 63; ++n)
            to63 << n;
        to63 << 0;
        QTest::newRow("data up to 3FFF") << HexWriter::File(0, HexWriter::Pattern(0x4000, 1)) << to63;

        QList<int> to64 = to63;
        to64.insert(64, 64);
        QTest::newRow("16 bytes at 4000") << HexWriter::File(0, HexWriter::Pattern(0x4010, 2)) << to64;

        QTest::newRow("257 bytes") << HexWriter::File(0, HexWriter::Pattern(257, 3)) << QList<int>{0, 1, 0};

        QList<int> to511{0};
        for (int n = 1; n <= 511; ++n)
            to511 << n;
        to511 << 0;
        QTest::newRow("128 KiB") << HexWriter::File(0, HexWriter::Pattern(131072, 4), 32) << to511;
    }

    // Block numbers go out low byte first; each block carries its 256 image bytes, the first
    // frame is the placeholder of FF bytes, and the real block 0 comes last.
    void blockOrderFromFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, order);

        TIntelHexImage hex;
        QVERIFY(hex.LoadText(text));
        TLoaderProtocol proto;
        proto.Begin(hex.Image(), hex.LastBlock());
        const QList<QByteArray> frames = Transfer(proto);

        QList<int> numbers;
        for (const QByteArray &f : frames) {
            QCOMPARE(f.size(), 258);
            numbers << (quint8(f[0]) + 256 * quint8(f[1]));
        }
        QCOMPARE(numbers, order);
        QVERIFY(frames.first().mid(2) == QByteArray(256, char(0xFF)));
        for (int i = 1; i < frames.size(); ++i)
            QVERIFY2(frames[i].mid(2) == hex.Image().mid(numbers[i] * 256, 256), qPrintable(QString::number(i)));
        QCOMPARE(proto.BlocksSent(), order.size() - 1);
    }

    // Checksums worked out by hand: 1, plus both number bytes and all data bytes of every block
    // after the placeholder, modulo 256.
    void checksum_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("lastBlock");
        QTest::addColumn<int>("checksum");

        QByteArray zero(131072, '\0');
        // 1 + (01 00) + (00 00) = 2
        QTest::newRow("zeros, L=1") << zero << 1 << 2;
        // 1 + 1 + 2 = 4
        QTest::newRow("zeros, L=2") << zero << 2 << 4;
        // 1 + (1 + 256 * FF) + (0 + 256 * FF) = 130562 = 2 mod 256
        QTest::newRow("erased, L=1") << QByteArray(131072, char(0xFF)) << 1 << 2;
        QByteArray one = zero;
        one[0x100] = char(0x10);
        one[0x0FF] = char(0x05); // block 0
        one[0x200] = char(0x77); // block 2, not sent with L=1
        // 1 + 1 + 0x10 + 0x05 = 0x17
        QTest::newRow("three bytes, L=1") << one << 1 << 0x17;
        // numbers 1..300: low bytes 1..255 and 0..44 (32640 + 990), high bytes 45 ones:
        // 1 + 32640 + 990 + 45 = 33676 = 140 mod 256
        QTest::newRow("zeros, L=300 (high byte used)") << zero << 300 << 140;
    }

    void checksum()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, lastBlock);
        QFETCH(int, checksum);

        TLoaderProtocol proto;
        proto.Begin(image, lastBlock);
        Transfer(proto);
        QCOMPARE(int(proto.Checksum()), checksum);
    }

    // The progress bar follows the block just sent and drops to 0 for the final block 0.
    void progress_data()
    {
        QTest::addColumn<int>("lastBlock");
        QTest::addColumn<QList<int>>("percent");
        QTest::newRow("L=3") << 3 << QList<int>{33, 67, 100, 0};
        QTest::newRow("L=8") << 8 << QList<int>{13, 25, 38, 50, 63, 75, 88, 100, 0};
    }

    void progress()
    {
        QFETCH(int, lastBlock);
        QFETCH(QList<int>, percent);
        TLoaderProtocol proto;
        proto.Begin(QByteArray(131072, '\0'), lastBlock);
        proto.TakePlaceholder();
        QList<int> seen;
        while (!proto.AllSent()) {
            const int block = proto.CurrentBlock();
            proto.NextBlock();
            seen << proto.ProgressPercent(block);
        }
        QCOMPARE(seen, percent);
    }
};

QTEST_GUILESS_MAIN(TestLoaderProtocol)
#include "test_loaderprotocol.moc"
