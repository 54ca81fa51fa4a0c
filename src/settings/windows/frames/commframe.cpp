/*
 * Builds and runs the serial-link editor frame. The constructor lays out the port spinner with its
 * list button, the baud spinner, two millisecond fields, the log check box and the error line, and
 * wires their events. LoadValue fills the controls from the TComPortNode's values and the host's
 * port list. InputText hands each field back as text by its field index. The port list is a child
 * of the frame outside the layout: btnLFCPClick places and opens it over the frame, and
 * lbComPortDblClick and the event filter take a choice from it or close it.
 */
#include "settings/windows/frames/commframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/errorframe.h"
#include "settings/windows/frames/framehost.h"
#include "widgets/textspinner.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives the number at the end of a name, or -1 when it ends in no digit: "COM12" gives 12, "USB"
// gives -1.
int TrailingNumber(const QString &name)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const auto m = digits.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Port names are compared without case, so "com3" and "COM3" count as one entry.
bool ContainsName(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

TCommFrame::TCommFrame(TComPortNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    outer->addWidget(GroupBox1);
    auto *grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);

    lblComPort = new QLabel(QStringLiteral("COM Port:"), GroupBox1);
    lblComPort->setObjectName(QStringLiteral("lblComPort"));
    tsComPort = new TTextSpinner(GroupBox1);
    tsComPort->setObjectName(QStringLiteral("tsComPort"));
    tsComPort->setFreeText(true);
    tsComPort->setMinimumWidth(110);
    btnLFCP = new QPushButton(QStringLiteral("..."), GroupBox1);
    btnLFCP->setObjectName(QStringLiteral("btnLFCP"));
    // Not auto-default, so it does not become the dialog's default button while it has focus; its
    // width is the text's advance plus 12, at least 25 pixels.
    btnLFCP->setAutoDefault(false);
    btnLFCP->setFixedWidth(qMax(25, btnLFCP->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 12));
    lblBaud = new QLabel(GroupBox1);
    lblBaud->setObjectName(QStringLiteral("lblBaud"));
    tsBaud = new TTextSpinner(BaudRates(), GroupBox1);
    tsBaud->setObjectName(QStringLiteral("tsBaud"));
    tsBaud->setMinimumWidth(90);

    lblTimeOut = new QLabel(GroupBox1);
    lblTimeOut->setObjectName(QStringLiteral("lblTimeOut"));
    eTimeOut = new QLineEdit(GroupBox1);
    eTimeOut->setObjectName(QStringLiteral("eTimeOut"));
    eTimeOut->setFixedWidth(70);
    lblTimeOutUnit = new QLabel(QStringLiteral("ms"), GroupBox1);
    lblInterval = new QLabel(GroupBox1);
    lblInterval->setObjectName(QStringLiteral("lblInterval"));
    eInterval = new QLineEdit(GroupBox1);
    eInterval->setObjectName(QStringLiteral("eInterval"));
    eInterval->setFixedWidth(70);
    lblIntervalUnit = new QLabel(QStringLiteral("ms"), GroupBox1);

    cbLog = new QCheckBox(GroupBox1);
    cbLog->setObjectName(QStringLiteral("cbLog"));
    ErrorFrame1 = new TErrorFrame(GroupBox1);
    // The error line keeps its space while hidden, so showing a message does not shift the rows or
    // grow the frame.
    QSizePolicy sp = ErrorFrame1->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    ErrorFrame1->setSizePolicy(sp);

    grid->addWidget(lblComPort, 0, 0);
    auto *portRow = new QHBoxLayout;
    portRow->setSpacing(4);
    portRow->addWidget(tsComPort, 1);
    portRow->addWidget(btnLFCP);
    grid->addLayout(portRow, 0, 1, 1, 2);
    grid->addWidget(lblBaud, 0, 3);
    grid->addWidget(tsBaud, 0, 4, 1, 2);
    grid->addWidget(lblTimeOut, 1, 0);
    grid->addWidget(eTimeOut, 1, 1);
    grid->addWidget(lblTimeOutUnit, 1, 2);
    grid->addWidget(lblInterval, 1, 3);
    grid->addWidget(eInterval, 1, 4);
    grid->addWidget(lblIntervalUnit, 1, 5);
    grid->addWidget(cbLog, 2, 0, 1, 6);
    grid->addWidget(ErrorFrame1, 3, 0, 1, 7);
    // Column 6 holds no control and takes all spare width, so the fields keep their sizes on the
    // left; only the error line spans it.
    grid->setColumnStretch(6, 1);

    // the port list lies over the frame while it is shown
    lbComPort = new QListWidget(this);
    lbComPort->setObjectName(QStringLiteral("lbComPort"));
    lbComPort->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lbComPort->hide();
    // The filter handles Escape, Return/Enter and focus loss for the list; see eventFilter.
    lbComPort->installEventFilter(this);
    connect(lbComPort, &QListWidget::itemDoubleClicked, this, &TCommFrame::lbComPortDblClick);
    connect(btnLFCP, &QPushButton::clicked, this, &TCommFrame::btnLFCPClick);
    connect(eTimeOut, &QLineEdit::editingFinished, this, &TNodeFrame::FireExit);
    connect(eInterval, &QLineEdit::editingFinished, this, &TNodeFrame::FireExit);

    setMinimumHeight(114);
}

QStringList TCommFrame::BaudRates()
{
    return {QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("9600"),
            QStringLiteral("14400"), QStringLiteral("19200"), QStringLiteral("28800"),
            QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
}

bool TCommFrame::SystemUsesComNames()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QStringList TCommFrame::PortItems(const QList<TComPortList> &ports, bool comNames)
{
    QStringList names;
    // Each port with a name is taken once, in the order the host gives them.
    for (const TComPortList &p : ports)
        if (!p.Port.isEmpty() && !ContainsName(names, p.Port))
            names << p.Port;
    if (comNames) {
        for (int i = 1; i <= 20; ++i) {
            const QString name = QStringLiteral("COM%1").arg(i);
            if (!ContainsName(names, name))
                names << name;
        }
        // The stable sort orders by trailing number and keeps the order of equal numbers; names
        // without one (-1) come first. Example: ports COM12 and COM3 give COM1, COM2, COM3, ...,
        // COM12, ..., COM20.
        std::stable_sort(names.begin(), names.end(),
                         [](const QString &a, const QString &b) { return TrailingNumber(a) < TrailingNumber(b); });
    }
    // "Auto" is put in front after the sort, so it stays the first entry.
    names.prepend(QStringLiteral("Auto"));
    return names;
}

QString TCommFrame::PortListLine(const TComPortList &port)
{
    QString description = port.PBeschr;
    // With both ids known they are appended as four hex digits each: vendor 0x1a and product 0x2b
    // give " [001A:002B]"; toUpper applies to this bracket only.
    if (port.HasVendorId && port.HasProductId)
        description += QStringLiteral(" [%1:%2]")
                           .arg(port.VendorId, 4, 16, QLatin1Char('0'))
                           .arg(port.ProductId, 4, 16, QLatin1Char('0'))
                           .toUpper();
    // rightJustified pads short names to 6 places but does not cut longer ones: "COM3" gives "
    // COM3", then two blanks, the description and a trailing blank.
    return QStringLiteral("%1  %2 ").arg(port.Port.rightJustified(6, QLatin1Char(' ')), description);
}

void TCommFrame::SetBaudVisible(bool visible)
{
    lblBaud->setVisible(visible);
    tsBaud->setVisible(visible);
}

void TCommFrame::LoadValue()
{
    auto &node = static_cast<TComPortNode &>(FNode);
    tsComPort->setItems(PortItems(FHost.ListPorts(), SystemUsesComNames()));
    // a port that is not present now (or typed by hand) is kept as it is
    tsComPort->setCurrentText(node.values.ComPort);
    QStringList bauds = BaudRates();
    // A stored rate outside the standard list, e.g. "250000", is appended so that setCurrentText
    // can show it; an empty one adds nothing.
    if (!node.values.BaudRate.isEmpty() && !bauds.contains(node.values.BaudRate))
        bauds << node.values.BaudRate;
    tsBaud->setItems(bauds);
    tsBaud->setCurrentText(node.values.BaudRate);
    cbLog->setChecked(node.values.Log);
    eTimeOut->setText(QString::number(node.values.TimeOut));
    eInterval->setText(QString::number(node.values.Interval));
    SetBaudVisible(node.withBaud);
}

void TCommFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    GroupBox1->setTitle(caption);
    const int lang = FNode.Language();
    lblBaud->setText(SettingsMessage(smBaudRateLabel, lang) + u':');
    lblTimeOut->setText(SettingsMessage(smTimeoutLabel, lang) + u':');
    lblInterval->setText(SettingsMessage(smIntervalLabel, lang) + u':');
    cbLog->setText(SettingsMessage(smLogCommLabel, lang));
}

QString TCommFrame::InputText(int x, int) const
{
    // x picks the field by the node's field constants and y is ignored; any other x gives an empty
    // string.
    switch (x) {
    case TComPortNode::fComPort: return tsComPort->currentText();
    case TComPortNode::fBaudRate: return tsBaud->currentText();
    case TComPortNode::fLog: return cbLog->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    case TComPortNode::fTimeOut: return eTimeOut->text();
    case TComPortNode::fInterval: return eInterval->text();
    default: return QString();
    }
}

bool TCommFrame::InputBool() const
{
    return cbLog->isChecked();
}

void TCommFrame::btnLFCPClick()
{
    const QList<TComPortList> ports = FHost.ListPorts();
    // With no port present the list is not opened; the host shows a warning instead.
    if (ports.isEmpty()) {
        FHost.ShowWarning(tr("Keine ComPorts verfügbar"));
        return;
    }
    lbComPort->clear();
    const QString current = tsComPort->currentText();
    for (const TComPortList &p : ports) {
        auto *item = new QListWidgetItem(PortListLine(p), lbComPort);
        // The item keeps the bare port name, so a choice sets the spinner to the name, not the
        // display line; the entry equal to the current text, compared without case, is
        // preselected.
        item->setData(Qt::UserRole, p.Port);
        if (p.Port.compare(current, Qt::CaseInsensitive) == 0)
            lbComPort->setCurrentItem(item);
    }
    // below the port spinner, as far as the frame has room
    const QPoint at = tsComPort->mapTo(this, QPoint(0, tsComPort->height()));
    const int listWidth = qMin(qMax(width() - at.x() - 8, lbComPort->sizeHintForColumn(0) + 8), width() - at.x());
    // Lifted so the 86 pixels fit in the frame, but not above 0: frame 114 high, spinner bottom at
    // 40 gives min(40, 28) = 28.
    const int top = qMax(0, qMin(at.y(), height() - ListHeight));
    lbComPort->setGeometry(at.x(), top, listWidth, ListHeight);
    // raise puts the list above the group box it overlaps; the focus lets eventFilter's keys and
    // focus-out hiding apply.
    lbComPort->raise();
    lbComPort->show();
    lbComPort->setFocus();
}

void TCommFrame::lbComPortDblClick(QListWidgetItem *item)
{
    // A null item, as from Return with no current entry, does nothing and leaves the list open.
    if (!item)
        return;
    tsComPort->setCurrentText(item->data(Qt::UserRole).toString());
    lbComPort->hide();
    tsComPort->setFocus();
}

bool TCommFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Escape closes the list and Return or Enter takes the current entry as a double click would;
    // both are consumed. Losing the focus closes the list, but that event still passes on.
    if (watched == lbComPort) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape) {
                lbComPort->hide();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                lbComPortDblClick(lbComPort->currentItem());
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            lbComPort->hide();
        }
    }
    return TNodeFrame::eventFilter(watched, event);
}
