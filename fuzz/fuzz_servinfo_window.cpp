// Sessions of service information answers of the service window.
#include "modules/service/windows/service.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return WindowFuzz::Run<TfService>(data, size);
}
