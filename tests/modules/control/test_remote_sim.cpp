// Device view and memory monitor against the simulated pump: the real serial port on a
// pseudo-terminal, the real order worker, the simulator's display, key and memory families.
#include "mem.h"
#include "remote.h"
#include "simlinkrig.h"

#include "families/deviceview.h"
#include "families/memory.h"
#include "widgets/led.h"
#include "widgets/roundbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// Each test starts its own SimLinkShell, so the simulated device starts from its initial state in
// both.
class TestControlSim : public QObject
{
    Q_OBJECT
private slots:
    void deviceViewFollowsKeys();
    void memoryReadWrite();
};

void TestControlSim::deviceViewFollowsKeys()
{
    SimLinkShell shell;
    // Nothing else can run unless the link to the simulator starts.
    QVERIFY(shell.start());
    {
        // Every access to the simulator's model in these tests is made while holding the device
        // mutex.
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        shell.model<SimDeviceViewFamily>().clockText = QStringLiteral("12:00");
    }
    TfRemote w(shell);
    shell.window = &w;
    w.show();
    // Display polls run only inside tickUntil, which allows up to 10 s for the first status
    // screen.
    QVERIFY(shell.tickUntil([&] { return w.DisplayLine(0) == QLatin1String("Sorvex"); }, 10000));
    QCOMPARE(w.DisplayLine(3), QStringLiteral("12:00"));
    QVERIFY(shell.tickUntil([&] { return w.LedCode(0) == 1; }, 5000));

    auto click = [&](const char *name) {
        auto *b = w.findChild<TRoundButton *>(QLatin1String(name));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    };
    click("btnSetup");
    QVERIFY(shell.tickUntil([&] { return w.DisplayLine(0) == QStringLiteral("Menu\u2193"); }, 5000));
    QCOMPARE(w.DisplayLine(1), QStringLiteral("\u2191 Start"));
    // After Setup, LED 1 shows code 4 (green blinking) and LED 2 shows code 33 (green alternating
    // with orange).
    QVERIFY(shell.tickUntil([&] { return w.LedCode(0) == 4 && w.LedCode(1) == 33; }, 5000));
    // LED 2 alternates green and orange with the blink phase.
    auto *led2 = w.findChild<TLed *>(QStringLiteral("led2"));
    // Waiting first for green and then for orange proves that the colours alternate, not just that
    // one of them appears.
    QVERIFY(shell.tickUntil([&] { return led2->currentColor() == QColor(0, 255, 0); }, 3000));
    QVERIFY(shell.tickUntil([&] { return led2->currentColor() == QColor(248, 159, 71); }, 3000));

    click("btnKey2");
    QVERIFY(shell.tickUntil([&] { return w.DisplayLine(1) == QStringLiteral("\u2191 Programme"); }, 5000));
    click("btnKey4");
    QVERIFY(shell.tickUntil([&] { return w.DisplayLine(1) == QStringLiteral("Programme"); }, 5000));
    click("btnSetup");
    click("btnEsc");
    // Takes the mutex on every call, because tickUntil evaluates it repeatedly while the link
    // keeps running.
    auto keysSeen = [&] {
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        return shell.model<SimDeviceViewFamily>().keyLog.size();
    };
    // Five clicks must give five logged keys; each entry is the "key;state" part of the SMK
    // command, e.g. btnKey2 sends 2;0.
    QVERIFY(shell.tickUntil([&] { return keysSeen() == 5; }, 5000));
    // Two more polls after the last key: the display is back on the status screen.
    const int polls = shell.commandTexts().count(QStringLiteral("GMN"));
    QVERIFY(shell.tickUntil([&] { return shell.commandTexts().count(QStringLiteral("GMN")) >= polls + 2; }, 5000));
    QCOMPARE(w.DisplayLine(0), QStringLiteral("Sorvex"));
    QCOMPARE(w.DisplayLine(1), QStringLiteral("Programme"));
    // This lock is held until the function returns, which covers the keyLog comparison.
    std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
    QCOMPARE(shell.model<SimDeviceViewFamily>().keyLog,
             (QStringList{QStringLiteral("0;1"), QStringLiteral("2;0"), QStringLiteral("4;0"), QStringLiteral("0;1"),
                          QStringLiteral("0;0")}));
    QCOMPARE(shell.failedCount, 0);
}

void TestControlSim::memoryReadWrite()
{
    SimLinkShell shell;
    QVERIFY(shell.start());
    TfMem w(shell);
    shell.window = &w;
    w.show();
    auto *area = w.findChild<QComboBox *>(QStringLiteral("cbTarget"));
    auto *address = w.findChild<QLineEdit *>(QStringLiteral("eAddress"));
    auto *value = w.findChild<QLineEdit *>(QStringLiteral("eWrite"));
    auto *result = w.findChild<QLineEdit *>(QStringLiteral("eRead"));
    auto *log = w.findChild<QListWidget *>(QStringLiteral("lbLog"));

    // Write 255 to $10 of area 1, then read it back from the device.
    area->setCurrentIndex(1);
    // setText sets the fields directly instead of typing into them, as the recording-shell tests
    // do.
    address->setText(QStringLiteral("$10"));
    value->setText(QStringLiteral("255"));
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnWrite")), Qt::LeftButton);
    // The write line plus the read line logged for the device's answer make two lines.
    QVERIFY(QTest::qWaitFor([&] { return log->count() == 2; }, 5000));
    QCOMPARE(log->item(0)->text(), MemWriteLine(1, 16, 255));
    QCOMPARE(log->item(1)->text(), MemReadLine(1, 16, 255));
    {
        std::lock_guard<std::recursive_mutex> lk(shell.sim.device().mutex());
        // The byte at address 16 in area 1 of the simulator now holds 255.
        QCOMPARE(quint8(shell.model<SimMemoryFamily>().area[1].at(16)), quint8(255));
    }
    result->clear();
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnRead")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return log->count() == 3; }, 5000));
    QCOMPARE(result->text(), QStringLiteral("255-0xFF"));
    // The read-back line has the purple colour of area 1.
    QCOMPARE(log->item(2)->foreground().color(), QColor(128, 0, 128));

    // An address outside the area gets no answer: the failed order is logged in red.
    area->setCurrentIndex(3);
    address->setText(QStringLiteral("4000"));
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnRead")), Qt::LeftButton);
    // Up to 15 s are allowed here, because the order only fails after the device has given no
    // answer.
    QVERIFY(QTest::qWaitFor([&] { return log->count() == 4; }, 15000));
    QVERIFY(log->item(3)->text().startsWith(QStringLiteral("Fehler: ")));
    QCOMPARE(log->item(3)->foreground().color(), QColor(255, 0, 0));
}

QTEST_MAIN(TestControlSim)
#include "test_remote_sim.moc"
