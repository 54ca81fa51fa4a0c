#include "testhelpers.h"
#include "widgets/colorslider.h"

#include <QSignalSpy>
#include <QTest>

class TestColorSlider : public QObject
{
    Q_OBJECT

    static QPoint alongGroove(const TColorSlider &s, int pixel)
    {
        const QRect h = s.handleRect();
        return s.orientation() == Qt::Horizontal ? QPoint(pixel, h.center().y()) : QPoint(h.center().x(), pixel);
    }

    static void prepare(TColorSlider &s, Qt::Orientation o, int minimum, int maximum, int start)
    {
        s.setOrientation(o);
        s.setRange(minimum, maximum);
        s.setValue(start);
        s.setEndLabels("Zu", "Auf");
        s.resize(o == Qt::Horizontal ? QSize(320, s.sizeHint().height()) : QSize(s.sizeHint().width(), 320));
        s.show();
    }

private slots:
    void dragBlocksProgramAndReleasesFinalValue_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("target"); // share of the groove to drag to
        QTest::newRow("pump, horizontal") << int(Qt::Horizontal) << 0 << 245 << 20 << 0.75;
        QTest::newRow("valve, vertical") << int(Qt::Vertical) << 0 << 100 << 50 << 0.2;
        QTest::newRow("past the end") << int(Qt::Horizontal) << 0 << 100 << 10 << 1.4;
        QTest::newRow("negative range") << int(Qt::Vertical) << -50 << 50 << 0 << 0.9;
    }
    void dragBlocksProgramAndReleasesFinalValue()
    {
        QFETCH(int, orientation);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, start);
        QFETCH(double, target);
        TColorSlider s;
        prepare(s, Qt::Orientation(orientation), minimum, maximum, start);
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy moved(&s, &TColorSlider::userMoved);
        QSignalSpy released(&s, &TColorSlider::released);

        const QRect g = s.grooveRect();
        const bool horizontal = orientation == Qt::Horizontal;
        const int from = horizontal ? g.left() : g.top();
        const int length = horizontal ? g.width() : g.height();
        const int pixel = from + int(target * length);

        QTest::mousePress(&s, Qt::LeftButton, {}, s.handleRect().center());
        QVERIFY(s.isDragging());
        QCOMPARE(s.value(), start); // grabbing the handle does not move it
        QTest::mouseMove(&s, alongGroove(s, pixel));
        const int dragged = s.valueAtPixel(pixel);
        QCOMPARE(s.value(), dragged);
        QVERIFY(moved.count() >= 1);
        QCOMPARE(moved.last().at(0).toInt(), dragged);

        // A poll answer while dragging must not take the handle away.
        QVERIFY(!s.setPosition(start));
        QCOMPARE(s.value(), dragged);
        QCOMPARE(released.count(), 0);

        QTest::mouseRelease(&s, Qt::LeftButton, {}, alongGroove(s, pixel));
        QVERIFY(!s.isDragging());
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), dragged);
        // The value dragged to lies where it was dropped, within one step of the pixel.
        QVERIFY(dragged >= minimum && dragged <= maximum);
        if (target >= 1.0)
            QCOMPARE(dragged, maximum); // dragged past the end: the end value
        QVERIFY(qAbs(s.pixelForValue(dragged)
                     - std::clamp(pixel, s.pixelForValue(horizontal ? minimum : maximum),
                                  s.pixelForValue(horizontal ? maximum : minimum)))
                <= 2);

        // After release the program may move it again, silently.
        QVERIFY(s.setPosition(start));
        QCOMPARE(s.value(), start);
        QCOMPARE(released.count(), 1);
    }

    // A press on the groove away from the handle jumps there and finishes with the released value.
    void pressOnGrooveJumps()
    {
        TColorSlider s;
        prepare(s, Qt::Horizontal, 0, 100, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy released(&s, &TColorSlider::released);
        const QPoint at = alongGroove(s, s.pixelForValue(60));
        QTest::mouseClick(&s, Qt::LeftButton, {}, at);
        QCOMPARE(s.value(), 60);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), 60);
    }

    void programMovesAreSilent()
    {
        TColorSlider s(Qt::Vertical);
        s.setRange(0, 245);
        QSignalSpy moved(&s, &TColorSlider::userMoved);
        QSignalSpy released(&s, &TColorSlider::released);
        QVERIFY(s.setPosition(233));
        QCOMPARE(s.value(), 233);
        QVERIFY(s.setPosition(999));
        QCOMPARE(s.value(), 245);
        QCOMPARE(moved.count() + released.count(), 0);
    }

    // Keys move it as the operator; the change is final when the key comes up.
    void keysMoveAndReleaseOnKeyUp_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // Range 0 … 100, start 50, single step 1, page step 10.
        QTest::newRow("right") << int(Qt::Key_Right) << 51;
        QTest::newRow("left") << int(Qt::Key_Left) << 49;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 60;
        QTest::newRow("home") << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << int(Qt::Key_End) << 100;
    }
    void keysMoveAndReleaseOnKeyUp()
    {
        QFETCH(int, key);
        QFETCH(int, expected);
        TColorSlider s;
        s.setRange(0, 100);
        s.setPageStep(10);
        s.setValue(50);
        QSignalSpy moved(&s, &TColorSlider::userMoved);
        QSignalSpy released(&s, &TColorSlider::released);
        QTest::keyPress(&s, Qt::Key(key));
        QCOMPARE(s.value(), expected);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(released.count(), 0);
        QTest::keyRelease(&s, Qt::Key(key));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), expected);
    }

    // pixelForValue and valueAtPixel agree over the whole range, and the ends lie where the
    // orientation puts them (minimum left, maximum on top).
    void geometryRoundTrip_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("inverted");
        QTest::newRow("horizontal 245") << int(Qt::Horizontal) << 245 << false;
        QTest::newRow("vertical 100") << int(Qt::Vertical) << 100 << false;
        QTest::newRow("horizontal inverted") << int(Qt::Horizontal) << 100 << true;
        QTest::newRow("vertical 1000 (more values than pixels)") << int(Qt::Vertical) << 1000 << false;
    }
    void geometryRoundTrip()
    {
        QFETCH(int, orientation);
        QFETCH(int, maximum);
        QFETCH(bool, inverted);
        TColorSlider s{Qt::Orientation(orientation)};
        s.setRange(0, maximum);
        s.setInvertedAppearance(inverted);
        s.resize(orientation == Qt::Horizontal ? QSize(400, 40) : QSize(40, 400));
        const bool minFirst = (orientation == Qt::Horizontal) != inverted;
        QVERIFY(minFirst ? s.pixelForValue(0) < s.pixelForValue(maximum)
                         : s.pixelForValue(0) > s.pixelForValue(maximum));
        const QRect g = s.grooveRect();
        const int length = orientation == Qt::Horizontal ? g.width() : g.height();
        const double pixelsPerValue = double(length) / maximum;
        for (int v = 0; v <= maximum; ++v) {
            const int back = s.valueAtPixel(s.pixelForValue(v));
            // Where several values share a pixel, the pixel gives one of them.
            QVERIFY2(qAbs(back - v) <= std::max(0.0, std::ceil(0.5 / pixelsPerValue)),
                     qPrintable(QString("%1 -> %2").arg(v).arg(back)));
        }
        // The handle stays inside the groove at both ends.
        s.setValue(0);
        QVERIFY(g.contains(s.handleRect().center()));
        s.setValue(maximum);
        QVERIFY(g.contains(s.handleRect().center()));
    }

    // Disabled while dragged: the drag ends, no final value is sent.
    void disablingEndsDrag()
    {
        TColorSlider s;
        prepare(s, Qt::Horizontal, 0, 100, 30);
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy released(&s, &TColorSlider::released);
        QTest::mousePress(&s, Qt::LeftButton, {}, s.handleRect().center());
        QVERIFY(s.isDragging());
        s.setEnabled(false);
        QVERIFY(!s.isDragging());
        QVERIFY(s.setPosition(70));
        QCOMPARE(s.value(), 70);
        QCOMPARE(released.count(), 0);
    }

    // The handle is painted in its colour, enabled or not, since the colour is what tells the state.
    void handlePaintedInItsColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("lime, enabled") << QColor(0, 255, 0) << true;
        QTest::newRow("red, disabled") << QColor(255, 0, 0) << false;
    }
    void handlePaintedInItsColor()
    {
        QFETCH(QColor, color);
        QFETCH(bool, enabled);
        TColorSlider s;
        s.setRange(0, 100);
        s.setValue(50);
        s.setHandleColor(color);
        s.setEnabled(enabled);
        s.resize(300, s.sizeHint().height());
        const QImage img = WidgetTest::grabImage(s);
        // Sample the handle a little off its grip lines.
        const QRect h = s.handleRect();
        const QColor painted = WidgetTest::pixelAt(img, s, QPointF(h.left() + 2.5, h.center().y()));
        QVERIFY2(WidgetTest::colorDistance(painted, color) < 90,
                 qPrintable(QString("painted %1, handle %2").arg(painted.name(), color.name())));
    }
};

int runColorSliderTests(int argc, char **argv)
{
    TestColorSlider t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_colorslider.moc"
