// The service and adjustment windows: firmware upgrade, text configuration, service information,
// counters, adjustment, long-time test.
#pragma once

// Registers the module's windows with the main window's client registry.
void RegisterServiceWindows();
