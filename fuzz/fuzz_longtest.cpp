// Sessions of answers of the long-time test window.
#include "modules/service/windows/dauertest.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfDauertest>(data, size);
}
