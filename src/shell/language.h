// The program language: the translation catalog and the display number format follow
// General/ProgLang (0 German, 1 English, anything else German).
#pragma once

#include <QString>

#include "settings/catalog.h" // ProgramLocaleName

// Installs the English catalog (or removes it for German, installing the German plural
// catalog when there is one) and makes the language's locale the default number format.
// Windows hear of it through QEvent::LanguageChange, which Qt delivers asynchronously.
void SwitchProgramLanguage(int lang);

// 0 German, 1 English: the language last switched to.
int CurrentProgramLanguage();
