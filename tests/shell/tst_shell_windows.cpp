// Every device window as the program shows it: in the main window's MDI area, with the simulated
// pump online through the real serial code. Closed by its own button, a window goes together with
// its sub-window, gets no more ticks and queues nothing; its menu entry opens it again as one
// window. The service information's exports open the message window.
#include "shelltest.h"

#include "dauertest.h"
#include "einstellung.h"
#include "kalib.h"
#include "manuell.h"
#include "mem.h"
#include "probedaten.h"
#include "remote.h"
#include "service.h"
#include "tc.h"
#include "update.h"
#include "zaehler.h"

#include "settings/settings.h"
#include "shell/windows/sysmeld.h"
#include "simserver.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The main window, noting the sender of every command a window queues.
class WindowsForm1 : public TestForm1
{
public:
    using TestForm1::TestForm1;
    void QueueCommand(int sender, const QString &text, int tag) override
    {
        queued << sender;
        TestForm1::QueueCommand(sender, text, tag);
    }
    QList<int> queued;
};

// The windows as their modules register them.
template <class T> void Register(int id)
{
    RegisterClientWindow(id, [](IShell &shell, QWidget *parent) -> TQorForm * { return new T(shell, parent); });
}

// A window whose tick fails every other time on a settings value it cannot read.
class FaultyForm : public TQorForm
{
public:
    FaultyForm(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
    {
        setClientID(2);
        setWindowTitle(QStringLiteral("Faulty"));
        resize(240, 160);
    }
    void TimerEvent(unsigned) override
    {
        if (++ticks % 2)
            throw TSettingsError(QStringLiteral("no value at ControlTest/Cycles"));
    }
    int ticks = 0;
};

int SubWindowsOf(TForm1 *w, int id)
{
    int n = 0;
    for (QMdiSubWindow *sub : w->MdiArea()->subWindowList()) {
        if (auto *form = qobject_cast<TQorForm *>(sub->widget()); form && form->ClientID() == id)
            ++n;
    }
    return n;
}

int FormsOf(TForm1 *w, int id)
{
    int n = 0;
    for (TQorForm *form : w->DeviceWindows())
        n += form->ClientID() == id ? 1 : 0;
    return n;
}

} // namespace

class TstShellWindows : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    SimServer FSim;
    WindowsForm1 *FMain = nullptr;

private slots:
    void initTestCase()
    {
        Register<TfEinstellung>(1);
        Register<TfZaehler>(2);
        Register<TfUpdate>(3);
        Register<Tftc>(5);
        Register<TfManuell>(6);
        Register<TfMem>(7);
        Register<TfDauertest>(8);
        Register<TfKalib>(9);
        Register<TfProbedaten>(10);
        Register<TfRemote>(11);
        Register<TfService>(12);
        QVERIFY(FDir.isValid());
        QVERIFY2(FSim.start(FDir.filePath(QStringLiteral("pump"))), qPrintable(FSim.lastError()));
        const QString ini =
            WriteIni(FDir.filePath(QStringLiteral("sorvex.ini")),
                     {QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=%1").arg(FSim.portName()),
                      QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0"),
                      QStringLiteral("[settings/Paths]"), QStringLiteral("Log=%1").arg(FDir.path())});
        FMain = new WindowsForm1(QStringList{QStringLiteral("-C"), ini, QStringLiteral("Service")});
        FMain->resize(1200, 900);
        FMain->show();
        QVERIFY(!FMain->StartupRefused());
        QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 10000);
    }

    void cleanupTestCase()
    {
        if (FMain) {
            FMain->CloseWithoutQuestion();
            delete FMain;
        }
        FSim.stop();
    }

    void init() { QTRY_VERIFY_WITH_TIMEOUT(FMain->DeviceInfo().DeviceOnline, 15000); }

    void closedByItsButton_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("polls"); // queues commands on its own while it is open
        QTest::newRow("device settings") << 1 << QStringLiteral("actDeviceSettings") << true;
        QTest::newRow("counter values") << 2 << QStringLiteral("actCounterValues") << false;
        QTest::newRow("firmware upgrade") << 3 << QStringLiteral("actFirmwareUpgrade") << false;
        QTest::newRow("text configuration") << 5 << QStringLiteral("actTextConfig") << false;
        QTest::newRow("manual control") << 6 << QStringLiteral("actManualControl") << true;
        QTest::newRow("memory monitor") << 7 << QStringLiteral("actMemoryMonitor") << false;
        QTest::newRow("long-time test") << 8 << QStringLiteral("actLongTimeTest") << true;
        QTest::newRow("adjustment") << 9 << QStringLiteral("actAdjustment") << true;
        QTest::newRow("sampling data") << 10 << QStringLiteral("actSamplingData") << false;
        QTest::newRow("device view") << 11 << QStringLiteral("actDeviceView") << true;
        QTest::newRow("service information") << 12 << QStringLiteral("actServiceInformation") << false;
    }

    // The window's own close button (the frame's, for a window without one) ends the window
    // entirely; the menu entry then makes exactly one new window, and a second choice of the
    // entry brings that one to the front instead of making another.
    void closedByItsButton()
    {
        QFETCH(int, id);
        QFETCH(QString, action);
        QFETCH(bool, polls);

        FMain->queued.clear();
        FMain->Action(action)->trigger();
        QPointer<TQorForm> form = FMain->ClientWindow(id);
        QVERIFY(form);
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
        QVERIFY(sub);
        QVERIFY(FMain->ClientIsOpen(id));
        if (polls)
            QTRY_VERIFY_WITH_TIMEOUT(FMain->queued.contains(id), 5000);

        if (auto *button = form->findChild<QPushButton *>(QStringLiteral("btnClose"))) {
            QVERIFY(button->isVisible());
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            sub->close();
        }
        // the frame went, not only the window inside it
        QTRY_VERIFY_WITH_TIMEOUT(sub.isNull(), 3000);
        QVERIFY(form.isNull());
        QVERIFY(!FMain->ClientIsOpen(id));
        QCOMPARE(SubWindowsOf(FMain, id), 0);

        // the main window keeps ticking: nothing more from the closed window
        FMain->queued.clear();
        QTest::qWait(1500);
        QCOMPARE(FMain->queued.count(id), 0);
        QVERIFY(FMain->DeviceInfo().DeviceOnline);

        FMain->Action(action)->trigger();
        FMain->Action(action)->trigger();
        QTest::qWait(100);
        QCOMPARE(SubWindowsOf(FMain, id), 1);
        QCOMPARE(FormsOf(FMain, id), 1);
        QVERIFY(FMain->ClientIsOpen(id));
        if (polls)
            QTRY_VERIFY_WITH_TIMEOUT(FMain->queued.contains(id), 5000);

        // put away for the next row
        QPointer<QMdiSubWindow> again = qobject_cast<QMdiSubWindow *>(FMain->ClientWindow(id)->parentWidget());
        FMain->ClientWindow(id)->CloseWindow();
        QTRY_VERIFY_WITH_TIMEOUT(again.isNull(), 3000);
        QCOMPARE(FormsOf(FMain, id), 0);
    }

    // A settings error in a window's tick ends in one alarm, not in Qt: the window goes on
    // getting its ticks and the fault is not repeated with every one of them.
    void faultInATickIsReportedOnce()
    {
        RegisterClientWindow(
            2, [](IShell &shell, QWidget *parent) -> TQorForm * { return new FaultyForm(shell, parent); });
        FMain->SysMeld()->Clear();
        QPointer<FaultyForm> form = static_cast<FaultyForm *>(FMain->OpenClient(2));
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->ticks >= 20, 10000);
        int alarms = 0;
        for (const auto &line : FMain->SysMeld()->Lines())
            alarms += line.text.mid(20) == QLatin1String(" ALARM: no value at ControlTest/Cycles");
        QCOMPARE(alarms, 1);
        QVERIFY(FMain->DeviceInfo().DeviceOnline);
        form->CloseWindow();
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 3000);
        Register<TfZaehler>(2);
    }

    void serviceExportsShowMessages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("error memory") << QStringLiteral("btnErrMemExport")
                                      << QStringLiteral("Fehlerspeicher exportiert");
        QTest::newRow("counters") << QStringLiteral("btnCountersExport") << QStringLiteral("Zählerstände exportiert");
    }

    // An export into the message list opens the message window, so that the operator sees it.
    void serviceExportsShowMessages()
    {
        QFETCH(QString, button);
        QFETCH(QString, lastLine);

        FMain->Action(QStringLiteral("actServiceInformation"))->trigger();
        QPointer<TQorForm> form = FMain->ClientWindow(12);
        QVERIFY(form);
        FMain->SysMeld()->hide();
        QVERIFY(!FMain->SysMeld()->isVisible());
        auto *b = form->findChild<QPushButton *>(button);
        QVERIFY(b);
        QVERIFY(b->isEnabled());
        b->click();
        QVERIFY(FMain->SysMeld()->isVisible());
        QCOMPARE(FMain->SysMeld()->Lines().last().text.mid(20), QStringLiteral("      : ") + lastLine);
        form->CloseWindow();
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 3000);
    }
};

SHELL_TEST_MAIN(TstShellWindows)
#include "tst_shell_windows.moc"
