// Small helpers shared by the widget tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <cmath>

namespace WidgetTest {

// Euclidean distance of two colours in RGB.
inline double colorDistance(const QColor &a, const QColor &b)
{
    return std::sqrt(std::pow(a.red() - b.red(), 2) + std::pow(a.green() - b.green(), 2)
                     + std::pow(a.blue() - b.blue(), 2));
}

inline QImage grabImage(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Colour at a point given in widget coordinates (the grab may be scaled by the device pixel ratio).
inline QColor pixelAt(const QImage &image, const QWidget &w, QPointF pos)
{
    const double sx = double(image.width()) / w.width();
    const double sy = double(image.height()) / w.height();
    return image.pixelColor(int(pos.x() * sx), int(pos.y() * sy));
}

} // namespace WidgetTest

// Each test class registers a runner; main() runs them all.
using TestRunner = int (*)(int argc, char **argv);
int runTextSpinnerTests(int argc, char **argv);
int runDurationSpinEditTests(int argc, char **argv);
int runColorSliderTests(int argc, char **argv);
int runLedTests(int argc, char **argv);
int runMeterTests(int argc, char **argv);
int runButtonTests(int argc, char **argv);
int runRenderingTests(int argc, char **argv);
int runProgressBarTests(int argc, char **argv);
int runTextWidthTests(int argc, char **argv);
