// A text spinner: shows one text out of a list; the arrows, the Up/Down keys and the wheel step
// through it. Changes made by code (setIndex, setItems, setCurrentText, setCurrentValue) emit
// nothing; userChanged() tells of the operator's changes only.
//
// An item may carry a number: "text|7" shows "text" and has the value 7 (the text before the first
// "|" is shown, the integer between the first and the second "|" is its value); an item without a
// number has its index as value.
//
// In free-text mode the operator may also type a text that is not among the items (a port name
// the list does not hold); such a text is kept with index -1.
#pragma once

#include "widgets/stepedit.h"

#include <QStringList>

class TTextSpinner : public TStepEdit
{
    Q_OBJECT
    Q_PROPERTY(int index READ index WRITE setIndex)
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    explicit TTextSpinner(QWidget *parent = nullptr);
    explicit TTextSpinner(const QStringList &items, QWidget *parent = nullptr);

    // New items. The shown text stays when it is among them, else the index is kept within the new
    // list (the first item when there was none; -1 for an empty list). A free text stays a free text
    // unless the new items hold it.
    void setItems(const QStringList &items);
    QStringList items() const { return FItems; }
    int count() const { return FItems.size(); }
    // The shown part and the value of an item.
    QString itemText(int i) const;
    int itemValue(int i) const;

    // Positions outside the list are clamped to it (an empty list keeps -1).
    void setIndex(int index);
    int index() const { return FIndex; }
    // The value of the current item; -1 when no item is current.
    int currentValue() const;
    // Goes to the first item with that value; returns false and stays when there is none.
    bool setCurrentValue(int value);
    int indexOfValue(int value) const;
    // The shown text.
    QString currentText() const;
    // Goes to the item showing this text (exact match first, then ignoring case). A text not among
    // the items is kept with index -1 in free-text mode; otherwise the spinner keeps its current
    // item. Returns whether the text is now shown.
    bool setCurrentText(const QString &text);
    int indexOfText(const QString &text) const;

    void setFreeText(bool enabled);
    bool freeText() const { return FFreeText; }

    void stepBy(int steps) override;

signals:
    // The operator changed the shown item or typed a text (free-text mode); -1 for a free text.
    void userChanged(int index);

protected:
    bool canStep(int direction) const override;
    QString sizeHintText() const override;
    int pageStepCount() const override { return 5; }

private:
    void showCurrent();
    void commitTypedText();

    QStringList FItems;
    int FIndex = -1;
    QString FFreeTextValue;
    bool FFreeText = false;
};
