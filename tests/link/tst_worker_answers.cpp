// The order worker with a pump that answers: good answers, damaged answers, device messages and
// noise on the line. Everything runs through the real serial port over a pseudo-terminal.
#include "linkfixture.h"

#include <QtTest>

using ByteList = QList<QByteArray>;

class TestWorkerAnswers : public QObject
{
    Q_OBJECT
private slots:
    void answered_data();
    void answered();
    void ordersInSequence();
    void wrongChecksumThenGood();
    void deviceMessageBeforeAnswer();
    void clearOrdersWhileIdle();
    void badInput_data();
    void badInput();
    void exceptionInCallback();
    void reportComesBeforeTheNextWrite_data();
    void reportComesBeforeTheNextWrite();
    void orderAfterAChainGoesOutAtOnce();
};

void TestWorkerAnswers::answered_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("tag");

    QTest::newRow("GID at once") << "GID" << 0 << 0 << 0;
    QTest::newRow("GIN after 2 s") << "GIN" << 2000 << 3 << 7;
    QTest::newRow("GIS after 2.5 s") << "GIS" << 2500 << 12 << -4;
}

void TestWorkerAnswers::answered()
{
    QFETCH(QString, command);
    QFETCH(int, delayMs);
    QFETCH(int, sender);
    QFETCH(int, tag);

    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.sim.device().faults().answerDelayMs = delayMs;
    const TOrder order = BuildOrder(sender, command, tag);
    fx.worker->AddOrder(order);
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);

    const TOrder &done = fx.finished.first();
    QCOMPARE(done.Status, int(OrderAnswered));
    QCOMPARE(done.TXCount, 1);
    QCOMPARE(done.Sender, sender);
    QCOMPARE(done.TXTag, tag);
    QCOMPARE(done.TXData, order.TXData);
    QCOMPARE(done.RXData, LinkFixture::referenceAnswer(command));
    QVERIFY(!fx.worker->ComError());
    QCOMPARE(fx.sim.device().receivedCount(command), 1);
    // The command line goes into the log as written, before the answer line.
    QCOMPARE(fx.logged(QStringLiteral("PC")), ByteList{order.TXData});
    QCOMPARE(fx.logged(QStringLiteral("DEVICE")).size(), 1);
    QVERIFY(fx.logged(QStringLiteral("DEVICE")).first().startsWith(done.RXData));
    QVERIFY(fx.logged(QStringLiteral("ERROR")).isEmpty());
    QVERIFY(fx.logged(QStringLiteral("DEBUG")).isEmpty());
}

void TestWorkerAnswers::ordersInSequence()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    const QStringList commands = {"GID", "GIN", "GIS", "GIO", "GIB"};
    for (int i = 0; i < commands.size(); ++i)
        fx.worker->AddOrder(BuildOrder(1, commands[i], i));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), int(commands.size()), 8000);
    QCOMPARE(fx.sim.device().receivedLog(), commands);
    for (int i = 0; i < commands.size(); ++i) {
        QCOMPARE(fx.finished[i].TXTag, i);
        QCOMPARE(fx.finished[i].Status, int(OrderAnswered));
        QCOMPARE(fx.finished[i].RXData, LinkFixture::referenceAnswer(commands[i]));
    }
    QCOMPARE(fx.worker->OrderCount(), 0);
}

void TestWorkerAnswers::wrongChecksumThenGood()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.sim.device().faults().wrongChecksumCount = 1;
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 10000);

    const TOrder &done = fx.finished.first();
    QCOMPARE(done.Status, int(OrderAnswered));
    QCOMPARE(done.TXCount, 2);
    QCOMPARE(done.RXData, LinkFixture::referenceAnswer(QStringLiteral("GID")));
    QCOMPARE(fx.sim.device().receivedCount(QStringLiteral("GID")), 2);
    const ByteList errors = fx.logged(QStringLiteral("ERROR"));
    QCOMPARE(errors.size(), 1);
    // The received number comes first, the computed sum second.
    const QRegularExpression re(QStringLiteral("^Checksum Mismatch! Expected: (\\d+) - Got: (\\d+)$"));
    const auto m = re.match(QString::fromLatin1(errors.first()));
    QVERIFY2(m.hasMatch(), errors.first().constData());
    QCOMPARE(m.captured(2).toInt(), FrameChecksum(done.RXData));
    QCOMPARE(m.captured(1).toInt(), FrameChecksum(done.RXData) + 1);
    QVERIFY(!fx.worker->ComError());
}

void TestWorkerAnswers::deviceMessageBeforeAnswer()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    const QString message = QStringLiteral("TIM;Akku schwach;");
    fx.sim.device().faults().answerDelayMs = 300;
    fx.sim.device().setExtraHandler([&](SimDevice &dev, const QStringList &, QString &) {
        dev.sendLine(message); // goes out before the delayed answer
        return false;
    });
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);

    QCOMPARE(fx.finished.first().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.first().TXCount, 1);
    QCOMPARE(fx.finished.first().RXData, LinkFixture::referenceAnswer(QStringLiteral("GID")));
    QCOMPARE(fx.debug.size(), 1);
    // The message's text, checked and without "TIM;" and the checksum, for display.
    QCOMPARE(fx.debug.first(), QStringLiteral("Akku schwach"));
    QVERIFY(fx.messages.first().Tim);
    QVERIFY(!fx.messages.first().Damaged);
}

void TestWorkerAnswers::clearOrdersWhileIdle()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.worker->ClearOrders();
    QCOMPARE(fx.worker->OrderCount(), 0);
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 5));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    QCOMPARE(fx.finished.first().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.first().TXCount, 1);
    QCOMPARE(fx.finished.first().TXTag, 5);
    QVERIFY(!fx.worker->ComError());
}

// Damaged or stray input on the line: the worker neither crashes nor hangs; what is no answer
// goes to the debug callback, a damaged answer costs one attempt.
void TestWorkerAnswers::badInput_data()
{
    QTest::addColumn<QByteArray>("stray");       // sent at once when the first command arrives
    QTest::addColumn<QByteArray>("glued");       // sent in front of the first answer, same write
    QTest::addColumn<QByteArray>("firstAnswer"); // replaces the first answer when not empty
    QTest::addColumn<int>("txCount");
    QTest::addColumn<QStringList>("debug");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("garbage line before the answer") << QByteArray("#\x01\x02garbage!\r\n") << QByteArray()
                                                    << QByteArray() << 1 << QStringList{"#garbage!"} << QStringList{};
    QTest::newRow("over-long line before the answer")
        << (QByteArray(120, 'X') + "\r\n") << QByteArray() << QByteArray() << 1
        << QStringList{QString(23, QLatin1Char('X'))} << QStringList{};
    const QByteArray glued =
        QByteArray("\xff\xfeZ")
        + SimServer::frame(QString::fromLatin1(LinkFixture::referenceAnswer(QStringLiteral("GID")))).chopped(2);
    QTest::newRow("garbage glued to the answer")
        << QByteArray() << QByteArray("\xff\xfeZ") << QByteArray() << 2
        << QStringList{RenderControlChars(QString::fromLatin1(glued))} << QStringList{};
    QTest::newRow("non-numeric checksum") << QByteArray() << QByteArray() << QByteArray("TID;1;2.4.1;x1y2z\r\n") << 2
                                          << QStringList{} << QStringList{"Checksum is not numeric: x1y2z"};
    QTest::newRow("five-digit line without separator")
        << QByteArray() << QByteArray() << QByteArray("12345\r\n") << 2 << QStringList{"12345"} << QStringList{};
}

void TestWorkerAnswers::badInput()
{
    QFETCH(QByteArray, stray);
    QFETCH(QByteArray, glued);
    QFETCH(QByteArray, firstAnswer);
    QFETCH(int, txCount);
    QFETCH(QStringList, debug);
    QFETCH(QStringList, errors);

    LinkFixture fx;
    QVERIFY(fx.start(true));
    {
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        fx.sim.device().faults().noiseBefore = glued;
        // The answer keeps its distance from stray lines: a line the worker has not taken yet
        // is replaced by the next one.
        fx.sim.device().faults().answerDelayMs = 300;
    }
    bool first = true;
    fx.sim.device().setExtraHandler([&](SimDevice &dev, const QStringList &, QString &answer) {
        if (!first)
            return false;
        first = false;
        if (!stray.isEmpty())
            dev.sendRaw(stray);
        if (firstAnswer.isEmpty())
            return false;
        dev.sendRaw(firstAnswer);
        answer.clear();
        return true; // no regular answer this time
    });
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 10000);

    const TOrder &done = fx.finished.first();
    QCOMPARE(done.Status, int(OrderAnswered));
    QCOMPARE(done.TXCount, txCount);
    QCOMPARE(done.RXData, LinkFixture::referenceAnswer(QStringLiteral("GID")));
    QCOMPARE(fx.debug, debug);
    QStringList loggedErrors;
    for (const QByteArray &e : fx.logged(QStringLiteral("ERROR")))
        loggedErrors << QString::fromLatin1(e);
    QCOMPARE(loggedErrors, errors);

    // The link is still good for the next order.
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 8000);
    QCOMPARE(fx.finished.last().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.last().TXCount, 1);
}

void TestWorkerAnswers::exceptionInCallback()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    // Replace the worker by one whose report throws for the first order.
    fx.worker->stop();
    int calls = 0;
    fx.worker = std::make_unique<TDeviceCommThread>(
        [&](const TOrder &o) {
            ++calls;
            if (calls == 1)
                throw std::runtime_error("window gone");
            fx.finished.append(o);
        },
        [](const TDeviceMessage &) {});
    ConnectWorkerToPort(*fx.worker, fx.port);
    fx.worker->SetLog([&](const QString &s, const QByteArray &d) { fx.log.append({s, d}); }, [] { return true; });
    fx.worker->start();
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    QCOMPARE(calls, 2);
    QCOMPARE(fx.finished.first().TXTag, 1);
    QCOMPARE(fx.finished.first().Status, int(OrderAnswered));
    const ByteList errors = fx.logged(QStringLiteral("ERROR"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("runtime_error: window gone"), errors.first().constData());
}

// The next order is written right behind the previous one's report, but only after it: what the
// report does to the queue (a window queues its next question, the program goes offline and
// clears it) decides what goes out next.
void TestWorkerAnswers::reportComesBeforeTheNextWrite_data()
{
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("queue");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("the report queues one more") << false << true << QStringList{"GID", "GIN", "GIS"};
    QTest::newRow("the report clears the queue") << true << false << QStringList{"GID"};
    QTest::newRow("the report clears and queues") << true << true << QStringList{"GID", "GIS"};
}

void TestWorkerAnswers::reportComesBeforeTheNextWrite()
{
    QFETCH(bool, clear);
    QFETCH(bool, queue);
    QFETCH(QStringList, written);
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.worker->stop();
    fx.worker = std::make_unique<TDeviceCommThread>(
        [&](const TOrder &o) {
            fx.finished.append(o);
            if (fx.finished.size() != 1)
                return;
            if (clear)
                fx.worker->ClearOrders();
            if (queue)
                fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIS"), 2));
        },
        [](const TDeviceMessage &) {});
    ConnectWorkerToPort(*fx.worker, fx.port);
    fx.worker->start();
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), int(written.size()), 8000);
    // an order queued afterwards marks the end: everything before it has gone out or never will
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIO"), 3));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), int(written.size()) + 1, 8000);
    QCOMPARE(fx.sim.device().receivedLog(), written + QStringList{QStringLiteral("GIO")});
    for (int i = 0; i < fx.finished.size(); ++i) {
        QCOMPARE(fx.finished[i].Status, int(OrderAnswered));
        QCOMPARE(fx.finished[i].RXData, LinkFixture::referenceAnswer(fx.sim.device().receivedLog().at(i)));
    }
    QVERIFY(!fx.worker->ComError());
}

// A chain of orders answered on the main thread ends with an empty queue. An order queued a
// moment later goes out at once; the worker does not sleep through an answer window first.
void TestWorkerAnswers::orderAfterAChainGoesOutAtOnce()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    const QStringList commands = {"GID", "GIN", "GIS", "GIO", "GIB", "GID"};
    for (int round = 0; round < 3; ++round) {
        const int before = int(fx.finished.size());
        for (int i = 0; i < commands.size(); ++i)
            fx.worker->AddOrder(BuildOrder(0, commands[i], i));
        QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), before + int(commands.size()), 8000);
        QTest::qWait(100 + 100 * round);

        QElapsedTimer wait;
        wait.start();
        fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 99));
        QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), before + int(commands.size()) + 1, 8000);
        QVERIFY2(wait.elapsed() < TDeviceCommThread::AnswerWindowMs / 3, qPrintable(QString::number(wait.elapsed())));
        QCOMPARE(fx.finished.last().TXTag, 99);
        QCOMPARE(fx.finished.last().Status, int(OrderAnswered));
    }
    QVERIFY(fx.worker->AnswersTakenOnMain() > 0);
    QVERIFY(!fx.worker->ComError());
}

QTEST_GUILESS_MAIN(TestWorkerAnswers)
#include "tst_worker_answers.moc"
