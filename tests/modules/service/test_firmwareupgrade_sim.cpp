// The firmware upgrade without a window: the operation alone against the simulated pump's loader
// over a pseudo-terminal, through the real serial port and order worker. Its owner here is the
// test: it forwards the answers of the upgrade's orders and a 50 ms tick, as the window does.
#include "families/loader.h"
#include "firmwareupgrade.h"
#include "simlinkrig.h"
#include "test_intelhex_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("TfUpdate", text);
}

} // namespace

class TestFirmwareUpgradeSim : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir FDir;
    std::unique_ptr<SimLinkShell> shell;
    std::unique_ptr<TFirmwareUpgrade> op;
    QTimer tick;

    SimLoaderFamily *loader() { return shell->sim.device().family<SimLoaderFamily>(); }

    QString writeFirmware(const QByteArray &data, const QString &name)
    {
        const QString path = FDir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(HexWriter::File(0, data, 32)) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    void startLink(bool online)
    {
        shell = std::make_unique<SimLinkShell>();
        QVERIFY2(shell->start(), qPrintable(shell->sim.lastError() + shell->port.GetLastPortError()));
        shell->RecordingShell::port = &shell->port;
        shell->info.DeviceOnline = online;
        op = std::make_unique<TFirmwareUpgrade>(*shell, 3);
        shell->onFinished = [this](const TOrder &o) {
            if (o.Sender == 3)
                op->RXData(o.Status, o.TXTag, FromDeviceBytes(o.RXData));
        };
        connect(&tick, &QTimer::timeout, op.get(), [this] { op->Tick(shell->ClockMs()); });
        tick.start(50);
    }

    // What every end of the loader dialogue leaves: the link given back, line mode, offline.
    void verifyCleanEnd()
    {
        QCOMPARE(op->Step(), int(TFirmwareUpgrade::StepIdle));
        QVERIFY(!op->isRunning());
        QVERIFY(!shell->LinkBlocked());
        QVERIFY(shell->connectCount >= 1);
        QCOMPARE(shell->port.PendingCount(), 0);
        QVERIFY(!shell->info.DeviceOnline);
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }
    void cleanup()
    {
        tick.stop();
        op.reset();
        shell.reset();
    }

    // A 128 KiB image lands byte for byte in the pump, which is announced with "SAR" first.
    void wholeImageArrives()
    {
        startLink(true);
        const QByteArray data = HexWriter::Pattern(SimLoaderFamily::ImageSize, 77);
        op->SetFileName(writeFirmware(data, QStringLiteral("full.hex")));
        QSignalSpy started(op.get(), &TOperation::started);
        QSignalSpy finished(op.get(), &TOperation::finished);
        QSignalSpy progress(op.get(), &TOperation::progress);
        QVERIFY(op->start());
        QCOMPARE(started.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(op->state(), TOperation::State::Succeeded);
        QVERIFY(op->errorString().isEmpty());
        QVERIFY(progress.count() > 10);
        QCOMPARE(op->progressTotal(), 100);

        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        QCOMPARE(loader()->image.size(), data.size());
        QVERIFY(loader()->image == data);
        QCOMPARE(loader()->finishCount, 1);
        QCOMPARE(loader()->checksum, int(op->TransferChecksum()));
        QCOMPARE(shell->sim.device().receivedCount(QStringLiteral("SAR")), 1);
        verifyCleanEnd();
    }

    // The adapter is pulled in the middle of the transfer: the upgrade fails, gives the link back
    // in line mode, and the pump never got the command to start a half-written firmware.
    void pulledAdapterFails()
    {
        startLink(true);
        op->SetFileName(writeFirmware(HexWriter::Pattern(0x8000, 9), QStringLiteral("pulled.hex")));
        {
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            shell->sim.device().faults().paced = true;
        }
        bool pulled = false;
        connect(op.get(), &TOperation::progress, this, [&](int done, int) {
            if (done >= 15 && !pulled) {
                pulled = true;
                shell->sim.unplug(500);
            }
        });
        QSignalSpy finished(op.get(), &TOperation::finished);
        QVERIFY(op->start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QVERIFY(pulled);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(op->state(), TOperation::State::Failed);
        QVERIFY(!op->errorString().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(shell->sim.isPlugged(), 5000);
        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        QCOMPARE(loader()->finishCount, 0);
        verifyCleanEnd();
    }

    // Faults of the loader and the operator's cancel: each ends the run with its own state and
    // reason, and the link is given back.
    void endsOnFaultsAndCancel_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("error");
        QTest::newRow("no greeting") << QStringLiteral("silentGreeting") << int(TOperation::State::Failed)
                                     << Tr("Zeitüberschreitung beim Empfang - Abbruch");
        QTest::newRow("silent from block 3")
            << QStringLiteral("silent3") << int(TOperation::State::Failed) << Tr("Schließe COM-Port");
        QTest::newRow("block refused") << QStringLiteral("nak5") << int(TOperation::State::Failed)
                                       << Tr("Unbekannter Fehler aufgetreten");
        QTest::newRow("pump refuses the loader") << QStringLiteral("tar1") << int(TOperation::State::Failed)
                                                 << Tr("Zeitüberschreitung beim Empfang - Abbruch");
        QTest::newRow("cancel") << QStringLiteral("cancel") << int(TOperation::State::Cancelled)
                                << Tr("Aktualisierung abgebrochen");
    }
    void endsOnFaultsAndCancel()
    {
        QFETCH(QString, fault);
        QFETCH(int, state);
        QFETCH(QString, error);
        startLink(true);
        op->SetFileName(writeFirmware(HexWriter::Pattern(0x10000, 3), QStringLiteral("fault.hex")));
        {
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            SimLoaderFamily *l = loader();
            if (fault == QLatin1String("silentGreeting"))
                l->silentGreeting = true;
            else if (fault == QLatin1String("silent3"))
                l->silentFromBlock = 3;
            else if (fault == QLatin1String("nak5"))
                l->nakAtBlock = 5;
            else if (fault == QLatin1String("tar1"))
                l->tarValue = 1;
        }
        if (fault == QLatin1String("cancel"))
            connect(op.get(), &TOperation::progress, op.get(), [&](int done, int) {
                if (done >= 10)
                    op->cancel();
            });
        QSignalSpy finished(op.get(), &TOperation::finished);
        QVERIFY(op->start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(int(op->state()), state);
        QCOMPARE(op->errorString(), error);
        verifyCleanEnd();
        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        if (fault == QLatin1String("cancel"))
            QVERIFY(loader()->endReceived);
    }

    // A start that cannot begin is refused with its reason and touches neither link nor pump.
    void refusedStart()
    {
        startLink(true);
        op->SetFileName(FDir.filePath(QStringLiteral("missing.hex")));
        QSignalSpy started(op.get(), &TOperation::started);
        QVERIFY(!op->start());
        QCOMPARE(started.count(), 0);
        QCOMPARE(op->state(), TOperation::State::Idle);
        QCOMPARE(op->errorString(), Tr("Firmwaredatei nicht vorhanden"));
        QCOMPARE(shell->blockCount, 0);
        QVERIFY(shell->info.DeviceOnline);
    }
};

QTEST_GUILESS_MAIN(TestFirmwareUpgradeSim)
#include "test_firmwareupgrade_sim.moc"
