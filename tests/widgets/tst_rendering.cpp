/*
 * Builds each widget of the display kit by name in a fixed sample state and checks that it paints
 * and sizes itself sensibly. makeWidget turns a name from Kinds into a configured widget. paints
 * renders that widget into images at several sizes, at device pixel ratios 1 and 2, enabled and
 * disabled. At the hinted size it requires at least four colours, counted by distinctColors.
 * hintsFollowFont checks that doubling the font's point size raises the height hint, and
 * runRenderingTests hands the whole class to QTest::qExec.
 */
#include "testhelpers.h"
#include "widgets/bargauge.h"
#include "widgets/colorslider.h"
#include "widgets/durationspinedit.h"
#include "widgets/framedpanel.h"
#include "widgets/horizontalmeter.h"
#include "widgets/indicatorlamp.h"
#include "widgets/led.h"
#include "widgets/roundbutton.h"
#include "widgets/semimeter.h"
#include "widgets/sevensegment.h"
#include "widgets/textspinner.h"

#include <QPainter>
#include <QTest>
#include <memory>

namespace {

// Every name in Kinds has a branch here. Any other name falls through to nullptr, which paints
// turns into a failed QVERIFY.
std::unique_ptr<QWidget> makeWidget(const QString &kind)
{
    if (kind == "led") {
        auto w = std::make_unique<TLed>();
        w->setAutoBlink(false);
        w->showAlternating(QColor(0, 255, 0), QColor(248, 159, 71));
        return w;
    }
    if (kind == "lamp") {
        auto w = std::make_unique<TIndicatorLamp>("Klimapaket");
        w->setLit(true);
        return w;
    }
    if (kind == "lamp rectangle") {
        auto w = std::make_unique<TIndicatorLamp>("Fehler");
        w->setShape(TIndicatorLamp::Shape::Rectangle);
        w->showColor(QColor(255, 0, 0));
        return w;
    }
    if (kind == "seven segment") {
        auto w = std::make_unique<TSevenSegment>();
        w->setDigitCount(5);
        w->setText("-12.34");
        return w;
    }
    if (kind == "semicircular meter") {
        auto w = std::make_unique<TSemiMeter>();
        w->setCaption("Leistung (%)");
        w->setRange(0, 100);
        // The value 105 lies above the range's top of 100, so this row also draws a meter given a
        // value outside its range.
        w->setValue(105);
        w->setIndicatorVisible(true);
        w->setIndicatorOn(true);
        return w;
    }
    if (kind == "flow meter") {
        auto w = std::make_unique<TSemiMeter>();
        w->setCaption("Flow Kanal 1 (NL/min)");
        w->setRange(0, 2);
        w->setMark(1.6);
        w->setLabelDecimals(1);
        w->setValueDecimals(4);
        // The value carries four decimals, matching setValueDecimals(4), while the scale labels
        // use one.
        w->setValue(1.2345);
        return w;
    }
    if (kind == "horizontal meter") {
        auto w = std::make_unique<THorizontalMeter>();
        w->setCaption("Speicher (bar)");
        w->setMark(0.8);
        w->setValue(0.93);
        return w;
    }
    if (kind == "bar gauge") {
        auto w = std::make_unique<TBarGauge>();
        w->setColor(QColor(248, 159, 71));
        w->setPosition(37);
        w->setText("7,2 V");
        return w;
    }
    if (kind == "slider") {
        auto w = std::make_unique<TColorSlider>(Qt::Horizontal);
        w->setRange(0, 245);
        w->setValue(120);
        w->setEndLabels("Aus", "Max");
        w->setTickCount(5);
        w->setHandleColor(QColor(0, 255, 0));
        return w;
    }
    if (kind == "vertical slider") {
        auto w = std::make_unique<TColorSlider>(Qt::Vertical);
        w->setRange(0, 100);
        w->setValue(30);
        w->setEndLabels("Zu", "Auf");
        w->setTickCount(4);
        w->setHandleColor(QColor(255, 0, 0));
        return w;
    }
    if (kind == "text spinner") {
        auto w = std::make_unique<TTextSpinner>(QStringList{"English", "Deutsch"});
        w->setIndex(1);
        return w;
    }
    if (kind == "duration spin edit") {
        auto w = std::make_unique<TDurationSpinEdit>();
        w->setRange(0, 6000);
        w->setValue(125);
        return w;
    }
    if (kind == "round button") {
        auto w = std::make_unique<TRoundButton>("Setup");
        w->setFaceColor(QColor(255, 69, 0));
        return w;
    }
    if (kind == "framed panel")
        return std::make_unique<TFramedPanel>("Regeleinheit 1");
    return nullptr;
}

// Both data functions iterate this list, so a widget added to makeWidget also needs its name here
// to be tested. It holds 14 names.
const char *const Kinds[] = {
    "led",       "lamp",   "lamp rectangle",  "seven segment", "semicircular meter", "flow meter",   "horizontal meter",
    "bar gauge", "slider", "vertical slider", "text spinner",  "duration spin edit", "round button", "framed panel"};

// How many different colours an image holds (counting stops early).
int distinctColors(const QImage &img, int enough)
{
    // The transparent fill in paints counts as one colour. A widget that draws nothing yields 1,
    // and one flat colour over the background yields 2; both fail the check for 4.
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            seen.insert(img.pixel(x, y));
            // Once enough distinct values are seen the result is already decided, so the rest of
            // the image is not scanned. The return value is therefore never above enough.
            if (seen.size() >= enough)
                return int(seen.size());
        }
    return int(seen.size());
}

} // namespace

class TestRendering : public QObject
{
    Q_OBJECT

private slots:
    // Every widget paints something at its hinted size, scaled 1× and 2×, enabled and disabled, and
    // survives tiny and large sizes.
    void paints_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("enabled");
        // Builds 14 kinds × 2 ratios × 2 states, giving 56 rows named like "led 2x disabled".
        for (const char *kind : Kinds)
            for (double ratio : {1.0, 2.0})
                for (bool enabled : {true, false})
                    QTest::addRow("%s %gx %s", kind, ratio, enabled ? "enabled" : "disabled")
                        << QString(kind) << ratio << enabled;
    }
    void paints()
    {
        QFETCH(QString, kind);
        QFETCH(double, ratio);
        QFETCH(bool, enabled);
        std::unique_ptr<QWidget> w = makeWidget(kind);
        QVERIFY(w);
        w->setEnabled(enabled);

        const QSize hint = w->sizeHint();
        const QSize minimum = w->minimumSizeHint();
        // The hint must be valid and at least 10 pixels in each direction, so a layout never
        // squeezes the widget to nothing.
        QVERIFY2(hint.isValid() && hint.width() >= 10 && hint.height() >= 10, qPrintable(kind));
        // An invalid minimum hint is allowed. A valid one must fit inside the size hint.
        QVERIFY(!minimum.isValid() || (minimum.width() <= hint.width() && minimum.height() <= hint.height()));

        // When the minimum hint is invalid, the hint is rendered twice. The 1×1 and 900×500 sizes
        // only have to render; nothing is checked on them.
        for (const QSize size : {hint, minimum.isValid() ? minimum : hint, QSize(1, 1), QSize(900, 500)}) {
            w->resize(size);
            // Uses w->size() rather than size, because QWidget::resize keeps the widget within its
            // minimum and maximum sizes. At ratio 2 a 100×40 widget gets a 200×80 image, and
            // setDevicePixelRatio lets the widget paint in its logical 100×40 coordinates.
            QImage img(w->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(ratio);
            img.fill(Qt::transparent);
            w->render(&img);
            // Only the hinted size is checked for content, since 1×1 cannot hold four colours.
            if (size == hint)
                QVERIFY2(distinctColors(img, 4) >= 4, qPrintable(kind + " painted nothing"));
        }
    }

    // Hints grow with the font, so large fonts and high-DPI settings get room.
    void hintsFollowFont_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : Kinds)
            QTest::newRow(kind) << QString(kind);
    }
    void hintsFollowFont()
    {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> w = makeWidget(kind);
        const QSize small = w->sizeHint();
        QFont f = w->font();
        // Doubles the font, e.g. from 9 pt to 18 pt. The height hint must then strictly grow, not
        // merely stay equal.
        f.setPointSizeF(f.pointSizeF() * 2);
        w->setFont(f);
        const QSize large = w->sizeHint();
        // On failure the message names the kind and both heights, e.g. "led: 12 -> 12".
        QVERIFY2(large.height() > small.height(),
                 qPrintable(QString("%1: %2 -> %3").arg(kind).arg(small.height()).arg(large.height())));
    }
};

// Returns qExec's result, which is non-zero when any test failed.
int runRenderingTests(int argc, char **argv)
{
    TestRendering t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rendering.moc"
