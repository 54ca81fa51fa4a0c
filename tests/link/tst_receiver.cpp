// The serial port and its line receiver, against the simulated pump over a pseudo-terminal.
#include "linkfixture.h"

#include <QSerialPort>
#include <QTemporaryDir>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <QtTest>

using ByteList = QList<QByteArray>;
// Lets a data column carry a whole list of byte arrays, so one row can describe several writes and
// several expected lines.
Q_DECLARE_METATYPE(ByteList)

class TestReceiver : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void quietFragment();
    void takeBlock_data();
    void takeBlock();
    void sendRawDropsPartialLine();
    void portParameters_data();
    void portParameters();
    void openAndClose();
    void openPermissionDenied();
    void listPorts();
    void pumpAdapter_data();
    void pumpAdapter();
};

// Passes the length explicitly so literals with an embedded zero byte keep everything after it;
// the const char* constructor alone would stop at the first zero.
static QByteArray bytes(const char *data, int size)
{
    return QByteArray(data, size);
}

// Chunks are written one after the other (a short pause between them, well inside the quiet
// time); the receiver must deliver exactly the expected lines.
void TestReceiver::lines_data()
{
    // Each row gives the writes the simulated pump makes, in order, and the complete lines the
    // receiver must hand over, in that order and nothing more.
    QTest::addColumn<ByteList>("chunks");
    QTest::addColumn<ByteList>("expected");

    const QByteArray answer = "TID;1;2.5.1;00695";
    QTest::newRow("CR LF ends the line") << ByteList{answer + "\r\n"} << ByteList{answer};
    QTest::newRow("LF alone ends the line") << ByteList{answer + "\n"} << ByteList{answer};
    QTest::newRow("split over writes") << ByteList{"TID;1;2", ".5.1;", "00695\r", "\n"} << ByteList{answer};
    QTest::newRow("two lines in one write")
        << ByteList{"TIS;4;0;0;0;0;00462\r\nTIN;SV1;00609\r\n"} << ByteList{"TIS;4;0;0;0;0;00462", "TIN;SV1;00609"};
    QTest::newRow("three lines in one write, LF only")
        << ByteList{"AAAAA\nBBBBB\nCCCCC\n"} << ByteList{"AAAAA", "BBBBB", "CCCCC"};
    // 96 characters is the longest line still delivered; the next row shows that one more
    // character loses the whole line.
    QTest::newRow("96 characters are kept") << ByteList{QByteArray(96, 'x') + "\r\n"} << ByteList{QByteArray(96, 'x')};
    // The over-long line is discarded, but its CR LF still ends it, so the answer that follows in
    // the same write arrives intact.
    QTest::newRow("97 characters are dropped, the next line arrives")
        << ByteList{QByteArray(97, 'y') + "\r\n" + answer + "\r\n"} << ByteList{answer};
    // Two writes bring 120 y's before the CR LF, and the row expects a line of 23 y's (120 minus
    // 97). The answer in the third write must still follow normally.
    QTest::newRow("over-long line split over writes")
        << ByteList{QByteArray(60, 'y'), QByteArray(60, 'y') + "\r\n", answer + "\r\n"}
        << ByteList{QByteArray(23, 'y'), answer};
    // The literal is split after each hex escape so that a following letter, such as the D, is not
    // read as part of the escape. 3 + 3 + 3 + 4 = 13 bytes are passed, the zero included.
    QTest::newRow("control bytes are removed") << ByteList{bytes("TI\x01"
                                                                 "D;\x07"
                                                                 "1;\x00"
                                                                 "x\x1f\r\n",
                                                                 13)}
                                               << ByteList{"TID;1;x"};
    // A CR inside the text neither ends the line nor stays in it. Compare quietFragment, where a
    // CR after only two characters leaves the fragment waiting.
    QTest::newRow("CR after four characters is dropped") << ByteList{"abcd\refgh\r\n"} << ByteList{"abcdefgh"};
    // Split for the same reason as the control-byte row, so that C is not swallowed by the \xb0
    // escape. The high byte must pass through and not be treated as a control byte.
    QTest::newRow("bytes above 127 are kept") << ByteList{"TIE;1;21.5;\xb0"
                                                          "C;\r\n"}
                                              << ByteList{"TIE;1;21.5;\xb0"
                                                          "C;"};
}

void TestReceiver::lines()
{
    QFETCH(ByteList, chunks);
    QFETCH(ByteList, expected);

    LinkFixture fx;
    // On failure, the message joins the port's last error and the simulator's error so either
    // side's cause is shown.
    QVERIFY2(fx.start(false), qPrintable(fx.port.GetLastPortError() + fx.sim.lastError()));
    for (const QByteArray &chunk : chunks) {
        fx.sim.device().sendRaw(chunk);
        // The short pause makes each chunk arrive as its own read, while staying well inside the
        // quiet time so partial lines are not flushed between writes.
        QTest::qWait(5);
    }
    // The receiver may deliver asynchronously, so the test polls for up to three seconds until the
    // count matches.
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), expected.size(), 3000);
    QTest::qWait(100); // nothing more may follow
    QCOMPARE(fx.lines, expected);
    // Every delivered line must also appear in the fixture's log under the DEVICE sender, with the
    // same content and order.
    QCOMPARE(fx.logged(QStringLiteral("DEVICE")), expected);
    // Once all expected lines are out, no leftover bytes may stay in the line buffer.
    QVERIFY(fx.port.LineBuffer().isEmpty());
}

void TestReceiver::quietFragment()
{
    LinkFixture fx;
    QVERIFY(fx.start(false));
    // The buffer as it stands after each arrival (the quiet time may pass before a poll would look).
    ByteList seen;
    // Collecting a snapshot on every arrival lets the test see "ab" even though the quiet-time
    // flush empties the buffer later.
    connect(&fx.port, &TfRS232::bytesArrived, this, [&] { seen.append(fx.port.LineBuffer()); });

    // A CR after two characters does not end a line; the two characters wait for the quiet time.
    fx.sim.device().sendRaw("ab\r");
    // The flush of a short fragment shows up as a log entry under the "Pumpe TimeOut:" sender;
    // waiting for that entry is how the test knows the quiet time has passed.
    QTRY_VERIFY_WITH_TIMEOUT(!fx.logged(QStringLiteral("Pumpe TimeOut:")).isEmpty(), 2000);
    QCOMPARE(seen.last(), QByteArray("ab"));
    QVERIFY(fx.port.LineBuffer().isEmpty());
    // The flushed fragment is logged exactly once and is never delivered as a line.
    QCOMPARE(fx.logged(QStringLiteral("Pumpe TimeOut:")), ByteList{"ab"});
    QVERIFY(fx.lines.isEmpty());
    // After the flush the receiver takes a complete line as usual, so the timeout did not leave it
    // stuck.
    fx.sim.device().sendRaw("TIN;SV1;00609\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines, ByteList{"TIN;SV1;00609"}, 2000);

    // A fragment of five characters is kept beyond the quiet time.
    fx.sim.device().sendRaw("abcde");
    QTRY_COMPARE_WITH_TIMEOUT(fx.port.LineBuffer(), QByteArray("abcde"), 2000);
    QTest::qWait(3 * TfRS232::QuietTimeoutMs);
    // Unlike the two-character fragment, five characters are not flushed even after three quiet
    // periods. The timeout count stays at the single earlier entry.
    QCOMPARE(fx.port.LineBuffer(), QByteArray("abcde"));
    QCOMPARE(fx.logged(QStringLiteral("Pumpe TimeOut:")).size(), 1);
}

// Without a line handler a complete line or counted block waits for TakeReceivedBlock.
void TestReceiver::takeBlock_data()
{
    // A count of 0 selects line mode; a positive count asks for a block of exactly that many
    // bytes.
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("block");

    // In counted mode CR and LF are ordinary data bytes and do not end anything.
    QTest::newRow("counted 13 10 65") << 3 << QByteArray("\r\nA") << QByteArray("\r\nA");
    QTest::newRow("counted with zero byte") << 4 << bytes("\x00\x55\xaa\x0b", 4) << bytes("\x00\x55\xaa\x0b", 4);
    // Only the first two bytes form the block; the third is left over, which is why the test
    // purges before reusing the port.
    QTest::newRow("counted takes only n bytes") << 2 << QByteArray("\x62\x01\x02") << QByteArray("\x62\x01");
    QTest::newRow("line mode") << 0 << QByteArray("TID;1;2.5.1;00695\r\n") << QByteArray("TID;1;2.5.1;00695");
}

void TestReceiver::takeBlock()
{
    QFETCH(int, count);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, block);

    LinkFixture fx;
    QVERIFY(fx.start(false));
    // An empty handler means completed data is not pushed out and must be collected with
    // TakeReceivedBlock.
    fx.port.SetLineHandler({});
    fx.port.StartCountMode(count);
    QByteArray got;
    // With nothing received yet, taking a block fails.
    QVERIFY(!fx.port.TakeReceivedBlock(got));
    fx.sim.device().sendRaw(input);
    QTRY_VERIFY_WITH_TIMEOUT(fx.port.ReadyFlag(), 2000);
    QVERIFY(fx.port.TakeReceivedBlock(got));
    QCOMPARE(got, block);
    // Taking the block resets both the ready flag and the pending count, ready for the next
    // request.
    QVERIFY(!fx.port.ReadyFlag());
    QCOMPARE(fx.port.PendingCount(), 0);
    // A short counted block survives the quiet time while it waits to be taken. Leftovers of
    // the first input are purged first, as the firmware upgrade does.
    fx.port.PurgeReceiver();
    fx.port.StartCountMode(2);
    fx.sim.device().sendRaw("\x01\x02");
    QTRY_VERIFY_WITH_TIMEOUT(fx.port.ReadyFlag(), 2000);
    // Waits three quiet periods so that a quiet-time flush, if it applied to a waiting counted
    // block, would already have happened.
    QTest::qWait(3 * TfRS232::QuietTimeoutMs);
    QVERIFY(fx.port.TakeReceivedBlock(got));
    QCOMPARE(got, QByteArray("\x01\x02"));
}

void TestReceiver::sendRawDropsPartialLine()
{
    LinkFixture fx;
    QVERIFY(fx.start(false));
    // Counts dataSent emissions to show that exactly one write reached the port.
    QSignalSpy sent(&fx.port, &TfRS232::dataSent);
    fx.sim.device().sendRaw("TIS;4;0");
    // A partial line is now sitting in the buffer, with no line end yet.
    QTRY_COMPARE_WITH_TIMEOUT(fx.port.LineBuffer(), QByteArray("TIS;4;0"), 2000);
    // A successful raw send discards the buffered fragment, so the pump's answer starts a fresh
    // line instead of being appended to "TIS;4;0".
    QVERIFY(fx.port.SendRaw(BuildOrder(0, QStringLiteral("GIN"), 0).TXData));
    QCOMPARE(sent.size(), 1);
    QVERIFY(fx.port.LineBuffer().isEmpty());
    // The pump's answer to the command arrives as a line of its own.
    const QByteArray expected = LinkFixture::referenceAnswer(QStringLiteral("GIN"));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 1, 2000);
    // The answer is compared by prefix with the reference; on failure the received line is
    // printed.
    QVERIFY2(fx.lines.first().startsWith(expected), fx.lines.first().constData());

    // Not open: nothing is written and no flash.
    QVERIFY(fx.port.OpenPort(QString()));
    QVERIFY(!fx.port.SendRaw("GID;00271\r\n"));
    // The refused send emits no dataSent, so the count stays at the earlier one.
    QCOMPARE(sent.size(), 1);
}

void TestReceiver::portParameters_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // The baud rate the underlying QSerialPort holds afterwards, checked on failure as well as on
    // success.
    QTest::addColumn<int>("appliedBaud");

    QTest::newRow("pump line") << 115200 << "N" << 8 << 2 << true << "" << 115200;
    QTest::newRow("300 even 7 1") << 300 << "e" << 7 << 1 << true << "" << 300;
    QTest::newRow("57600 odd") << 57600 << "o" << 8 << 1 << true << "" << 57600;
    // An unsupported rate is refused and the port keeps 9600.
    QTest::newRow("14400") << 14400 << "N" << 8 << 2 << false << "COM-Port: Baudrate 14400 wird nicht unterstützt"
                           << 9600;
    QTest::newRow("56000") << 56000 << "N" << 8 << 2 << false << "COM-Port: Baudrate 56000 wird nicht unterstützt"
                           << 9600;
    // In this row and the two after it, the rate is already applied when a later parameter is
    // refused. This shows the baud rate is set before parity and bits are checked.
    QTest::newRow("parity X after the baud rate")
        << 19200 << "X" << 8 << 1 << false << "COM-Port: Parität X wird nicht unterstützt" << 19200;
    QTest::newRow("6 data bits") << 38400 << "N" << 6 << 1 << false
                                 << "COM-Port: Anzahl Datenbits 6 wird nicht unterstützt" << 38400;
    QTest::newRow("3 stop bits") << 4800 << "N" << 8 << 3 << false
                                 << "COM-Port: Anzahl Stopbits 3 wird nicht unterstützt" << 4800;
}

void TestReceiver::portParameters()
{
    QFETCH(int, baud);
    QFETCH(QString, parity);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, appliedBaud);

    TfRS232 port;
    // Only the first letter of the parity text is passed; lower-case e and o are accepted as well
    // as N.
    QCOMPARE(port.SetPortParameters(baud, parity.at(0), dataBits, stopBits), ok);
    QCOMPARE(port.GetLastPortError(), error);
    QCOMPARE(port.RawPort()->baudRate(), appliedBaud);
    if (ok) {
        QCOMPARE(int(port.RawPort()->dataBits()), dataBits);
        // Only rows with one or two stop bits reach this check.
        QCOMPARE(port.RawPort()->stopBits(), stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    }
    // A later good call clears the error.
    QVERIFY(port.SetPortParameters(115200, QLatin1Char('N'), 8, 2));
    QVERIFY(port.GetLastPortError().isEmpty());
}

void TestReceiver::openAndClose()
{
    LinkFixture fx;
    QVERIFY(fx.start(false));
    QVERIFY(fx.port.PortIsOpen());
    // The pseudo-terminal has no RTS line; switching it is no failure.
    QVERIFY(fx.port.SetRtsLine(true));
    // A blank name only closes the port, and the call reports success.
    QVERIFY(fx.port.OpenPort(QStringLiteral("   ")));
    QVERIFY(!fx.port.PortIsOpen());
    // Switching RTS needs an open port.
    QVERIFY(!fx.port.SetRtsLine(true));
    QVERIFY(fx.port.OpenPort(fx.sim.portName()));
    QVERIFY(fx.port.PortIsOpen());
    // A port that does not exist: false, a message, and the old port is closed.
    QVERIFY(!fx.port.OpenPort(QStringLiteral("/dev/sorvex-no-such-port")));
    QVERIFY(!fx.port.GetLastPortError().isEmpty());
    QVERIFY(fx.port.GetLastPortError().contains(QLatin1String("/dev/sorvex-no-such-port")));
    QVERIFY(!fx.port.PortIsOpen());
    // The error is cleared when the next operation starts.
    QVERIFY(fx.port.OpenPort(fx.sim.portName()));
    QVERIFY(fx.port.GetLastPortError().isEmpty());
}

void TestReceiver::openPermissionDenied()
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        QSKIP("root may open any device");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ttyLocked"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Removes every permission bit so that opening the file fails for lack of rights rather than
    // because it is missing.
    QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    TfRS232 port;
    QVERIFY(!port.OpenPort(path));
    QVERIFY(!port.PortIsOpen());
    // The message must name the path; on Linux it must also name the "dialout" group in quotes.
    QVERIFY2(port.GetLastPortError().contains(path), qPrintable(port.GetLastPortError()));
#ifdef Q_OS_LINUX
    QVERIFY2(port.GetLastPortError().contains(QLatin1String("\"dialout\"")), qPrintable(port.GetLastPortError()));
#endif
}

void TestReceiver::listPorts()
{
    // Builds one list entry with number, name and description.
    auto port = [](int nr, const QString &name, const QString &desc) {
        TComPortList p;
        p.PNr = nr;
        p.Port = name;
        p.PBeschr = desc;
        return p;
    };
    // COM3 and ttyS3 share number 3 and must keep their source order. COM12 must sort after 5 by
    // number, not by text.
    const QList<TComPortList> source = {port(12, "COM12", "Modem"),
                                        port(3, "COM3", "CP2102 USB to UART Bridge Controller"),
                                        port(5, "ttyUSB5", "FT232R"), port(3, "ttyS3", "")};
    TfRS232 rs;
    // Replaces the real port enumeration with the fixed list, so the result does not depend on the
    // machine.
    rs.SetPortSource([&] { return source; });
    QCOMPARE(rs.ListSerialPorts(), int(source.size()));
    QStringList order;
    for (const auto &p : rs.PortList())
        order << p.Port;
    // Ascending by number; equal numbers keep the source order.
    QCOMPARE(order, (QStringList{"COM3", "ttyS3", "ttyUSB5", "COM12"}));

    // A fresh enumeration replaces the list.
    rs.SetPortSource([] { return QList<TComPortList>{}; });
    QCOMPARE(rs.ListSerialPorts(), 0);
    QVERIFY(rs.PortList().isEmpty());
}

void TestReceiver::pumpAdapter_data()
{
    // A value of -1 in an id column stands for a port that reports no such id.
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("adapter");

    QTest::newRow("CP2102 on Linux") << 0x10C4 << 0xEA60 << "CP2102 USB to UART Bridge Controller" << true;
    QTest::newRow("ids only") << 0x10C4 << 0xEA60 << "" << true;
    QTest::newRow("CP2105 dual") << 0x10C4 << 0xEA70 << "" << true;
    QTest::newRow("CP2108 quad") << 0x10C4 << 0xEA71 << "" << true;
    // With no ids, the description alone decides, in any letter case.
    QTest::newRow("Windows name, no ids") << -1 << -1 << "Silicon Labs CP210x USB to UART Bridge" << true;
    QTest::newRow("lower case name") << -1 << -1 << "cp210x uart" << true;
    QTest::newRow("other Silicon Labs product") << 0x10C4 << 0x8A2A << "USB Device" << false;
    // The product id alone does not match when the vendor id differs.
    QTest::newRow("CP210x product id of another vendor") << 0x0403 << 0xEA60 << "" << false;
    QTest::newRow("FTDI") << 0x0403 << 0x6001 << "FT232R USB UART" << false;
    QTest::newRow("built-in port") << -1 << -1 << "" << false;
}

void TestReceiver::pumpAdapter()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, description);
    QFETCH(bool, adapter);

    TComPortList p;
    p.Port = QStringLiteral("ttyUSB0");
    p.PBeschr = description;
    // The Has flags carry the absence of an id. qMax keeps -1 from wrapping to 65535 in the
    // quint16 cast.
    p.HasVendorId = vendor >= 0;
    p.HasProductId = product >= 0;
    p.VendorId = quint16(qMax(0, vendor));
    p.ProductId = quint16(qMax(0, product));
    QCOMPARE(IsPumpAdapter(p), adapter);
}

QTEST_GUILESS_MAIN(TestReceiver)
#include "tst_receiver.moc"
