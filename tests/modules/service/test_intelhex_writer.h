// Writes Intel HEX text for tests and the benchmark: data records of a chosen length, with
// extended segment address records (type 02) where the data crosses a 64 KiB boundary.
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

namespace HexWriter {

// One record line (without line end): ":" count address type data checksum, upper-case digits.
inline QByteArray Record(int type, int address, const QByteArray &data)
{
    QByteArray raw;
    raw.append(char(data.size()));
    raw.append(char((address >> 8) & 0xFF));
    raw.append(char(address & 0xFF));
    raw.append(char(type));
    raw.append(data);
    int sum = 0;
    for (char c : raw)
        sum += quint8(c);
    raw.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    return ":" + raw.toHex().toUpper();
}

inline QByteArray EndRecord()
{
    return Record(0x01, 0, QByteArray());
}

inline QByteArray SegmentRecord(int segment)
{
    QByteArray d;
    d.append(char((segment >> 8) & 0xFF));
    d.append(char(segment & 0xFF));
    return Record(0x02, 0, d);
}

// Records for data placed at start, recordSize bytes each; a segment record (base = 64 KiB
// multiple) precedes the first record of every 64 KiB window above the first.
inline QByteArray DataRecords(int start, const QByteArray &data, int recordSize = 16, const char *lineEnd = "\n")
{
    QByteArray out;
    int segmentBase = 0;
    for (int off = 0; off < data.size(); off += recordSize) {
        const int addr = start + off;
        const int n = qMin(recordSize, int(data.size()) - off);
        const int window = (addr >> 16) << 16;
        if (window != segmentBase) {
            segmentBase = window;
            out += SegmentRecord(segmentBase >> 4) + lineEnd;
        }
        out += Record(0x00, addr - segmentBase, data.mid(off, n)) + lineEnd;
    }
    return out;
}

// A whole file: the data from address start and the end record.
inline QByteArray File(int start, const QByteArray &data, int recordSize = 16, const char *lineEnd = "\n")
{
    return DataRecords(start, data, recordSize, lineEnd) + EndRecord() + lineEnd;
}

// Pseudo-random bytes that are reproducible from the seed.
inline QByteArray Pattern(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char(gen.bounded(256));
    return out;
}

} // namespace HexWriter
