// The memory monitor: reads and writes single memory cells of the device's four memory areas
// and logs every read and write in a coloured list.
#pragma once

#include "link/command.h"
#include "shell/windows/qorform.h"

#include <QColor>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Name (7 characters, as the log shows it) and log colour of a memory area 0..3.
QString MemAreaName(int area);
QColor MemAreaColor(int area);
// A number as typed: decimal, or hexadecimal after a leading "$".
bool MemParseNumber(const QString &text, int &value);
// Addresses and values of memory cells are sent as non-negative numbers; a hexadecimal text
// beyond $7FFFFFFF would arrive as a negative one.
constexpr int MemCellMaximum = 2147483647;
// The log lines and the result field's text.
QString MemWriteLine(int area, int address, int value);
QString MemReadLine(int area, int address, int value);
QString MemResultText(int value);

class TfMem : public TQorForm
{
    Q_OBJECT
public:
    explicit TfMem(IShell &shell, QWidget *parent = nullptr);

    void SetOnOffLine(bool online) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    void btnReadClick();
    void btnWriteClick();

    // How many error lines beeped (tests).
    int BeepCount() const { return FBeeps; }

protected:
    void DoShow() override;

private:
    void logLine(const QString &text, const QColor &color, bool error);
    void setFieldColor(QLineEdit *edit, const QColor &color);
    int selectedArea() const;
    // The address field as a number, remembered for the next start; false (field marked, line
    // logged) when it is not one.
    bool takeAddress(int &address);
    void areaChanged(int index);
    void retranslate();

    QLabel *lblTarget = nullptr;
    QComboBox *cbTarget = nullptr;
    QLabel *lblAddress = nullptr;
    QLineEdit *eAddress = nullptr;
    QLabel *lblRead = nullptr;
    QLineEdit *eRead = nullptr;
    QLabel *lblWrite = nullptr;
    QLineEdit *eWrite = nullptr;
    QPushButton *btnRead = nullptr;
    QPushButton *btnWrite = nullptr;
    QLabel *lblHint1 = nullptr;
    QLabel *lblHint2 = nullptr;
    QLabel *lblHeading = nullptr;
    QListWidget *lbLog = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnClose = nullptr;
    int FBeeps = 0;
    bool FFilling = false;
};
