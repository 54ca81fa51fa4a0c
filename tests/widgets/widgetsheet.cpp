// Draws every widget of the display kit on one sheet and saves it as a PNG, for looking at the
// kit as a whole: sorvex_widgets_sheet [file.png] (default /tmp/widgets_sheet.png).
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

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Lays out four framed panels in a 2×2 grid, grabs the shown sheet and saves it. Returns 1 when
// the image cannot be written and 0 otherwise.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument, in the local 8-bit encoding, names the output file; without it the
    // default path is used.
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/widgets_sheet.png");

    QWidget sheet;
    // Fills the background from the palette, so the grabbed image has no transparent gaps between
    // the panels.
    sheet.setAutoFillBackground(true);
    auto *grid = new QGridLayout(&sheet);
    // Cells: status at (0,0), pump at (0,1), bars at (1,0) and keys at (1,1).
    grid->setSpacing(12);

    // Status: LEDs, lamps, battery gauge, digits.
    auto *status = new TFramedPanel("LEDs, Lampen, Akku");
    auto *sl = new QVBoxLayout(status);
    auto *leds = new QHBoxLayout;
    // Each entry describes one LED. mode 0 is off, 1 is steady, 2 is blinking and 3 alternates
    // between a and b; b is set only for mode 3.
    const struct
    {
        QColor a, b;
        int mode;
    } ledStates[] = {{QColor(255, 0, 0), QColor(), 2},
                     {QColor(255, 255, 0), QColor(), 1},
                     {QColor(0, 255, 0), QColor(), 1},
                     {QColor(248, 159, 71), QColor(), 1},
                     {QColor(0, 255, 0), QColor(248, 159, 71), 3},
                     {QColor(0, 255, 0), QColor(), 0}};
    for (const auto &s : ledStates) {
        auto *led = new TLed;
        led->setAutoBlink(false);
        // Only the off LED gets a white off colour. Every other LED is passed a
        // default-constructed QColor.
        led->setOffColor(s.mode == 0 ? QColor(255, 255, 255) : QColor());
        if (s.mode == 1)
            led->showSteady(s.a);
        else if (s.mode == 2)
            led->showBlinking(s.a);
        else if (s.mode == 3) {
            led->showAlternating(s.a, s.b);
            // Flips the alternating LED's blink phase once by hand, because automatic blinking was
            // turned off above.
            led->toggleBlinkPhase();
        }
        leds->addWidget(led);
    }
    auto *big = new TLed(QColor(255, 0, 0));
    big->setFixedSize(36, 36);
    big->setOn(true);
    leds->addWidget(big);
    leds->addStretch();
    sl->addLayout(leds);
    auto *lamps = new QHBoxLayout;
    auto *klima = new TIndicatorLamp("Klimapaket");
    klima->setLit(true);
    lamps->addWidget(klima);
    auto *zu = new TIndicatorLamp("Zu");
    lamps->addWidget(zu);
    auto *ok = new TIndicatorLamp("OK");
    ok->setShape(TIndicatorLamp::Shape::Rectangle);
    ok->showColor(QColor(0, 255, 0));
    lamps->addWidget(ok);
    auto *err = new TIndicatorLamp("Fehler");
    err->setShape(TIndicatorLamp::Shape::Rectangle);
    err->showColor(QColor(255, 0, 0));
    lamps->addWidget(err);
    auto *unlit = new TIndicatorLamp("Status");
    unlit->setShape(TIndicatorLamp::Shape::Rectangle);
    lamps->addWidget(unlit);
    lamps->addStretch();
    sl->addLayout(lamps);
    // Levels 0, 2, 3 and 5 give positions 10, 46, 64 and 100. They give voltages 6,4, 7,0, 7,3 and
    // 7,9 V, written with a German decimal comma.
    for (int level : {0, 2, 3, 5}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Akku %1").arg(level)));
        auto *gauge = new TBarGauge;
        // The colour is taken from chargeLevelColor's result via the * operator.
        gauge->setColor(*TBarGauge::chargeLevelColor(level));
        gauge->setPosition(10 + level * 18);
        gauge->setText(QStringLiteral("%1 V").arg(QLocale(QLocale::German).toString(6.4 + level * 0.3, 'f', 1)));
        // Stretch 1 lets the gauge take the row's width left over after the label.
        row->addWidget(gauge, 1);
        sl->addLayout(row);
    }
    auto *digits = new QHBoxLayout;
    auto *seg1 = new TSevenSegment;
    seg1->setDigitCount(6);
    // Seven characters including the sign and the point are shown on six digits.
    seg1->setText("-12.345");
    digits->addWidget(seg1);
    auto *seg2 = new TSevenSegment;
    seg2->setDigitCount(4);
    seg2->setOnColor(QColor(80, 255, 120));
    seg2->setText("0815");
    digits->addWidget(seg2);
    sl->addLayout(digits);
    grid->addWidget(status, 0, 0);

    // Manual control: meters and sliders.
    auto *pump = new TFramedPanel("Pumpe");
    auto *pl = new QHBoxLayout(pump);
    auto *power = new TSemiMeter;
    power->setCaption("Leistung (%)");
    power->setRange(0, 100);
    power->setValue(57);
    power->setIndicatorVisible(true);
    power->setIndicatorOn(true);
    // Both meters take stretch 1 and share the panel's spare width, while the sliders keep their
    // natural width.
    pl->addWidget(power, 1);
    auto *flow = new TSemiMeter;
    flow->setCaption("Flow Kanal 1 (NL/min)");
    flow->setRange(0, 2);
    flow->setMark(1.6);
    flow->setLabelDecimals(1);
    flow->setValueDecimals(4);
    flow->setScaleIntervals(4);
    // The value 1.7342 lies above the mark at 1.6, within the range 0 to 2.
    flow->setValue(1.7342);
    pl->addWidget(flow, 1);
    auto *vs = new TColorSlider(Qt::Vertical);
    vs->setRange(0, 100);
    vs->setValue(35);
    vs->setEndLabels("Zu", "Auf");
    vs->setTickCount(4);
    vs->setHandleColor(QColor(0, 255, 0));
    pl->addWidget(vs);
    auto *vs2 = new TColorSlider(Qt::Vertical);
    vs2->setRange(0, 100);
    vs2->setValue(80);
    vs2->setEndLabels("Zu", "Auf");
    vs2->setHandleColor(QColor(255, 0, 0));
    // A disabled slider sits beside the enabled one, so both looks appear on the sheet.
    vs2->setEnabled(false);
    pl->addWidget(vs2);
    grid->addWidget(pump, 0, 1);

    auto *bars = new TFramedPanel("Speicher und Flow");
    auto *bl = new QVBoxLayout(bars);
    auto *reservoir = new THorizontalMeter;
    reservoir->setCaption("Speicher (bar)");
    reservoir->setRange(0, 1);
    reservoir->setMark(0.8);
    reservoir->setValue(0.62);
    bl->addWidget(reservoir);
    auto *flowBar = new THorizontalMeter;
    flowBar->setCaption("Flow Kanal 2 (NL/min)");
    flowBar->setRange(0, 2);
    flowBar->setMark(1.6);
    flowBar->setValueDecimals(4);
    // This bar also sits past its mark of 1.6.
    flowBar->setValue(1.81);
    bl->addWidget(flowBar);
    auto *hs = new TColorSlider(Qt::Horizontal);
    hs->setRange(0, 245);
    hs->setValue(150);
    hs->setEndLabels("Aus", "Max");
    hs->setTickCount(5);
    hs->setHandleColor(QColor(0, 255, 0));
    bl->addWidget(hs);
    grid->addWidget(bars, 1, 0);

    // Editors and keys.
    auto *keys = new TFramedPanel("Eingaben und Tasten");
    auto *kl = new QVBoxLayout(keys);
    auto *edits = new QHBoxLayout;
    auto *spin = new TTextSpinner(QStringList{"English", "Deutsch", "Français"});
    spin->setIndex(1);
    edits->addWidget(spin);
    QStringList ports;
    for (int i = 1; i <= 20; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    auto *port = new TTextSpinner(ports);
    port->setFreeText(true);
    // Shows a free-text port outside COM1 … COM20.
    port->setCurrentText("/dev/ttyUSB0");
    edits->addWidget(port);
    auto *dur = new TDurationSpinEdit;
    dur->setRange(0, 6000);
    dur->setValue(125);
    edits->addWidget(dur);
    auto *disabledSpin = new TTextSpinner(QStringList{"0", "1", "10"});
    disabledSpin->setEnabled(false);
    edits->addWidget(disabledSpin);
    edits->addStretch();
    kl->addLayout(edits);
    auto *row = new QHBoxLayout;
    auto *setup = new TRoundButton("Setup");
    setup->setFaceColor(QColor(255, 69, 0));
    row->addWidget(setup);
    auto *esc = new TRoundButton("ESC");
    row->addWidget(esc);
    // Keys 1 to 4 are ordinary buttons, except that key 2 is shown pressed through setDown and key
    // 4 is disabled.
    for (int k = 1; k <= 4; ++k) {
        auto *b = new TRoundButton(QString::number(k));
        if (k == 2)
            b->setDown(true);
        if (k == 4)
            b->setEnabled(false);
        row->addWidget(b);
    }
    auto *ein = new TRoundButton("Ein");
    ein->setFaceColor(QColor(0, 160, 0));
    row->addWidget(ein);
    row->addStretch();
    kl->addLayout(row);
    grid->addWidget(keys, 1, 1);

    // The sheet is at least 1000×620, larger when its layout's hint asks for more.
    sheet.resize(sheet.sizeHint().expandedTo(QSize(1000, 620)));
    sheet.show();
    // Lets pending show and layout events run before the sheet is grabbed.
    QApplication::processEvents();
    // grab renders the sheet into a pixmap, and save picks the image format from the file's
    // suffix.
    if (!sheet.grab().save(file)) {
        qWarning("could not write %s", qPrintable(file));
        return 1;
    }
    return 0;
}
