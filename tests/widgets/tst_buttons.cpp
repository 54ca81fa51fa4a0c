/*
 * Tests the round key and the framed panel as real widgets. Clicks must land only on the round
 * face, and a disabled key must ignore them. Pressed and disabled states must change the drawn
 * picture, the text colour must contrast with the face, and panel contents must stay clear of the
 * caption. Each test builds its own widget: the click tests show it and wait for it to be exposed
 * before sending mouse events, while the look tests grab it without showing it. runButtonTests
 * hands the class to the shared runner in main.
 */
#include "testhelpers.h"
#include "widgets/framedpanel.h"
#include "widgets/roundbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    // Clicks count on the round face only; the square's corners are not part of the key.
    void roundHitArea_data()
    {
        QTest::addColumn<QPointF>("at"); // share of width and height
        QTest::addColumn<bool>("clicks");
        QTest::newRow("centre") << QPointF(0.5, 0.5) << true;
        QTest::newRow("near the left edge") << QPointF(0.05, 0.5) << true;
        QTest::newRow("top left corner") << QPointF(0.05, 0.05) << false;
        QTest::newRow("bottom right corner") << QPointF(0.95, 0.95) << false;
    }
    void roundHitArea()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, clicks);
        TRoundButton key("Setup");
        key.setFaceColor(QColor(255, 69, 0));
        key.resize(60, 60);
        key.show();
        QVERIFY(QTest::qWaitForWindowExposed(&key));
        QSignalSpy clicked(&key, &TRoundButton::clicked);
        // Shares are scaled to the 60-pixel square. (0.05, 0.05) lands at (3, 3), about 38 pixels
        // from the centre (30, 30) and beyond a 30-pixel radius. (0.05, 0.5) lands at (3, 30), 27
        // pixels from the centre.
        QTest::mouseClick(&key, Qt::LeftButton, {}, QPoint(int(at.x() * 60), int(at.y() * 60)));
        QCOMPARE(clicked.count(), clicks ? 1 : 0);
    }

    void disabledDoesNotClick()
    {
        TRoundButton key("ESC");
        key.resize(key.sizeHint());
        key.setEnabled(false);
        key.show();
        QVERIFY(QTest::qWaitForWindowExposed(&key));
        QSignalSpy clicked(&key, &TRoundButton::clicked);
        QTest::mouseClick(&key, Qt::LeftButton, {}, key.rect().center());
        QCOMPARE(clicked.count(), 0);
    }

    // Pressed and disabled keys look different from a key at rest; the face shows its colour.
    void pressedAndDisabledLooks()
    {
        const QColor face(255, 69, 0);
        TRoundButton key("1");
        key.setFaceColor(face);
        key.resize(64, 64);
        const QImage rest = WidgetTest::grabImage(key);
        key.setDown(true);
        const QImage pressed = WidgetTest::grabImage(key);
        key.setDown(false);
        key.setEnabled(false);
        const QImage disabled = WidgetTest::grabImage(key);
        QVERIFY(rest != pressed);
        QVERIFY(rest != disabled);
        // Below the text, the face is near its colour at rest and farther from it when disabled.
        const QPointF probe(32, 48);
        const double restDist = WidgetTest::colorDistance(WidgetTest::pixelAt(rest, key, probe), face);
        const double disabledDist = WidgetTest::colorDistance(WidgetTest::pixelAt(disabled, key, probe), face);
        // A distance under 80 in RGB means the face at rest is drawn close to the colour it was
        // given.
        QVERIFY2(restDist < 80, qPrintable(QString::number(restDist)));
        QVERIFY(disabledDist > restDist);
    }

    void textColorContrastsWithFace_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("darkText");
        QTest::newRow("dark key") << QColor(60, 60, 60) << false;
        QTest::newRow("orange-red key") << QColor(255, 69, 0) << false;
        QTest::newRow("light key") << QColor(230, 230, 230) << true;
        QTest::newRow("yellow key") << QColor(255, 255, 0) << true;
    }
    void textColorContrastsWithFace()
    {
        QFETCH(QColor, face);
        QFETCH(bool, darkText);
        TRoundButton key("2");
        key.setFaceColor(face);
        // A colour value under 128 counts as dark text. Light faces must get dark text and dark or
        // strongly coloured faces light text, until setTextColor overrides the choice.
        QCOMPARE(key.textColor().value() < 128, darkText);
        key.setTextColor(QColor(1, 2, 3));
        QCOMPARE(key.textColor(), QColor(1, 2, 3));
    }

    // Contents sit below the caption, inside the frame.
    void panelKeepsContentsClearOfCaption()
    {
        TFramedPanel panel("Regeleinheit 1");
        auto *layout = new QVBoxLayout(&panel);
        auto *label = new QLabel("content", &panel);
        layout->addWidget(label);
        panel.resize(panel.sizeHint().expandedTo(QSize(200, 80)));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The label must start at least one font line below the top, where the caption is drawn.
        QVERIFY(label->geometry().top() >= panel.fontMetrics().height());
        QVERIFY(panel.rect().contains(label->geometry()));
        QVERIFY(panel.minimumSizeHint().width() >= panel.fontMetrics().horizontalAdvance("Regeleinheit 1"));
        // Without a caption the contents move up.
        const int before = panel.contentsMargins().top();
        panel.setCaption(QString());
        // Clearing the caption must shrink the top margin that made room for it.
        QVERIFY(panel.contentsMargins().top() < before);
    }
};

int runButtonTests(int argc, char **argv)
{
    TestButtons t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_buttons.moc"
