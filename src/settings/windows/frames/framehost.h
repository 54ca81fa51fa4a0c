// What an editor frame asks of the dialog it lives in: the modal boxes and the system's ports.
// The dialog implements it; tests replace the boxes through the dialog's hooks.
#pragma once

#include "link/rs232.h"

#include <QList>
#include <QString>

class TFrameHost
{
public:
    virtual ~TFrameHost() = default;

    // A warning box with OK.
    virtual void ShowWarning(const QString &text) = 0;
    // The system's open-file dialog; filter in the form of QFileDialog ("Text (*.a *.b);;...").
    // Empty when cancelled.
    virtual QString ChooseFile(const QString &title, const QString &startDir, const QString &filter,
                               const QString &defaultExt) = 0;
    // The system's directory dialog; empty when cancelled.
    virtual QString ChooseDirectory(const QString &title, const QString &startDir) = 0;
    // The serial ports present (sorted by their number, as ListSerialPorts gives them).
    virtual QList<TComPortList> ListPorts() = 0;
};
