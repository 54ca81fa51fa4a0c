/*
 * Makes the device settings window known to the shell under its client id.
 */
#include "devicesettingswindows.h"

#include "einstellung.h"

#include "shell/windows/clientregistry.h"

void RegisterDeviceSettingsWindows()
{
    RegisterClientWindowClass<TfEinstellung>(TfEinstellung::ClientId);
}
