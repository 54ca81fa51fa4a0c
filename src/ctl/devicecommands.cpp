// Commands about the pump itself: info, watch, clock sync, and the list of serial ports.
#include "ctlcommands.h"
#include "ctlsession.h"

#include "link/command.h"
#include "link/portdiagnostics.h"
#include "link/rs232.h"
#include "modules/device_settings/settingscodec.h"
#include "shell/calibrationdue.h"
#include "shell/clientid.h"
#include "shell/monitorlogic.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {
class TDeviceText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

// Null rather than 0 when the pump's text is not a number, so JSON readers can tell a missing
// value.
QJsonValue NumberOrNull(const QString &text)
{
    double v = 0;
    return Ctl::DeviceNumber(text, v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QString Now()
{
    // Local time in ISO 8601 with milliseconds, as stamped on JSON documents and watch lines.
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// "HHHH:MM" of the operating time counter in hours.
QJsonValue OperatingHours(const QString &text)
{
    // Minutes become a fraction of an hour: "1234:30" gives 1234.5; without a readable hour part
    // the result is null, and an unreadable minute part is dropped, so "12" gives 12.
    bool okH = false, okM = false;
    const int h = text.section(QLatin1Char(':'), 0, 0).trimmed().toInt(&okH);
    const int m = text.section(QLatin1Char(':'), 1, 1).trimmed().toInt(&okM);
    if (!okH)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(h + (okM ? m / 60.0 : 0.0));
}

QJsonObject AlarmObject(const TAlarmWords &w)
{
    // The four raw alarm words as the monitor holds them, under English keys.
    return {{QStringLiteral("system"), w.System},
            {QStringLiteral("channel1"), w.Channel1},
            {QStringLiteral("channel2"), w.Channel2},
            {QStringLiteral("power"), w.Power}};
}

// A calibration for JSON: the date text as the pump keeps it, the day it names (ISO 8601) where it
// can be read, the operating hours where given.
QJsonValue CalibrationObject(const TCalibrationInfo &c)
{
    // An unknown calibration gives an undefined value rather than an object.
    if (!c.known)
        return QJsonValue();
    // The text stays as the pump sent it; date is filled only when CalibrationDueDay reads a valid
    // day from it, hours only when above zero.
    const QDate day = CalibrationDueDay(c.dateText);
    return QJsonObject{{QStringLiteral("text"), c.dateText},
                       {QStringLiteral("date"), day.isValid() ? QJsonValue(day.toString(Qt::ISODate)) : QJsonValue()},
                       {QStringLiteral("hours"), c.hours > 0 ? QJsonValue(c.hours) : QJsonValue()}};
}

QString CalibrationKey(TCalibrationState state)
{
    // Unknown and any value outside the enumeration both end in "unknown".
    switch (state) {
    case TCalibrationState::Ok: return QStringLiteral("ok");
    case TCalibrationState::Soon: return QStringLiteral("soon");
    case TCalibrationState::Due: return QStringLiteral("due");
    case TCalibrationState::Unknown: break;
    }
    return QStringLiteral("unknown");
}

// The next calibration as the status panel shows it, with the warning where one is due.
QString NextCalibrationText(const TDeviceMonitor &monitor)
{
    // "-" without a known next calibration; otherwise the monitor's warning for its calibration
    // state, or the plain date text when there is no warning.
    if (!monitor.NextCalibration().known)
        return QStringLiteral("-");
    const QString message = CalibrationMessage(monitor.CalibrationState(), monitor.NextCalibration());
    return message.isEmpty() ? CalibrationText(monitor.NextCalibration()) : message;
}

int RunInfo(TCtlSession &session, const TCtlArgs &)
{
    // Queues the monitor's status reads, waits for the signals they produce, reads the
    // calibration, then prints everything as a table or as one JSON document.
    TDeviceMonitor &monitor = session.Monitor();
    const TDeviceInfo &info = monitor.DeviceInfo();
    QString voltage, runTime, volume;
    int level = 0;
    // climateRead starts true without the climate package, since no climate read is queued and
    // none may be awaited.
    bool levelKnown = false, battery = false, counters = false, climateRead = !info.HasClimate;
    TClimateValues climate;
    // The connections live only as long as this local object, so they end when RunInfo returns and
    // the captured locals go out of scope.
    QObject context;
    QObject::connect(&monitor, &TDeviceMonitor::batteryChanged, &context,
                     [&](const QString &v, int l, bool known, int) {
                         voltage = v;
                         level = l;
                         levelKnown = known;
                         battery = true;
                     });
    QObject::connect(&monitor, &TDeviceMonitor::countersChanged, &context, [&](const QString &t, const QString &v) {
        runTime = t;
        volume = v;
        counters = true;
    });
    QObject::connect(&monitor, &TDeviceMonitor::climateChanged, &context, [&](const TClimateValues &c) {
        climate = c;
        climateRead = true;
    });
    // the monitor's own reads: it takes the answers apart and tells its signals
    monitor.QueueCommand(ClientId::Monitor, QStringLiteral("GIS"), 0);
    monitor.QueueCommand(ClientId::Monitor, QStringLiteral("GIO"), 0);
    monitor.QueueCommand(ClientId::Monitor, QStringLiteral("GIB"), 0);
    if (info.HasClimate)
        monitor.QueueCommand(ClientId::Monitor, QStringLiteral("GIE"), 0);
    // Waits up to 15 s for battery, counters and, where present, climate, or until the link is
    // lost.
    session.WaitUntil([&] { return (battery && counters && climateRead) || session.LinkLost(); },
                      TCtlSession::AnswerTimeoutMs);
    if (session.LinkLost()) {
        session.Out().Error(TDeviceText::tr("Verbindung zur Sorvex verloren"));
        return CtlExit::NoPump;
    }
    // A timeout leaves at least one flag false and is reported as an unanswered query, not as a
    // lost pump.
    if (!(battery && counters && climateRead)) {
        session.Out().Error(TDeviceText::tr("die Sorvex beantwortet die Statusabfragen nicht"));
        return CtlExit::Failed;
    }
    // info is a reference into the monitor, so the calibration read here is what the output below
    // shows; on failure the reason is already printed.
    if (const int rc = Ctl::ReadCalibration(session); rc != CtlExit::Done)
        return rc;
    const TAlarmWords alarms = monitor.AlarmWords();
    if (session.Out().Json()) {
        QJsonObject climateObject{{QStringLiteral("temperature"), NumberOrNull(climate.Temperature)},
                                  {QStringLiteral("humidity"), NumberOrNull(climate.Humidity)},
                                  {QStringLiteral("pressure"), NumberOrNull(climate.Pressure)}};
        // v only receives the number for total_volume.
        double v = 0;
        QJsonObject doc{{QStringLiteral("serial_number"), info.SerialNumber},
                        {QStringLiteral("firmware"), info.FirmwareText},
                        {QStringLiteral("large_memory"), info.LargeMemory},
                        {QStringLiteral("climate_package"), info.HasClimate},
                        {QStringLiteral("languages"), info.LanguageCount},
                        {QStringLiteral("interval_limits_min"), QJsonArray{info.IntervalLimit1, info.IntervalLimit2}},
                        {QStringLiteral("state"), info.DeviceState},
                        {QStringLiteral("state_name"), Ctl::StateKey(info.DeviceState)},
                        {QStringLiteral("alarms"), AlarmObject(alarms)},
                        {QStringLiteral("alarm_texts"), QJsonArray::fromStringList(AlarmTexts(alarms))},
                        {QStringLiteral("battery"),
                         QJsonObject{{QStringLiteral("voltage"), NumberOrNull(voltage)},
                                     {QStringLiteral("charge_level"), levelKnown ? QJsonValue(level) : QJsonValue()}}},
                        {QStringLiteral("climate"), info.HasClimate ? QJsonValue(climateObject) : QJsonValue()},
                        {QStringLiteral("operating_time"), runTime},
                        {QStringLiteral("operating_hours"), OperatingHours(runTime)},
                        {QStringLiteral("total_volume"), Ctl::DeviceNumber(volume, v) ? QJsonValue(v) : QJsonValue()},
                        {QStringLiteral("calibration"),
                         QJsonObject{{QStringLiteral("last"), CalibrationObject(info.LastCalibration)},
                                     {QStringLiteral("next"), CalibrationObject(info.NextCalibration)},
                                     {QStringLiteral("state"), CalibrationKey(monitor.CalibrationState())}}},
                        {QStringLiteral("time"), Now()}};
        session.Out().Document(doc);
        return CtlExit::Done;
    }
    // Missing values show as "-" in the table.
    const QString none = QStringLiteral("-");
    QList<QStringList> rows = {
        {TDeviceText::tr("Seriennummer"), info.SerialNumber},
        {TDeviceText::tr("Firmware"), info.FirmwareText},
        {TDeviceText::tr("Großer Speicher"), info.LargeMemory ? TDeviceText::tr("ja") : TDeviceText::tr("nein")},
        {TDeviceText::tr("Klimapaket"), info.HasClimate ? TDeviceText::tr("ja") : TDeviceText::tr("nein")},
        {TDeviceText::tr("Zustand"), Ctl::StateText(info.DeviceState)},
        {TDeviceText::tr("Alarme"), alarms.AnyAbove0() ? AlarmTexts(alarms).join(QStringLiteral(", ")) : none},
        {TDeviceText::tr("Akku"),
         TDeviceText::tr("%1 V, Ladestufe %2").arg(voltage, levelKnown ? QString::number(level) : none)},
        {TDeviceText::tr("Betriebsstunden"), runTime},
        {TDeviceText::tr("Gesamtvolumen"), volume},
        {TDeviceText::tr("Letzte Kalibrierung"),
         info.LastCalibration.known ? CalibrationText(info.LastCalibration) : none},
        {TDeviceText::tr("Nächste Kalibrierung"), NextCalibrationText(monitor)},
    };
    // Climate rows exist only with the climate package; a missing reading shows "-" rather than a
    // bare unit.
    if (info.HasClimate) {
        rows << QStringList{TDeviceText::tr("Temperatur"),
                            climate.Temperature.isEmpty()
                                ? none
                                : climate.Temperature + QLatin1Char(' ') + climate.TemperatureUnit}
             << QStringList{TDeviceText::tr("Feuchte"),
                            climate.Humidity.isEmpty() ? none
                                                       : climate.Humidity + QLatin1Char(' ') + climate.HumidityUnit}
             << QStringList{TDeviceText::tr("Luftdruck"),
                            climate.Pressure.isEmpty() ? none : climate.Pressure + QStringLiteral(" mbar")};
    }
    session.Out().Table(rows);
    return CtlExit::Done;
}

int RunWatch(TCtlSession &session, const TCtlArgs &args)
{
    // Without --seconds this stays -1, which WaitUntil takes as no limit; a given value is
    // multiplied by 1000, so 30 gives 30000 ms.
    int seconds = -1;
    if (!Ctl::IntOption(session, args, QStringLiteral("--seconds"), QStringLiteral("watch"), seconds))
        return CtlExit::Usage;
    TDeviceMonitor &monitor = session.Monitor();
    QJsonArray events;
    TCtlOutput &out = session.Out();
    // event either queues a JSON object with time and kind added, or prints a time-stamped line at
    // once; JSON output is one document at the end, not a stream.
    const auto event = [&](const QString &kind, const QJsonObject &fields, const QString &line) {
        if (out.Json()) {
            QJsonObject o = fields;
            o.insert(QStringLiteral("time"), Now());
            o.insert(QStringLiteral("event"), kind);
            events.append(o);
        } else {
            out.Line(Now() + QLatin1Char(' ') + line);
        }
    };
    QObject context;
    QObject::connect(&monitor, &TDeviceMonitor::stateChanged, &context, [&](int state) {
        event(QStringLiteral("state"),
              {{QStringLiteral("state"), state}, {QStringLiteral("state_name"), Ctl::StateKey(state)}},
              TDeviceText::tr("Zustand %1").arg(Ctl::StateText(state)));
    });
    QObject::connect(&monitor, &TDeviceMonitor::deviceMessage, &context, [&](const QString &text, bool damaged) {
        event(QStringLiteral("message"), {{QStringLiteral("text"), text}, {QStringLiteral("damaged"), damaged}},
              (damaged ? TDeviceText::tr("Meldung (gestört): %1") : TDeviceText::tr("Meldung: %1")).arg(text));
    });
    QObject::connect(&monitor, &TDeviceMonitor::alarmsChanged, &context, [&](const TAlarmWords &w, bool) {
        const QStringList texts = AlarmTexts(w);
        event(QStringLiteral("alarms"),
              {{QStringLiteral("alarms"), AlarmObject(w)},
               {QStringLiteral("alarm_texts"), QJsonArray::fromStringList(texts)}},
              texts.isEmpty() ? TDeviceText::tr("keine Alarme")
                              : TDeviceText::tr("Alarme: %1").arg(texts.join(QStringLiteral(", "))));
    });
    // the state as it is now, then every change
    const int shown = monitor.ShownState();
    // A negative value means the monitor shows no state yet, so no opening event is written.
    if (shown >= 0)
        event(QStringLiteral("state"),
              {{QStringLiteral("state"), shown}, {QStringLiteral("state_name"), Ctl::StateKey(shown)}},
              TDeviceText::tr("Zustand %1").arg(Ctl::StateText(shown)));
    // The monitor's own polling runs only for the watch, so changes are read from the pump; it is
    // switched off again before the result is written.
    session.SetPolling(true);
    // Ctrl+C ends this wait through stopOnInterrupt and counts as a normal end: the result is
    // written and the exit code is Done unless the link was lost.
    session.WaitUntil([&] { return session.LinkLost(); }, seconds < 0 ? -1 : seconds * 1000);
    session.SetPolling(false);
    // The document is written even after a lost link, so the events gathered so far are kept; the
    // error follows on stderr.
    if (out.Json())
        out.Document(
            {{QStringLiteral("serial_number"), monitor.DeviceInfo().SerialNumber}, {QStringLiteral("events"), events}});
    if (session.LinkLost()) {
        out.Error(TDeviceText::tr("Verbindung zur Sorvex verloren"));
        return CtlExit::NoPump;
    }
    return CtlExit::Done;
}

int RunClockSync(TCtlSession &session, const TCtlArgs &)
{
    // One PC time is taken before both writes; date is sent first and awaited, then time.
    const QDateTime now = QDateTime::currentDateTime();
    // the same writes as the device settings window's "PC time" button
    const DeviceCommand date =
        DeviceCommand(QStringLiteral("SSD")).text(TDeviceText::tr("Datum"), FormatDeviceDate(now.date()));
    const DeviceCommand time =
        DeviceCommand(QStringLiteral("SST")).text(TDeviceText::tr("Uhrzeit"), FormatDeviceTime(now.time()));
    QString answer;
    for (const DeviceCommand &c : {date, time}) {
        // A command DeviceCommand rejected is reported with its own error before it is sent; when
        // the time fails, the date may already be set on the pump.
        if (!c.ok()) {
            session.Out().Error(c.error());
            return CtlExit::Failed;
        }
        if (const int rc = session.Ask(ClientId::DeviceSettings, c.command(), answer); rc != CtlExit::Done)
            return rc;
    }
    // The reported time is the PC time taken before sending, to the second.
    const QString set = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (session.Out().Json())
        session.Out().Document(
            {{QStringLiteral("serial_number"), session.DeviceInfo().SerialNumber}, {QStringLiteral("clock"), set}});
    else
        session.Out().Line(
            TDeviceText::tr("Uhr der Sorvex %1 gestellt auf %2").arg(session.DeviceInfo().SerialNumber, set));
    return CtlExit::Done;
}

QString DiagnosisKey(TPortDiagnosis::Kind kind)
{
    // English keys of the diagnosis kinds for JSON; a value outside the switch gives an empty key.
    switch (kind) {
    case TPortDiagnosis::NoPermission: return QStringLiteral("permission");
    case TPortDiagnosis::AdapterClaimed: return QStringLiteral("claimed");
    case TPortDiagnosis::ModemManager: return QStringLiteral("modemmanager");
    case TPortDiagnosis::PortBusy: return QStringLiteral("busy");
    case TPortDiagnosis::NoAdapter: return QStringLiteral("no_adapter");
    }
    return QString();
}

// The port diagnoses the program tells in its system messages: per port what stands in its way,
// and what concerns the system as a whole (brltty, no adapter at all) after the list.
int RunPorts(TCtlSession &session, const TCtlArgs &)
{
    // Lists the serial ports with their diagnoses: those the system-wide check names for a port,
    // else those of trying to open it.
    const QList<TComPortList> ports = TfRS232::SystemSerialPorts();
    const QList<TPortDiagnosis> system = DiagnosePorts();
    QJsonArray list;
    QList<QStringList> rows = {{TDeviceText::tr("Anschluss"), TDeviceText::tr("Beschreibung"),
                                TDeviceText::tr("Kennung"), TDeviceText::tr("Pumpenadapter"),
                                TDeviceText::tr("Befund")}};
    for (const TComPortList &p : ports) {
        // Four lowercase hex digits each: vendor 0x1a and product 0x2b3 give "001a:02b3"; empty
        // when either id is missing.
        const QString id = p.HasVendorId && p.HasProductId ? QStringLiteral("%1:%2")
                                                                 .arg(p.VendorId, 4, 16, QLatin1Char('0'))
                                                                 .arg(p.ProductId, 4, 16, QLatin1Char('0'))
                                                           : QString();
        // The system location is preferred over the port name, so the diagnoses below match by
        // device path.
        const QString location = p.SystemLocation.isEmpty() ? p.Port : p.SystemLocation;
        QList<TPortDiagnosis> own;
        // A system-wide diagnosis belongs to this port when both sides map to the same
        // PortDevicePath.
        for (const TPortDiagnosis &d : system)
            if (!d.port.isEmpty() && PortDevicePath(d.port) == PortDevicePath(location))
                own << d;
        // Only a port without such a diagnosis is tested by DiagnosePortOpen.
        if (own.isEmpty())
            own = DiagnosePortOpen(location);
        bool usable = true;
        QStringList keys, texts;
        for (const TPortDiagnosis &d : own) {
            // A ModemManager diagnosis alone leaves the port usable; any other kind marks it
            // unusable.
            if (d.kind != TPortDiagnosis::ModemManager)
                usable = false;
            keys << DiagnosisKey(d.kind);
            texts << d.text;
        }
        const QString diagnosis = texts.join(QLatin1Char(' '));
        // problem carries only the first kind's key, while diagnosis joins all texts with spaces.
        list.append(
            QJsonObject{{QStringLiteral("port"), location},
                        {QStringLiteral("description"), p.PBeschr},
                        {QStringLiteral("manufacturer"), p.Manufacturer},
                        {QStringLiteral("usb_id"), id.isEmpty() ? QJsonValue() : QJsonValue(id)},
                        {QStringLiteral("pump_adapter"), IsPumpAdapter(p)},
                        {QStringLiteral("usable"), usable},
                        {QStringLiteral("problem"), keys.isEmpty() ? QJsonValue() : QJsonValue(keys.first())},
                        {QStringLiteral("diagnosis"), diagnosis.isEmpty() ? QJsonValue() : QJsonValue(diagnosis)}});
        rows << QStringList{location, p.PBeschr, id.isEmpty() ? QStringLiteral("-") : id,
                            IsPumpAdapter(p) ? TDeviceText::tr("ja") : TDeviceText::tr("nein"),
                            diagnosis.isEmpty() ? TDeviceText::tr("frei") : diagnosis};
    }
    QJsonArray general;
    QStringList generalTexts;
    // Diagnoses without a port concern the system as a whole; they follow the port list, in JSON
    // under system.
    for (const TPortDiagnosis &d : system) {
        if (!d.port.isEmpty())
            continue;
        general.append(
            QJsonObject{{QStringLiteral("problem"), DiagnosisKey(d.kind)}, {QStringLiteral("diagnosis"), d.text}});
        generalTexts << d.text;
    }
    if (session.Out().Json()) {
        session.Out().Document({{QStringLiteral("ports"), list}, {QStringLiteral("system"), general}});
        return CtlExit::Done;
    }
    // With no ports at all, one line replaces the whole table, header included; system diagnoses
    // are printed either way.
    if (ports.isEmpty())
        session.Out().Line(TDeviceText::tr("keine seriellen Anschlüsse gefunden"));
    else
        session.Out().Table(rows);
    for (const QString &text : generalTexts)
        session.Out().Line(text);
    return CtlExit::Done;
}
} // namespace

namespace Ctl {
int ReadCalibration(TCtlSession &session)
{
    TDeviceMonitor &monitor = session.Monitor();
    // Counts calibrationChanged signals and waits for two, one per query queued; any two signals
    // pass, whichever query they come from.
    int answers = 0;
    QObject context;
    QObject::connect(&monitor, &TDeviceMonitor::calibrationChanged, &context, [&] { ++answers; });
    monitor.QueueCommand(ClientId::Monitor, QStringLiteral("GCL"), 0);
    monitor.QueueCommand(ClientId::Monitor, QStringLiteral("GCD"), 0);
    session.WaitUntil([&] { return answers >= 2 || session.LinkLost(); }, TCtlSession::AnswerTimeoutMs);
    if (session.LinkLost()) {
        session.Out().Error(TDeviceText::tr("Verbindung zur Sorvex verloren"));
        return CtlExit::NoPump;
    }
    if (answers < 2) {
        session.Out().Error(TDeviceText::tr("die Sorvex beantwortet die Frage nach ihrer Kalibrierung nicht"));
        return CtlExit::Failed;
    }
    return CtlExit::Done;
}

int UsageError(TCtlSession &session, const QString &text, const QString &commandName)
{
    session.Out().Error(text);
    // The help hint goes straight to stderr without the program-name prefix that Error adds.
    std::fputs(
        (TDeviceText::tr("Hilfe: sorvexctl %1 --help").arg(commandName) + QLatin1Char('\n')).toUtf8().constData(),
        stderr);
    return CtlExit::Usage;
}

bool IntOption(TCtlSession &session, const TCtlArgs &args, const QString &name, const QString &commandName, int &value)
{
    // An absent option leaves value untouched and is no error, so callers preset the default
    // (RunWatch: -1).
    if (!args.values.contains(name))
        return true;
    bool ok = false;
    const int v = args.value(name).trimmed().toInt(&ok);
    // Negative numbers are refused like non-numbers, so "--seconds -5" is a usage error and -1 can
    // only come from leaving the option out.
    if (!ok || v < 0) {
        UsageError(session, TDeviceText::tr("%1 braucht eine ganze Zahl, nicht \"%2\"").arg(name, args.value(name)),
                   commandName);
        return false;
    }
    value = v;
    return true;
}

bool DeviceNumber(const QString &text, double &value)
{
    QString t = text.trimmed();
    // A decimal comma becomes a point first, so "21,5" reads as 21.5; blank text is never a
    // number.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

QString StateText(int state)
{
    // the state texts of the main window's state field
    switch (state) {
    // Uses the main window's translation context, so these texts follow that window's
    // translations; any state not listed is shown as its number, e.g. 3 gives "3".
    case 1: return QCoreApplication::translate("TForm1", "Service-Modus");
    case 2: return QCoreApplication::translate("TForm1", "Konfiguration");
    case 4: return QCoreApplication::translate("TForm1", "Bereit");
    case 8: return QCoreApplication::translate("TForm1", "Probenahme");
    case 16: return QCoreApplication::translate("TForm1", "Bereitschaft");
    case 32: return QCoreApplication::translate("TForm1", "Initialisierung");
    case 64: return QCoreApplication::translate("TForm1", "Ausschalten");
    case 128: return QCoreApplication::translate("TForm1", "Firmwareaktualisierung");
    default: return QString::number(state);
    }
}

QString StateKey(int state)
{
    // The same states as StateText under English keys; any other value, e.g. 3, gives "unknown".
    switch (state) {
    case 1: return QStringLiteral("service");
    case 2: return QStringLiteral("configuration");
    case 4: return QStringLiteral("ready");
    case 8: return QStringLiteral("sampling");
    case 16: return QStringLiteral("standby");
    case 32: return QStringLiteral("initialisation");
    case 64: return QStringLiteral("switching_off");
    case 128: return QStringLiteral("firmware_upgrade");
    default: return QStringLiteral("unknown");
    }
}
} // namespace Ctl

void AddDeviceCommands(QList<TCtlCommand> &table)
{
    // Appends ports, info, watch and clock sync in that order; only ports runs without connecting
    // to the pump.
    TCtlCommand ports;
    ports.name = QStringLiteral("ports");
    // The text stays German here and is only marked for translation in the "sorvexctl" context.
    ports.description = QT_TRANSLATE_NOOP(
        "sorvexctl", "die seriellen Anschlüsse, welcher der Pumpenadapter ist und warum einer nicht nutzbar ist");
    ports.needsPump = false;
    ports.run = RunPorts;
    table << ports;

    TCtlCommand info;
    info.name = QStringLiteral("info");
    info.description =
        QT_TRANSLATE_NOOP("sorvexctl", "Kennung, Zustand, Akku, Klimawerte, Betriebsstunden und Volumen der Pumpe");
    info.run = RunInfo;
    table << info;

    TCtlCommand watch;
    watch.name = QStringLiteral("watch");
    watch.synopsis = QStringLiteral("[--seconds N]");
    watch.description =
        QT_TRANSLATE_NOOP("sorvexctl", "eine Zeile je Zustandswechsel und Gerätemeldung, bis Strg+C oder N Sekunden");
    watch.valueOptions = {QStringLiteral("--seconds")};
    // Parses --seconds before connecting, so a bad value is a usage error without asking the pump;
    // RunWatch parses it again for its value.
    watch.check = [](TCtlSession &session, const TCtlArgs &args) {
        int seconds = 0;
        return Ctl::IntOption(session, args, QStringLiteral("--seconds"), QStringLiteral("watch"), seconds)
                   ? int(CtlExit::Done)
                   : int(CtlExit::Usage);
    };
    watch.run = RunWatch;
    table << watch;

    TCtlCommand clock;
    clock.name = QStringLiteral("clock sync");
    clock.description = QT_TRANSLATE_NOOP("sorvexctl", "Datum und Uhrzeit der Pumpe auf die des PCs stellen");
    clock.run = RunClockSync;
    table << clock;
}
