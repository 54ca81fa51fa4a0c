// The operating settings and the clock of the device on the wire: option bits, date and time
// fields, and the read commands of one settings cycle. Plain code without widgets.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace OptionBits {
constexpr int KeySignal = 1;         // "bei Tastendruck"
constexpr int EndSignal = 2;         // "bei Ende der Probenahme"
constexpr int AlarmSignal = 4;       // "bei Alarm"
constexpr int Logging = 128;         // "Datenaufzeichnung aktiv"
constexpr int BatteryWarning = 2048; // "Warnung bei geringer Akkuladung"
// The only bits an option write carries.
constexpr int All = KeySignal | EndSignal | AlarmSignal | Logging | BatteryWarning;
} // namespace OptionBits

namespace SettingsLimits {
constexpr int LogIntervalMin = 1;
constexpr int LogIntervalMax = 240;
constexpr int MaxIntervalsCheckMin = 1;
constexpr int MaxIntervalsMin = 2;
constexpr int MaxIntervalsMax = 50;
constexpr double RefTempMin = -50.0;
constexpr double RefTempMax = 100.0;
constexpr int ShutdownModes = 4;
} // namespace SettingsLimits

// "DD.MM.YYYY" of the device; false unless all three parts convert and form a valid date.
bool ParseDeviceDate(const QString &text, QDate &date);
// "HH:MM:SS" of the device; false unless all three parts convert and form a valid time.
bool ParseDeviceTime(const QString &text, QTime &time);
QString FormatDeviceDate(const QDate &date);
QString FormatDeviceTime(const QTime &time);

// The operating settings read in every cycle, in the order they are queued; "GSJ" from
// firmware 2.1 and "GSE" from firmware 2.4.
QStringList SettingsReadCommands(bool from21, bool from24);
