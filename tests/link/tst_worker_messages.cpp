// The pump's own messages (TIM) through the order worker: whenever they come (link idle, in the
// same write as an answer, right behind an answer) each one reaches the device-message callback
// exactly once, checked and without its checksum, and no answer is lost for them.
#include "linkfixture.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using ByteList = QList<QByteArray>;

class TestWorkerMessages : public QObject
{
    Q_OBJECT
private slots:
    void messagesAtRandomMoments();
    void checksumOfMessages_data();
    void checksumOfMessages();
    void answerThenMessageKeepsTheAnswer();
    void queueClearedInsideTheWrite();
    void chainKeepsTheWireOrder();
};

namespace {

enum Moment { Idle, InFrontOfAnswer, BehindAnswer, JustAfterAnswer, MomentCount };

QStringList Texts(const QList<TDeviceMessage> &messages)
{
    QStringList out;
    for (const TDeviceMessage &m : messages)
        out << m.Text;
    return out;
}

} // namespace

void TestWorkerMessages::messagesAtRandomMoments()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    SimDevice &dev = fx.sim.device();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QString seedText = QStringLiteral("seed %1").arg(seed);

    const QStringList commands = {"GID", "GIN", "GIS", "GIO", "GIB"};
    QStringList sent;
    int moments[MomentCount] = {};
    int orders = 0;
    for (int i = 0; i < 200; ++i) {
        const QString text = QStringLiteral("Meldung %1").arg(i, 3, 10, QLatin1Char('0'));
        sent << text;
        const QString message = QStringLiteral("TIM;%1;").arg(text);
        const int moment = random.bounded(int(MomentCount));
        ++moments[moment];
        if (moment == Idle) {
            // nothing awaited: sent on its own, then either a pause or the next order at once
            dev.sendLine(message);
            if (random.bounded(2) == 0)
                QTest::qWait(random.bounded(1, 15));
            continue;
        }
        {
            std::lock_guard<std::recursive_mutex> lk(dev.mutex());
            SimFaults &faults = dev.faults();
            faults.messagesAfterGapMs = 0;
            if (moment == InFrontOfAnswer) {
                faults.messagesBeforeAnswer << message;
            } else {
                faults.messagesAfterAnswer << message;
                if (moment == JustAfterAnswer)
                    faults.messagesAfterGapMs = random.bounded(1, 20);
            }
        }
        fx.worker->AddOrder(BuildOrder(1, commands.at(orders % commands.size()), orders));
        ++orders;
        QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), orders, 8000);
    }
    for (int m = 0; m < MomentCount; ++m)
        QVERIFY2(moments[m] > 0, qPrintable(seedText));

    QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), int(sent.size()), 10000);
    QTest::qWait(300); // nothing comes twice
    QCOMPARE(fx.messages.size(), int(sent.size()));
    QStringList shown = Texts(fx.messages);
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, sent);
    for (const TDeviceMessage &m : std::as_const(fx.messages)) {
        QVERIFY2(m.Tim && !m.Damaged, qPrintable(m.Text));
    }

    // every order got its own answer
    QCOMPARE(fx.finished.size(), orders);
    for (int i = 0; i < orders; ++i) {
        const TOrder &done = fx.finished.at(i);
        QVERIFY2(done.Status == OrderAnswered, qPrintable(seedText + QStringLiteral(", order %1").arg(i)));
        QCOMPARE(done.TXTag, i);
        QCOMPARE(done.TXCount, 1);
        QCOMPARE(done.RXData, LinkFixture::referenceAnswer(commands.at(i % commands.size())));
    }
    QVERIFY(!fx.worker->ComError());
    QVERIFY(fx.logged(QStringLiteral("ERROR")).isEmpty());
}

// What the operator reads of a message line, and whether it is marked as damaged.
void TestWorkerMessages::checksumOfMessages_data()
{
    QTest::addColumn<QByteArray>("line"); // as sent, CR LF added
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tim");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QStringList>("errors"); // traffic-log entries of the sender ERROR

    const QByteArray good = SimServer::frame(QStringLiteral("TIM;Akku fast leer;")).chopped(2);
    QTest::newRow("good checksum") << good << "Akku fast leer" << true << false << QStringList{};
    QByteArray wrong = good;
    const int sum = FrameChecksum(good.chopped(5));
    wrong.replace(wrong.size() - 5, 5, QByteArray::number(sum + 3).rightJustified(5, '0'));
    QTest::newRow("wrong checksum")
        << wrong << "Akku fast leer" << true << true
        << QStringList{QStringLiteral("Checksum Mismatch! Expected: %1 - Got: %2").arg(sum + 3).arg(sum)};
    QTest::newRow("checksum not numeric") << QByteArray("TIM;Akku fast leer;0x3a1") << "Akku fast leer;0x3a1" << true
                                          << true << QStringList{"Checksum is not numeric: 0x3a1"};
    QTest::newRow("no checksum at all") << QByteArray("TIM;Akku") << "Akku" << true << true
                                        << QStringList{"Checksum is not numeric: ;Akku"};
    QTest::newRow("a line that is no message")
        << QByteArray("#noise\x7f") << "#noise<127>" << false << false << QStringList{};
}

void TestWorkerMessages::checksumOfMessages()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QFETCH(bool, tim);
    QFETCH(bool, damaged);
    QFETCH(QStringList, errors);

    LinkFixture fx;
    QVERIFY(fx.start(true));
    // the link is idle: the message is shown all the same
    fx.sim.device().sendRaw(line + "\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), 1, 5000);
    const TDeviceMessage m = fx.messages.first();
    QCOMPARE(m.Text, text);
    QCOMPARE(m.Tim, tim);
    QCOMPARE(m.Damaged, damaged);
    QStringList logged;
    for (const QByteArray &e : fx.logged(QStringLiteral("ERROR")))
        logged << QString::fromLatin1(e);
    QCOMPARE(logged, errors);
    QCOMPARE(DecodeDeviceMessage(line).Text, text);

    // the same line in front of an answer: shown once more, the answer is taken
    fx.sim.device().faults().noiseBefore = line + "\r\n";
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    QCOMPARE(fx.finished.first().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.first().TXCount, 1);
    QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), 2, 3000);
    QCOMPARE(fx.messages.last().Text, text);
}

// An answer with a message right behind it in one write, then the next order at once: the
// answer ends its order, the message is shown, and the next order gets its own answer.
void TestWorkerMessages::answerThenMessageKeepsTheAnswer()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    {
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        fx.sim.device().faults().messagesAfterAnswer << QStringLiteral("TIM;Probenahme gestartet;");
    }
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 1));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 2));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 8000);
    QCOMPARE(fx.finished[0].Status, int(OrderAnswered));
    QCOMPARE(fx.finished[0].RXData, LinkFixture::referenceAnswer(QStringLiteral("GID")));
    QCOMPARE(fx.finished[1].Status, int(OrderAnswered));
    QCOMPARE(fx.finished[1].RXData, LinkFixture::referenceAnswer(QStringLiteral("GIN")));
    QCOMPARE(fx.finished[0].TXCount + fx.finished[1].TXCount, 2);
    QTRY_COMPARE_WITH_TIMEOUT(fx.messages.size(), 1, 3000);
    QCOMPARE(fx.messages.first().Text, QStringLiteral("Probenahme gestartet"));
    QCOMPARE(fx.sim.device().receivedLog(), (QStringList{"GID", "GIN"}));
}

// Something that runs inside the write (here the write signal, as a failing write that takes
// the program offline would) clears the queue: the worker neither locks up nor writes the
// orders behind, and serves the next order.
void TestWorkerMessages::queueClearedInsideTheWrite()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    bool clearNow = true;
    QObject::connect(&fx.port, &TfRS232::dataSent, &fx.port, [&] {
        if (clearNow) {
            clearNow = false;
            fx.worker->ClearOrders();
        }
    });
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 1));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 2));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 10000);
    QCOMPARE(fx.finished.first().TXTag, 1);
    QCOMPARE(fx.worker->OrderCount(), 0);
    QTest::qWait(300);
    QCOMPARE(fx.finished.size(), 1);
    QCOMPARE(fx.sim.device().receivedLog(), QStringList{"GID"});

    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIS"), 3));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 8000);
    QCOMPARE(fx.finished.last().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.last().TXTag, 3);
}

// A read-out's chain: every report queues the next order, and now and then the pump puts a
// message in front of an answer or right behind it. Whichever thread took an answer, the
// windows see reports and messages in the order they came over the wire.
void TestWorkerMessages::chainKeepsTheWireOrder()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.worker->stop();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QString seedText = QStringLiteral("seed %1").arg(seed);
    constexpr int Orders = 150;
    const QStringList commands = {"GID", "GIN", "GIS", "GIO", "GIB"};
    QStringList seen, expected;
    // Decides what comes with order i's answer, and what the windows should see of it.
    const auto plan = [&](int i) {
        const QString answer = QStringLiteral("answer %1").arg(i);
        const QString text = QStringLiteral("Meldung %1").arg(i);
        const int moment = random.bounded(4);
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        SimFaults &faults = fx.sim.device().faults();
        faults.messagesAfterGapMs = 0;
        if (moment == 2) {
            faults.messagesBeforeAnswer << QStringLiteral("TIM;%1;").arg(text);
            expected << text << answer;
        } else if (moment == 3) {
            faults.messagesAfterAnswer << QStringLiteral("TIM;%1;").arg(text);
            expected << answer << text;
        } else {
            expected << answer; // most answers come alone, as in a read-out
        }
    };
    fx.worker = std::make_unique<TDeviceCommThread>(
        [&](const TOrder &o) {
            seen << QStringLiteral("answer %1").arg(o.TXTag);
            fx.finished.append(o);
            const int next = o.TXTag + 1;
            if (next < Orders) {
                plan(next);
                fx.worker->AddOrder(BuildOrder(0, commands.at(next % commands.size()), next));
            }
        },
        [&](const TDeviceMessage &m) { seen << m.Text; });
    ConnectWorkerToPort(*fx.worker, fx.port);
    fx.worker->start();
    plan(0);
    fx.worker->AddOrder(BuildOrder(0, commands.first(), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), Orders, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), expected.size(), 5000);
    QVERIFY2(seen == expected, qPrintable(seedText));
    for (int i = 0; i < Orders; ++i) {
        const TOrder &done = fx.finished.at(i);
        QVERIFY2(done.Status == OrderAnswered, qPrintable(seedText + QStringLiteral(", order %1").arg(i)));
        QCOMPARE(done.TXCount, 1);
        QCOMPARE(done.RXData, LinkFixture::referenceAnswer(commands.at(i % commands.size())));
    }
    // the answers that came alone took the main thread's short way
    QVERIFY(fx.worker->AnswersTakenOnMain() > 0);
    QVERIFY(!fx.worker->ComError());
}

QTEST_GUILESS_MAIN(TestWorkerMessages)
#include "tst_worker_messages.moc"
