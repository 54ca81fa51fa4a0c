// Sessions of counter answers of the counters window.
#include "modules/service/windows/zaehler.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfZaehler>(data, size);
}
