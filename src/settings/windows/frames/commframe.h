// Editor of a serial link's settings: port, baud rate, time-out, read interval and the traffic
// log switch. The port spinner offers "Auto" and the system's ports (on Windows also COM1 to
// COM20); a port that is not among them, typed or stored, is kept as it is. The button beside
// it lists the ports present with their descriptions; a double click takes one.
#pragma once

#include "link/rs232.h"
#include "settings/windows/frames/nodeframe.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TComPortNode;
class TTextSpinner;

class TCommFrame : public TNodeFrame
{
    Q_OBJECT
public:
    static constexpr int ListHeight = 86;

    TCommFrame(TComPortNode &node, TFrameHost &host, QWidget *parent = nullptr);

    // The entries of the port spinner: "Auto", then the ports found; with comNames the names
    // COM1 to COM20 join them, all ordered by their number.
    static QStringList PortItems(const QList<TComPortList> &ports, bool comNames);
    // Whether this system names its ports COM1, COM2, ...
    static bool SystemUsesComNames();
    // One line of the port list: the name right-aligned in 6 places, two blanks, the
    // description (with the adapter's vendor and product id when known).
    static QString PortListLine(const TComPortList &port);
    static QStringList BaudRates();

    void SetBaudVisible(bool visible);

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    QString InputText(int x = -1, int y = -1) const override;
    bool InputBool() const override;

    void btnLFCPClick();
    void lbComPortDblClick(QListWidgetItem *item);

    QGroupBox *GroupBox1 = nullptr;
    QLabel *lblComPort = nullptr;
    TTextSpinner *tsComPort = nullptr;
    QPushButton *btnLFCP = nullptr;
    QListWidget *lbComPort = nullptr;
    QLabel *lblBaud = nullptr;
    TTextSpinner *tsBaud = nullptr;
    QLabel *lblTimeOut = nullptr;
    QLineEdit *eTimeOut = nullptr;
    QLabel *lblTimeOutUnit = nullptr;
    QLabel *lblInterval = nullptr;
    QLineEdit *eInterval = nullptr;
    QLabel *lblIntervalUnit = nullptr;
    QCheckBox *cbLog = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
