// Editor of a Boolean: a check box whose text is the caption.
#pragma once

#include "settings/windows/frames/nodeframe.h"

class QCheckBox;
class TBooleanNode;

class TBooleanFrame : public TNodeFrame
{
    Q_OBJECT
public:
    TBooleanFrame(TBooleanNode &node, TFrameHost &host, QWidget *parent = nullptr);

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    bool InputBool() const override;

    QCheckBox *CheckBox1 = nullptr;
};
