// Sessions of memory cell answers of the memory monitor.
#include "modules/control/windows/mem.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfMem>(data, size);
}
