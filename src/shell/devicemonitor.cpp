#include "devicemonitor.h"

#include "clientid.h"
#include "settings/settingspaths.h"

#include "link/command.h"
#include "link/devicecomm.h"
#include "link/frame.h"
#include "link/portdiagnostics.h"
#include "link/rs232.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

// The monitor's texts keep the translation context "TForm1": the main window reported them before.
namespace {
QString TextValue(const QString &data, int field)
{
    QString v;
    FrameField(data, field, v);
    return v;
}
} // namespace

TDeviceMonitor::TDeviceMonitor(TSettings &settings, QObject *parent) : QObject(parent), FSettings(settings)
{
    FClock.start();
    FRS232 = new TfRS232(this);
    connect(FRS232, &TfRS232::portFailed, this, [this] { onPortFailed(); });

    FPollTimer = new QTimer(this);
    FPollTimer->setInterval(PollTickMs);
    connect(FPollTimer, &QTimer::timeout, this, &TDeviceMonitor::PollTick);
    FLinkWatch = new QTimer(this);
    FLinkWatch->setInterval(LinkWatchInterval);
    connect(FLinkWatch, &QTimer::timeout, this, &TDeviceMonitor::CheckLink);
    FComSearchTimer = new QTimer(this);
    FComSearchTimer->setInterval(SearchInterval);
    connect(FComSearchTimer, &QTimer::timeout, this, &TDeviceMonitor::ComSearchTimerTimer);

    // the traffic log takes its folder from the settings
    FTrafficLog.SetFolderAccess([this] { return strSetting(SettingsPath::LogFolder); },
                                [this](const QString &folder) {
                                    try {
                                        FSettings.SetStr(SettingsPath::LogFolder, folder);
                                    } catch (const TSettingsError &) {
                                    }
                                });
    FTrafficLog.SetFailureCallback([this](const QString &text) { emit report(text, true); });
}

TDeviceMonitor::~TDeviceMonitor()
{
    Stop();
    FComSearchTimer->stop();
    StopWorker();
}

void TDeviceMonitor::StopWorker()
{
    if (FWorker)
        FWorker->stop();
    FWorker.reset();
}

QString TDeviceMonitor::strSetting(const QString &path) const
{
    try {
        return FSettings.GetStr(path);
    } catch (const TSettingsError &) {
        return QString();
    }
}

void TDeviceMonitor::StartWorker()
{
    if (FWorker)
        return;
    FWorker = std::make_unique<TDeviceCommThread>([this](const TOrder &order) { FinishedOrder(order); },
                                                  [this](const TDeviceMessage &message) { DebugMessage(message); });
    ConnectWorkerToPort(*FWorker, *FRS232);
    AttachTrafficLog(FTrafficLog, *FRS232, *FWorker);
    FWorker->start();
}

void TDeviceMonitor::Start(bool ownTick)
{
    FTrafficLog.SetLoggingOn(FSettings.TrafficLogEnabled());
    FOwnTick = ownTick;
    if (ownTick)
        FPollTimer->start(PollTickMs);
    FLinkWatch->start();
    FRunning = true;
}

void TDeviceMonitor::Stop()
{
    FPollTimer->stop();
    FLinkWatch->stop();
    FRunning = false;
}

void TDeviceMonitor::StopPortSearch()
{
    FComSearchTimer->stop();
}

void TDeviceMonitor::Shutdown()
{
    Stop();
    FComSearchTimer->stop();
    FTrafficLog.CloseTrafficLog();
    if (FWorker)
        FWorker->ClearOrders();
    FRS232->OpenPort(QString());
}

// ------------------------------------------------------------------------------------------------
// poll schedules and link watch

void TDeviceMonitor::PollTick()
{
    FTrafficLog.SetLoggingOn(FSettings.TrafficLogEnabled());
    const qint64 now = FClock.elapsed();
    if (FDeviceInfo.DeviceOnline && now >= FNextSlowPoll) {
        QueueCommand(ClientId::Monitor, QStringLiteral("GIO"), 0);
        QueueCommand(ClientId::Monitor, QStringLiteral("GIB"), 0);
        if (FDeviceInfo.HasClimate)
            QueueCommand(ClientId::Monitor, QStringLiteral("GIE"), 0);
        // once per connection, behind the first run time: the last and next calibration
        if (FCalibrationAsk) {
            FCalibrationAsk = false;
            QueueCommand(ClientId::Monitor, QStringLiteral("GCL"), 0);
            QueueCommand(ClientId::Monitor, QStringLiteral("GCD"), 0);
        }
        FNextSlowPoll = now + SlowPollMs;
    }
    if (now >= FNextFastPoll) {
        if (FDeviceInfo.DeviceOnline) {
            QueueCommand(ClientId::Monitor, QStringLiteral("GIS"), 0);
            QueueCommand(ClientId::Monitor, QStringLiteral("GID"), 0);
        } else if (OrderCount() == 0 && !FLinkBlocked) {
            if (!FRS232->PortIsOpen())
                OpenConfiguredPort();
            if (FRS232->PortIsOpen())
                QueueCommand(ClientId::Monitor, QStringLiteral("GID"), 0);
        }
        FNextFastPoll = now + FastPollMs;
    }
    // the own tick sleeps until the next poll is due
    if (FOwnTick && FPollTimer->isActive())
        FPollTimer->start(int(qBound(qint64(PollTickMs), MsUntilNextPoll(), qint64(FastPollMs))));
}

qint64 TDeviceMonitor::MsUntilNextPoll() const
{
    qint64 due = FNextFastPoll;
    if (FDeviceInfo.DeviceOnline)
        due = qMin(due, FNextSlowPoll);
    return qMax<qint64>(0, due - FClock.elapsed());
}

void TDeviceMonitor::CheckLink()
{
    if (FDeviceInfo.DeviceOnline && FWorker && FWorker->ComError())
        linkLost();
    // The last order taken reports its failure itself (FinishedOrder checks the link at once).
    if (OrderCount() == 0)
        FLinkWatch->stop();
}

void TDeviceMonitor::onPortFailed()
{
    // the device vanished from under the open port
    if (FDeviceInfo.DeviceOnline)
        linkLost();
    else
        FRS232->OpenPort(QString());
}

void TDeviceMonitor::linkLost()
{
    SetOnOffline(false);
    FRS232->OpenPort(QString());
}

void TDeviceMonitor::SetOnOffline(bool online)
{
    // a connection ended: a traffic log that cannot be written is told again in the next one
    if (FDeviceInfo.DeviceOnline && !online)
        FTrafficLog.ResetFailureReport();
    FDeviceInfo.DeviceOnline = online;
    if (online) {
        FDeviceInfo.SerialNumber.clear();
        FDiagnosesTold.clear(); // the pump is there: a problem of a later connection is told again
        // The pump answers again: its state first, so that the operator sees it (and an alarm) at
        // once, then its serial number; the slow poll follows on the next tick.
        QueueCommand(ClientId::Monitor, QStringLiteral("GIS"), 0);
        QueueCommand(ClientId::Monitor, QStringLiteral("GID"), 0);
        FNextFastPoll = FClock.elapsed() + FastPollMs;
        QueueCommand(ClientId::Monitor, QStringLiteral("GIN"), 0);
        FCalibrationAsk = true;
        FNextSlowPoll = FClock.elapsed();
        // the slow poll follows on the next tick, not after a sleeping one
        if (FOwnTick && FPollTimer->isActive())
            FPollTimer->start(PollTickMs);
    } else {
        // the next status answer evaluates the alarms afresh
        FAlarm = TAlarmWords{0, 0, 0, 0};
        FAlarmLast = TAlarmWords{99, 99, 99, 99};
        FAlarmReported = TAlarmWords{};
        FAlarmShown = false;
        FDeviceInfo.IntervalLimit1 = 10;
        FDeviceInfo.IntervalLimit2 = 5;
        FLastShownState = -1;
    }
    FDeviceInfo.LastCalibration = FDeviceInfo.NextCalibration = TCalibrationInfo();
    FCalibState = TCalibrationState::Unknown;
    FOperatingHours = -1;
    FCalibReported = false;
    emit calibrationChanged();
    emit deviceInfoChanged();
    emit onlineChanged(online);
}

// ------------------------------------------------------------------------------------------------
// orders

void TDeviceMonitor::QueueCommand(int sender, const QString &text, int tag)
{
    if (FLinkBlocked || !FWorker)
        return;
    // last line of defence: a line break would let the rest reach the pump as a command of its own
    const QString refused = CheckQueuedCommand(text);
    if (!refused.isEmpty()) {
        emit report(QCoreApplication::translate("TForm1", "Befehl nicht gesendet: %1").arg(refused), true);
        return;
    }
    FWorker->AddOrder(BuildOrder(sender, text, tag));
    // the link watch runs while orders are out; an idle link has nothing to watch
    if (FRunning && !FLinkWatch->isActive())
        FLinkWatch->start();
}

int TDeviceMonitor::OrderCount() const
{
    return FWorker ? FWorker->OrderCount() : 0;
}

void TDeviceMonitor::FinishedOrder(const TOrder &order)
{
    if (order.Status != OrderAnswered && order.Status != OrderReserved && order.Status != OrderFailed)
        return;
    const QString text = FromDeviceBytes(order.RXData);
    if (FSearchProbePending && order.Sender == ClientId::Monitor && order.TXTag == FSearchProbeTag) {
        // the answer to the identity probe decides about the candidate, before it takes the
        // program online (which queues commands)
        FSearchProbePending = false;
        TDeviceInfo identity;
        if (order.Status == OrderAnswered && ParseIdentity(text, identity))
            confirmSearchCandidate();
        else
            ++FSearchFailedProbes;
    }
    if (order.Sender == ClientId::Monitor) {
        RXData(order.Status, order.TXTag, text);
    } else {
        emit orderFinished(order);
        if (order.Status == OrderAnswered
            && (text.contains(QLatin1String("TIS")) || text.contains(QLatin1String("TAS"))
                || text.contains(QLatin1String("TAH"))))
            RXData(order.Status, order.TXTag, text);
    }
    // a failed order means the link is gone: no need to wait for the watch timer
    if (order.Status != OrderAnswered) {
        CheckLink();
        probeAgainAfterFailure(order);
    }
}

// While offline, an identity probe that went out and got no answer is followed by the next one at
// once: the probe queued behind it by the poll went with the failure, and the pump that is back on
// the line should not wait for the next poll on top of the answer windows it already waited.
bool TDeviceMonitor::probeAgainAfterFailure(const TOrder &order)
{
    if (order.Sender != ClientId::Monitor || order.TXCount == 0 || FDeviceInfo.DeviceOnline || FLinkBlocked
        || !FRunning)
        return false;
    if (!order.TXData.startsWith("GID;") || OrderCount() != 0 || !FRS232->PortIsOpen())
        return false;
    QueueCommand(ClientId::Monitor, QStringLiteral("GID"), 0);
    FNextFastPoll = FClock.elapsed() + FastPollMs;
    return true;
}

void TDeviceMonitor::DebugMessage(const TDeviceMessage &message)
{
    emit deviceMessage(message.Text, message.Damaged);
}

// ------------------------------------------------------------------------------------------------
// status answers

void TDeviceMonitor::RXData(int status, int tag, const QString &data)
{
    emit statusAnswer(status, tag, data);
    if (status != OrderAnswered)
        return;
    const QString code = data.left(3);
    if (code == QLatin1String("TID"))
        handleTID(data);
    else if (code == QLatin1String("TIN"))
        handleTIN(data);
    else if (code == QLatin1String("TIE"))
        handleTIE(data);
    else if (code == QLatin1String("TIO"))
        handleTIO(data);
    else if (code == QLatin1String("TIB"))
        handleTIB(data);
    else if (code == QLatin1String("TIS"))
        handleTIS(data);
    else if (code == QLatin1String("TCL") || code == QLatin1String("TCD"))
        handleCalibration(code == QLatin1String("TCD"), data);
}

void TDeviceMonitor::handleTID(const QString &data)
{
    if (FDeviceInfo.DeviceOnline)
        return;
    const bool ok = ParseIdentity(data, FDeviceInfo);
    emit identityRead(ok);
    emit deviceInfoChanged();
    if (ok)
        SetOnOffline(true);
}

void TDeviceMonitor::handleTIN(const QString &data)
{
    FDeviceInfo.SerialNumber = TextValue(data, 2);
    emit serialNumberChanged(FDeviceInfo.SerialNumber);
    emit deviceInfoChanged();
}

void TDeviceMonitor::handleTIE(const QString &data)
{
    TClimateValues values;
    bool ok = false;
    const int thPresent = TextValue(data, 2).trimmed().toInt(&ok);
    if (ok && thPresent > 0) {
        values.Temperature = TextValue(data, 3);
        values.TemperatureUnit = TextValue(data, 4);
        values.Humidity = TextValue(data, 5);
        values.HumidityUnit = TextValue(data, 6);
    }
    const int pPresent = TextValue(data, 7).trimmed().toInt(&ok);
    if (ok && pPresent > 0)
        values.Pressure = TextValue(data, 8);
    emit climateChanged(values);
}

void TDeviceMonitor::handleTIO(const QString &data)
{
    int volume = 0;
    const QString volumeText = FrameFieldInt(data, 5, volume) ? QString::number(volume) : QString();
    emit countersChanged(TextValue(data, 2), volumeText);
    const double hours = OperatingHoursOf(TextValue(data, 2));
    if (hours != FOperatingHours) {
        FOperatingHours = hours;
        if (FDeviceInfo.NextCalibration.known)
            evaluateCalibration();
    }
}

void TDeviceMonitor::handleCalibration(bool next, const QString &data)
{
    TCalibrationInfo info;
    ParseCalibrationAnswer(data, info);
    (next ? FDeviceInfo.NextCalibration : FDeviceInfo.LastCalibration) = info;
    evaluateCalibration();
}

void TDeviceMonitor::evaluateCalibration()
{
    int leadDays = 30, leadHours = 50;
    try {
        leadDays = FSettings.GetInt(SettingsPath::CalibrationLeadDays);
        leadHours = FSettings.GetInt(SettingsPath::CalibrationLeadHours);
    } catch (const TSettingsError &) {
    }
    FCalibState =
        EvaluateCalibration(FDeviceInfo.NextCalibration, QDate::currentDate(), FOperatingHours, leadDays, leadHours);
    emit calibrationChanged();
    // one message per connection, when the pump is first found due or nearly due
    const QString text = CalibrationMessage(FCalibState, FDeviceInfo.NextCalibration);
    if (!text.isEmpty() && !FCalibReported) {
        FCalibReported = true;
        emit report(text, FCalibState == TCalibrationState::Due);
    }
}

void TDeviceMonitor::handleTIB(const QString &data)
{
    int level = 0;
    const bool levelKnown = FrameFieldInt(data, 4, level);
    int pos = 0;
    if (!FrameFieldInt(data, 5, pos))
        pos = 0;
    emit batteryChanged(TextValue(data, 2), level, levelKnown, pos);
}

void TDeviceMonitor::handleTIS(const QString &data)
{
    int v = 0;
    if (FrameFieldInt(data, 2, v)) {
        const bool changed = FDeviceInfo.DeviceState != v;
        FDeviceInfo.DeviceState = v;
        if (changed)
            emit deviceInfoChanged();
        ShowDeviceState();
    }
    if (FrameFieldInt(data, 3, v))
        FAlarm.System = v;
    if (FrameFieldInt(data, 4, v))
        FAlarm.Channel1 = v;
    if (FrameFieldInt(data, 5, v))
        FAlarm.Channel2 = v;
    if (FrameFieldInt(data, 6, v))
        FAlarm.Power = v;
    evaluateAlarms();
}

void TDeviceMonitor::SetDeviceState(int state)
{
    const bool changed = FDeviceInfo.DeviceState != state;
    FDeviceInfo.DeviceState = state;
    if (changed)
        emit deviceInfoChanged();
    ShowDeviceState();
}

void TDeviceMonitor::ShowDeviceState()
{
    if (FDeviceInfo.DeviceState == FLastShownState)
        return;
    switch (FDeviceInfo.DeviceState) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
    case 64:
    case 128: break;
    default: return; // an unknown state leaves the shown one as it is
    }
    FLastShownState = FDeviceInfo.DeviceState;
    emit stateChanged(FLastShownState);
}

void TDeviceMonitor::evaluateAlarms()
{
    if (FAlarm == FAlarmLast)
        return;
    bool raised = false;
    if (FAlarm.AnyAbove0()) {
        if (!FAlarmShown) {
            FAlarmShown = true;
            raised = true;
            emit report(AlarmTexts(FAlarm).join(QStringLiteral(", ")), true);
        } else {
            // A further alarm while one is shown is reported by itself; the list always holds
            // what the words say now.
            const QStringList added = AlarmTexts(NewAlarmBits(FAlarm, FAlarmReported));
            if (!added.isEmpty()) {
                raised = true;
                emit report(added.join(QStringLiteral(", ")), true);
            }
        }
        FAlarmReported = FAlarm;
    } else if (FAlarmShown) {
        FAlarmShown = false;
        emit report(QCoreApplication::translate("TForm1", "Alarm quittiert"), false);
        FAlarmReported = TAlarmWords{};
    }
    FAlarmLast = FAlarm;
    emit alarmsChanged(FAlarm, raised);
}

// ------------------------------------------------------------------------------------------------
// connection

QString TDeviceMonitor::ConfiguredPortName() const
{
    if (!FPortOverride.isEmpty())
        return FPortOverride;
    return strSetting(SettingsPath::ComPort);
}

bool TDeviceMonitor::OpenConfiguredPort()
{
    return openNamedPort(ConfiguredPortName());
}

bool TDeviceMonitor::openNamedPort(const QString &name)
{
    FRS232->OpenPort(QString());
    if (!FRS232->SetPortParameters(115200, QLatin1Char('N'), 8, 2)) {
        emit report(FRS232->GetLastPortError(), true);
        emit portChanged(name, true);
        return false;
    }
    if (FRS232->OpenPort(name.trimmed()) && FRS232->PortIsOpen()) {
        FPortErrorReported = false;
        emit portChanged(name, false);
        return true;
    }
    if (!FPortErrorReported) {
        QString err = FRS232->GetLastPortError();
        if (err.isEmpty())
            err = QCoreApplication::translate("TForm1", "Port %1 kann nicht geöffnet werden").arg(name);
        emit report(err, true);
        FPortErrorReported = true;
        tellDiagnoses(DiagnosePortOpen(name, FDiagnosticsRoot));
    }
    emit portChanged(name, true);
    return false;
}

void TDeviceMonitor::ConnectToConfiguredPort()
{
    setLinkHeld(false);
    if (!IsRealPortName(ConfiguredPortName())) {
        StartPortSearch();
        return;
    }
    OpenConfiguredPort();
    FLinkBlocked = false;
}

void TDeviceMonitor::BlockLink()
{
    FLinkBlocked = true;
    if (FWorker)
        FWorker->ClearOrders();
    // The caller (the firmware upgrade) owns the port now: nothing that would close, reopen or
    // probe it may run until ConnectToConfiguredPort hands the link back.
    FLinkHeld = true;
    emit linkHeldChanged(true);
}

void TDeviceMonitor::setLinkHeld(bool held)
{
    if (FLinkHeld == held)
        return;
    FLinkHeld = held;
    emit linkHeldChanged(held);
}

bool TDeviceMonitor::Searching() const
{
    return FComSearchTimer->isActive();
}

void TDeviceMonitor::StartPortSearch()
{
    if (FLinkHeld)
        return;
    emit info(QCoreApplication::translate("TForm1", "Starte Suche nach Verbindungsport..."));
    emit portSearchStarted();
    FLinkBlocked = true;
    if (FWorker)
        FWorker->ClearOrders();
    FPortOverride.clear(); // a search was asked for: the demo port is given up
    FSearchCandidate.clear();
    FSearchTried.clear();
    FSearchProbePending = false;
    FDiagnosesTold.clear();
    try {
        FSettings.SetStr(SettingsPath::ComPort, QStringLiteral("Auto"));
    } catch (const TSettingsError &) {
    }
    FComSearchTimer->start();
}

void TDeviceMonitor::ComSearchTimerTimer()
{
    if (FLinkHeld)
        return;
    if (IsRealPortName(ConfiguredPortName())) {
        FComSearchTimer->stop();
        FSearchCandidate.clear();
        return;
    }
    // A CP210x port is only a candidate: many products use that adapter. It is kept while the
    // pump may still answer the identity probe.
    if (!FSearchCandidate.isEmpty()) {
        if (!FRS232->PortIsOpen())
            FSearchFailedProbes = SearchProbes;
        if (FSearchFailedProbes < SearchProbes) {
            if (!FSearchProbePending && FWorker && FWorker->OrderCount() == 0) {
                FSearchProbePending = true;
                FWorker->AddOrder(BuildOrder(ClientId::Monitor, QStringLiteral("GID"), ++FSearchProbeTag));
            }
            return;
        }
        emit info(QCoreApplication::translate("TForm1", "Keine Antwort der Sorvex an Port %1").arg(FSearchCandidate));
        FSearchTried << FSearchCandidate;
        FSearchCandidate.clear();
        FSearchProbePending = false;
        FRS232->OpenPort(QString());
    }
    FRS232->ListSerialPorts();
    const QList<TComPortList> ports = FRS232->PortList();
    for (const TComPortList &p : ports) {
        if (!IsPumpAdapter(p) || FSearchTried.contains(p.Port))
            continue;
        emit info(QCoreApplication::translate("TForm1", "Port für Sorvex gefunden: %1").arg(p.Port));
        FSearchCandidate = p.Port;
        FSearchFailedProbes = 0;
        FSearchProbePending = false;
        if (openNamedPort(p.Port) && FWorker) {
            FSearchProbePending = true;
            FWorker->AddOrder(BuildOrder(ClientId::Monitor, QStringLiteral("GID"), ++FSearchProbeTag));
        }
        return;
    }
    // every candidate had its chance: the next tick starts the round again
    FSearchTried.clear();
    // no adapter of the pump at all: tell why, once, while the search goes on
    if (std::none_of(ports.cbegin(), ports.cend(), IsPumpAdapter))
        tellDiagnoses(DiagnosePorts(FDiagnosticsRoot));
}

void TDeviceMonitor::tellDiagnoses(const QList<TPortDiagnosis> &diagnoses)
{
    if (FDiagnosticsRoot.isEmpty())
        return;
    for (const TPortDiagnosis &d : diagnoses) {
        const QString key = QString::number(d.kind) + d.port;
        if (FDiagnosesTold.contains(key))
            continue;
        FDiagnosesTold.insert(key);
        emit info(d.text);
    }
}

void TDeviceMonitor::confirmSearchCandidate()
{
    const QString port = FSearchCandidate;
    FSearchCandidate.clear();
    FSearchTried.clear();
    FSearchProbePending = false;
    FComSearchTimer->stop();
    emit info(QCoreApplication::translate("TForm1", "Sorvex antwortet an Port %1").arg(port));
    try {
        FSettings.SetStr(SettingsPath::ComPort, port);
    } catch (const TSettingsError &) {
    }
    // the port is open and the pump answered: the link is given free without reopening it
    FLinkBlocked = false;
}
