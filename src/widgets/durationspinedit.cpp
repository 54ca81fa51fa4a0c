/*
 * Implements the duration spin edit. The value, limits and step are held as integers in the
 * current unit, and the line edit only ever shows text that formatDuration makes from that value.
 * Typed text goes back through parseDuration in commitTypedText, either on editingFinished or just
 * before an arrow step, and is clamped to the range. Stepping and committing emit userChanged only
 * when the value really changes. showValue is the one place that rewrites the text, clears the
 * modified flag and refreshes the step buttons, so the setters call it.
 */
#include "widgets/durationspinedit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <limits>

namespace {

qint64 toSeconds(qint64 value, TDurationSpinEdit::Unit unit)
{
    return unit == TDurationSpinEdit::Unit::Minutes ? value * 60 : value;
}

} // namespace

TDurationSpinEdit::TDurationSpinEdit(QWidget *parent) : TStepEdit(parent)
{
    setTypingAllowed(true);
    // Only digits and colons can be typed, so a minus sign never reaches parseDuration from the
    // keyboard.
    lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:]*")), this));
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &TStepEdit::editingFinished, this, &TDurationSpinEdit::commitTypedText);
    showValue();
}

void TDurationSpinEdit::setUnit(Unit unit)
{
    if (unit == FUnit)
        return;
    // Seconds to minutes rounds half away from zero: 89 s gives (89 + 30) / 60 = 1, 90 s gives 2,
    // and -90 s gives -120 / 60 = -2. Minutes to seconds multiplies by 60 in 64 bits and clamps to
    // int.
    auto convert = [&](int v) -> int {
        if (unit == Unit::Seconds)
            return int(
                std::clamp<qint64>(qint64(v) * 60, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        return int((qint64(v) + (v >= 0 ? 30 : -30)) / 60);
    };
    FMin = convert(FMin);
    FMax = convert(FMax);
    FValue = convert(FValue);
    // A step shorter than half a minute rounds to 0 when switching to minutes (20 s gives 50 / 60
    // = 0), so the step is kept at 1 or more.
    FStep = std::max(1, convert(FStep));
    FUnit = unit;
    showValue();
    updateGeometry();
}

void TDurationSpinEdit::setFormat(Format format)
{
    FFormat = format;
    showValue();
    updateGeometry();
}

void TDurationSpinEdit::setRange(int minimum, int maximum)
{
    // Reversed limits are swapped rather than rejected, and the current value is pulled into the
    // new range without emitting userChanged.
    if (maximum < minimum)
        std::swap(minimum, maximum);
    FMin = minimum;
    FMax = maximum;
    FValue = std::clamp(FValue, FMin, FMax);
    showValue();
    updateGeometry();
}

void TDurationSpinEdit::setSingleStep(int step)
{
    FStep = std::max(1, step);
}

void TDurationSpinEdit::setValue(int value)
{
    FValue = std::clamp(value, FMin, FMax);
    showValue();
}

QString TDurationSpinEdit::text() const
{
    return lineEdit()->text();
}

QString TDurationSpinEdit::formatDuration(int value, Unit unit, Format format)
{
    // The sign is split off and the fields are built from positive seconds, so -90 minutes reads
    // "-01:30". Hours are not wrapped at 24: 1500 minutes as HoursMinutes give "25:00".
    qint64 s = toSeconds(value, unit);
    const bool negative = s < 0;
    if (negative)
        s = -s;
    const QString sign = negative ? QStringLiteral("-") : QString();
    switch (format) {
    case Format::HoursMinutes:
        return sign
               + QStringLiteral("%1:%2")
                     .arg(s / 3600, 2, 10, QLatin1Char('0'))
                     .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'));
    case Format::HoursMinutesSeconds:
        return sign
               + QStringLiteral("%1:%2:%3")
                     .arg(s / 3600, 2, 10, QLatin1Char('0'))
                     .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                     .arg(s % 60, 2, 10, QLatin1Char('0'));
    // Plain minutes drop leftover seconds: 150 seconds show as "2".
    case Format::Minutes: return sign + QString::number(s / 60);
    }
    return QString();
}

bool TDurationSpinEdit::parseDuration(const QString &text, Unit unit, Format format, int &value)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.isEmpty() || parts.size() > 3)
        return false;
    qint64 numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        // Nine digits or fewer per field keep each number and the sums below far inside qint64.
        if (part.isEmpty() || part.size() > 9)
            return false;
        bool ok = false;
        numbers[i] = part.toLongLong(&ok);
        if (!ok || numbers[i] < 0)
            return false;
        // Minutes and seconds after a colon stay below 60, as on a clock.
        if (i > 0 && numbers[i] > 59)
            return false;
    }
    qint64 seconds = 0;
    // A single number is in the smallest unit the format shows: "90" is 90 minutes under
    // HoursMinutes but 90 seconds under HoursMinutesSeconds. Three parts are accepted under any
    // format.
    if (parts.size() == 1)
        seconds = format == Format::HoursMinutesSeconds ? numbers[0] : numbers[0] * 60;
    else if (parts.size() == 2)
        seconds = numbers[0] * 3600 + numbers[1] * 60;
    else
        seconds = numbers[0] * 3600 + numbers[1] * 60 + numbers[2];
    // Converting to minutes rounds to the nearest minute: "1:30:45" is 5445 s, and (5445 + 30) /
    // 60 gives 91.
    const qint64 result = unit == Unit::Minutes ? (seconds + 30) / 60 : seconds;
    if (result > std::numeric_limits<int>::max())
        return false;
    value = int(result);
    return true;
}

bool TDurationSpinEdit::canStep(int direction) const
{
    // With wrapping, any range wider than one value can always step, because each end leads on to
    // the other end.
    if (wrapping())
        return FMax > FMin;
    return direction > 0 ? FValue < FMax : FValue > FMin;
}

void TDurationSpinEdit::stepBy(int steps)
{
    // A text typed but not yet confirmed counts before the step, as in any spin box.
    if (lineEdit()->isModified())
        commitTypedText();
    qint64 target = qint64(FValue) + qint64(steps) * FStep;
    if (wrapping() && FMax > FMin) {
        const qint64 span = qint64(FMax) - FMin + 1;
        // The double modulo keeps the offset non-negative, because C++ % keeps the sign of the
        // dividend. With range 0..59, 58 + 3 gives 61 and wraps to 1, while 0 - 2 gives -2 and
        // becomes (-2 + 60) % 60 = 58.
        target = FMin + (((target - FMin) % span) + span) % span;
    } else {
        target = std::clamp<qint64>(target, FMin, FMax);
    }
    if (target == FValue)
        return;
    FValue = int(target);
    showValue();
    // Selecting the text lets the next typed digits replace the stepped value.
    lineEdit()->selectAll();
    emit userChanged(FValue);
}

QString TDurationSpinEdit::sizeHintText() const
{
    const QString a = formatDuration(FMax, FUnit, FFormat);
    const QString b = formatDuration(FMin, FUnit, FFormat);
    // The longer of the two end texts sizes the field, so the sign of a negative minimum is
    // counted.
    return a.size() >= b.size() ? a : b;
}

void TDurationSpinEdit::showValue()
{
    const QString t = formatDuration(FValue, FUnit, FFormat);
    if (lineEdit()->text() != t)
        lineEdit()->setText(t);
    // Clearing the modified flag marks the shown text as matching FValue, so stepBy does not
    // commit it again.
    lineEdit()->setModified(false);
    updateButtons();
}

void TDurationSpinEdit::commitTypedText()
{
    if (isReadOnly())
        return;
    int v = 0;
    if (!parseDuration(lineEdit()->text(), FUnit, FFormat, v)) {
        showValue(); // nothing usable typed: the last value comes back
        return;
    }
    // A parsed duration outside the range is clamped rather than refused, and the text is then
    // rewritten to the clamped value.
    v = std::clamp(v, FMin, FMax);
    const bool changed = v != FValue;
    FValue = v;
    showValue();
    if (changed)
        emit userChanged(FValue);
}
