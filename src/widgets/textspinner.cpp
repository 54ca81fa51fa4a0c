/*
 * Keeps a list of items, where an item may be "text|value", and a current index. The index is -1
 * when the spinner shows no item, and then currentText() is the free text in FFreeTextValue. Code
 * setters change this state and call showCurrent(), which copies the current text into the field
 * and repaints the arrows. The operator's paths, stepBy() and commitTypedText() (run on
 * editingFinished), do the same and also emit userChanged().
 */
#include "widgets/textspinner.h"

#include <QLineEdit>
#include <algorithm>

TTextSpinner::TTextSpinner(QWidget *parent) : TTextSpinner(QStringList(), parent)
{}

TTextSpinner::TTextSpinner(const QStringList &items, QWidget *parent) : TStepEdit(parent)
{
    // A text typed into the field is taken over when editing finishes.
    connect(this, &TStepEdit::editingFinished, this, &TTextSpinner::commitTypedText);
    setItems(items);
}

QString TTextSpinner::itemText(int i) const
{
    if (i < 0 || i >= FItems.size())
        return QString();
    const QString &item = FItems.at(i);
    const qsizetype bar = item.indexOf(u'|');
    // "COM3|3" shows "COM3"; an item without a bar shows in full.
    return bar < 0 ? item : item.left(bar);
}

int TTextSpinner::itemValue(int i) const
{
    if (i < 0 || i >= FItems.size())
        return -1;
    const QString &item = FItems.at(i);
    const qsizetype first = item.indexOf(u'|');
    if (first < 0)
        return i;
    const qsizetype second = item.indexOf(u'|', first + 1);
    bool ok = false;
    // "x|7|note" and "x| 7" give 7. Text after the second bar is ignored, and a missing or
    // non-numeric value such as "x|abc" falls back to the index.
    const int v = item.mid(first + 1, second < 0 ? -1 : second - first - 1).trimmed().toInt(&ok);
    return ok ? v : i;
}

void TTextSpinner::setItems(const QStringList &items)
{
    // The shown text and free state are read before FItems changes, because currentText() depends
    // on the items.
    const QString shown = currentText();
    const bool wasFree = FIndex < 0 && !FFreeTextValue.isEmpty();
    FItems = items;
    if (FItems.isEmpty()) {
        FIndex = -1;
        if (!FFreeText)
            FFreeTextValue.clear();
    } else {
        int exact = -1;
        // The first exact match wins; an empty shown text never matches.
        for (int i = 0; i < FItems.size() && exact < 0; ++i)
            if (itemText(i) == shown && !shown.isEmpty())
                exact = i;
        if (exact >= 0) {
            FIndex = exact;
            FFreeTextValue.clear();
        } else if (wasFree && FFreeText) {
            FIndex = -1; // the typed text stays
        } else {
            // The old index is clamped into the new list. -1 becomes 0, and 7 with three new items
            // becomes 2.
            FIndex = std::clamp(FIndex, 0, int(FItems.size()) - 1);
            FFreeTextValue.clear();
        }
    }
    showCurrent();
    updateGeometry();
}

void TTextSpinner::setIndex(int index)
{
    // With no items the index stays -1 and the free text is kept.
    FIndex = FItems.isEmpty() ? -1 : std::clamp(index, 0, int(FItems.size()) - 1);
    if (FIndex >= 0)
        FFreeTextValue.clear();
    showCurrent();
}

int TTextSpinner::currentValue() const
{
    return FIndex < 0 ? -1 : itemValue(FIndex);
}

int TTextSpinner::indexOfValue(int value) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (itemValue(i) == value)
            return i;
    return -1;
}

bool TTextSpinner::setCurrentValue(int value)
{
    const int i = indexOfValue(value);
    if (i < 0)
        return false;
    setIndex(i);
    return true;
}

QString TTextSpinner::currentText() const
{
    return FIndex >= 0 ? itemText(FIndex) : FFreeTextValue;
}

int TTextSpinner::indexOfText(const QString &text) const
{
    for (int i = 0; i < FItems.size(); ++i)
        if (itemText(i) == text)
            return i;
    // The case-insensitive pass runs only when no item matches exactly anywhere, so an exact match
    // later in the list wins.
    for (int i = 0; i < FItems.size(); ++i)
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TTextSpinner::setCurrentText(const QString &text)
{
    const int i = indexOfText(text);
    if (i >= 0) {
        setIndex(i);
        return true;
    }
    // Outside free-text mode, or for an empty text, nothing changes.
    if (!FFreeText || text.isEmpty())
        return false;
    FIndex = -1;
    FFreeTextValue = text;
    showCurrent();
    return true;
}

void TTextSpinner::setFreeText(bool enabled)
{
    FFreeText = enabled;
    // The field accepts typing only in free-text mode.
    setTypingAllowed(enabled);
    if (!enabled && FIndex < 0 && !FItems.isEmpty()) {
        // Without free text a typed text cannot stay: back to the first item.
        FIndex = 0;
        FFreeTextValue.clear();
        showCurrent();
    }
}

bool TTextSpinner::canStep(int direction) const
{
    if (FItems.isEmpty())
        return false;
    // From a free text both directions can step, even without wrapping.
    if (wrapping() || FIndex < 0)
        return true;
    return direction > 0 ? FIndex < FItems.size() - 1 : FIndex > 0;
}

void TTextSpinner::stepBy(int steps)
{
    const int n = int(FItems.size());
    if (n == 0 || steps == 0)
        return;
    int target;
    if (FIndex < 0)
        // From a typed text, the first step up lands on the first item, the first step down on the last.
        target = steps > 0 ? steps - 1 : n + steps;
    else
        target = FIndex + steps;
    if (wrapping())
        target = ((target % n) + n) % n;
    else
        target = std::clamp(target, 0, n - 1);
    // Stepping into a limit that is already current changes nothing and emits nothing.
    if (target == FIndex)
        return;
    FIndex = target;
    FFreeTextValue.clear();
    showCurrent();
    // The new text is selected, so typing replaces it.
    lineEdit()->selectAll();
    emit userChanged(FIndex);
}

QString TTextSpinner::sizeHintText() const
{
    // A free text counts toward the width as well.
    QString widest = FFreeTextValue;
    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < FItems.size(); ++i) {
        const QString t = itemText(i);
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(widest))
            widest = t;
    }
    return widest;
}

void TTextSpinner::showCurrent()
{
    const QString t = currentText();
    // When the field already shows the text, setText is skipped and the cursor and selection stay
    // as they are.
    if (lineEdit()->text() != t)
        lineEdit()->setText(t);
    lineEdit()->setModified(false);
    updateButtons();
}

void TTextSpinner::commitTypedText()
{
    // editingFinished also fires when typing is off; then nothing is committed.
    if (!FFreeText || isReadOnly())
        return;
    const QString typed = lineEdit()->text().trimmed();
    // An unchanged text is only shown again, for example in its trimmed form, and nothing is
    // emitted.
    if (typed == currentText()) {
        showCurrent();
        return;
    }
    if (typed.isEmpty()) {
        // An emptied field is no choice: the last one comes back.
        showCurrent();
        return;
    }
    // A typed text that matches an item, even in another case, selects that item. "com1" typed
    // with an item "COM1|1" shows "COM1".
    const int i = indexOfText(typed);
    if (i >= 0) {
        FIndex = i;
        FFreeTextValue.clear();
    } else {
        FIndex = -1;
        FFreeTextValue = typed;
    }
    showCurrent();
    emit userChanged(FIndex);
}
