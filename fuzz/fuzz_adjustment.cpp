// Sessions of adjustment answers of the adjustment window.
#include "windowfuzz.h"
#include "modules/service/windows/kalib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfKalib>(data, size);
}
