// Firmware upgrade window (client 3): shows the upgrade (TFirmwareUpgrade) that reads the
// firmware file named by Paths/Firmware and writes it through the pump's loader: its messages,
// its progress, and the buttons that start and cancel it. The window forwards the main window's
// tick and the answers of its orders to the upgrade; the upgrade does the work.
#pragma once

#include "shell/windows/qorform.h"

#include "firmwareupgrade.h"

#include <QColor>
#include <QString>

class QProgressBar;
class QPushButton;
class QTextEdit;

class TfUpdate : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::FirmwareUpgrade;

    // The steps of the upgrade.
    enum : int {
        StepIdle = TFirmwareUpgrade::StepIdle,
        StepPrepare = TFirmwareUpgrade::StepPrepare,
        StepWaitTar = TFirmwareUpgrade::StepWaitTar,
        StepPause = TFirmwareUpgrade::StepPause,
        StepLoaderStart = TFirmwareUpgrade::StepLoaderStart,
        StepWaitGreeting = TFirmwareUpgrade::StepWaitGreeting,
        StepPlaceholder = TFirmwareUpgrade::StepPlaceholder,
        StepBlocks = TFirmwareUpgrade::StepBlocks,
        StepEndSequence = TFirmwareUpgrade::StepEndSequence,
        StepWaitChecksum = TFirmwareUpgrade::StepWaitChecksum,
        StepCleanUp = TFirmwareUpgrade::StepCleanUp,
    };

    explicit TfUpdate(IShell &shell, QWidget *parent = nullptr);
    ~TfUpdate() override;

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // Starts the upgrade as the start button does. With a file name that file is used instead
    // of the one named by Paths/Firmware (tests, tools).
    void StartUpdate(const QString &fileName = QString());

    TFirmwareUpgrade &Upgrade() { return *FUpgrade; }
    int Step() const { return FUpgrade->Step(); }
    bool Running() const { return FUpgrade->Running(); }
    const TIntelHexImage &HexImage() const { return FUpgrade->HexImage(); }
    quint8 TransferChecksum() const { return FUpgrade->TransferChecksum(); }

signals:
    // The clean-up step has run: the window is idle again and the link is being re-established.
    void updateEnded();

private slots:
    void btnStartClick();
    void btnCancelClick();
    void btnCloseClick();

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void upgradeStarted();
    void loaderStarted();
    void upgradeFinished();
    void addMessage(const QString &text, const QColor &color);
    void retranslate();

    QTextEdit *mem1 = nullptr;
    QProgressBar *pb1 = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnClose = nullptr;

    TFirmwareUpgrade *FUpgrade = nullptr;
    bool FWaitCursor = false;
};
