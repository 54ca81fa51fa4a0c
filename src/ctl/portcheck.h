// Whether a serial port can be opened by this user, and why not: no permission (the dialout
// group) or held by another process (which one, where the system tells).
#pragma once

#include <QString>

struct TPortCheck
{
    bool usable = true;
    QString problemKey; // "missing", "permission", "busy"
    QString diagnosis;  // for the operator, in the tool's language
};

TPortCheck CheckPort(const QString &devicePath);
