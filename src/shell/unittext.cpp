/*
 * Maps the unit flag byte to unit texts, with bit 0 taking precedence over bit 1: flags 3 gives
 * "SL", 2 gives "l", 0 gives "NL".
 */
#include "shellinterface.h"

#include <QCoreApplication>

QString VolumeUnitText(int flags)
{
    if (flags & 1)
        return QCoreApplication::translate("TForm1", "SL");
    if (flags & 2)
        return QCoreApplication::translate("TForm1", "l");
    return QCoreApplication::translate("TForm1", "NL");
}

QString FlowUnitText(int flags)
{
    if (flags & 1)
        return QCoreApplication::translate("TForm1", "SL/min");
    if (flags & 2)
        return QCoreApplication::translate("TForm1", "l/min");
    return QCoreApplication::translate("TForm1", "NL/min");
}
