// Base of the kit's spin controls: a text field with an up and a down arrow on its right. The
// arrows (held down they repeat), the Up/Down and PageUp/PageDown keys and the wheel over the
// focused field call stepBy(); subclasses decide what a step means and whether one is possible.
#pragma once

#include <QWidget>

class QLineEdit;
class QTimer;

class TStepEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TStepEdit(QWidget *parent = nullptr);
    ~TStepEdit() override;

    QLineEdit *lineEdit() const { return FEdit; }
    // At the end of the list or range, step on to the other end instead of stopping.
    void setWrapping(bool wrapping);
    bool wrapping() const { return FWrapping; }
    // Read-only: shows its text, the operator can neither step nor type.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return FReadOnly; }

    // One operator step (positive: up). Subclasses emit their change signal from here.
    virtual void stepBy(int steps) = 0;

    QRect upButtonRect() const;
    QRect downButtonRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Enter pressed in the field or the focus left it.
    void editingFinished();

protected:
    // Whether a step up (direction > 0) or down is possible now.
    virtual bool canStep(int direction) const = 0;
    // The widest text the field should have room for.
    virtual QString sizeHintText() const = 0;
    // Steps of PageUp/PageDown.
    virtual int pageStepCount() const { return 10; }
    // Whether the operator may type into the field (read-only fields still take keys for stepping).
    void setTypingAllowed(bool allowed);
    bool typingAllowed() const { return FTypingAllowed; }
    // Repaints the arrows after the position changed.
    void updateButtons() { update(); }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int buttonWidth() const;
    void layoutEdit();
    bool handleStepKey(QKeyEvent *event);
    void repeatStep();
    void applyEditReadOnly();

    QLineEdit *FEdit = nullptr;
    QTimer *FRepeat = nullptr;
    int FPressed = 0; // +1 up arrow held, -1 down arrow held
    bool FWrapping = false;
    bool FReadOnly = false;
    bool FTypingAllowed = false;
};
