// The device settings window.
#pragma once

// Registers the module's windows with the main window's client registry.
void RegisterDeviceSettingsWindows();
