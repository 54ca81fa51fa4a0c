// Device windows plug into the main window through this registry: a module registers a
// factory for its client id, and the main window's menu entry for that id creates the window
// with it. Entries without a factory stay disabled.
//
// Each module's windows library has one function that registers its windows, e.g.
//     void RegisterControlWindows()
//     {
//         RegisterClientWindowClass<TfManuell>(TfManuell::ClientId);   // new TfManuell(shell, parent)
//     }
// and the program calls them all from RegisterModuleWindows() (src/app/modulewindows.cpp) before
// the main window is built. Nothing registers itself from a static initialiser.
#pragma once

#include <functional>

class IShell;
class QWidget;
class TQorForm;

using TClientWindowFactory = std::function<TQorForm *(IShell &shell, QWidget *parent)>;

// Registers (or replaces) the factory for a client id 0..12; false for an id out of range.
bool RegisterClientWindow(int clientId, TClientWindowFactory factory);
// Removes the factory of a client id (tests).
void UnregisterClientWindow(int clientId);
// The factory for a client id, or an empty function.
TClientWindowFactory ClientWindowFactory(int clientId);
bool HasClientWindow(int clientId);

// Registers a window class that is built as new Class(shell, parent).
template <class Class> bool RegisterClientWindowClass(int clientId)
{
    return RegisterClientWindow(clientId,
                                [](IShell &shell, QWidget *parent) -> TQorForm * { return new Class(shell, parent); });
}
