#include "devicestatuspanel.h"

#include "colors.h"
#include "devicemonitor.h"

#include "widgets/bargauge.h"
#include "widgets/led.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

// The panel's texts keep the translation context of the main window they came from.
namespace {

// Texts passed here must be marked with QT_TRANSLATE_NOOP in the same "TForm1" context, or the
// lookup finds nothing.
QString TrMain(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

// A sunken, centred value label with a minimum width that fills its own background.
QLabel *ValueField(const QString &objectName, int minWidth, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    // explicit roles: inside the tool bar a label would inherit the bar's background role
    l->setBackgroundRole(QPalette::Window);
    l->setForegroundRole(QPalette::WindowText);
    return l;
}

QLabel *Caption(const QString &objectName, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    return l;
}

// A hidden widget keeps its place in the layout, so the neighbours do not shift when the LEDs or
// the state field appear.
void RetainSpace(QWidget *w)
{
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

struct StateLook
{
    // Matched exactly against the monitor's shown state, not as a bit mask. A combined value such
    // as 9 matches no row and leaves the field unchanged.
    int state;
    const char *text;
    QColor back; // invalid: button face
    QColor fore; // invalid: unchanged
};

} // namespace

TDeviceStatusPanel::TDeviceStatusPanel(TDeviceMonitor &monitor, QWidget *parent) : QWidget(parent), FMonitor(monitor)
{
    setObjectName(QStringLiteral("panStatus"));
    // All widgets exist before the connections below, because every handler dereferences them.
    createStateBox();
    createPanel();

    connect(&FMonitor, &TDeviceMonitor::onlineChanged, this, &TDeviceStatusPanel::onOnlineChanged);
    connect(&FMonitor, &TDeviceMonitor::identityRead, this, &TDeviceStatusPanel::onIdentityRead);
    connect(&FMonitor, &TDeviceMonitor::serialNumberChanged, this, [this](const QString &s) { FSerNr->setText(s); });
    connect(&FMonitor, &TDeviceMonitor::stateChanged, this, [this] { showStateText(); });
    connect(&FMonitor, &TDeviceMonitor::batteryChanged, this, &TDeviceStatusPanel::onBattery);
    connect(&FMonitor, &TDeviceMonitor::climateChanged, this, &TDeviceStatusPanel::onClimate);
    connect(&FMonitor, &TDeviceMonitor::countersChanged, this, &TDeviceStatusPanel::onCounters);
    connect(&FMonitor, &TDeviceMonitor::alarmsChanged, this, &TDeviceStatusPanel::onAlarms);
    connect(&FMonitor, &TDeviceMonitor::calibrationChanged, this, &TDeviceStatusPanel::onCalibration);
}

void TDeviceStatusPanel::createStateBox()
{
    FStateBox = new QWidget(this);
    auto *sl = new QHBoxLayout(FStateBox);
    sl->setContentsMargins(4, 0, 6, 0);
    FLblStatus = Caption(QStringLiteral("lblStatus"), FStateBox);
    FState = ValueField(QStringLiteral("panBiStatus"), 150, FStateBox);
    QFont bold = FState->font();
    bold.setBold(true);
    FState->setFont(bold);
    FAlarmLed = new TLed(SorvexColors::Red(), FStateBox);
    FAlarmLed->setObjectName(QStringLiteral("ledAlarm"));
    // Both LEDs blink from the start; the handlers only toggle their visibility.
    FAlarmLed->setState(TLed::State::Blink);
    FAlarmLed->setFixedSize(18, 18);
    RetainSpace(FAlarmLed);
    FAlarmLed->setVisible(false);
    FRunLed = new TLed(SorvexColors::Yellow(), FStateBox);
    FRunLed->setObjectName(QStringLiteral("ledRun"));
    FRunLed->setState(TLed::State::Blink);
    FRunLed->setFixedSize(18, 18);
    RetainSpace(FRunLed);
    FRunLed->setVisible(false);
    sl->addWidget(FLblStatus);
    sl->addWidget(FState);
    sl->addWidget(FAlarmLed);
    sl->addWidget(FRunLed);
    RetainSpace(FLblStatus);
    RetainSpace(FState);
    // Caption and state stay hidden, with their space kept, until the link is online or a valid
    // identity has been read.
    FLblStatus->setVisible(false);
    FState->setVisible(false);
}

void TDeviceStatusPanel::createPanel()
{
    auto *hl = new QHBoxLayout(this);
    hl->setContentsMargins(4, 4, 4, 4);

    // The alarm list is bold white on red and word-wrapped between 220 and 440 pixels. The event
    // filter installed below lets a double-click hide it.
    FErrorPanel = new QLabel(this);
    FErrorPanel->setObjectName(QStringLiteral("panError"));
    FErrorPanel->setAutoFillBackground(true);
    QPalette ep = FErrorPanel->palette();
    ep.setColor(QPalette::Window, SorvexColors::Red());
    ep.setColor(QPalette::WindowText, Qt::white);
    FErrorPanel->setPalette(ep);
    QFont ef = FErrorPanel->font();
    ef.setBold(true);
    FErrorPanel->setFont(ef);
    FErrorPanel->setMargin(4);
    FErrorPanel->setWordWrap(true);
    FErrorPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FErrorPanel->setMinimumWidth(220);
    FErrorPanel->setMaximumWidth(440);
    FErrorPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    FErrorPanel->setToolTip(QString());
    FErrorPanel->installEventFilter(this);
    FErrorPanel->setVisible(false);
    hl->addWidget(FErrorPanel);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    FLblSerNr = Caption(QStringLiteral("lblSerNr"), this);
    FSerNr = ValueField(QStringLiteral("panSerNr"), 80, this);
    FLblFirmware = Caption(QStringLiteral("lblFirmware"), this);
    FFirmware = ValueField(QStringLiteral("panFirmware"), 80, this);
    FLblRunTime = Caption(QStringLiteral("lblRunTime"), this);
    FRunTime = ValueField(QStringLiteral("panRunTime"), 70, this);
    auto *runUnit = Caption(QStringLiteral("lblRunTimeUnit"), this);
    runUnit->setText(QStringLiteral("hh:mm"));
    FLblVolume = Caption(QStringLiteral("lblVolume"), this);
    FVolume = ValueField(QStringLiteral("panVolume"), 70, this);
    auto *volUnit = Caption(QStringLiteral("lblVolumeUnit"), this);
    volUnit->setText(QStringLiteral("NL"));
    FLblBattery = Caption(QStringLiteral("lblBattery"), this);
    FBattery = new TBarGauge(this);
    FBattery->setObjectName(QStringLiteral("gaugeBattery"));
    FBattery->setRange(0, 100);
    FBattery->setPosition(0);
    FBattery->setMinimumWidth(100);
    FLblCalibration = Caption(QStringLiteral("lblCalibration"), this);
    FCalibration = ValueField(QStringLiteral("panCalibration"), 80, this);

    // three rows: identity | counters and battery | climate
    grid->addWidget(FLblSerNr, 0, 0);
    grid->addWidget(FSerNr, 0, 1);
    grid->addWidget(FLblFirmware, 1, 0);
    grid->addWidget(FFirmware, 1, 1);
    grid->addWidget(FLblCalibration, 2, 0);
    grid->addWidget(FCalibration, 2, 1);
    // Empty columns 2 and 6 serve as fixed gaps between the identity, counter and climate blocks.
    grid->setColumnMinimumWidth(2, 10);
    grid->addWidget(FLblRunTime, 0, 3);
    grid->addWidget(FRunTime, 0, 4);
    grid->addWidget(runUnit, 0, 5);
    grid->addWidget(FLblVolume, 1, 3);
    grid->addWidget(FVolume, 1, 4);
    grid->addWidget(volUnit, 1, 5);
    grid->addWidget(FLblBattery, 2, 3);
    // The battery gauge spans both the value and the unit column.
    grid->addWidget(FBattery, 2, 4, 1, 2);
    grid->setColumnMinimumWidth(6, 10);

    // climate values, shown only with climate sensors
    FClimatePanel = new QWidget(this);
    FClimatePanel->setObjectName(QStringLiteral("panClimate"));
    auto *cl = new QGridLayout(FClimatePanel);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setHorizontalSpacing(6);
    cl->setVerticalSpacing(3);
    FLblTemp = Caption(QStringLiteral("lblTemp"), FClimatePanel);
    FTemp = ValueField(QStringLiteral("panTemp"), 50, FClimatePanel);
    FTempUnit = Caption(QStringLiteral("lblTempUnit"), FClimatePanel);
    FLblHumidity = Caption(QStringLiteral("lblHumidity"), FClimatePanel);
    FHumidity = ValueField(QStringLiteral("panHumidity"), 50, FClimatePanel);
    FHumidityUnit = Caption(QStringLiteral("lblHumidityUnit"), FClimatePanel);
    FLblPressure = Caption(QStringLiteral("lblPressure"), FClimatePanel);
    FPressureVal = ValueField(QStringLiteral("panPressure"), 50, FClimatePanel);
    auto *pressUnit = Caption(QStringLiteral("lblPressureUnit"), FClimatePanel);
    pressUnit->setText(QStringLiteral("mbar"));
    cl->addWidget(FLblTemp, 0, 0);
    cl->addWidget(FTemp, 0, 1);
    cl->addWidget(FTempUnit, 0, 2);
    cl->addWidget(FLblHumidity, 1, 0);
    cl->addWidget(FHumidity, 1, 1);
    cl->addWidget(FHumidityUnit, 1, 2);
    cl->addWidget(FLblPressure, 2, 0);
    cl->addWidget(FPressureVal, 2, 1);
    cl->addWidget(pressUnit, 2, 2);
    // All three unit labels are as wide as "mbar", so the climate rows line up whatever unit text
    // the device sends.
    for (QLabel *unit : {FTempUnit, FHumidityUnit, pressUnit})
        unit->setMinimumWidth(QFontMetrics(unit->font()).horizontalAdvance(QStringLiteral("mbar")) + 2);
    grid->addWidget(FClimatePanel, 0, 7, 3, 1);
    FClimatePanel->setVisible(false);

    hl->addLayout(grid);
    // The stretch keeps the panel's content packed to the left.
    hl->addStretch(1);
}

QString TDeviceStatusPanel::batteryCaption() const
{
    // onBattery stores the charge level as the label's "chargeLevel" property. The level is
    // appended only in service mode and once it is known, e.g. "Akku 3".
    const QString battery = QCoreApplication::translate("TForm1", "Akku");
    const QString level = FLblBattery->property("chargeLevel").toString();
    return FServiceMode && !level.isEmpty() ? battery + QLatin1Char(' ') + level : battery;
}

void TDeviceStatusPanel::Retranslate()
{
    FLblStatus->setText(QCoreApplication::translate("TForm1", "Status"));
    FLblSerNr->setText(QCoreApplication::translate("TForm1", "Serien-Nr."));
    FLblFirmware->setText(QCoreApplication::translate("TForm1", "Firmware-Version"));
    FLblRunTime->setText(QCoreApplication::translate("TForm1", "Gesamtlaufzeit"));
    FLblVolume->setText(QCoreApplication::translate("TForm1", "Gesamtvolumen"));
    FLblTemp->setText(QCoreApplication::translate("TForm1", "Temp."));
    FLblHumidity->setText(QCoreApplication::translate("TForm1", "Feuchte"));
    FLblPressure->setText(QCoreApplication::translate("TForm1", "Druck"));
    FLblCalibration->setText(QCoreApplication::translate("TForm1", "Nächste Kalibrierung"));
    // Re-formats the calibration text and colour as well.
    onCalibration();
    // the battery caption carries the charge level in service mode
    FLblBattery->setText(batteryCaption());
    // values from the device in the language's number format
    if (!FRawBattery.isEmpty())
        FBattery->setText(LocalizeDecimal(FRawBattery) + QStringLiteral(" V"));
    if (FTemp->text() != QLatin1String("???"))
        FTemp->setText(LocalizeDecimal(FRawTemp));
    if (FHumidity->text() != QLatin1String("???"))
        FHumidity->setText(LocalizeDecimal(FRawHumidity));
    if (FPressureVal->text() != QLatin1String("???"))
        FPressureVal->setText(LocalizeDecimal(FRawPressure));
    // The width is fitted to the new language before the state text is set.
    fitStateField();
    showStateText();
    // The alarm list is rebuilt only while it is shown; onAlarms fills it again when needed.
    if (FErrorPanel->isVisible())
        fillErrorPanel();
}

void TDeviceStatusPanel::onOnlineChanged(bool online)
{
    // Going online only reveals the state; the values themselves come with the monitor's other
    // signals.
    if (online) {
        FLblStatus->setVisible(true);
        FState->setVisible(true);
        return;
    }
    const QString unknown = QStringLiteral("???");
    FState->setText(unknown);
    // A default palette drops the state colours.
    FState->setPalette(QPalette());
    FSerNr->setText(unknown);
    FFirmware->setText(unknown);
    FVolume->setText(unknown);
    FRunTime->clear();
    // Clearing the raw voltage keeps Retranslate from restoring it.
    FRawBattery.clear();
    FBattery->setText(QString());
    FBattery->setPosition(FBattery->minimum());
    FAlarmLed->setVisible(false);
    FRunLed->setVisible(false);
    // Placeholders are set only when the climate panel is shown; a hidden panel's values are left
    // untouched.
    if (FClimatePanel->isVisible()) {
        FTemp->setText(unknown);
        FHumidity->setText(unknown);
        FPressureVal->setText(unknown);
    }
    FErrorPanel->setVisible(false);
}

void TDeviceStatusPanel::onIdentityRead(bool valid)
{
    const TDeviceInfo &info = FMonitor.DeviceInfo();
    // Climate visibility follows the identity even when it is invalid, but the state is revealed
    // only on a valid read.
    FClimatePanel->setVisible(info.HasClimate);
    if (valid) {
        FLblStatus->setVisible(true);
        FState->setVisible(true);
    }
    FFirmware->setText(info.FirmwareText);
}

void TDeviceStatusPanel::onBattery(const QString &voltage, int chargeLevel, bool levelKnown, int position)
{
    FRawBattery = voltage;
    // An empty voltage clears the text instead of showing " V".
    FBattery->setText(FRawBattery.isEmpty() ? QString() : LocalizeDecimal(FRawBattery) + QStringLiteral(" V"));
    if (levelKnown) {
        // Without a colour for the level, the gauge keeps its previous colour. The position is
        // updated in any case.
        if (const auto c = TBarGauge::chargeLevelColor(chargeLevel))
            FBattery->setColor(*c);
        FLblBattery->setProperty("chargeLevel", QString::number(chargeLevel));
        FLblBattery->setText(batteryCaption());
    }
    FBattery->setPosition(position);
}

void TDeviceStatusPanel::onClimate(const TClimateValues &values)
{
    FRawTemp = values.Temperature;
    FTemp->setText(LocalizeDecimal(FRawTemp));
    // Units are shown exactly as the device reports them.
    FTempUnit->setText(values.TemperatureUnit);
    FRawHumidity = values.Humidity;
    FHumidity->setText(LocalizeDecimal(FRawHumidity));
    FHumidityUnit->setText(values.HumidityUnit);
    FRawPressure = values.Pressure;
    FPressureVal->setText(LocalizeDecimal(FRawPressure));
}

void TDeviceStatusPanel::onCounters(const QString &runTime, const QString &volume)
{
    FRunTime->setText(runTime);
    FVolume->setText(volume);
}

// The next calibration as the pump reports it; yellow within the lead time, red when past.
void TDeviceStatusPanel::onCalibration()
{
    const TCalibrationInfo &next = FMonitor.NextCalibration();
    FCalibration->setText(next.known ? CalibrationText(next) : QStringLiteral("???"));
    // A fresh palette for any other state removes earlier warning colours.
    QPalette pal;
    switch (FMonitor.CalibrationState()) {
    case TCalibrationState::Due:
        pal.setColor(QPalette::Window, SorvexColors::Red());
        pal.setColor(QPalette::WindowText, Qt::white);
        break;
    case TCalibrationState::Soon:
        pal.setColor(QPalette::Window, SorvexColors::Yellow());
        pal.setColor(QPalette::WindowText, Qt::black);
        break;
    default: break;
    }
    FCalibration->setPalette(pal);
}

void TDeviceStatusPanel::onAlarms(const TAlarmWords &, bool raised)
{
    // The alarm words argument is not used; both visibility and texts come from the monitor.
    const bool shown = FMonitor.AlarmShown();
    FAlarmLed->setVisible(shown);
    if (!shown)
        return; // an acknowledged alarm stays listed until the operator puts the list away
    fillErrorPanel();
    // Only a newly raised alarm shows the list. Other changes refresh the text without changing
    // visibility, so a list hidden by a double-click stays hidden until the next raised alarm.
    if (raised)
        FErrorPanel->setVisible(true);
}

// The state field is as wide as its longest text in the current language.
void TDeviceStatusPanel::fitStateField()
{
    // This list must match the texts in showStateText, or a longer state text would be cut off.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("TForm1", "Service-Modus"), QT_TRANSLATE_NOOP("TForm1", "Konfiguration"),
        QT_TRANSLATE_NOOP("TForm1", "Bereit"),        QT_TRANSLATE_NOOP("TForm1", "Probenahme"),
        QT_TRANSLATE_NOOP("TForm1", "Bereitschaft"),  QT_TRANSLATE_NOOP("TForm1", "Initialisierung"),
        QT_TRANSLATE_NOOP("TForm1", "Ausschalten"),   QT_TRANSLATE_NOOP("TForm1", "Firmwareaktualisierung")};
    const QFontMetrics fm(FState->font());
    int w = 0;
    for (const char *t : texts)
        w = qMax(w, fm.horizontalAdvance(TrMain(t)));
    // Padding covers the frame on both sides plus 16 pixels, e.g. a 130-pixel text with a 1-pixel
    // frame gives 148.
    FState->setMinimumWidth(w + 2 * FState->frameWidth() + 16);
}

void TDeviceStatusPanel::showStateText()
{
    static const StateLook looks[] = {
        {0, "", QColor(), QColor()},
        {1, QT_TRANSLATE_NOOP("TForm1", "Service-Modus"), SorvexColors::Red(), QColor(Qt::white)},
        {2, QT_TRANSLATE_NOOP("TForm1", "Konfiguration"), SorvexColors::Blue(), QColor(Qt::white)},
        {4, QT_TRANSLATE_NOOP("TForm1", "Bereit"), QColor(Qt::white), SorvexColors::Green()},
        {8, QT_TRANSLATE_NOOP("TForm1", "Probenahme"), SorvexColors::Yellow(), SorvexColors::Blue()},
        {16, QT_TRANSLATE_NOOP("TForm1", "Bereitschaft"), SorvexColors::Olive(), QColor(Qt::white)},
        {32, QT_TRANSLATE_NOOP("TForm1", "Initialisierung"), QColor(Qt::white), SorvexColors::Purple()},
        {64, QT_TRANSLATE_NOOP("TForm1", "Ausschalten"), QColor(Qt::white), SorvexColors::Red()},
        {128, QT_TRANSLATE_NOOP("TForm1", "Firmwareaktualisierung"), QColor(Qt::white), SorvexColors::Red()},
    };
    const int state = FMonitor.ShownState();
    // A negative state leaves the field as it is.
    if (state < 0)
        return;
    for (const StateLook &l : looks) {
        if (l.state != state)
            continue;
        // State 0 has an empty text and the button-face background.
        FState->setText(l.text[0] ? TrMain(l.text) : QString());
        QPalette pal = FState->palette();
        // The button colour comes from the panel's own palette.
        pal.setColor(QPalette::Window, l.back.isValid() ? l.back : palette().color(QPalette::Button));
        if (l.fore.isValid())
            pal.setColor(QPalette::WindowText, l.fore);
        FState->setPalette(pal);
        // The run LED is shown only while sampling (state 8).
        FRunLed->setVisible(l.state == 8);
        return;
    }
}

void TDeviceStatusPanel::fillErrorPanel()
{
    // Each alarm text is trimmed and the list is written one item per line.
    QStringList items = AlarmTexts(FMonitor.AlarmWords());
    for (QString &s : items)
        s = s.trimmed();
    FErrorPanel->setText(items.join(QLatin1Char('\n')));
}

bool TDeviceStatusPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on the alarm list hides it and consumes the event; every other event takes
    // the default path.
    if (watched == FErrorPanel && event->type() == QEvent::MouseButtonDblClick) {
        FErrorPanel->setVisible(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
