// The main window's status bar: four panels drawn by the program (port, link state,
// data activity, current message).
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QStatusBar;

enum TStatusPanelState { spsInactive = 0, spsActive = 1 };

struct TStatus
{
    QString Text;
    QColor BackCol[2];
    QColor FontCol[2];
    TStatusPanelState State = spsInactive;
    int ActiveTimeout = 0;  // ms that the active state lasts after a flash
    int TimeoutCounter = 0; // ms of the active state left
    int Width = 0;          // design width in pixels; wider when the text needs it
    unsigned Align = 0;     // Qt::Alignment flags
};

class TStatusPanels : public QWidget
{
    Q_OBJECT
public:
    enum { PanelPort = 0, PanelOnline = 1, PanelData = 2, PanelMessage = 3, PanelCount = 4 };

    explicit TStatusPanels(QWidget *parent = nullptr);

    // Creates the four panels and puts them into the bar; interval is the poll tick in ms.
    void InitStatusBar(int interval, QStatusBar *bar);

    void SetPortPanel(const QString &text);
    void SetPortPanelError(bool on);
    void SetOnlinePanel(bool online);
    void FlashDataPanel();
    void StatusBarTick();
    void SetStatusMessage(const QString &text, bool alarm);
    void ClearStatusMessage();

    const TStatus &Panel(int index) const { return FPanels[index]; }
    // The colours a panel is drawn with right now.
    QColor PanelBackColor(int index) const { return FPanels[index].BackCol[FPanels[index].State]; }
    QColor PanelFontColor(int index) const { return FPanels[index].FontCol[FPanels[index].State]; }
    // The rectangle of a panel inside this widget.
    QRect PanelRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int panelWidth(int index) const;
    void setupColors();

    TStatus FPanels[PanelCount];
    int FInterval = 50;
};
