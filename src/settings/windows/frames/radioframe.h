// Editor of a choice shown as a radio group in three columns.
#pragma once

#include "settings/windows/frames/nodeframe.h"

#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QRadioButton;
class TSelectNode;

class TRadioFrame : public TNodeFrame
{
    Q_OBJECT
public:
    static constexpr int Columns = 3;
    static constexpr int RowHeight = 20;

    TRadioFrame(TSelectNode &node, TFrameHost &host, QWidget *parent = nullptr);

    // New items, filled column by column; the frame takes rows x 20 + 25 pixels.
    void SetItems(const QStringList &items);
    // Chooses an item; an index outside the items chooses none.
    void SetSelected(int index);
    int Selected() const;

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    int InputInt() const override { return Selected(); }

    QGroupBox *RadioGroup1 = nullptr;
    QList<QRadioButton *> Buttons;

private:
    QGridLayout *FGrid = nullptr;
    QButtonGroup *FGroup = nullptr;
};
