// The paths of the program settings that windows and the shell read and write by name. A path
// that names no setting, or a setting of another type, raises TSettingsError only when it is
// used; every path here is therefore listed in All with the type it is read as, and a test
// resolves each one against the program's catalog.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace SettingsPath {

// General
inline constexpr QLatin1StringView ProgramLanguage{"General/ProgLang"};      // int
inline constexpr QLatin1StringView ServiceModules{"General/ServiceModules"}; // bool
inline constexpr QLatin1StringView ConfirmExit{"General/ConfirmExit"};       // bool
inline constexpr QLatin1StringView ComPort{"General/Com/ComPort"};           // string

// Calibration due: the lead time before the pump's next calibration
inline constexpr QLatin1StringView CalibrationLeadDays{"Calibration/LeadDays"};   // int
inline constexpr QLatin1StringView CalibrationLeadHours{"Calibration/LeadHours"}; // int

// Folders
inline constexpr QLatin1StringView LogFolder{"Paths/Log"};             // string
inline constexpr QLatin1StringView ConfigFolder{"Paths/Config"};       // string
inline constexpr QLatin1StringView FirmwareFile{"Paths/Firmware"};     // string
inline constexpr QLatin1StringView AdjustLogFolder{"Paths/AdjustLog"}; // string

// Sampling data export
inline constexpr QLatin1StringView SamplingOutput{"SamplingData/Output"};        // string
inline constexpr QLatin1StringView SamplingTemplate{"SamplingData/SamplingTpl"}; // string
inline constexpr QLatin1StringView SamplingLogTemplate{"SamplingData/LogTpl"};   // string
inline constexpr QLatin1StringView SamplingExtension{"SamplingData/Extension"};  // string

// Memory monitor
inline constexpr QLatin1StringView MemoryTarget{"MemoryMon/Target"};       // int
inline constexpr QLatin1StringView MemoryAddress{"MemoryMon/Address"};     // int
inline constexpr QLatin1StringView MemoryWriteValue{"MemoryMon/WriteVal"}; // int

// Long-time test
inline constexpr QLatin1StringView ControlTestCycles{"ControlTest/Cycles"};                 // int
inline constexpr QLatin1StringView ControlTestWaitTime{"ControlTest/WaitTime"};             // int
inline constexpr QLatin1StringView ControlTestFlowLimitClose{"ControlTest/FlowLimitClose"}; // float
inline constexpr QLatin1StringView ControlTestFlowLimitOpen{"ControlTest/FlowLimitOpen"};   // float
inline constexpr QLatin1StringView ControlTestPumpSetValue{"ControlTest/PumpSetValue"};     // int
inline constexpr QLatin1StringView ControlTestBufferLimit{"ControlTest/BufferLimit"};       // float
inline constexpr QLatin1StringView ControlTestFile{"ControlTest/File"};                     // string
inline constexpr QLatin1StringView ControlTestAsync{"ControlTest/Async"};                   // bool

// Window positions: one group per client number (see shell/clientid.h), keyed by these names.
inline constexpr QLatin1StringView WindowTop{"Top"};       // int
inline constexpr QLatin1StringView WindowLeft{"Left"};     // int
inline constexpr QLatin1StringView WindowWidth{"Width"};   // int
inline constexpr QLatin1StringView WindowHeight{"Height"}; // int
inline constexpr QLatin1StringView WindowOpen{"Open"};     // bool

// "WinPos/Client_<n>/", the group of a client's window position.
inline QString WindowGroup(int clientId)
{
    return QStringLiteral("WinPos/Client_%1/").arg(clientId);
}

// A key of a client's window position group.
inline QString WindowKey(int clientId, QLatin1StringView key)
{
    return WindowGroup(clientId) + key;
}

// How a path is read and written: GetInt/SetInt, GetStr/SetStr, GetBool/SetBool, GetFloat/SetFloat.
enum class Type { Int, String, Bool, Float };
struct Entry
{
    QLatin1StringView path;
    Type type;
};

// Every fixed path above with its type (the window position keys are checked per client).
inline constexpr Entry All[] = {
    {ProgramLanguage, Type::Int},
    {ServiceModules, Type::Bool},
    {ConfirmExit, Type::Bool},
    {ComPort, Type::String},
    {CalibrationLeadDays, Type::Int},
    {CalibrationLeadHours, Type::Int},
    {LogFolder, Type::String},
    {ConfigFolder, Type::String},
    {FirmwareFile, Type::String},
    {AdjustLogFolder, Type::String},
    {SamplingOutput, Type::String},
    {SamplingTemplate, Type::String},
    {SamplingLogTemplate, Type::String},
    {SamplingExtension, Type::String},
    {MemoryTarget, Type::Int},
    {MemoryAddress, Type::Int},
    {MemoryWriteValue, Type::Int},
    {ControlTestCycles, Type::Int},
    {ControlTestWaitTime, Type::Int},
    {ControlTestFlowLimitClose, Type::Float},
    {ControlTestFlowLimitOpen, Type::Float},
    {ControlTestPumpSetValue, Type::Int},
    {ControlTestBufferLimit, Type::Float},
    {ControlTestFile, Type::String},
    {ControlTestAsync, Type::Bool},
};

inline constexpr Entry WindowKeys[] = {
    {WindowTop, Type::Int},    {WindowLeft, Type::Int},  {WindowWidth, Type::Int},
    {WindowHeight, Type::Int}, {WindowOpen, Type::Bool},
};

} // namespace SettingsPath
