// A stand-in for the main window that records what a device window asks of it.
#pragma once

#include "link/command.h"
#include "settings/catalog.h"
#include "settings/settings.h"
#include "shell/clientid.h"
#include "shell/shellinterface.h"
#include "shell/windows/qorform.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

struct RecordedCommand
{
    int sender;
    QString text;
    int tag;
};

struct RecordedReport
{
    enum Kind { Message, Colored, Info } kind;
    QString text;
    bool alarm = false;
    QColor color;
};

class RecordingShell : public IShell
{
public:
    RecordingShell()
    {
        BuildProgramSettings(settings);
        realTimer.start();
    }

    void QueueCommand(int sender, const QString &text, int tag) override
    {
        if (blocked)
            return;
        // the same last check as the main window's
        const QString refused = CheckQueuedCommand(text);
        if (!refused.isEmpty()) {
            refusedCommands << text;
            ReportMessage(QStringLiteral("Befehl nicht gesendet: %1").arg(refused), true);
            return;
        }
        commands.append({sender, text, tag});
    }
    int OrderCount() const override { return pendingOrders; }
    void ReportMessage(const QString &text, bool alarm) override
    {
        reports.append({RecordedReport::Message, text, alarm, QColor()});
    }
    void ReportColoredMessage(const QString &text, const QColor &color) override
    {
        reports.append({RecordedReport::Colored, text, false, color});
    }
    void ReportInfo(const QString &text) override
    {
        reports.append({RecordedReport::Info, text, false, QColor(Qt::black)});
    }
    void ShowSystemMessages() override { ++showMessagesCount; }
    const TDeviceInfo &DeviceInfo() const override { return info; }
    TSettings &Settings() override { return unreadableSettings ? emptySettings : settings; }
    qint64 ClockMs() const override { return realClock ? realTimer.elapsed() : clockMs; }
    bool ServiceMode() const override { return serviceMode; }
    void SetClientOpen(int clientId, bool open) override
    {
        if (ClientId::IsValid(clientId))
            clientOpen[clientId] = open;
    }
    void BlockLink() override
    {
        blocked = true;
        ++blockCount;
    }
    bool LinkBlocked() const override { return blocked; }
    void ConnectToConfiguredPort() override
    {
        blocked = false;
        ++connectCount;
    }
    void SetOnOffline(bool online) override
    {
        info.DeviceOnline = online;
        onOffCalls.append(online);
    }
    void SetDeviceState(int state) override
    {
        info.DeviceState = state;
        ++showStateCount;
    }
    void SetOnlinePanel(bool online) override { onlinePanel = online; }
    TfRS232 *SerialPort() override { return port; }

    // Texts of the commands recorded so far (without the sender and tag).
    QStringList commandTexts() const
    {
        QStringList out;
        for (const auto &c : commands)
            out << c.text;
        return out;
    }
    QStringList reportTexts() const
    {
        QStringList out;
        for (const auto &r : reports)
            out << r.text;
        return out;
    }
    // One tick of the main window: the clock moves on by the interval, then the window ticks.
    void tick(TQorForm &window, unsigned ms = 50)
    {
        clockMs += ms;
        window.TimerEvent(ms);
    }
    void clear()
    {
        commands.clear();
        refusedCommands.clear();
        reports.clear();
    }

    TSettings settings;
    // With this set every value read or written raises, as from a damaged settings tree.
    bool unreadableSettings = false;
    TSettings emptySettings;
    TDeviceInfo info;
    QList<RecordedCommand> commands;
    QStringList refusedCommands; // refused by the last check, never queued
    QList<RecordedReport> reports;
    QList<bool> onOffCalls;
    bool clientOpen[ClientId::ClientCount] = {};
    bool serviceMode = false;
    bool blocked = false;
    bool onlinePanel = false;
    int blockCount = 0;
    int connectCount = 0;
    int showStateCount = 0;
    int showMessagesCount = 0;
    // The clock stands still unless a test moves it (tick, clockMs), or runs in real time.
    qint64 clockMs = 0;
    bool realClock = false;
    QElapsedTimer realTimer;
    int pendingOrders = 0;
    TfRS232 *port = nullptr;
};
