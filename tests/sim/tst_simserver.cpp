// The simulated pump as the program sees it: through the real serial port over its
// pseudo-terminal.
#include "linkfixture.h"

#include <QTemporaryDir>
#include <QtTest>

using ByteList = QList<QByteArray>;

namespace {

// Splits a received line into its text and checks the checksum the way the worker does.
bool SplitFrame(const QByteArray &line, QByteArray &text)
{
    // The checksum is taken as the last five characters and the text as everything before them.
    // With fewer than six characters no text would be left to check. For example, "TIN;A;12345"
    // splits into "TIN;A;" and 12345.
    if (line.size() < 6)
        return false;
    text = line.left(line.size() - 5);
    bool ok = false;
    // toInt fails on any non-digit among the five, such as a letter, and the frame is then
    // refused.
    const int sum = line.right(5).toInt(&ok);
    return ok && sum == FrameChecksum(text);
}

// A family of the test's own that takes raw bytes: it answers each byte with its complement
// and leaves raw mode at 0x00.
class EchoLoader : public SimFamily
{
public:
    // Line commands are not taken by this family; it only serves raw mode.
    bool handle(SimDevice &, const QStringList &, QString &) override { return false; }
    void handleRaw(SimDevice &dev, QByteArray &buffer) override
    {
        QByteArray out;
        // Bytes are taken one at a time from the front, so anything after the zero stays in the
        // buffer, unanswered by this family.
        while (!buffer.isEmpty()) {
            const char c = buffer.at(0);
            buffer.remove(0, 1);
            // 0x55 goes back as 0xaa and 0x0b as 0xf4. The zero itself is still answered, with
            // 0xff, before raw mode ends.
            out.append(char(~c));
            if (c == 0) {
                dev.leaveRawMode();
                break;
            }
        }
        // All complements of one call go out in a single write, even when raw mode was left within
        // the loop.
        dev.sendRaw(out);
    }
};

} // namespace

class TestSimServer : public QObject
{
    Q_OBJECT
private slots:
    void familiesRegistered();
    void identityAnswers_data();
    void identityAnswers();
    void checksumChecked_data();
    void checksumChecked();
    void faults();
    void unsolicitedLine();
    void messagesWithAnswer_data();
    void messagesWithAnswer();
    void unplugAndReplug();
    void deviceRestarts();
    void rawMode();
};

void TestSimServer::familiesRegistered()
{
    // Every family of the list is in the simulator and answers its commands.
    QVERIFY(SimDevice::familyNames().contains(QStringLiteral("SimIdentityFamily")));
    SimDevice dev;
    QVERIFY(!dev.dispatch(QStringLiteral("GID;")).isEmpty());
}

void TestSimServer::identityAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("climate");
    QTest::addColumn<QStringList>("fields"); // expected fields 1.. (field 1 is the code)

    // Values differ from the defaults so that a field read from the wrong place shows.
    QTest::newRow("GID") << "GID" << true << QStringList{"TID", "2", "3.1.7", "0", "3", "1", "5", "0", "12", "7"};
    QTest::newRow("GID without climate") << "GID" << false
                                         << QStringList{"TID", "2", "3.1.7", "0", "3", "0", "5", "0", "12", "7"};
    QTest::newRow("GIN") << "GIN" << true << QStringList{"TIN", "SV998877"};
    QTest::newRow("GIS") << "GIS" << true << QStringList{"TIS", "8", "16", "2", "1", "3"};
    QTest::newRow("GIO") << "GIO" << true << QStringList{"TIO", "0042:17", "0", "0", "98765"};
    QTest::newRow("GIB") << "GIB" << true << QStringList{"TIB", "6.8", "0", "2", "33"};
    QTest::newRow("GIE") << "GIE" << true
                         << QStringList{"TIE", "1", "-3.5", QString::fromUtf8("°C"), "88.0", "%", "1", "975"};
    QTest::newRow("GIE without climate") << "GIE" << false << QStringList{"TIE", "0", "", "", "", "", "0", ""};
}

void TestSimServer::identityAnswers()
{
    QFETCH(QString, command);
    QFETCH(bool, climate);
    QFETCH(QStringList, fields);

    LinkFixture fx;
    QVERIFY(fx.start(false));
    {
        // The identity is set under the device's mutex, as every change to the device model in
        // these tests is.
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        SimIdentity &id = fx.sim.device().identity();
        id.hardware = 2;
        id.firmware = QStringLiteral("3.1.7");
        id.optionBits = 3;
        id.climate = climate;
        id.languageCount = 5;
        id.intervalLimit1 = 12;
        id.intervalLimit2 = 7;
        id.serialNumber = QStringLiteral("SV998877");
        id.state = 8;
        id.alarmSystem = 16;
        id.alarmChannel1 = 2;
        id.alarmChannel2 = 1;
        id.alarmPower = 3;
        id.runTime = QStringLiteral("0042:17");
        id.totalVolume = 98765;
        id.batteryVoltage = QStringLiteral("6.8");
        id.chargeLevel = 2;
        id.gaugePosition = 33;
        id.temperature = QStringLiteral("-3.5");
        id.humidity = QStringLiteral("88.0");
        id.pressure = QStringLiteral("975");
    }
    QVERIFY(fx.port.SendRaw(BuildCommandLine(command)));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 1, 3000);
    QByteArray text;
    QVERIFY2(SplitFrame(fx.lines.first(), text), fx.lines.first().constData());
    const QString answer = FromDeviceBytes(text);
    QVERIFY(answer.endsWith(QLatin1Char(';')));
    int count = 0;
    QString unused;
    QVERIFY(GetField(answer, QStringLiteral(";"), unused, count));
    // The count must be one more than the listed fields, the code included, since the answer ends
    // in ';'. For example, the GIN row lists two fields and expects three.
    QCOMPARE(count, int(fields.size()) + 1);
    for (int i = 0; i < fields.size(); ++i) {
        QString value;
        // FrameField counts from 1 at the code, so fields[0] ("TID" in the first row) is compared
        // with field 1.
        QVERIFY(FrameField(answer, i + 1, value));
        QCOMPARE(value, fields[i]);
    }
}

void TestSimServer::checksumChecked_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("answered");

    QTest::newRow("good") << QByteArray("GID;00271\r\n") << true;
    // This row differs from the good row by one in the last digit, which alone must get the line
    // refused.
    QTest::newRow("off by one") << QByteArray("GID;00272\r\n") << false;
    QTest::newRow("no checksum") << QByteArray("GID;\r\n") << false;
    QTest::newRow("no separator") << QByteArray("GID00271\r\n") << false;
    QTest::newRow("letters in the checksum") << QByteArray("GID;0027a\r\n") << false;
    // A bare LF ends a line as well as CR LF does.
    QTest::newRow("LF only") << QByteArray("GID;00271\n") << true;
    // BuildCommandLine gives this line a valid checksum, so it reaches the device model but gets
    // no answer.
    QTest::newRow("unknown command") << BuildCommandLine(QStringLiteral("GXX;1")) << false;
}

void TestSimServer::checksumChecked()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, answered);

    LinkFixture fx;
    QVERIFY(fx.start(false));
    QVERIFY(fx.port.SendRaw(line));
    // A good command behind it shows that the pump has dealt with the first one.
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIN"))));
    // Waiting for the TIN answer rather than for a fixed count works whether or not the first line
    // was answered.
    QTRY_VERIFY_WITH_TIMEOUT(!fx.lines.isEmpty() && fx.lines.last().startsWith("TIN;"), 3000);
    // A short extra wait lets a late answer to the first line show up before the lines are
    // counted.
    QTest::qWait(50);
    QCOMPARE(fx.lines.size(), answered ? 2 : 1);
    if (answered)
        QVERIFY(fx.lines.first().startsWith("TID;"));
    // In the "good" row this gives two lines, no bad checksum and two logged commands. In "off by
    // one" it gives one line, one bad checksum and only GIN logged. In "unknown command" it gives
    // one line and no bad checksum, but both commands logged.
    const bool damaged = !answered && !line.startsWith("GXX");
    QCOMPARE(fx.sim.badChecksumLines(), damaged ? 1 : 0);
    // Only lines with a good checksum reach the device model.
    QCOMPARE(fx.sim.device().receivedLog().size(), damaged ? 1 : 2);
}

void TestSimServer::faults()
{
    LinkFixture fx;
    QVERIFY(fx.start(false));
    SimDevice &dev = fx.sim.device();
    {
        std::lock_guard<std::recursive_mutex> lk(dev.mutex());
        // GIS is logged but never answered, so the three commands below give the noise plus two
        // answers: the three lines waited for.
        dev.faults().silentCodes.insert(QStringLiteral("GIS"));
        // Only one answer, the next to go out, gets a wrong checksum.
        dev.faults().wrongChecksumCount = 1;
        dev.faults().noiseBefore = QByteArray("\x01noise\r\n");
    }
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIS"))));
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GID"))));
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIN"))));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 3, 3000);
    QCOMPARE(dev.receivedLog(), (QStringList{"GIS", "GID", "GIN"}));
    // The noise goes out once, in front of the first answer; that answer's checksum is wrong.
    QCOMPARE(fx.lines[0], QByteArray("noise"));
    QByteArray text;
    QVERIFY(fx.lines[1].startsWith("TID;"));
    QVERIFY(!SplitFrame(fx.lines[1], text));
    // The wrong checksum is exactly one above the right one; chopped(5) leaves the same text
    // SplitFrame checks.
    QCOMPARE(fx.lines[1].right(5).toInt(), FrameChecksum(fx.lines[1].chopped(5)) + 1);
    QVERIFY(fx.lines[2].startsWith("TIN;"));
    QVERIFY(SplitFrame(fx.lines[2], text));

    // A delayed answer still comes, and in order.
    dev.faults().answerDelayMs = 300;
    // With the 300 ms delay the answer must still come within the 3000 ms wait, as the fourth
    // line.
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIB"))));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 4, 3000);
    QVERIFY(fx.lines[3].startsWith("TIB;"));
}

void TestSimServer::unsolicitedLine()
{
    LinkFixture fx;
    QVERIFY(fx.start(false));
    fx.sim.device().sendLine(QStringLiteral("TIM;Filter wechseln;"));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 1, 3000);
    QByteArray text;
    QVERIFY(SplitFrame(fx.lines.first(), text));
    QCOMPARE(text, QByteArray("TIM;Filter wechseln;"));
}

// Device messages that ride with the next answer: in front of it or behind it, in the same
// write or a moment later; the answer after that goes out alone.
void TestSimServer::messagesWithAnswer_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("gapMs");

    QTest::newRow("in front") << QStringList{"TIM;Akku fast leer;"} << QStringList{} << 0;
    QTest::newRow("two behind, same write") << QStringList{} << QStringList{"TIM;Eins;", "TIM;Zwei;"} << 0;
    QTest::newRow("both sides, behind later") << QStringList{"TIM;Vorher;"} << QStringList{"TIM;Nachher;"} << 150;
}

void TestSimServer::messagesWithAnswer()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, gapMs);

    LinkFixture fx;
    QVERIFY(fx.start(false));
    SimDevice &dev = fx.sim.device();
    {
        std::lock_guard<std::recursive_mutex> lk(dev.mutex());
        dev.faults().messagesBeforeAnswer = before;
        dev.faults().messagesAfterAnswer = after;
        dev.faults().messagesAfterGapMs = gapMs;
    }
    QElapsedTimer clock;
    clock.start();
    QList<qint64> arrived;
    // This handler replaces the fixture's own, so each line's arrival time is recorded next to it.
    fx.port.SetLineHandler([&](const QByteArray &line) {
        fx.lines.append(line);
        arrived.append(clock.elapsed());
    });
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIN"))));
    // This is one answer plus every queued message: two lines for "in front" and three for the
    // other rows.
    const int expected = int(before.size() + 1 + after.size());
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), expected, 3000);
    QStringList texts;
    for (const QByteArray &line : std::as_const(fx.lines)) {
        QByteArray text;
        QVERIFY(SplitFrame(line, text));
        texts << QString::fromLatin1(text);
    }
    const QString answer = QString::fromLatin1(LinkFixture::referenceAnswer(QStringLiteral("GIN")));
    QCOMPARE(texts, before + QStringList{answer} + after);
    // Only the delayed messages are timed, from the answer at index before.size() to the last
    // line. In the last row that must be at least 130 ms, with 20 ms allowed for scheduling.
    if (gapMs > 0)
        QVERIFY2(arrived.last() - arrived.at(before.size()) >= gapMs - 20, qPrintable(QString::number(arrived.last())));

    // used up: the next answer comes alone
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIN"))));
    // The lines already number expected, so the second GIN must raise that by exactly one.
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), expected + 1, 3000);
    // Waiting past the gap gives any further delayed message time to arrive, so the unchanged
    // count shows the messages were used up.
    QTest::qWait(gapMs + 100);
    QCOMPARE(fx.lines.size(), expected + 1);
}

void TestSimServer::unplugAndReplug()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("ttySorvex"));
    LinkFixture fx;
    // The simulator puts a symbolic link at this path to its pseudo-terminal, so the port can
    // reopen by the same name after the terminal changes.
    QVERIFY2(fx.start(false, link), qPrintable(fx.sim.lastError()));
    QCOMPARE(QFileInfo(link).symLinkTarget(), fx.sim.slavePath());
    const QString firstSlave = fx.sim.slavePath();
    QSignalSpy failed(&fx.port, &TfRS232::portFailed);

    // The device stays off for 300 ms. Meanwhile the port reports the failure and is closed, and
    // the simulator plugs in again on a slave, which the link then points at.
    fx.sim.unplug(300);
    QVERIFY(!fx.sim.isPlugged());
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.port.PortIsOpen(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(fx.sim.isPlugged(), 3000);
    QCOMPARE(QFileInfo(link).symLinkTarget(), fx.sim.slavePath());
    Q_UNUSED(firstSlave);

    // The port is reopened through the link, which already points at the new terminal.
    QVERIFY2(fx.port.OpenPort(link), qPrintable(fx.port.GetLastPortError()));
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GID"))));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 1, 3000);
    QVERIFY(fx.lines.first().startsWith("TID;"));

    // Stopping removes the link it made.
    fx.port.OpenPort(QString());
    fx.sim.stop();
    QVERIFY(!QFileInfo(link).isSymLink());
}

// A family may take the device off the line itself (a restart); its answer still goes out.
void TestSimServer::deviceRestarts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("ttyRestart"));
    LinkFixture fx;
    QVERIFY(fx.start(false, link));
    // The extra handler answers SAR itself and unplugs the device from inside the dispatch.
    fx.sim.device().setExtraHandler([](SimDevice &dev, const QStringList &fields, QString &answer) {
        if (fields.value(0) != QLatin1String("SAR"))
            return false;
        answer = QStringLiteral("TAR;1;");
        // The device is unplugged before the answer is returned, yet the TAR line must still reach
        // the port.
        dev.unplug(200);
        return true;
    });
    // The generation read now must rise once the device is plugged back in, telling a fresh
    // plug-in from the old one.
    const int generation = fx.sim.plugGeneration();
    QSignalSpy failed(&fx.port, &TfRS232::portFailed);
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("SAR;100"))));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 1, 3000);
    QVERIFY(fx.lines.first().startsWith("TAR;1;"));
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(fx.sim.plugGeneration() > generation && fx.sim.isPlugged(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!fx.port.PortIsOpen(), 3000);
    QVERIFY(fx.port.OpenPort(link));
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GID"))));
    QTRY_COMPARE_WITH_TIMEOUT(fx.lines.size(), 2, 3000);
    QVERIFY(fx.lines.last().startsWith("TID;"));
}

void TestSimServer::rawMode()
{
    LinkFixture fx;
    QVERIFY(fx.start(false));
    EchoLoader loader;
    {
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        // From here the device hands received bytes to the loader instead of splitting them into
        // lines.
        fx.sim.device().enterRawMode(&loader);
    }
    // Without a line handler the port keeps what it receives as blocks.
    fx.port.SetLineHandler({});
    // Count mode raises the ready flag once four bytes have come, the length of the block sent.
    fx.port.StartCountMode(4);
    // The zero comes last, so the loader answers all four bytes before it leaves raw mode.
    const QByteArray sent("\x55\xaa\x0b\x00", 4);
    QVERIFY(fx.port.SendRaw(sent));
    QTRY_VERIFY_WITH_TIMEOUT(fx.port.ReadyFlag(), 3000);
    QByteArray block;
    QVERIFY(fx.port.TakeReceivedBlock(block));
    QByteArray expected;
    for (char c : sent)
        expected.append(char(~c));
    QCOMPARE(block, expected);
    // Back in line mode after the zero byte.
    QVERIFY(fx.sim.device().rawFamily() == nullptr);
    // The port still takes blocks, so the GIN answer arrives as one; its TIN start shows that the
    // device is splitting lines again.
    QVERIFY(fx.port.SendRaw(BuildCommandLine(QStringLiteral("GIN"))));
    QTRY_VERIFY_WITH_TIMEOUT(fx.port.ReadyFlag(), 3000);
    QVERIFY(fx.port.TakeReceivedBlock(block));
    QVERIFY(block.startsWith("TIN;"));
}

QTEST_GUILESS_MAIN(TestSimServer)
#include "tst_simserver.moc"
