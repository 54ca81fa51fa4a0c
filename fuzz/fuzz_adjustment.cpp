// Sessions of adjustment answers of the adjustment window.
#include "modules/service/windows/kalib.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfKalib>(data, size);
}
