/*
 * Keeps an INI file in memory as a list of sections, each a list of lines, so that a rewrite
 * touches only the lines that were written to. The constructor reads the bytes, decode() picks the
 * encoding and parse() splits the text into an optional preamble and the sections. Readers look
 * sections and keys up without regard to case, and the typed readers record unreadable text in
 * FBadValues. Writers either mark an existing line changed or insert a new one; text() rebuilds
 * the file from each unchanged line's raw text, and updateFile() encodes it in the file's own
 * encoding and replaces the file through QSaveFile.
 */
#include "settings/inifile.h"

#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

namespace {

// Code points of the bytes 0x80 ... 0x9F in Windows-1252. The five bytes the code page leaves
// undefined map to the C1 control of the same number, so that any byte survives a round trip.
const char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Used for every section and key lookup, so "[GENERAL]" and "general" name the same section.
bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "\r\n" is replaced first so that a Windows line break becomes one space rather than two.
QString OneLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// A line of spaces or tabs counts as blank just like an empty one.
bool IsBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Encoding

QString TIniFile::fromWindows1252(const QByteArray &bytes)
{
    // Only the bytes 0x80 to 0x9F go through the table; every other byte becomes the code point of
    // the same number, e.g. byte 0xE4 gives U+00E4.
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0)
            out += QChar(Cp1252High[b - 0x80]);
        else
            out += QChar(b);
    }
    return out;
}

// The reverse of fromWindows1252: code points below 0x80 and from 0xA0 to 0xFF stay single bytes,
// and any other character is searched in the 32-entry table. On false, out holds the bytes of the
// characters before the first one the code page lacks.
bool TIniFile::toWindows1252(const QString &text, QByteArray &out)
{
    out.clear();
    out.reserve(text.size());
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (Cp1252High[i] == c) {
                found = i;
                break;
            }
        if (found < 0)
            return false;
        out += char(0x80 + found);
    }
    return true;
}

// The order of the checks matters: the three marks are tested first, and only a text without a
// mark is tried as UTF-8. Windows-1252 is the last resort because it accepts every byte. An empty
// byte array is valid UTF-8 and so reports Encoding::Utf8.
QString TIniFile::decode(const QByteArray &bytes, Encoding &encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = Encoding::Utf8Bom;
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        encoding = Encoding::Utf16LE;
        QStringDecoder dec(QStringConverter::Utf16LE);
        return dec.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        encoding = Encoding::Utf16BE;
        QStringDecoder dec(QStringConverter::Utf16BE);
        return dec.decode(bytes.mid(2));
    }
    // Stateless, so that an incomplete sequence at the end counts as an error instead of being
    // held back for a following call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = Encoding::Utf8;
        return text;
    }
    encoding = Encoding::Windows1252;
    return fromWindows1252(bytes);
}

// Utf8 and the fallback of Windows1252 both give UTF-8 without a mark; the marked encodings put
// their mark in front of the encoded text.
QByteArray TIniFile::encode(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(enc.encode(text));
    }
    case Encoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(enc.encode(text));
    }
    case Encoding::Windows1252: {
        QByteArray out;
        if (toWindows1252(text, out))
            return out;
        // a character the code page lacks: rather change the file to UTF-8 than lose it
        return text.toUtf8();
    }
    case Encoding::Utf8: break;
    }
    return text.toUtf8();
}

// ---------------------------------------------------------------------------------------------
// Reading and parsing

TIniFile::TIniFile(const QString &fileName) : FFileName(fileName)
{
#ifdef Q_OS_WIN
    // The platform's line end is kept for a file that is absent or holds no line break at all.
    FLineEnd = QStringLiteral("\r\n");
#else
    FLineEnd = QStringLiteral("\n");
#endif
    // An absent file leaves FReadError empty, so updateFile() may create it; only an existing file
    // that fails to open or read is protected.
    QFile file(fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        FReadError = file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        FReadError = file.errorString();
        return;
    }
    const QString text = decode(bytes, FEncoding);
    // Only the first line break decides: "a\r\nb\nc" is written back with "\r\n" after every line.
    const qsizetype nl = text.indexOf(u'\n');
    if (nl > 0 && text.at(nl - 1) == u'\r')
        FLineEnd = QStringLiteral("\r\n");
    else if (nl >= 0)
        FLineEnd = QStringLiteral("\n");
    parse(text);
}

// Builds FSections from the decoded text. A trimmed line that starts with "[" and has a "]" after
// it opens a section whose name is the trimmed text between them ("[ Com ] x" gives "Com"); a "["
// without "]" is an ordinary line. A line is an entry when its first "=" is not at position 0, it
// does not start with ";" or "#" after trimming, and the key left of "=" is not empty after
// trimming; key and value are both trimmed.
void TIniFile::parse(const QString &text)
{
    QStringList lines = text.split(u'\n');
    // the text's final line break does not start another line
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Section preamble;
    preamble.isPreamble = true;
    FSections.append(preamble);
    // raw is a copy, so chopping the "\r" does not touch the list.
    for (QString raw : lines) {
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QString t = raw.trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype close = t.indexOf(u']');
            if (close > 0) {
                Section sec;
                sec.name = t.mid(1, close - 1).trimmed();
                sec.header = raw;
                FSections.append(sec);
                continue;
            }
        }
        Line line;
        line.raw = raw;
        const qsizetype eq = raw.indexOf(u'=');
        if (eq > 0 && !t.startsWith(u';') && !t.startsWith(u'#')) {
            line.key = raw.left(eq).trimmed();
            line.value = raw.mid(eq + 1).trimmed();
            line.isEntry = !line.key.isEmpty();
        }
        FSections.last().lines.append(line);
    }
    // The preamble is dropped when the file starts with a header, so sections() and text() see
    // only real sections.
    if (FSections.first().lines.isEmpty())
        FSections.removeFirst();
}

// Returns the first section of that name; a later section with the same name is never found but is
// still written back by text().
const TIniFile::Section *TIniFile::findSection(const QString &name) const
{
    for (const Section &s : FSections)
        if (!s.isPreamble && SameName(s.name, name))
            return &s;
    return nullptr;
}

TIniFile::Section *TIniFile::findSection(const QString &name)
{
    for (Section &s : FSections)
        if (!s.isPreamble && SameName(s.name, name))
            return &s;
    return nullptr;
}

// Returns the first entry with that key in the section; comment lines and non-entry lines are
// skipped even if they contain the key's text.
const TIniFile::Line *TIniFile::findLine(const Section &sec, const QString &key)
{
    for (const Line &l : sec.lines)
        if (l.isEntry && SameName(l.key, key))
            return &l;
    return nullptr;
}

TIniFile::Line *TIniFile::findLine(Section &sec, const QString &key)
{
    for (Line &l : sec.lines)
        if (l.isEntry && SameName(l.key, key))
            return &l;
    return nullptr;
}

bool TIniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool TIniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findLine(*s, key);
}

QStringList TIniFile::sections() const
{
    QStringList out;
    for (const Section &s : FSections)
        if (!s.isPreamble)
            out << s.name;
    return out;
}

QStringList TIniFile::keys(const QString &section) const
{
    QStringList out;
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (l.isEntry)
                out << l.key;
    return out;
}

// The value comes back as parse() trimmed it, with no handling of quotes; a missing section or key
// gives deflt.
QString TIniFile::readString(const QString &section, const QString &key, const QString &deflt) const
{
    const Section *s = findSection(section);
    if (!s)
        return deflt;
    const Line *l = findLine(*s, key);
    return l ? l->value : deflt;
}

// A missing key reads as empty text, fails toInt and returns deflt without a note, because
// noteBadValue ignores blank text; "1.5" or "0x10" return deflt and are noted with deflt as the
// default text.
int TIniFile::readInteger(const QString &section, const QString &key, int deflt) const
{
    bool ok = false;
    const QString text = readString(section, key, QString());
    const int v = text.toInt(&ok, 10);
    if (ok)
        return v;
    noteBadValue(section, key, text, QString::number(deflt));
    return deflt;
}

// Any non-zero integer is true, e.g. "2" or "-1"; text such as "yes" gives deflt and is noted with
// "1" or "0".
bool TIniFile::readBool(const QString &section, const QString &key, bool deflt) const
{
    return readInteger(section, key, deflt ? 1 : 0) != 0;
}

// const because readers are const; FBadValues is mutable. Each section and key is noted once
// regardless of case, keeping the first text seen.
void TIniFile::noteBadValue(const QString &section, const QString &key, const QString &text,
                            const QString &defaultText) const
{
    if (text.trimmed().isEmpty())
        return;
    for (const BadValue &b : FBadValues)
        if (SameName(b.section, section) && SameName(b.key, key))
            return;
    FBadValues.append({section, key, text, defaultText});
}

// ---------------------------------------------------------------------------------------------
// Writing

void TIniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Writes to the first matching section and key. A missing section is appended at the end as
    // "[name]", preceded by a blank line unless the previous section already ends with one; in an
    // empty file no blank line is added.
    const QString v = OneLine(value);
    Section *s = findSection(section);
    if (!s) {
        // keep a blank line between the last section and the new one
        if (!FSections.isEmpty()) {
            Section &last = FSections.last();
            const bool endsBlank =
                !last.lines.isEmpty() && !last.lines.last().isEntry && IsBlank(last.lines.last().raw);
            if (!endsBlank)
                last.lines.append(Line());
        }
        Section fresh;
        fresh.name = section;
        fresh.header = QLatin1Char('[') + section + QLatin1Char(']');
        FSections.append(fresh);
        s = &FSections.last();
    }
    // An existing line is marked changed only when the value differs, so an unchanged line keeps
    // its raw spelling such as "Key = 1"; a changed one is rewritten as key=value with the key as
    // the file spells it.
    if (Line *l = findLine(*s, key)) {
        if (l->value != v) {
            l->value = v;
            l->changed = true;
        }
        return;
    }
    Line line;
    line.key = key;
    line.value = v;
    line.isEntry = true;
    line.changed = true;
    // after the section's last line with content, so that trailing blank lines stay at the end
    qsizetype pos = s->lines.size();
    while (pos > 0 && IsBlank(s->lines.at(pos - 1).raw) && !s->lines.at(pos - 1).isEntry)
        --pos;
    s->lines.insert(pos, line);
}

void TIniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void TIniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Every line, the last one included, is followed by FLineEnd, so a file read without a final line
// break gains one when written.
QString TIniFile::text() const
{
    QString out;
    for (const Section &s : FSections) {
        if (!s.isPreamble)
            out += s.header + FLineEnd;
        for (const Line &l : s.lines) {
            out += l.changed ? l.key + QLatin1Char('=') + l.value : l.raw;
            out += FLineEnd;
        }
    }
    return out;
}

QByteArray TIniFile::encodedBytes() const
{
    return encode(text(), FEncoding);
}

void TIniFile::updateFile() const
{
    // fail() always throws, so none of the steps after a failed check runs.
    auto fail = [this](const QString &reason) {
        throw TSettingsError(QCoreApplication::translate("TIniFile", "Datei \"%1\" kann nicht geschrieben werden. %2")
                                 .arg(QDir::toNativeSeparators(FFileName), reason));
    };
    // a file that exists but could not be read is not replaced by what little we know of it
    if (!FReadError.isEmpty())
        fail(FReadError);
    QSaveFile file(FFileName);
    // Unbuffered: a buffered QSaveFile can lose a failed flush (a full disk, a size limit) and
    // still commit a cut-off file. Writing on until the system refuses gives its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file.errorString());
    const QByteArray bytes = encodedBytes();
    qint64 written = 0;
    // write() may take only part of the bytes; the loop goes on from where it stopped. A result of
    // zero or less cancels the QSaveFile, so the commit never replaces the old file with a cut-off
    // one.
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            fail(reason);
        }
        written += n;
    }
    // Only a successful commit replaces the file on disk.
    if (!file.commit())
        fail(file.errorString());
}

// ---------------------------------------------------------------------------------------------
// Float texts

QString FloatToIniText(double value)
{
    // Negative zero also compares equal to 0 and is written as "0".
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits in scientific form give the digits and the decimal exponent
    const QString sci = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = sci.indexOf(u'e');
    QString digits = sci.left(e);
    digits.remove(u'.');
    const int exp = sci.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString out = value < 0 ? QStringLiteral("-") : QString();
    // Fixed notation for exponents -5 to 14. With exponent 3 and five digits the point goes after
    // four: "1234.5". For 100 the digits are "1" with exponent 2, so two zeros are appended:
    // "100". For 0.000015 the exponent is -5, giving "0." plus four zeros plus "15".
    if (exp >= -5 && exp < 15) {
        if (exp < 0) {
            out += QStringLiteral("0.") + QString(-exp - 1, u'0') + digits;
        } else if (digits.size() <= exp + 1) {
            out += digits + QString(exp + 1 - digits.size(), u'0');
        } else {
            out += digits.left(exp + 1) + u'.' + digits.mid(exp + 1);
        }
    } else {
        // E notation keeps one digit before the point: 1e20 gives "1E20" and 1.5e-6 gives
        // "1.5E-6".
        out += digits.left(1);
        if (digits.size() > 1)
            out += u'.' + digits.mid(1);
        out += u'E' + QString::number(exp);
    }
    return out;
}

bool IniTextToFloat(const QString &text, double &value)
{
    // The pattern accepts "5", "5.", ".5", "+1.5e3", "1E-6" and rejects a comma, grouping, spaces
    // inside the number and an empty text.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = text.trimmed();
    if (t.compare(u"INF", Qt::CaseInsensitive) == 0 || t.compare(u"+INF", Qt::CaseInsensitive) == 0) {
        value = INFINITY;
        return true;
    }
    if (t.compare(u"-INF", Qt::CaseInsensitive) == 0) {
        value = -INFINITY;
        return true;
    }
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    // The C locale makes "." the only decimal separator whatever the user's locale; value is left
    // untouched whenever the result is false.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return false;
    value = v;
    return true;
}
