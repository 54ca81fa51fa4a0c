// Sessions of answers of the manual control window.
#include "modules/control/windows/manuell.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfManuell>(data, size);
}
