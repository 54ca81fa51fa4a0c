// The numbers of the program's clients: the sender of every order, the window's entry in the
// client registry and the menu, and its window position group "WinPos/Client_<n>".
// Plain numbers underneath, because orders carry their sender as a number and stored settings
// name the groups by it; a stored number must never change.
#pragma once

namespace ClientId {
enum Id : int {
    Monitor = 0,             // the main window: connection and status monitor, its own window position
    DeviceSettings = 1,      // TfEinstellung
    Counters = 2,            // TfZaehler
    FirmwareUpgrade = 3,     // TfUpdate
    SystemMessages = 4,      // TfSysMeld (a tool window the main window owns)
    TextConfig = 5,          // Tftc
    ManualControl = 6,       // TfManuell
    MemoryMonitor = 7,       // TfMem
    LongTimeTest = 8,        // TfDauertest
    Adjustment = 9,          // TfKalib
    SamplingData = 10,       // TfProbedaten
    DeviceView = 11,         // TfRemote
    ServiceInformation = 12, // TfService
    ClientCount              // number of clients, one past the last
};

constexpr bool IsValid(int id)
{
    return id >= 0 && id < ClientCount;
}
} // namespace ClientId
