// The pump vanishes in the middle of an order (its adapter is pulled) and comes back.
#include "linkfixture.h"

#include <QTemporaryDir>
#include <QtTest>

class TestWorkerUnplug : public QObject
{
    Q_OBJECT
private slots:
    void unplugMidOrder();
    void orderStaysInItsConnection();
};

void TestWorkerUnplug::unplugMidOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("pump"));

    LinkFixture fx;
    QVERIFY2(fx.start(true, link), qPrintable(fx.sim.lastError() + fx.port.GetLastPortError()));
    QSignalSpy failed(&fx.port, &TfRS232::portFailed);
    fx.sim.device().faults().answerDelayMs = 1000;
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GID"), 0));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.sim.device().receivedCount(QStringLiteral("GID")), 1, 5000);
    fx.sim.unplug(); // before the answer leaves

    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 1, 15000);
    const TOrder &done = fx.finished.first();
    QCOMPARE(done.Status, int(OrderFailed));
    QVERIFY(done.TXCount >= 1);
    QVERIFY(fx.worker->ComError());
    QCOMPARE(fx.worker->OrderCount(), 0);
    QVERIFY(!failed.isEmpty());
    QVERIFY(!fx.port.PortIsOpen());
    QVERIFY(!fx.port.GetLastPortError().isEmpty());
    QVERIFY(!fx.logged(QStringLiteral("ERROR")).isEmpty());
    QTest::qWait(200);
    QCOMPARE(fx.finished.size(), 1);

    // Plugged in again: the program reopens by the same name and the link works.
    const int generation = fx.sim.plugGeneration();
    fx.sim.plugIn();
    QVERIFY(fx.sim.plugGeneration() > generation);
    QCOMPARE(QFileInfo(link).symLinkTarget(), fx.sim.slavePath());
    fx.sim.device().faults().answerDelayMs = 0;
    QVERIFY2(fx.port.OpenPort(link), qPrintable(fx.port.GetLastPortError()));
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 2));
    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 8000);
    QCOMPARE(fx.finished.last().Status, int(OrderAnswered));
    QCOMPARE(fx.finished.last().TXTag, 2);
    QCOMPARE(fx.finished.last().RXData, LinkFixture::referenceAnswer(QStringLiteral("GIN")));
    QVERIFY(!fx.worker->ComError());
}

// The adapter is pulled while an order waits for its answer and is plugged in again (maybe with
// another pump) before the answer window ends: the order is not repeated in the new connection,
// and the order queued for the new connection is neither cleared nor delayed by its failure.
void TestWorkerUnplug::orderStaysInItsConnection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("pump"));

    LinkFixture fx;
    QVERIFY2(fx.start(true, link), qPrintable(fx.sim.lastError() + fx.port.GetLastPortError()));
    {
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        fx.sim.device().faults().silentCodes.insert(QStringLiteral("GIB"));
    }
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIB"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(fx.sim.device().receivedCount(QStringLiteral("GIB")), 1, 5000);
    fx.sim.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!fx.port.PortIsOpen(), 5000);
    {
        std::lock_guard<std::recursive_mutex> lk(fx.sim.device().mutex());
        fx.sim.device().faults().silentCodes.clear();
    }
    fx.sim.device().clearReceived();
    fx.sim.plugIn();
    QVERIFY2(fx.port.OpenPort(link), qPrintable(fx.port.GetLastPortError()));
    QVERIFY(fx.finished.isEmpty()); // the first order's answer window is still open
    fx.worker->AddOrder(BuildOrder(0, QStringLiteral("GIN"), 2));

    QTRY_COMPARE_WITH_TIMEOUT(fx.finished.size(), 2, 10000);
    QCOMPARE(fx.finished.at(0).TXTag, 1);
    QCOMPARE(fx.finished.at(0).Status, int(OrderFailed));
    QCOMPARE(fx.finished.at(0).TXCount, 1);
    QCOMPARE(fx.finished.at(1).TXTag, 2);
    QCOMPARE(fx.finished.at(1).Status, int(OrderAnswered));
    const QStringList received = fx.sim.device().receivedLog();
    QCOMPARE(received.size(), 1);
    QVERIFY2(received.value(0).startsWith(QLatin1String("GIN")), qPrintable(received.join(QLatin1Char(' '))));
    QVERIFY(!fx.worker->ComError());
}

QTEST_GUILESS_MAIN(TestWorkerUnplug)
#include "tst_worker_unplug.moc"
