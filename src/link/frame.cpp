/*
 * Builds and checks the text frames of the device link: converts between text and Latin-1 bytes,
 * sums bytes into the checksum, assembles command lines and splits received ";" separated frames
 * into fields, plus a few display conversions. BuildCommandLine and CheckLineChecksum both rest on
 * FrameChecksum, so the sum a command carries and the sum a received line is tested against follow
 * the same rule. Count and rest mode of the field access go through GetField; numbered fields of a
 * frame go through a view that copies nothing until the caller asks for a string.
 */
#include "frame.h"

QByteArray ToDeviceBytes(const QString &text)
{
    // toLatin1 turns every character above 255 into "?", so such text reaches the wire changed,
    // not dropped.
    return text.toLatin1();
}

QString FromDeviceBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

int FrameChecksum(const QByteArray &bytes)
{
    int sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    return sum;
}

TChecksumCheck CheckLineChecksum(const QByteArray &line)
{
    TChecksumCheck check;
    // A line shorter than five characters gets the whole line as Digits and an empty Text (qMax
    // keeps the count from going negative); the size test then fails and the result stays
    // NotNumeric with Received and Computed at 0.
    check.Digits = line.right(5);
    check.Text = line.left(qMax(0, int(line.size()) - 5));
    bool numeric = check.Digits.size() == 5;
    for (char c : check.Digits)
        numeric = numeric && c >= '0' && c <= '9';
    if (!numeric)
        return check;
    // Example: "10;00156" splits into Text "10;" and Digits "00156"; 49 + 48 + 59 = 156 equals the
    // received 156, so Good.
    check.Received = check.Digits.toInt();
    check.Computed = FrameChecksum(check.Text);
    check.Result = check.Received == check.Computed ? TChecksumResult::Good : TChecksumResult::Mismatch;
    return check;
}

QByteArray BuildCommandLine(const QString &commandText)
{
    // The ";" belongs to the summed text: "A" becomes "A;" with sum 124 and the line
    // "A;00124\r\n". rightJustified pads to five digits but cuts no longer number.
    QByteArray line = ToDeviceBytes(commandText + QLatin1Char(';'));
    const int sum = FrameChecksum(line);
    line += QByteArray::number(sum).rightJustified(5, '0');
    line += "\r\n";
    return line;
}

bool GetField(const QString &text, const QString &delimiters, QString &field, int &index)
{
    if (text.isEmpty() || delimiters.isEmpty())
        return false;
    // index is in and out: count mode leaves the field count in it, rest mode turns it positive.
    const bool countMode = index == 0;
    const bool restMode = index < 0;
    if (restMode)
        index = -index;

    // Appending the first delimiter ends the last field with a delimiter too, so the loop sees
    // every field; for "A;B" count mode finds two delimiters and leaves index at 2.
    const QString work = text + delimiters.at(0);
    bool found = false;
    int counter = 0;
    int start = 0; // zero-based start of the current field
    for (int i = 0; i < work.size(); ++i) {
        if (!delimiters.contains(work.at(i)))
            continue;
        if (countMode) {
            ++index;
            found = true;
            continue;
        }
        ++counter;
        if (counter == index) {
            // For "A;B;C", index -2 gives the rest "B;C" and index 2 gives "B"; with fewer fields
            // the loop ends without writing field.
            if (restMode)
                field = text.mid(start);
            else
                field = work.mid(start, i - start);
            return true;
        }
        start = i + 1;
    }
    // Only count mode gets here with true, because work always holds at least one delimiter; a
    // numbered field beyond the last gives false.
    return found;
}

namespace {

// Field number index (from 1) of a ";" separated frame, as GetField finds it, without copying the
// text: answers are split field by field on every exchange.
bool FrameFieldView(const QString &text, int index, QStringView &field)
{
    if (text.isEmpty())
        return false;
    qsizetype start = 0;
    // Each round skips one ";": for "10;5;x" index 2 starts after the first ";" and ends at the
    // second, giving "5"; index 4 finds no third ";" and fails. Only ";" separates here, unlike
    // GetField's delimiter set.
    for (int i = 1; i < index; ++i) {
        const qsizetype semi = text.indexOf(QLatin1Char(';'), start);
        if (semi < 0)
            return false;
        start = semi + 1;
    }
    // The last field has no closing ";" and runs to the end; a trailing ";" makes an empty last
    // field, as GetField gives it.
    qsizetype end = text.indexOf(QLatin1Char(';'), start);
    if (end < 0)
        end = text.size();
    field = QStringView(text).mid(start, end - start);
    return true;
}

} // namespace

bool FrameField(const QString &text, int index, QString &value)
{
    // index is a copy, so the caller's value stays; in count mode GetField writes no field and
    // value keeps its old content.
    if (index <= 0) // count and rest mode
        return GetField(text, QStringLiteral(";"), value, index);
    QStringView field;
    if (!FrameFieldView(text, index, field))
        return false;
    value = field.toString();
    return true;
}

bool FrameFieldInt(const QString &text, int index, int &value)
{
    QString rest; // count and rest mode give a copy
    QStringView field;
    if (index <= 0) {
        if (!FrameField(text, index, rest))
            return false;
        field = rest;
    } else if (!FrameFieldView(text, index, field)) {
        return false;
    }
    bool ok = false;
    // Spaces around the number are allowed (" 42 " gives 42); "4a" fails and value stays
    // untouched.
    const int v = field.trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

QString RenderControlChars(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        // A raw line "OK\r\n" shows as "OK<13><10>"; an "é" shows as "<233>".
        if (u < 32 || u > 126)
            out += QLatin1Char('<') + QString::number(u) + QLatin1Char('>');
        else
            out += ch;
    }
    return out;
}

QString FormatDuration(int seconds)
{
    // %2.2d pads to two digits: 125 gives "02:05 m:s", 3725 gives "01:02 h:m"; from an hour on the
    // seconds are dropped.
    if (seconds < 3600)
        return QString::asprintf("%2.2d:%2.2d m:s", seconds / 60, seconds % 60);
    return QString::asprintf("%2.2d:%2.2d h:m", seconds / 3600, (seconds % 3600) / 60);
}

int IntervalCodeToSeconds(int code)
{
    if (code <= 0)
        return 0;
    // Codes 1 to 6 come from the table, from 7 on each step is a minute: 3 gives 20 s, 7 gives 60
    // s, 10 gives 240 s.
    static const int small[] = {0, 5, 10, 20, 30, 40, 50};
    if (code <= 6)
        return small[code];
    return (code - 6) * 60;
}

int SecondsToIntervalCode(int seconds)
{
    // The inverse rounds down to the next lower step: 90 s gives 7 (60 s), 25 s gives 3 (20 s), 55
    // s gives 6 (50 s), 7 s gives 1 (5 s).
    if (seconds >= 60)
        return seconds / 60 + 6;
    if (seconds <= 0)
        return 0;
    if (seconds <= 5)
        return 1;
    return seconds / 10 + 1;
}

bool GetFileVersionText(QString &fileName)
{
    // A non-blank name returns false at once and leaves the name as it was.
    if (!fileName.trimmed().isEmpty())
        return false;
#ifdef SORVEX_VERSION
    fileName = QStringLiteral(SORVEX_VERSION);
    return true;
#else
    return false;
#endif
}
