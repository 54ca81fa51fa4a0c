// The counters window with the recording shell: reads, answers, writes and their checks.
#include "link/orderstatus.h"
#include "zaehler.h"

#include "recordingshell.h"
#include "shell/colors.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The background colour is how the window marks a field's state: aqua while a read is pending, sky
// blue after a write, money green for a good answer and red for a failure.
QColor Base(QLineEdit *e)
{
    return e->palette().color(QPalette::Base);
}

// A window on a recording shell that keeps commands instead of sending them; messages collects
// whatever the window would show in a message box.
struct Fixture
{
    RecordingShell shell;
    std::unique_ptr<TfZaehler> w;
    QStringList messages;

    // The online flag is set before the window is built, so the constructor already sees it; the
    // shell is emptied afterwards, so commands sent during construction never appear in a test.
    explicit Fixture(bool online = true)
    {
        shell.info.DeviceOnline = online;
        w = std::make_unique<TfZaehler>(shell);
        w->showMessage = [this](const QString &t) { messages << t; };
        shell.clear();
    }
    QLineEdit *edit(const QString &name) { return w->findChild<QLineEdit *>(name); }
    // Looks up the button by its object name; a name that does not match yields no button, so the
    // names in the tests must match the form's names.
    void click(const char *name) { QTest::mouseClick(w->findChild<QPushButton *>(name), Qt::LeftButton); }
};

// The full read in the order the window sends it: serial number, operating hours of classes 1, 2,
// 4 and 7, two personalisation lines, 16 counters, two travel values and two volumes, 27 commands
// in all.
QStringList ExpectedReads()
{
    QStringList out{"GLS", "GLO;1", "GLO;2", "GLO;4", "GLO;7", "GLP;0", "GLP;1"};
    for (int i = 0; i < 16; ++i)
        out << QStringLiteral("GLC;%1").arg(i);
    out << "GLI;0"
        << "GLI;1"
        << "GLV;0"
        << "GLV;1";
    return out;
}

} // namespace

class TestZaehler : public QObject
{
    Q_OBJECT
private slots:
    // The window sends every read with sender 2 and turns each field aqua until its answer comes
    // back.
    void readsInOrder()
    {
        Fixture f;
        f.click("btnReadCounter");
        QCOMPARE(f.shell.commandTexts(), ExpectedReads());
        QList<int> tags;
        for (const auto &c : f.shell.commands) {
            QCOMPARE(c.sender, 2);
            tags << c.tag;
        }
        // The tags equal the class number for GLO, the field number 3 or 4 for the two GLP lines
        // (matching ePerso3 and ePerso4), and the index for GLC, GLI and GLV.
        QList<int> expectedTags{0, 1, 2, 4, 7, 3, 4};
        for (int i = 0; i < 16; ++i)
            expectedTags << i;
        expectedTags << 0 << 1 << 0 << 1;
        QCOMPARE(tags, expectedTags);
        for (const char *name : {"eSerNr", "eBSZ_Gesamt", "ePerso4", "eCount15", "eServo1", "eVol0"})
            QCOMPARE(Base(f.edit(name)), SorvexColors::Aqua());
    }

    // Offline, the set buttons are disabled while Close stays usable; going online reads
    // everything once, and a second online call without a change reads nothing.
    void comingOnlineReads()
    {
        Fixture f(false);
        QVERIFY(!f.w->findChild<QPushButton *>("btnSetSerNr")->isEnabled());
        QVERIFY(f.w->findChild<QPushButton *>("btnClose")->isEnabled());
        f.shell.info.DeviceOnline = true;
        f.w->SetOnOffLine(true);
        QCOMPARE(f.shell.commandTexts(), ExpectedReads());
        QVERIFY(f.w->findChild<QPushButton *>("btnJustageSpeichern")->isEnabled());
        f.shell.clear();
        f.w->SetOnOffLine(true); // already online: nothing read again
        QVERIFY(f.shell.commands.isEmpty());
    }

    // Each row gives one answer with its status and tag, the field it lands in, the text expected
    // there (empty means it stays unchanged) and the colour.
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text"); // expected text, empty: unchanged
        QTest::addColumn<QColor>("color");
        const QColor green = SorvexColors::MoneyGreen(), red = SorvexColors::Red();
        QTest::newRow("TLS") << int(OrderAnswered) << 0 << "TLS;SV000123;"
                             << "eSerNr"
                             << "SV000123" << green;
        // A failed order turns the field red and leaves its text, even though the answer text
        // itself would parse.
        QTest::newRow("TLS failed") << int(OrderFailed) << 0 << "TLS;SV9;"
                                    << "eSerNr"
                                    << "" << red;
        QTest::newRow("TLC 5") << int(OrderAnswered) << 5 << "TLC;5;321;"
                               << "eCount5"
                               << "321" << green;
        // The counter index in the answer (6) must match the tag (5); on a mismatch nothing is
        // written and the field the tag names turns red.
        QTest::newRow("TLC wrong index") << int(OrderAnswered) << 5 << "TLC;6;321;"
                                         << "eCount5"
                                         << "" << red;
        QTest::newRow("TLI 1") << int(OrderAnswered) << 1 << "TLI;1;9000;"
                               << "eServo1"
                               << "9000" << green;
        QTest::newRow("TLV no field 3") << int(OrderAnswered) << 0 << "TLV;0"
                                        << "eVol0"
                                        << "" << red;
        QTest::newRow("TLP line 4") << int(OrderAnswered) << 4 << "TLP;1;Hallo Welt;"
                                    << "ePerso4"
                                    << "Hallo Welt" << green;
        QTest::newRow("TLO class 2") << int(OrderAnswered) << 2 << "TLO;2;0012:34;"
                                     << "eBSZ_LK2"
                                     << "0012:34" << green;
        // The field comes from the class in the answer, not from the tag: tag 1 with class 7 lands
        // in the total field.
        QTest::newRow("TLO total by field 2") << int(OrderAnswered) << 1 << "TLO;7;0100:00;"
                                              << "eBSZ_Gesamt"
                                              << "0100:00" << green;
        // Answers that are too short, or whose class is not a number, leave the text alone and
        // mark a field red.
        QTest::newRow("TLO class 4 no field 3") << int(OrderAnswered) << 4 << "TLO;4"
                                                << "eBSZ_LK4"
                                                << "" << red;
        QTest::newRow("TLO class not a number") << int(OrderAnswered) << 4 << "TLO;x;1;"
                                                << "eBSZ_LK1"
                                                << "" << red;
    }
    void answers()
    {
        QFETCH(int, status);
        QFETCH(int, tag);
        QFETCH(QString, data);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        Fixture f;
        QLineEdit *e = f.edit(field);
        // The text "before" shows whether the answer overwrote the field.
        e->setText("before");
        f.w->RXData(status, tag, data);
        QCOMPARE(e->text(), text.isEmpty() ? QStringLiteral("before") : text);
        QCOMPARE(Base(e), color);
    }

    // The sum field adds the two volumes as they are answered: 120 + 30 gives 150.
    void volumeSum()
    {
        Fixture f;
        f.w->RXData(OrderAnswered, 0, "TLV;0;120;");
        f.w->RXData(OrderAnswered, 1, "TLV;1;30;");
        QCOMPARE(f.edit("eVolSumme")->text(), QStringLiteral("150"));
    }

    // A serial number needs at least 6 characters: 5 are refused with a message, while 6 and 9 are
    // sent.
    void serialNumberLength_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("sent");
        QTest::newRow("5 characters") << "SV123" << false;
        QTest::newRow("6 characters") << "SV1234" << true;
        QTest::newRow("9 characters") << "SV1234567" << true;
    }
    void serialNumberLength()
    {
        QFETCH(QString, serial);
        QFETCH(bool, sent);
        Fixture f;
        f.edit("eSerNr")->setText(serial);
        f.click("btnSetSerNr");
        if (sent) {
            // The serial goes out as "SLS;" plus the text with tag 0, and the field turns sky
            // blue.
            QCOMPARE(f.shell.commandTexts(), QStringList{"SLS;" + serial});
            QCOMPARE(f.shell.commands[0].tag, 0);
            QCOMPARE(Base(f.edit("eSerNr")), SorvexColors::SkyBlue());
            QVERIFY(f.messages.isEmpty());
        } else {
            QVERIFY(f.shell.commands.isEmpty());
            QCOMPARE(f.messages, QStringList{"Serien-Nr. zu klein"});
        }
    }

    // A valid value is hours:minutes:seconds with hours up to 23 and minutes up to 59; each write
    // is followed by "GLO;7" with tag 7 to read the total again. Rows that send nothing leave tag
    // unused.
    void operatingHours_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<int>("tag");
        QTest::newRow("valid class 2") << "btnBSZ_LK2"
                                       << "eBSZ_LK2"
                                       << "12:30:00" << QStringList{"SLO;2;12:30:00", "GLO;7"} << 2;
        QTest::newRow("valid class 4") << "btnBSZ_LK4"
                                       << "eBSZ_LK4"
                                       << "23:59:59" << QStringList{"SLO;4;23:59:59", "GLO;7"} << 4;
        QTest::newRow("hour 25") << "btnBSZ_LK2"
                                 << "eBSZ_LK2"
                                 << "25:00:00" << QStringList{} << 0;
        QTest::newRow("minutes 61") << "btnBSZ_LK1"
                                    << "eBSZ_LK1"
                                    << "10:61:00" << QStringList{} << 0;
        QTest::newRow("not a time") << "btnBSZ_LK1"
                                    << "eBSZ_LK1"
                                    << "abc" << QStringList{} << 0;
    }
    void operatingHours()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        QFETCH(int, tag);
        Fixture f;
        f.edit(field)->setText(text);
        // findChild needs the button name as a char string, so the QString is converted first.
        f.click(button.toLatin1().constData());
        QCOMPARE(f.shell.commandTexts(), commands);
        if (commands.isEmpty()) {
            // An invalid value sends nothing and raises the alarm status instead.
            QCOMPARE(f.w->StatusText(), QStringLiteral("Stundenwert ungültig"));
            QVERIFY(f.w->StatusAlarm());
        } else {
            QCOMPARE(f.shell.commands[0].tag, tag);
            QCOMPARE(f.shell.commands[1].tag, 7);
            QCOMPARE(Base(f.edit(field)), SorvexColors::SkyBlue());
        }
    }

    // Zeroing only clears the fields; the matching save button then sends zeros, with tags
    // counting up from 0.
    void zeroingThenSaving_data()
    {
        QTest::addColumn<QString>("zeroButton");
        QTest::addColumn<QString>("saveButton");
        QTest::addColumn<QStringList>("commands");
        QStringList counts;
        for (int i = 0; i < 16; ++i)
            counts << QStringLiteral("SLC;%1;0").arg(i);
        QTest::newRow("volumes") << "btnVolNullen"
                                 << "btnVolSpeichern" << QStringList{"SLV;0;0", "SLV;1;0"};
        QTest::newRow("travel") << "btnInkrementNullen"
                                << "btnInkrementSpeichern" << QStringList{"SLI;0;0", "SLI;1;0"};
        QTest::newRow("adjustment") << "btnJustageNullen"
                                    << "btnJustageSpeichern" << counts;
    }
    void zeroingThenSaving()
    {
        QFETCH(QString, zeroButton);
        QFETCH(QString, saveButton);
        QFETCH(QStringList, commands);
        Fixture f;
        // These answers fill the volume and travel fields and colour eVol0 green, so zeroing has
        // values and a colour to clear.
        f.w->RXData(OrderAnswered, 0, "TLV;0;5;");
        f.w->RXData(OrderAnswered, 1, "TLV;1;6;");
        f.w->RXData(OrderAnswered, 0, "TLI;0;5;");
        f.click(zeroButton.toLatin1().constData());
        QVERIFY(f.shell.commands.isEmpty());
        if (zeroButton == "btnVolNullen") {
            // After zeroing, the sum is 0 and eVol0 is back to the window's normal background.
            QCOMPARE(f.edit("eVolSumme")->text(), QStringLiteral("0"));
            QCOMPARE(Base(f.edit("eVol0")), f.w->palette().color(QPalette::Base));
        }
        f.click(saveButton.toLatin1().constData());
        QCOMPARE(f.shell.commandTexts(), commands);
        for (int i = 0; i < f.shell.commands.size(); ++i)
            QCOMPARE(f.shell.commands[i].tag, i);
    }

    // Sixteen counters hold i × 10; eCount5 is emptied, so its SLC is skipped and 15 are sent,
    // each with its counter index as tag and value tag × 10.
    void invalidCounterSkipped()
    {
        Fixture f;
        for (int i = 0; i < 16; ++i)
            f.edit(QStringLiteral("eCount%1").arg(i))->setText(QString::number(i * 10));
        f.edit("eCount5")->clear();
        f.click("btnJustageSpeichern");
        QCOMPARE(f.shell.commands.size(), 15);
        for (const auto &c : f.shell.commands) {
            QVERIFY(c.text.startsWith("SLC;"));
            QCOMPARE(c.text, QStringLiteral("SLC;%1;%2").arg(c.tag).arg(c.tag * 10));
            QVERIFY(c.tag != 5);
        }
        // The skipped field turns red while the written ones turn sky blue.
        QCOMPARE(Base(f.edit("eCount5")), SorvexColors::Red());
        QCOMPARE(Base(f.edit("eCount6")), SorvexColors::SkyBlue());
        // editing returns the field to its normal background
        QTest::keyClick(f.edit("eCount5"), Qt::Key_7);
        QCOMPARE(Base(f.edit("eCount5")), f.w->palette().color(QPalette::Base));
    }

    // Each line is padded with spaces to 20 characters, "ABC" gets 17, and the padded text is also
    // written back into the field. A line already 20 long goes out unchanged.
    void personalisationPadded()
    {
        Fixture f;
        f.edit("ePerso3")->setText("ABC");
        f.edit("ePerso4")->setText(QString(20, 'x'));
        f.click("btnSetPerso");
        QCOMPARE(f.shell.commandTexts(), (QStringList{"SLP;0;ABC" + QString(17, ' '), "SLP;1;" + QString(20, 'x')}));
        QCOMPARE(f.shell.commands[0].tag, 3);
        QCOMPARE(f.shell.commands[1].tag, 4);
        QCOMPARE(f.edit("ePerso3")->text().size(), 20);
        QCOMPARE(Base(f.edit("ePerso4")), SorvexColors::SkyBlue());
    }

    // Hostile input through the window's real path. mode "set": the text is in the field however
    // it got there; "paste": it is pasted after the field's text through the clipboard, so the
    // field's validator decides. code: the commands compared are those starting with it.
    // status: a piece of the alarm shown when something was refused (empty: no alarm).
    void hostileInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("status");
        const QString pad17(17, ' ');
        // Placeholder texts such as %1 and %L1 must reach the command exactly as typed, with
        // nothing substituted.
        QTest::newRow("serial %1") << "eSerNr"
                                   << "set"
                                   << ""
                                   << "SV%1%2"
                                   << "btnSetSerNr"
                                   << "SLS" << QStringList{"SLS;SV%1%2"} << "";
        QTest::newRow("serial %L1") << "eSerNr"
                                    << "set"
                                    << ""
                                    << "%L1234"
                                    << "btnSetSerNr"
                                    << "SLS" << QStringList{"SLS;%L1234"} << "";
        // Set directly, a separator, line break or euro sign gets past the field's validator, so
        // the check before sending must refuse it, send nothing and name the cause in the status.
        QTest::newRow("serial ;") << "eSerNr"
                                  << "set"
                                  << ""
                                  << "Tel;12345"
                                  << "btnSetSerNr"
                                  << "SLS" << QStringList{} << "Trennzeichen";
        QTest::newRow("serial CR LF") << "eSerNr"
                                      << "set"
                                      << ""
                                      << "123\r\nSDI"
                                      << "btnSetSerNr"
                                      << "SLS" << QStringList{} << "Zeilenumbr";
        QTest::newRow("serial euro") << "eSerNr"
                                     << "set"
                                     << ""
                                     << "SV€1234"
                                     << "btnSetSerNr"
                                     << "SLS" << QStringList{} << "\"€\"";
        // Pasted, the same characters are refused by the validator, so the field keeps its earlier
        // text, which is then sent without any alarm.
        QTest::newRow("serial pasted ;") << "eSerNr"
                                         << "paste"
                                         << "SV1234"
                                         << ";56"
                                         << "btnSetSerNr"
                                         << "SLS" << QStringList{"SLS;SV1234"} << "";
        QTest::newRow("serial pasted euro") << "eSerNr"
                                            << "paste"
                                            << "SV1234"
                                            << "€"
                                            << "btnSetSerNr"
                                            << "SLS" << QStringList{"SLS;SV1234"} << "";
        QTest::newRow("line 3 with ;") << "ePerso3"
                                       << "set"
                                       << ""
                                       << "Tel;123"
                                       << "btnSetPerso"
                                       << "SLP" << QStringList{} << "Zeile 3: das Trennzeichen";
        QTest::newRow("line 3 pasted ;") << "ePerso3"
                                         << "paste"
                                         << "Tel"
                                         << ";123"
                                         << "btnSetPerso"
                                         << "SLP" << QStringList{"SLP;0;Tel" + pad17, "SLP;1;" + QString(20, ' ')}
                                         << "";
        // A percent sign is no separator and is sent as typed.
        QTest::newRow("line 3 50%") << "ePerso3"
                                    << "set"
                                    << ""
                                    << "50%"
                                    << "btnSetPerso"
                                    << "SLP" << QStringList{"SLP;0;50%" + pad17, "SLP;1;" + QString(20, ' ')} << "";
        QTest::newRow("line 3 LF") << "ePerso3"
                                   << "set"
                                   << ""
                                   << "a\nb"
                                   << "btnSetPerso"
                                   << "SLP" << QStringList{} << "Zeile 3: Zeilenumbr";
        QTest::newRow("line 3 euro") << "ePerso3"
                                     << "set"
                                     << ""
                                     << "5 €"
                                     << "btnSetPerso"
                                     << "SLP" << QStringList{} << "Zeile 3: das Zeichen \"€\"";
        // Counters take unsigned 32-bit values: 4294967295 (2^32 − 1) is the largest one sent,
        // while 2^32, 10^11 and −1 are refused with a status that names that limit.
        QTest::newRow("counter 2^31") << "eCount0"
                                      << "set"
                                      << ""
                                      << "2147483648"
                                      << "btnJustageSpeichern"
                                      << "SLC;0;" << QStringList{"SLC;0;2147483648"} << "";
        QTest::newRow("counter 2^32 - 1") << "eCount0"
                                          << "set"
                                          << ""
                                          << "4294967295"
                                          << "btnJustageSpeichern"
                                          << "SLC;0;" << QStringList{"SLC;0;4294967295"} << "";
        QTest::newRow("counter 2^32") << "eCount0"
                                      << "set"
                                      << ""
                                      << "4294967296"
                                      << "btnJustageSpeichern"
                                      << "SLC;0;" << QStringList{} << "4294967295";
        QTest::newRow("counter 10^11") << "eCount0"
                                       << "set"
                                       << ""
                                       << "99999999999"
                                       << "btnJustageSpeichern"
                                       << "SLC;0;" << QStringList{} << "4294967295";
        QTest::newRow("counter -1") << "eCount0"
                                    << "set"
                                    << ""
                                    << "-1"
                                    << "btnJustageSpeichern"
                                    << "SLC;0;" << QStringList{} << "4294967295";
        // The validator refuses the pasted minus sign, so the earlier 7 is sent.
        QTest::newRow("counter pasted -1") << "eCount0"
                                           << "paste"
                                           << "7"
                                           << "-1"
                                           << "btnJustageSpeichern"
                                           << "SLC;0;" << QStringList{"SLC;0;7"} << "";
        QTest::newRow("volume 10^11") << "eVol0"
                                      << "set"
                                      << ""
                                      << "100000000000"
                                      << "btnVolSpeichern"
                                      << "SLV;0;" << QStringList{} << "4294967295";
        QTest::newRow("travel pasted ;") << "eServo1"
                                         << "paste"
                                         << "12"
                                         << ";3"
                                         << "btnInkrementSpeichern"
                                         << "SLI;1;" << QStringList{"SLI;1;12"} << "";
    }
    void hostileInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, mode);
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(QString, button);
        QFETCH(QString, code);
        QFETCH(QStringList, commands);
        QFETCH(QString, status);
        Fixture f;
        // Every numeric field gets a valid value, so a save that sends several fields has no other
        // empty field that could turn red or raise an alarm.
        for (const char *name : {"eVol0", "eVol1", "eServo0", "eServo1"})
            f.edit(name)->setText("1");
        for (int i = 0; i < 16; ++i)
            f.edit(QStringLiteral("eCount%1").arg(i))->setText("1");
        QLineEdit *e = f.edit(field);
        if (mode == "set") {
            e->setText(input);
        } else {
            e->setText(before);
            QApplication::clipboard()->setText(input);
            e->setFocus();
            // Moves the cursor to the end without selecting, so the paste is appended to the
            // earlier text instead of replacing it.
            e->end(false);
            e->paste();
            QCOMPARE(e->text(), before); // the validator refused the paste as a whole
        }
        f.click(button.toLatin1().constData());
        QStringList sent;
        // A button may send several commands (the personalisation sends two, the counters 16), so
        // only those starting with the row's code are compared.
        for (const QString &c : f.shell.commandTexts())
            if (c.startsWith(code))
                sent << c;
        QCOMPARE(sent, commands);
        // Anything refused was refused by the window's own checks before it reached the shell.
        QVERIFY(f.shell.refusedCommands.isEmpty());
        if (status.isEmpty()) {
            QVERIFY(!f.w->StatusAlarm());
        } else {
            QVERIFY2(f.w->StatusText().contains(status), qPrintable(f.w->StatusText()));
            QVERIFY(f.w->StatusAlarm());
            QCOMPARE(Base(e), SorvexColors::Red());
        }
    }
};

// A full application is started because the window needs widgets and the clipboard.
QTEST_MAIN(TestZaehler)
#include "test_zaehler.moc"
