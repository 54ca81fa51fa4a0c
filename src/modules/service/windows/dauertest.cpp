// The long-time test window: polls pump, flows, valve drives and buffer pressure every second,
// runs the step machine on the main window's tick and writes the test log into the log folder.
#include "dauertest.h"

#include "link/frame.h"
#include "link/numbers.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/shellinterface.h"
#include "widgets/indicatorlamp.h"
#include "widgets/roundbutton.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Creates a line edit with the given object name, held between 80 and 110 pixels wide. Read-only
// edits here show values filled in from device answers. The log-name edit lifts the maximum
// afterwards so it can span its row.
QLineEdit *MakeEdit(QWidget *parent, const char *name, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    e->setMinimumWidth(80);
    e->setMaximumWidth(110);
    return e;
}

// Creates a lamp with a caption and the colour it shows when lit. The captions passed here are
// empty; retranslate sets them, and then fixes each lamp's minimum width from the caption.
TIndicatorLamp *MakeLamp(QWidget *parent, const QString &name, const QString &text, const QColor &on)
{
    auto *l = new TIndicatorLamp(text, parent);
    l->setObjectName(name);
    l->setOnColor(on);
    return l;
}

} // namespace

// Builds the settings box, the two-channel grid and the test controls, then wires the edits,
// buttons and the machine's hooks. retranslate runs only after every widget exists, because it
// captions them all and sizes the lamps by their captions. The constructor ends with
// SetOnOffLine(false), which queues nothing.
TfDauertest::TfDauertest(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId::LongTimeTest);
    setObjectName(QStringLiteral("fDauertest"));
    resize(640, 520);

    // FLog gets the log folder from, and stores it back to, the shell's LogFolder setting through
    // these two functions. It keeps no folder of its own.
    FLog.SetFolderAccess([this] { return Shell().Settings().GetStr(SettingsPath::LogFolder); },
                         [this](const QString &f) { Shell().Settings().SetStr(SettingsPath::LogFolder, f); });

    // Settings
    auto *settingsBox = new QGroupBox(this);
    auto *sg = new QGridLayout(settingsBox);
    lblLogdat = new QLabel(this);
    lblZyklen = new QLabel(this);
    lblWarten = new QLabel(this);
    lblFlowZu = new QLabel(this);
    lblFlowAuf = new QLabel(this);
    lblPumpe = new QLabel(this);
    lblPuffer = new QLabel(this);
    eLogdat = MakeEdit(this, "eLogdat");
    // The file-name edit may stretch over the three columns it spans, unlike the numeric edits,
    // which MakeEdit caps at 110 pixels.
    eLogdat->setMaximumWidth(QWIDGETSIZE_MAX);
    eSollWertZyklen = MakeEdit(this, "eSollWertZyklen");
    eWarten = MakeEdit(this, "eWarten");
    eflowZu = MakeEdit(this, "eflowZu");
    eFlowAuf = MakeEdit(this, "eFlowAuf");
    eSollwertPumpe = MakeEdit(this, "eSollwertPumpe");
    ePufferMin = MakeEdit(this, "ePufferMin");
    // Read-only: RXData writes the pressure from TMA answers here, and each tick copies this text
    // into the machine.
    ePuffer = MakeEdit(this, "ePuffer", true);
    cbASync = new QCheckBox(this);
    cbASync->setObjectName(QStringLiteral("cbASync"));
    // Lit in green while RXData has seen the pump running at the configured set value.
    ledPumpe = MakeLamp(this, QStringLiteral("ledPumpe"), QString(), QColor(0, 255, 0));
    btnStart = new TRoundButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setFaceColor(QColor(0, 200, 0));
    btnStart->setFixedSize(44, 44);
    btnStop = new TRoundButton(this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setFaceColor(QColor(220, 0, 0));
    btnStop->setFixedSize(44, 44);
    sg->addWidget(lblLogdat, 0, 0);
    sg->addWidget(eLogdat, 0, 1, 1, 3);
    sg->addWidget(lblZyklen, 1, 0);
    sg->addWidget(eSollWertZyklen, 1, 1);
    sg->addWidget(lblWarten, 2, 0);
    sg->addWidget(eWarten, 2, 1);
    sg->addWidget(lblFlowZu, 3, 0);
    sg->addWidget(eflowZu, 3, 1);
    sg->addWidget(lblFlowAuf, 4, 0);
    sg->addWidget(eFlowAuf, 4, 1);
    sg->addWidget(lblPumpe, 1, 2);
    sg->addWidget(eSollwertPumpe, 1, 3);
    auto *pumpRow = new QHBoxLayout;
    pumpRow->addWidget(ledPumpe);
    pumpRow->addWidget(btnStart);
    pumpRow->addWidget(btnStop);
    pumpRow->addStretch();
    sg->addLayout(pumpRow, 2, 2, 1, 2);
    sg->addWidget(lblPuffer, 3, 2);
    auto *pufferRow = new QHBoxLayout;
    pufferRow->addWidget(ePufferMin);
    pufferRow->addWidget(ePuffer);
    sg->addLayout(pufferRow, 3, 3);
    sg->addWidget(cbASync, 4, 2, 1, 2);

    // Channels
    auto *chanBox = new QGroupBox(this);
    auto *cg = new QGridLayout(chanBox);
    lblServoZu = new QLabel(this);
    lblServoAuf = new QLabel(this);
    lblFahrten = new QLabel(this);
    lblFlow = new QLabel(this);
    cg->addWidget(lblServoZu, 0, 1);
    cg->addWidget(lblServoAuf, 0, 2);
    cg->addWidget(lblFahrten, 0, 6);
    cg->addWidget(lblFlow, 0, 7);
    // Channel c (0 or 1) takes grid row c + 1, and its object names end in the 1-based channel
    // number. A click on a channel's Zu or Auf lamp asks lampClick to drive that valve to its
    // stored closed or open position.
    for (int c = 0; c < 2; ++c) {
        const QString n = QString::number(c + 1);
        lblKanal[c] = new QLabel(this);
        eServoZu[c] = MakeEdit(this, c == 0 ? "eServoZu1" : "eServoZu2", true);
        eServoAuf[c] = MakeEdit(this, c == 0 ? "eServoAuf1" : "eServoAuf2", true);
        ledZu[c] = MakeLamp(this, QStringLiteral("ledZu") + n, QString(), QColor(0, 255, 0));
        ledAuf[c] = MakeLamp(this, QStringLiteral("ledAuf") + n, QString(), QColor(0, 255, 0));
        // Starts in the colour for status 0. updateLamps later shows each channel's status from
        // the machine.
        ledStatus[c] = MakeLamp(this, QStringLiteral("ledStatus") + n, QString(), DauertestStatusColor(0));
        eAnzFahrten[c] = MakeEdit(this, c == 0 ? "eAnzFahrten1" : "eAnzFahrten2", true);
        eFlow[c] = MakeEdit(this, c == 0 ? "eFlow1" : "eFlow2", true);
        cg->addWidget(lblKanal[c], c + 1, 0);
        cg->addWidget(eServoZu[c], c + 1, 1);
        cg->addWidget(eServoAuf[c], c + 1, 2);
        cg->addWidget(ledZu[c], c + 1, 3);
        cg->addWidget(ledAuf[c], c + 1, 4);
        cg->addWidget(ledStatus[c], c + 1, 5);
        cg->addWidget(eAnzFahrten[c], c + 1, 6);
        cg->addWidget(eFlow[c], c + 1, 7);
        connect(ledZu[c], &TIndicatorLamp::clicked, this, [this, c] { lampClick(c, false); });
        connect(ledAuf[c], &TIndicatorLamp::clicked, this, [this, c] { lampClick(c, true); });
    }

    // Test control
    panTestStatus = new QLabel(this);
    panTestStatus->setObjectName(QStringLiteral("panTestStatus"));
    // Without background filling, the Window colour that the machine's Panel hook puts into the
    // palette would not be painted.
    panTestStatus->setAutoFillBackground(true);
    panTestStatus->setAlignment(Qt::AlignCenter);
    panTestStatus->setMinimumHeight(32);
    QFont big = panTestStatus->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    panTestStatus->setFont(big);
    btnTeststart = new QPushButton(this);
    btnTeststart->setObjectName(QStringLiteral("btnTeststart"));
    btnPause = new QPushButton(this);
    btnPause->setObjectName(QStringLiteral("btnPause"));
    btnAbbruch = new QPushButton(this);
    btnAbbruch->setObjectName(QStringLiteral("btnAbbruch"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnTeststart);
    buttons->addWidget(btnPause);
    buttons->addWidget(btnAbbruch);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settingsBox);
    layout->addWidget(chanBox);
    layout->addWidget(panTestStatus);
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(StatusBar1);
    AttachStatusBar(StatusBar1);

    // Each rule ties an edit to its setting, says whether it holds a decimal (real) or an integer,
    // and gives the inclusive range that validateEdit enforces. For example, eSollwertPumpe
    // accepts integers 0 to 530 and eflowZu accepts decimals 0 to 2.
    FRules = {
        {eSollWertZyklen, SettingsPath::ControlTestCycles, false, 0, 999990},
        {eWarten, SettingsPath::ControlTestWaitTime, false, 0, 9999},
        {eflowZu, SettingsPath::ControlTestFlowLimitClose, true, 0, 2},
        {eFlowAuf, SettingsPath::ControlTestFlowLimitOpen, true, 0, 2},
        {eSollwertPumpe, SettingsPath::ControlTestPumpSetValue, false, 0, 530},
        {ePufferMin, SettingsPath::ControlTestBufferLimit, true, 0, 1000},
    };
    // The rule is captured by value, so each lambda keeps its own edit, path and range. Validation
    // runs when the edit loses focus or Return is pressed.
    for (const TEditRule &rule : FRules)
        connect(rule.edit, &QLineEdit::editingFinished, this,
                [this, rule] { Guarded([this, rule] { validateEdit(rule); }); });
    // Only the three decimal edits and the wait time get the key filter. The integer edits for
    // cycles and pump value take any key and are checked only when editing finishes. The wait time
    // can be typed with a decimal point, but validateEdit then refuses it as not an integer.
    for (QLineEdit *e : {eflowZu, eFlowAuf, ePufferMin, eWarten}) {
        e->installEventFilter(this);
        // pasting is held to the characters the key filter lets through
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
    }
    // The name is stored exactly as typed. makeLogName cleans it only when the machine asks for a
    // log name.
    connect(eLogdat, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { Shell().Settings().SetStr(SettingsPath::ControlTestFile, eLogdat->text()); }); });
    // clicked, unlike toggled, does not fire for setChecked in fillFromSettings, so loading
    // settings never writes them back. A user click goes to both the setting and the machine's
    // running configuration.
    connect(cbASync, &QCheckBox::clicked, this, [this](bool on) {
        Guarded([this, on] {
            Shell().Settings().SetBool(SettingsPath::ControlTestAsync, on);
            FMachine.Config.Async = on;
        });
    });

    connect(btnStart, &QAbstractButton::clicked, this, [this] {
        Guarded([this] {
            // the setting may come from an edited settings file: checked like the edit
            const int value = Shell().Settings().GetInt(SettingsPath::ControlTestPumpSetValue);
            // DauertestPumpCommand checks the value and builds the command. When it refuses, its
            // error goes to the status line in alarm colour and nothing is sent.
            const DeviceCommand command = DauertestPumpCommand(value);
            if (!command.ok()) {
                ShowStatusText(command.error(), true);
                return;
            }
            Shell().QueueCommand(ClientId::LongTimeTest, command.command(), 0);
            // Records what the device was last told, so the machine knows the pump value now in
            // force.
            FMachine.PumpValueSent = value;
        });
    });
    connect(btnStop, &QAbstractButton::clicked, this, [this] {
        // Switching off needs no check and always sends the same fixed command, so PumpValueSent
        // becomes 0 as well.
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("SMW;0"), 0);
        FMachine.PumpValueSent = 0;
    });
    connect(btnTeststart, &QPushButton::clicked, this, [this] {
        // a setting that cannot be read stops the start
        Guarded([this] {
            // readConfig comes first, so the machine starts with the settings as stored now, not
            // as they were when the window opened.
            readConfig();
            FMachine.start();
        });
        // Runs right after the guarded part, so the buttons follow the machine's new step without
        // waiting for the next tick.
        updateButtons();
    });
    // Pause and Abbruch are only enabled while the machine's step is above 4; see updateButtons.
    connect(btnPause, &QPushButton::clicked, this, [this] { FMachine.Pause = !FMachine.Pause; });
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { FMachine.cancel(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });

    // The machine reaches the device, the log file, the status line and the status panel only
    // through these hooks. Every command goes out under this window's client id with tag 0.
    FMachine.Send = [this](const QString &cmd) { Shell().QueueCommand(ClientId::LongTimeTest, cmd, 0); };
    FMachine.Log = [this](const QString &line) { logLine(line); };
    FMachine.StatusLine = [this](const QString &text, bool alarm) { ShowStatusText(text, alarm); };
    FMachine.Panel = [this](const QString &text, const QColor &color) {
        panTestStatus->setText(text);
        QPalette pal = panTestStatus->palette();
        pal.setColor(QPalette::Window, color);
        // The text turns white on dark panel colours, below 100 of 255 in lightness. Dark red
        // (128, 0, 0) has lightness 64 and gets white text; green (0, 200, 0) has lightness 100
        // and gets black.
        pal.setColor(QPalette::WindowText, color.lightness() < 100 ? Qt::white : Qt::black);
        panTestStatus->setPalette(pal);
    };
    FMachine.MakeLogName = [this] { return makeLogName(); };

    retranslate();
    // Loads the edits and the machine's configuration. SetOnOffLine(false) then only refreshes the
    // buttons, and updateButtons reads the shell's own online flag rather than this argument.
    Guarded([this] { fillFromSettings(); });
    SetOnOffLine(false);
}

TfDauertest::~TfDauertest()
{
    // Destroying the widgets moves the focus out of an edit; its editing-finished signal and the
    // event filter must not reach this window once its own part is gone.
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        e->disconnect(this);
        e->removeEventFilter(this);
    }
}

// Sets every caption through tr(). The wait-time unit "(s)" is added outside tr(), so it stays the
// same in every language.
void TfDauertest::retranslate()
{
    setWindowTitle(tr("Dauertest Regeleinheit"));
    lblLogdat->setText(tr("Logdateiname"));
    lblZyklen->setText(tr("Vorwahl Testläufe"));
    lblWarten->setText(tr("Wartezeit nach Ventilfahrt ") + QStringLiteral("(s)"));
    lblFlowZu->setText(tr("Flow Zu <"));
    lblFlowAuf->setText(tr("Flow Auf >"));
    lblPumpe->setText(tr("Pumpenstellwert"));
    lblPuffer->setText(tr("Druck im Puffer"));
    cbASync->setText(tr("asynchron (Kanal 1 <> Kanal 2)"));
    lblKanal[0]->setText(tr("Kanal 1"));
    lblKanal[1]->setText(tr("Kanal 2"));
    lblServoZu->setText(tr("Servo Zu"));
    lblServoAuf->setText(tr("Servo Auf"));
    lblFahrten->setText(tr("Fahrten"));
    lblFlow->setText(tr("Akt. Flow"));
    for (int c = 0; c < 2; ++c) {
        ledZu[c]->setText(tr("Zu"));
        ledAuf[c]->setText(tr("Auf"));
        ledStatus[c]->setText(tr("Status"));
    }
    ledPumpe->setText(tr("Pumpe"));
    // Lamps keep room for their whole caption in either language.
    for (TIndicatorLamp *lamp : {ledZu[0], ledZu[1], ledAuf[0], ledAuf[1], ledStatus[0], ledStatus[1], ledPumpe})
        lamp->setMinimumWidth(lamp->sizeHint().width());
    btnStart->setText(tr("Ein"));
    btnStop->setText(tr("Aus"));
    btnTeststart->setText(tr("Start"));
    btnPause->setText(tr("Pause"));
    btnAbbruch->setText(tr("Abbruch"));
    btnClose->setText(tr("&Schließen"));
}

void TfDauertest::SwitchLanguage()
{
    retranslate();
}

// Writes each rule's setting into its edit: decimals through DisplayNumber in the display locale,
// integers plain. The checkbox and file name follow, and readConfig then hands the same settings
// to the machine, so the edits and the machine start out alike.
void TfDauertest::fillFromSettings()
{
    TSettings &s = Shell().Settings();
    const QLocale loc = DisplayLocale();
    eLogdat->setText(s.GetStr(SettingsPath::ControlTestFile));
    for (const TEditRule &rule : FRules) {
        if (rule.real)
            rule.edit->setText(DisplayNumber(s.GetFloat(rule.path), 2, loc));
        else
            rule.edit->setText(QString::number(s.GetInt(rule.path)));
    }
    cbASync->setChecked(s.GetBool(SettingsPath::ControlTestAsync));
    readConfig();
}

// Reads from the settings, not from the edits, so only values that validateEdit accepted reach the
// machine. The flow limits also go over as the edit texts, which the machine gets as displayed.
void TfDauertest::readConfig()
{
    TSettings &s = Shell().Settings();
    TDauertestConfig &c = FMachine.Config;
    c.Cycles = s.GetInt(SettingsPath::ControlTestCycles);
    c.WaitTime = s.GetInt(SettingsPath::ControlTestWaitTime);
    c.FlowLimitClose = s.GetFloat(SettingsPath::ControlTestFlowLimitClose);
    c.FlowLimitOpen = s.GetFloat(SettingsPath::ControlTestFlowLimitOpen);
    c.PumpSetValue = s.GetInt(SettingsPath::ControlTestPumpSetValue);
    c.BufferLimit = s.GetFloat(SettingsPath::ControlTestBufferLimit);
    c.Async = s.GetBool(SettingsPath::ControlTestAsync);
    FMachine.FlowCloseText = eflowZu->text();
    FMachine.FlowOpenText = eFlowAuf->text();
}

// Trims, parses and range-checks one edit by its rule. A refusal shows the message, puts the focus
// back in the edit and stores nothing, so the old setting stays in force. An accepted value is
// stored and written back to the edit in normal form.
bool TfDauertest::validateEdit(const TEditRule &rule)
{
    const QLocale loc = DisplayLocale();
    QString text = rule.edit->text().trimmed();
    auto refuse = [&](const QString &message) {
        Shell().ReportMessage(message, true);
        rule.edit->setFocus();
        return false;
    };
    if (rule.real) {
        double v = 0.0;
        // Decimals parse in the display locale and are written back through DisplayNumber. The
        // bounds in the messages are shown the same way.
        if (!ParseDecimalText(text, loc, v))
            return refuse(tr("Keine gültige Zahl"));
        if (v < rule.min)
            return refuse(tr("Wert muss größer oder gleich %1 sein").arg(DisplayNumber(rule.min, 2, loc)));
        if (v > rule.max)
            return refuse(tr("Wert muss kleiner oder gleich %1 sein").arg(DisplayNumber(rule.max, 2, loc)));
        Shell().Settings().SetFloat(rule.path, v);
        rule.edit->setText(DisplayNumber(v, 2, loc));
    } else {
        bool ok = false;
        // Parsed as 64-bit so that an oversized entry fails the max check instead of wrapping in
        // the int cast. For example, 99999999999 is refused against 999990. Empty text fails
        // parsing and is reported as not a number.
        const qlonglong v = text.toLongLong(&ok);
        if (!ok)
            return refuse(tr("Keine gültige Zahl"));
        if (v < qlonglong(rule.min))
            return refuse(tr("Wert muss größer oder gleich %1 sein").arg(qlonglong(rule.min)));
        if (v > qlonglong(rule.max))
            return refuse(tr("Wert muss kleiner oder gleich %1 sein").arg(qlonglong(rule.max)));
        Shell().Settings().SetInt(rule.path, int(v));
        rule.edit->setText(QString::number(v));
        // A changed pump value is sent at once only while the pump lamp is lit and the device is
        // online. Otherwise it takes effect at the next pump start.
        if (rule.edit == eSollwertPumpe && ledPumpe->isLit() && Shell().DeviceInfo().DeviceOnline) {
            Shell().QueueCommand(ClientId::LongTimeTest, DauertestPumpCommand(int(v)).command(), 0);
            FMachine.PumpValueSent = int(v);
        }
    }
    // a value accepted during a run is the one in force from now on
    readConfig();
    return true;
}

// Handles key presses on the watched edits. Backspace, Return and Enter clear the status line and
// pass through. Navigation keys, and keys that produce no text such as Shift alone, pass through
// unchanged. Digits pass, and both decimal keys are turned into the display locale's separator.
// Any other key is swallowed with a warning in the status line.
bool TfDauertest::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (edit) {
            const QString t = key->text();
            const int k = key->key();
            const bool navigation = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Left || k == Qt::Key_Right
                                    || k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Delete || t.isEmpty();
            if (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter) {
                ShowStatusText(QString());
                return TQorForm::eventFilter(watched, event);
            }
            if (navigation)
                return TQorForm::eventFilter(watched, event);
            if (t.size() == 1 && QStringLiteral("0123456789.,").contains(t)) {
                ShowStatusText(QString());
                // The typed key is swallowed and the locale's separator inserted instead, so "1.5"
                // typed in a comma locale reads "1,5", which ParseDecimalText then accepts in that
                // locale.
                if (t == QLatin1String(",") || t == QLatin1String(".")) {
                    edit->insert(DisplayLocale().decimalPoint());
                    return true;
                }
                return TQorForm::eventFilter(watched, event);
            }
            ShowStatusText(tr("Nur Zeichen \"0123456789.,\" möglich"), true);
            return true;
        }
    }
    return TQorForm::eventFilter(watched, event);
}

// When the edit is empty, the name is "Test_" followed by today's date as eight digits, year then
// month then day. Slashes, backslashes and colons become "_". Each ".." is replaced by "_" until
// none remains: "a/../b" becomes "a_.._b" and then "a___b". The cleaned name is written back so
// the user sees the name actually used.
QString TfDauertest::makeLogName()
{
    QString name = eLogdat->text().trimmed();
    if (name.isEmpty()) {
        name = QStringLiteral("Test_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        eLogdat->setText(name);
    }
    // The log stays inside the log folder: no folders, drives or parent references in the name.
    QString safe = name;
    for (QChar ch : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        safe.replace(ch, QLatin1Char('_'));
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("_"));
    if (safe != name)
        eLogdat->setText(safe);
    // A new log name re-arms the failure report in logLine.
    FLogFailed = false;
    return safe;
}

QString TfDauertest::LogFilePath()
{
    // The folder comes from the setting at the time of the call, joined with the file name the
    // machine holds.
    return QDir(FLog.LogFolder()).filePath(FMachine.LogFile);
}

void TfDauertest::logLine(const QString &line)
{
    // Only the first failed append after a log name was made is reported, so a folder that cannot
    // be written does not raise one message per log line.
    if (!FLog.AppendLogLine(FMachine.LogFile, line) && !FLogFailed) {
        FLogFailed = true;
        Shell().ReportMessage(tr("Logdatei %1 kann nicht geschrieben werden").arg(LogFilePath()), true);
    }
}

// Each showing starts fresh. Valve positions are unknown until new TCS answers fill them, the poll
// is due at once, the edits and configuration are reloaded, and the machine is set back to step 0
// without pause or abort. SetOnOffLine with the current state then queries the valve data when
// online.
void TfDauertest::DoShow()
{
    TQorForm::DoShow();
    for (TDauertestChannel &ch : FMachine.Channel)
        ch.PositionsKnown = false;
    FClock = Shell().ClockMs();
    FPollDue = FClock;
    fillFromSettings();
    FMachine.Step = 0;
    FMachine.Abort = FMachine.Pause = false;
    SetOnOffLine(Shell().DeviceInfo().DeviceOnline);
}

void TfDauertest::DoClose()
{
    // A test is running while the step is above 0. Closing then resets the step and sends the same
    // fixed command as the pump's off button before the base class closes.
    if (FMachine.Step > 0) {
        FMachine.Step = 0;
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("SMW;0"), 0);
    }
    TQorForm::DoClose();
}

// Going online sends GCS;0 and GCS;1 and marks both channels' positions unknown. Lamp clicks and
// TMS answers are ignored until RXData takes both positions from a TCS answer. Going offline only
// refreshes the buttons.
void TfDauertest::SetOnOffLine(bool online)
{
    if (online) {
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GCS;0"), 0);
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GCS;1"), 0);
        for (TDauertestChannel &ch : FMachine.Channel)
            ch.PositionsKnown = false;
    }
    updateButtons();
}

// Pump on is enabled only while online with the pump lamp dark, and pump off only while online
// with it lit. Test start needs online and step 0. Pause and abort need a step above 4 and do not
// depend on the link.
void TfDauertest::updateButtons()
{
    const bool online = Shell().DeviceInfo().DeviceOnline;
    btnStart->setEnabled(online && !ledPumpe->isLit());
    btnStop->setEnabled(online && ledPumpe->isLit());
    btnTeststart->setEnabled(online && FMachine.Step == 0);
    btnPause->setEnabled(FMachine.Step > 4);
    btnAbbruch->setEnabled(FMachine.Step > 4);
}

// Shows each channel's status colour and move count from the machine. TimerEvent calls this only
// in step 0 or above step 9.
void TfDauertest::updateLamps()
{
    for (int c = 0; c < 2; ++c) {
        ledStatus[c]->showColor(DauertestStatusColor(FMachine.Channel[c].Status));
        eAnzFahrten[c]->setText(QString::number(FMachine.Channel[c].Moves));
    }
}

// Polls the device at most once per second of the shell clock. The next poll falls due 1000 ms
// after the one just sent, so a poll sent on a tick at 6040 makes the next due at 7040, whatever
// the tick rate. The pressure text is copied before the machine's tick so the machine sees the
// latest reading. updateButtons runs again after the tick so step changes show at once.
void TfDauertest::TimerEvent(unsigned interval)
{
    Q_UNUSED(interval);
    // The test's waits are measured on the clock, not by counting ticks: ticks come late under load.
    FClock = Shell().ClockMs();
    const bool online = Shell().DeviceInfo().DeviceOnline;
    if (online && FClock >= FPollDue) {
        FPollDue = FClock + 1000;
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GMW"), 0);
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GMF"), 0);
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GMS;0"), 0);
        // The tag differs from the other polls, but RXData does not use tags.
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GMS;1"), 1);
        Shell().QueueCommand(ClientId::LongTimeTest, QStringLiteral("GMA;0"), 0);
    }
    updateButtons();
    FMachine.PressureText = ePuffer->text();
    FMachine.Tick(FClock);
    if (FMachine.Step > 9 || FMachine.Step == 0)
        updateLamps();
    updateButtons();
}

void TfDauertest::lampClick(int channel, bool open)
{
    // Manual valve moves need the device online, no test running (step 0) and both of the
    // channel's positions known. Otherwise the click does nothing.
    const TDauertestChannel &ch = FMachine.Channel[channel];
    if (!Shell().DeviceInfo().DeviceOnline || FMachine.Step != 0 || !ch.PositionsKnown)
        return;
    // The clicked lamp chooses the channel's stored open or closed position. DauertestValveCommand
    // checks it, and a refusal shows its error and sends nothing.
    const DeviceCommand command = DauertestValveCommand(channel, open ? ch.OpenPos : ch.ClosedPos);
    if (!command.ok()) {
        ShowStatusText(command.error(), true);
        return;
    }
    Shell().QueueCommand(ClientId::LongTimeTest, command.command(), 0);
}

// Only answered orders are used. The first three characters choose the handler, and each handler
// leaves everything unchanged when a field it needs is missing or unreadable.
void TfDauertest::RXData(int status, int tag, const QString &data)
{
    Q_UNUSED(tag);
    if (status != OrderAnswered)
        return;
    const QLocale loc = DisplayLocale();
    const QString code = data.left(3);
    if (code == QLatin1String("TCS")) {
        int c = -1, closed = 0, open = 0;
        // The channel field must be 0 or 1 before it indexes Channel.
        if (!FrameFieldInt(data, 2, c) || c < 0 || c > 1 || !FrameFieldInt(data, 3, closed))
            return;
        TDauertestChannel &ch = FMachine.Channel[c];
        ch.ClosedPos = closed;
        eServoZu[c]->setText(QString::number(closed));
        // The closed position is kept even when the open one is missing. The channel is then
        // marked unknown and a red message reported, so a half-read pair never enables lamp clicks
        // or position lamps.
        if (!FrameFieldInt(data, 4, open)) {
            ch.PositionsKnown = false;
            Shell().ReportColoredMessage(tr("TCS: Ungültiger Max-Wert Kanal %1").arg(c), QColor(255, 0, 0));
            return;
        }
        ch.OpenPos = open;
        eServoAuf[c]->setText(QString::number(open));
        ch.PositionsKnown = true;
    } else if (code == QLatin1String("TMW")) {
        int v = 0;
        if (!FrameFieldInt(data, 2, v))
            return;
        // The pump lamp lights only for a positive value equal to the configured set value. With
        // set value 300, an answer of 300 lights it, while 299 or 0 leaves it dark.
        const bool lit = v > 0 && v == Shell().Settings().GetInt(SettingsPath::ControlTestPumpSetValue);
        ledPumpe->setLit(lit);
        FMachine.PumpLit = lit;
    } else if (code == QLatin1String("TMF")) {
        int f1 = 0, f2 = 0;
        if (!FrameFieldInt(data, 2, f1) || !FrameFieldInt(data, 3, f2))
            return;
        // Flows arrive in thousandths: 1500 becomes 1.5.
        FMachine.Channel[0].Flow = f1 / 1000.0;
        FMachine.Channel[1].Flow = f2 / 1000.0;
        for (int c = 0; c < 2; ++c)
            eFlow[c]->setText(DisplayNumber(FMachine.Channel[c].Flow, 2, loc));
    } else if (code == QLatin1String("TMS")) {
        int c = -1, pos = 0;
        if (!FrameFieldInt(data, 2, c) || c < 0 || c > 1 || !FrameFieldInt(data, 3, pos))
            return;
        TDauertestChannel &ch = FMachine.Channel[c];
        // Without known positions there is nothing to compare against, so the answer is dropped.
        if (!ch.PositionsKnown)
            return;
        // A valve counts as closed or open within one increment of the stored position. With
        // ClosedPos 200, positions 199 to 201 light Zu. If the two stored positions are within two
        // of each other, both lamps can light.
        ch.ZuLit = std::abs(pos - ch.ClosedPos) <= 1;
        ch.AufLit = std::abs(pos - ch.OpenPos) <= 1;
        ledZu[c]->setLit(ch.ZuLit);
        ledAuf[c]->setLit(ch.AufLit);
    } else if (code == QLatin1String("TMA")) {
        int raw = 0;
        if (!FrameFieldInt(data, 5, raw))
            return;
        // Pressure = (raw − 100) × 1000 / 820. Raw 100 gives 0, raw 920 gives 1000, and raw below
        // 100 gives a negative value. It is shown rounded to a whole number, and PressureText is
        // updated at once so the machine need not wait for the next tick's copy.
        FMachine.Pressure = (raw - 100) * 1000.0 / 820.0;
        ePuffer->setText(QString::number(FMachine.Pressure, 'f', 0));
        FMachine.PressureText = ePuffer->text();
    }
}
