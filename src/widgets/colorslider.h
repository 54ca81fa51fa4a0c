// A slider whose handle colour tells whether the operator may move it (the windows set e.g. lime
// for enabled and red for disabled). Horizontal or vertical, with optional end labels and ticks.
//
// Operator and program are kept apart: userMoved() and released() come only from the operator's
// mouse and keys; setPosition() from code is ignored while the operator drags the handle, so poll
// answers do not snatch it away.
#pragma once

#include <QAbstractSlider>
#include <QColor>

class TColorSlider : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor)

public:
    explicit TColorSlider(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);
    explicit TColorSlider(QWidget *parent);

    void setHandleColor(const QColor &color);
    QColor handleColor() const { return FHandleColor; }
    // Texts at the minimum end (left / bottom) and the maximum end (right / top); empty hides one.
    void setEndLabels(const QString &minimumText, const QString &maximumText);
    QString minimumLabel() const { return FMinLabel; }
    QString maximumLabel() const { return FMaxLabel; }
    // Number of tick intervals drawn along the groove; 0 draws none.
    void setTickCount(int count);
    int tickCount() const { return FTickCount; }

    // A value from the program: taken unless the operator is dragging. Returns whether it was taken.
    // Emits neither userMoved nor released.
    bool setPosition(int value);
    bool isDragging() const { return FDragging; }

    // Geometry, in widget coordinates.
    QRect grooveRect() const;
    QRect handleRect() const;
    // The value at a pixel along the groove (x for horizontal, y for vertical), clamped to the range.
    int valueAtPixel(int pixel) const;
    // The centre of the handle for a value along the groove.
    int pixelForValue(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The operator moved the handle (while dragging or by a key).
    void userMoved(int value);
    // The operator finished a change: mouse released after pressing or dragging, or a key released
    // after it changed the value. Carries the final value.
    void released(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int grooveStart() const;  // first pixel of the handle-centre travel
    int grooveLength() const; // travel of the handle centre in pixels
    int handleLength() const; // along the groove
    int handleThickness() const;
    int pixelAlong(const QPoint &pos) const;
    int labelSpace() const;

    QColor FHandleColor;
    QString FMinLabel;
    QString FMaxLabel;
    int FTickCount = 0;
    bool FDragging = false;
    int FDragOffset = 0;
    bool FKeyChanged = false;
};
