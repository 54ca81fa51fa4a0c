// The service information window and its error-memory decoding, with the recording shell.
#include "link/orderstatus.h"
#include "service.h"

#include "recordingshell.h"
#include "shell/colors.h"
#include "widgets/indicatorlamp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Reads the fill colour the window gives a line edit, which is how the tests observe pending, good
// and failed fields.
QColor Base(QWidget *w)
{
    return static_cast<QLineEdit *>(w)->palette().color(QPalette::Base);
}

} // namespace

class TestServInfo : public QObject
{
    Q_OBJECT
private slots:
    // Sources 0 and 1 are shown as Kanal 1 and Kanal 2, and source 3 as Gerät. Every event text
    // ends with its code in parentheses. A code that belongs to the other table, such as 2 for the
    // device or 128 for a channel, decodes as Unbekannt.
    void decoding_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<QString>("eventText");
        QTest::newRow("channel 0 event 4") << 0 << 4 << "Kanal 1"
                                           << "Prüfsummenfehler 1. Block (4)";
        QTest::newRow("channel 1 event 8") << 1 << 8 << "Kanal 2"
                                           << "Prüfsummenfehler 2. Block (8)";
        QTest::newRow("device event 77") << 3 << 77 << "Gerät"
                                         << "Unbekannt (77)";
        QTest::newRow("device event 257") << 3 << 257 << "Gerät"
                                          << "RTC-Prüfsummenfehler (257)";
        QTest::newRow("device code of a channel") << 3 << 2 << "Gerät"
                                                  << "Unbekannt (2)";
        QTest::newRow("channel code of the device") << 0 << 128 << "Kanal 1"
                                                    << "Unbekannt (128)";
        QTest::newRow("channel 256") << 1 << 256 << "Kanal 2"
                                     << "Ruhe-Volumenstrom größer 0 (256)";
    }
    void decoding()
    {
        QFETCH(int, source);
        QFETCH(int, event);
        QFETCH(QString, sourceText);
        QFETCH(QString, eventText);
        QCOMPARE(TServInfoDecode::SourceText(source), sourceText);
        QCOMPARE(TServInfoDecode::EventText(source, event), eventText);
    }

    // Hours are not wrapped: 3725 s is 1 h 2 min 5 s, and 360059 s is 100 h 0 min 59 s. Status is
    // shown as 0x followed by four upper-case hex digits.
    void columnFormats_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("3725 s") << 3725 << "01:02:05" << 0x1a << "0x001A";
        QTest::newRow("zero") << 0 << "00:00:00" << 0 << "0x0000";
        QTest::newRow("over 99 hours") << 360000 + 59 << "100:00:59" << 0xBEEF << "0xBEEF";
    }
    void columnFormats()
    {
        QFETCH(int, seconds);
        QFETCH(QString, time);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        QCOMPARE(TServInfoDecode::OperatingTimeText(seconds), time);
        QCOMPARE(TServInfoDecode::StatusText(status), statusText);
    }

    // first is the count in the TII answer, and requests run downward from it to last. 300 gives
    // 300…172, which is 129 requests. 128 gives 128…0, also 129. 5 gives 6 requests, and 0 gives a
    // single request for entry 0.
    void entryRequestsOnePerTick_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("300") << "TII;300;" << 300 << 172;
        QTest::newRow("5") << "TII;5;" << 5 << 0;
        QTest::newRow("128") << "TII;128;" << 128 << 0;
        QTest::newRow("0") << "TII;0;" << 0 << 0;
    }
    void entryRequestsOnePerTick()
    {
        QFETCH(QString, answer);
        QFETCH(int, first);
        QFETCH(int, last);
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = 2;
        shell.info.FirmwareMinor = 4;
        TfService w(shell);
        // The read button first asks for the count with GII under tag 1, and the entry requests
        // only start once its answer arrives.
        QTest::mouseClick(w.findChild<QPushButton *>("btnErrMemRead"), Qt::LeftButton);
        QCOMPARE(shell.commandTexts(), QStringList{"GII"});
        QCOMPARE(shell.commands[0].tag, 1);
        shell.clear();
        w.RXData(OrderAnswered, 1, answer);
        const int expected = first - last + 1;
        // Ten extra ticks past the expected count show that requests stop after the last entry.
        // The check inside the loop confirms that a tick never sends more than one request.
        for (int tick = 0; tick < expected + 10; ++tick) {
            const int before = shell.commands.size();
            w.TimerEvent(50);
            QVERIFY(shell.commands.size() - before <= 1);
        }
        QCOMPARE(shell.commands.size(), expected);
        for (int i = 0; i < expected; ++i) {
            QCOMPARE(shell.commands[i].text, QStringLiteral("GIF;%1").arg(first - i));
            QCOMPARE(shell.commands[i].tag, 1);
        }
    }

    // The TIF fields after x are number, date, time, status, event, source, a further field and
    // operating seconds. For the first row, status 26 gives 0x001A, source 0 gives Kanal 1, and
    // 3725 s gives 01:02:05. Entry number 65535, a missing last field or a non-numeric status
    // produces no row.
    void entryRows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("row"); // empty: no row
        QTest::newRow("channel checksum")
            << "TIF;x;12;01.02.2026;10:11:12;26;4;0;1;3725;"
            << QStringList{"12",      "01.02.2026 10:11:12", "0x001A", "Prüfsummenfehler 1. Block (4)", "Kanal 1",
                           "01:02:05"};
        QTest::newRow("device unknown") << "TIF;x;7;d;t;255;77;3;0;59;"
                                        << QStringList{"7", "d t", "0x00FF", "Unbekannt (77)", "Gerät", "00:00:59"};
        QTest::newRow("empty entry") << "TIF;x;65535;d;t;0;0;0;0;0;" << QStringList{};
        QTest::newRow("missing field 10") << "TIF;x;3;d;t;0;0;0;0" << QStringList{};
        QTest::newRow("status not a number") << "TIF;x;3;d;t;zz;0;0;0;0;" << QStringList{};
    }
    void entryRows()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, row);
        RecordingShell shell;
        shell.info.FirmwareMajor = 2;
        shell.info.FirmwareMinor = 4;
        TfService w(shell);
        w.RXData(OrderAnswered, 1, answer);
        // The same text sent again as a failed order must not add a second row.
        w.RXData(OrderFailed, 1, answer); // a failed order never adds a row
        auto *list = w.findChild<QTreeWidget *>("lvErrMem");
        if (row.isEmpty()) {
            QCOMPARE(list->topLevelItemCount(), 0);
            return;
        }
        QCOMPARE(list->topLevelItemCount(), 1);
        QStringList shown;
        for (int c = 0; c < 6; ++c)
            shown << list->topLevelItem(0)->text(c);
        QCOMPARE(shown, row);
        QVERIFY(!list->topLevelItem(0)->icon(0).isNull());
    }

    // Error memory is shown for 2.3 but hidden for 1.9. The counters page is shown for 2.4 and 3.0
    // but hidden for 2.3, and page 0 is always shown.
    void pageRules_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("errMem");
        QTest::addColumn<bool>("counters");
        QTest::newRow("2.4") << 2 << 4 << true << true;
        QTest::newRow("2.3") << 2 << 3 << true << false;
        QTest::newRow("1.9") << 1 << 9 << false << false;
        QTest::newRow("3.0") << 3 << 0 << true << true;
    }
    void pageRules()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, errMem);
        QFETCH(bool, counters);
        RecordingShell shell;
        // The window is built with major 3 and page 1 selected before the firmware is changed.
        // This lets the test see the window leave a page that becomes hidden and fall back to page
        // 0.
        shell.info.FirmwareMajor = 3;
        TfService w(shell);
        auto *pages = w.findChild<QTabWidget *>("pcMain");
        pages->setCurrentIndex(1);
        shell.info.FirmwareMajor = major;
        shell.info.FirmwareMinor = minor;
        shell.info.DeviceOnline = true;
        w.SetOnOffLine(true);
        QCOMPARE(pages->isTabVisible(0), true);
        QCOMPARE(pages->isTabVisible(1), errMem);
        QCOMPARE(pages->isTabVisible(2), counters);
        if (!errMem)
            QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(w.findChild<QPushButton *>("btnReadData")->isEnabled(), true);
    }

    // Each GIT request carries its test number as the tag. An answer whose test number differs
    // from its tag, as with tag 3 and test 1, leaves that test's fields empty and its lamp unlit.
    // A result field of 1 shows OK with a lime lamp, and 0 shows Fehler with a red lamp.
    void testResults()
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        TfService w(shell);
        QTest::mouseClick(w.findChild<QPushButton *>("btnReadData"), Qt::LeftButton);
        QCOMPARE(shell.commandTexts(), (QStringList{"GIT;0", "GIT;1", "GIT;2", "GIT;3"}));
        for (int t = 0; t < 4; ++t)
            QCOMPARE(shell.commands[t].tag, t);
        w.RXData(OrderAnswered, 0, "TIT;0;01.12.2026;10:00;1;120;880;");
        w.RXData(OrderAnswered, 2, "TIT;2;02.12.2026;11:00;0;15;17;");
        w.RXData(OrderAnswered, 3, "TIT;1;03.12.2026;12:00;1;1;1;"); // wrong test number for the tag
        QCOMPARE(w.findChild<QLineEdit *>("eErg0")->text(), QStringLiteral("OK"));
        QCOMPARE(w.findChild<QLineEdit *>("eDat0")->text(), QStringLiteral("01.12.2026"));
        QCOMPARE(w.findChild<QLineEdit *>("eErgVal10")->text(), QStringLiteral("880"));
        QCOMPARE(w.findChild<TIndicatorLamp *>("ledErg0")->currentColor(), SorvexColors::Lime());
        QCOMPARE(w.findChild<QLineEdit *>("eErg2")->text(), QStringLiteral("Fehler"));
        QCOMPARE(w.findChild<TIndicatorLamp *>("ledErg2")->currentColor(), SorvexColors::Red());
        QVERIFY(w.findChild<QLineEdit *>("eDat3")->text().isEmpty());
        QVERIFY(!w.findChild<TIndicatorLamp *>("ledErg3")->isLit());
    }

    // Eight requests go out, and the volume fields are aqua until they are answered. A TIO answer
    // with a value shows it on green, while one without a value turns its field red. A TIJ whose
    // channel differs from its tag turns the field red. The total counts an unreadable volume as
    // 0. A failed order turns the field red but keeps the text it had.
    void countersPage()
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = 2;
        shell.info.FirmwareMinor = 4;
        TfService w(shell);
        QTest::mouseClick(w.findChild<QPushButton *>("btnReadCounters"), Qt::LeftButton);
        QCOMPARE(shell.commandTexts(),
                 (QStringList{"GIO;1", "GIO;2", "GIO;4", "GIO;7", "GIJ;0", "GIJ;1", "GIV;0", "GIV;1"}));
        QCOMPARE(Base(w.findChild<QLineEdit *>("eVol1")), SorvexColors::Aqua());
        w.RXData(OrderAnswered, 1, "TIO;0012:30;");
        w.RXData(OrderAnswered, 4, "TIO");
        w.RXData(OrderAnswered, 0, "TIJ;0;4711;");
        w.RXData(OrderAnswered, 1, "TIJ;0;99;"); // channel does not match the tag
        w.RXData(OrderAnswered, 0, "TIV;0;250;");
        w.RXData(OrderAnswered, 1, "TIV;1;x1;");
        QCOMPARE(w.findChild<QLineEdit *>("eBSZ_LK1")->text(), QStringLiteral("0012:30"));
        QCOMPARE(Base(w.findChild<QLineEdit *>("eBSZ_LK1")), SorvexColors::MoneyGreen());
        QCOMPARE(Base(w.findChild<QLineEdit *>("eBSZ_LK4")), SorvexColors::Red());
        QCOMPARE(w.findChild<QLineEdit *>("eServo0")->text(), QStringLiteral("4711"));
        QCOMPARE(Base(w.findChild<QLineEdit *>("eServo1")), SorvexColors::Red());
        QCOMPARE(w.findChild<QLineEdit *>("eVolSumme")->text(), QStringLiteral("250")); // "x1" counts as 0
        w.RXData(OrderFailed, 0, "TIV;0;1;");
        QCOMPARE(Base(w.findChild<QLineEdit *>("eVol0")), SorvexColors::Red());
        QCOMPARE(w.findChild<QLineEdit *>("eVol0")->text(), QStringLiteral("250"));
    }

    // In service mode, clearing sends the fixed command under tag 0 without showing the message
    // window.
    void clearAndExports()
    {
        RecordingShell shell;
        shell.serviceMode = true;
        shell.info.DeviceOnline = true;
        shell.info.FirmwareMajor = 2;
        shell.info.FirmwareMinor = 4;
        shell.info.SerialNumber = "SV1";
        shell.info.FirmwareText = "2.4.1";
        TfService w(shell);
        w.ClearErrMem();
        QCOMPARE(shell.showMessagesCount, 0);
        QCOMPARE(shell.commands.size(), 1);
        QCOMPARE(shell.commands[0].text, QString::fromLatin1(TfService::ClearErrMemCommand));
        QCOMPARE(shell.commands[0].tag, 0);
        shell.clear();
        // The two entries are exported in the order received, under a start line and a column
        // header. The first line is red and the second green, followed by an end line and a
        // confirmation.
        w.RXData(OrderAnswered, 1, "TIF;x;2;d;t;1;0;3;1;10;");
        w.RXData(OrderAnswered, 1, "TIF;x;1;d;t;1;2;1;0;10;");
        w.ExportErrMem();
        QStringList texts = shell.reportTexts();
        QCOMPARE(texts.value(0), QStringLiteral("----- Beginn Fehlerspeicher -----"));
        QCOMPARE(texts.value(1), QStringLiteral("Nr.; Richtung; Datum & Zeit; Status; Ereignis; Quelle; Betr.zeit"));
        QCOMPARE(texts.value(2), QStringLiteral("2; 1; d t; 0x0001; Akku entladen (0); Gerät; 00:00:10"));
        QCOMPARE(shell.reports.value(2).color, SorvexColors::Red());
        QCOMPARE(shell.reports.value(3).color, SorvexColors::Green());
        QCOMPARE(texts.mid(4), (QStringList{"----- Ende Fehlerspeicher -----", "Fehlerspeicher exportiert"}));
        QCOMPARE(shell.showMessagesCount, 1); // the message window is shown with the export
        shell.clear();
        // The total is 5 + 7 = 12. The class 3 operating hours were never answered, so that line
        // ends after its label.
        w.RXData(OrderAnswered, 0, "TIV;0;5;");
        w.RXData(OrderAnswered, 1, "TIV;1;7;");
        w.ExportCounters();
        texts = shell.reportTexts();
        QCOMPARE(texts.value(0), QStringLiteral("----- Beginn Zählerstände -----"));
        QVERIFY(texts.contains("Seriennummer: SV1"));
        QVERIFY(texts.contains("Firmwareversion: 2.4.1"));
        QVERIFY(texts.contains("Volumen Kanal 2: 7"));
        QVERIFY(texts.contains("Volumen Gesamt: 12"));
        QVERIFY(texts.contains("Betriebsstunden Klasse 3: "));
        QCOMPARE(texts.last(), QStringLiteral("Zählerstände exportiert"));
        QCOMPARE(shell.showMessagesCount, 2);
    }
};

QTEST_MAIN(TestServInfo)
#include "test_servinfo.moc"
