// A horizontal bar meter: a bar from min to the value over a scale, an optional limit mark (the
// bar turns the over-limit colour past it), a caption and the value as text.
#pragma once

#include <QColor>
#include <QLocale>
#include <QWidget>

class THorizontalMeter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit THorizontalMeter(QWidget *parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return FMin; }
    double maximum() const { return FMax; }
    // The value as given; the bar stops at the ends of the scale, the text shows the value.
    void setValue(double value);
    double value() const { return FValue; }
    void setMark(double value);
    void clearMark();
    bool hasMark() const { return FHasMark; }
    double mark() const { return FMark; }

    void setCaption(const QString &caption);
    QString caption() const { return FCaption; }
    void setScaleIntervals(int intervals);
    int scaleIntervals() const { return FIntervals; }
    void setLabelDecimals(int decimals);
    void setValueDecimals(int decimals);
    void setValueText(const QString &text); // empty: the formatted value
    QString valueText() const;
    void setValueTextVisible(bool visible);

    void setBarColor(const QColor &color);
    QColor barColor() const { return FBarColor; }
    void setOverMarkColor(const QColor &color);
    // The colour the bar is painted in now: the over-limit colour when a mark is set and the value
    // lies above it, else the bar colour.
    QColor currentBarColor() const;

    // Length of the bar in pixels for a value on a scale `length` pixels long; values outside the
    // range stop at 0 and `length`; an empty range gives 0.
    static double valueToLength(double value, double minimum, double maximum, double length);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double FMin = 0, FMax = 1, FValue = 0, FMark = 0;
    bool FHasMark = false;
    QString FCaption;
    QString FValueText;
    bool FValueTextVisible = true;
    int FIntervals = 5;
    int FLabelDecimals = 1;
    int FValueDecimals = 2;
    QColor FBarColor;
    QColor FOverMarkColor;
};
