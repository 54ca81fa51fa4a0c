/*
 * Registers six service windows with the client registry, each under its client number; TfKalib
 * takes its number from its own ClientId constant.
 */
#include "servicewindows.h"

#include "dauertest.h"
#include "kalib.h"
#include "service.h"
#include "tc.h"
#include "update.h"
#include "zaehler.h"

#include "shell/windows/clientregistry.h"

void RegisterServiceWindows()
{
    RegisterClientWindowClass<TfZaehler>(2);
    RegisterClientWindowClass<TfUpdate>(3);
    RegisterClientWindowClass<Tftc>(5);
    RegisterClientWindowClass<TfDauertest>(8);
    RegisterClientWindowClass<TfKalib>(TfKalib::ClientId);
    RegisterClientWindowClass<TfService>(12);
}
