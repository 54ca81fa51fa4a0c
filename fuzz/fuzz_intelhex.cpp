// Intel HEX firmware files: the image never grows beyond its 128 KiB, and an accepted image
// written out again reads back byte for byte.
#include "fuzzcheck.h"
#include "modules/service/intelhex.h"
#include "test_intelhex_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TIntelHexImage hex;
    const bool ok = hex.LoadText(FuzzBytes(data, size));
    FUZZ_CHECK(hex.Image().size() == TIntelHexImage::ImageSize);
    FUZZ_CHECK(hex.ImageEnd() >= 0 && hex.ImageEnd() <= TIntelHexImage::ImageSize);
    if (!ok) {
        FUZZ_CHECK(hex.error() != TIntelHexImage::Error::None);
        return 0;
    }
    FUZZ_CHECK(hex.error() == TIntelHexImage::Error::None);
    FUZZ_CHECK(hex.LastBlock() >= 1 && hex.LastBlock() < TIntelHexImage::ImageSize / TIntelHexImage::BlockSize);
    // Nothing above the last written address: erased flash.
    const QByteArray &image = hex.Image();
    for (int i = hex.ImageEnd(); i < image.size(); ++i)
        FUZZ_CHECK(quint8(image.at(i)) == 0xFF);

    const QByteArray written = HexWriter::DataRecords(0, image.left(hex.ImageEnd())) + HexWriter::EndRecord() + "\n";
    TIntelHexImage again;
    FUZZ_CHECK(again.LoadText(written));
    FUZZ_CHECK(again.Image() == image);
    FUZZ_CHECK(again.ImageEnd() == hex.ImageEnd());
    return 0;
}
