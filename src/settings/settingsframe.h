// The editor panel a value node shows in the settings dialog.
//
// The tree itself has no widgets: the dialog implements this interface and registers a factory
// on the settings object (TSettings::SetFrameFactory). A node asks for its frame on the first
// GetFrame, keeps it, and deletes it in ResetFrame.
#pragma once

#include <QString>

class TValueNode;

class TSettingsFrame
{
public:
    virtual ~TSettingsFrame() = default;

    // The node this frame edits.
    virtual TValueNode *Node() const = 0;
    // Refill the editor from the node's stored value.
    virtual void LoadValue() = 0;
    // The error line under the editor: shown with a text, hidden with an empty one.
    virtual void ShowError(const QString &message) = 0;
    // New captions after a language switch.
    virtual void Relabel(const QString &caption) = 0;
};
