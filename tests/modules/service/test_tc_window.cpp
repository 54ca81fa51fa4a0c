// The text-configuration window with the recording shell: files, transfer, read-out, reports.
#include "link/orderstatus.h"
#include "tc.h"

#include "recordingshell.h"
#include "shell/colors.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The bytes go to disk exactly as given, with no encoding or line-ending conversion, so each test
// controls CR, LF and UTF-8 itself.
void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Only exact matches count; each matching report adds its bool as 1.
int CountReports(const RecordingShell &shell, const QString &text)
{
    int n = 0;
    for (const auto &r : shell.reports)
        n += r.text == text;
    return n;
}

} // namespace

class TestTcWindow : public QObject
{
    Q_OBJECT
private slots:
    void transferOfACommandFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("cmd.puc");
        // The file has a comment, an empty line and one command, so only the command is sent, with
        // tag 2, its zero-based line index in the file.
        WriteFile(file, "# Kommentar\r\n\r\nSST;12:00:00\r\n");
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        Tftc w(shell);
        // Loading stores the file's directory as the config path and shows the file name in the
        // status text.
        QVERIFY(w.LoadCommandFile(file));
        QCOMPARE(shell.settings.GetStr("Paths/Config"), QFileInfo(file).absolutePath());
        QVERIFY(w.StatusText().contains(file));
        auto *start = w.findChild<QPushButton *>("btnStart");
        QVERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        // The start button stays disabled while the run is active and is enabled again once the
        // run has ended.
        QVERIFY(!start->isEnabled());
        // Three ticks are enough to pass the comment, the empty line and the command, with no
        // answer given.
        for (int i = 0; i < 3; ++i)
            w.TimerEvent(50);
        QCOMPARE(shell.commands.size(), 1);
        QCOMPARE(shell.commands[0].sender, 5);
        QCOMPARE(shell.commands[0].text, QStringLiteral("SST;12:00:00"));
        QCOMPARE(shell.commands[0].tag, 2);
        // the run ended in the step that sent the last line
        QCOMPARE(CountReports(shell, "Übertragung beendet"), 1);
        QCOMPARE(shell.reports.last().kind, RecordedReport::Info);
        // The record counter and progress bar count every file line, comment and empty line
        // included, hence "3 von 3".
        QCOMPARE(w.findChild<QLabel *>("panSatzNr")->text(), QStringLiteral("3 von 3"));
        QCOMPARE(w.findChild<QProgressBar *>("pb1")->value(), 3);
        QVERIFY(start->isEnabled());
        // the late answer is still reported, in purple
        w.RXData(OrderAnswered, 2, "TST;12:00:00;");
        const RecordedReport &r = shell.reports.last();
        QCOMPARE(r.kind, RecordedReport::Colored);
        QCOMPARE(r.color, SorvexColors::Purple());
        QCOMPARE(r.text, QStringLiteral("Nr.2 >SST;12:00:00< Antwort:>TST;12:00:00;<)!"));
    }

    // Lines of a command file go out whole, with their separators and placeholders as written;
    // a line that would break the command line or reach the device as "?" stops the run before it.
    void hostileCommandFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("refusal"); // empty: the run ends normally
        // Placeholders such as %1 and %L1 are sent as written, not filled in.
        QTest::newRow("placeholders stay")
            << QByteArray("SLP;0;A%1\r\nSLP;1;50% %L1\r\n") << QStringList{"SLP;0;A%1", "SLP;1;50% %L1"} << QString();
        QTest::newRow("euro in a UTF-8 file")
            << QByteArray("SSB;1\r\nSLP;0;5 \xE2\x82\xAC\r\nSSB;3\r\n") << QStringList{"SSB;1"}
            << QStringLiteral("Zeile 2: das Zeichen \"€\" kann das Gerät nicht darstellen");
        QTest::newRow("tab inside a line") << QByteArray("SLP;0;a\tb\r\n") << QStringList{}
                                           << QStringLiteral("Zeile 1: Steuerzeichen sind nicht erlaubt");
        // A CR without LF still ends a line, giving two commands.
        QTest::newRow("lone CR splits into two lines")
            << QByteArray("SSB;1\rSSB;2\r\n") << QStringList{"SSB;1", "SSB;2"} << QString();
    }
    void hostileCommandFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sent);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString file = dir.filePath("cmd.puc");
        WriteFile(file, bytes);
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        Tftc w(shell);
        QVERIFY(w.LoadCommandFile(file));
        QTest::mouseClick(w.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        // Each tick, the last sent command is answered by its tag, so the run can move from line
        // to line.
        for (int i = 0; i < 10; ++i) {
            w.TimerEvent(50);
            if (!shell.commands.isEmpty())
                w.RXData(OrderAnswered, shell.commands.last().tag, "TSB;1;");
        }
        QCOMPARE(shell.commandTexts(), sent);
        // Refused lines never reach the shell: the refusal happens in the window, before any order
        // is queued.
        QVERIFY(shell.refusedCommands.isEmpty());
        if (refusal.isEmpty()) {
            QCOMPARE(CountReports(shell, "Übertragung beendet"), 1);
        } else {
            QCOMPARE(w.StatusText(), refusal);
            QVERIFY(w.StatusAlarm());
            // A refused run reports the abort twice, once with the reason and once plain.
            QCOMPARE(CountReports(shell, "Übertragung abgebrochen: " + refusal), 1);
            QCOMPARE(CountReports(shell, "Übertragung abgebrochen"), 1);
        }
    }

    void dateLineGoesOutAsToday()
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        Tftc w(shell);
        // "§DATE§" alone is sent as SSD with today's date; one tick is enough because it is the
        // only line.
        w.findChild<QPlainTextEdit *>("memK")->setPlainText("§DATE§");
        QTest::mouseClick(w.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        w.TimerEvent(50);
        QCOMPARE(shell.commandTexts(), QStringList{"SSD;" + QDate::currentDate().toString("dd.MM.yyyy")});
    }

    void offlineRunWaitsThenContinues()
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        Tftc w(shell);
        w.findChild<QPlainTextEdit *>("memK")->setPlainText("SSB;1\nSSB;2");
        QTest::mouseClick(w.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        // The device goes offline right after start, so the ten ticks send nothing and the run
        // does not end.
        shell.info.DeviceOnline = false;
        w.SetOnOffLine(false);
        for (int i = 0; i < 10; ++i)
            w.TimerEvent(50);
        QVERIFY(shell.commands.isEmpty());
        QCOMPARE(CountReports(shell, "Übertragung beendet"), 0);
        shell.info.DeviceOnline = true;
        w.SetOnOffLine(true);
        QVERIFY(!w.findChild<QPushButton *>("btnStart")->isEnabled()); // still running
        w.TimerEvent(50);
        w.RXData(OrderAnswered, 0, "TSB;1;");
        w.TimerEvent(50);
        QCOMPARE(shell.commandTexts(), (QStringList{"SSB;1", "SSB;2"}));
        QCOMPARE(CountReports(shell, "Übertragung beendet"), 1);
    }

    void failedOrderRaisesAlarmAndAborts()
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        Tftc w(shell);
        w.findChild<QPlainTextEdit *>("memK")->setPlainText("SSB;1\nSSB;2\nSSB;3");
        QTest::mouseClick(w.findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        w.TimerEvent(50);
        // A failed order for tag 0 raises an alarm naming record 0, its text and the empty RX, and
        // the following ticks end the run as aborted without sending the other lines.
        w.RXData(OrderFailed, 0, "");
        w.TimerEvent(50);
        w.TimerEvent(50);
        QCOMPARE(shell.commandTexts(), QStringList{"SSB;1"});
        bool alarm = false;
        for (const auto &r : shell.reports)
            if (r.text == "Satz Nr. 0 (SSB;1) war nicht OK (RX: )!" && r.alarm)
                alarm = true;
        QVERIFY(alarm);
        QCOMPARE(CountReports(shell, "Übertragung abgebrochen"), 1);
        QCOMPARE(CountReports(shell, "Übertragung beendet"), 0);
    }

    void readoutFromADefinitionFile()
    {
        QTemporaryDir dir;
        const QString def = dir.filePath("def.pkd");
        WriteFile(def, "%@SSD;§DATE§@0\nGSL@SSL\nGSB@SSB@2\n");
        RecordingShell shell;
        shell.serviceMode = true;
        shell.info.DeviceOnline = true;
        Tftc w(shell);
        QVERIFY(w.LoadDefinitionFile(def));
        QCOMPARE(w.StatusText(), QStringLiteral("Fehler bei Token 3 in Zeile 2 Satz: GSL@SSL"));
        QVERIFY(w.StatusAlarm());
        auto *read = w.findChild<QPushButton *>("btnAuslesen");
        QTest::mouseClick(read, Qt::LeftButton);
        QVERIFY(!read->isEnabled());
        // The loop ends as soon as the runner stops; each new request is answered by its tag, with
        // an answer chosen from its text.
        for (int i = 0; i < 10 && w.Runner().Running(); ++i) {
            const int before = shell.commands.size();
            w.TimerEvent(50);
            if (shell.commands.size() > before) {
                const auto &c = shell.commands.last();
                w.RXData(OrderAnswered, c.tag, c.text == "GSB" ? "TSB;5;" : "TSL;1;");
            }
        }
        // The percent line is not asked, while the incomplete GSL line is still sent as a request.
        QCOMPARE(shell.commandTexts(), (QStringList{"GSL", "GSB"}));
        // The percent line becomes its write part, the incomplete line stays as written, and the
        // GSB answer "TSB;5;" from field 2 on gives "SSB;5;".
        QCOMPARE(w.findChild<QPlainTextEdit *>("memK")->toPlainText(), QStringLiteral("SSD;§DATE§\nGSL@SSL\nSSB;5;"));
        QVERIFY(read->isEnabled());

        const QString out = dir.filePath("out.puc");
        QVERIFY(w.SaveCommandFile(out));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Saving writes Latin-1 with a final newline, so "§" is one byte, and stores the saved
        // file's directory as the config path.
        QCOMPARE(f.readAll(), QStringLiteral("SSD;§DATE§\nGSL@SSL\nSSB;5;\n").toLatin1());
        QCOMPARE(shell.settings.GetStr("Paths/Config"), QFileInfo(out).absolutePath());
        // the saved single-byte file loads back unchanged
        QVERIFY(w.LoadCommandFile(out));
        QCOMPARE(w.findChild<QPlainTextEdit *>("memK")->toPlainText(), QStringLiteral("SSD;§DATE§\nGSL@SSL\nSSB;5;"));
    }

    void serviceButtonsOnlyInServiceMode_data()
    {
        QTest::addColumn<bool>("service");
        QTest::newRow("normal") << false;
        QTest::newRow("service") << true;
    }
    void serviceButtonsOnlyInServiceMode()
    {
        QFETCH(bool, service);
        RecordingShell shell;
        shell.serviceMode = service;
        Tftc w(shell);
        w.show();
        // The three definition buttons are visible only in service mode; the load button is
        // visible in both modes.
        for (const char *name : {"btnKonfLaden", "btnAuslesen", "btnKonfSpeichern"})
            QCOMPARE(w.findChild<QPushButton *>(name)->isVisible(), service);
        QVERIFY(w.findChild<QPushButton *>("btnLoad")->isVisible());
    }

    void proposedReadoutNameKeepsSafeCharacters_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expectedPart");
        QTest::newRow("plain") << "SV123456"
                               << "SV123456";
        // Only letters, digits, dash and underscore of the serial number are kept: "../x\\y:z*?"
        // leaves "xyz".
        QTest::newRow("path tricks") << "../x\\y:z*?"
                                     << "xyz";
        QTest::newRow("dash underscore") << "A-1_b"
                                         << "A-1_b";
    }
    void proposedReadoutNameKeepsSafeCharacters()
    {
        QFETCH(QString, serial);
        QFETCH(QString, expectedPart);
        RecordingShell shell;
        shell.info.SerialNumber = serial;
        Tftc w(shell);
        // The fixed time gives the stamp 20261211080910 as year, month, day, hour, minute, second;
        // the save name has no serial number and an upper-case extension.
        const QDateTime now(QDate(2026, 12, 11), QTime(8, 9, 10));
        QCOMPARE(w.ProposedReadoutName(now), "PumpeKonfig_" + expectedPart + "_20261211080910.puc");
        QCOMPARE(w.ProposedSaveName(now), QStringLiteral("PumpeKonfig_20261211080910.PUC"));
    }
};

QTEST_MAIN(TestTcWindow)
#include "test_tc_window.moc"
