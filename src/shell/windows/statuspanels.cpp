/*
 * Draws the status bar as one widget that holds four panels side by side: port, online state, data
 * activity and message. Each panel is a TStatus with text, alignment, a design width and two
 * colour pairs, and its state picks which pair is used. The setters change a panel's text or state
 * and repaint. FlashDataPanel starts a countdown that StatusBarTick runs down, taking each call as
 * FInterval ms. PanelRect lays the panels out left to right, and painting goes through it.
 */
#include "statuspanels.h"

#include "colors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStatusBar>

namespace {
const int kDesignWidths[TStatusPanels::PanelCount] = {50, 50, 40, 2000};
const int kGap = 2;
} // namespace

TStatusPanels::TStatusPanels(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusPanels"));
    for (int i = 0; i < PanelCount; ++i) {
        FPanels[i].Width = kDesignWidths[i];
        // Only the message text is left-aligned; the three short status panels centre theirs.
        FPanels[i].Align = (i == PanelMessage ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    }
    FPanels[PanelOnline].Text = QStringLiteral("Offline");
    FPanels[PanelData].Text = QStringLiteral("Data");
    FPanels[PanelData].ActiveTimeout = 100;
    setupColors();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusPanels::setupColors()
{
    // Index 0 of each colour pair is the inactive look and index 1 the active one, matching
    // spsInactive and spsActive. Face and text come from the palette, so changeEvent reruns this.
    const QColor face = palette().color(QPalette::Button);
    const QColor text = palette().color(QPalette::WindowText);
    const QColor white(Qt::white);
    // port and message panels: normal, error/alarm
    for (int i : {int(PanelPort), int(PanelMessage)}) {
        FPanels[i].BackCol[0] = face;
        FPanels[i].FontCol[0] = text;
        FPanels[i].BackCol[1] = white;
        FPanels[i].FontCol[1] = SorvexColors::Red();
    }
    // Online shows white on red while offline and dark text on lime while online.
    FPanels[PanelOnline].BackCol[0] = SorvexColors::Red();
    FPanels[PanelOnline].FontCol[0] = white;
    FPanels[PanelOnline].BackCol[1] = SorvexColors::Lime();
    FPanels[PanelOnline].FontCol[1] = text;
    FPanels[PanelData].BackCol[0] = SorvexColors::Olive();
    FPanels[PanelData].FontCol[0] = text;
    FPanels[PanelData].BackCol[1] = SorvexColors::Yellow();
    FPanels[PanelData].FontCol[1] = text;
}

void TStatusPanels::InitStatusBar(int interval, QStatusBar *bar)
{
    // A zero or negative interval falls back to 50 ms, so StatusBarTick still counts a flash down.
    FInterval = interval > 0 ? interval : 50;
    if (bar) {
        bar->setSizeGripEnabled(true);
        // Stretch 1 gives the widget the bar's spare width, which the message panel absorbs.
        bar->addWidget(this, 1);
    }
    update();
}

void TStatusPanels::SetPortPanel(const QString &text)
{
    FPanels[PanelPort].Text = text;
    // A new port text also clears any error highlight; updateGeometry is needed because the port
    // panel may widen.
    FPanels[PanelPort].State = spsInactive;
    updateGeometry();
    update();
}

void TStatusPanels::SetPortPanelError(bool on)
{
    FPanels[PanelPort].State = on ? spsActive : spsInactive;
    update();
}

void TStatusPanels::SetOnlinePanel(bool online)
{
    // "Online" and "Offline" are shown as they are in every language
    FPanels[PanelOnline].State = online ? spsActive : spsInactive;
    FPanels[PanelOnline].Text = online ? QStringLiteral("Online") : QStringLiteral("Offline");
    update();
}

void TStatusPanels::FlashDataPanel()
{
    FPanels[PanelData].State = spsActive;
    // Restarts the countdown even while a flash is running, so steady traffic keeps the panel lit.
    FPanels[PanelData].TimeoutCounter = FPanels[PanelData].ActiveTimeout;
    update();
}

void TStatusPanels::StatusBarTick()
{
    TStatus &p = FPanels[PanelData];
    if (p.TimeoutCounter > 0) {
        // With ActiveTimeout 100 and an interval of 30, the counter goes 100, 70, 40, 10, -20.
        // That last value is clamped to 0 and switches the panel back on the fourth tick.
        p.TimeoutCounter -= FInterval;
        if (p.TimeoutCounter <= 0) {
            p.TimeoutCounter = 0;
            p.State = spsInactive;
            update();
        }
    }
}

void TStatusPanels::SetStatusMessage(const QString &text, bool alarm)
{
    FPanels[PanelMessage].Text = text;
    FPanels[PanelMessage].State = alarm ? spsActive : spsInactive;
    update();
}

void TStatusPanels::ClearStatusMessage()
{
    SetStatusMessage(QString(), false);
}

int TStatusPanels::panelWidth(int index) const
{
    // The design widths are starting sizes: a longer port name or a larger font widens the panel.
    const QFontMetrics fm(font());
    // The 10 px of slack covers the 4 px text inset on each side plus the border.
    const int needed = fm.horizontalAdvance(FPanels[index].Text) + 10;
    return qMax(FPanels[index].Width, needed);
}

QRect TStatusPanels::PanelRect(int index) const
{
    int x = 0;
    // Each panel starts after all earlier panels and their gaps. With design widths and texts that
    // fit, port is at 0, online at 52, data at 104 and the message at 146.
    for (int i = 0; i < index; ++i)
        x += panelWidth(i) + kGap;
    int w = panelWidth(index);
    if (index == PanelMessage)
        w = qMax(0, width() - x); // the message panel takes what is left
    return QRect(x, 0, w, height());
}

QSize TStatusPanels::sizeHint() const
{
    const QFontMetrics fm(font());
    int w = 0;
    for (int i = 0; i < PanelMessage; ++i)
        w += panelWidth(i) + kGap;
    // The three fixed panels with their gaps, plus 200 px for the message; the height is one text
    // line plus 6 px.
    return QSize(w + 200, fm.height() + 6);
}

QSize TStatusPanels::minimumSizeHint() const
{
    QSize s = sizeHint();
    // The bar can shrink until the message panel has 50 px left.
    s.setWidth(s.width() - 150);
    return s;
}

void TStatusPanels::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < PanelCount; ++i) {
        const TStatus &panel = FPanels[i];
        const QRect r = PanelRect(i);
        p.fillRect(r, panel.BackCol[panel.State]);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(panel.FontCol[panel.State]);
        const QRect textRect = r.adjusted(4, 0, -4, 0);
        // Text too long for its panel ends in an ellipsis instead of running into the next panel.
        const QString text = fontMetrics().elidedText(panel.Text, Qt::ElideRight, textRect.width());
        p.drawText(textRect, int(panel.Align) | Qt::TextSingleLine, text);
    }
}

void TStatusPanels::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        setupColors();
        update();
    } else if (event->type() == QEvent::FontChange) {
        // Panel widths follow the font, so the layout has to ask for the new size hint.
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
