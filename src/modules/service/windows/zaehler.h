// Counter values (client 2): serial number, operating hours, volumes, valve travel, adjustment
// counters and the display personalisation, read from and written to the device.
//
// Controls by objectName: eSerNr, btnSetSerNr; eBSZ_LK1/2/4 with btnBSZ_LK1/2/4, eBSZ_Gesamt;
// eVol0, eVol1, eVolSumme, btnVolNullen, btnVolSpeichern; eServo0, eServo1, btnInkrementNullen,
// btnInkrementSpeichern; eCount0..15, btnJustageNullen, btnJustageSpeichern; ePerso3, ePerso4,
// btnSetPerso; btnReadCounter, btnClose, sbStatus.
#pragma once

#include "link/command.h"
#include "shell/windows/qorform.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TfZaehler : public TQorForm
{
    Q_OBJECT
public:
    static constexpr int ClientId = ClientId::Counters;
    static constexpr int MinSerialLength = 6;
    static constexpr int PersoLength = 20;

    explicit TfZaehler(IShell &shell, QWidget *parent = nullptr);

    void SetOnOffLine(bool online) override;
    void RXData(int status, int tag, const QString &data) override;
    void SwitchLanguage() override;

    // Shows a message to the operator (a message box; tests replace it).
    std::function<void(const QString &)> showMessage;

    // A time of day "h:mm[:ss]" with hours 0..23.
    static bool IsValidTimeOfDay(const QString &text);

public slots:
    void btnReadCounterClick();

private slots:
    void btnSetSerNrClick();
    void hoursClick(int cls);
    void btnVolSpeichernClick();
    void btnInkrementSpeichernClick();
    void btnJustageSpeichernClick();
    void btnSetPersoClick();

private:
    void retranslate();
    void paint(QLineEdit *edit, const QColor &color);
    // Queues a built command, or shows why it was refused; false when refused.
    bool queue(const DeviceCommand &command, int tag);
    QLineEdit *hourField(int cls) const;
    void sendGroup(const QList<QLineEdit *> &fields, const char *code);
    void zero(const QList<QLineEdit *> &fields);
    void updateVolumeSum();
    QLineEdit *makeEdit(QWidget *parent, const QString &name, bool digits);

    QLineEdit *eSerNr, *eBSZ_LK1, *eBSZ_LK2, *eBSZ_LK4, *eBSZ_Gesamt, *eVol0, *eVol1, *eVolSumme, *eServo0, *eServo1;
    QLineEdit *eCount[16];
    QLineEdit *ePerso3, *ePerso4;
    QPushButton *btnSetSerNr, *btnBSZ_LK1, *btnBSZ_LK2, *btnBSZ_LK4, *btnVolNullen, *btnVolSpeichern;
    QPushButton *btnInkrementNullen, *btnInkrementSpeichern, *btnJustageNullen, *btnJustageSpeichern;
    QPushButton *btnSetPerso, *btnReadCounter, *btnClose;
    QGroupBox *gbSerNr, *gbHours, *gbVolume, *gbServo, *gbCount, *gbPerso;
    QLabel *lblLK1, *lblLK2, *lblLK4, *lblGesamt, *lblVol0, *lblVol1, *lblVolSumme, *lblServo0, *lblServo1;
    QLabel *lblCount[16], *lblPerso3, *lblPerso4, *lblHoursHint;
    QStatusBar *sbStatus;
    QList<QLineEdit *> FAllEdits;
};
