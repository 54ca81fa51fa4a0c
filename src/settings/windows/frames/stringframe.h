// Editor of a text, an integer or a float: a caption, an edit field and the error line to its right.
#pragma once

#include "settings/windows/frames/nodeframe.h"

class QLabel;
class QLineEdit;

class TStringFrame : public TNodeFrame
{
    Q_OBJECT
public:
    // The edit field starts here unless the caption needs more room.
    static constexpr int EditLeft = 160;
    static constexpr int LabelMargin = 10;

    TStringFrame(TValueNode &node, TFrameHost &host, QWidget *parent = nullptr);

    // Sets the caption; a caption wider than the room before the edit field pushes the field right.
    void SetCaption(const QString &text);

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    QString InputText(int x = -1, int y = -1) const override;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
};
