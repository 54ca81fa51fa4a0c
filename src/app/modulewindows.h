// The device windows of every module the program is built with.
#pragma once

// Registers the windows of every module with the main window's client registry; called once
// before the main window is built.
void RegisterModuleWindows();
