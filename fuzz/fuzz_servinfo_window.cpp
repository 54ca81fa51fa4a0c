// Sessions of service information answers of the service window.
#include "windowfuzz.h"
#include "modules/service/windows/service.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfService>(data, size);
}
