// The memory monitor. Numbers are typed in decimal or, after "$", in hexadecimal.
#include "mem.h"

#include "link/frame.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The quint32 cast prints negative values in two's complement. Because rightJustified does not
// truncate, -1 gives "FFFFFFFF" even at width 2, while 239 at width 2 gives "EF".
QString Hex(int value, int width)
{
    return QString::number(quint32(value), 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

QString Dec(int value, int width)
{
    // Pads with spaces so columns line up in the monospaced log; 7 at width 5 becomes "    7".
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

} // namespace

QString MemAreaName(int area)
{
    static const char *const names[4] = {" RAM   ", "INT_EEP", "EXT_EEP", " RTC   "};
    // An index outside 0..3 is clamped, so -1 (no selection) is shown as the first area and
    // anything above 3 as the last.
    return QString::fromLatin1(names[qBound(0, area, 3)]);
}

QColor MemAreaColor(int area)
{
    switch (qBound(0, area, 3)) {
    case 0: return QColor(0, 0, 128);
    case 1: return QColor(128, 0, 128);
    case 2: return QColor(0, 128, 128);
    default: return QColor(0, 0, 255);
    }
}

bool MemParseNumber(const QString &text, int &value)
{
    const QString t = text.trimmed();
    bool ok = false;
    int v = 0;
    // In the hex branch an explicit sign is refused. Digits are parsed 64 bits wide, so texts up
    // to $FFFFFFFF are accepted and then wrapped into int: $7FFFFFFF gives 2147483647 and
    // $FFFFFFFF gives -1.
    if (t.startsWith(QLatin1Char('$'))) {
        const QString digits = t.mid(1);
        if (digits.isEmpty() || digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
            return false;
        const qint64 wide = digits.toLongLong(&ok, 16);
        if (!ok || wide > 0xFFFFFFFFLL)
            return false;
        v = int(quint32(wide));
    } else {
        // The decimal branch accepts a sign. It fails on empty text and on numbers outside int
        // range.
        v = t.toInt(&ok, 10);
    }
    if (!ok)
        return false;
    // The output is written only on success, so a failed parse leaves the caller's variable as it
    // was.
    value = v;
    return true;
}

QString MemWriteLine(int area, int address, int value)
{
    // The fields follow the columns of the heading label. MemWriteLine(0, 16, 239) gives " RAM
    // write    16-0x0010:     239-0xEF".
    return QStringLiteral("%1 write %2-0x%3:   %4-0x%5")
        .arg(MemAreaName(area), Dec(address, 5), Hex(address, 4), Dec(value, 5), Hex(value, 2));
}

QString MemReadLine(int area, int address, int value)
{
    // "read " is padded to the width of "write" so read and write lines share the same columns.
    return QStringLiteral("%1 read  %2-0x%3:   %4-0x%5")
        .arg(MemAreaName(area), Dec(address, 5), Hex(address, 4), Dec(value, 5), Hex(value, 2));
}

QString MemResultText(int value)
{
    // MemResultText(239) gives "239-0xEF"; smaller values are space-padded to three digits.
    return QStringLiteral("%1-0x%2").arg(Dec(value, 3), Hex(value, 2));
}

TfMem::TfMem(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId::MemoryMonitor);
    setObjectName(QStringLiteral("fMem"));
    resize(520, 420);

    // Every widget is parented to the form, which frees them with it.
    lblTarget = new QLabel(this);
    cbTarget = new QComboBox(this);
    cbTarget->setObjectName(QStringLiteral("cbTarget"));
    lblAddress = new QLabel(this);
    eAddress = new QLineEdit(this);
    eAddress->setObjectName(QStringLiteral("eAddress"));
    lblRead = new QLabel(this);
    eRead = new QLineEdit(this);
    eRead->setObjectName(QStringLiteral("eRead"));
    eRead->setReadOnly(true);
    lblWrite = new QLabel(this);
    eWrite = new QLineEdit(this);
    eWrite->setObjectName(QStringLiteral("eWrite"));
    btnRead = new QPushButton(this);
    btnRead->setObjectName(QStringLiteral("btnRead"));
    btnWrite = new QPushButton(this);
    btnWrite->setObjectName(QStringLiteral("btnWrite"));
    lblHint1 = new QLabel(this);
    lblHint2 = new QLabel(this);
    lblHeading = new QLabel(this);
    lbLog = new QListWidget(this);
    lbLog->setObjectName(QStringLiteral("lbLog"));
    btnClear = new QPushButton(this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lbLog->setFont(mono);
    lblHeading->setFont(mono);
    // Combo index and area number are identical, which selectedArea, areaChanged and the stored
    // setting rely on.
    for (int a = 0; a < 4; ++a)
        cbTarget->addItem(MemAreaName(a));
    cbTarget->setFont(mono);

    auto *grid = new QGridLayout;
    grid->addWidget(lblTarget, 0, 0);
    grid->addWidget(cbTarget, 1, 0);
    grid->addWidget(lblAddress, 0, 1);
    grid->addWidget(eAddress, 1, 1);
    grid->addWidget(lblRead, 0, 2);
    grid->addWidget(eRead, 1, 2);
    grid->addWidget(btnRead, 2, 2);
    grid->addWidget(lblWrite, 0, 3);
    grid->addWidget(eWrite, 1, 3);
    grid->addWidget(btnWrite, 2, 3);
    // The two hint labels span the target and address columns below the inputs.
    grid->addWidget(lblHint1, 2, 0, 1, 2);
    grid->addWidget(lblHint2, 3, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addStretch();
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lblHeading);
    // Stretch factor 1 gives the log all extra height when the window is resized.
    layout->addWidget(lbLog, 1);
    layout->addLayout(buttons);

    connect(btnRead, &QPushButton::clicked, this, &TfMem::btnReadClick);
    connect(btnWrite, &QPushButton::clicked, this, &TfMem::btnWriteClick);
    connect(btnClear, &QPushButton::clicked, lbLog, &QListWidget::clear);
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
    // A change of area recolours the combo and stores the choice, unless DoShow is filling the
    // form.
    connect(cbTarget, &QComboBox::currentIndexChanged, this, &TfMem::areaChanged);
    // Editing a field returns it to the normal background.
    for (QLineEdit *e : {eAddress, eWrite})
        connect(e, &QLineEdit::textEdited, this, [this, e] { setFieldColor(e, QColor()); });

    retranslate();
    // The read and write buttons start disabled and are enabled only once DoShow reports the
    // device online.
    SetOnOffLine(false);
}

void TfMem::retranslate()
{
    // All visible texts go through tr here so that SwitchLanguage can reapply them.
    setWindowTitle(tr("Speichermonitor für Pumpe"));
    lblTarget->setText(tr("Speicher"));
    lblAddress->setText(tr("Adresse"));
    lblRead->setText(tr("Lesen"));
    lblWrite->setText(tr("Schreiben"));
    btnRead->setText(tr("Lesen"));
    btnWrite->setText(tr("Schreiben"));
    lblHint1->setText(tr("Hex-Format: $ voranstellen"));
    lblHint2->setText(tr("Beispiel 0xEF: $EF"));
    lblHeading->setText(tr("Ziel    R/W     Adresse     Inhalt"));
    btnClear->setText(tr("Löschen"));
    btnClose->setText(tr("S&chließen"));
}

void TfMem::SwitchLanguage()
{
    retranslate();
}

void TfMem::DoShow()
{
    TQorForm::DoShow();
    if (QWidget *frame = frameWidget(); frame && frame->isMinimized())
        frame->showNormal();
    lbLog->clear();
    TSettings &s = Shell().Settings();
    // FFilling stops areaChanged from writing the stored value straight back while the form is
    // being filled.
    FFilling = true;
    int target = s.GetInt(SettingsPath::MemoryTarget);
    if (target < 0 || target > 3)
        target = 0;
    cbTarget->setCurrentIndex(target);
    // QComboBox emits currentIndexChanged only when the index actually changes, so the colour is
    // applied explicitly for the case where the stored index is already selected.
    areaChanged(target);
    // The stored values are shown in decimal even when they were typed in hex.
    eAddress->setText(QString::number(s.GetInt(SettingsPath::MemoryAddress)));
    eWrite->setText(QString::number(s.GetInt(SettingsPath::MemoryWriteValue)));
    FFilling = false;
    SetOnOffLine(Shell().DeviceInfo().DeviceOnline);
}

void TfMem::SetOnOffLine(bool online)
{
    btnRead->setEnabled(online);
    btnWrite->setEnabled(online);
}

void TfMem::areaChanged(int index)
{
    // Both Text and ButtonText are set so the area colour shows in the closed combo as well.
    QPalette pal = cbTarget->palette();
    pal.setColor(QPalette::Text, MemAreaColor(index));
    pal.setColor(QPalette::ButtonText, MemAreaColor(index));
    cbTarget->setPalette(pal);
    // An index of -1 (no selection) is never stored.
    if (!FFilling && index >= 0)
        Shell().Settings().SetInt(SettingsPath::MemoryTarget, index);
}

int TfMem::selectedArea() const
{
    const int area = cbTarget->currentIndex();
    // Clamped to 0..3 so the command's range check on the area cannot fail.
    return area < 0 ? 0 : qMin(area, 3);
}

void TfMem::setFieldColor(QLineEdit *edit, const QColor &color)
{
    QPalette pal = edit->palette();
    // An invalid colour restores the application's normal Base colour for this widget. In use, red
    // marks an error, sky blue marks a sent command and money green marks an answer.
    pal.setColor(QPalette::Base, color.isValid() ? color : QApplication::palette(edit).color(QPalette::Base));
    edit->setPalette(pal);
}

void TfMem::logLine(const QString &text, const QColor &color, bool error)
{
    if (error) {
        // Error lines beep and are counted for BeepCount.
        QApplication::beep();
        ++FBeeps;
    }
    // Passing the list as parent appends the item and hands its ownership to the list.
    auto *item = new QListWidgetItem(text, lbLog);
    item->setForeground(color);
    lbLog->scrollToItem(item);
}

bool TfMem::takeAddress(int &address)
{
    if (!MemParseNumber(eAddress->text(), address)) {
        logLine(tr("Adresse ungültig"), SorvexColors::Red(), true);
        setFieldColor(eAddress, SorvexColors::Red());
        return false;
    }
    // The address is remembered as soon as it parses, before the command checks its range, so a
    // negative address is stored too.
    Shell().Settings().SetInt(SettingsPath::MemoryAddress, address);
    return true;
}

void TfMem::btnReadClick()
{
    const int area = selectedArea();
    int address = 0;
    if (!takeAddress(address))
        return;
    // The builder checks the area and the address. A negative address, such as "-5" or a hex text
    // above $7FFFFFFF, makes ok() false.
    const DeviceCommand command = DeviceCommand(QStringLiteral("GHM"))
                                      .integer(tr("Speicher"), area, 0, 3)
                                      .integer(tr("Adresse"), address, 0, MemCellMaximum);
    if (!command.ok()) {
        logLine(command.error(), SorvexColors::Red(), true);
        setFieldColor(eAddress, SorvexColors::Red());
        return;
    }
    // Tag 0 marks a read. RXData uses the tag to decide whether the write field also turns green.
    Shell().QueueCommand(ClientId::MemoryMonitor, command.command(), 0);
    setFieldColor(eAddress, SorvexColors::SkyBlue());
    setFieldColor(eRead, SorvexColors::SkyBlue());
    // The read field is emptied and coloured sky blue until an answer arrives.
    eRead->clear();
}

void TfMem::btnWriteClick()
{
    const int area = selectedArea();
    int address = 0;
    if (!takeAddress(address))
        return;
    int value = 0;
    if (!MemParseNumber(eWrite->text(), value)) {
        logLine(tr("Wert ungültig"), SorvexColors::Red(), true);
        setFieldColor(eWrite, SorvexColors::Red());
        return;
    }
    // a "$FFFFFFFF" wraps to a negative number: refused rather than sent as "-1"
    const DeviceCommand command = DeviceCommand(QStringLiteral("SHM"))
                                      .integer(tr("Speicher"), area, 0, 3)
                                      .integer(tr("Adresse"), address, 0, MemCellMaximum)
                                      .integer(tr("Wert"), value, 0, MemCellMaximum);
    if (!command.ok()) {
        logLine(command.error(), SorvexColors::Red(), true);
        // The area is always in range via selectedArea, so a failure comes from a negative address
        // or else from the value.
        setFieldColor(address < 0 ? eAddress : eWrite, SorvexColors::Red());
        return;
    }
    // The write value is remembered only after the whole command passed its checks.
    Shell().Settings().SetInt(SettingsPath::MemoryWriteValue, value);
    // Tag 1 marks a write. Its answer also colours the write field green in RXData.
    Shell().QueueCommand(ClientId::MemoryMonitor, command.command(), 1);
    setFieldColor(eWrite, SorvexColors::SkyBlue());
    setFieldColor(eAddress, SorvexColors::SkyBlue());
    eRead->clear();
    // The write is logged when it is sent, not when the device answers.
    logLine(MemWriteLine(area, address, value), MemAreaColor(area), false);
}

void TfMem::RXData(int status, int tag, const QString &data)
{
    // Any status other than OrderAnswered marks all three fields red and logs the status with the
    // received text.
    if (status != OrderAnswered) {
        logLine(tr("Fehler: %1 Empfang %2").arg(QString::number(status), data), SorvexColors::Red(), true);
        setFieldColor(eRead, SorvexColors::Red());
        setFieldColor(eWrite, SorvexColors::Red());
        setFieldColor(eAddress, SorvexColors::Red());
        return;
    }
    // Answers without the THM prefix are ignored without a log line.
    if (!data.startsWith(QLatin1String("THM")))
        return;
    QString field;
    if (!FrameField(data, 2, field))
        return;
    bool ok = false;
    const int area = field.trimmed().toInt(&ok);
    if (!ok) {
        logLine(tr("Quelle nicht erkannt: %1").arg(data), SorvexColors::Red(), true);
        return;
    }
    // An area number outside 0..3 is dropped silently.
    if (area < 0 || area > 3)
        return;
    field.clear();
    int address = 0;
    // A field starting with "$" is refused even though MemParseNumber would read it, so only
    // decimal fields from the device are accepted.
    if (!FrameField(data, 3, field) || !MemParseNumber(field, address)
        || field.trimmed().startsWith(QLatin1Char('$'))) {
        logLine(tr("Adresse (%1) Empf %2").arg(field, data), SorvexColors::Red(), true);
        setFieldColor(eAddress, SorvexColors::Red());
        return;
    }
    field.clear();
    int value = 0;
    if (!FrameField(data, 4, field) || !MemParseNumber(field, value) || field.trimmed().startsWith(QLatin1Char('$'))) {
        logLine(tr("Speicherwert (%1) Empf %2").arg(field, data), SorvexColors::Red(), true);
        setFieldColor(eRead, SorvexColors::Red());
        return;
    }
    // The parsed value fills the read field and the log, and both the address and read fields turn
    // green as answered.
    eRead->setText(MemResultText(value));
    logLine(MemReadLine(area, address, value), MemAreaColor(area), false);
    setFieldColor(eAddress, SorvexColors::MoneyGreen());
    setFieldColor(eRead, SorvexColors::MoneyGreen());
    if (tag == 1)
        setFieldColor(eWrite, SorvexColors::MoneyGreen());
}
