// Preset files: the sampling programs of a device as an INI text file, one section per
// program ("preset_01" ... "preset_10") with thirteen keys. Decimal numbers use the PC's regional
// decimal separator. Plain code without widgets.
#pragma once

#include "preset.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The usual extension of a preset file.
inline constexpr const char *PresetFileExtension = "sxp";

// "preset_" and the number with two digits.
QString PresetSectionName(int number);

// The PC's regional decimal separator.
QChar RegionalDecimalSeparator();

// A 32-bit value widened and written with up to 15 significant digits, with the separator.
QString FormatPresetFileNumber(float value, QChar decimalSeparator);
// Reads a decimal written with the given separator; when it does not convert, the text is read
// with the other separator ("," and "."), so files from PCs with other regional settings load.
// False when neither works.
bool ParsePresetFileNumber(const QString &text, QChar decimalSeparator, double &value);

// Writes one section per program the pump reported (number = position + 1; the empty places
// kept for programs not reported are left out), keeping other content of an existing file. False with the reason when
// the file cannot be written.
bool WritePresetFile(const QString &fileName, const TPreSetList &presets, QChar decimalSeparator, QString &error);

// One program read from a file.
struct TPresetImport
{
    int number = 0;
    TPreSet preset;     // the program as read (all zero but what the file holds)
    QStringList faults; // one report line per fault; empty when the program may be sent
};

// Reads and checks the programs for the numbers present in presets (1 .. presets.size()), in
// that order, skipping numbers without a section. limit1 and limit2 are the interval limits in
// minutes. False with the reason when the file cannot be read.
bool ReadPresetFile(const QString &fileName, const TPreSetList &presets, int limit1, int limit2, QChar decimalSeparator,
                    QList<TPresetImport> &programs, QString &error);

// The report of a program that was not imported: the title line and the fault lines.
QString PresetImportReport(const TPresetImport &program);
