// The settings tree's own message table: one text per tree language.
//
// The tree and its dialog label themselves from this table rather than from the program's
// translation catalog, so that a node always speaks the language it was switched to.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

enum TSettingsLanguage { slDE = 0, slEN = 1, slFR = 2, slES = 3 };

constexpr int SettingsLanguageCount = 4;

// Rows of the message table, in table order.
enum TSettingsMsg {
    smLanguageName = 0, // "Deutsch", "English", ...
    smSave,
    smClose,
    smSettings, // root caption, dialog caption
    smSaved,
    smDuplicateId, // %1 identifier, %2 parent path
    smNoSubnode,   // %1 group path, %2 name
    smCloseWithErrors,
    smCannotGetType,   // %1 type name
    smCannotSetType,   // %1 type name
    smIllegalPosition, // %1 x, %2 y
    smCannotAccess,    // %1 path remainder
    smTextTooLong,     // %1 maximum length
    smIntTooLarge,     // %1 maximum
    smIntTooSmall,     // %1 minimum
    smInvalidInt,
    smFloatTooLarge, // %1 maximum, already formatted
    smFloatTooSmall, // %1 minimum, already formatted
    smInvalidFloat,
    smCoordNotInt, // %1 "X" or "Y"
    smTooManyParams,
    smPathTooLong,
    smCoordsTwice,
    smOutOfRange,
    smComOnlyYNegative,
    smComNoField,     // %1 type name, %2 x
    smCannotAccessAs, // %1 name, %2 type name
    smBaudRateLabel,
    smTimeoutLabel,
    smIntervalLabel,
    smLogCommLabel,
    smComInvalidInt,    // %1 text
    smInvalidSelection, // %1 text
    smFileMissing,
    smDirMissing,
    smMessageCount
};

// The raw text of a row in a language; a language beyond the table gives German.
QString SettingsMessage(TSettingsMsg msg, int lang);

// The text of a row with its placeholders %1, %2, ... filled in order. Rows without
// placeholders (the French and Spanish stand-ins) come back unchanged.
QString SettingsMessage(TSettingsMsg msg, int lang, std::initializer_list<QString> args);

// Fills %1 ... %9 of a pattern in one pass; placeholders without an argument stay as they are.
QString FillPlaceholders(const QString &pattern, const QStringList &args);

// The name of a tree language ("Deutsch", "English", "Français", "Enspañol").
QString SettingsLanguageName(int lang);
