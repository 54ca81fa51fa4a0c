/*
 * Registers TfManuell, TfMem and TfRemote with the main window's client registry under their
 * client ids.
 */
#include "controlwindows.h"

#include "manuell.h"
#include "mem.h"
#include "remote.h"

#include "shell/windows/clientregistry.h"

void RegisterControlWindows()
{
    RegisterClientWindowClass<TfManuell>(TfManuell::ClientId);
    RegisterClientWindowClass<TfMem>(7);
    RegisterClientWindowClass<TfRemote>(11);
}
