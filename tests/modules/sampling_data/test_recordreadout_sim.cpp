// The record read-out without a window: the operation alone against the simulated pump through
// the real serial port and order worker. The test is its owner: it forwards the answers of the
// read-out's orders and, as the main window's link-loss watch does, going offline after a failed
// order.
#include "recordreadout.h"
#include "simlinkrig.h"

#include "families/records.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

// Owns the link and the read-out for one test at a time: each test calls startLink first, and
// cleanup drops the read-out before the link it was built on.
class TestRecordReadoutSim : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SimLinkShell> shell;
    std::unique_ptr<TRecordReadout> op;

    SimRecordsFamily *records() { return shell->sim.device().family<SimRecordsFamily>(); }

    // Builds the link to the simulated pump, with failed orders taking it offline, and a read-out
    // that sends as sender 10. Finished orders from other senders are ignored. The read-out's own
    // orders have their decoded answer handed to RXData, and a failed one is then followed by
    // SetOnline(false), so the read-out gets the answer before the offline report.
    void startLink()
    {
        shell = std::make_unique<SimLinkShell>();
        shell->offlineOnFailure = true;
        QVERIFY2(shell->start(), qPrintable(shell->sim.lastError() + shell->port.GetLastPortError()));
        op = std::make_unique<TRecordReadout>(*shell, 10);
        shell->onFinished = [this](const TOrder &o) {
            if (o.Sender != 10)
                return;
            op->RXData(o.Status, o.TXTag, FromDeviceBytes(o.RXData));
            if (o.Status != OrderAnswered)
                op->SetOnline(false);
        };
    }

private slots:
    void cleanup()
    {
        op.reset();
        shell.reset();
    }

    void runsToItsEnds_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("ending");
        // Each row pairs a fault with the state and ending it must reach; an empty fault is the
        // clean run over all 20 records.
        QTest::newRow("all records") << QString() << int(TOperation::State::Succeeded)
                                     << int(TRecordReadout::EndComplete);
        QTest::newRow("no answer at index 14")
            << QStringLiteral("silent") << int(TOperation::State::Failed) << int(TRecordReadout::EndOffline);
        QTest::newRow("adapter pulled") << QStringLiteral("unplug") << int(TOperation::State::Failed)
                                        << int(TRecordReadout::EndOffline);
        QTest::newRow("cancelled") << QStringLiteral("cancel") << int(TOperation::State::Cancelled)
                                   << int(TRecordReadout::EndAborted);
    }
    void runsToItsEnds()
    {
        QFETCH(QString, fault);
        QFETCH(int, state);
        QFETCH(int, ending);
        startLink();
        records()->setRecords(SimRecordsFamily::MakeRecords(20, 1));
        if (fault == QLatin1String("silent")) {
            // The pump answers nothing to the question for index 14, so that order fails and the
            // link goes offline after records 19 to 15, which makes five records.
            shell->sim.device().setExtraHandler([](SimDevice &, const QStringList &f, QString &answer) {
                if (f.value(0) == "GDR" && f.value(1) == "14") {
                    answer.clear();
                    return true;
                }
                return false;
            });
        } else if (!fault.isEmpty()) {
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            // Unplug and cancel act only once three records are in, so each answer is slowed to
            // keep the read-out running until then.
            shell->sim.device().faults().answerDelayMs = 20; // so that the read-out is still running
        }
        bool acted = false;
        // Acts once, on the first progress report with three or more records done; the flag keeps
        // later reports from unplugging or cancelling again.
        connect(op.get(), &TOperation::progress, op.get(), [&](int done, int) {
            if (done < 3 || acted)
                return;
            acted = true;
            if (fault == QLatin1String("unplug"))
                shell->sim.unplug();
            else if (fault == QLatin1String("cancel"))
                op->cancel();
        });
        QSignalSpy started(op.get(), &TOperation::started);
        QSignalSpy finished(op.get(), &TOperation::finished);
        QVERIFY(op->start());
        QVERIFY(op->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(int(op->state()), state);
        // The finished signal's argument is true only for a successful end.
        QCOMPARE(finished.at(0).at(0).toBool(), state == int(TOperation::State::Succeeded));
        QCOMPARE(op->LastEnding, ending);
        const int n = op->Records.size();
        // Progress counts the records read and keeps its total at 20, even when the read-out ends
        // early.
        QCOMPARE(op->progressDone(), n);
        QCOMPARE(op->progressTotal(), 20);
        if (fault.isEmpty()) {
            QCOMPARE(n, 20);
            QVERIFY(op->errorString().isEmpty());
        } else {
            // The fault strikes at three records or later and before the last, so between 3 and 19
            // records arrive.
            QVERIFY(n >= 3 && n < 20);
            // A failed or cancelled read-out reports the same text as its finish message for that
            // ending.
            QCOMPARE(op->errorString(), op->FinishMessage(ending));
        }
        if (fault == QLatin1String("silent"))
            QCOMPARE(n, 5);
    }

    // The first question (GDC) unanswered or answered with no readable record index: the
    // read-out ends as Failed with the reason and asks for no record.
    void firstQuestionFails_data()
    {
        QTest::addColumn<QString>("answer"); // "-" for no answer at all
        QTest::addColumn<QString>("error");
        QTest::newRow("no answer") << QStringLiteral("-")
                                   << QString::fromUtf8("Keine Antwort auf die Frage nach den Datensätzen");
        QTest::newRow("letters") << QStringLiteral("TDC;x7;")
                                 << QString::fromUtf8("Anzahl der Datensätze nicht lesbar: >x7<");
        QTest::newRow("empty field") << QStringLiteral("TDC;;")
                                     << QString::fromUtf8("Anzahl der Datensätze nicht lesbar: ><");
        QTest::newRow("no field") << QStringLiteral("TDC;")
                                  << QString::fromUtf8("Anzahl der Datensätze nicht lesbar: ><");
    }
    void firstQuestionFails()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        startLink();
        records()->setRecords(SimRecordsFamily::MakeRecords(5, 1));
        // Only the GDC question gets the chosen reply, and every other command goes to the pump's
        // model. An empty reply makes the order fail.
        shell->sim.device().setExtraHandler([answer](SimDevice &, const QStringList &f, QString &reply) {
            if (f.value(0) != "GDC")
                return false;
            reply = answer == QLatin1String("-") ? QString() : answer;
            return true;
        });
        QList<QPair<QString, bool>> statusTexts;
        // Collects every status text the read-out shows, with its alarm flag.
        op->onStatus = [&](const QString &text, bool alarm) { statusTexts.append({text, alarm}); };
        QSignalSpy finished(op.get(), &TOperation::finished);
        QVERIFY(op->start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(op->state(), TOperation::State::Failed);
        QVERIFY(!finished.at(0).at(0).toBool());
        QCOMPARE(op->errorString(), error);
        QCOMPARE(statusTexts.size(), 1);
        QCOMPARE(statusTexts.at(0).first, error);
        QVERIFY(statusTexts.at(0).second);
        QVERIFY(!op->ReadingRecords);
        QVERIFY(op->Records.isEmpty());
        // Only GDC went out, so no record was asked for.
        QCOMPARE(shell->commandTexts(), QStringList{QStringLiteral("GDC")});
        // A late offline report does not end it a second time.
        op->SetOnline(false);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(op->errorString(), error);
    }

    // Without a known serial number the read-out does not start and sends nothing.
    void refusedWithoutSerialNumber()
    {
        startLink();
        // With the serial number cleared, start refuses: there is no started signal, the state
        // stays Idle and no command is recorded.
        shell->info.SerialNumber.clear();
        QSignalSpy started(op.get(), &TOperation::started);
        QVERIFY(!op->start());
        QCOMPARE(started.count(), 0);
        QCOMPARE(op->state(), TOperation::State::Idle);
        QCOMPARE(op->errorString(), QString::fromUtf8("Laden nicht möglich weil Serien-Nr. nicht bekannt ist."));
        QVERIFY(shell->commands.isEmpty());
    }
};

// A core application gives the serial link and the QTRY waits their event loop.
QTEST_GUILESS_MAIN(TestRecordReadoutSim)
#include "test_recordreadout_sim.moc"
