// The firmware upgrade window against the recording shell: the checks before the link is
// touched, the announcement with SAR, the answers to it and the clean-up when the loader cannot
// be reached. The loader dialogue itself is tested against the simulator (test_fupdate_sim).
#include "link/orderstatus.h"
#include "link/rs232.h"
#include "recordingshell.h"
#include "shell/language.h"
#include "test_fupdate_support.h"
#include "update.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace UpdateTest;

namespace {

const char *const NoSetting = "Es ist keine Aktualisierungsdatei in den Programmeinstellungen angegeben";
const char *const Missing = "Firmwaredatei nicht vorhanden";
const char *const Checking = "Prüfe Firmwaredatei";
const char *const Faulty = "Firmwaredatei fehlerhaft";
const char *const RecType = "HEX-INTEL Datei enthält nicht unterstütztes Feld: RECTYPE";
const char *const BadChars = "HEX-INTEL Datei enthält ungültige Zeichen";
const char *const Started = "Firmwareaktualisierung gestartet";
const char *const CommEnded = "Kommunikation zu Pumpe beendet";
const char *const NoComm = "Keine gültige Kommunikation zu Pumpe";
const char *const Init = "Initialisiere Pumpe für Aktualisierung";
const char *const Timeout = "Zeitüberschreitung beim Empfang - Abbruch";

QByteArray GoodFile()
{
    return HexWriter::File(0, HexWriter::Pattern(0x4000, 21));
}

} // namespace

class TestFUpdate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

    QString fileWith(const QByteArray &content, const QString &name = QStringLiteral("fw.hex"))
    {
        const QString path = FDir.filePath(name);
        if (!WriteFile(path, content))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // What every path that never reached the loader must leave: the link untouched and the
    // window ready for the next try.
    static void verifyLinkUntouched(RecordingShell &shell, TfUpdate &w, int stateBefore)
    {
        QCOMPARE(w.Step(), 0);
        QVERIFY(shell.commands.isEmpty());
        QCOMPARE(shell.blockCount, 0);
        QCOMPARE(shell.connectCount, 0);
        QVERIFY(shell.onOffCalls.isEmpty());
        QCOMPARE(shell.showStateCount, 0);
        QCOMPARE(shell.info.DeviceState, stateBefore);
        QVERIFY(Button(w, "btnStart")->isEnabled());
        QVERIFY(Button(w, "btnClose")->isEnabled());
        QVERIFY(!Progress(w)->isVisible());
    }

    // What the clean-up step must leave on every path once the loader dialogue was reached.
    static void verifyCleanEnd(RecordingShell &shell, TfUpdate &w, TfRS232 &port)
    {
        QCOMPARE(w.Step(), 0);
        QCOMPARE(shell.connectCount, 1);
        QVERIFY(!shell.blocked);
        QVERIFY(!shell.onOffCalls.isEmpty());
        QCOMPARE(shell.onOffCalls.last(), false);
        QVERIFY(!shell.info.DeviceOnline);
        QCOMPARE(port.PendingCount(), 0);
        QVERIFY(Button(w, "btnStart")->isEnabled());
        QVERIFY(Button(w, "btnClose")->isEnabled());
        QVERIFY(!Button(w, "btnCancel")->isVisible());
        QVERIFY(!Progress(w)->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    void refusedBeforeTheLink_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no file in the settings") << QString() << QStringList{Tr(NoSetting)};
        // The setting names a file that was there when it was chosen and is gone now.
        QTest::newRow("file missing") << FDir.filePath(QStringLiteral("gone.hex")) << QStringList{Tr(Missing)};

        const QByteArray good = HexWriter::DataRecords(0, HexWriter::Pattern(1024, 3));
        const QByteArray end = HexWriter::EndRecord() + "\n";
        QTest::newRow("record type 04") << fileWith(
            good + HexWriter::Record(0x04, 0, QByteArray("\x00\x01", 2)) + "\n" + end, "t04.hex")
                                        << QStringList{Tr(Checking), Tr(RecType), Tr(Faulty)};
        QByteArray badSum = HexWriter::Record(0, 0x800, QByteArray(16, 'x'));
        badSum.chop(1);
        badSum += badSum.endsWith('0') ? "1" : "0";
        QTest::newRow("wrong checksum") << fileWith(good + badSum + "\n" + end, "sum.hex")
                                        << QStringList{Tr(Checking), Tr(Faulty)};
        QByteArray shortRec = HexWriter::Record(0, 0x800, QByteArray(16, 'x'));
        shortRec.remove(12, 2); // one data byte less than the count says
        QTest::newRow("wrong length") << fileWith(good + shortRec + "\n" + end, "len.hex")
                                      << QStringList{Tr(Checking), Tr(Faulty)};
        QTest::newRow("empty line in the middle")
            << fileWith(good + "\n" + good + end, "empty.hex") << QStringList{Tr(Checking), Tr(Faulty)};
        QTest::newRow("invalid characters") << fileWith(good + ":10080000ZZ\n" + end, "chars.hex")
                                            << QStringList{Tr(Checking), Tr(BadChars), Tr(Faulty)};
        QTest::newRow("data beyond the image")
            << fileWith(good + HexWriter::SegmentRecord(0x2000) + "\n" + HexWriter::Record(0, 0, QByteArray(4, 'x'))
                            + "\n" + end,
                        "beyond.hex")
            << QStringList{Tr(Checking),
                           Tr("HEX-INTEL Datei enthält Daten außerhalb des Firmwarespeichers (Adresse %1)")
                               .arg(QStringLiteral("20000")),
                           Tr(Faulty)};
        QTest::newRow("nothing beyond block 0")
            << fileWith(HexWriter::File(0, QByteArray(200, 'a')), "small.hex")
            << QStringList{Tr(Checking), Tr("Firmwaredatei enthält zu wenige Daten"), Tr(Faulty)};
    }

    // Faults found before the link is touched return to idle: nothing is sent, the link stays
    // as it is, and the operator sees why, in red.
    void refusedBeforeTheLink()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, expected);

        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.DeviceState = 4;
        const bool gone = setting.endsWith(QLatin1String("gone.hex"));
        if (gone)
            QVERIFY(WriteFile(setting, GoodFile()));
        shell.settings.SetStr(QStringLiteral("Paths/Firmware"), setting);
        if (gone)
            QVERIFY(QFile::remove(setting));
        TfUpdate w(shell);
        w.show();
        QTest::mouseClick(Button(w, "btnStart"), Qt::LeftButton);
        // further ticks change nothing
        w.TimerEvent(50);
        w.TimerEvent(50);

        QCOMPARE(Texts(w), expected);
        for (const auto &line : Lines(w))
            QCOMPARE(line.color, line.text == Tr(Checking) ? SorvexColors::Green() : SorvexColors::Red());
        verifyLinkUntouched(shell, w, 4);
    }

    // Online the pump is asked to leave normal operation first; the window shows the state and
    // locks its buttons.
    void announcesTheUpdateWhenOnline()
    {
        RecordingShell shell;
        shell.info.DeviceOnline = true;
        shell.info.DeviceState = 4;
        TfUpdate w(shell);
        w.show();
        w.StartUpdate(fileWith(GoodFile()));

        QCOMPARE(Texts(w), (QStringList{Tr(Checking), Tr(Started), Tr(CommEnded)}));
        QCOMPARE(ColorOf(w, Tr(Started)), SorvexColors::Blue());
        QCOMPARE(ColorOf(w, Tr(CommEnded)), SorvexColors::Blue());
        QCOMPARE(shell.commands.size(), 1);
        QCOMPARE(shell.commands[0].sender, 3);
        QCOMPARE(shell.commands[0].text, QStringLiteral("SAR;100"));
        QCOMPARE(shell.commands[0].tag, 1);
        QCOMPARE(shell.info.DeviceState, 128);
        QVERIFY(shell.showStateCount >= 1);
        QVERIFY(!Button(w, "btnStart")->isEnabled());
        QVERIFY(!Button(w, "btnClose")->isEnabled());
        QCOMPARE(shell.blockCount, 0); // the queue still carries SAR
        QCOMPARE(w.Step(), int(TfUpdate::StepWaitTar));

        // Going offline meanwhile must not unlock the start button of a running upgrade.
        w.SetOnOffLine(false);
        QVERIFY(!Button(w, "btnStart")->isEnabled());
        // nor may the window be closed
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
    }

    void answerToTheAnnouncement_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("blockedAtOnce");
        QTest::addColumn<int>("stepAfterTick");
        QTest::addColumn<int>("earliestMs");

        // TAR 0: the link is taken at once, the loader dialogue starts after the 0.4 s pause.
        QTest::newRow("TAR 0") << QStringLiteral("TAR;0;") << true << int(TfUpdate::StepPause) << 380;
        // Any other value keeps waiting until the 2 s are over; then the upgrade goes on anyway.
        QTest::newRow("TAR 3") << QStringLiteral("TAR;3;") << false << int(TfUpdate::StepWaitTar) << 1980;
        QTest::newRow("TAR without a value") << QStringLiteral("TAR;;") << false << int(TfUpdate::StepWaitTar) << 1980;
        QTest::newRow("not TAR") << QStringLiteral("TIS;4;0;0;0;0;") << false << int(TfUpdate::StepWaitTar) << 1980;
    }

    // Whatever the pump answers, the loader dialogue is reached with the link blocked and the
    // program offline, so that no poll and no link-loss watch can touch the port.
    void answerToTheAnnouncement()
    {
        QFETCH(QString, answer);
        QFETCH(bool, blockedAtOnce);
        QFETCH(int, stepAfterTick);
        QFETCH(int, earliestMs);

        RecordingShell shell;
        TfRS232 port; // never opened: the loader cannot be reached
        shell.port = &port;
        shell.info.DeviceOnline = true;
        TfUpdate w(shell);
        w.show();
        QElapsedTimer clock;
        clock.start();
        w.StartUpdate(fileWith(GoodFile()));
        w.RXData(OrderAnswered, 1, answer);
        QCOMPARE(shell.blocked, blockedAtOnce);
        QCOMPARE(shell.info.DeviceOnline, !blockedAtOnce);
        w.TimerEvent(50);
        QCOMPARE(w.Step(), stepAfterTick);

        qint64 reachedLoader = -1;
        while (w.Step() != TfUpdate::StepIdle && clock.elapsed() < 6000) {
            QTest::qWait(10);
            w.TimerEvent(50);
            if (reachedLoader < 0 && Texts(w).contains(Tr(Init)))
                reachedLoader = clock.elapsed();
        }
        QVERIFY2(reachedLoader >= earliestMs, qPrintable(QString::number(reachedLoader)));
        QCOMPARE(shell.blockCount, 1);
        QCOMPARE(shell.onOffCalls.first(), false); // offline before the loader dialogue
        QVERIFY(!Texts(w).contains(Tr(Timeout)));
        QCOMPARE(Lines(w).last().color, SorvexColors::Red()); // the port cannot be opened
        verifyCleanEnd(shell, w, port);
    }

    // A failed SAR order: the red message, then the final wait runs out on the deadline set with
    // SAR, and the clean-up runs.
    void failedAnnouncement()
    {
        RecordingShell shell;
        TfRS232 port;
        shell.port = &port;
        shell.info.DeviceOnline = true;
        TfUpdate w(shell);
        w.show();
        QElapsedTimer clock;
        clock.start();
        w.StartUpdate(fileWith(GoodFile()));
        w.RXData(OrderFailed, 1, QString());
        QCOMPARE(ColorOf(w, Tr(NoComm)), SorvexColors::Red());
        QTRY_COMPARE_WITH_TIMEOUT((w.TimerEvent(50), w.Step()), 0, 5000);
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(Texts(w).mid(3), (QStringList{Tr(NoComm), Tr(Timeout)}));
        verifyCleanEnd(shell, w, port);

        // A late answer to an old SAR changes nothing on an idle window.
        shell.reports.clear();
        const int lines = Texts(w).size();
        w.RXData(OrderAnswered, 1, QStringLiteral("TAR;0;"));
        w.RXData(OrderFailed, 1, QString());
        w.TimerEvent(50);
        QCOMPARE(Texts(w).size(), lines);
        QCOMPARE(w.Step(), 0);
    }

    // Offline the pump is taken to sit in its loader: no SAR, the link is blocked at once.
    void offlineGoesStraightToTheLoader()
    {
        RecordingShell shell;
        TfRS232 port;
        shell.port = &port;
        shell.info.DeviceOnline = false;
        TfUpdate w(shell);
        w.show();
        w.StartUpdate(fileWith(GoodFile()));
        QVERIFY(shell.commands.isEmpty());
        QCOMPARE(shell.blockCount, 1);
        QCOMPARE(Texts(w).mid(0, 3), (QStringList{Tr(Checking), Tr(Started), Tr(Init)}));
        QCOMPARE(ColorOf(w, Tr(Init)), SorvexColors::Green());
        verifyCleanEnd(shell, w, port);
    }

    // Opening the window clears the list; the texts follow the language.
    void showClearsTheList()
    {
        RecordingShell shell;
        TfUpdate w(shell);
        w.show();
        w.StartUpdate(); // no file configured
        QCOMPARE(Texts(w).size(), 1);
        w.close();
        w.show();
        QVERIFY(Texts(w).isEmpty());
        QCOMPARE(w.windowTitle(), Tr("Firmwareaktualisierung"));
        QCOMPARE(Button(w, "btnStart")->text(), Tr("Aktualisierung starten"));
        QCOMPARE(Button(w, "btnClose")->text(), Tr("&Schließen"));
        QCOMPARE(w.ClientID(), 3);
    }

    // Maximising or restoring the window's sub-window is not opening it: the report of the
    // last upgrade stays.
    void maximiseKeepsTheList()
    {
        RecordingShell shell;
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        auto *w = new TfUpdate(shell);
        QMdiSubWindow *sub = area.addSubWindow(w);
        sub->show();
        w->StartUpdate(); // no file configured
        const QStringList report = Texts(*w);
        QCOMPARE(report.size(), 1);
        sub->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(Texts(*w), report);
        sub->showMinimized();
        QCoreApplication::processEvents();
        sub->showNormal();
        QCoreApplication::processEvents();
        QVERIFY(w->isVisible());
        QCOMPARE(Texts(*w), report);
    }

    // The window follows the program language, its messages included.
    void followsTheLanguage()
    {
        RecordingShell shell;
        TfUpdate w(shell);
        w.show();
        SwitchProgramLanguage(1);
        QTRY_COMPARE(Button(w, "btnStart")->text(), QStringLiteral("Start update"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Firmware update"));
        QCOMPARE(Button(w, "btnClose")->text(), QStringLiteral("&Close"));
        w.StartUpdate();
        QCOMPARE(Texts(w), QStringList{QStringLiteral("No update file is given in the program settings")});
        SwitchProgramLanguage(0);
        QTRY_COMPARE(Button(w, "btnStart")->text(), QStringLiteral("Aktualisierung starten"));
        QCOMPARE(Button(w, "btnCancel")->text(), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(TestFUpdate)
#include "test_fupdate.moc"
