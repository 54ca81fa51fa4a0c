// The direct-control windows: manual control, device view, memory monitor.
#pragma once

// Registers the module's windows with the main window's client registry.
void RegisterControlWindows();
