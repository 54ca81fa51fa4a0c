// The memory monitor with the recording shell: commands, log lines and colours, field colours,
// input errors and the settings it remembers.
#include "link/orderstatus.h"
#include "mem.h"
#include "recordingshell.h"

#include "settings/settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Red marks every error the window reports: the log line's text colour and the background of the
// field at fault.
const QColor Red(255, 0, 0);
// SkyBlue is the background of the fields of an order that has been sent but not yet answered.
const QColor SkyBlue(0xA6, 0xCA, 0xF0);
// MoneyGreen is the background of fields whose order the device has answered.
const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

// Each test row builds its own Fixture, so the recorded commands, the log, the settings and the
// beep count all start empty.
struct Fixture
{
    RecordingShell shell;
    std::unique_ptr<TfMem> window;

    Fixture()
    {
        // Set before the window is built; with the device offline the read and write buttons come
        // up disabled, as settingsRestored checks.
        shell.info.DeviceOnline = true;
        window = std::make_unique<TfMem>(shell);
        window->show();
    }
    // Looks children up by object name; findChild gives null for a wrong name, and the helpers
    // below dereference it without checking.
    template <class T> T *child(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(name); }
    QColor base(const char *name) { return edit(name)->palette().color(QPalette::Base); }
    QListWidget *log() { return child<QListWidget>("lbLog"); }
    // Only called where at least one line was logged; on an empty log item(-1) returns null.
    QListWidgetItem *lastLine() { return log()->item(log()->count() - 1); }
    // Clears first so the typed text replaces the field's content; keyClicks then goes through the
    // edit the way real typing does.
    void type(const char *name, const QString &text)
    {
        edit(name)->clear();
        QTest::keyClicks(edit(name), text);
    }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
};

} // namespace

class TestMem : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void badInput_data();
    void badInput();
    void failedOrder();
    void badAnswers_data();
    void badAnswers();
    void settingsRestored();
};

// Each row gives the area index in cbTarget, the typed address, the command expected on the wire,
// the device's answer, the text expected in eRead, the log line and its colour.
void TestMem::read_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("color");
    // A decimal address goes out unchanged; the log pads it to four hex digits, 16 shown as
    // 0x0010.
    QTest::newRow("RTC 16") << 3 << QStringLiteral("16") << QStringLiteral("GHM;3;16") << QStringLiteral("THM;3;16;67;")
                            << QStringLiteral(" 67-0x43") << QStringLiteral(" RTC    read     16-0x0010:      67-0x43")
                            << QColor(0, 0, 255);
    // A leading $ marks hex in either case: $1a2B is 0x1A2B = 4096 + 2560 + 32 + 11 = 6699, and
    // the command carries the decimal 6699.
    QTest::newRow("RAM hex") << 0 << QStringLiteral("$1a2B") << QStringLiteral("GHM;0;6699")
                             << QStringLiteral("THM;0;6699;5;") << QStringLiteral("  5-0x05")
                             << QStringLiteral(" RAM    read   6699-0x1A2B:       5-0x05") << QColor(0, 0, 128);
    // Past four hex digits the address simply grows, 70000 shown as 0x11170, and the value 1234
    // shows as 0x4D2 without padding.
    QTest::newRow("EXT wide") << 2 << QStringLiteral("70000") << QStringLiteral("GHM;2;70000")
                              << QStringLiteral("THM;2;70000;1234;") << QStringLiteral("1234-0x4D2")
                              << QStringLiteral("EXT_EEP read  70000-0x11170:    1234-0x4D2") << QColor(0, 128, 128);
}

void TestMem::read()
{
    QFETCH(int, area);
    QFETCH(QString, address);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    QFETCH(QString, line);
    QFETCH(QColor, color);
    Fixture f;
    f.child<QComboBox>("cbTarget")->setCurrentIndex(area);
    f.type("eAddress", address);
    f.click("btnRead");
    // A read sends exactly one order, with tag 0 from sender 7; write expects tag 1 for its
    // orders.
    QCOMPARE(f.shell.commands.size(), 1);
    QCOMPARE(f.shell.commands.at(0).text, command);
    QCOMPARE(f.shell.commands.at(0).tag, 0);
    QCOMPARE(f.shell.commands.at(0).sender, 7);
    QCOMPARE(f.base("eAddress"), SkyBlue);
    QCOMPARE(f.base("eRead"), SkyBlue);
    QVERIFY(f.edit("eRead")->text().isEmpty());
    // The stored address is the decimal third field of the command, 6699 for the "$1a2B" row, not
    // the text that was typed.
    QCOMPARE(f.shell.settings.GetInt(QStringLiteral("MemoryMon/Address")),
             command.section(QLatin1Char(';'), 2).toInt());
    QCOMPARE(f.shell.settings.GetInt(QStringLiteral("MemoryMon/Target")), area);

    // Feeds the answer straight to the window, as the link would deliver it for the order with tag
    // 0.
    f.window->RXData(OrderAnswered, 0, answer);
    QCOMPARE(f.edit("eRead")->text(), result);
    QCOMPARE(f.lastLine()->text(), line);
    QCOMPARE(f.lastLine()->foreground().color(), color);
    QCOMPARE(f.base("eAddress"), MoneyGreen);
    QCOMPARE(f.base("eRead"), MoneyGreen);
    // The value field is not part of a read, so its background must not turn green.
    QVERIFY(f.base("eWrite") != MoneyGreen); // a read leaves the value field alone
    QCOMPARE(f.window->BeepCount(), 0);
}

void TestMem::write_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("color");
    // $10 is 16 and 255 is 0xFF; the INT_EEP area logs in purple.
    QTest::newRow("INT_EEP $10 255") << 1 << QStringLiteral("$10") << QStringLiteral("255")
                                     << QStringLiteral("SHM;1;16;255")
                                     << QStringLiteral("INT_EEP write    16-0x0010:     255-0xFF")
                                     << QColor(128, 0, 128);
    // A hex value is converted as well: $ef becomes 239, logged as 0xEF.
    QTest::newRow("RTC 7 $ef") << 3 << QStringLiteral("7") << QStringLiteral("$ef") << QStringLiteral("SHM;3;7;239")
                               << QStringLiteral(" RTC    write     7-0x0007:     239-0xEF") << QColor(0, 0, 255);
}

void TestMem::write()
{
    QFETCH(int, area);
    QFETCH(QString, address);
    QFETCH(QString, value);
    QFETCH(QString, command);
    QFETCH(QString, line);
    QFETCH(QColor, color);
    Fixture f;
    f.child<QComboBox>("cbTarget")->setCurrentIndex(area);
    f.type("eAddress", address);
    f.type("eWrite", value);
    f.click("btnWrite");
    QCOMPARE(f.shell.commandTexts(), QStringList{command});
    QCOMPARE(f.shell.commands.at(0).tag, 1);
    // The write line is logged when the order goes out, before any answer has arrived.
    QCOMPARE(f.lastLine()->text(), line);
    QCOMPARE(f.lastLine()->foreground().color(), color);
    QCOMPARE(f.base("eWrite"), SkyBlue);
    QCOMPARE(f.base("eAddress"), SkyBlue);
    // The stored write value is the decimal fourth field of the command, e.g. 239 for "$ef".
    QCOMPARE(f.shell.settings.GetInt(QStringLiteral("MemoryMon/WriteVal")),
             command.section(QLatin1Char(';'), 3).toInt());
    // The device's answer to a write also greens the value field and logs the read line.
    const QStringList parts = command.split(QLatin1Char(';'));
    // Builds the device's reply from the command's fields, e.g. SHM;3;7;239 becomes THM;3;7;239;.
    f.window->RXData(OrderAnswered, 1, QStringLiteral("THM;%1;%2;%3;").arg(parts[1], parts[2], parts[3]));
    QCOMPARE(f.base("eWrite"), MoneyGreen);
    // Two lines: the write logged on sending and the read line logged for the answer.
    QCOMPARE(f.log()->count(), 2);
    QCOMPARE(f.lastLine()->text(), MemReadLine(area, parts[2].toInt(), parts[3].toInt()));
}

// Each row names the button pressed, the expected log message and the field whose background turns
// red.
void TestMem::badInput_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("redField");
    QTest::newRow("letters, read") << QStringLiteral("abc") << QStringLiteral("1") << QStringLiteral("btnRead")
                                   << QStringLiteral("Adresse ungültig") << QStringLiteral("eAddress");
    QTest::newRow("letters, write") << QStringLiteral("xyz") << QStringLiteral("1") << QStringLiteral("btnWrite")
                                    << QStringLiteral("Adresse ungültig") << QStringLiteral("eAddress");
    // A lone $ has no digits and counts as an unreadable address.
    QTest::newRow("empty hex") << QStringLiteral("$") << QStringLiteral("1") << QStringLiteral("btnRead")
                               << QStringLiteral("Adresse ungültig") << QStringLiteral("eAddress");
    QTest::newRow("bad value") << QStringLiteral("16") << QStringLiteral("$G1") << QStringLiteral("btnWrite")
                               << QStringLiteral("Wert ungültig") << QStringLiteral("eWrite");
    // numbers that would wrap or overflow on the way to the device
    const QString range = QStringLiteral(": Wert muss zwischen 0 und 2147483647 liegen");
    // Hex numbers above 2147483647 get the range message, not the plain "ungültig" one.
    QTest::newRow("hex address wraps, read")
        << QStringLiteral("$FFFFFFFF") << QStringLiteral("1") << QStringLiteral("btnRead") << "Adresse" + range
        << QStringLiteral("eAddress");
    QTest::newRow("negative address, write")
        << QStringLiteral("-1") << QStringLiteral("1") << QStringLiteral("btnWrite") << "Adresse" + range
        << QStringLiteral("eAddress");
    QTest::newRow("hex value wraps") << QStringLiteral("16") << QStringLiteral("$80000000")
                                     << QStringLiteral("btnWrite") << "Wert" + range << QStringLiteral("eWrite");
    QTest::newRow("negative value") << QStringLiteral("16") << QStringLiteral("-1") << QStringLiteral("btnWrite")
                                    << "Wert" + range << QStringLiteral("eWrite");
    // Decimal 2^31 gets the plain "Wert ungültig", unlike the same number written in hex as
    // $80000000.
    QTest::newRow("value 2^31") << QStringLiteral("16") << QStringLiteral("2147483648") << QStringLiteral("btnWrite")
                                << QStringLiteral("Wert ungültig") << QStringLiteral("eWrite");
    QTest::newRow("address 10^11") << QStringLiteral("100000000000") << QStringLiteral("1") << QStringLiteral("btnRead")
                                   << QStringLiteral("Adresse ungültig") << QStringLiteral("eAddress");
}

void TestMem::badInput()
{
    QFETCH(QString, address);
    QFETCH(QString, value);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, redField);
    Fixture f;
    f.type("eAddress", address);
    f.type("eWrite", value);
    f.click(qPrintable(button));
    // Rejected input sends no order at all, yet still logs one red line and beeps once.
    QVERIFY(f.shell.commands.isEmpty());
    QCOMPARE(f.log()->count(), 1);
    QCOMPARE(f.lastLine()->text(), message);
    QCOMPARE(f.lastLine()->foreground().color(), Red);
    QCOMPARE(f.window->BeepCount(), 1);
    QCOMPARE(f.base(qPrintable(redField)), Red);
    // Typing into the field returns it to the normal background.
    QTest::keyClick(f.edit(qPrintable(redField)), Qt::Key_1);
    QVERIFY(f.base(qPrintable(redField)) != Red);
}

void TestMem::failedOrder()
{
    Fixture f;
    f.type("eAddress", QStringLiteral("16"));
    f.click("btnRead");
    // A failed order logs a red error line, beeps once and turns all three fields red.
    f.window->RXData(OrderFailed, 0, QString());
    QCOMPARE(f.lastLine()->text(), QStringLiteral("Fehler: 14 Empfang "));
    QCOMPARE(f.lastLine()->foreground().color(), Red);
    QCOMPARE(f.window->BeepCount(), 1);
    for (const char *name : {"eAddress", "eRead", "eWrite"})
        QCOMPARE(f.base(name), Red);
}

// An empty line means the answer is dropped silently: nothing logged, eRead left empty and no
// beep.
void TestMem::badAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line"); // empty: nothing logged
    QTest::addColumn<QString>("redField");
    // Area 7, a missing area and a foreign answer code are all ignored without a message.
    QTest::newRow("area 7 ignored") << QStringLiteral("THM;7;16;67;") << QString() << QString();
    QTest::newRow("area missing") << QStringLiteral("THM") << QString() << QString();
    QTest::newRow("other code") << QStringLiteral("TMN;1;2;3;") << QString() << QString();
    // A non-numeric area is logged but turns no field red.
    QTest::newRow("area not a number") << QStringLiteral("THM;x;16;67;")
                                       << QStringLiteral("Quelle nicht erkannt: THM;x;16;67;") << QString();
    QTest::newRow("address bad") << QStringLiteral("THM;1;zz;67;") << QStringLiteral("Adresse (zz) Empf THM;1;zz;67;")
                                 << QStringLiteral("eAddress");
    QTest::newRow("value missing") << QStringLiteral("THM;1;16") << QStringLiteral("Speicherwert () Empf THM;1;16")
                                   << QStringLiteral("eRead");
}

void TestMem::badAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, line);
    QFETCH(QString, redField);
    Fixture f;
    // The answer arrives without any order having been sent first.
    f.window->RXData(OrderAnswered, 0, answer);
    if (line.isEmpty()) {
        QCOMPARE(f.log()->count(), 0);
        QVERIFY(f.edit("eRead")->text().isEmpty());
        QCOMPARE(f.window->BeepCount(), 0);
        return;
    }
    QCOMPARE(f.log()->count(), 1);
    QCOMPARE(f.lastLine()->text(), line);
    QCOMPARE(f.lastLine()->foreground().color(), Red);
    QCOMPARE(f.window->BeepCount(), 1);
    if (!redField.isEmpty())
        QCOMPARE(f.base(qPrintable(redField)), Red);
}

// Target, address and write value are read back from the MemoryMon settings when the window is
// built.
void TestMem::settingsRestored()
{
    RecordingShell shell;
    shell.info.DeviceOnline = false;
    shell.settings.SetInt(QStringLiteral("MemoryMon/Target"), 2);
    shell.settings.SetInt(QStringLiteral("MemoryMon/Address"), 300);
    shell.settings.SetInt(QStringLiteral("MemoryMon/WriteVal"), 9);
    TfMem w(shell);
    w.show();
    QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cbTarget"))->currentIndex(), 2);
    QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("eAddress"))->text(), QStringLiteral("300"));
    QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("eWrite"))->text(), QStringLiteral("9"));
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("btnRead"))->isEnabled());
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("btnWrite"))->isEnabled());
    // The combo text takes the area's colour: area 2 uses the same teal as the EXT log lines.
    QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("cbTarget"))->palette().color(QPalette::Text),
             QColor(0, 128, 128));

    // A stored area above 3 selects area 0.
    RecordingShell other;
    // An out-of-range stored target of 9 falls back to index 0.
    other.settings.SetInt(QStringLiteral("MemoryMon/Target"), 9);
    TfMem w2(other);
    w2.show();
    QCOMPARE(w2.findChild<QComboBox *>(QStringLiteral("cbTarget"))->currentIndex(), 0);
}

QTEST_MAIN(TestMem)
#include "test_mem.moc"
