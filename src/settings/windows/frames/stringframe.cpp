/*
 * Builds one row: a caption, a line edit of fixed width and an error frame that fills the rest of
 * the width. LoadValue shows the node's string. InputText returns the edit's text whatever
 * coordinates it is given. Relabel stores the caption and passes it through SetCaption.
 */
#include "settings/windows/frames/stringframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/errorframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TStringFrame::TStringFrame(TValueNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 1, 0, 1);
    lay->setSpacing(LabelMargin);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label is at least 150 pixels wide, and the 10-pixel spacing follows it, so a caption
    // that fits puts the edit field at x = 160.
    Label1->setMinimumWidth(EditLeft - LabelMargin);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(121);
    ErrorFrame1 = new TErrorFrame(this);
    lay->addWidget(Label1, 0, Qt::AlignTop);
    lay->addWidget(Edit1, 0, Qt::AlignTop);
    // The error frame takes stretch 1, so it gets the width left over to the right of the field.
    lay->addWidget(ErrorFrame1, 1);
    lay->addStretch(0);
    // The label is as tall as the field, so the top-aligned caption lines up with the field's
    // text.
    Label1->setMinimumHeight(Edit1->sizeHint().height());
    // The minimum height is 25, or the edit's hint plus the 1-pixel top and bottom margins.
    setMinimumHeight(qMax(25, Edit1->sizeHint().height() + 2));
}

void TStringFrame::SetCaption(const QString &text)
{
    // the layout keeps the label at least EditLeft - LabelMargin wide and the edit field behind it
    Label1->setText(text);
}

void TStringFrame::LoadValue()
{
    // The value is read with the same -1, -1 coordinates that InputText takes by default.
    Edit1->setText(FNode.GetStr(-1, -1));
}

void TStringFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    SetCaption(caption);
}

QString TStringFrame::InputText(int, int) const
{
    return Edit1->text();
}
