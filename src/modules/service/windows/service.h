// Service information (client 12): self-test results, the error memory and the counters.
//
// Controls by objectName: pcMain with the pages tsTests, tsErrMem, tsCounters;
//   tests: gbTest0..3 with eDat<t>, eZeit<t>, eErg<t>, ledErg<t>, eErgVal0<t>, eErgVal1<t>; btnReadData
//   error memory: lvErrMem, btnErrMemRead, btnClearErrMem (service mode), btnErrMemExport
//   counters: eBSZ_LK1, eBSZ_LK2, eBSZ_LK4, eBSZ_Gesamt, eVol0, eVol1, eVolSumme, eServo0, eServo1,
//             btnReadCounters, btnCountersExport
#pragma once

#include "servinfodecode.h"
#include "shell/windows/qorform.h"

#include <QMap>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TIndicatorLamp;

class TfService : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::ServiceInformation;
    // The device erases its error memory only when both confirmation numbers match.
    static constexpr const char *ClearErrMemCommand = TServInfoDecode::ClearCommand;
    static constexpr int MaxEntryReads = TServInfoDecode::MaxEntryReads;

    explicit TfService(IShell &shell, QWidget *parent = nullptr);

    void SetOnOffLine(bool online) override;
    void TimerEvent(unsigned interval) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // Queues the clear command (the button asks first).
    void ClearErrMem();
    void ExportErrMem();
    void ExportCounters();

    int NextEntry() const { return FNextEntry; }
    int LowestEntry() const { return FLowestEntry; }

private slots:
    void btnReadDataClick();
    void btnErrMemReadClick();
    void btnClearErrMemClick();
    void btnReadCountersClick();

protected:
    void DoShow() override;

private:
    void retranslate();
    void applyPageRules();
    void addEntryRow(const TErrMemEntry &entry);
    void paint(QLineEdit *edit, const QColor &color);
    void updateVolumeSum();
    QLineEdit *hourField(int tag) const;

    QTabWidget *pcMain;
    QWidget *tsTests, *tsErrMem, *tsCounters;
    QGroupBox *gbTest[4];
    QLabel *lblVal0[4], *lblVal1[4], *lblDat[4], *lblZeit[4], *lblErg[4];
    QLineEdit *eDat[4], *eZeit[4], *eErg[4], *eErgVal0[4], *eErgVal1[4];
    TIndicatorLamp *ledErg[4];
    QPushButton *btnReadData;
    QTreeWidget *lvErrMem;
    QPushButton *btnErrMemRead, *btnClearErrMem, *btnErrMemExport;
    QGroupBox *gbHours, *gbVolume, *gbServo;
    QLabel *lblLK1, *lblLK2, *lblLK4, *lblGesamt, *lblVol0, *lblVol1, *lblVolSumme, *lblServo0, *lblServo1;
    QLineEdit *eBSZ_LK1, *eBSZ_LK2, *eBSZ_LK4, *eBSZ_Gesamt, *eVol0, *eVol1, *eVolSumme, *eServo0, *eServo1;
    QPushButton *btnReadCounters, *btnCountersExport;

    int FNextEntry = -1;
    int FLowestEntry = 0;
};
