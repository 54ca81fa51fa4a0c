// The service-information and counters windows against the simulated pump: the real serial port
// on a pseudo-terminal, the real order worker, the simulator's families on the other side.
#include "service.h"
#include "shell/colors.h"
#include "simlinkrig.h"
#include "tc.h"
#include "zaehler.h"

#include "families/counters.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Settles like the main window between clicks; the counters are what these tests look at on the device side.
class LinkedShell : public SimLinkShell
{
public:
    // Ticks like the main window until every queued order has come back and ticks add no more.
    bool settle(int minTicks = 3, int timeoutMs = 60000)
    {
        // The elapsed timer bounds the whole settle, not each tick; every pass ticks the window by
        // 50 ms, as the main window would, and then spins the event loop for 5 ms so that answers
        // from the order worker can be delivered before the next check.
        QElapsedTimer t;
        t.start();
        int quietTicks = 0;
        while (t.elapsed() < timeoutMs) {
            // The command count is taken before the tick so that a tick which queues new orders
            // counts as activity even when nothing is outstanding yet.
            const int before = commands.size();
            window->TimerEvent(50);
            QTest::qWait(5);
            // A tick is quiet only when no order is outstanding and the tick queued nothing; any
            // busy tick resets the count, so with minTicks 3 a run of quiet, quiet, busy, quiet
            // needs two more quiet ticks before it returns.
            const bool idle = outstanding == 0 && commands.size() == before;
            quietTicks = idle ? quietTicks + 1 : 0;
            if (quietTicks >= minTicks)
                return true;
        }
        // Running out of time gives false, so the calling QVERIFY fails instead of the test
        // hanging.
        return false;
    }

    // The model is built and returned by value while the device's recursive mutex is held, so the
    // test compares against counters read under the device's own lock.
    SimCounterModel model()
    {
        std::lock_guard<std::recursive_mutex> lk(sim.device().mutex());
        return SimCounters(sim.device());
    }
};

// The Base role is the field's background, which is how the windows mark a field; the tests
// compare it with the shell's colours.
QColor Base(QLineEdit *e)
{
    return e->palette().color(QPalette::Base);
}

} // namespace

class TestServInfoSim : public QObject
{
    Q_OBJECT
private slots:
    // Service mode is set before start, so the shell starts with it; the window is then assigned
    // to the shell because settle ticks through shell.window.
    void errorMemoryReadAndClear()
    {
        LinkedShell shell;
        shell.serviceMode = true;
        QVERIFY(shell.start());
        TfService w(shell);
        shell.window = &w;
        w.show();
        QTest::mouseClick(w.findChild<QPushButton *>("btnErrMemRead"), Qt::LeftButton);
        QVERIFY(shell.settle());
        QVERIFY(shell.failed.isEmpty());
        // The simulator logs every line it received, so counting the lines that start with "GIF;"
        // shows how many entry reads the window sent: more than one, and never beyond
        // TfService::MaxEntryReads.
        const QStringList log = shell.sim.device().receivedLog();
        const QStringList gif = log.filter(QRegularExpression("^GIF;"));
        QVERIFY(gif.size() > 1 && gif.size() <= TfService::MaxEntryReads);
        auto *list = w.findChild<QTreeWidget *>("lvErrMem");
        QVERIFY(list->topLevelItemCount() > 0);
        // rows newest first, only the complete entries
        int previous = INT_MAX;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const int n = list->topLevelItem(r)->text(0).toInt();
            QVERIFY(n < previous);
            QVERIFY(n != 65535);
            previous = n;
        }
        // The newest row must be the entry asked for first: mid(4) drops the "GIF;" prefix, so a
        // request "GIF;12" must match a first row numbered "12".
        QCOMPARE(list->topLevelItem(0)->text(0), gif.first().mid(4));

        // After clearing, a fresh read must find exactly one entry, the one recording the manual
        // clear with its cause code and the device as its source.
        w.ClearErrMem();
        QVERIFY(shell.settle());
        QVERIFY(shell.failed.isEmpty());
        QTest::mouseClick(w.findChild<QPushButton *>("btnErrMemRead"), Qt::LeftButton);
        QVERIFY(shell.settle());
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("Manuelles Löschen (256)"));
        QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("Gerät"));
    }

    void countersPageAgainstTheDevice()
    {
        // No service mode here; the counters page of the service window still reads and fills its
        // fields.
        LinkedShell shell;
        QVERIFY(shell.start());
        TfService w(shell);
        shell.window = &w;
        w.show();
        QTest::mouseClick(w.findChild<QPushButton *>("btnReadCounters"), Qt::LeftButton);
        QVERIFY(shell.settle());
        QVERIFY(shell.failed.isEmpty());
        // The model is read only after settle, so the expected values are the ones the device held
        // when it answered.
        const SimCounterModel m = shell.model();
        // The service page shows hours in the short form and the counters window in the long form;
        // hoursOf(7) feeds the total field and hoursOf(4) the LK4 field.
        QCOMPARE(w.findChild<QLineEdit *>("eBSZ_Gesamt")->text(), SimCounterModel::shortHours(m.hoursOf(7)));
        QCOMPARE(w.findChild<QLineEdit *>("eBSZ_LK4")->text(), SimCounterModel::shortHours(m.hoursOf(4)));
        QCOMPARE(w.findChild<QLineEdit *>("eServo1")->text(), QString::number(m.travel[1]));
        // The volume sum field shows volume[0] plus volume[1].
        QCOMPARE(w.findChild<QLineEdit *>("eVolSumme")->text(), QString::number(m.volume[0] + m.volume[1]));
        QCOMPARE(Base(w.findChild<QLineEdit *>("eVol0")), SorvexColors::MoneyGreen());
    }

    void countersWindowReadsAndWrites()
    {
        LinkedShell shell;
        QVERIFY(shell.start());
        // The device is offline while the window is built, so building it reads nothing; going
        // online through SetOnOffLine is what triggers the full read of 27 commands checked below.
        shell.info.DeviceOnline = false;
        TfZaehler w(shell);
        // Messages are swallowed so that no dialog stops the test.
        w.showMessage = [](const QString &) {};
        shell.window = &w;
        w.show();
        shell.info.DeviceOnline = true;
        w.SetOnOffLine(true); // coming online reads everything
        QVERIFY(shell.settle());
        QVERIFY(shell.failed.isEmpty());
        QCOMPARE(shell.commands.size(), 27);
        SimCounterModel m = shell.model();
        QCOMPARE(w.findChild<QLineEdit *>("eSerNr")->text(), shell.sim.device().identity().serialNumber);
        QCOMPARE(w.findChild<QLineEdit *>("eCount8")->text(), QString::number(m.counts[8]));
        QCOMPARE(w.findChild<QLineEdit *>("ePerso3")->text(), m.perso[0]);
        QCOMPARE(w.findChild<QLineEdit *>("eBSZ_LK2")->text(), SimCounterModel::longHours(m.hoursOf(2)));

        // Several writes are queued before one settle: serial number, LK2 hours, volume reset and
        // save, and a personalisation text.
        w.findChild<QLineEdit *>("eSerNr")->setText("SV77001");
        QTest::mouseClick(w.findChild<QPushButton *>("btnSetSerNr"), Qt::LeftButton);
        w.findChild<QLineEdit *>("eBSZ_LK2")->setText("12:30:00");
        QTest::mouseClick(w.findChild<QPushButton *>("btnBSZ_LK2"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton *>("btnVolNullen"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton *>("btnVolSpeichern"), Qt::LeftButton);
        w.findChild<QLineEdit *>("ePerso4")->setText("ABC");
        QTest::mouseClick(w.findChild<QPushButton *>("btnSetPerso"), Qt::LeftButton);
        QVERIFY(shell.settle());
        QVERIFY(shell.failed.isEmpty());
        m = shell.model();
        QCOMPARE(shell.sim.device().identity().serialNumber, QStringLiteral("SV77001"));
        // "12:30:00" typed into the LK2 field arrives as seconds in hoursSeconds[1]: 12 * 3600 +
        // 30 * 60 = 45000.
        QCOMPARE(m.hoursSeconds[1], 12 * 3600 + 30 * 60);
        QCOMPARE(m.volume[0], qint64(0));
        QCOMPARE(m.volume[1], qint64(0));
        // The text typed into ePerso4 lands in perso[1], padded with spaces to 20 characters:
        // "ABC" plus 17 spaces.
        QCOMPARE(m.perso[1], "ABC" + QString(17, ' '));
        // the device's answers came back into the fields
        QCOMPARE(w.findChild<QLineEdit *>("eBSZ_Gesamt")->text(), SimCounterModel::longHours(m.hoursOf(7)));
        QCOMPARE(Base(w.findChild<QLineEdit *>("eVol1")), SorvexColors::MoneyGreen());
        QCOMPARE(Base(w.findChild<QLineEdit *>("eSerNr")), SorvexColors::MoneyGreen());
    }

    // Service mode makes the read-out button usable on the command-file window.
    void commandFileTransferAndReadout()
    {
        LinkedShell shell;
        shell.serviceMode = true;
        QVERIFY(shell.start());
        Tftc w(shell);
        shell.window = &w;
        w.show();
        // a read-out of counters builds a command file that writes them back
        w.findChild<QPlainTextEdit *>("memK")->setPlainText("GLC;3@SLC;3@3\nGLV;1@SLV;1@3\n# end");
        // The definition must be parsed after the text is set, since the read-out works from the
        // parsed records.
        w.ParseDefinition();
        QTest::mouseClick(w.findChild<QPushButton *>("btnAuslesen"), Qt::LeftButton);
        QVERIFY(shell.settle());
        const SimCounterModel m = shell.model();
        QCOMPARE(w.findChild<QPlainTextEdit *>("memK")->toPlainText(),
                 QStringLiteral("SLC;3;%1;\nSLV;1;%2;\n# end").arg(m.counts[3]).arg(m.volume[1]));
        // change the device, then transfer the file back
        {
            std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
            SimCounters(shell.sim.device()).counts[3] = 1;
            SimCounters(shell.sim.device()).volume[1] = 2;
        }
        // Clearing the shell drops earlier commands and reports, so the report counts below cover
        // the transfer alone.
        shell.clear();
        QTest::mouseClick(w.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        QVERIFY(shell.settle());
        QVERIFY(shell.failed.isEmpty());
        const SimCounterModel after = shell.model();
        QCOMPARE(after.counts[3], m.counts[3]);
        QCOMPARE(after.volume[1], m.volume[1]);
        // Exactly one end-of-transfer report and one answer report for the volume line must
        // appear.
        QCOMPARE(shell.reportTexts().filter("Übertragung beendet").size(), 1);
        QCOMPARE(shell.reportTexts().filter("Antwort:>TLV;1;").size(), 1);
    }
};

QTEST_MAIN(TestServInfoSim)
#include "test_servinfo_sim.moc"
