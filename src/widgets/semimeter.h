// A semicircular meter: a scale from min (left) to max (right) with labels, an optional limit mark
// with a red zone above it, a needle, the value as text and an optional indicator light.
#pragma once

#include <QColor>
#include <QWidget>

class TSemiMeter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit TSemiMeter(QWidget *parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return FMin; }
    double maximum() const { return FMax; }
    // The value as given; the needle stops at the ends of the scale, the text shows the value.
    void setValue(double value);
    double value() const { return FValue; }
    void setMark(double value);
    void clearMark();
    bool hasMark() const { return FHasMark; }
    double mark() const { return FMark; }

    void setCaption(const QString &caption);
    QString caption() const { return FCaption; }
    // Number of scale intervals between labelled ticks (labels at min, …, max).
    void setScaleIntervals(int intervals);
    int scaleIntervals() const { return FIntervals; }
    // Decimals of the scale labels and of the value text.
    void setLabelDecimals(int decimals);
    void setValueDecimals(int decimals);
    // An explicit value text replaces the formatted value; an empty text brings the number back.
    void setValueText(const QString &text);
    QString valueText() const;

    void setIndicatorVisible(bool visible);
    bool isIndicatorVisible() const { return FIndicatorVisible; }
    void setIndicatorOn(bool on);
    bool isIndicatorOn() const { return FIndicatorOn; }
    void setIndicatorColor(const QColor &color);

    void setNeedleColor(const QColor &color);

    // Needle angle in degrees for a value: 180 at the minimum (pointing left), 90 in the middle,
    // 0 at the maximum; values outside the range stop at the ends. An empty range gives 180.
    static double valueToAngle(double value, double minimum, double maximum);
    double needleAngle() const { return valueToAngle(FValue, FMin, FMax); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double FMin = 0, FMax = 100, FValue = 0, FMark = 0;
    bool FHasMark = false;
    QString FCaption;
    QString FValueText;
    int FIntervals = 5;
    int FLabelDecimals = 0;
    int FValueDecimals = 0;
    bool FIndicatorVisible = false;
    bool FIndicatorOn = false;
    QColor FIndicatorColor;
    QColor FNeedleColor;
};
