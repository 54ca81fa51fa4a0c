// Editor of a file or directory path: a group box with the caption, the edit field, a browse
// button "..." and the error line below.
#pragma once

#include "settings/windows/frames/nodeframe.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TStringNode;

// Turns a file filter of the settings catalog ("Text|*.A;*.B|Other|*.*") into the form of
// QFileDialog ("Text (*.A *.B *.a *.b);;Other (*.*)"). A pattern list already written in the
// description's trailing parentheses is replaced; lower-case twins make the filter work on
// file systems that compare case.
QString FileDialogFilter(const QString &catalogFilter);

class TButtonedEditFrame : public TNodeFrame
{
    Q_OBJECT
public:
    TButtonedEditFrame(TStringNode &node, TFrameHost &host, QWidget *parent = nullptr);

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    QString InputText(int x = -1, int y = -1) const override;

    // Where the browse dialog starts: the folder of the named file (file nodes) or the named
    // directory (directory nodes) when it exists, else the current working folder.
    QString StartFolder() const;

    void Button1Click();

    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
};
