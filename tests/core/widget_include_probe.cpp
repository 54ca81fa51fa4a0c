// Compiled by the test core_widget_include with the include paths of the core libraries only:
// the compiler must not find the widget header.
#include <QString>

#include <QWidget>

QString widgetProbe()
{
    return QString();
}
