// The long-time test machine as an operation, without a window: its owner (here the test) plays
// the pump's answers into it the way the window does, ticks it and may cancel it.
#include "dauertestlogic.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

// Drives TDauertestMachine directly through its Send, Log, StatusLine and Panel callbacks, then
// checks the TOperation signals, state and error text for each kind of end.
class TestDauertestOperation : public QObject
{
    Q_OBJECT
private:
    // Harness: the machine is wired to lambdas that record every sent command and log line and
    // answer valve commands at once, and a fake millisecond clock drives it.
    struct Rig
    {
        TDauertestMachine m;
        QStringList sent;
        QStringList log;
        // Fake clock in milliseconds handed to Tick; only run advances it.
        qint64 now = 0;
        // When false, drive commands still switch the end-position lamps but Flow keeps its last
        // value, as a stuck valve would.
        bool valvesWork = true;

        Rig()
        {
            // Three cycles, so the success row can expect progressDone and progressTotal of 3.
            m.Config.Cycles = 3;
            m.Config.WaitTime = 1;
            for (int c = 0; c < 2; ++c) {
                // Distinct positions per channel (closed 1000/1001, open 2000/2001) make each
                // channel's commands differ, so Send can tell which channel a command drives.
                m.Channel[c].ClosedPos = 1000 + c;
                m.Channel[c].OpenPos = 2000 + c;
                m.Channel[c].PositionsKnown = true;
            }
            m.Send = [this](const QString &command) {
                sent << command;
                // the valves follow their drives; a stuck valve keeps its flow
                for (int c = 0; c < 2; ++c) {
                    TDauertestChannel &ch = m.Channel[c];
                    const bool open = command == DauertestValveCommand(c, ch.OpenPos).command();
                    // A command naming neither end position of this channel leaves its lamps and
                    // flow as they are.
                    if (!open && command != DauertestValveCommand(c, ch.ClosedPos).command())
                        continue;
                    ch.AufLit = open;
                    ch.ZuLit = !open;
                    // An open valve reports a flow of 2.0 and a closed one 0.0.
                    if (valvesWork)
                        ch.Flow = open ? 2.0 : 0.0;
                }
            };
            m.Log = [this](const QString &line) { log << line; };
            m.StatusLine = [](const QString &, bool) {};
            m.Panel = [](const QString &, const QColor &) {};
        }
        void vacuum(bool on)
        {
            m.PumpLit = on;
            // With the pump lamp off and pressure 0, the machine fails on the novacuum row.
            m.Pressure = on ? 50 : 0;
        }
        // Ticks every 100 ms of the machine's clock until it ends or the limit passes.
        void run(qint64 limitMs)
        {
            // One tick per 100 ms of fake time. For example, run(3000) gives at most 30 ticks, or
            // fewer if the machine stops first.
            for (const qint64 end = now + limitMs; m.isRunning() && now < end; now += 100)
                m.Tick(now);
        }
    };

private slots:
    void endsAsItShould_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("error");
        QTest::newRow("all cycles") << QStringLiteral("run") << int(TOperation::State::Succeeded) << QString();
        QTest::newRow("no vacuum") << QStringLiteral("novacuum") << int(TOperation::State::Failed)
                                   << QStringLiteral("Abbruch: Unterdruck nicht erreicht");
        QTest::newRow("cancelled") << QStringLiteral("cancel") << int(TOperation::State::Cancelled)
                                   << QStringLiteral("Abbruch: Bediener-Abbruch");
    }
    void endsAsItShould()
    {
        QFETCH(QString, how);
        QFETCH(int, state);
        QFETCH(QString, error);
        Rig r;
        r.vacuum(how != QLatin1String("novacuum"));
        QSignalSpy started(&r.m, &TOperation::started);
        QSignalSpy finished(&r.m, &TOperation::finished);
        QSignalSpy progress(&r.m, &TOperation::progress);
        QVERIFY(r.m.start());
        QCOMPARE(started.count(), 1);
        // The cancel row ticks for 3 s first so that cancel reaches a running machine; the shared
        // run below then lets it wind down.
        if (how == QLatin1String("cancel")) {
            r.run(3000);
            QVERIFY(r.m.isRunning());
            QVERIFY(r.m.Running());
            r.m.cancel();
        }
        r.run(120000);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(int(r.m.state()), state);
        // The first argument of finished is true only on the success row.
        QCOMPARE(finished.at(0).at(0).toBool(), state == int(TOperation::State::Succeeded));
        QCOMPARE(r.m.errorString(), error);
        QCOMPARE(r.sent.last(), QStringLiteral("SMW;0")); // the pump goes off at every end
        if (how == QLatin1String("run")) {
            // With three configured cycles, channel 0 must have moved at least three times.
            QVERIFY(r.m.Channel[0].Moves >= 3);
            QCOMPARE(r.m.progressDone(), 3);
            QCOMPARE(r.m.progressTotal(), 3);
            QVERIFY(!progress.isEmpty());
        }
    }

    // Without the valves' end positions the test does not start and sends nothing.
    void refusedWithoutPositions()
    {
        Rig r;
        // One channel without known positions is enough to refuse the start.
        r.m.Channel[1].PositionsKnown = false;
        QSignalSpy started(&r.m, &TOperation::started);
        QVERIFY(!r.m.start());
        QCOMPARE(started.count(), 0);
        QCOMPARE(r.m.state(), TOperation::State::Idle);
        QVERIFY(r.sent.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDauertestOperation)
#include "test_dauertest_operation.moc"
