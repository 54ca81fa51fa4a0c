/*
 * Turns text into RTF. RtfEscape maps each UTF-16 code unit of a string to RTF body bytes.
 * ColoredLinesToRtf first collects every distinct line colour into a colour table, then writes the
 * header, that table and one paragraph per line. Each paragraph uses the escaped text and refers
 * to its colour by index. The colours must all be known before any output, because the colour
 * table comes ahead of the body.
 */
#include "rtfwriter.h"

QByteArray RtfEscape(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        // These three characters are RTF syntax, so each is written with a leading backslash.
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (u == '\r' || u == '\n') {
            out += "\\line ";
        } else {
            // RTF wants the code unit as a signed 16-bit number, followed by one fallback character
            out += "\\u";
            out += QByteArray::number(int(qint16(u)));
            out += '?';
        }
    }
    return out;
}

QByteArray ColoredLinesToRtf(const QList<TColoredLine> &lines, const QString &fontFamily, int pointSize)
{
    QList<QRgb> table;
    auto colorIndex = [&table](const QColor &c) {
        // An invalid colour counts as black. Alpha is masked off, so colours that differ only in
        // alpha share one table entry.
        const QRgb rgb = (c.isValid() ? c : QColor(Qt::black)).rgb() & 0xFFFFFF;
        int idx = table.indexOf(rgb);
        if (idx < 0) {
            table.append(rgb);
            idx = table.size() - 1;
        }
        return idx + 1; // entry 0 of the colour table is the automatic colour
    };
    // Every index is computed before the header is written, because the colour table has to be
    // complete there.
    QList<int> indices;
    indices.reserve(lines.size());
    for (const auto &line : lines)
        indices.append(colorIndex(line.color));

    QByteArray rtf;
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    rtf += "{\\fonttbl{\\f0\\fnil\\fcharset0 " + RtfEscape(fontFamily) + ";}}\r\n";
    // The lone ";" after \colortbl is the empty automatic entry 0, which is why colorIndex adds 1.
    rtf += "{\\colortbl ;";
    for (QRgb rgb : table)
        rtf += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
               + QByteArray::number(qBlue(rgb)) + ";";
    rtf += "}\r\n";
    // \fs counts half-points, so the default 9 pt becomes \fs18.
    rtf += "\\viewkind4\\pard\\f0\\fs" + QByteArray::number(pointSize * 2) + "\r\n";
    for (int i = 0; i < lines.size(); ++i) {
        // The space ends the \cf control word, so line text starting with a digit is not read as
        // part of the colour number.
        rtf += "\\cf" + QByteArray::number(indices[i]) + " ";
        rtf += RtfEscape(lines[i].text);
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}
