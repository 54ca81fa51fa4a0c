// Editor of a choice shown as a text spinner (spin nodes and the language node). Each entry is
// "text|number": the spinner shows the text and yields the number, the item index of a spin
// node or the language ordinal of the language node, whose item texts carry it already.
#pragma once

#include "settings/windows/frames/nodeframe.h"

#include <QStringList>

class QLabel;
class TSelectNode;
class TTextSpinner;

class TSpinFrame : public TNodeFrame
{
    Q_OBJECT
public:
    TSpinFrame(TSelectNode &node, TFrameHost &host, QWidget *parent = nullptr);

    // The spinner entries of the node's current items: "%1|%2" with item text and index.
    static QStringList SpinnerEntries(const QStringList &items);

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    int InputInt() const override;

    QLabel *Label1 = nullptr;
    TTextSpinner *TextSpin1 = nullptr;
};
