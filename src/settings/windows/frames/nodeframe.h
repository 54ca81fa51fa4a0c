// Base of the editor frames: one frame edits one value node of the settings tree.
//
// The frame fires its exit event (exited) when the keyboard focus leaves it for another control
// of the dialog, and whenever the dialog takes it out of view; the dialog passes the event on to
// the node's OnFrameExit, which reads and checks the input.
#pragma once

#include "settings/settingsframe.h"

#include <QFrame>

class TErrorFrame;
class TFrameHost;
class TValueNode;

class TNodeFrame : public QFrame, public TSettingsFrame
{
    Q_OBJECT
public:
    TNodeFrame(TValueNode &node, TFrameHost &host, QWidget *parent = nullptr);
    ~TNodeFrame() override;

    TValueNode *Node() const override { return &FNode; }
    void ShowError(const QString &message) override;

    TErrorFrame *ErrorLine() const { return ErrorFrame1; }
    // The caption the frame shows (the node's caption, or its identifier in debug mode).
    QString Caption() const { return FCaption; }

    // Fires the exit event.
    void FireExit();

signals:
    void exited(QObject *sender);

protected:
    bool Contains(const QWidget *w) const;

    TValueNode &FNode;
    TFrameHost &FHost;
    TErrorFrame *ErrorFrame1 = nullptr;
    QString FCaption;

private:
    QMetaObject::Connection FFocusWatch;
};

// Creates the frame for a node (by the node's type), fills it with the caption and the stored
// value. The caller owns it (the node, after GetFrame).
TNodeFrame *CreateNodeFrame(TValueNode &node, const QString &caption, TFrameHost &host, QWidget *parent);
