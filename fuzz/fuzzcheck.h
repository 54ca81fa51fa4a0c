// Shared helpers of the fuzz targets: a property check that stops the run with a clear report,
// and the application object some readers need.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property is a finding: say which and stop, so the engine keeps the input.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// The input as the device's single-byte text (Latin-1), as the receiver hands lines on.
inline QString FuzzLatin1(const uint8_t *data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QByteArray FuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Creates the application object once (offscreen for window targets).
void FuzzEnsureCoreApp();
void FuzzEnsureGuiApp();

// A file of the fuzz run's own temporary folder holding the bytes (readers that take a name).
QString FuzzWriteFile(const QString &name, const QByteArray &bytes);
