// The sampling data window.
#pragma once

// Registers the module's windows with the main window's client registry.
void RegisterSamplingDataWindows();
