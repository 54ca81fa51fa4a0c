// Intel HEX reader for firmware files: builds the 128 KiB memory image that the loader receives.
//
// Only the record types the pump's firmware files use are accepted: 00 data, 01 end of file and
// 02 extended segment address. Unused bytes of the image stay 0xFF (erased flash).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class TIntelHexImage
{
public:
    static constexpr int ImageSize = 131072; // addresses 0 .. 1FFFF
    static constexpr int BlockSize = 256;    // the loader writes the image in blocks of this size

    enum class Error {
        None,
        CannotOpen,        // the file could not be opened
        BadLine,           // too short, even length, wrong checksum or byte count, bad type 02
        InvalidCharacters, // no ":" at the start or a character that is not a hex digit
        UnsupportedRecord, // a record type other than 00, 01, 02
        OutsideImage,      // a data record that does not fit into the image
        TooSmall,          // the data ends within the first block: nothing the loader could take
    };

    TIntelHexImage();

    // Reads the file as text. Returns false and sets error()/errorLine() when it is rejected.
    // The image is rebuilt from scratch at every call.
    bool LoadFile(const QString &fileName);
    bool Load(QIODevice &device);
    bool LoadText(const QByteArray &text);

    Error error() const { return FError; }
    int errorLine() const { return FErrorLine; }       // 1-based line of the fault, 0 if none
    int errorAddress() const { return FErrorAddress; } // for OutsideImage: the record's start

    const QByteArray &Image() const { return FImage; }
    // One past the highest address written by a data record; 0 when nothing was read.
    int ImageEnd() const { return FImageEnd; }
    // The number of the last block holding data: ceil(image end / 256) - 1 (-1 when empty).
    int LastBlock() const { return LastBlockFor(FImageEnd); }
    int SegmentBase() const { return FSegmentBase; }

    static int LastBlockFor(int imageEnd) { return (imageEnd + BlockSize - 1) / BlockSize - 1; }

private:
    void clear();
    bool fail(Error error, int line);
    // Handles one line; returns 1 to go on, 0 at the end-of-file record, -1 when rejected.
    int readLine(const QByteArray &line, int lineNo);

    QByteArray FImage;
    int FImageEnd = 0;
    int FSegmentBase = 0;
    Error FError = Error::None;
    int FErrorLine = 0;
    int FErrorAddress = 0;
};
