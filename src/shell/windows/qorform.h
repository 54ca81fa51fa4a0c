// Base of every device window: client id, remembered position, optional status line,
// and the four operations through which the main window drives it.
#pragma once

#include "clientid.h"
#include "link/orderstatus.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

class IShell;
class TSettings;
class QStatusBar;

class TQorForm : public QWidget
{
    Q_OBJECT
public:
    explicit TQorForm(IShell &shell, QWidget *parent = nullptr);
    ~TQorForm() override;

    int ClientID() const { return FClientID; }
    void setClientID(int id) { FClientID = id; }

    virtual void ShowStatusText(const QString &text, bool alarm);
    void ShowStatusText(const QString &text) { ShowStatusText(text, false); }
    const QString &StatusText() const { return FStatusText; }
    bool StatusAlarm() const { return FStatusAlarm; }

    // online/offline change of the link
    virtual void SetOnOffLine(bool online) {}
    // main window tick, interval in milliseconds since the last call (50)
    virtual void TimerEvent(unsigned interval) {}
    // a finished order of this window: status OrderAnswered, anything else failed
    virtual void RXData(int status, int tag, const QString &data) {}
    // the program language changed: relabel texts built in code
    virtual void SwitchLanguage() {}

    // The window's status line; its text is drawn red for alarms, a double click clears it.
    void AttachStatusBar(QStatusBar *bar);

    // The widget whose geometry is remembered: the MDI sub-window when there is one.
    QWidget *frameWidget();

    IShell &Shell() const { return FShell; }

    // The size the window was designed at, noted before it goes into its sub-window: the first
    // opening without a stored size uses it where it is larger than what the layout asks for.
    void setDesignSize(const QSize &size) { FDesignSize = size; }
    QSize designSize() const { return FDesignSize; }
    // Closes the window as its close button does: inside the main window the sub-window goes
    // with it (and is destroyed), elsewhere the window itself closes.
    void CloseWindow();

    // Runs an operator action or a call of the main window; an error of the settings (a value
    // that cannot be read or written) is reported as an alarm instead of unwinding through Qt.
    // False when it was caught.
    bool Guarded(const std::function<void()> &action);

protected:
    // Read the stored position (when ClientID >= 0) and mark the client open. Runs when the
    // window opens (first show, or a show after a close), never when its sub-window is
    // maximised, restored or un-minimised: a window's own showing steps belong here.
    virtual void DoShow();
    // Store the position and mark the client closed.
    virtual void DoClose();

    // The size of a first opening: the layout's wish, or the designed size where that is larger.
    QSize FirstOpenSize();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    IShell &FShell;
    QStatusBar *FStatusBar = nullptr;
    QLabel *FStatusLabel = nullptr;
    int FClientID = -1;
    QString FStatusText;
    bool FStatusAlarm = false;

private:
    static bool SizeStored(TSettings &s, const QString &base);
    QSize FDesignSize;
    bool FShownOnce = false;
    bool FClosed = false;
};
