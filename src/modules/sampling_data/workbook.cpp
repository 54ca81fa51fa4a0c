/*
 * Fills the first worksheet of a spreadsheet package (a template read from disk, or a blank
 * workbook built in memory) with cells, and saves the result under a new name. openTemplate and
 * openBlank both end in Impl::loadPackage. It checks the zip and reads the content types, the root
 * relationships, the workbook and its relationships. It then finds the first worksheet and records
 * byte offsets of its sheetData, dimension, rows, cells, formulas and cached values by means of
 * XmlScan. The set methods and writeBlock put cells into a map of rows sorted by row and column,
 * and TCellBlock lets a caller escape a rectangle of values ahead and copy it in at once. saveAs
 * then rebuilds the sheet by splicing copied template cells and generated cells into the original
 * part, fixes the content types, leaves out the calculation chain, deflates the changed parts
 * afresh and copies every other part over still compressed. Each open resets all state, and cell
 * writes fail until an open has succeeded.
 */
#include "workbook.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// Kinds shared by TCellBlock values and Impl cells; KindTemplate marks a cell taken from the
// template, whose XML is copied from the sheet part instead of being generated.
enum CellKind : quint8 { KindEmpty = 0, KindText, KindInteger, KindNumber, KindTemplate };

// Namespaces accepted for the r:id attribute of a sheet element in parseWorkbook; a workbook in
// either the transitional or the strict form yields its sheet ids.
const QString RelTransitional = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString RelStrict = QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships");

// Workbook part content types: loadPackage accepts the four workbook and template types, refuses
// TypeBinary with its own message, and buildContentTypes writes TypeWorkbook or TypeWorkbookMacro,
// so a template package is saved as an ordinary workbook.
const QString TypeWorkbook =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
const QString TypeWorkbookMacro = QStringLiteral("application/vnd.ms-excel.sheet.macroEnabled.main+xml");
const QString TypeTemplate =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml");
const QString TypeTemplateMacro = QStringLiteral("application/vnd.ms-excel.template.macroEnabled.main+xml");
const QString TypeBinary = QStringLiteral("application/vnd.ms-excel.sheet.binary.macroEnabled.main");

// Parts we parse are read whole; a template part beyond this is not a plausible workbook.
constexpr qint64 MaxParsedPartSize = 512LL * 1024 * 1024;

// ---------------------------------------------------------------------------------------------
// Text escaping for element content. Characters that XML 1.0 does not allow are dropped; a
// carriage return and a literal "_xHHHH_" are written in the spreadsheet's own escape form,
// because a reader would otherwise fold the CR into a line feed or decode the sequence.

inline bool isHexDigit(char16_t c)
{
    // ASCII hex digits only; used to recognise the spreadsheet's "_xHHHH_" escape in text.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool isXmlSpace(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Appends the escaped UTF-8 text; returns true when it needs xml:space="preserve".
bool appendEscapedText(QByteArray &out, QStringView text)
{
    // Text is cut to MaxTextLength UTF-16 units; when the last kept unit is a high surrogate the
    // cut moves one unit earlier so that a character is never split in half.
    if (text.size() > TWorkbookWriter::MaxTextLength) {
        qsizetype n = TWorkbookWriter::MaxTextLength;
        if (text.at(n - 1).isHighSurrogate())
            --n;
        text = text.left(n);
    }
    const qsizetype start = out.size();
    // Worst case of 7 bytes per UTF-16 unit ("_x000D_" and "_x005F_" are 7, UTF-8 needs at most 3
    // per unit or 4 per pair); the bytes are written through a raw pointer and the array is shrunk
    // afterwards.
    out.resize(start + text.size() * 7);
    char *p = out.data() + start;
    const char16_t *s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            switch (u) {
            case '&':
                std::memcpy(p, "&amp;", 5);
                p += 5;
                break;
            case '<':
                std::memcpy(p, "&lt;", 4);
                p += 4;
                break;
            case '>':
                std::memcpy(p, "&gt;", 4);
                p += 4;
                break;
            case '\r':
                std::memcpy(p, "_x000D_", 7);
                p += 7;
                break;
            case '\t':
            case '\n': *p++ = char(u); break;
            case '_':
                // A literal "_x0041_" would be read back as "A"; writing its underscore as
                // "_x005F_" gives "_x005F_x0041_", which a reader decodes back to the original
                // seven characters.
                if (i + 6 < n && s[i + 1] == 'x' && isHexDigit(s[i + 2]) && isHexDigit(s[i + 3]) && isHexDigit(s[i + 4])
                    && isHexDigit(s[i + 5]) && s[i + 6] == '_') {
                    std::memcpy(p, "_x005F_", 7);
                    p += 7;
                } else {
                    *p++ = '_';
                }
                break;
            default:
                // Code units below 0x20 other than tab, line feed and carriage return are dropped
                // without output.
                if (u >= 0x20)
                    *p++ = char(u);
                break; // other control characters are not allowed in XML
            }
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u)) {
            // A high surrogate followed by a low one becomes one 4-byte UTF-8 sequence and both
            // units are consumed; a high surrogate without its partner is dropped.
            if (i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                const char32_t cp = QChar::surrogateToUcs4(u, s[i + 1]);
                ++i;
                *p++ = char(0xF0 | (cp >> 18));
                *p++ = char(0x80 | ((cp >> 12) & 0x3F));
                *p++ = char(0x80 | ((cp >> 6) & 0x3F));
                *p++ = char(0x80 | (cp & 0x3F));
            }
        } else if (QChar::isLowSurrogate(u) || u == 0xFFFE || u == 0xFFFF) {
            // unpaired surrogate or non-character: not allowed
        } else {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        }
    }
    // Shrinks the array to the bytes actually written, which removes the unused part of the
    // worst-case reservation.
    out.resize(p - out.constData());
    // Leading or trailing whitespace is tested on the (possibly cut) input, so " a" or "a\n"
    // returns true and the caller writes xml:space="preserve"; empty text returns false.
    return n > 0 && (isXmlSpace(s[0]) || isXmlSpace(s[n - 1]));
}

// Attribute values we write ourselves (sheet name of the blank workbook, part names).
QByteArray escapeAttribute(QStringView text)
{
    // Runs the element escaping first, then turns the double quote, tab and line feed into
    // references, because a reader normalises tab and line feed in an attribute value to spaces.
    QByteArray out;
    appendEscapedText(out, text);
    out.replace('"', "&quot;");
    out.replace('\t', "&#9;");
    out.replace('\n', "&#10;");
    return out;
}

// "A1" style reference; returns the number of characters written (at most 10).
int formatReference(char *buf, int col, int row)
{
    // Column letters in bijective base 26, built from the last letter backwards: col 28 gives 'B'
    // (27 % 26 = 1), then c = 27 / 26 = 1 gives 'A', so the reference for row 7 is "AB7".
    char letters[4];
    int n = 0;
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters[n++] = char('A' + (c - 1) % 26);
    int len = 0;
    while (n > 0)
        buf[len++] = letters[--n];
    const auto res = std::to_chars(buf + len, buf + len + 8, row);
    return int(res.ptr - buf);
}

// Column number of the letters at the start of a cell reference; 0 when there are none.
int parseReferenceColumn(QStringView ref)
{
    // Reads letters case-insensitively until the first non-letter: "AB12" gives A = 1, then 1 * 26
    // + 2 = 28. A value beyond MaxColumns returns 0, which callers treat as out of range.
    int col = 0;
    for (QChar ch : ref) {
        const char16_t c = ch.unicode();
        if (c >= 'A' && c <= 'Z')
            col = col * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            col = col * 26 + (c - 'a' + 1);
        else
            break;
        if (col > TWorkbookWriter::MaxColumns)
            return 0;
    }
    return col;
}

// Numbers always with a decimal point, whatever the locale of the process.
int formatNumber(char *buf, double value, int decimals)
{
    // decimals >= 0 gives fixed notation with that many digits (5.5 with 2 gives "5.50"); -1 gives
    // the shortest text that reads back to the same double. std::to_chars ignores the locale, and
    // callers pass a buffer of at least 360 bytes.
    std::to_chars_result res;
    if (decimals >= 0)
        res = std::to_chars(buf, buf + 360, value, std::chars_format::fixed, decimals);
    else
        res = std::to_chars(buf, buf + 360, value);
    return int(res.ptr - buf);
}

inline void appendInt(QByteArray &out, qint64 value)
{
    // 24 bytes hold any qint64 in decimal, sign included.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr - buf);
}

// ---------------------------------------------------------------------------------------------
// QXmlStreamReader over the bytes of a part, with byte offsets of the elements. The reader
// counts characters (UTF-16 units); the splicing works on the original bytes.

class XmlScan
{
public:
    // The reader is given the bytes behind a leading UTF-8 byte order mark, while FBase makes
    // every offset count from the start of the whole part, which the splices need.
    explicit XmlScan(const QByteArray &doc) : FDoc(doc)
    {
        FBase = doc.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        FByte = FBase;
        reader.addData(QByteArray::fromRawData(doc.constData() + FBase, doc.size() - FBase));
    }

    // Byte offset just behind the current start or end tag.
    qsizetype pos()
    {
        // Converts the reader's UTF-16 character offset into a byte offset by walking UTF-8 lead
        // bytes onward from the last answer; a 4-byte sequence counts as two units. The walk only
        // goes forward, so calls must follow the document order.
        const qint64 target = reader.characterOffset();
        while (FChar < target && FByte < FDoc.size()) {
            const uchar b = uchar(FDoc.at(FByte));
            const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            FChar += len == 4 ? 2 : 1;
            FByte += len;
        }
        return FByte;
    }
    // Byte offset of the "<" that opens the current start tag; '<' cannot occur inside a tag.
    qsizetype elementStart() { return FDoc.lastIndexOf('<', pos() - 1); }

    // Callers drive this reader themselves and ask pos() or elementStart() right after a start or
    // end token.
    QXmlStreamReader reader;

private:
    // Held by reference: the byte array must outlive the scan, and the offsets refer to its bytes.
    const QByteArray &FDoc;
    qsizetype FBase = 0;
    qsizetype FByte = 0;
    qint64 FChar = 0;
};

QString prefixOf(QStringView qualifiedName)
{
    // "x:worksheet" gives "x:" with the colon, so that the result can be put straight in front of
    // a new element name; an unprefixed name gives an empty string.
    const qsizetype colon = qualifiedName.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : qualifiedName.left(colon + 1).toString();
}

bool isUtf8Part(const QByteArray &bytes)
{
    // Refuses UTF-16 parts (byte order mark, or a zero second byte as in a UTF-16 "<"), then
    // decodes as UTF-8 and fails on any invalid sequence, because XmlScan maps offsets by UTF-8
    // lead bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || (bytes.size() > 1 && bytes.at(1) == 0))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString ignored = decoder.decode(bytes);
    Q_UNUSED(ignored);
    return !decoder.hasError();
}

// start and end are byte offsets of the whole element in the relationships part, so that the
// element can be cut out with a splice; end stays -1 until its end tag is seen.
struct Relationship
{
    QString id;
    QString type;
    QString target;
    bool external = false;
    qsizetype start = -1;
    qsizetype end = -1;
};

// Takes every depth-2 element named Relationship, whatever the root is called. For a self-closing
// element the reader reports the end token at the same place, so end falls just behind "/>".
bool parseRelationships(const QByteArray &xml, QList<Relationship> &rels, QString &error)
{
    XmlScan scan(xml);
    auto &r = scan.reader;
    int depth = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2 && r.name() == QLatin1String("Relationship")) {
                Relationship rel;
                const auto a = r.attributes();
                rel.id = a.value(QLatin1String("Id")).toString();
                rel.type = a.value(QLatin1String("Type")).toString();
                rel.target = a.value(QLatin1String("Target")).toString();
                rel.external =
                    a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0;
                rel.start = scan.elementStart();
                rels.append(rel);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The end offset goes to the last relationship taken, which is the one whose start tag
            // came just before this end tag at the same depth.
            if (depth == 2 && r.name() == QLatin1String("Relationship") && !rels.isEmpty())
                rels.last().end = scan.pos();
            --depth;
        }
    }
    if (r.hasError()) {
        error = r.errorString();
        return false;
    }
    return true;
}

// The namespace prefix of the element is kept so that a replacement Override uses the same prefix
// as the element it replaces.
struct ContentTypeItem
{
    bool isOverride = false;
    QString key; // extension (Default) or part name (Override)
    QString type;
    QString prefix;
    qsizetype start = -1;
    qsizetype end = -1;
};

struct ContentTypes
{
    QList<ContentTypeItem> items;
    QString prefix;
    qsizetype rootEndStart = -1; // "<" of </Types>
};

// Fails when the closing root tag was not seen, because buildContentTypes inserts new Override
// elements just before it.
bool parseContentTypes(const QByteArray &xml, ContentTypes &ct, QString &error)
{
    XmlScan scan(xml);
    auto &r = scan.reader;
    int depth = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1)
                ct.prefix = prefixOf(r.qualifiedName());
            if (depth == 2 && (r.name() == QLatin1String("Default") || r.name() == QLatin1String("Override"))) {
                ContentTypeItem item;
                item.isOverride = r.name() == QLatin1String("Override");
                const auto a = r.attributes();
                item.key = a.value(item.isOverride ? QLatin1String("PartName") : QLatin1String("Extension")).toString();
                item.type = a.value(QLatin1String("ContentType")).toString().trimmed();
                item.prefix = prefixOf(r.qualifiedName());
                item.start = scan.elementStart();
                ct.items.append(item);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The test on end < 0 lets only the first depth-2 end tag after an item's start close
            // it, so that a later unrelated sibling does not move the end.
            if (depth == 2 && !ct.items.isEmpty() && ct.items.last().end < 0)
                ct.items.last().end = scan.pos();
            // The closing root tag is found by searching backwards from the byte just behind it
            // for its "<".
            if (depth == 1)
                ct.rootEndStart = xml.lastIndexOf('<', scan.pos() - 1);
            --depth;
        }
    }
    if (r.hasError()) {
        error = r.errorString();
        return false;
    }
    return ct.rootEndStart >= 0;
}

// Text splices, applied from the back so that earlier offsets stay valid.
struct Splice
{
    qsizetype start;
    qsizetype end;
    QByteArray text;
};

// Sorts the splices by start and copies the gaps between them into a new array; splices must not
// overlap, and an insertion has start == end. Example: "abcdef" with {1,3,"X"} and {4,4,"Y"} gives
// "a", "X", "d", "Y", "ef", i.e. "aXdYef".
QByteArray applySplices(const QByteArray &source, QList<Splice> splices)
{
    std::sort(splices.begin(), splices.end(), [](const Splice &a, const Splice &b) { return a.start < b.start; });
    QByteArray out;
    qsizetype size = source.size();
    for (const auto &s : splices)
        size += s.text.size() - (s.end - s.start);
    out.reserve(size);
    qsizetype at = 0;
    for (const auto &s : splices) {
        out.append(source.constData() + at, s.start - at);
        out.append(s.text);
        at = s.end;
    }
    out.append(source.constData() + at, source.size() - at);
    return out;
}

// "xl/workbook.xml" gives "xl/" with the slash; a part at the package root gives an empty string.
QString partDirectory(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// Package path of a relationship target seen from the part that owns the relationships.
QString resolveTarget(const QString &sourcePart, const QString &target)
{
    // Percent-decodes the target, takes it from the package root when it starts with "/",
    // otherwise relative to the source part's directory: "xl/workbook.xml" with
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml". "../../x" cleans to "../x" and
    // yields an empty path, which callers treat as not found.
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    QString path = decoded.startsWith(QLatin1Char('/')) ? decoded.mid(1) : partDirectory(sourcePart) + decoded;
    path = QDir::cleanPath(path);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.startsWith(QLatin1String("../")) || path == QLatin1String(".."))
        return QString();
    return path;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a root-level part gets "_rels/" with no
// directory in front.
QString relationshipsPathOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return partDirectory(part) + QLatin1String("_rels/") + part.mid(slash + 1) + QLatin1String(".rels");
}

// Compares only the last segment of the type URI, so the transitional and strict namespaces both
// match, while "/worksheet" does not match a type ending in "chartsheet".
bool typeIs(const QString &relType, const char *suffix)
{
    return relType.endsWith(QLatin1Char('/') + QLatin1String(suffix));
}

// ---------------------------------------------------------------------------------------------
// The built-in blank workbook.

const char BlankContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "<Override PartName=\"/docProps/app.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
    "</Types>";

// openBlank packs these fixed parts into a zip in memory and loads it through loadPackage, so the
// blank workbook goes through the same checks and offset parsing as a template.
const char BlankRootRels[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                             "officeDocument\" Target=\"xl/workbook.xml\"/>"
                             "<Relationship Id=\"rId2\" "
                             "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                             "core-properties\" Target=\"docProps/core.xml\"/>"
                             "<Relationship Id=\"rId3\" "
                             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                             "extended-properties\" Target=\"docProps/app.xml\"/>"
                             "</Relationships>";

// The worksheet relationship is rId1, which matches the r:id of the single sheet in the workbook
// part built by openBlank.
const char BlankWorkbookRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "</Relationships>";

// Style 0 is General; styles 1 to 4 show exactly 1 to 4 decimals (used for numbers written
// with a fixed number of decimals, so that 5.50 shows as 5.50).
const char BlankStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"0.0\"/><numFmt numFmtId=\"165\" formatCode=\"0.000\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"0.0000\"/></numFmts>"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
    "patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"2\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// The self-closing sheetData is written as an open and a close tag on save, and the dimension "A1"
// is replaced with the range of the written cells.
const char BlankSheet[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                          "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                          "<dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
                          "<sheetFormatPr defaultRowHeight=\"15\"/>"
                          // columns wide enough for dates, times and the device-information captions
                          "<cols><col min=\"1\" max=\"40\" width=\"18\" customWidth=\"1\"/></cols><sheetData/>"
                          "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.787401575\" bottom=\"0.787401575\" "
                          "header=\"0.31496062\" footer=\"0.31496062\"/>"
                          "</worksheet>";

// Extended properties part, referenced as rId3 from the root relationships above.
const char BlankApp[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
    "<Application>Sorvex</Application></Properties>";

} // namespace

// =============================================================================================

TCellBlock::TCellBlock(int rows, int columns)
    : FRows(std::max(rows, 0)), FColumns(std::max(columns, 0)), FValues(size_t(FRows) * size_t(FColumns))
{}

// Rows and columns count from 1 and are stored row by row: in a block of 3 columns, (2,1) is index
// 3. Outside the block the result is nullptr, so every setter ignores such a cell.
TCellBlock::Value *TCellBlock::at(int row, int col)
{
    if (row < 1 || row > FRows || col < 1 || col > FColumns)
        return nullptr;
    return &FValues[size_t(row - 1) * size_t(FColumns) + size_t(col - 1)];
}

// Empty text marks the cell empty. Otherwise the text is escaped once into FText and writeBlock
// later copies the escaped bytes as they are; text of an overwritten cell stays in FText until
// clear().
void TCellBlock::setText(int row, int col, QStringView text)
{
    Value *v = at(row, col);
    if (!v)
        return;
    if (text.isEmpty()) {
        v->kind = KindEmpty;
        return;
    }
    v->kind = KindText;
    v->textOffset = int(FText.size());
    v->preserve = appendEscapedText(FText, text);
    v->textLength = int(FText.size()) - v->textOffset;
}

void TCellBlock::setInteger(int row, int col, qint64 value)
{
    if (Value *v = at(row, col)) {
        v->kind = KindInteger;
        v->integer = value;
    }
}

void TCellBlock::setNumber(int row, int col, double value, int decimals)
{
    if (Value *v = at(row, col)) {
        v->kind = KindNumber;
        v->number = value;
        // Decimals are clamped to -1..30; -1 means the shortest form, and the clamp keeps
        // formatNumber inside its buffer.
        v->decimals = qint8(std::clamp(decimals, -1, 30));
    }
}

void TCellBlock::setEmpty(int row, int col)
{
    if (Value *v = at(row, col))
        v->kind = KindEmpty;
}

// Every value is reset to empty and the text buffer emptied; the block keeps its size.
void TCellBlock::clear()
{
    std::fill(FValues.begin(), FValues.end(), Value());
    FText.resize(0);
}

// =============================================================================================

struct TWorkbookWriter::Impl
{
    // For a template cell, offset and length span its whole element in sheetXml, and the formula
    // and value offsets are relative to offset so they can be cut from a copy of the element.
    struct Cell
    {
        int col = 0;
        quint8 kind = KindEmpty;
        qint8 decimals = -1;
        bool preserve = false;
        bool needsReference = false; // template cell without r attribute
        int style = -1;
        qint64 integer = 0;
        double number = 0;
        qsizetype offset = 0; // text: in the text buffer; template: in the sheet part
        qsizetype length = 0;
        int nameLength = 0;          // template: length of "<c" with its prefix
        int sharedIndex = -1;        // template: depends on shared formula si
        qsizetype formulaOffset = 0; // template: the <f> element, relative to offset
        qsizetype formulaLength = 0;
        qsizetype valueOffset = 0; // template: the cached <v> element, relative to offset
        qsizetype valueLength = 0;
    };
    // A row's cells are kept sorted by column; cell() and the sort at the end of parseSheet keep
    // this order, and buildSheetData writes cells in it.
    struct Row
    {
        QByteArray attributes; // template row attributes except r and spans, each with a leading space
        QByteArray tail;       // other children of a template row (extLst), as they were
        int cellStyle = -1;    // style of new cells in a formatted row
        bool fromTemplate = false;
        std::vector<Cell> cells;
    };
    // A range of columns from a template <col> element with a style attribute; new cells in these
    // columns get the style.
    struct ColumnStyle
    {
        int min, max, style;
    };
    // The cell that defines shared formula si (its <f> has a ref attribute); buildSheetData checks
    // whether the cell is still a template cell.
    struct SharedMaster
    {
        int si, row, col;
    };

    bool open = false;
    bool blank = false;
    QString error;
    QString sourceName;

    // The whole zip held in memory; save reads it again to copy every part.
    QByteArray package;
    // Part lookups go through lower case, so a path from a relationship finds the part whatever
    // its case, and the stored name is used for the zip.
    QHash<QString, QString> entryNames; // lower case -> name in the zip

    QString contentTypesName;
    QByteArray contentTypesXml;
    ContentTypes contentTypes;
    QString workbookPath;
    QByteArray workbookXml; // as it will be saved (recalculation on load set)
    QString workbookRelsPath;
    QByteArray workbookRelsXml; // as it will be saved (calcChain relationship removed)
    bool workbookRelsChanged = false;
    QString calcChainPath;
    // Set when the workbook has a vbaProject relationship; fittingFileName then asks for the .xlsm
    // extension.
    bool macroProject = false;

    // First worksheet
    QString sheetPath;
    QByteArray sheetXml;
    QByteArray prefix; // "x:" when the sheet uses a prefix for its elements
    QByteArray sheetDataName;
    // sheetDataStart is the "<" of the start tag, sheetDataTagEnd is just behind the start tag and
    // sheetDataEnd is just behind the end tag (the same place for a self-closing element).
    qsizetype sheetDataStart = -1, sheetDataTagEnd = -1, sheetDataEnd = -1;
    QByteArray dimensionName;
    qsizetype dimensionStart = -1, dimensionEnd = -1;
    // The map keeps rows in ascending order as the output needs, and its nodes do not move on
    // insertion, which lastRow relies on.
    std::map<int, Row> rows;
    // Cache of the row used last, so that a run of writes to one row skips the map lookup.
    Row *lastRow = nullptr;
    int lastRowNumber = 0;
    std::vector<ColumnStyle> columnStyles;
    std::vector<SharedMaster> sharedMasters;
    QByteArray text; // escaped UTF-8 of the texts written

    // Assigns a fresh Impl, which clears the package, offsets, cells, texts and the error.
    void reset() { *this = Impl(); }

    // Stores the message and closes the writer; callers return the result directly.
    bool fail(const QString &message)
    {
        error = message;
        open = false;
        return false;
    }

    bool loadPackage(const QByteArray &bytes, const QString &displayName);
    bool readPart(QuaZip &zip, const QString &path, QByteArray &out);
    bool parseWorkbook(const QByteArray &xml, QStringList &sheetIds);
    bool parseSheet();

    // The first range that contains the column wins; -1 when no range does.
    int columnStyle(int col) const
    {
        for (const auto &c : columnStyles)
            if (col >= c.min && col <= c.max)
                return c.style;
        return -1;
    }

    // Writing in order is the fast path: the same row as before reuses lastRow, and a column
    // beyond the last is appended. Otherwise a binary search finds the column; with cells 1, 2 and
    // 5, writing column 3 inserts before 5.
    Cell &cell(int row, int col)
    {
        Row *r;
        if (lastRow && lastRowNumber == row) {
            r = lastRow;
        } else {
            r = &rows[row];
            lastRow = r;
            lastRowNumber = row;
        }
        auto &v = r->cells;
        if (v.empty() || v.back().col < col) {
            v.push_back(newCell(*r, col));
            return v.back();
        }
        auto it = std::lower_bound(v.begin(), v.end(), col, [](const Cell &c, int k) { return c.col < k; });
        if (it != v.end() && it->col == col)
            return *it;
        return *v.insert(it, newCell(*r, col));
    }

    // A new cell gets the row's style when the template row has a custom format, else the column
    // style, else -1, so new data keeps the template's formatting.
    Cell newCell(const Row &r, int col) const
    {
        Cell c;
        c.col = col;
        c.style = r.cellStyle >= 0 ? r.cellStyle : columnStyle(col);
        return c;
    }

    // Overwriting a template cell drops its link to a shared formula and the missing-reference
    // flag, because the new cell is generated with its own r attribute. The style is kept.
    static void assign(Cell &c, quint8 kind)
    {
        c.kind = kind;
        c.sharedIndex = -1;
        c.needsReference = false;
    }

    void buildSheetData(QByteArray &out, int bounds[4]) const;
    QByteArray buildSheet() const;
    QByteArray buildContentTypes(bool macroTarget, bool &changed) const;
    bool save(const QString &fileName);
};

// Looks the part up without case, refuses a declared uncompressed size above MaxParsedPartSize
// before reading, and returns false on any zip error.
bool TWorkbookWriter::Impl::readPart(QuaZip &zip, const QString &path, QByteArray &out)
{
    const QString name = entryNames.value(path.toLower());
    if (name.isEmpty() || !zip.setCurrentFile(name, QuaZip::csSensitive))
        return false;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || qint64(info.uncompressedSize) > MaxParsedPartSize)
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll();
    file.close();
    return file.getZipError() == UNZ_OK;
}

// The checks run from the outside in: zip entries, raw data of each part, content types, root
// relationships, workbook type, workbook, workbook relationships and first sheet; the first
// failure sets the error and leaves the writer closed.
bool TWorkbookWriter::Impl::loadPackage(const QByteArray &bytes, const QString &displayName)
{
    sourceName = displayName;
    const QString broken = TWorkbookWriter::tr("Die Vorlage %1 ist beschädigt: %2");
    const QString notWorkbook =
        TWorkbookWriter::tr("Die Vorlage %1 ist keine EXCEL-Arbeitsmappe (.xlsx, .xlsm, .xltx, .xltm).")
            .arg(displayName);

    // A file with this leading signature is refused with the old-format message before the zip
    // code sees it.
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return fail(
            TWorkbookWriter::tr("Die Vorlage %1 ist eine EXCEL-Datei im alten Format (.xls) oder eine verschlüsselte "
                                "Mappe und kann nicht verwendet werden. Bitte in EXCEL als .xlsx oder .xlsm speichern.")
                .arg(displayName));

    package = bytes;
    // The buffer reads the member copy in package, which save later reads again.
    QBuffer buffer(&package);
    buffer.open(QIODevice::ReadOnly);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(notWorkbook);
    const auto infos = zip.getFileInfoList64();
    for (const auto &info : infos) {
        const QString key = info.name.toLower();
        // Two names that differ only in case would share one key in entryNames, so the package is
        // refused.
        if (entryNames.contains(key))
            return fail(broken.arg(displayName, TWorkbookWriter::tr("Teil %1 ist doppelt vorhanden").arg(info.name)));
        // Every part is copied on saving: one packed in a way the zip code cannot read (neither
        // stored nor deflated) or encrypted would make the save fail after all the work.
        if ((info.method != 0 && info.method != 8) || (info.flags & 1))
            return fail(broken.arg(displayName, info.name));
        entryNames.insert(key, info.name);
    }
    // Each part goes over raw on saving, as it is read here: a damaged local header or data
    // that ends early is found now rather than when the export is saved.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        QuaZipFile part(&zip);
        int method = 0, level = 0;
        // The part is opened raw (the last argument), and reading exactly its compressed size
        // proves that the data can be copied on save.
        bool readable = zip.getCurrentFileInfo(&info) && part.open(QIODevice::ReadOnly, &method, &level, true);
        readable = readable && part.readAll().size() == qint64(info.compressedSize);
        part.close();
        if (!readable || part.getZipError() != UNZ_OK)
            return fail(broken.arg(displayName, info.name));
    }

    QString why;
    // The key is lower case because entryNames is keyed that way; the part's real name is kept for
    // lookups and for save.
    contentTypesName = entryNames.value(QStringLiteral("[content_types].xml"));
    if (contentTypesName.isEmpty() || !readPart(zip, contentTypesName, contentTypesXml))
        return fail(notWorkbook);
    if (!isUtf8Part(contentTypesXml) || !parseContentTypes(contentTypesXml, contentTypes, why))
        return fail(broken.arg(displayName, contentTypesName + QLatin1String(": ") + why));

    QByteArray rootRelsXml;
    QList<Relationship> rootRels;
    if (!readPart(zip, QStringLiteral("_rels/.rels"), rootRelsXml))
        return fail(notWorkbook);
    if (!isUtf8Part(rootRelsXml) || !parseRelationships(rootRelsXml, rootRels, why))
        return fail(broken.arg(displayName, QStringLiteral("_rels/.rels: ") + why));
    // The first internal officeDocument relationship names the workbook, resolved from the package
    // root (no source part).
    for (const auto &rel : rootRels) {
        if (!rel.external && typeIs(rel.type, "officeDocument")) {
            workbookPath = resolveTarget(QString(), rel.target);
            break;
        }
    }
    if (workbookPath.isEmpty() || !entryNames.contains(workbookPath.toLower()))
        return fail(notWorkbook);
    // Replaces the resolved path with the name as stored in the zip, so later comparisons and save
    // use the real case.
    workbookPath = entryNames.value(workbookPath.toLower());

    // The content type tells a workbook from a binary workbook or an add-in.
    QString wbType;
    // An Override for the workbook part decides its type; only without one does the Default for
    // its extension count.
    for (const auto &item : contentTypes.items)
        if (item.isOverride && item.key.compare(QLatin1Char('/') + workbookPath, Qt::CaseInsensitive) == 0)
            wbType = item.type;
    if (wbType.isEmpty()) {
        const QString ext = QFileInfo(workbookPath).suffix();
        for (const auto &item : contentTypes.items)
            if (!item.isOverride && item.key.compare(ext, Qt::CaseInsensitive) == 0)
                wbType = item.type;
    }
    if (wbType.compare(TypeBinary, Qt::CaseInsensitive) == 0)
        return fail(TWorkbookWriter::tr("Die Vorlage %1 ist eine binäre EXCEL-Arbeitsmappe (.xlsb) und kann nicht "
                                        "verwendet werden. Bitte in EXCEL als .xlsx oder .xlsm speichern.")
                        .arg(displayName));
    // Template types are accepted as well; buildContentTypes turns them into a workbook type when
    // saving.
    const QStringList accepted = {TypeWorkbook, TypeWorkbookMacro, TypeTemplate, TypeTemplateMacro};
    if (!accepted.contains(wbType, Qt::CaseInsensitive))
        return fail(notWorkbook);

    QByteArray originalWorkbook;
    if (!readPart(zip, workbookPath, originalWorkbook) || !isUtf8Part(originalWorkbook))
        return fail(broken.arg(displayName, workbookPath));
    QStringList sheetIds;
    // workbookXml starts as the original; parseWorkbook replaces it with the version that
    // recalculates on load, or leaves it when that is already set.
    workbookXml = originalWorkbook;
    if (!parseWorkbook(originalWorkbook, sheetIds))
        return fail(broken.arg(displayName, workbookPath + QLatin1String(": ") + error));

    QList<Relationship> wbRels;
    // No relationships part for the workbook means no sheet can be found, hence the no-worksheet
    // message.
    workbookRelsPath = entryNames.value(relationshipsPathOf(workbookPath).toLower());
    if (workbookRelsPath.isEmpty() || !readPart(zip, workbookRelsPath, workbookRelsXml))
        return fail(TWorkbookWriter::tr("Die Vorlage %1 enthält kein Arbeitsblatt.").arg(displayName));
    if (!isUtf8Part(workbookRelsXml) || !parseRelationships(workbookRelsXml, wbRels, why))
        return fail(broken.arg(displayName, workbookRelsPath + QLatin1String(": ") + why));

    // Sheet ids come in workbook order, and the first whose relationship is an internal worksheet
    // wins, so a chart sheet or a dangling id in front is skipped.
    for (const QString &id : std::as_const(sheetIds)) {
        for (const auto &rel : wbRels) {
            if (rel.id == id && !rel.external && typeIs(rel.type, "worksheet")) {
                sheetPath = resolveTarget(workbookPath, rel.target);
                break;
            }
        }
        if (!sheetPath.isEmpty())
            break;
    }
    if (sheetPath.isEmpty() || !entryNames.contains(sheetPath.toLower()))
        return fail(TWorkbookWriter::tr("Die Vorlage %1 enthält kein Arbeitsblatt.").arg(displayName));
    sheetPath = entryNames.value(sheetPath.toLower());

    QList<Splice> relSplices;
    for (const auto &rel : wbRels) {
        if (rel.external)
            continue;
        // The calcChain relationship is cut from the workbook relationships, save leaves the part
        // out and buildContentTypes removes its Override, so nothing refers to a part that is not
        // there.
        if (typeIs(rel.type, "calcChain") && rel.end > rel.start) {
            calcChainPath = entryNames.value(resolveTarget(workbookPath, rel.target).toLower());
            relSplices.append({rel.start, rel.end, QByteArray()});
        }
        if (typeIs(rel.type, "vbaProject"))
            macroProject = true;
    }
    if (!relSplices.isEmpty()) {
        workbookRelsXml = applySplices(workbookRelsXml, relSplices);
        workbookRelsChanged = true;
    }

    if (!readPart(zip, sheetPath, sheetXml) || !isUtf8Part(sheetXml))
        return fail(broken.arg(displayName, sheetPath));
    if (!parseSheet())
        return fail(broken.arg(displayName, sheetPath + QLatin1String(": ") + error));

    // A successful load clears any earlier message and opens the writer for cell writes.
    zip.close();
    error.clear();
    open = true;
    return true;
}

// Finds the sheets in workbook order and makes the workbook recalculate fully when loaded.
bool TWorkbookWriter::Impl::parseWorkbook(const QByteArray &xml, QStringList &sheetIds)
{
    // calcPr must come before these workbook children, so a new calcPr goes before the first of
    // them that is present, otherwise before the closing root tag.
    static const QStringList after = {
        QStringLiteral("oleSize"),        QStringLiteral("customWorkbookViews"), QStringLiteral("pivotCaches"),
        QStringLiteral("smartTagPr"),     QStringLiteral("smartTagTypes"),       QStringLiteral("webPublishing"),
        QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"),   QStringLiteral("extLst")};
    XmlScan scan(xml);
    auto &r = scan.reader;
    int depth = 0;
    QString rootPrefix;
    qsizetype calcStart = -1, calcTagEnd = -1, insertAt = -1, rootEndStart = -1;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1)
                rootPrefix = prefixOf(r.qualifiedName());
            if (depth == 2) {
                if (r.name() == QLatin1String("calcPr")) {
                    calcStart = scan.elementStart();
                    calcTagEnd = scan.pos();
                } else if (insertAt < 0 && after.contains(r.name().toString())) {
                    insertAt = scan.elementStart();
                }
            }
            // Sheets sit at depth 3 (workbook, sheets, sheet); the r:id attribute is recognised by
            // its namespace, whatever its prefix.
            if (depth == 3 && r.name() == QLatin1String("sheet")) {
                for (const auto &a : r.attributes()) {
                    if (a.name() == QLatin1String("id")
                        && (a.namespaceUri() == RelTransitional || a.namespaceUri() == RelStrict)) {
                        sheetIds << a.value().toString();
                        break;
                    }
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 1)
                rootEndStart = xml.lastIndexOf('<', scan.pos() - 1);
            --depth;
        }
    }
    if (r.hasError()) {
        error = r.errorString();
        return false;
    }
    if (rootEndStart < 0) {
        error = QStringLiteral("no workbook element");
        return false;
    }

    // An existing calcPr: fullCalcOnLoad already "1" or "true" keeps the original bytes; another
    // value is replaced; no attribute inserts one before "/>" or ">", so <calcPr calcId="1"/>
    // becomes <calcPr calcId="1" fullCalcOnLoad="1"/>.
    if (calcStart >= 0) {
        QByteArray tag = xml.mid(calcStart, calcTagEnd - calcStart);
        // The backreference \1 makes the closing quote match the opening one, so both quoting
        // styles are found.
        static const QRegularExpression existing(QStringLiteral("\\sfullCalcOnLoad\\s*=\\s*(\"|')([^\"']*)\\1"));
        const auto m = existing.match(QString::fromUtf8(tag));
        if (m.hasMatch()) {
            const QString v = m.captured(2).trimmed();
            if (v == QLatin1String("1") || v == QLatin1String("true"))
                return true;
            // The match is in ASCII text, so character positions are byte positions.
            tag.replace(m.capturedStart(0), m.capturedLength(0), " fullCalcOnLoad=\"1\"");
        } else {
            const qsizetype close = tag.endsWith("/>") ? tag.size() - 2 : tag.size() - 1;
            tag.insert(close, " fullCalcOnLoad=\"1\"");
        }
        workbookXml = applySplices(xml, {{calcStart, calcTagEnd, tag}});
    } else {
        // The new element takes the root element's prefix, so it lands in the same namespace.
        const QByteArray element = '<' + rootPrefix.toUtf8() + "calcPr fullCalcOnLoad=\"1\"/>";
        const qsizetype at = insertAt >= 0 ? insertAt : rootEndStart;
        workbookXml = applySplices(xml, {{at, at, element}});
    }
    return true;
}

bool TWorkbookWriter::Impl::parseSheet()
{
    XmlScan scan(sheetXml);
    auto &r = scan.reader;
    int depth = 0;
    bool inSheetData = false, inCols = false;
    Row *row = nullptr;
    int rowNumber = 0;
    Cell *cell = nullptr;
    qsizetype childStart = -1; // a non-cell child of a row
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const auto name = r.name();
            // The root must be a worksheet; a chart sheet or other part reached by the
            // relationship is refused.
            if (depth == 1 && name != QLatin1String("worksheet")) {
                error = QStringLiteral("not a worksheet");
                return false;
            }
            if (depth == 2) {
                if (name == QLatin1String("sheetData")) {
                    inSheetData = true;
                    // The qualified name is kept to write the tags when the template has a
                    // self-closing sheetData.
                    sheetDataName = r.qualifiedName().toUtf8();
                    prefix = prefixOf(r.qualifiedName()).toUtf8();
                    sheetDataStart = scan.elementStart();
                    sheetDataTagEnd = scan.pos();
                } else if (name == QLatin1String("dimension")) {
                    dimensionName = r.qualifiedName().toUtf8();
                    dimensionStart = scan.elementStart();
                } else if (name == QLatin1String("cols")) {
                    inCols = true;
                }
            } else if (depth == 3 && inCols && name == QLatin1String("col")) {
                const auto a = r.attributes();
                // Only <col> elements with a style attribute are recorded, and ranges with min < 1
                // or max < min are skipped.
                if (a.hasAttribute(QLatin1String("style"))) {
                    ColumnStyle cs;
                    cs.min = a.value(QLatin1String("min")).toInt();
                    cs.max = a.value(QLatin1String("max")).toInt();
                    cs.style = a.value(QLatin1String("style")).toInt();
                    if (cs.min > 0 && cs.max >= cs.min)
                        columnStyles.push_back(cs);
                }
            } else if (depth == 3 && inSheetData && name == QLatin1String("row")) {
                const auto a = r.attributes();
                // A row without r follows the previous one: after row 4 it becomes 5; a number
                // outside 1..MaxRows fails the sheet.
                const int number =
                    a.hasAttribute(QLatin1String("r")) ? a.value(QLatin1String("r")).toInt() : rowNumber + 1;
                if (number < 1 || number > MaxRows) {
                    error = QStringLiteral("row number out of range");
                    return false;
                }
                rowNumber = number;
                // A repeated row number reuses the same Row: its attributes are rebuilt and its
                // cells appended, then reduced to one cell per column below.
                row = &rows[number];
                row->fromTemplate = true;
                row->attributes.clear();
                // Namespace declarations on the row are copied into its attributes, because the
                // start tag is rebuilt from them.
                for (const auto &ns : r.namespaceDeclarations()) {
                    row->attributes += " xmlns";
                    if (!ns.prefix().isEmpty())
                        row->attributes += ':' + ns.prefix().toUtf8();
                    row->attributes += "=\"" + escapeAttribute(ns.namespaceUri()) + '"';
                }
                bool customFormat = false;
                int style = -1;
                for (const auto &attr : a) {
                    const auto qn = attr.qualifiedName();
                    // r is written anew and spans is dropped, since new cells could fall outside
                    // the template's spans.
                    if (qn == QLatin1String("r") || qn == QLatin1String("spans"))
                        continue;
                    if (qn == QLatin1String("s"))
                        style = attr.value().toInt();
                    if (qn == QLatin1String("customFormat"))
                        customFormat = attr.value() == QLatin1String("1") || attr.value() == QLatin1String("true");
                    row->attributes += ' ' + qn.toUtf8() + "=\"" + escapeAttribute(attr.value()) + '"';
                }
                // Only a row with customFormat passes its s style on to new cells.
                row->cellStyle = customFormat ? style : -1;
            } else if (depth == 4 && row && name == QLatin1String("c")) {
                const auto a = r.attributes();
                Cell c;
                c.kind = KindTemplate;
                const int prevCol = row->cells.empty() ? 0 : row->cells.back().col;
                // A cell without r follows the previous cell of the row and is marked to get an r
                // on save, since new cells may be placed between.
                if (a.hasAttribute(QLatin1String("r"))) {
                    c.col = parseReferenceColumn(a.value(QLatin1String("r")));
                } else {
                    c.col = prevCol + 1;
                    c.needsReference = true;
                }
                if (c.col < 1 || c.col > MaxColumns) {
                    error = QStringLiteral("cell reference out of range");
                    return false;
                }
                if (a.hasAttribute(QLatin1String("s")))
                    c.style = a.value(QLatin1String("s")).toInt();
                // offset is the cell's "<"; nameLength counts "<" plus the qualified name, the
                // place where an r attribute is inserted.
                c.offset = scan.elementStart();
                c.nameLength = int(1 + r.qualifiedName().toUtf8().size());
                row->cells.push_back(c);
                cell = &row->cells.back();
            } else if (depth == 4 && row) {
                // Any other child of a row starts here; its bytes become part of the row's tail at
                // its end tag.
                childStart = scan.elementStart();
            } else if (depth == 5 && cell && name == QLatin1String("f")) {
                const auto a = r.attributes();
                // A shared formula with ref is the master of si; one without ref depends on it.
                if (a.value(QLatin1String("t")) == QLatin1String("shared") && a.hasAttribute(QLatin1String("si"))) {
                    const int si = a.value(QLatin1String("si")).toInt();
                    if (a.hasAttribute(QLatin1String("ref")))
                        sharedMasters.push_back({si, rowNumber, cell->col});
                    else
                        cell->sharedIndex = si;
                }
                // Stored relative to the cell's start, so it is valid in a copy of the cell's
                // element.
                cell->formulaOffset = scan.elementStart() - cell->offset;
            } else if (depth == 5 && cell && name == QLatin1String("v")) {
                cell->valueOffset = scan.elementStart() - cell->offset;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const auto name = r.name();
            if (depth == 2 && name == QLatin1String("sheetData")) {
                inSheetData = false;
                sheetDataEnd = scan.pos();
            } else if (depth == 2 && name == QLatin1String("dimension")) {
                dimensionEnd = scan.pos();
            } else if (depth == 2 && name == QLatin1String("cols")) {
                inCols = false;
            } else if (depth == 3 && row && name == QLatin1String("row")) {
                row = nullptr;
            } else if (depth == 4 && cell && name == QLatin1String("c")) {
                cell->length = scan.pos() - cell->offset;
                cell = nullptr;
            } else if (depth == 4 && row && childStart >= 0) {
                // The whole child element, copied as it was, is written after the cells of the
                // regenerated row.
                row->tail.append(sheetXml.mid(childStart, scan.pos() - childStart));
                childStart = -1;
            } else if (depth == 5 && cell && name == QLatin1String("f")) {
                cell->formulaLength = scan.pos() - cell->offset - cell->formulaOffset;
            } else if (depth == 5 && cell && name == QLatin1String("v")) {
                cell->valueLength = scan.pos() - cell->offset - cell->valueOffset;
            }
            --depth;
        }
    }
    if (r.hasError()) {
        error = r.errorString();
        return false;
    }
    if (sheetDataStart < 0 || sheetDataEnd < 0) {
        error = QStringLiteral("no sheetData");
        return false;
    }
    // A dimension whose end tag was not seen is left alone instead of being replaced.
    if (dimensionStart >= 0 && dimensionEnd < 0)
        dimensionStart = -1;
    // Rows are kept sorted by the map; cells of a row are sorted here (the last of two equal
    // references wins, as a reader would overwrite).
    for (auto &[number, rw] : rows) {
        auto &v = rw.cells;
        std::stable_sort(v.begin(), v.end(), [](const Cell &a, const Cell &b) { return a.col < b.col; });
        auto last = std::unique(v.rbegin(), v.rend(), [](const Cell &a, const Cell &b) { return a.col == b.col; });
        v.erase(v.begin(), last.base());
    }
    return true;
}

void TWorkbookWriter::Impl::buildSheetData(QByteArray &out, int bounds[4]) const
{
    // Shared formulas whose master cell was overwritten: the cells that used it keep their
    // cached value but lose the formula reference, which would otherwise point nowhere.
    std::vector<int> orphaned;
    // A master counts as kept only while a template cell is still at its row and column; a master
    // overwritten by setText or writeBlock puts its si on the list.
    for (const auto &m : sharedMasters) {
        const auto it = rows.find(m.row);
        bool kept = false;
        if (it != rows.end()) {
            const auto &v = it->second.cells;
            const auto c = std::lower_bound(v.begin(), v.end(), m.col, [](const Cell &x, int k) { return x.col < k; });
            kept = c != v.end() && c->col == m.col && c->kind == KindTemplate;
        }
        if (!kept)
            orphaned.push_back(m.si);
    }

    size_t cellCount = 0;
    for (const auto &[n, rw] : rows)
        cellCount += rw.cells.size();
    // Reserves a rough estimate of the output so that the many appends rarely reallocate.
    out.reserve(out.size() + qsizetype(cellCount) * 48 + text.size() + qsizetype(rows.size()) * 24 + 64);

    const QByteArray &p = prefix;
    // The byte before ">" of the start tag tells a self-closing <sheetData/>; then an open tag is
    // written, and the close tag is added at the end.
    const bool selfClosing = sheetXml.at(sheetDataTagEnd - 2) == '/';
    if (selfClosing)
        out += '<' + sheetDataName + '>';
    else
        out.append(sheetXml.constData() + sheetDataStart, sheetDataTagEnd - sheetDataStart);

    // bounds holds the minimum row, minimum column, maximum row and maximum column of the cells
    // written; bounds[2] == 0 means none was written.
    bounds[0] = bounds[1] = INT_MAX;
    bounds[2] = bounds[3] = 0;
    char ref[16];
    char num[400];
    const QByteArray cellOpen = "<" + p + "c r=\"";
    const QByteArray cellClose = "</" + p + "c>";
    const QByteArray valueOpen = "<" + p + "v>";
    const QByteArray valueClose = "</" + p + "v>";
    const QByteArray textOpen = "<" + p + "is><" + p + "t>";
    const QByteArray textOpenPreserve = "<" + p + "is><" + p + "t xml:space=\"preserve\">";
    const QByteArray textClose = "</" + p + "t></" + p + "is>";
    const QByteArray rowOpen = "<" + p + "row r=\"";
    const QByteArray rowClose = "</" + p + "row>";

    for (const auto &[number, rw] : rows) {
        // A template row is always written; a new row only when one of its cells has content or a
        // style.
        bool any = rw.fromTemplate;
        for (const auto &c : rw.cells)
            if (c.kind != KindEmpty || c.style >= 0)
                any = true;
        if (!any)
            continue;
        out += rowOpen;
        appendInt(out, number);
        out += '"';
        out += rw.attributes;
        out += '>';
        for (const auto &c : rw.cells) {
            // An empty cell without style is left out; an emptied cell that kept a template style
            // is written as <c r="B3" s="5"/> and keeps its formatting.
            if (c.kind == KindEmpty && c.style < 0)
                continue;
            bounds[0] = std::min(bounds[0], number);
            bounds[1] = std::min(bounds[1], c.col);
            bounds[2] = std::max(bounds[2], number);
            bounds[3] = std::max(bounds[3], c.col);
            const int refLen = formatReference(ref, c.col, number);
            if (c.kind == KindTemplate) {
                const bool strip = c.sharedIndex >= 0 && c.formulaLength > 0
                                   && std::find(orphaned.begin(), orphaned.end(), c.sharedIndex) != orphaned.end();
                // A formula keeps no cached result: the cells it reads may have been written,
                // and a spreadsheet program that trusts cached results over the request for a
                // full recalculation would show the template's stale value.
                const bool dropValue = !strip && c.formulaLength > 0 && c.valueLength > 0;
                // The common case copies the template element byte for byte.
                if (!strip && !dropValue && !c.needsReference) {
                    out.append(sheetXml.constData() + c.offset, c.length);
                } else {
                    // At most one removal takes place (dropValue needs !strip), and the r
                    // attribute is inserted at nameLength in front of both, so the stored offsets
                    // stay right.
                    QByteArray piece = sheetXml.mid(c.offset, c.length);
                    if (strip)
                        piece.remove(c.formulaOffset, c.formulaLength);
                    if (dropValue)
                        piece.remove(c.valueOffset, c.valueLength);
                    if (c.needsReference)
                        piece.insert(c.nameLength, " r=\"" + QByteArray(ref, refLen) + '"');
                    out += piece;
                }
                continue;
            }
            out += cellOpen;
            out.append(ref, refLen);
            out += '"';
            int style = c.style;
            // Only the blank workbook has styles 1 to 4 for 1 to 4 decimals: 5.5 with 2 decimals
            // is written as "5.50" with s="2".
            if (blank && style < 0 && c.kind == KindNumber && c.decimals >= 1 && c.decimals <= 4)
                style = c.decimals; // blank workbook: styles 1..4 show that many decimals
            if (style >= 0) {
                out += " s=\"";
                appendInt(out, style);
                out += '"';
            }
            switch (c.kind) {
            case KindText:
                out += " t=\"inlineStr\">";
                out += c.preserve ? textOpenPreserve : textOpen;
                out.append(text.constData() + c.offset, c.length);
                out += textClose;
                out += cellClose;
                break;
            case KindInteger:
                out += '>';
                out += valueOpen;
                appendInt(out, c.integer);
                out += valueClose;
                out += cellClose;
                break;
            case KindNumber:
                // NaN and infinity have no representation in a cell value, so the cell is written
                // without one.
                if (std::isfinite(c.number)) {
                    out += '>';
                    out += valueOpen;
                    out.append(num, formatNumber(num, c.number, c.decimals));
                    out += valueClose;
                    out += cellClose;
                } else {
                    out += "/>"; // a spreadsheet has no value for NaN or infinity
                }
                break;
            default: out += "/>"; break;
            }
        }
        // The row's other children go after its cells, where the template had them.
        out += rw.tail;
        out += rowClose;
    }
    out += "</" + sheetDataName + '>';
}

// The dimension is rewritten to the written range: no cells give "A1", one cell gives its
// reference, and bounds {2, 1, 10, 3} give "A2:C10".
QByteArray TWorkbookWriter::Impl::buildSheet() const
{
    QByteArray sheetData;
    int bounds[4];
    buildSheetData(sheetData, bounds);
    QList<Splice> splices;
    splices.append({sheetDataStart, sheetDataEnd, sheetData});
    if (dimensionStart >= 0) {
        char ref[32];
        int len = 0;
        if (bounds[2] == 0) {
            len = formatReference(ref, 1, 1);
        } else {
            len = formatReference(ref, bounds[1], bounds[0]);
            if (bounds[0] != bounds[2] || bounds[1] != bounds[3]) {
                ref[len++] = ':';
                len += formatReference(ref + len, bounds[3], bounds[2]);
            }
        }
        splices.append({dimensionStart, dimensionEnd, '<' + dimensionName + " ref=\"" + QByteArray(ref, len) + "\"/>"});
    }
    return applySplices(sheetXml, splices);
}

// Removes the calcChain Override, gives the workbook's Override the wanted type, or adds an
// Override before the closing root tag when the Default for the extension differs. Without any
// splice the original bytes are returned and changed is false.
QByteArray TWorkbookWriter::Impl::buildContentTypes(bool macroTarget, bool &changed) const
{
    const QString wanted = macroTarget ? TypeWorkbookMacro : TypeWorkbook;
    QList<Splice> splices;
    bool workbookOverride = false;
    QString defaultType;
    const QString ext = QFileInfo(workbookPath).suffix();
    for (const auto &item : contentTypes.items) {
        if (item.isOverride && !calcChainPath.isEmpty()
            && item.key.compare(QLatin1Char('/') + calcChainPath, Qt::CaseInsensitive) == 0 && item.end > item.start) {
            splices.append({item.start, item.end, QByteArray()});
        } else if (item.isOverride && item.key.compare(QLatin1Char('/') + workbookPath, Qt::CaseInsensitive) == 0) {
            workbookOverride = true;
            if (item.type != wanted && item.end > item.start)
                splices.append({item.start, item.end,
                                '<' + item.prefix.toUtf8() + "Override PartName=\"" + escapeAttribute(item.key)
                                    + "\" ContentType=\"" + wanted.toUtf8() + "\"/>"});
        } else if (!item.isOverride && item.key.compare(ext, Qt::CaseInsensitive) == 0) {
            defaultType = item.type;
        }
    }
    if (!workbookOverride && defaultType != wanted)
        splices.append({contentTypes.rootEndStart, contentTypes.rootEndStart,
                        '<' + contentTypes.prefix.toUtf8() + "Override PartName=\"/" + escapeAttribute(workbookPath)
                            + "\" ContentType=\"" + wanted.toUtf8() + "\"/>"});
    changed = !splices.isEmpty();
    return changed ? applySplices(contentTypesXml, splices) : contentTypesXml;
}

bool TWorkbookWriter::Impl::save(const QString &fileName)
{
    // Only an .xlsm name asks for the macro-enabled workbook type; saveAs has already made sure
    // that the extension fits the content.
    const bool macroTarget = QFileInfo(fileName).suffix().compare(QLatin1String("xlsm"), Qt::CaseInsensitive) == 0;
    bool contentTypesChanged = false;
    QHash<QString, QByteArray> replaced; // lower-case part name -> new content
    // New content by lower-case part name; the loop below replaces each such part and copies all
    // others.
    replaced.insert(sheetPath.toLower(), buildSheet());
    replaced.insert(workbookPath.toLower(), workbookXml);
    const QByteArray ct = buildContentTypes(macroTarget, contentTypesChanged);
    if (contentTypesChanged)
        replaced.insert(contentTypesName.toLower(), ct);
    if (workbookRelsChanged)
        replaced.insert(workbookRelsPath.toLower(), workbookRelsXml);
    const QString dropped = calcChainPath.toLower();

    const QString cannotWrite = TWorkbookWriter::tr("Die Datei %1 kann nicht geschrieben werden: %2");
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        error = cannotWrite.arg(QDir::toNativeSeparators(fileName), out.errorString());
        return false;
    }
    QBuffer source(&package);
    source.open(QIODevice::ReadOnly);
    QuaZip in(&source);
    QuaZip zip(&out);
    // The zip must not close the save file; the file is committed or cancelled explicitly below.
    zip.setAutoClose(false);
    zip.setDataDescriptorWritingEnabled(false);
    // The UTF-8 name flag is set only when some part name has a non-ASCII character.
    bool nonAscii = false;
    for (const auto &name : std::as_const(entryNames))
        for (QChar ch : name)
            nonAscii = nonAscii || ch.unicode() > 127;
    zip.setUtf8Enabled(nonAscii);
    if (!in.open(QuaZip::mdUnzip) || !zip.open(QuaZip::mdCreate)) {
        error = cannotWrite.arg(QDir::toNativeSeparators(fileName), out.errorString());
        out.cancelWriting();
        return false;
    }

    bool ok = true;
    const QDateTime now = QDateTime::currentDateTime();
    // Parts are written in the order of the source package; the first failure ends the loop.
    for (bool more = in.goToFirstFile(); ok && more; more = in.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!in.getCurrentFileInfo(&info)) {
            ok = false;
            break;
        }
        const QString key = info.name.toLower();
        // The calcChain part is left out of the new package.
        if (!dropped.isEmpty() && key == dropped)
            continue;
        QuaZipNewInfo newInfo(info);
        newInfo.extraLocal.clear();
        newInfo.extraGlobal.clear();
        const auto it = replaced.constFind(key);
        if (it != replaced.constEnd()) {
            // Changed parts get the current time and are deflated afresh with the default level.
            newInfo.dateTime = now;
            QuaZipFile target(&zip);
            ok = target.open(QIODevice::WriteOnly, newInfo, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)
                 && target.write(*it) == it->size();
            target.close();
            ok = ok && target.getZipError() == ZIP_OK;
        } else {
            // Unchanged parts go over as compressed, so they stay exactly as they were.
            int method = 0, level = 0;
            QuaZipFile sourceFile(&in);
            // Other parts are read raw and written raw with their original method, level, CRC and
            // uncompressed size, so their compressed bytes stay as they were.
            ok = sourceFile.open(QIODevice::ReadOnly, &method, &level, true);
            const QByteArray raw = ok ? sourceFile.readAll() : QByteArray();
            sourceFile.close();
            newInfo.uncompressedSize = ulong(info.uncompressedSize);
            QuaZipFile target(&zip);
            ok = ok && target.open(QIODevice::WriteOnly, newInfo, nullptr, info.crc, method, level, true)
                 && target.write(raw) == raw.size();
            target.close();
            ok = ok && target.getZipError() == ZIP_OK;
        }
    }
    in.close();
    zip.close();
    ok = ok && zip.getZipError() == ZIP_OK;
    // On failure the reason is the file's error if it has one, otherwise the zip error code.
    if (!ok || !out.commit()) {
        const QString reason = out.error() != QFileDevice::NoError
                                   ? out.errorString()
                                   : QStringLiteral("zip error %1").arg(zip.getZipError());
        error = cannotWrite.arg(QDir::toNativeSeparators(fileName), reason);
        out.cancelWriting();
        return false;
    }
    error.clear();
    return true;
}

// =============================================================================================

TWorkbookWriter::TWorkbookWriter() : d(std::make_unique<Impl>())
{}

TWorkbookWriter::~TWorkbookWriter() = default;

// Old-format and binary names are refused by their extension before reading; otherwise the whole
// file is read and checked by its content.
bool TWorkbookWriter::openTemplate(const QString &path)
{
    d->reset();
    const QString shown = QDir::toNativeSeparators(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList legacy = {QStringLiteral("xls"), QStringLiteral("xlt"), QStringLiteral("xlm"),
                                       QStringLiteral("xla"), QStringLiteral("xlw")};
    if (legacy.contains(suffix))
        return d->fail(tr("Die Vorlage %1 ist eine EXCEL-Datei im alten Format (.xls) oder eine verschlüsselte Mappe "
                          "und kann nicht verwendet werden. Bitte in EXCEL als .xlsx oder .xlsm speichern.")
                           .arg(shown));
    if (suffix == QLatin1String("xlsb"))
        return d->fail(tr("Die Vorlage %1 ist eine binäre EXCEL-Arbeitsmappe (.xlsb) und kann nicht verwendet werden. "
                          "Bitte in EXCEL als .xlsx oder .xlsm speichern.")
                           .arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return d->fail(tr("Die Vorlagendatei %1 kann nicht gelesen werden: %2").arg(shown, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return d->fail(tr("Die Vorlagendatei %1 kann nicht gelesen werden: %2").arg(shown, file.errorString()));
    return d->loadPackage(bytes, shown);
}

// The blank package is built as a zip in memory and loaded like a template; blank is set only
// after the load succeeded, which enables the decimal styles in buildSheetData.
bool TWorkbookWriter::openBlank()
{
    d->reset();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return d->fail(tr("Die leere Arbeitsmappe kann nicht angelegt werden."));
        // The creation time is written in UTC ISO form into core properties, while the zip entries
        // get local time.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QByteArray core =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
            "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
            "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<dc:creator>Sorvex</dc:creator><cp:lastModifiedBy>Sorvex</cp:lastModifiedBy>"
            "<dcterms:created xsi:type=\"dcterms:W3CDTF\">"
            + now.toString(Qt::ISODate).toLatin1() + "</dcterms:created></cp:coreProperties>";
        // The default sheet name of a new workbook, in the program language.
        const QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                    "<bookViews><workbookView/></bookViews><sheets><sheet name=\""
                                    + escapeAttribute(tr("Tabelle1"))
                                    + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        const QList<QPair<QString, QByteArray>> parts = {
            {QStringLiteral("[Content_Types].xml"), QByteArray(BlankContentTypes)},
            {QStringLiteral("_rels/.rels"), QByteArray(BlankRootRels)},
            {QStringLiteral("docProps/app.xml"), QByteArray(BlankApp)},
            {QStringLiteral("docProps/core.xml"), core},
            {QStringLiteral("xl/workbook.xml"), workbook},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(BlankWorkbookRels)},
            {QStringLiteral("xl/styles.xml"), QByteArray(BlankStyles)},
            {QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(BlankSheet)},
        };
        for (const auto &[name, content] : parts) {
            QuaZipFile f(&zip);
            QuaZipNewInfo info(name);
            info.dateTime = now.toLocalTime();
            if (!f.open(QIODevice::WriteOnly, info) || f.write(content) != content.size())
                return d->fail(tr("Die leere Arbeitsmappe kann nicht angelegt werden."));
            f.close();
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return d->fail(tr("Die leere Arbeitsmappe kann nicht angelegt werden."));
    }
    if (!d->loadPackage(bytes, tr("(leere Arbeitsmappe)")))
        return false;
    d->blank = true;
    return true;
}

void TWorkbookWriter::close()
{
    d->reset();
}

bool TWorkbookWriter::isOpen() const
{
    return d->open;
}

bool TWorkbookWriter::isBlank() const
{
    // Both flags read false while no workbook is open, whatever an earlier load left.
    return d->open && d->blank;
}

bool TWorkbookWriter::hasMacroProject() const
{
    return d->open && d->macroProject;
}

QString TWorkbookWriter::firstSheetPath() const
{
    return d->open ? d->sheetPath : QString();
}

QString TWorkbookWriter::errorString() const
{
    return d->error;
}

// Checks the cell against the sheet limits MaxRows and MaxColumns, counting from 1.
static bool validCell(int row, int col)
{
    return row >= 1 && row <= TWorkbookWriter::MaxRows && col >= 1 && col <= TWorkbookWriter::MaxColumns;
}

// Empty text empties the cell; otherwise the escaped text is appended to the writer's buffer. An
// overwritten text's bytes stay there until the next open.
bool TWorkbookWriter::setText(int row, int col, QStringView text)
{
    if (!d->open || !validCell(row, col))
        return false;
    if (text.isEmpty())
        return setEmpty(row, col);
    Impl::Cell &c = d->cell(row, col);
    Impl::assign(c, KindText);
    c.offset = d->text.size();
    c.preserve = appendEscapedText(d->text, text);
    c.length = d->text.size() - c.offset;
    return true;
}

bool TWorkbookWriter::setInteger(int row, int col, qint64 value)
{
    if (!d->open || !validCell(row, col))
        return false;
    Impl::Cell &c = d->cell(row, col);
    Impl::assign(c, KindInteger);
    c.integer = value;
    return true;
}

bool TWorkbookWriter::setNumber(int row, int col, double value, int decimals)
{
    if (!d->open || !validCell(row, col))
        return false;
    Impl::Cell &c = d->cell(row, col);
    Impl::assign(c, KindNumber);
    c.number = value;
    c.decimals = qint8(std::clamp(decimals, -1, 30));
    return true;
}

bool TWorkbookWriter::setEmpty(int row, int col)
{
    if (!d->open || !validCell(row, col))
        return false;
    Impl::Cell &c = d->cell(row, col);
    Impl::assign(c, KindEmpty);
    return true;
}

// A negative or too large rowCount writes all rows. Both corners are checked before any cell
// changes, so an out-of-range block writes nothing. Empty block cells overwrite existing cells
// with empty: a 3 by 4 block with rowCount 2 at (5,2) fills rows 5 to 6 and columns 2 to 5.
bool TWorkbookWriter::writeBlock(int row, int col, const TCellBlock &block, int rowCount)
{
    if (rowCount < 0 || rowCount > block.rowCount())
        rowCount = block.rowCount();
    if (!d->open || rowCount == 0 || block.columnCount() == 0)
        return d->open;
    if (!validCell(row, col) || !validCell(row + rowCount - 1, col + block.columnCount() - 1))
        return false;
    d->text.reserve(d->text.size() + block.FText.size());
    for (int r = 0; r < rowCount; ++r) {
        for (int k = 0; k < block.columnCount(); ++k) {
            const TCellBlock::Value &v = block.FValues[size_t(r) * size_t(block.columnCount()) + size_t(k)];
            Impl::Cell &c = d->cell(row + r, col + k);
            Impl::assign(c, v.kind);
            switch (v.kind) {
            case KindText:
                c.offset = d->text.size();
                c.length = v.textLength;
                c.preserve = v.preserve;
                d->text.append(block.FText.constData() + v.textOffset, v.textLength);
                break;
            case KindInteger: c.integer = v.integer; break;
            case KindNumber:
                c.number = v.number;
                c.decimals = v.decimals;
                break;
            default: break;
            }
        }
    }
    return true;
}

// A workbook with macros, or a macro extension, gets .xlsm, else .xlsx; spreadsheet extensions are
// replaced, keeping upper case: "REPORT.XLS" gives "REPORT.XLSX", "a.xltm" gives "a.xlsm". Other
// names get the extension added: "a.csv" gives "a.csv.xlsx", "a." gives "a.xlsx".
QString TWorkbookWriter::fittingFileName(const QString &fileName) const
{
    const QString suffix = QFileInfo(fileName).suffix();
    const QString lower = suffix.toLower();
    const bool wantMacro = hasMacroProject() || lower == QLatin1String("xlsm") || lower == QLatin1String("xltm")
                           || lower == QLatin1String("xlm");
    QString target = wantMacro ? QStringLiteral("xlsm") : QStringLiteral("xlsx");
    if (lower == target)
        return fileName;
    if (!suffix.isEmpty() && suffix == suffix.toUpper())
        target = target.toUpper();
    static const QStringList spreadsheet = {QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("xlsm"),
                                            QStringLiteral("xlsb"), QStringLiteral("xlt"),  QStringLiteral("xltx"),
                                            QStringLiteral("xltm"), QStringLiteral("xlm"),  QStringLiteral("xla"),
                                            QStringLiteral("xlam"), QStringLiteral("xlw")};
    if (spreadsheet.contains(lower))
        return fileName.left(fileName.size() - suffix.size()) + target;
    if (fileName.endsWith(QLatin1Char('.')))
        return fileName + target;
    return fileName + QLatin1Char('.') + target;
}

// A name whose extension does not fit the content is refused, and the message proposes the fitting
// name.
bool TWorkbookWriter::saveAs(const QString &fileName)
{
    if (!d->open) {
        d->error = tr("Keine Arbeitsmappe geöffnet.");
        return false;
    }
    const QString fitting = fittingFileName(fileName);
    if (fitting != fileName) {
        d->error = tr("Die Arbeitsmappe kann nicht unter dem Namen %1 gespeichert werden, passend wäre %2.")
                       .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(fitting));
        return false;
    }
    return d->save(fileName);
}

// Only the generated sheetData element, without the rest of the sheet; the range bounds are
// discarded, and the result is empty while no workbook is open.
QByteArray TWorkbookWriter::sheetDataXml() const
{
    QByteArray out;
    if (d->open) {
        int bounds[4];
        d->buildSheetData(out, bounds);
    }
    return out;
}
