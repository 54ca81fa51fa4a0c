/*
 * Creates the one Qt application object on demand, as a plain core object or as an offscreen GUI
 * application, and writes fuzz inputs to files in a single temporary folder kept for the whole
 * process.
 */
#include "fuzzcheck.h"

#include <QApplication>
#include <QCoreApplication>

namespace {
// Kept at namespace scope because the application object holds on to argc and argv for as long as
// it lives.
int fuzzArgc = 1;
char fuzzArg0[] = "sorvex-fuzz";
char *fuzzArgv[] = {fuzzArg0, nullptr};
} // namespace

void FuzzEnsureCoreApp()
{
    if (!QCoreApplication::instance())
        new QCoreApplication(fuzzArgc, fuzzArgv);
}

void FuzzEnsureGuiApp()
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(fuzzArgc, fuzzArgv);
    }
}

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString FuzzWriteFile(const QString &name, const QByteArray &bytes)
{
    // Created on the first call and shared by all later calls, so every file of a run lands in the
    // same folder.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/sorvex-fuzz-XXXXXX"));
    const QString path = dir.filePath(name);
    QFile f(path);
    // A file that cannot be written stops the run, because the target could not read its input.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}
