// Device windows plug into the main window through this registry: a module registers a
// factory for its client id, and the main window's menu entry for that id creates the window
// with it. Entries without a factory stay disabled.
//
// In a module's source file:
//     #include "shell/clientregistry.h"
//     SORVEX_CLIENT_WINDOW(1, TfEinstellung);          // calls new TfEinstellung(shell, parent)
// or, with a function of your own:
//     static const bool reg = RegisterClientWindow(1, [](IShell &s, QWidget *p) { ... });
//
// The program links every module library as a whole archive, so these registrations run
// before main() even though nothing refers to them by name.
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

#define SORVEX_CLIENT_WINDOW_CAT2(a, b) a##b
#define SORVEX_CLIENT_WINDOW_CAT(a, b) SORVEX_CLIENT_WINDOW_CAT2(a, b)
#define SORVEX_CLIENT_WINDOW(id, Class)                                                            \
    static const bool SORVEX_CLIENT_WINDOW_CAT(sorvexClientWindowRegistered_, __LINE__) =          \
        RegisterClientWindow((id), [](IShell &shell, QWidget *parent) -> TQorForm * {              \
            return new Class(shell, parent);                                                       \
        })
