// A framed panel with a caption set into its top edge, holding other widgets in a layout of the
// caller's choice (like a group box, drawn in the kit's look).
#pragma once

#include <QColor>
#include <QWidget>

class TFramedPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit TFramedPanel(QWidget *parent = nullptr);
    explicit TFramedPanel(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return FCaption; }
    // The panel's inner colour; invalid (the default) leaves the window colour.
    void setFillColor(const QColor &color);
    QColor fillColor() const { return FFillColor; }
    void setFrameColor(const QColor &color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMargins();
    QRect frameRect() const;

    QString FCaption;
    QColor FFillColor;
    QColor FFrameColor;
};
