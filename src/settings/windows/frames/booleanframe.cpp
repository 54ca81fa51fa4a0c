/*
 * Edits a Boolean node with a check box that shows the caption as its text, with an error frame
 * beside it. LoadValue copies the node's value into the box, and InputBool reads the box back.
 */
#include "settings/windows/frames/booleanframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/errorframe.h"

#include <QCheckBox>
#include <QHBoxLayout>

TBooleanFrame::TBooleanFrame(TBooleanNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 1, 0, 1);
    lay->setSpacing(10);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ErrorFrame1 = new TErrorFrame(this);
    lay->addWidget(CheckBox1, 0, Qt::AlignTop);
    lay->addWidget(ErrorFrame1, 1);
    lay->addStretch(0);
    // The height is at least 25 pixels, or the check box's own height plus the 1-pixel top and
    // bottom margins if that is larger.
    setMinimumHeight(qMax(25, CheckBox1->sizeHint().height() + 2));
}

void TBooleanFrame::LoadValue()
{
    CheckBox1->setChecked(FNode.GetBool(-1, -1));
}

void TBooleanFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    CheckBox1->setText(caption);
}

bool TBooleanFrame::InputBool() const
{
    return CheckBox1->isChecked();
}
