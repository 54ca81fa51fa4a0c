// The pump's status above the main window's device windows: the alarm list, serial number,
// firmware, run time, volume, battery and climate values, and the device state with its LEDs
// (StateBox(), which the main window puts at the end of its tool bar). It shows what the device
// monitor reports.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class TBarGauge;
class TDeviceMonitor;
class TLed;
struct TAlarmWords;
struct TClimateValues;

class TDeviceStatusPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TDeviceStatusPanel(TDeviceMonitor &monitor, QWidget *parent = nullptr);

    // The device state with the alarm and run LEDs, for the tool bar.
    QWidget *StateBox() const { return FStateBox; }
    // In service mode the battery caption carries the charge level.
    void SetServiceMode(bool on) { FServiceMode = on; }
    // Texts of the program language; values from the device in its number format.
    void Retranslate();

    QLabel *ErrorPanel() const { return FErrorPanel; }
    QLabel *StateField() const { return FState; }
    TLed *AlarmLed() const { return FAlarmLed; }
    TLed *RunLed() const { return FRunLed; }
    TBarGauge *BatteryGauge() const { return FBattery; }
    QWidget *ClimatePanel() const { return FClimatePanel; }
    QLabel *CalibrationField() const { return FCalibration; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createStateBox();
    void createPanel();
    void onOnlineChanged(bool online);
    void onIdentityRead(bool valid);
    void onBattery(const QString &voltage, int chargeLevel, bool levelKnown, int position);
    void onClimate(const TClimateValues &values);
    void onCounters(const QString &runTime, const QString &volume);
    void onAlarms(const TAlarmWords &words, bool raised);
    void onCalibration();
    void showStateText();
    void fitStateField();
    void fillErrorPanel();
    QString batteryCaption() const;

    TDeviceMonitor &FMonitor;
    bool FServiceMode = false;
    // raw texts of the device, kept to show them again in the language's number format
    QString FRawBattery, FRawTemp, FRawHumidity, FRawPressure;

    QWidget *FStateBox = nullptr;
    QLabel *FErrorPanel = nullptr;
    QLabel *FLblSerNr = nullptr, *FLblFirmware = nullptr, *FLblRunTime = nullptr, *FLblVolume = nullptr,
           *FLblBattery = nullptr, *FLblTemp = nullptr, *FLblHumidity = nullptr, *FLblPressure = nullptr,
           *FLblStatus = nullptr;
    QLabel *FSerNr = nullptr, *FFirmware = nullptr, *FRunTime = nullptr, *FVolume = nullptr, *FTemp = nullptr,
           *FTempUnit = nullptr, *FHumidity = nullptr, *FHumidityUnit = nullptr, *FPressureVal = nullptr,
           *FState = nullptr;
    QLabel *FLblCalibration = nullptr, *FCalibration = nullptr;
    QWidget *FClimatePanel = nullptr;
    TBarGauge *FBattery = nullptr;
    TLed *FAlarmLed = nullptr;
    TLed *FRunLed = nullptr;
};
