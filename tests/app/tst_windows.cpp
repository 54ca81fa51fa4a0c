// The device windows inside the main window, with every module linked as in the program:
// a dialog that waits for the operator never holds the link up (the status polls keep their
// schedule while it is open and no backlog follows it), and every window opens at a usable size.
#include "shelltest.h"

#include "modules/sampling_data/windows/probedaten.h"
#include "modulewindows.h"
#include "settings/catalog.h"

#include "families/records.h"
#include "simserver.h"

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// One dialog the operator meets: how to know it, and what the operator does with it. The one
// that is held stays open for a while before it is cancelled.
struct DialogStep
{
    QString kind;         // "question", "message" or "save"
    QString textContains; // part of a message box's text
    bool hold = false;
    bool answerYes = false; // question: Yes or No
    QString saveAs;         // save dialog: the file chosen (empty: cancel)
};
Q_DECLARE_METATYPE(DialogStep)

namespace {

const QStringList kPolls{QStringLiteral("GIS"), QStringLiteral("GID"), QStringLiteral("GIO"), QStringLiteral("GIB"),
                         QStringLiteral("GIE")};

// The simulated pump, a settings file pointing at it and the main window.
struct Rig
{
    QTemporaryDir dir;
    SimServer sim;
    std::unique_ptr<TestForm1> w;

    TestForm1 *start(const QStringList &args = {})
    {
        if (!sim.start(dir.filePath(QStringLiteral("pump"))))
            return nullptr;
        const QString ini =
            WriteIni(dir.filePath(QStringLiteral("sorvex.ini")),
                     {QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=%1").arg(sim.portName()),
                      QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
        w = std::make_unique<TestForm1>(args + QStringList{QStringLiteral("-C"), ini});
        w->show();
        return w.get();
    }
    ~Rig()
    {
        if (w)
            w->CloseWithoutQuestion();
        w.reset();
        sim.stop();
    }
};

// Plays the operator: answers the dialogs of the script in order as they open. It runs from a
// timer, so it works inside the dialogs' own event loops.
class Operator : public QObject
{
public:
    Operator(QList<DialogStep> steps, SimDevice &dev, int holdMs) : FSteps(std::move(steps)), FDev(dev), FHoldMs(holdMs)
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { tick(); });
        FTimer.start();
    }

    bool done() const { return FNext >= FSteps.size(); }
    // run when the held dialog has opened and just before it is closed
    std::function<void()> holdStarted;
    std::function<void()> holdEnding;
    QString error;
    int heldFrom = -1;  // index in the pump's received log when the held dialog opened
    int heldUntil = -1; // ... and when it was closed
    qint64 heldMs = 0;

private:
    void tick()
    {
        if (done())
            return;
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        const DialogStep &step = FSteps.at(FNext);
        if (dialog != FCurrent) {
            FCurrent = dialog;
            if (!matches(dialog, step)) {
                error = QStringLiteral("step %1: unexpected %2 \"%3\"")
                            .arg(FNext)
                            .arg(QString::fromLatin1(dialog->metaObject()->className()), textOf(dialog));
                dialog->reject();
                FSteps.clear();
                return;
            }
            if (step.hold) {
                heldFrom = int(FDev.receivedLog().size());
                FHeld.start();
                if (holdStarted)
                    holdStarted();
                return;
            }
        } else if (!step.hold || FHeld.elapsed() < FHoldMs) {
            return;
        } else {
            heldUntil = int(FDev.receivedLog().size());
            heldMs = FHeld.elapsed();
            if (holdEnding)
                holdEnding();
        }
        ++FNext;
        answer(dialog, step);
    }

    static QString textOf(QDialog *dialog)
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            return box->text();
        return dialog->windowTitle();
    }

    static bool matches(QDialog *dialog, const DialogStep &step)
    {
        if (step.kind == QLatin1String("save"))
            return qobject_cast<QFileDialog *>(dialog) != nullptr;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        return box && box->text().contains(step.textContains);
    }

    static void answer(QDialog *dialog, const DialogStep &step)
    {
        if (auto *fd = qobject_cast<QFileDialog *>(dialog)) {
            if (step.saveAs.isEmpty()) {
                fd->reject();
            } else {
                fd->selectFile(step.saveAs);
                QMetaObject::invokeMethod(fd, "accept"); // as the Save button does
            }
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (step.kind == QLatin1String("question")) {
            QAbstractButton *b = box->button(step.answerYes ? QMessageBox::Yes : QMessageBox::No);
            if (b) {
                b->click();
                return;
            }
        }
        box->reject();
    }

    QList<DialogStep> FSteps;
    SimDevice &FDev;
    int FHoldMs;
    int FNext = 0;
    QPointer<QDialog> FCurrent;
    QElapsedTimer FHeld;
    QTimer FTimer;
};

// Most status polls that arrive within any span of 400 ms. On schedule that is one round
// (GIS and GID, with GIO, GIB and GIE when the slow poll is due as well): at most five.
int DensestPollSpan(const QStringList &log, const QList<qint64> &times, int from, int to)
{
    QList<qint64> polls;
    for (int i = from; i < to && i < log.size() && i < times.size(); ++i)
        if (kPolls.contains(log.at(i).section(QLatin1Char(';'), 0, 0)))
            polls << times.at(i);
    int most = 0;
    for (int i = 0; i < polls.size(); ++i) {
        int n = 0;
        for (int j = i; j < polls.size() && polls.at(j) - polls.at(i) < 400; ++j)
            ++n;
        most = qMax(most, n);
    }
    return most;
}

QList<qint64> TimesOf(const QStringList &log, const QList<qint64> &times, const QString &code, int from, int to)
{
    QList<qint64> out;
    for (int i = from; i < to && i < log.size() && i < times.size(); ++i)
        if (log.at(i).section(QLatin1Char(';'), 0, 0) == code)
            out << times.at(i);
    return out;
}

} // namespace

class TstWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogKeepsThePolls_data();
    void dialogKeepsThePolls();
    void firstOpenSize_data();
    void firstOpenSize();
};

void TstWindows::initTestCase()
{
    // the windows as the program registers them
    RegisterModuleWindows();
}

void TstWindows::dialogKeepsThePolls_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<DialogStep>>("steps");

    const QString incomplete = TLogReadout::IncompleteQuestion().section(QLatin1Char('\r'), 0, 0);
    const QString openIt = QStringLiteral("im Tabellenprogramm öffnen");
    const QString notDeleted = QStringLiteral("Die Daten konnten nicht gelöscht werden");

    QTest::newRow("log read: save dialog") << "log" << QList<DialogStep>{{QStringLiteral("save"), {}, true, false, {}}};
    QTest::newRow("log read cut short: export question")
        << "log-abort" << QList<DialogStep>{{QStringLiteral("question"), incomplete, true, false, {}}};
    QTest::newRow("log saved: open question")
        << "log"
        << QList<DialogStep>{{QStringLiteral("save"), {}, false, false, QStringLiteral("@log.xlsx")},
                             {QStringLiteral("question"), openIt, true, false, {}}};
    QTest::newRow("deletion refused: message")
        << "delete"
        << QList<DialogStep>{{QStringLiteral("question"), QStringLiteral("ALLE Probenahmedaten"), false, true, {}},
                             {QStringLiteral("message"), notDeleted, true, false, {}}};
}

void TstWindows::dialogKeepsThePolls()
{
    QFETCH(QString, action);
    QFETCH(QList<DialogStep>, steps);
    constexpr int HoldMs = 5000;

    Rig rig;
    TestForm1 *w = rig.start();
    QVERIFY(w);
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().DeviceOnline, 10000);
    // The read-out needs the serial number, which follows a moment after going online.
    QTRY_VERIFY_WITH_TIMEOUT(w->DeviceInfo().SerialNumber.size() > 2, 10000);
    for (DialogStep &s : steps)
        if (s.saveAs.startsWith(QLatin1Char('@')))
            s.saveAs = rig.dir.filePath(s.saveAs.mid(1));
    if (action == QLatin1String("delete"))
        rig.sim.device().family<SimRecordsFamily>()->setDeleteRefused(true);

    auto *pd = qobject_cast<TfProbedaten *>(w->OpenClient(TfProbedaten::ClientId));
    QVERIFY(pd);
    pd->btnLoadClick();
    QTRY_VERIFY_WITH_TIMEOUT(!pd->Records().isEmpty() && !pd->Readout().ReadingRecords, 20000);
    auto *list = pd->findChild<QTableWidget *>(QStringLiteral("lvRecords"));
    QVERIFY(list);
    list->selectRow(0);
    QVERIFY(pd->Records().at(pd->SelectedRecordIndex()).uiLogCount > 1);

    SimDevice &dev = rig.sim.device();
    Operator op(steps, dev, HoldMs);
    // an alarm that comes up while the dialog is open is shown all the same
    bool alarmShownWithDialogOpen = false;
    op.holdStarted = [&] {
        std::lock_guard<std::recursive_mutex> lk(dev.mutex());
        dev.identity().alarmPower = 1;
    };
    op.holdEnding = [&] { alarmShownWithDialogOpen = w->AlarmShown(); };
    if (action == QLatin1String("delete")) {
        pd->btnDeleteClick();
    } else {
        pd->LogExportClick();
        QVERIFY(pd->LogReadout().ReadingLog);
        if (action == QLatin1String("log-abort"))
            pd->btnAbortClick();
    }
    QTRY_VERIFY_WITH_TIMEOUT(op.done(), 60000);
    QVERIFY2(op.error.isEmpty(), qPrintable(op.error));
    QVERIFY(op.heldFrom >= 0 && op.heldUntil >= op.heldFrom);
    // what comes after the dialog closes
    QTest::qWait(2500);

    const QStringList log = dev.receivedLog();
    const QList<qint64> times = dev.receivedTimes();
    // while the dialog was open the status poll went on once a second
    const QList<qint64> gis = TimesOf(log, times, QStringLiteral("GIS"), op.heldFrom, op.heldUntil);
    QVERIFY2(gis.size() >= int(op.heldMs / 1000) - 1,
             qPrintable(QStringLiteral("%1 GIS in %2 ms with the dialog open").arg(gis.size()).arg(op.heldMs)));
    const QList<qint64> gisAround = TimesOf(log, times, QStringLiteral("GIS"), op.heldFrom, int(log.size()));
    for (int i = 1; i < gisAround.size(); ++i)
        QVERIFY2(gisAround[i] - gisAround[i - 1] >= 700 && gisAround[i] - gisAround[i - 1] <= 1600,
                 qPrintable(QStringLiteral("GIS %1 ms after the one before").arg(gisAround[i] - gisAround[i - 1])));
    // and no stale polls left the queue in a burst afterwards
    const int densest = DensestPollSpan(log, times, op.heldFrom, int(log.size()));
    QVERIFY2(densest <= 5, qPrintable(QStringLiteral("%1 status polls within 400 ms").arg(densest)));
    QVERIFY(alarmShownWithDialogOpen);
    QVERIFY(w->DeviceInfo().DeviceOnline);
}

void TstWindows::firstOpenSize_data()
{
    QTest::addColumn<int>("client");
    for (int id = 1; id < TForm1::ClientCount; ++id) {
        if (id == 4 || !HasClientWindow(id))
            continue;
        QTest::newRow(qPrintable(QStringLiteral("client %1").arg(id))) << id;
    }
}

void TstWindows::firstOpenSize()
{
    QFETCH(int, client);
    QTemporaryDir dir;
    // a settings file without any window position: a first start
    const QString ini =
        WriteIni(dir.filePath(QStringLiteral("fresh.ini")),
                 {QStringLiteral("[settings/General/Com]"), QStringLiteral("ComPort=/nonexistent/ttyNone"),
                  QStringLiteral("[settings/General]"), QStringLiteral("ConfirmExit=0")});
    TestForm1 w(QStringList{QStringLiteral("Service"), QStringLiteral("-C"), ini});
    w.resize(1280, 860);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    TQorForm *form = w.OpenClient(client);
    QVERIFY(form);
    auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    QVERIFY(sub);
    QTRY_VERIFY(sub->isVisible());
    QCoreApplication::processEvents();
    const QSize hint = form->sizeHint();
    QVERIFY2(form->width() >= hint.width() && form->height() >= hint.height(),
             qPrintable(QStringLiteral("%1 opens at %2 x %3, its layout asks for %4 x %5")
                            .arg(form->objectName())
                            .arg(form->width())
                            .arg(form->height())
                            .arg(hint.width())
                            .arg(hint.height())));
    // a window larger than the area starts at its top left corner, with its title bar in view
    QVERIFY(sub->x() >= 0 && sub->y() >= 0);

    // the operator's size is kept and used at the next opening
    const QSize chosen = sub->size() + QSize(31, 17);
    sub->resize(chosen);
    sub->close();
    QTRY_VERIFY(!w.ClientIsOpen(client));
    QTRY_VERIFY(!w.ClientWindow(client));
    TQorForm *again = w.OpenClient(client);
    QVERIFY(again);
    auto *sub2 = qobject_cast<QMdiSubWindow *>(again->parentWidget());
    QVERIFY(sub2);
    QTRY_VERIFY(sub2->isVisible());
    if (sub2->minimumSize() != sub2->maximumSize()) // a window of fixed size keeps it
        QCOMPARE(sub2->size(), chosen);
}

SHELL_TEST_MAIN(TstWindows)
#include "tst_windows.moc"
