// Sessions of operating settings, clock and programs of the device settings window.
#include "modules/device_settings/windows/einstellung.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfEinstellung>(data, size);
}
