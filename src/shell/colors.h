// The colour convention of windows that read and write single device values.
#pragma once

#include <QColor>

namespace SorvexColors {
inline QColor Aqua()
{
    return QColor(0, 255, 255);
} // read queued
inline QColor SkyBlue()
{
    return QColor(0xA6, 0xCA, 0xF0);
} // write queued
inline QColor MoneyGreen()
{
    return QColor(0xC0, 0xDC, 0xC0);
} // answer filled the field
inline QColor Red()
{
    return QColor(255, 0, 0);
} // failed or invalid
inline QColor Olive()
{
    return QColor(128, 128, 0);
}
inline QColor Lime()
{
    return QColor(0, 255, 0);
}
inline QColor Purple()
{
    return QColor(128, 0, 128);
}
inline QColor Yellow()
{
    return QColor(255, 255, 0);
}
inline QColor Blue()
{
    return QColor(0, 0, 255);
}
inline QColor Green()
{
    return QColor(0, 128, 0);
}
inline QColor Navy()
{
    return QColor(0, 0, 128);
}
inline QColor Maroon()
{
    return QColor(128, 0, 0);
}
inline QColor Fuchsia()
{
    return QColor(255, 0, 255);
}
inline QColor Teal()
{
    return QColor(0, 128, 128);
}
inline QColor Silver()
{
    return QColor(192, 192, 192);
}
inline QColor Gray()
{
    return QColor(128, 128, 128);
}
} // namespace SorvexColors
