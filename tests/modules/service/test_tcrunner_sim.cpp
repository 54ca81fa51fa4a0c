// The command-file runner as an operation without a window: a small command file sent to the
// simulated pump through the real serial port and order worker. The test is the runner's owner:
// it ticks it, hands it the answers of its orders and may cancel it.
#include "link/orderstatus.h"
#include "simlinkrig.h"
#include "tcrunner.h"

#include "families/counters.h"
#include "families/devicesettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The client id that every order of the runner carries; the shell's onFinished hook compares
// against it so that only the runner's own orders are handed back to RXData.
constexpr int Sender = int(ClientId::TextConfig);

// A comment, an empty line, three settings and a question.
const QStringList CommandFile{QStringLiteral("# Labor Nord, Helligkeit und Uhr"),
                              QStringLiteral("SSB;3"),
                              QString(),
                              QStringLiteral("SLP;0;Labor Sued"),
                              QStringLiteral("SST;§TIME§"),
                              QStringLiteral("GLS")};

} // namespace

// Each test builds a fresh shell and runner through startLink, and cleanup drops both afterwards,
// so no device state, spy or callback carries over from one test to the next.
class TestTcRunnerSim : public QObject
{
    Q_OBJECT
private:
    // Holds the simulated device, the serial port and the order worker; its outstanding count is
    // what runToTheEnd waits on besides the runner.
    std::unique_ptr<SimLinkShell> shell;
    std::unique_ptr<TTcRunner> runner;
    QStringList answers; // tag|answer of every answered line
    // The tag and the command line, not the answer, of every line the runner reported as failed,
    // so a test can name the line that failed.
    QStringList failures;

    void startLink()
    {
        shell = std::make_unique<SimLinkShell>();
        QVERIFY2(shell->start(), qPrintable(shell->sim.lastError() + shell->port.GetLastPortError()));
        runner = std::make_unique<TTcRunner>();
        // A fixed clock makes the §TIME§ placeholder come out as 10:20:30, which is the text the
        // tests expect in "SST;10:20:30" and in its answer.
        runner->clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 20, 30)); };
        // The runner queues each line with its index in lines as the tag; the comment at index 0
        // and the empty line at index 2 are never queued, which is why the tags seen later are 1,
        // 3, 4 and 5.
        runner->queueCommand = [this](const QString &text, int tag) { shell->QueueCommand(Sender, text, tag); };
        runner->answered = [this](int tag, const QString &, const QString &answer) {
            answers << QStringLiteral("%1|%2").arg(tag).arg(answer);
        };
        runner->failed = [this](int tag, const QString &line, const QString &) {
            failures << QStringLiteral("%1|%2").arg(tag).arg(line);
        };
        // Finished orders of any other sender are ignored; the raw device bytes are turned into
        // text before the runner sees them, as its window would do.
        shell->onFinished = [this](const TOrder &o) {
            if (o.Sender == Sender)
                runner->RXData(o.Status, o.TXTag, FromDeviceBytes(o.RXData));
        };
        {
            // The device is read and changed under its recursive mutex; emptying the received log
            // here means received() later holds only lines sent during the test.
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            shell->sim.device().clearReceived();
        }
    }

    // Ticks the runner as its window's timer does until it has ended and every order is back.
    bool runToTheEnd(int timeoutMs = 60000)
    {
        // The loop keeps ticking until the runner has stopped and no order is still out, or the
        // timeout passes; the elapsed milliseconds serve as the tick time, and qWait lets queued
        // events run between ticks.
        QElapsedTimer t;
        t.start();
        while ((runner->isRunning() || shell->outstanding > 0) && t.elapsed() < timeoutMs) {
            runner->Tick(t.elapsed());
            QTest::qWait(20);
        }
        // True only when both conditions hold, so a timeout with an order still out counts as a
        // failure.
        return !runner->isRunning() && shell->outstanding == 0;
    }

    QStringList received()
    {
        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        return shell->sim.device().receivedLog();
    }

private slots:
    // Runs after every test function and every data row, so the next startLink starts from empty
    // answer and failure lists.
    void cleanup()
    {
        runner.reset();
        shell.reset();
        answers.clear();
        failures.clear();
    }

    // Every command line reaches the pump in order, tagged with its line, and changes what it sets.
    void sendsTheFileToItsEnd()
    {
        startLink();
        runner->lines = CommandFile;
        runner->SetStartMode(TTcRunner::Mode::Transfer);
        QSignalSpy started(runner.get(), &TOperation::started);
        QSignalSpy finished(runner.get(), &TOperation::finished);
        QSignalSpy progress(runner.get(), &TOperation::progress);
        QVERIFY(runner->start());
        QVERIFY(runToTheEnd());
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(runner->state(), TOperation::State::Succeeded);
        QVERIFY(runner->errorString().isEmpty());

        // The comment and the empty line are skipped and §TIME§ is replaced from the clock, so
        // four of the six lines reach the pump.
        const QStringList sent{"SSB;3", "SLP;0;Labor Sued", "SST;10:20:30", "GLS"};
        QCOMPARE(shell->commandTexts(), sent);
        QList<int> tags;
        for (const RecordedCommand &c : shell->commands)
            tags << c.tag;
        QCOMPARE(tags, (QList<int>{1, 3, 4, 5}));
        QCOMPARE(received(), sent);
        // Progress counts every line of the file, the comment and the empty line included, so the
        // last report is 6 of 6, not 4.
        QCOMPARE(progress.last().at(0).toInt(), 6);
        QCOMPARE(progress.last().at(1).toInt(), 6);
        QVERIFY(failures.isEmpty());

        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        const QString serial = shell->sim.device().identity().serialNumber;
        // The device pads the personalisation line to 20 characters ("Labor Sued" plus 10 spaces),
        // and the GLS answer carries the simulated device's own serial number.
        QCOMPARE(answers, (QStringList{"1|TSB;3;", "3|TLP;0;Labor Sued          ;", "4|TST;10:20:30;",
                                       QStringLiteral("5|TLS;%1;").arg(serial)}));
        QCOMPARE(shell->sim.device().family<SimDeviceSettingsFamily>()->brightness, 3);
        QCOMPARE(SimCounters(shell->sim.device()).perso[0], QStringLiteral("Labor Sued          "));
    }

    // Three ways the run can stop before the last line. error is the exact text, or only its
    // beginning for "no answer", and sent is what reached the shell.
    void endsEarly_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("sent");
        // The line at index 3 is named "Zeile 4", so the refused message counts lines from one,
        // while the error of the "no answer" row says "Satz Nr. 3" for the same line.
        QTest::newRow("line refused")
            << QStringLiteral("refused") << int(TOperation::State::Failed)
            << QString::fromUtf8("Übertragung abgebrochen: Zeile 4: das Zeichen \"€\" kann das Gerät nicht darstellen")
            << QStringList{"SSB;3"};
        QTest::newRow("no answer") << QStringLiteral("silent") << int(TOperation::State::Failed)
                                   << QStringLiteral("Satz Nr. 3 (SLP;0;Labor Sued) war nicht OK (RX: ")
                                   << QStringList{"SSB;3", "SLP;0;Labor Sued"};
        QTest::newRow("cancelled") << QStringLiteral("cancel") << int(TOperation::State::Cancelled)
                                   << QString::fromUtf8("Übertragung abgebrochen") << QStringList{"SSB;3"};
    }
    void endsEarly()
    {
        QFETCH(QString, fault);
        QFETCH(int, state);
        QFETCH(QString, error);
        QFETCH(QStringList, sent);
        startLink();
        runner->lines = CommandFile;
        // The euro sign makes the runner refuse the SLP line before queueing it, so only "SSB;3"
        // goes out.
        if (fault == QLatin1String("refused")) {
            runner->lines[3] = QString::fromUtf8("SLP;0;Preis 5 €");
        } else if (fault == QLatin1String("silent")) {
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            // The simulator stays silent on SLP commands, so that order comes back unanswered and
            // the runner stops there.
            shell->sim.device().faults().silentCodes << QStringLiteral("SLP");
        } else {
            // Cancels from inside the progress callback once the current line count reaches 2; by
            // then "SSB;3" has been queued and the SLP line has not.
            runner->progress = [this](int current, int) {
                if (current == 2)
                    runner->cancel();
            };
        }
        // Read before the start so the end of the test can show that the first line did change the
        // brightness to 3.
        int brightnessBefore = 0;
        {
            std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
            brightnessBefore = shell->sim.device().family<SimDeviceSettingsFamily>()->brightness;
        }
        QSignalSpy finished(runner.get(), &TOperation::finished);
        QVERIFY(runner->start());
        QVERIFY(runToTheEnd());
        QCOMPARE(finished.count(), 1);
        QVERIFY(!finished.at(0).at(0).toBool());
        QCOMPARE(int(runner->state()), state);
        // The message of a silent line ends with what was received, so only its start is compared.
        if (fault == QLatin1String("silent"))
            QVERIFY2(runner->errorString().startsWith(error), qPrintable(runner->errorString()));
        else
            QCOMPARE(runner->errorString(), error);
        // Nothing after the line where it stopped reaches the pump.
        QCOMPARE(shell->commandTexts(), sent);
        if (fault == QLatin1String("silent")) {
            QCOMPARE(failures, QStringList{"3|SLP;0;Labor Sued"});
            // the unanswered line may have gone out twice, nothing after it
            const QStringList wire = received();
            QVERIFY(wire.size() >= 2);
            QCOMPARE(wire.first(), QStringLiteral("SSB;3"));
            for (const QString &line : wire.mid(1))
                QCOMPARE(line, QStringLiteral("SLP;0;Labor Sued"));
        } else {
            QCOMPARE(received(), sent);
            QVERIFY(failures.isEmpty());
        }
        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        // Whatever the fault, the first line has taken effect and the personalisation keeps its
        // starting text "Labor Nord", so no later line changed the device.
        QCOMPARE(shell->sim.device().family<SimDeviceSettingsFamily>()->brightness, 3);
        QVERIFY(brightnessBefore != 3);
        QCOMPARE(SimCounters(shell->sim.device()).perso[0], QStringLiteral("Labor Nord          "));
    }
};

// Only a core application is started, because the runner is used without any window.
QTEST_GUILESS_MAIN(TestTcRunnerSim)
#include "test_tcrunner_sim.moc"
