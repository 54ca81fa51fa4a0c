// Sessions of display and key answers of the device view.
#include "modules/control/windows/remote.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfRemote>(data, size);
}
