/*
 * Builds and runs the manual-control window: a pump group, two identical channel groups held in
 * FChannel, and a reservoir group. The shell drives it through DoShow, SetOnOffLine, TimerEvent
 * and RXData. The timer queues poll commands on the shell's clock, and RXData routes each answer
 * by its three-letter code to a handler that parses frame fields and updates the widgets through
 * the manualcalc conversions. Releasing a slider builds a range-checked command and queues it. A
 * channel's slider is enabled only once both ends of its position range have arrived in a TCS
 * answer, and going online or offline forgets them again.
 */
#include "manuell.h"

#include "manualcalc.h"

#include "link/frame.h"
#include "link/numbers.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"
#include "widgets/colorslider.h"
#include "widgets/horizontalmeter.h"
#include "widgets/semimeter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Right-aligned read-only field that may grow at most 40 pixels beyond its minimum width.
QLineEdit *ReadOnlyField(QWidget *parent, const char *name, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(width);
    e->setMaximumWidth(width + 40);
    return e;
}

} // namespace

TfManuell::TfManuell(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("fManuell"));
    // buildUi must run first, because it creates sbStatus, which the status bar is attached to,
    // and the labels that retranslate fills in.
    buildUi();
    AttachStatusBar(sbStatus);
    retranslate();
}

TfManuell::~TfManuell() = default;

void TfManuell::buildUi()
{
    auto *root = new QVBoxLayout(this);

    // Pump: power meter, slider, set value, STOP
    gbPower = new QGroupBox(this);
    gbPower->setObjectName(QStringLiteral("gbPower"));
    {
        auto *h = new QHBoxLayout(gbPower);
        mePower = new TSemiMeter(gbPower);
        mePower->setObjectName(QStringLiteral("mePower"));
        mePower->setRange(0, 100);
        mePower->setIndicatorVisible(true);
        mePower->setIndicatorColor(SorvexColors::Lime());
        h->addWidget(mePower, 1);

        auto *v = new QVBoxLayout;
        lblPump = new QLabel(gbPower);
        v->addWidget(lblPump);
        tbPump = new TColorSlider(Qt::Horizontal, gbPower);
        tbPump->setObjectName(QStringLiteral("tbPump"));
        tbPump->setRange(0, PumpMaximum);
        tbPump->setTickCount(10);
        tbPump->setHandleColor(SorvexColors::Red());
        tbPump->setMinimumWidth(260);
        v->addWidget(tbPump);
        auto *row = new QHBoxLayout;
        ePumpInc = ReadOnlyField(gbPower, "ePumpInc", 60);
        lblPumpInc = new QLabel(gbPower);
        btnStop = new QPushButton(gbPower);
        btnStop->setObjectName(QStringLiteral("btnStop"));
        btnStop->setStyleSheet(QStringLiteral("QPushButton { color: red; font-weight: bold; }"));
        row->addWidget(ePumpInc);
        row->addWidget(lblPumpInc);
        row->addStretch(1);
        row->addWidget(btnStop);
        v->addLayout(row);
        v->addStretch(1);
        h->addLayout(v, 1);
    }
    root->addWidget(gbPower);

    auto *channels = new QHBoxLayout;
    // Both channels get the same widgets, with object names ending in the channel number; c is
    // captured by value so that each lambda keeps its own channel.
    for (int c = 0; c < 2; ++c) {
        Channel &ch = FChannel[c];
        const QString n = QString::number(c);
        ch.group = new QGroupBox(this);
        ch.group->setObjectName(QStringLiteral("gbChannel") + n);
        auto *g = new QGridLayout(ch.group);

        ch.meter = new THorizontalMeter(ch.group);
        ch.meter->setObjectName(QStringLiteral("hmFlow") + n);
        ch.meter->setRange(0, 2);
        ch.meter->setMark(1.6);
        ch.meter->setScaleIntervals(4);
        ch.meter->setLabelDecimals(1);
        ch.meter->setValueDecimals(4);
        g->addWidget(ch.meter, 0, 0, 1, 4);

        ch.lblIst = new QLabel(ch.group);
        ch.eIst = ReadOnlyField(ch.group, qPrintable(QStringLiteral("eFlowIst") + n), 70);
        ch.lblIstUnit = new QLabel(ch.group);
        ch.lblIstUnit->setObjectName(QStringLiteral("lblFlowIstUnit") + n);
        g->addWidget(ch.lblIst, 1, 0);
        g->addWidget(ch.eIst, 1, 1);
        g->addWidget(ch.lblIstUnit, 1, 2);

        ch.lblSoll = new QLabel(ch.group);
        ch.eSoll = ReadOnlyField(ch.group, qPrintable(QStringLiteral("eFlowSoll") + n), 70);
        ch.lblSollUnit = new QLabel(ch.group);
        ch.lblSollUnit->setObjectName(QStringLiteral("lblFlowSollUnit") + n);
        g->addWidget(ch.lblSoll, 2, 0);
        g->addWidget(ch.eSoll, 2, 1);
        g->addWidget(ch.lblSollUnit, 2, 2);

        ch.lblServo = new QLabel(ch.group);
        g->addWidget(ch.lblServo, 3, 0, 1, 4);
        ch.slider = new TColorSlider(Qt::Horizontal, ch.group);
        ch.slider->setObjectName(QStringLiteral("tbServo") + n);
        ch.slider->setRange(0, 100);
        ch.slider->setTickCount(10);
        ch.slider->setHandleColor(SorvexColors::Red());
        // Stays disabled until the channel's range is known; see updateSliderStates.
        ch.slider->setEnabled(false);
        ch.slider->setMinimumWidth(240);
        g->addWidget(ch.slider, 4, 0, 1, 4);

        ch.lblPos = new QLabel(ch.group);
        ch.ePos = ReadOnlyField(ch.group, qPrintable(QStringLiteral("eServoPos") + n), 60);
        ch.ePos->setEnabled(false);
        ch.lblPercent = new QLabel(ch.group);
        ch.ePercent = ReadOnlyField(ch.group, qPrintable(QStringLiteral("eServoPercent") + n), 60);
        g->addWidget(ch.lblPos, 5, 0);
        g->addWidget(ch.ePos, 5, 1);
        g->addWidget(ch.ePercent, 5, 2);
        g->addWidget(ch.lblPercent, 5, 3);

        ch.lblMin = new QLabel(ch.group);
        ch.eMin = ReadOnlyField(ch.group, qPrintable(QStringLiteral("eServoMin") + n), 60);
        ch.lblMax = new QLabel(ch.group);
        ch.eMax = ReadOnlyField(ch.group, qPrintable(QStringLiteral("eServoMax") + n), 60);
        g->addWidget(ch.lblMin, 6, 0);
        g->addWidget(ch.eMin, 6, 1);
        g->addWidget(ch.lblMax, 7, 0);
        g->addWidget(ch.eMax, 7, 1);
        g->setColumnStretch(3, 1);
        // "?" marks a range end that has not been received yet.
        ch.eMin->setText(QStringLiteral("?"));
        ch.eMax->setText(QStringLiteral("?"));

        channels->addWidget(ch.group);
        // While the slider is dragged, only the percent field follows; the command goes out once,
        // on release.
        connect(ch.slider, &TColorSlider::released, this, [this, c](int value) { servoReleased(c, value); });
        connect(ch.slider, &TColorSlider::userMoved, this,
                [this, c](int value) { FChannel[c].ePercent->setText(QString::number(value)); });
    }
    root->addLayout(channels);

    gbSpeicher = new QGroupBox(this);
    gbSpeicher->setObjectName(QStringLiteral("gbSpeicher"));
    {
        auto *h = new QHBoxLayout(gbSpeicher);
        hmSpeicher = new THorizontalMeter(gbSpeicher);
        hmSpeicher->setObjectName(QStringLiteral("hmSpeicher"));
        hmSpeicher->setRange(0, 1);
        hmSpeicher->setMark(0.8);
        hmSpeicher->setScaleIntervals(5);
        hmSpeicher->setLabelDecimals(1);
        hmSpeicher->setValueDecimals(3);
        h->addWidget(hmSpeicher, 1);
        eSpeicherMbar = ReadOnlyField(gbSpeicher, "eSpeicherMbar", 70);
        lblSpeicherMbar = new QLabel(gbSpeicher);
        eSpeicherInc = ReadOnlyField(gbSpeicher, "eSpeicherInc", 60);
        lblSpeicherInc = new QLabel(gbSpeicher);
        h->addWidget(eSpeicherMbar);
        h->addWidget(lblSpeicherMbar);
        h->addWidget(eSpeicherInc);
        h->addWidget(lblSpeicherInc);
    }
    root->addWidget(gbSpeicher);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    bottom->addWidget(btnClose);
    root->addLayout(bottom);

    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    root->addWidget(sbStatus);

    // The pump slider works the same way: userMoved shows the increments, and release sends the
    // set value.
    connect(tbPump, &TColorSlider::released, this, [this](int value) { pumpReleased(value); });
    connect(tbPump, &TColorSlider::userMoved, this, [this](int value) { ePumpInc->setText(QString::number(value)); });
    // STOP queues SMW with 0 directly, without the range check that slider releases go through.
    connect(btnStop, &QPushButton::clicked, this,
            [this] { FShell.QueueCommand(ClientId, QStringLiteral("SMW;0"), 0); });
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void TfManuell::retranslate()
{
    setWindowTitle(tr("Manuelle Steuerung"));
    gbPower->setTitle(tr("Pumpe"));
    mePower->setCaption(tr("Leistung (%)"));
    lblPump->setText(tr("Pumpe"));
    tbPump->setEndLabels(tr("Aus"), tr("Max"));
    lblPumpInc->setText(tr("Inkremente"));
    btnStop->setText(QStringLiteral("STOP"));
    for (int c = 0; c < 2; ++c) {
        Channel &ch = FChannel[c];
        ch.group->setTitle(c == 0 ? tr("Kanal1") : tr("Kanal2"));
        ch.lblIst->setText(tr("Istwert"));
        ch.lblSoll->setText(tr("Sollwert"));
        ch.lblServo->setText(c == 0 ? tr("Regeleinheit 1") : tr("Regeleinheit 2"));
        ch.slider->setEndLabels(tr("Zu"), tr("Auf"));
        ch.lblPos->setText(tr("Position"));
        ch.lblPercent->setText(tr("% Auf"));
        ch.lblMin->setText(tr("Minimum"));
        ch.lblMax->setText(tr("Maximum"));
        // The unit labels and the meter caption depend on both the language and the channel's
        // flags, so they are rebuilt here as well.
        showFlowUnit(c);
    }
    gbSpeicher->setTitle(tr("Speicher"));
    hmSpeicher->setCaption(tr("Speicher (bar)"));
    lblSpeicherMbar->setText(tr("mbar"));
    lblSpeicherInc->setText(tr("Inkremente"));
    btnClose->setText(tr("&Schließen"));
}

void TfManuell::SwitchLanguage()
{
    // Own texts first, then the base class's switch.
    retranslate();
    TQorForm::SwitchLanguage();
}

void TfManuell::showFlowUnit(int channel)
{
    Channel &ch = FChannel[channel];
    const QString unit = FlowUnitText(ch.flowUnitFlags);
    ch.lblIstUnit->setText(unit);
    ch.lblSollUnit->setText(unit);
    ch.meter->setCaption(channel == 0 ? tr("Flow Kanal 1 (%1)").arg(unit) : tr("Flow Kanal 2 (%1)").arg(unit));
}

void TfManuell::DoShow()
{
    TQorForm::DoShow();
    // The sliders start disabled on every show; SetOnOffLine then requests the ranges again when
    // the device is online.
    for (Channel &ch : FChannel) {
        ch.slider->setEnabled(false);
        ch.ePos->setEnabled(false);
    }
    SetOnOffLine(FShell.DeviceInfo().DeviceOnline);
    // The poll is due now, so the first timer tick after showing polls at once.
    FPollDue = FShell.ClockMs();
    tbPump->setMaximum(PumpMaximum);
}

void TfManuell::SetOnOffLine(bool online)
{
    // When online, both channels' ranges are requested with GCS;0 and GCS;1. In either case the
    // known flags are cleared, so the sliders stay off until fresh TCS answers arrive.
    if (online) {
        FShell.QueueCommand(ClientId, QStringLiteral("GCS;0"), 0);
        FShell.QueueCommand(ClientId, QStringLiteral("GCS;1"), 0);
    }
    for (Channel &ch : FChannel) {
        ch.minKnown = ch.maxKnown = ch.rangeKnown = false;
    }
    tbPump->setEnabled(online);
    btnStop->setEnabled(online);
    // A lime handle marks a usable slider and a red one an unusable slider, as for the channel
    // sliders.
    tbPump->setHandleColor(online ? SorvexColors::Lime() : SorvexColors::Red());
    updateSliderStates();
}

void TfManuell::updateSliderStates()
{
    for (Channel &ch : FChannel) {
        // Acts only when rangeKnown and the slider's enabled state differ, so the repeated calls
        // on every tick leave the widgets alone.
        if (ch.rangeKnown == ch.slider->isEnabled())
            continue;
        ch.slider->setEnabled(ch.rangeKnown);
        ch.ePos->setEnabled(ch.rangeKnown);
        ch.slider->setHandleColor(ch.rangeKnown ? SorvexColors::Lime() : SorvexColors::Red());
        // A lost range also resets the minimum and maximum fields to "?".
        if (!ch.rangeKnown) {
            ch.eMin->setText(QStringLiteral("?"));
            ch.eMax->setText(QStringLiteral("?"));
        }
    }
}

void TfManuell::TimerEvent(unsigned interval)
{
    Q_UNUSED(interval);
    // Runs on every tick, even offline, so the slider states follow the range flags set by
    // answers.
    updateSliderStates();
    // Measured on the clock, not by counting ticks: ticks come late under load.
    const qint64 now = FShell.ClockMs();
    if (!FShell.DeviceInfo().DeviceOnline || now < FPollDue)
        return;
    // The next poll is scheduled from now, not from the old due time, so a late tick never
    // triggers catch-up polls; for example, a tick at 1150 ms for a poll due at 1000 ms sets the
    // next one to 1750 ms.
    FPollDue = now + PollPeriodMs;
    FShell.QueueCommand(ClientId, QStringLiteral("GMW"), 0);
    // GMG is sent to firmware major version 2 and up, GMF to older firmware.
    FShell.QueueCommand(ClientId,
                        FShell.DeviceInfo().FirmwareMajor >= 2 ? QStringLiteral("GMG") : QStringLiteral("GMF"), 0);
    FShell.QueueCommand(ClientId, QStringLiteral("GMS;0"), 0);
    FShell.QueueCommand(ClientId, QStringLiteral("GMS;1"), 1);
    FShell.QueueCommand(ClientId, QStringLiteral("GMA;0"), 0);
}

void TfManuell::pumpReleased(int value)
{
    // When offline, a release sends nothing.
    if (!FShell.DeviceInfo().DeviceOnline)
        return;
    // A value outside 0 … PumpSetValueMax makes the command invalid, and queue reports the error
    // instead of sending it.
    queue(DeviceCommand(QStringLiteral("SMW")).integer(tr("Pumpe"), value, 0, CommandRanges::PumpSetValueMax));
}

void TfManuell::servoReleased(int channel, int value)
{
    Channel &ch = FChannel[channel];
    // The percent field shows the released value even when nothing is sent.
    ch.ePercent->setText(QString::number(value));
    if (!FShell.DeviceInfo().DeviceOnline || !ch.rangeKnown)
        return;
    // Converts the percentage back to a raw position in the channel's range; for example, 25 % of
    // 100…300 gives 150. A position outside 0 … UInt16Max is refused by the command check.
    const int position = ManualPercentToPosition(value, ch.rangeMin, ch.rangeMax);
    queue(DeviceCommand(QStringLiteral("SMS"))
              .integer(tr("Kanal"), channel, 0, 1)
              .integer(tr("Ventilstellung"), position, 0, CommandRanges::UInt16Max));
}

void TfManuell::queue(const DeviceCommand &command)
{
    // A refused command's error goes to ReportMessage, and nothing is queued.
    if (!command.ok()) {
        FShell.ReportMessage(command.error(), true);
        return;
    }
    FShell.QueueCommand(ClientId, command.command(), 0);
}

void TfManuell::RXData(int status, int tag, const QString &data)
{
    Q_UNUSED(tag);
    // Only answered orders are handled; other statuses are ignored, and so is the tag.
    if (status != OrderAnswered)
        return;
    // Dispatches on the first three characters; answers with other codes are dropped.
    const QString code = data.left(3);
    if (code == QLatin1String("TMW"))
        answerTMW(data);
    else if (code == QLatin1String("TMS"))
        answerTMS(data);
    else if (code == QLatin1String("TMF"))
        answerFlows(data, false);
    else if (code == QLatin1String("TMG"))
        answerFlows(data, true);
    else if (code == QLatin1String("TMA"))
        answerTMA(data);
    else if (code == QLatin1String("TCS"))
        answerTCS(data);
}

void TfManuell::answerTMW(const QString &data)
{
    int value = 0;
    // Field 2 holds the pump set value in increments, and without it the answer is ignored. For
    // example, 117 increments put the meter at 117/233·100 ≈ 50 %.
    if (!FrameFieldInt(data, 2, value))
        return;
    tbPump->setPosition(value);
    ePumpInc->setText(QString::number(value));
    mePower->setValue(ManualPumpPercent(value));
    int running = 0;
    // Field 3, when present, switches the running indicator; when it is missing, the indicator
    // keeps its state.
    if (FrameFieldInt(data, 3, running))
        mePower->setIndicatorOn(running != 0);
}

void TfManuell::answerTMS(const QString &data)
{
    int channel = -1, position = 0;
    // A channel outside 0 … 1 or a missing position drops the answer, since the channel indexes
    // FChannel.
    if (!FrameFieldInt(data, 2, channel) || channel < 0 || channel > 1 || !FrameFieldInt(data, 3, position))
        return;
    Channel &ch = FChannel[channel];
    ch.ePos->setText(QString::number(position));
    // Before any TCS answer both range ends are 0, so the slider is put at 0 %. The percent field
    // reads the slider back so that it shows the value the slider holds.
    ch.slider->setPosition(ManualPositionToPercent(position, ch.rangeMin, ch.rangeMax));
    ch.ePercent->setText(QString::number(ch.slider->value()));
}

void TfManuell::answerFlows(const QString &data, bool fine)
{
    const QLocale locale = DisplayLocale();
    for (int c = 0; c < 2; ++c) {
        Channel &ch = FChannel[c];
        int raw = 0;
        // For channel c, field 2+c is the actual flow, 4+c the nominal flow and 8+c the unit
        // flags; a missing field leaves its widgets as they were. For example, raw 12345 is 1.2345
        // with fine resolution and 12.345 without.
        if (FrameFieldInt(data, 2 + c, raw)) {
            const double flow = ManualActualFlow(raw, fine);
            ch.meter->setValue(flow);
            ch.meter->setValueText(DisplayNumber(flow, 4, locale));
            ch.eIst->setText(DisplayNumber(flow, 4, locale));
        }
        // The nominal flow is shown with two decimals; for example, raw 150 shows as 1.50.
        if (FrameFieldInt(data, 4 + c, raw))
            ch.eSoll->setText(locale.toString(ManualNominalFlow(raw), 'f', 2));
        int flags = 0;
        if (FrameFieldInt(data, 8 + c, flags)) {
            // New flags update the unit labels and the meter caption right away.
            ch.flowUnitFlags = flags;
            showFlowUnit(c);
        }
    }
}

void TfManuell::answerTMA(const QString &data)
{
    int raw = 0;
    // Field 5 is the raw reservoir reading; for example, 920 gives 1.000 bar on the meter and
    // 1000.0 mbar in the field.
    if (!FrameFieldInt(data, 5, raw))
        return;
    const QLocale locale = DisplayLocale();
    eSpeicherInc->setText(QString::number(raw));
    const double bar = ManualReservoirBar(raw);
    hmSpeicher->setValue(bar);
    hmSpeicher->setValueText(DisplayNumber(bar, 3, locale));
    eSpeicherMbar->setText(locale.toString(ManualReservoirMbar(raw), 'f', 1));
}

void TfManuell::answerTCS(const QString &data)
{
    int channel = -1;
    if (!FrameFieldInt(data, 2, channel) || channel < 0 || channel > 1)
        return;
    Channel &ch = FChannel[channel];
    int minimum = 0, maximum = 0;
    const bool minOk = FrameFieldInt(data, 3, minimum);
    // A valid minimum is kept even when the maximum fails, so the flag below can rely on a minimum
    // from this answer or an earlier one.
    if (minOk) {
        ch.rangeMin = minimum;
        ch.minKnown = true;
        ch.eMin->setText(QString::number(minimum));
    }
    if (FrameFieldInt(data, 4, maximum)) {
        ch.rangeMax = maximum;
        ch.maxKnown = true;
        ch.eMax->setText(QString::number(maximum));
        // The range counts as known only when both ends are known; a minimum from an earlier
        // answer is enough here.
        ch.rangeKnown = ch.minKnown;
    } else if (minOk) {
        FShell.ReportColoredMessage(tr("TCS: Ungültiger Max-Wert Kanal %1").arg(channel), SorvexColors::Red());
    }
    // Enables the slider as soon as the range is complete, rather than waiting for the next tick.
    updateSliderStates();
}
