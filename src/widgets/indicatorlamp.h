// A lamp with a text: a round lamp with the text beside it, or a rectangular lamp with the text
// inside. Lit it shows the on colour, unlit the off colour. Clicking it emits clicked().
#pragma once

#include <QColor>
#include <QWidget>

class TIndicatorLamp : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool lit READ isLit WRITE setLit)

public:
    enum class Shape { Round, Rectangle };
    Q_ENUM(Shape)

    explicit TIndicatorLamp(QWidget *parent = nullptr);
    explicit TIndicatorLamp(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return FText; }
    void setShape(Shape shape);
    Shape shape() const { return FShape; }

    void setLit(bool lit);
    bool isLit() const { return FLit; }
    void setOnColor(const QColor &color);
    QColor onColor() const { return FOnColor; }
    void setOffColor(const QColor &color);
    QColor offColor() const { return FOffColor; }
    // Lights the lamp in a colour (sets the on colour); an invalid colour switches it off.
    void showColor(const QColor &color);
    QColor currentColor() const { return FLit ? FOnColor : FOffColor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor textColorOn(const QColor &background) const;

    QString FText;
    Shape FShape = Shape::Round;
    bool FLit = false;
    bool FPressed = false;
    QColor FOnColor;
    QColor FOffColor;
};
