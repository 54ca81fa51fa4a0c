// A spin edit for durations, shown as "hh:mm" (or "hh:mm:ss", or plain minutes) and held in
// minutes or seconds. Hours may exceed 24. The arrows and keys step by singleStep() units; typed
// text is read when Enter is pressed or the field is left (a text that is no duration brings the
// last value back). userChanged() tells of the operator's changes only; setValue() emits nothing.
#pragma once

#include "widgets/stepedit.h"

class TDurationSpinEdit : public TStepEdit
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    enum class Unit { Minutes, Seconds };
    Q_ENUM(Unit)
    enum class Format { HoursMinutes, HoursMinutesSeconds, Minutes };
    Q_ENUM(Format)

    explicit TDurationSpinEdit(QWidget *parent = nullptr);

    // The unit of value(), minimum(), maximum() and singleStep(). Changing it converts the value
    // and the limits.
    void setUnit(Unit unit);
    Unit unit() const { return FUnit; }
    void setFormat(Format format);
    Format format() const { return FFormat; }

    void setRange(int minimum, int maximum);
    int minimum() const { return FMin; }
    int maximum() const { return FMax; }
    void setSingleStep(int step);
    int singleStep() const { return FStep; }
    // Clamped to the range; emits nothing.
    void setValue(int value);
    int value() const { return FValue; }
    QString text() const;

    // Text of a value (in `unit`) in a format; e.g. 125 minutes as HoursMinutes gives "02:05".
    static QString formatDuration(int value, Unit unit, Format format);
    // Reads "h:mm", "h:mm:ss" (minutes and seconds below 60) or a plain number, which is taken in
    // the smallest unit the format shows (seconds for HoursMinutesSeconds, else minutes). The result
    // is in `unit`, rounded to whole units. Returns false for a text that is no duration.
    static bool parseDuration(const QString &text, Unit unit, Format format, int &value);

    void stepBy(int steps) override;

signals:
    void userChanged(int value);

protected:
    bool canStep(int direction) const override;
    QString sizeHintText() const override;

private:
    void showValue();
    void commitTypedText();

    Unit FUnit = Unit::Minutes;
    Format FFormat = Format::HoursMinutes;
    int FMin = 0;
    int FMax = 99 * 60 + 59;
    int FStep = 1;
    int FValue = 0;
};
