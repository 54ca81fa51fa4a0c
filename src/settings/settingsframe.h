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

    // What the operator entered, for the node to parse and check. Edit fields give their text
    // (x = y = -1); a table gives the cell at column x, row y; the port editor gives field x
    // (0 port, 1 baud rate, 3 time-out, 4 interval).
    virtual QString InputText(int x = -1, int y = -1) const { return QString(); }
    // The chosen entry: a radio group's index (-1 for none), a spinner entry's number.
    virtual int InputInt() const { return -1; }
    // A check box (the port editor's logging switch).
    virtual bool InputBool() const { return false; }
    // Table cells: clear every mark, mark one cell (x column, y row).
    virtual void ClearHighlights() {}
    virtual void HighlightCell(int x, int y, bool on) {}
};
