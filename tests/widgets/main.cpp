/*
 * Runs each widget test class in one QApplication and returns how many classes failed, so zero
 * means all passed.
 */
#include "testhelpers.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TestRunner runners[] = {
        runTextSpinnerTests, runDurationSpinEditTests, runColorSliderTests, runLedTests,
        runMeterTests,       runButtonTests,           runRenderingTests,   runProgressBarTests,
        runTextWidthTests};
    int failed = 0;
    for (TestRunner run : runners)
        failed += run(argc, argv) != 0 ? 1 : 0;
    return failed;
}
