/*
 * Every module's device windows are registered by calling each module's own registration function
 * in turn.
 */
#include "modulewindows.h"

#include "modules/control/windows/controlwindows.h"
#include "modules/device_settings/windows/devicesettingswindows.h"
#include "modules/sampling_data/windows/samplingdatawindows.h"
#include "modules/service/windows/servicewindows.h"

void RegisterModuleWindows()
{
    RegisterDeviceSettingsWindows();
    RegisterSamplingDataWindows();
    RegisterServiceWindows();
    RegisterControlWindows();
}
