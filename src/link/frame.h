// Frame format of the device link: command lines, checksums and field access.
#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page of the wire: Latin-1 (plain ASCII for every command in use).
QByteArray ToDeviceBytes(const QString &text);
QString FromDeviceBytes(const QByteArray &bytes);

// Sum of the byte values of the text (unsigned), 0 for an empty text.
int FrameChecksum(const QByteArray &bytes);

// The checksum test of a received line of more than four characters: its last five characters
// must be a number equal to FrameChecksum of everything before them.
enum class TChecksumResult { Good, NotNumeric, Mismatch };
struct TChecksumCheck
{
    TChecksumResult Result = TChecksumResult::NotNumeric;
    QByteArray Text;   // the line without its last five characters
    QByteArray Digits; // the last five characters
    int Received = 0;  // the number they hold (when numeric)
    int Computed = 0;  // the sum of Text
};
TChecksumCheck CheckLineChecksum(const QByteArray &line);

// The complete command line for a command text: text, ";", checksum with at least five digits, CR LF.
QByteArray BuildCommandLine(const QString &commandText);

// Field access. index 0 = count mode, negative = rest mode (index becomes its absolute value),
// positive = the field with that number (1 = the answer code). Returns false and leaves the
// field unchanged when the text has fewer fields.
bool GetField(const QString &text, const QString &delimiters, QString &field, int &index);

// Convenience for callers that only want one field of a ";" separated frame.
// Returns false (and leaves value untouched) when the field is missing.
bool FrameField(const QString &text, int index, QString &value);
// The field converted to an integer; false when missing or not a number.
bool FrameFieldInt(const QString &text, int index, int &value);

// Characters below 32 or above 126 as "<code>", for showing raw device lines.
QString RenderControlChars(const QString &text);

// "mm:ss m:s" below an hour, "hh:mm h:m" from an hour on.
QString FormatDuration(int seconds);

int IntervalCodeToSeconds(int code);
int SecondsToIntervalCode(int seconds);

// The program's version "major.minor.release" (the build sets it). With an empty or blank name
// the program's own version is returned; other files carry no version here, so false.
bool GetFileVersionText(QString &fileName);
