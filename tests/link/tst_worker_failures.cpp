// The order worker when orders fail: no answer, port closed, queue cleared from outside.
// These cases wait out real answer windows of three seconds.
#include "linkfixture.h"

#include <QtTest>

using ByteList = QList<QByteArray>;

class TestWorkerFailures : public QObject
{
    Q_OBJECT
private slots:
    void noAnswer_data();
    void noAnswer();
    void portClosed();
    void clearedWhileWaiting();
    void stopWhileWaiting();
    void stopWithPendingStep();
    void silentOrderInAChain_data();
    void silentOrderInAChain();
};

void TestWorkerFailures::noAnswer_data()
{
    QTest::addColumn<QStringList>("queued"); // the first one gets no answer

    QTest::newRow("single order") << QStringList{"GIS"};
    QTest::newRow("three orders, the first fails") << QStringList{"GIS", "GIN", "GIO"};
}

void TestWorkerFailures::noAnswer()
{
    QFETCH(QStringList, queued);

    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.sim.device().faults().silentCodes.insert(queued.first());
    for (int i = 0; i < queued.size(); ++i)
        fx.worker->AddOrder(BuildOrder(2, queued[i], i));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 15000);

    const TOrder &done = fx.finished.first();
    QCOMPARE(done.Status, int(OrderFailed));
    QCOMPARE(done.TXCount, 2);
    QCOMPARE(done.TXTag, 0);
    QVERIFY(done.RXData.isEmpty());
    QVERIFY(fx.worker->ComError());
    QCOMPARE(fx.worker->OrderCount(), 0);

    // The command went out twice, one answer window apart; nothing else was sent.
    const QList<qint64> times = fx.sim.device().receivedTimes();
    QCOMPARE(fx.sim.device().receivedLog(), (QStringList{queued.first(), queued.first()}));
    const qint64 gap = times.at(1) - times.at(0);
    QVERIFY2(gap >= TDeviceCommThread::AnswerWindowMs - 100, qPrintable(QString::number(gap)));
    QVERIFY2(gap < 2 * TDeviceCommThread::AnswerWindowMs, qPrintable(QString::number(gap)));
    QCOMPARE(fx.logged(QStringLiteral("DEBUG")), (ByteList{"Timeout", "Timeout"}));
    QCOMPARE(fx.logged(QStringLiteral("PC")), (ByteList{done.TXData, done.TXData}));

    // The orders behind it are neither written nor reported.
    QTest::qWait(500);
    QCOMPARE(fx.finished.size(), 1);
    QCOMPARE(fx.sim.device().receivedLog().size(), 2);

    // The next order is taken normally and clears the error flag.
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 9));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 8000);
    QCOMPARE(fx.finished.last().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.last().TXCount, 1);
    QVERIFY(!fx.worker->ComError());
}

void TestWorkerFailures::portClosed()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    QVERIFY(fx.port.OpenPort(QString()));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 5000);
    QCOMPARE(fx.finished.first().Status, int(OrderFailed));
    QCOMPARE(fx.finished.first().TXCount, 0);
    QVERIFY(fx.worker->ComError());
    QCOMPARE(fx.worker->OrderCount(), 0);
    QVERIFY(fx.logged(QStringLiteral("PC")).isEmpty());
    QTest::qWait(200);
    QCOMPARE(fx.finished.size(), 1);
    QCOMPARE(fx.sim.device().receivedLog().size(), 0);
}

void TestWorkerFailures::clearedWhileWaiting()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.sim.device().faults().silentCodes.insert(QStringLiteral("GIS"));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIS"), 0));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.sim.device().receivedCount(QStringLiteral("GIS")), 1, 5000);
    fx.worker->ClearOrders(); // as a port search does
    QCOMPARE(fx.worker->OrderCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    QCOMPARE(fx.finished.first().Status, int(OrderFailed));
    QCOMPARE(fx.finished.first().TXCount, 1); // the second attempt is not written
    QVERIFY(fx.worker->ComError());
    QTest::qWait(200);
    QCOMPARE(fx.sim.device().receivedLog(), QStringList{"GIS"});
    QCOMPARE(fx.finished.size(), 1);
}

// Shutting down while an answer is awaited: the worker leaves at once and reports nothing.
void TestWorkerFailures::stopWhileWaiting()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.sim.device().faults().silentCodes.insert(QStringLiteral("GIS"));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIS"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(fx.sim.device().receivedCount(QStringLiteral("GIS")), 1, 5000);
    fx.worker->stop();
    QVERIFY(!fx.worker->isRunning());
    QTest::qWait(100);
    QVERIFY(fx.finished.isEmpty());
}

// Shutting down while the worker waits for the main thread (which is busy with the shutdown
// itself): no deadlock, and the abandoned step never runs.
void TestWorkerFailures::stopWithPendingStep()
{
    LinkFixture fx;
    QVERIFY(fx.start(true));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // no event loop: the step stays pending
    fx.worker->stop();
    QVERIFY(!fx.worker->isRunning());
    QTest::qWait(200);
    QVERIFY(fx.finished.isEmpty());
    QVERIFY(fx.logged(QStringLiteral("PC")).isEmpty());
    QCOMPARE(fx.sim.device().receivedLog().size(), 0);

    // The order in progress is gone with the shutdown; a restarted worker serves new orders.
    fx.worker->start();
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 3));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 8000);
    QCOMPARE(fx.finished.first().TXTag, 3);
    QCOMPARE(fx.finished.first().Status, int(OrderAnswered));
}

// Orders answered one after the other are reported and followed on the main thread while the
// worker sleeps. An order deep in such a chain that gets no answer still has exactly one answer
// window from its own write: neither one counted from an earlier order nor from when the worker
// woke up.
void TestWorkerFailures::silentOrderInAChain_data()
{
    QTest::addColumn<int>("answered"); // orders answered before the silent one, 100 ms each

    QTest::newRow("chain shorter than a window") << 8;
    QTest::newRow("chain longer than a window") << 40;
}

void TestWorkerFailures::silentOrderInAChain()
{
    QFETCH(int, answered);

    LinkFixture fx;
    QVERIFY(fx.start(true));
    {
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        fx.sim.device().faults().silentCodes.insert(QStringLiteral("GIS"));
        fx.sim.device().faults().answerDelayMs = 100;
    }
    QStringList queued;
    for (int i = 0; i < answered; ++i)
        queued << QStringLiteral("GID");
    queued << QStringLiteral("GIS") << QStringLiteral("GIN") << QStringLiteral("GIO");
    for (int i = 0; i < queued.size(); ++i)
        fx.worker->AddOrder(BuildOrder(0, queued[i], i));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), answered + 1, answered * 100 + 15000);

    for (int i = 0; i < answered; ++i) {
        QCOMPARE(fx.finished[i].Status, int(OrderAnswered));
        QCOMPARE(fx.finished[i].TXCount, 1);
    }
    const TOrder &silent = fx.finished.last();
    QCOMPARE(silent.TXTag, answered);
    QCOMPARE(silent.Status, int(OrderFailed));
    QCOMPARE(silent.TXCount, 2);
    QVERIFY(fx.worker->ComError());
    QCOMPARE(fx.worker->OrderCount(), 0);
    // the chain really ran on the main thread
    QVERIFY(fx.worker->AnswersTakenOnMain() >= quint64(answered - 1));

    const QStringList received = fx.sim.device().receivedLog();
    QCOMPARE(received, queued.mid(0, answered) + QStringList({"GIS", "GIS"}));
    const QList<qint64> times = fx.sim.device().receivedTimes();
    const qint64 gap = times.at(answered + 1) - times.at(answered);
    QVERIFY2(gap >= TDeviceCommThread::AnswerWindowMs - 100, qPrintable(QString::number(gap)));
    QVERIFY2(gap <= TDeviceCommThread::AnswerWindowMs + 400, qPrintable(QString::number(gap)));
    QCOMPARE(fx.logged(QStringLiteral("DEBUG")), (ByteList{"Timeout", "Timeout"}));

    QTest::qWait(300);
    QCOMPARE(fx.finished.size(), answered + 1);
    QCOMPARE(fx.sim.device().receivedLog().size(), answered + 2);
}

QTEST_GUILESS_MAIN(TestWorkerFailures)
#include "tst_worker_failures.moc"
