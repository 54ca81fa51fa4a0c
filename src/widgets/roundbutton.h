// A round push button in the style of the device's keys: a domed face in a configurable colour,
// sunk in when pressed, faded when disabled.
#pragma once

#include <QAbstractButton>
#include <QColor>

class TRoundButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)

public:
    explicit TRoundButton(QWidget *parent = nullptr);
    explicit TRoundButton(const QString &text, QWidget *parent = nullptr);

    void setFaceColor(const QColor &color);
    QColor faceColor() const { return FFaceColor; }
    // The text colour; invalid (the default) picks black or white by the face's brightness.
    void setTextColor(const QColor &color);
    QColor textColor() const;

    // Whether a point (widget coordinates) lies on the round face; clicks outside it are ignored.
    bool hitButton(const QPoint &pos) const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FFaceColor;
    QColor FTextColor;
};
