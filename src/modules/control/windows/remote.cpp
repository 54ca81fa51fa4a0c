// The device view: polls the display every 0.5 s and the LEDs every 0.83 s while online and
// blinks the LEDs itself with a 0.4 s phase, paced by the main window's tick.
#include "remote.h"

#include "link/command.h"
#include "link/frame.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"
#include "widgets/led.h"
#include "widgets/roundbutton.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These are the LED colours and the display background used while the device is online.
const QColor LedGreen(0, 255, 0);
const QColor LedRed(255, 0, 0);
const QColor LedOrange(248, 159, 71);
const QColor DisplayOnline(205, 251, 254);

} // namespace

bool RemoteLedColor(int code, bool phaseOn, QColor &color)
{
    // phaseOn selects the first colour and the other phase the second. An invalid QColor means
    // off.
    auto pick = [&](const QColor &on, const QColor &off) {
        color = phaseOn ? on : off;
        return true;
    };
    switch (code) {
    // Code 0 is off in both phases, codes 1 to 3 are steady, and codes 4, 8 and 12 alternate with
    // off. The remaining listed codes alternate between two colours; for example, code 6 shows
    // orange in the on phase and red in the other.
    case 0: return pick(QColor(), QColor());
    case 1: return pick(LedGreen, LedGreen);
    case 2: return pick(LedRed, LedRed);
    case 3: return pick(LedOrange, LedOrange);
    case 4: return pick(LedGreen, QColor());
    case 8: return pick(LedRed, QColor());
    case 12: return pick(LedOrange, QColor());
    case 6: return pick(LedOrange, LedRed);
    case 9: return pick(LedOrange, LedGreen);
    case 18: return pick(LedRed, LedOrange);
    case 24: return pick(LedRed, LedGreen);
    case 33: return pick(LedGreen, LedOrange);
    case 36: return pick(LedGreen, LedRed);
    default: return false;
    }
}

QString RemoteDisplayText(const QString &deviceText)
{
    QString text = deviceText;
    text.replace(QLatin1Char('|'), QChar(0x2193));
    text.replace(QLatin1Char('^'), QChar(0x2191));
    return text;
}

TfRemote::TfRemote(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId::DeviceView);
    setObjectName(QStringLiteral("fRemote"));
    // The fixed size is set again in DoShow, so the window cannot be resized while it is shown.
    setFixedSize(492, 341);

    panDisplay = new QFrame(this);
    panDisplay->setObjectName(QStringLiteral("panDisplay"));
    panDisplay->setFrameShape(QFrame::Panel);
    panDisplay->setFrameShadow(QFrame::Sunken);
    panDisplay->setAutoFillBackground(true);
    auto *displayLayout = new QVBoxLayout(panDisplay);
    displayLayout->setContentsMargins(10, 6, 10, 6);
    displayLayout->setSpacing(2);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSize(18);
    mono.setBold(true);
    for (int i = 0; i < 4; ++i) {
        lblLine[i] = new QLabel(panDisplay);
        lblLine[i]->setObjectName(QStringLiteral("lblLine%1").arg(i + 1));
        lblLine[i]->setFont(mono);
        // Plain text keeps characters from the device from being read as rich-text markup.
        lblLine[i]->setTextFormat(Qt::PlainText);
        displayLayout->addWidget(lblLine[i]);
    }

    auto *ledColumn = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *row = new QHBoxLayout;
        lblLed[i] = new QLabel(QString::number(i + 1), this);
        led[i] = new TLed(this);
        led[i]->setObjectName(QStringLiteral("led%1").arg(i + 1));
        // Automatic blinking is off because drawLeds sets each LED's colour itself on every phase
        // change.
        led[i]->setAutoBlink(false);
        led[i]->setOffColor(Qt::white);
        led[i]->setFixedSize(22, 22);
        led[i]->showOff();
        row->addWidget(lblLed[i]);
        row->addWidget(led[i]);
        ledColumn->addLayout(row);
    }
    ledColumn->addStretch();

    auto *top = new QHBoxLayout;
    top->addLayout(ledColumn);
    top->addWidget(panDisplay, 1);

    auto makeKey = [this](const QString &name, const QString &text) {
        auto *b = new TRoundButton(text, this);
        b->setObjectName(name);
        b->setFixedSize(56, 56);
        return b;
    };
    btnSetup = makeKey(QStringLiteral("btnSetup"), QStringLiteral("Setup"));
    btnSetup->setFaceColor(QColor(255, 69, 0));
    btnEsc = makeKey(QStringLiteral("btnEsc"), QStringLiteral("ESC"));
    auto *keys = new QHBoxLayout;
    keys->addWidget(btnSetup);
    keys->addWidget(btnEsc);
    keys->addStretch();
    for (int k = 0; k < 4; ++k) {
        btnKey[k] = makeKey(QStringLiteral("btnKey%1").arg(k + 1), QString::number(k + 1));
        keys->addWidget(btnKey[k]);
        // The number keys send key 1..4 with setup 0. Setup sends key 0 with setup 1, and ESC
        // sends key 0 with setup 0.
        connect(btnKey[k], &QAbstractButton::clicked, this, [this, k] { keyClick(k + 1, 0); });
    }
    connect(btnSetup, &QAbstractButton::clicked, this, [this] { keyClick(0, 1); });
    connect(btnEsc, &QAbstractButton::clicked, this, [this] { keyClick(0, 0); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(keys);

    retranslate();
    SetOnOffLine(false);
}

void TfRemote::retranslate()
{
    setWindowTitle(tr("Geräteansicht"));
}

void TfRemote::SwitchLanguage()
{
    retranslate();
}

void TfRemote::changeEvent(QEvent *event)
{
    TQorForm::changeEvent(event);
    // When the window becomes active it re-reads the online state, which also restarts polling on
    // the next tick.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetOnOffLine(Shell().DeviceInfo().DeviceOnline);
}

void TfRemote::DoShow()
{
    TQorForm::DoShow();
    setFixedSize(492, 341);
    ShowStatusText(QString());
    for (QLabel *line : lblLine)
        line->clear();
    // LED codes are reset to 0 so both LEDs show off until the first TML answer.
    FLedCode[0] = FLedCode[1] = 0;
    SetOnOffLine(Shell().DeviceInfo().DeviceOnline);
    FBlinkPhase = false;
    FClock = Shell().ClockMs();
    // All due times are set to now, so the first tick flips the blink phase and polls the display
    // and LEDs at once.
    FBlinkDue = FDisplayDue = FLedDue = FClock;
    drawLeds();
}

QColor TfRemote::DisplayBackground() const
{
    return panDisplay->palette().color(QPalette::Window);
}

QString TfRemote::DisplayLine(int index) const
{
    return index >= 0 && index < 4 ? lblLine[index]->text() : QString();
}

void TfRemote::SetOnOffLine(bool online)
{
    btnSetup->setEnabled(online);
    btnEsc->setEnabled(online);
    for (TRoundButton *b : btnKey)
        b->setEnabled(online);
    QPalette pal = panDisplay->palette();
    pal.setColor(QPalette::Window, online ? DisplayOnline : SorvexColors::Silver());
    panDisplay->setPalette(pal);
    if (online) {
        FClock = Shell().ClockMs();
        // Polling restarts at the next tick. When going offline, the LEDs are switched off at
        // once.
        FDisplayDue = FLedDue = FClock;
    } else {
        FLedCode[0] = FLedCode[1] = 0;
        drawLeds();
    }
}

void TfRemote::drawLeds()
{
    for (int i = 0; i < 2; ++i) {
        QColor color;
        if (!RemoteLedColor(FLedCode[i], FBlinkPhase, color))
            continue; // an unknown code leaves the LED as it was
        if (color.isValid())
            led[i]->showSteady(color);
        else
            led[i]->showOff();
    }
}

void TfRemote::TimerEvent(unsigned interval)
{
    Q_UNUSED(interval);
    // Measured on the clock, not by counting ticks: ticks come late under load.
    FClock = Shell().ClockMs();
    if (FClock >= FBlinkDue) {
        // Each due time is set from the current clock, not added to the previous due time, so a
        // late tick causes no burst of catch-up polls. For example, a due time of 1000 reached at
        // 1150 makes the next one 1550.
        FBlinkDue = FClock + BlinkMs;
        FBlinkPhase = !FBlinkPhase;
        drawLeds();
    }
    // The blink phase keeps toggling offline, but polls are queued only while the device is
    // online.
    if (!Shell().DeviceInfo().DeviceOnline)
        return;
    if (FClock >= FDisplayDue) {
        Shell().QueueCommand(ClientId::DeviceView, QStringLiteral("GMN"), 1);
        FDisplayDue = FClock + DisplayPollMs;
    }
    if (FClock >= FLedDue) {
        Shell().QueueCommand(ClientId::DeviceView, QStringLiteral("GML"), 1);
        FLedDue = FClock + LedPollMs;
    }
}

void TfRemote::RXData(int status, int tag, const QString &data)
{
    Q_UNUSED(tag);
    if (status != OrderAnswered)
        return;
    if (data.startsWith(QLatin1String("TMN"))) {
        for (int i = 0; i < 4; ++i) {
            QString field;
            if (!FrameField(data, i + 2, field))
                continue;
            const QString text = RemoteDisplayText(field);
            // Only a changed line is redrawn and counted in FDisplayUpdates.
            if (lblLine[i]->text() != text) {
                lblLine[i]->setText(text);
                ++FDisplayUpdates;
            }
        }
    } else if (data.startsWith(QLatin1String("TML"))) {
        for (int i = 0; i < 2; ++i) {
            int code = 0;
            // New LED codes are not drawn here. They appear at the next blink phase change, at
            // most BlinkMs later.
            if (FrameFieldInt(data, i + 2, code))
                FLedCode[i] = code;
        }
    }
}

void TfRemote::keyClick(int key, int setup)
{
    // Key presses are queued with tag 5, and their answers are not evaluated in RXData.
    Shell().QueueCommand(ClientId::DeviceView,
                         DeviceCommand(QStringLiteral("SMK"))
                             .integer(QStringLiteral("key"), key, 0, 4)
                             .integer(QStringLiteral("setup"), setup, 0, 1)
                             .command(),
                         5);
}
