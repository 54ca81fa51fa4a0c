#include "testhelpers.h"
#include "widgets/progressbar.h"

#include <QTest>
#include <QVBoxLayout>

namespace {
// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

class TestProgressBar : public QObject
{
    Q_OBJECT

private slots:
    // A fast transfer: every value is taken at once, but the bar is drawn only a few times, and
    // the latest value is drawn once the interval has passed.
    void fastStepsAreTakenButDrawnSeldom_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("reachesEnd");
        QTest::newRow("log read-out, stopped half way") << 2000 << 3840 << false;
        QTest::newRow("record read-out to the end") << 64 << 64 << true;
    }
    void fastStepsAreTakenButDrawnSeldom()
    {
        QFETCH(int, steps);
        QFETCH(int, maximum);
        QFETCH(bool, reachesEnd);
        QWidget window;
        auto *bar = new TProgressBar(&window);
        bar->setFormat(QStringLiteral("%v / %m"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        window.resize(400, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter;
        bar->installEventFilter(&counter);

        bar->showProgress(0, maximum);
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->redrawPending());
        // the first value is drawn as soon as the caller is back in the event loop
        QTRY_VERIFY(counter.paints >= 1);
        const int afterFirst = counter.paints;
        for (int v = 1; v <= steps; ++v) {
            bar->showProgress(v, maximum);
            QCOMPARE(bar->value(), v);
        }
        QCOMPARE(bar->maximum(), maximum);
        // A plain QProgressBar would have drawn every step; a few draws at most (the loop may take
        // longer than one interval on a slow machine).
        QVERIFY2(counter.paints - afterFirst <= 5, qPrintable(QString::number(counter.paints - afterFirst)));
        if (reachesEnd) {
            QVERIFY(!bar->redrawPending()); // the last value is drawn at once
        } else {
            QVERIFY(bar->redrawPending());
            const int before = counter.paints;
            QTRY_VERIFY_WITH_TIMEOUT(!bar->redrawPending(), TProgressBar::RedrawIntervalMs * 10);
            QTRY_VERIFY(counter.paints > before);
            QVERIFY(bar->updatesEnabled());
        }
    }

    void valuesAreClampedAndHidingCancelsTheRedraw()
    {
        QWidget window;
        auto *bar = new TProgressBar(&window);
        window.resize(300, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->showProgress(5, 0); // no maximum: a bar of one step
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(bar->value(), 1);
        bar->showProgress(-3, 10);
        QCOMPARE(bar->value(), 0);
        bar->showProgress(4, 10);
        bar->showProgress(5, 10);
        QCOMPARE(bar->value(), 5);
        QVERIFY(bar->redrawPending());
        bar->hideProgress();
        QVERIFY(!bar->isVisible());
        QVERIFY(!bar->redrawPending());
        QVERIFY(bar->updatesEnabled());
        bar->showProgress(6, 10); // shown again: drawn at once
        QVERIFY(!bar->redrawPending());
        QCOMPARE(bar->value(), 6);
    }
};

int runProgressBarTests(int argc, char **argv)
{
    TestProgressBar t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_progressbar.moc"
