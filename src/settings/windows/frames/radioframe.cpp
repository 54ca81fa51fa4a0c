/*
 * Edits a TSelectNode as radio buttons in three equal columns. The button ids in the QButtonGroup
 * are the item indices, so Selected and SetSelected work with the node's value directly. LoadValue
 * rebuilds the buttons from the node's items and checks its value; Relabel rebuilds them for new
 * item texts and keeps the current choice.
 */
#include "settings/windows/frames/radioframe.h"

#include "settings/settingsnodes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioFrame::TRadioFrame(TSelectNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    outer->addWidget(RadioGroup1);
    FGrid = new QGridLayout(RadioGroup1);
    FGrid->setContentsMargins(8, 0, 8, 0);
    FGrid->setVerticalSpacing(0);
    for (int c = 0; c < Columns; ++c)
        FGrid->setColumnStretch(c, 1);
    FGroup = new QButtonGroup(this);
}

void TRadioFrame::SetItems(const QStringList &items)
{
    // The checked index, -1 if none, survives the rebuild; when the new list is shorter it falls
    // outside and nothing is checked.
    const int keep = Selected();
    qDeleteAll(Buttons);
    Buttons.clear();
    // Example: 7 items give rows (7 + 2) / 3 = 3; item 4 goes to row 1, column 1, item 6 to row 0,
    // column 2; height max(85, the group box's minimum). qMax(1, rows) guards against zero items.
    const int rows = (int(items.size()) + Columns - 1) / Columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), RadioGroup1);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        b->setFixedHeight(RowHeight);
        FGroup->addButton(b, i);
        // column by column, as a radio group with columns fills them
        FGrid->addWidget(b, i % qMax(1, rows), i / qMax(1, rows));
        Buttons << b;
    }
    setFixedHeight(qMax(rows * RowHeight + 25, RadioGroup1->minimumSizeHint().height()));
    SetSelected(keep);
}

void TRadioFrame::SetSelected(int index)
{
    if (index >= 0 && index < Buttons.size()) {
        Buttons.at(index)->setChecked(true);
        return;
    }
    // an exclusive group cannot uncheck its last button
    FGroup->setExclusive(false);
    for (QRadioButton *b : Buttons)
        b->setChecked(false);
    FGroup->setExclusive(true);
}

int TRadioFrame::Selected() const
{
    return FGroup->checkedId();
}

void TRadioFrame::LoadValue()
{
    auto &node = static_cast<TSelectNode &>(FNode);
    SetItems(node.items);
    SetSelected(node.value);
}

void TRadioFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    RadioGroup1->setTitle(caption);
    // the items follow the language; the choice made in the editor stays
    auto &node = static_cast<TSelectNode &>(FNode);
    // Before the first LoadValue there are no buttons and nothing is built.
    if (!Buttons.isEmpty())
        SetItems(node.items);
}
