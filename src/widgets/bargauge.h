// A horizontal gauge: a coloured bar filled to a position between min and max, with an optional
// text centred on it (the battery gauge of the status panel).
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class TBarGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TBarGauge(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return FMin; }
    int maximum() const { return FMax; }
    // Positions outside the range are kept at its nearest end.
    void setPosition(int position);
    int position() const { return FPosition; }
    void setColor(const QColor &color);
    QColor color() const { return FColor; }
    void setText(const QString &text);
    QString text() const { return FText; }

    // Filled share of the gauge, 0 … 1.
    double fillFraction() const;
    // Width in pixels of the filled part of a bar `width` pixels wide.
    static int fillWidth(int position, int minimum, int maximum, int width);

    // The gauge colour for the battery charge level the device reports (0 … 5); other levels keep
    // the current colour (no value).
    static std::optional<QColor> chargeLevelColor(int level);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int FMin = 0, FMax = 100, FPosition = 0;
    QColor FColor;
    QString FText;
};
