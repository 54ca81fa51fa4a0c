// One way to build a device command: a command code and typed fields, joined with the field
// separator by this builder alone. Text never becomes a format pattern, so a "%1" typed by the
// operator stays "%1"; a field that would change the command's shape (the separator, a line
// break, a character the wire's code page cannot carry) or a number outside its field's range
// refuses the whole command with a reason naming the field.
#pragma once

#include <QString>

#include <limits>

namespace CommandRanges {
// Ranges of fields that the device stores; shared by the windows' validators and the builder.
constexpr qint64 UInt16Max = 65535;
constexpr qint64 UInt32Max = 4294967295LL;
constexpr qint64 PumpSetValueMax = 530;  // pump set value (SMW)
constexpr qint64 IntervalCodeMax = 1446; // interval and delay codes
} // namespace CommandRanges

class DeviceCommand
{
public:
    explicit DeviceCommand(const QString &code);

    // A text field. maxLength < 0: no length limit.
    DeviceCommand &text(const QString &name, const QString &value, int maxLength = -1);
    // An integer field, inclusive range.
    DeviceCommand &integer(const QString &name, qint64 value, qint64 minimum, qint64 maximum);
    // A number written as an integer count of 10^-decimals units (flow 1.5 with 2 decimals is
    // "150"), rounded halves to even; the range applies to the number itself.
    DeviceCommand &scaled(const QString &name, double value, int decimals, double minimum, double maximum);
    // A number written with its decimals and a decimal point ("0.1234567"); the range applies to
    // the number itself.
    DeviceCommand &fixed(const QString &name, double value, int decimals, double minimum, double maximum);

    bool ok() const { return FError.isEmpty(); }
    // The reason of the first refused field; empty while every field was accepted.
    const QString &error() const { return FError; }
    // The command text without the final separator; empty when a field was refused.
    QString command() const { return ok() ? FText : QString(); }

private:
    void refuse(const QString &reason);
    // A finite number within its field's range; refuses the command otherwise.
    bool acceptNumber(const QString &name, double value, double minimum, double maximum);

    QString FText;
    QString FError;
};

// The checks every command line must pass however it was made (a text field, or a whole line
// from a command file, which keeps its separators): no CR or LF, no other control character and
// only characters of the wire's code page. Empty reason when the text passes. name is the
// field or line the reason names.
QString CheckCommandCharacters(const QString &name, const QString &text);

// The characters a text field may hold, as a regular expression for the windows' validators
// (typing and pasting alike): the code page's printable characters without the separator.
QString CommandTextPattern();

// The last check before a command is queued: CR or LF would end the line early and the rest
// would reach the device as a second command; a character outside the code page would arrive
// as "?". Empty when the command may go out, otherwise the reason to report.
QString CheckQueuedCommand(const QString &commandText);
