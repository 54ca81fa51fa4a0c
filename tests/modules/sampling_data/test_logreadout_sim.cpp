// The log read-out as an operation without a window: against the simulated pump through the real
// serial port and order worker. The test is the operation's owner: it hands it the answers of its
// orders and, where the monitor would, the news that the link is gone.
#include "logreadoutoperation.h"
#include "simlinkrig.h"

#include "families/samplelog.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Every order the operation queues carries this sender; the shell's onFinished hook below uses it
// to pick out the answers that belong to the operation.
constexpr int Sender = int(ClientId::SamplingData);

// Builds a record whose log covers count entries from address start, so record 20 with start 300
// and count 60 spans addresses 300..359.
T_SAMPLEDATA RecordWithLog(int number, int start, int count)
{
    T_SAMPLEDATA r;
    r.uiNummer = number;
    r.uiLogStartAddress = start;
    r.uiLogCount = count;
    return r;
}

// Two samplings: the older one's log 300..359, a newer one that reused the memory from 340 on.
QList<SimLogRun> TwoRuns()
{
    // The older run: from its start, entry n of its window is timed n × 120 s later.
    SimLogRun older;
    older.startAddress = 300;
    older.count = 60;
    older.start = QDateTime(QDate(2024, 3, 4), QTime(9, 30, 0));
    older.intervalSeconds = 120;
    older.flow[0] = 2.5;
    older.flow[1] = 0.75;
    older.flowFlag[0] = 1;
    older.flowFlag[1] = 3;
    older.temperatureRaw = 2982; // 25.0 °C
    // The test expects these raw values to read as 51.2 % humidity and 987.6 hPa, and the newer
    // run's values as 88.0 % and 1025.0 hPa.
    older.humidityRaw = 512;
    older.pressureRaw = 9876;
    // Starting at 340, the newer run overwrites addresses 340..359 of the older window, so those
    // addresses answer with the newer run's data.
    SimLogRun newer;
    newer.startAddress = 340;
    newer.count = 30;
    newer.start = QDateTime(QDate(2024, 3, 6), QTime(14, 0, 0));
    newer.intervalSeconds = 60;
    newer.flow[0] = 1.25;
    newer.flow[1] = 0.0;
    newer.flowFlag[0] = 0;
    newer.flowFlag[1] = 0;
    newer.temperatureRaw = 2712; // -2.0 °C
    newer.humidityRaw = 880;
    newer.pressureRaw = 10250;
    return {older, newer};
}

} // namespace

class TestLogReadoutSim : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SimLinkShell> shell;
    QList<T_SAMPLEDATA> records;
    std::unique_ptr<TLogReadoutOperation> op;

    // Each test builds a fresh rig, so no commands, faults or handlers are carried over from
    // another test.
    void startLink()
    {
        shell = std::make_unique<SimLinkShell>();
        shell->offlineOnFailure = true;
        shell->setFirmware(QStringLiteral("2.4.0"));
        {
            // The device is changed under its recursive mutex, and before start(), so the link
            // never sees it without the runs.
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            shell->sim.device().family<SimSampleLogFamily>()->setRuns(TwoRuns());
        }
        QVERIFY2(shell->start(), qPrintable(shell->sim.lastError() + shell->port.GetLastPortError()));
        // The newest record comes first: offering 20 makes it index 1, with record 21 ahead of it
        // as the next newer record.
        records = {RecordWithLog(21, 340, 30), RecordWithLog(20, 300, 60)};
        op = std::make_unique<TLogReadoutOperation>(*shell, Sender, records);
        // Set after op exists because the hook dereferences op; answers to orders from other
        // senders are ignored.
        shell->onFinished = [this](const TOrder &o) {
            if (o.Sender != Sender)
                return;
            op->RXData(o.Status, o.TXTag, FromDeviceBytes(o.RXData));
        };
    }

    // Offers the record with this number for reading, as the window's row selection does.
    bool offer(int number) { return op->Readout().UpdateLogActions(true, number, false); }

private slots:
    // op is reset first because it was built on *shell and must not outlive it.
    void cleanup()
    {
        op.reset();
        shell.reset();
    }

    // The entries read are the simulated pump's log, value by value: the older sampling's own
    // entries up to where the newer one reused the memory, then the newer one's.
    void readsTheRecordsLog()
    {
        startLink();
        // Without an offered record StartRecordLog is refused, as the refused test shows.
        QVERIFY(offer(20));
        QSignalSpy started(op.get(), &TOperation::started);
        QSignalSpy finished(op.get(), &TOperation::finished);
        QSignalSpy progress(op.get(), &TOperation::progress);
        QVERIFY(op->StartRecordLog());
        QCOMPARE(op->StartText(), QString::fromUtf8("Datenübertragung gestartet ..."));
        QVERIFY(op->isRunning());
        // The read-out runs through the real port and order worker, so the test waits, for up to
        // 60 s, rather than expecting a synchronous result.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(op->state(), TOperation::State::Succeeded);
        QVERIFY(finished.at(0).at(0).toBool());
        QVERIFY(op->errorString().isEmpty());
        // 60 is record 20's uiLogCount: one entry per address.
        QCOMPARE(op->progressDone(), 60);
        QCOMPARE(op->progressTotal(), 60);
        QCOMPARE(progress.last().at(0).toInt(), 60);

        // Exactly one GDN command per address, in ascending order, with no retries or other
        // commands in between.
        QStringList expectedCommands;
        for (int a = 300; a < 360; ++a)
            expectedCommands << QStringLiteral("GDN;%1").arg(a);
        QCOMPARE(shell->commandTexts(), expectedCommands);

        const TLogFinish &f = op->Finish();
        QCOMPARE(f.how, int(TLogFinish::Complete));
        QCOMPARE(f.count, 60);
        QVERIFY(f.exportNow);
        QVERIFY(!f.alarm);
        QCOMPARE(f.message, QStringLiteral("Es wurden 60 Sätze eingelesen"));
        // the next newer record first, then the record read
        QCOMPARE(f.records.size(), 2);
        QCOMPARE(f.recordIndex, 1);
        QCOMPARE(f.records.at(0).uiNummer, 21);
        const QList<T_SAMPLELOG> &entries = f.records.at(1).aSL;
        QCOMPARE(entries.size(), 60);
        QCOMPARE(records.at(1).aSL.size(), 60); // the window's record got them as well

        // Worked example: address 310 belongs to the older run, 09:30 + 10 × 120 s = 09:50:00 on
        // 04.03.2024; address 345 belongs to the newer run, 14:00 + 5 × 60 s = 14:05:00 on
        // 06.03.2024.
        const QList<SimLogRun> runs = TwoRuns();
        for (int k = 0; k < 60; ++k) {
            const int address = 300 + k;
            const bool reused = address >= 340;
            const SimLogRun &run = runs.at(reused ? 1 : 0);
            const QDateTime when = run.start.addSecs(qint64(address - run.startAddress) * run.intervalSeconds);
            const T_SAMPLELOG &e = entries.at(k);
            QCOMPARE(e.iNr, address);
            QCOMPARE(e.sDate, when.toString(QStringLiteral("dd.MM.yyyy")));
            QCOMPARE(e.sTime, when.toString(QStringLiteral("HH:mm:ss")));
            QCOMPARE(e.sFlow[0], reused ? 1.25f : 2.5f);
            QCOMPARE(e.sFlow[1], reused ? 0.0f : 0.75f);
            QCOMPARE(e.iFlowFlag[0], reused ? 0 : 1);
            QCOMPARE(e.iFlowFlag[1], reused ? 0 : 3);
            QCOMPARE(e.sTemperature, reused ? -2.0f : 25.0f);
            QCOMPARE(e.sHumidity, reused ? 88.0f : 51.2f);
            QCOMPARE(e.sAirPressure, reused ? 1025.0f : 987.6f);
        }

        // While the window exports these entries, no new read-out starts.
        QVERIFY(offer(20));
        // clear() empties the shell's command record, so the empty list checked below proves the
        // refused start queued nothing.
        op->Readout().BeginExport();
        shell->clear();
        QVERIFY(!op->StartRecordLog());
        QCOMPARE(op->errorString(), QStringLiteral("Die Log-Daten werden noch exportiert"));
        // A refused start leaves the state of the previous run untouched.
        QCOMPARE(op->state(), TOperation::State::Succeeded);
        QCOMPARE(started.count(), 1);
        QVERIFY(shell->commands.isEmpty());
        // Ends the export begun above.
        op->Readout().EndExport();
    }

    void endsEarly_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("fullLog");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        // %1 is filled in with the number of entries that arrived before the read-out ended.
        const QString offline = QStringLiteral("Pumpe ist offline nach %1 Sätzen");
        const QString aborted = QStringLiteral("Benutzerabbruch nach %1 Sätzen");
        const int failed = int(TOperation::State::Failed);
        QTest::newRow("no answer at 310") << QStringLiteral("silent") << false << failed << offline;
        QTest::newRow("adapter pulled") << QStringLiteral("unplug") << false << failed << offline;
        QTest::newRow("offline reported") << QStringLiteral("offline") << false << failed << offline;
        QTest::newRow("cancelled") << QStringLiteral("cancel") << false << int(TOperation::State::Cancelled) << aborted;
        // The same cancel, but over the whole memory rather than one record's window.
        QTest::newRow("whole memory cancelled")
            << QStringLiteral("cancel") << true << int(TOperation::State::Cancelled) << aborted;
    }
    void endsEarly()
    {
        QFETCH(QString, fault);
        QFETCH(bool, fullLog);
        QFETCH(int, state);
        QFETCH(QString, message);
        startLink();
        if (fault == QLatin1String("silent")) {
            // The handler gives only GDN;310 an empty answer and returns false for every other
            // command, so the read-out stops after addresses 300..309.
            shell->sim.device().setExtraHandler([](SimDevice &, const QStringList &f, QString &answer) {
                if (f.value(0) == "GDN" && f.value(1) == "310") {
                    answer.clear();
                    return true;
                }
                return false;
            });
        } else {
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            // The delay keeps the read-out running long enough for the fault to strike mid-way.
            shell->sim.device().faults().answerDelayMs = 20; // so that the read-out is still running
        }
        bool acted = false;
        // The fault acts once, at the first progress report with at least 3 entries done; acted
        // keeps later reports from repeating it.
        connect(op.get(), &TOperation::progress, op.get(), [&](int done, int) {
            if (done < 3 || acted)
                return;
            acted = true;
            if (fault == QLatin1String("unplug")) {
                shell->sim.unplug();
            } else if (fault == QLatin1String("offline")) {
                // Does what the monitor would: marks the device offline and tells the operation.
                shell->info.DeviceOnline = false;
                op->SetOnline(false);
            } else if (fault == QLatin1String("cancel")) {
                op->cancel();
            }
        });
        QSignalSpy finished(op.get(), &TOperation::finished);
        if (fullLog) {
            QVERIFY(op->StartFullLog());
            QCOMPARE(records.size(), 1); // the whole memory goes into the first record
        } else {
            QVERIFY(offer(20));
            QVERIFY(op->StartRecordLog());
        }
        // Every row ends the read-out early, so finished comes once and reports failure.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(int(op->state()), state);
        QVERIFY(!finished.at(0).at(0).toBool());

        const TLogFinish &f = op->Finish();
        const int n = f.count;
        // The entries read end up in the last record; with one record that is the same as the
        // first.
        QCOMPARE(f.records.constLast().aSL.size(), n);
        QCOMPARE(op->progressDone(), n);
        QCOMPARE(op->errorString(), message.arg(n));
        QCOMPARE(f.message, op->errorString());
        QVERIFY(f.alarm);
        // Every row acts only after 3 or more entries have arrived, so there are always some to
        // export.
        QVERIFY(f.askExport); // some entries arrived: the window asks before exporting them
        QVERIFY(!f.exportNow);
        QVERIFY(!op->Readout().ReadingLog);
        if (fault == QLatin1String("silent")) {
            QCOMPARE(n, 10); // 300..309 arrived
        } else {
            // At least the 3 entries before the fault and fewer than the whole window: 60 for
            // record 20, 1792 for the full memory.
            QVERIFY2(n >= 3 && n < (fullLog ? 1792 : 60), qPrintable(QString::number(n)));
        }
        // The entries read are kept in order, each with its own address.
        for (int k = 0; k < n; ++k)
            QCOMPARE(f.records.constLast().aSL.at(k).iNr, (fullLog ? 0 : 300) + k);
        // Answers still on their way change nothing any more.
        const int commands = shell->commands.size();
        // Gives late answers time to arrive; unchanged counts show they neither add entries, queue
        // further commands nor finish the operation a second time.
        QTest::qWait(200);
        QCOMPARE(op->Finish().count, n);
        QCOMPARE(shell->commands.size(), commands);
        QCOMPARE(finished.count(), 1);
    }

    // Refused starts queue nothing and say why.
    void refused_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("offline") << QStringLiteral("offline")
                                 << QString::fromUtf8("Laden der Daten ist nur online möglich");
        QTest::newRow("no record offered")
            << QStringLiteral("nothing offered") << QStringLiteral("Keine Log-Daten vorhanden");
        QTest::newRow("sampling running")
            << QStringLiteral("sampling") << QString::fromUtf8("Laden während der Probenahme nicht möglich");
    }
    // Each row leaves exactly one start condition unmet and checks that its reason is the one
    // reported.
    void refused()
    {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        startLink();
        // The record is offered in every row but one, so that row's missing offer is the only
        // thing that stops the start.
        if (situation != QLatin1String("nothing offered"))
            QVERIFY(offer(20));
        if (situation == QLatin1String("offline"))
            shell->info.DeviceOnline = false;
        else if (situation == QLatin1String("sampling"))
            shell->info.DeviceState = 8;
        QSignalSpy started(op.get(), &TOperation::started);
        QVERIFY(!op->StartRecordLog());
        // A refused start never leaves Idle and never emits started.
        QCOMPARE(op->state(), TOperation::State::Idle);
        QCOMPARE(op->errorString(), reason);
        QCOMPARE(started.count(), 0);
        QVERIFY(shell->commands.isEmpty());
    }
};

// Runs the tests under a QCoreApplication: the operation needs an event loop, but no windows.
QTEST_GUILESS_MAIN(TestLogReadoutSim)
#include "test_logreadout_sim.moc"
