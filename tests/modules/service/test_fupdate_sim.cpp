// The firmware upgrade end to end: the real main window (order worker, status poll, link-loss
// watch), the upgrade window and the simulated pump's loader over a pseudo-terminal.
//
// Every run must end with the loader holding exactly the file's image, or, on a fault, with
// the program back in line mode with the link re-established; polls that are still queued or
// in flight when the pump drops into its loader must not cost the port.
#include "families/loader.h"
#include "link/rs232.h"
#include "servicewindows.h"
#include "shell/windows/mainwindow.h"
#include "simserver.h"
#include "test_fupdate_support.h"
#include "update.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace UpdateTest;

namespace {

const char *const Checking = "Prüfe Firmwaredatei";
const char *const Started = "Firmwareaktualisierung gestartet";
const char *const CommEnded = "Kommunikation zu Pumpe beendet";
const char *const Init = "Initialisiere Pumpe für Aktualisierung";
const char *const Timeout = "Zeitüberschreitung beim Empfang - Abbruch";
const char *const Unknown = "Unbekannter Fehler aufgetreten";
const char *const ClosePort = "Schließe COM-Port";
const char *const Cancelled = "Aktualisierung abgebrochen";

// The main window without its operator dialogs.
class TestMainWindow : public TForm1
{
public:
    using TForm1::TForm1;

protected:
    bool AskYesNo(const QString &) override { return true; }
    void ShowWarning(const QString &) override {}
    void ShowRefusal(const QString &) override {}
    bool AdjustmentWarningAccepted() override { return true; }
    bool RunSettingsDialog() override
    {
        ++settingsDialogs;
        return true; // the operator saved
    }

public:
    int settingsDialogs = 0;
};

QRegularExpression FinishedPattern()
{
    const QStringList parts = Tr("Firmwareaktualisierung nach %1 Sekunden beendet").split(QStringLiteral("%1"));
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(parts.value(0))
                              + QStringLiteral("\\d+[.,]\\d{3}") + QRegularExpression::escape(parts.value(1))
                              + QLatin1Char('$'));
}

QString HexByte(int v)
{
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestFUpdateSim : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    SimServer FServer;
    TestMainWindow *FMain = nullptr;
    TfUpdate *FWin = nullptr;

    SimDevice &dev() { return FServer.device(); }
    SimLoaderFamily *loader() { return dev().family<SimLoaderFamily>(); }

    QString writeFirmware(const QByteArray &data, const QString &name)
    {
        const QString path = FDir.filePath(name);
        if (!WriteFile(path, HexWriter::File(0, data, 32)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Expected image: the data from address 0, the rest erased.
    static QByteArray ImageOf(const QByteArray &data)
    {
        QByteArray image(SimLoaderFamily::ImageSize, char(0xFF));
        image.replace(0, data.size(), data);
        return image;
    }

    template <class F> void locked(F f)
    {
        std::lock_guard<std::recursive_mutex> lk(dev().mutex());
        f();
    }

    // What the loader saw, copied out under the device's lock.
    struct Seen
    {
        QByteArray image;
        QList<int> blocks;
        int sessions = 0, finishCount = 0, checksum = 0, reported = 0, sarCount = 0;
        QByteArray stray;
        bool endReceived = false;
    };
    Seen seen()
    {
        std::lock_guard<std::recursive_mutex> lk(dev().mutex());
        const SimLoaderFamily *l = loader();
        Seen s;
        s.image = l->image;
        s.blocks = l->blockNumbers;
        s.sessions = l->sessions;
        s.finishCount = l->finishCount;
        s.checksum = l->checksum;
        s.reported = (l->checksum + l->checksumOffset) & 0xFF;
        s.stray = l->strayBytes;
        s.sarCount = dev().receivedCount(QStringLiteral("SAR"));
        s.endReceived = l->endReceived;
        return s;
    }

    bool runUpgrade(const QString &file, int timeoutMs)
    {
        QSignalSpy ended(FWin, &TfUpdate::updateEnded);
        FWin->StartUpdate(file);
        if (!ended.isEmpty())
            return true; // ended within the start already
        if (!FWin->Running())
            return false;
        return ended.wait(timeoutMs);
    }

    // What every path through the loader dialogue must leave behind.
    void verifyCleanEnd()
    {
        QCOMPARE(FWin->Step(), 0);
        QVERIFY(!FMain->LinkBlocked());
        QVERIFY(FMain->SerialPort()->PortIsOpen());
        QCOMPARE(FMain->SerialPort()->PendingCount(), 0); // line mode
        QVERIFY(Button(*FWin, "btnStart")->isEnabled());
        QVERIFY(Button(*FWin, "btnClose")->isEnabled());
        QVERIFY(!Button(*FWin, "btnCancel")->isVisible());
        QVERIFY(!Progress(*FWin)->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

private slots:
    void initTestCase()
    {
        // the main window opens the window as the program registers it
        RegisterServiceWindows();
        QVERIFY(FDir.isValid());
        QVERIFY2(FServer.start(FDir.filePath(QStringLiteral("pump"))), qPrintable(FServer.lastError()));
        QVERIFY(loader());
        FMain = new TestMainWindow(QStringList{QStringLiteral("Service")}, FDir.path());
        FMain->SetPortOverride(FServer.portName());
        FMain->show();
        QVERIFY(!FMain->StartupRefused());
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
        FWin = qobject_cast<TfUpdate *>(FMain->OpenClient(TfUpdate::ClientId));
        QVERIFY(FWin);
        QVERIFY(TForm1::IsFormShown(FWin));
    }

    void cleanupTestCase()
    {
        if (FMain) {
            FMain->CloseWithoutQuestion();
            delete FMain;
        }
        FServer.stop();
    }

    // Every test starts with a pump in normal operation and the program online.
    void init()
    {
        {
            std::lock_guard<std::recursive_mutex> lk(dev().mutex());
            dev().reset();
        }
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 15000);
        QCOMPARE(FWin->Step(), 0);
        // opening the window again clears its message list: closed, it goes with its
        // sub-window, and the menu opens a new one
        QPointer<TfUpdate> closing = FWin;
        FWin->CloseWindow();
        QTRY_VERIFY(closing.isNull());
        FWin = qobject_cast<TfUpdate *>(FMain->OpenClient(TfUpdate::ClientId));
        QVERIFY(FWin);
        QVERIFY(Texts(*FWin).isEmpty());
        QVERIFY(TForm1::IsFormShown(FWin));
    }

    void fullUpgrade_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online: SAR, then the loader") << true;
        QTest::newRow("offline: the pump sits in its loader") << false;
    }

    // A whole 128 KiB image, with the SAR announcement and straight into a loader that runs
    // already: the loader ends up with exactly the file's image and the program online again.
    void fullUpgrade()
    {
        QFETCH(bool, online);

        const QByteArray data = HexWriter::Pattern(SimLoaderFamily::ImageSize, online ? 101 : 102);
        const QString file = writeFirmware(data, QStringLiteral("full.hex"));
        if (!online) {
            // A pump without working firmware: it answers nothing until the loader is done.
            loader()->enterLoader(dev());
            QTRY_VERIFY_WITH_TIMEOUT(!FMain->DeviceInfo().DeviceOnline, 10000);
        }
        locked([&] { dev().clearReceived(); });

        // The state field during the transfer.
        QString stateDuringTransfer;
        auto conn = connect(Progress(*FWin), &QProgressBar::valueChanged, this, [&](int v) {
            if (v >= 50 && stateDuringTransfer.isEmpty())
                stateDuringTransfer = FMain->StateField()->text();
        });
        const bool ended = runUpgrade(file, 60000);
        disconnect(conn);
        QVERIFY(ended);

        QStringList expected{Tr(Checking), Tr(Started)};
        if (online)
            expected << Tr(CommEnded);
        expected << Tr(Init) << Tr("Aktualisierung gestartet, Dateigröße: %1").arg(131072);
        const QStringList texts = Texts(*FWin);
        QCOMPARE(texts.mid(0, expected.size()), expected);
        QCOMPARE(texts.size(), expected.size() + 1);
        QVERIFY2(FinishedPattern().match(texts.last()).hasMatch(), qPrintable(texts.last()));
        QCOMPARE(ColorOf(*FWin, texts.last()), SorvexColors::Green());
        QCOMPARE(stateDuringTransfer, QCoreApplication::translate("TForm1", "Firmwareaktualisierung"));

        QList<int> order{0};
        for (int n = 1; n <= 511; ++n)
            order << n;
        order << 0;
        const Seen s = seen();
        QCOMPARE(s.sarCount, online ? 1 : 0);
        QCOMPARE(s.sessions, 1);
        QCOMPARE(s.blocks, order);
        QVERIFY(s.image == ImageOf(data));
        QCOMPARE(s.checksum, int(FWin->TransferChecksum()));
        // 04 52 is on its way to the pump when the window reports the end
        QTRY_COMPARE_WITH_TIMEOUT(seen().finishCount, 1, 2000);
        verifyCleanEnd();
        // The new firmware answers: the program comes back online and shows the state again.
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(FMain->StateField()->text(), QCoreApplication::translate("TForm1", "Bereit"), 5000);
    }

    // The link-loss watch closed the port just before the start (the last probe to a pump in its
    // loader failed): the loader dialogue opens the link's port again before it purges and sends.
    void reopensAClosedPort()
    {
        const QByteArray data = HexWriter::Pattern(0x4000, 31);
        const QString file = writeFirmware(data, QStringLiteral("reopen.hex"));
        loader()->enterLoader(dev());
        QTRY_VERIFY_WITH_TIMEOUT(!FMain->DeviceInfo().DeviceOnline, 10000);
        FMain->SerialPort()->OpenPort(QString());
        QVERIFY(!FMain->SerialPort()->PortIsOpen());

        QVERIFY(runUpgrade(file, 20000));
        const QList<UpdateLine> lines = Lines(*FWin);
        for (const auto &l : lines)
            QVERIFY2(l.color != SorvexColors::Red(), qPrintable(l.text));
        QVERIFY2(FinishedPattern().match(lines.last().text).hasMatch(), qPrintable(lines.last().text));
        QTRY_COMPARE_WITH_TIMEOUT(seen().finishCount, 1, 2000);
        QVERIFY(seen().image == ImageOf(data));
        verifyCleanEnd();
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
    }

    void faultsEndClean_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");

        QTest::newRow("block answered with 06") << QStringLiteral("nak5") << Tr(Unknown);
        QTest::newRow("placeholder answered with 06") << QStringLiteral("nak0") << Tr(Unknown);
        QTest::newRow("last block 0 answered with 06") << QStringLiteral("naklast") << Tr(Unknown);
        QTest::newRow("loader does not greet") << QStringLiteral("silentGreeting") << Tr(Timeout);
        QTest::newRow("loader falls silent at block 3") << QStringLiteral("silent3") << Tr(ClosePort);
        QTest::newRow("no checksum after the end sequence") << QStringLiteral("silentEnd") << Tr(Timeout);
        QTest::newRow("wrong checksum") << QStringLiteral("checksum") << QString();
    }

    // Each fault of the loader is reported in red and ends in the clean-up: line mode, the link
    // handed back and the port open again; the finishing bytes are never sent.
    void faultsEndClean()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);

        const QByteArray data = HexWriter::Pattern(0x4000, 7); // L = 63
        const QString file = writeFirmware(data, QStringLiteral("small.hex"));
        locked([&] {
            SimLoaderFamily *l = loader();
            if (fault == QLatin1String("nak5"))
                l->nakAtBlock = 5;
            else if (fault == QLatin1String("nak0"))
                l->nakAtBlock = 0;
            else if (fault == QLatin1String("naklast"))
                l->nakAtBlock = 64; // placeholder, 1 .. 63, then block 0
            else if (fault == QLatin1String("silentGreeting"))
                l->silentGreeting = true;
            else if (fault == QLatin1String("silent3"))
                l->silentFromBlock = 3;
            else if (fault == QLatin1String("silentEnd"))
                l->silentAtEnd = true;
            else if (fault == QLatin1String("checksum"))
                l->checksumOffset = 0x21;
        });

        QVERIFY(runUpgrade(file, 20000));

        const QList<UpdateLine> lines = Lines(*FWin);
        const Seen s = seen();
        if (message.isEmpty())
            message = Tr("Prüfsummenfehler: %1 != %2").arg(HexByte(s.reported), HexByte(FWin->TransferChecksum()));
        QCOMPARE(lines.last().text, message);
        QCOMPARE(lines.last().color, SorvexColors::Red());
        // no other fault was reported before it
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].color != SorvexColors::Red(), qPrintable(lines[i].text));
        QVERIFY(!FinishedPattern().match(lines.last().text).hasMatch());
        QCOMPARE(s.finishCount, 0);
        verifyCleanEnd();
        // The pump still waits in its loader: the program stays offline and keeps probing.
        QVERIFY(!FMain->DeviceInfo().DeviceOnline);
    }

    // A cancel lets the block in progress finish, sends the end sequence and finishes with 04 52
    // without comparing the checksum.
    void cancel()
    {
        const QByteArray data = HexWriter::Pattern(SimLoaderFamily::ImageSize, 55);
        const QString file = writeFirmware(data, QStringLiteral("cancel.hex"));
        locked([&] {
            loader()->checksumOffset = 1; // a comparison would fail
            dev().faults().paced = true;  // time enough to press the button
        });
        bool clicked = false;
        auto conn = connect(Progress(*FWin), &QProgressBar::valueChanged, this, [&](int v) {
            if (v >= 10 && !clicked) {
                clicked = true;
                QPushButton *b = Button(*FWin, "btnCancel");
                QVERIFY(b->isVisible());
                QTest::mouseClick(b, Qt::LeftButton);
            }
        });
        const bool ended = runUpgrade(file, 60000);
        disconnect(conn);
        QVERIFY(ended);
        QVERIFY(clicked);

        const QStringList texts = Texts(*FWin);
        const int at = texts.indexOf(Tr(Cancelled));
        QVERIFY(at > 0);
        QCOMPARE(ColorOf(*FWin, Tr(Cancelled)), SorvexColors::Red());
        QCOMPARE(texts.size(), at + 2);
        QVERIFY2(FinishedPattern().match(texts.last()).hasMatch(), qPrintable(texts.last()));
        const Seen s = seen();
        QVERIFY(s.endReceived);
        // 04 52 is on its way to the pump when the window reports the end
        QTRY_COMPARE_WITH_TIMEOUT(seen().finishCount, 1, 2000);
        QVERIFY(s.blocks.size() < 513);
        QVERIFY(s.blocks.size() > 40);
        // The line end after SAR reaches the loader (the pump acts on CR); no command may follow.
        QVERIFY2(s.stray.isEmpty() || s.stray == "\n", s.stray.toHex().constData());
        verifyCleanEnd();
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
    }

    // The adapter is pulled in the middle of the transfer and plugged in again a moment later:
    // the upgrade gives up in red and the clean-up opens the port again.
    void unpluggedDuringTransfer()
    {
        const QByteArray data = HexWriter::Pattern(0x8000, 9);
        const QString file = writeFirmware(data, QStringLiteral("unplug.hex"));
        locked([&] { dev().faults().paced = true; });
        bool pulled = false;
        auto conn = connect(Progress(*FWin), &QProgressBar::valueChanged, this, [&](int v) {
            if (v >= 15 && !pulled) {
                pulled = true;
                FServer.unplug(500);
            }
        });
        const bool ended = runUpgrade(file, 20000);
        disconnect(conn);
        QVERIFY(ended);
        QVERIFY(pulled);

        const QList<UpdateLine> lines = Lines(*FWin);
        QCOMPARE(lines.last().color, SorvexColors::Red());
        QVERIFY(!FinishedPattern().match(lines.last().text).hasMatch());
        QCOMPARE(seen().finishCount, 0);
        QTRY_VERIFY_WITH_TIMEOUT(FServer.isPlugged(), 5000);
        verifyCleanEnd();
    }

    void operatorActionsDuringTheTransfer_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("settings dialog saved") << QStringLiteral("actProgramSettings");
        QTest::newRow("port search asked for") << QStringLiteral("actPortSearch");
    }

    // While the loader owns the port, the operator saves the program settings or asks for a port
    // search: neither may close, reopen or probe the port, and the upgrade completes as if nothing
    // had happened. The actions are disabled until the upgrade gives the link back.
    void operatorActionsDuringTheTransfer()
    {
        QFETCH(QString, action);

        const QByteArray data = HexWriter::Pattern(0xC000, 41);
        const QString file = writeFirmware(data, QStringLiteral("actions.hex"));
        locked([&] { dev().faults().paced = true; });
        const QString portBefore = FMain->ConfiguredPortName();
        const int dialogsBefore = FMain->settingsDialogs;
        QVERIFY(FMain->Action(action)->isEnabled());

        bool done = false, enabledDuring = true, blockedAfter = false;
        auto conn = connect(Progress(*FWin), &QProgressBar::valueChanged, this, [&](int v) {
            if (v < 20 || done)
                return;
            done = true;
            // as the operator's click arrives: from the event loop, between two blocks
            QTimer::singleShot(0, FMain, [&] {
                enabledDuring = FMain->Action(action)->isEnabled();
                FMain->Action(action)->trigger();
                // what the action runs, reached some other way
                if (action == QLatin1String("actProgramSettings"))
                    FMain->ApplySettings(false);
                else
                    FMain->StartPortSearch();
                blockedAfter = FMain->LinkBlocked();
            });
        });
        const bool ended = runUpgrade(file, 60000);
        disconnect(conn);
        QVERIFY(ended);
        QVERIFY(done);
        QVERIFY(!enabledDuring);
        QVERIFY(blockedAfter);
        QCOMPARE(FMain->settingsDialogs, dialogsBefore);

        const QList<UpdateLine> lines = Lines(*FWin);
        for (const auto &l : lines)
            QVERIFY2(l.color != SorvexColors::Red(), qPrintable(l.text));
        QVERIFY2(FinishedPattern().match(lines.last().text).hasMatch(), qPrintable(lines.last().text));
        QTRY_COMPARE_WITH_TIMEOUT(seen().finishCount, 1, 2000);
        const Seen s = seen();
        QVERIFY(s.image == ImageOf(data));
        QCOMPARE(s.sessions, 1);
        QVERIFY2(s.stray.isEmpty() || s.stray == "\n", s.stray.toHex().constData());
        verifyCleanEnd();
        // the link is given back whole: the same port, the actions usable again, the pump online
        QCOMPARE(FMain->ConfiguredPortName(), portBefore);
        QVERIFY(FMain->Action(action)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
    }

    void pollsAroundTheAnnouncement_data()
    {
        QTest::addColumn<bool>("sarAnswered");
        // TAR 0 arrives while status polls wait behind SAR in the queue.
        QTest::newRow("polls queued behind SAR") << true;
        // The pump drops into its loader without answering: SAR is still in flight, with the
        // polls queued behind it, when the upgrade takes the port after 2 s; the order fails a
        // second later, in the middle of the transfer.
        QTest::newRow("SAR in flight when the loader starts") << false;
    }

    // The transfer outlasts the answer window of every order that was pending when the pump
    // left normal operation; their failure must neither close the port nor disturb the loader.
    void pollsAroundTheAnnouncement()
    {
        QFETCH(bool, sarAnswered);

        const QByteArray data = HexWriter::Pattern(0xC000, 77); // 48 KiB: about 5 s at 115200 baud
        const QString file = writeFirmware(data, QStringLiteral("polls.hex"));
        locked([&] {
            dev().faults().paced = true;
            if (!sarAnswered) {
                SimLoaderFamily *l = loader();
                dev().setExtraHandler([l](SimDevice &d, const QStringList &fields, QString &answer) {
                    if (fields.value(0) != QLatin1String("SAR"))
                        return false;
                    answer.clear();
                    l->enterLoader(d);
                    return true;
                });
            }
        });

        QSignalSpy ended(FWin, &TfUpdate::updateEnded);
        FWin->StartUpdate(file);
        // status polls behind SAR, as the main window's tick queues them
        for (int i = 0; i < 3; ++i) {
            FMain->QueueCommand(0, QStringLiteral("GIS"), 0);
            FMain->QueueCommand(0, QStringLiteral("GID"), 0);
        }
        QVERIFY(FMain->OrderCount() >= 6);
        QVERIFY(ended.wait(60000));
        locked([&] { dev().setExtraHandler({}); });

        const QList<UpdateLine> lines = Lines(*FWin);
        for (const auto &l : lines)
            QVERIFY2(l.color != SorvexColors::Red(), qPrintable(l.text));
        QVERIFY2(FinishedPattern().match(lines.last().text).hasMatch(), qPrintable(lines.last().text));
        const Seen s = seen();
        QVERIFY(s.image == ImageOf(data));
        // 04 52 is on its way to the pump when the window reports the end
        QTRY_COMPARE_WITH_TIMEOUT(seen().finishCount, 1, 2000);
        QCOMPARE(s.sessions, 1);
        // Nothing of the queue reached the pump after SAR. The line end after SAR reaches the loader (the pump acts on
        // CR); no command may follow.
        QVERIFY2(s.stray.isEmpty() || s.stray == "\n", s.stray.toHex().constData());
        verifyCleanEnd();
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
    }
};

int main(int argc, char *argv[])
{
    // The main window's single-instance lock lives in the runtime folder: give this run its own.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestFUpdateSim t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_fupdate_sim.moc"
