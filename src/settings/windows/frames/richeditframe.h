// Read-only text of an info node in a group box; the frame grows with its text.
#pragma once

#include "settings/windows/frames/nodeframe.h"

class QGroupBox;
class QTextEdit;
class TInfoNode;

// The readable text of a rich-text (RTF) document: paragraphs become line breaks, font, colour
// and other tables are dropped, escaped characters are decoded.
QString RtfToPlainText(const QString &rtf);

class TRichEditFrame : public TNodeFrame
{
    Q_OBJECT
public:
    TRichEditFrame(TInfoNode &node, TFrameHost &host, QWidget *parent = nullptr);

    void LoadValue() override;
    void Relabel(const QString &caption) override;

    QGroupBox *GroupBox1 = nullptr;
    QTextEdit *RichEdit1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitHeight();
};
