// Workbook templates from anywhere: the bytes of the file as they are.
#include "workbookfuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnsureCoreApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckTemplate(FuzzWriteFile(QStringLiteral("fuzz.xlsx"), FuzzBytes(data, size)));
    return 0;
}
