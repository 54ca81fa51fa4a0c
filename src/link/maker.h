// The maker of the program, as the about box and the head of the traffic log name it.
#pragma once

#include <QString>
#include <QStringList>

// Name, street and town; neutral placeholders.
inline QStringList MakerAddressLines()
{
    return {QStringLiteral("Muster Messgeräte GmbH"), QStringLiteral("Beispielweg 1"),
            QStringLiteral("D-00000 Musterstadt")};
}
