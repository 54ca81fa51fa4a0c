// What a device window may ask of the main window. The main window implements it;
// tests hand windows a recording implementation instead.
#pragma once

#include "deviceinfo.h"

#include <QColor>
#include <QString>

class TSettings;
class TfRS232;
class QWidget;

class IShell
{
public:
    virtual ~IShell() = default;

    // Order builder: the command text without the final ";". Answers come back through
    // the window's RXData with the same tag.
    virtual void QueueCommand(int sender, const QString &text, int tag) = 0;
    // Number of orders still waiting in the worker's queue (the one in progress not counted).
    virtual int OrderCount() const = 0;

    // Report services (status bar message plus a time-stamped line in the system messages).
    virtual void ReportMessage(const QString &text, bool alarm) = 0;
    virtual void ReportColoredMessage(const QString &text, const QColor &color) = 0;
    virtual void ReportInfo(const QString &text) = 0;
    // Shows the system-message window (after an export into its list).
    virtual void ShowSystemMessages() = 0;

    // Device information of the status monitor.
    virtual const TDeviceInfo &DeviceInfo() const = 0;

    virtual TSettings &Settings() = 0;
    // Milliseconds on the program's monotonic clock: what waits and poll schedules of the windows
    // are measured on (ticks come late under load, and the wall clock may be set).
    virtual qint64 ClockMs() const = 0;
    virtual bool ServiceMode() const = 0;

    // Client table: a device window marks itself open while shown.
    virtual void SetClientOpen(int clientId, bool open) = 0;

    // Link controls that the firmware upgrade needs. BlockLink takes the port over: nothing of the
    // program touches it (no orders, no reconnect, no port search) until ConnectToConfiguredPort
    // gives the link back.
    virtual void BlockLink() = 0;
    virtual bool LinkBlocked() const = 0;
    virtual void ConnectToConfiguredPort() = 0;
    virtual void SetOnOffline(bool online) = 0;
    // The device state shown in the state field (the firmware upgrade shows its own, 128).
    virtual void SetDeviceState(int state) = 0;
    virtual void SetOnlinePanel(bool online) = 0;
    virtual TfRS232 *SerialPort() = 0;
};

// Unit texts of a device's unit flag byte: bit 0 "SL", else bit 1 "l", else "NL".
QString VolumeUnitText(int flags);
QString FlowUnitText(int flags);
