// A seven-segment display: a row of digit cells showing digits, "-", spaces, a few letters, and
// decimal points (a "." lights the point of the cell before it and takes no cell of its own).
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class TSevenSegment : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount)

public:
    // Segment bits: a (top) = 1, b (top right) = 2, c (bottom right) = 4, d (bottom) = 8,
    // e (bottom left) = 16, f (top left) = 32, g (middle) = 64.
    enum Segment { SegA = 1, SegB = 2, SegC = 4, SegD = 8, SegE = 16, SegF = 32, SegG = 64 };

    struct Cell
    {
        int segments = 0;   // lit segments
        bool point = false; // decimal point lit
        bool operator==(const Cell &other) const = default;
    };

    explicit TSevenSegment(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return FText; }
    void setDigitCount(int count);
    int digitCount() const { return FDigitCount; }

    void setOnColor(const QColor &color); // lit segments
    QColor onColor() const { return FOnColor; }
    void setOffColor(const QColor &color); // unlit segments (a faint ghost)
    QColor offColor() const { return FOffColor; }
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return FBackground; }

    // The segments of one character; characters the display cannot show are blank.
    static int segmentsFor(QChar ch);
    // Lays a text out into exactly `count` cells, right-aligned; a text longer than the display
    // keeps its rightmost cells.
    static QList<Cell> layoutText(const QString &text, int count);
    QList<Cell> cells() const { return layoutText(FText, FDigitCount); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString FText;
    int FDigitCount = 4;
    QColor FOnColor;
    QColor FOffColor;
    QColor FBackground;
};
