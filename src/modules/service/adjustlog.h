// The adjustment log: CSV text per device and day, one block per computation, transfer and
// read-back of flow-sensor coefficients. Lines end with CR LF, fields are separated by ";".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The serial number as it may appear in a file name: blanks around it removed, and only letters,
// digits, "-" and "_" kept, so that a device cannot steer the file out of the log folder.
// An empty result becomes "unknown".
QString AdjustSafeSerial(const QString &serialNumber);

// "<dir>/<serial>_<yyyymmdd>.csv"
QString AdjustLogFileName(const QString &dir, const QString &serialNumber, const QDate &date);

// Block contents (lines without their line ends). channel is 0 or 1. The texts are those of the
// window's fields as they stand; numbers get a decimal comma.
QStringList AdjustCalculationBlock(const QDateTime &when, int channel, const QStringList &flowTexts,
                                   const QStringList &sensorTexts, const QStringList &coefficientTexts);
QStringList AdjustTransferBlock(const QDateTime &when, int channel, const QStringList &coefficientTexts);
QStringList AdjustReadBackBlock(const QStringList &coefficientTexts);

// Appends the lines with CR LF, creating the file when needed. False when it cannot be written.
bool AdjustAppendLines(const QString &fileName, const QStringList &lines);
