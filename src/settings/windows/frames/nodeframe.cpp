#include "settings/windows/frames/nodeframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/booleanframe.h"
#include "settings/windows/frames/buttonededitframe.h"
#include "settings/windows/frames/commframe.h"
#include "settings/windows/frames/errorframe.h"
#include "settings/windows/frames/radioframe.h"
#include "settings/windows/frames/richeditframe.h"
#include "settings/windows/frames/spinframe.h"
#include "settings/windows/frames/stringframe.h"
#include "settings/windows/frames/tableframe.h"

#include <QApplication>

TNodeFrame::TNodeFrame(TValueNode &node, TFrameHost &host, QWidget *parent) : QFrame(parent), FNode(node), FHost(host)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Leaving the frame for another control of the same window is its exit; a focus that goes
    // to another window (a file dialog, a message box) comes back and is no exit.
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (!now || now->window() != window())
            return;
        if (Contains(old) && !Contains(now))
            FireExit();
    });
}

TNodeFrame::~TNodeFrame()
{
    // the children still go through focus changes while they are destroyed
    disconnect(FFocusWatch);
    blockSignals(true);
    // A child that dies with the focus hands it on from inside its own destructor, when its
    // signals reach a half-destroyed object; so the focus leaves while every child is whole.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

bool TNodeFrame::Contains(const QWidget *w) const
{
    return w && (w == this || isAncestorOf(w));
}

void TNodeFrame::ShowError(const QString &message)
{
    if (!ErrorFrame1)
        return;
    if (message.isEmpty())
        ErrorFrame1->hideMsg();
    else
        ErrorFrame1->showMsg(message);
}

void TNodeFrame::FireExit()
{
    emit exited(this);
}

TNodeFrame *CreateNodeFrame(TValueNode &node, const QString &caption, TFrameHost &host, QWidget *parent)
{
    TNodeFrame *frame = nullptr;
    if (auto *com = dynamic_cast<TComPortNode *>(&node))
        frame = new TCommFrame(*com, host, parent);
    else if (auto *table = dynamic_cast<TFloatTableNode *>(&node))
        frame = new TTableFrame(*table, host, parent);
    else if (auto *info = dynamic_cast<TInfoNode *>(&node))
        frame = new TRichEditFrame(*info, host, parent);
    else if (auto *radio = dynamic_cast<TRadioNode *>(&node))
        frame = new TRadioFrame(*radio, host, parent);
    else if (auto *select = dynamic_cast<TSelectNode *>(&node))
        frame = new TSpinFrame(*select, host, parent);
    else if (auto *boolean = dynamic_cast<TBooleanNode *>(&node))
        frame = new TBooleanFrame(*boolean, host, parent);
    else if (dynamic_cast<TFileSelectionNode *>(&node) || dynamic_cast<TDirSelectionNode *>(&node))
        frame = new TButtonedEditFrame(static_cast<TStringNode &>(node), host, parent);
    else
        frame = new TStringFrame(node, host, parent);
    frame->Relabel(caption);
    frame->LoadValue();
    return frame;
}
