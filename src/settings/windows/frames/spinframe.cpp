/*
 * Builds one row holding a caption label and a text spinner, fills the spinner from a select
 * node's items and reports the chosen entry's number as the frame's integer input. Each entry is
 * made by SpinnerEntries, which tags an item text with its index. LoadValue replaces the entries
 * and selects the node's value. Relabel rebuilds the entries from the node's items but keeps the
 * entry chosen in the editor.
 */
#include "settings/windows/frames/spinframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/stringframe.h"
#include "widgets/textspinner.h"

#include <QHBoxLayout>
#include <QLabel>

TSpinFrame::TSpinFrame(TSelectNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 2, 0, 2);
    lay->setSpacing(TStringFrame::LabelMargin);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(TStringFrame::EditLeft - TStringFrame::LabelMargin);
    TextSpin1 = new TTextSpinner(this);
    TextSpin1->setObjectName(QStringLiteral("TextSpin1"));
    TextSpin1->setMinimumWidth(121);
    lay->addWidget(Label1);
    lay->addWidget(TextSpin1);
    lay->addStretch(1);
    // The height is at least 29, or the spinner's hint plus the 2-pixel top and bottom margins.
    setFixedHeight(qMax(29, TextSpin1->sizeHint().height() + 4));
}

// For example, {"Aus", "Ein"} gives "Aus|0" and "Ein|1". An empty list gives no entries.
QStringList TSpinFrame::SpinnerEntries(const QStringList &items)
{
    QStringList out;
    for (int i = 0; i < items.size(); ++i)
        out << QStringLiteral("%1|%2").arg(items.at(i), QString::number(i));
    return out;
}

void TSpinFrame::LoadValue()
{
    auto &node = static_cast<TSelectNode &>(FNode);
    TextSpin1->setItems(SpinnerEntries(node.items));
    TextSpin1->setCurrentValue(node.value);
}

void TSpinFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    Label1->setText(caption);
    // the entries follow the language; the entry chosen in the editor stays
    if (TextSpin1->count() > 0) {
        // The chosen number is read before setItems replaces the entries, and it is set back
        // afterwards.
        const int keep = TextSpin1->currentValue();
        TextSpin1->setItems(SpinnerEntries(static_cast<TSelectNode &>(FNode).items));
        TextSpin1->setCurrentValue(keep);
    }
}

int TSpinFrame::InputInt() const
{
    return TextSpin1->currentValue();
}
