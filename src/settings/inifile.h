// An INI file held in memory as a whole.
//
// Sections and keys are found without regard to letter case; everything the file holds that
// nobody asks for (other sections and keys, comments, blank lines) stays where it was. New
// sections and keys are appended in the order they are first written. The file is written
// back only by updateFile(), atomically: when the write fails the old file stays as it was.
//
// Encoding: a file with a byte-order mark is read and written in its encoding (UTF-8, UTF-16);
// a file without one is UTF-8 when its bytes are valid UTF-8, else Windows-1252. Files created
// here are UTF-8 without a mark.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TIniFile
{
public:
    enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

    // Reads the whole file; an absent file is empty. A file that exists but cannot be read
    // is empty as well, and remembers why (readError), so that updateFile() does not replace it.
    explicit TIniFile(const QString &fileName);

    const QString &fileName() const { return FFileName; }
    Encoding encoding() const { return FEncoding; }
    const QString &readError() const { return FReadError; }

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    QString readString(const QString &section, const QString &key, const QString &deflt) const;
    // A decimal integer; any other text gives deflt (and is noted as a bad value).
    int readInteger(const QString &section, const QString &key, int deflt) const;
    // An integer, non-zero meaning true; any other text gives deflt (and is noted as a bad value).
    bool readBool(const QString &section, const QString &key, bool deflt) const;

    // A value the file holds that could not be read as its type, so that the reader took the
    // default instead. An empty value is no bad value: nothing was entered, nothing is lost.
    struct BadValue
    {
        QString section;
        QString key;
        QString text;
        QString defaultText;
    };
    // Readers of typed values note what they could not read; the one who opened the file asks.
    void noteBadValue(const QString &section, const QString &key, const QString &text,
                      const QString &defaultText) const;
    const QList<BadValue> &badValues() const { return FBadValues; }

    // Line breaks in a value would split the line; they are written as spaces.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    // The file's text as it would be written.
    QString text() const;
    // The bytes as they would be written (encoding and mark applied).
    QByteArray encodedBytes() const;

    // Writes the file back. Raises TSettingsError naming the file and the system's reason;
    // the file on disk is then unchanged.
    void updateFile() const;

    // Byte decoding used for reading, exposed for tests and for other INI-like files.
    static QString decode(const QByteArray &bytes, Encoding &encoding);
    static QByteArray encode(const QString &text, Encoding encoding);
    // Windows-1252 both ways; characters outside the code page make encode fail.
    static QString fromWindows1252(const QByteArray &bytes);
    static bool toWindows1252(const QString &text, QByteArray &out);

private:
    struct Line
    {
        QString raw; // the line as read (for lines nobody changed)
        QString key; // for key lines
        QString value;
        bool isEntry = false;
        bool changed = false;
    };
    struct Section
    {
        QString name;
        QString header; // the header line as read; empty for the lines before the first header
        bool isPreamble = false;
        QList<Line> lines;
    };

    void parse(const QString &text);
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    static const Line *findLine(const Section &sec, const QString &key);
    static Line *findLine(Section &sec, const QString &key);

    QString FFileName;
    QString FReadError;
    Encoding FEncoding = Encoding::Utf8;
    QString FLineEnd;
    QList<Section> FSections;
    mutable QList<BadValue> FBadValues;
};

// Float text of the settings file: up to 15 significant digits, "." separator, no grouping;
// fixed notation from 0.00001 on up to 15 integer digits, otherwise "E" notation (1E-6, 1.5E20).
QString FloatToIniText(double value);
// Parses such a text (also lower-case "e", a sign, INF); false for anything else,
// e.g. a decimal comma.
bool IniTextToFloat(const QString &text, double &value);
