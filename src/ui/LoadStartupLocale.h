#pragma once

#include "TLanguageSelectionFrm.h"

#include <QString>

#include <memory>

// The language of the start: loads the stored language (English when it is
// not offered, and English after the message "Invalid Locale ..." when it
// cannot be loaded), then shows the language dialog modally and frees it.
// True when the dialog was left with OK; anything else means the program is
// to end.
bool LoadStartupLocale(std::unique_ptr<TLanguageSelectionFrm> dialog);

// Loads the language, or English when the language is not offered (any
// more); raises when the catalogue cannot be loaded.
void LoadOfferedLocale(const QString& name);

// Loads the language; when it cannot be loaded, the language loaded before
// is loaded again (so that texts do not go blank) and the failure is raised.
void LoadLocaleOrKeepCurrent(const QString& name);

// The catalogue name of English, the language every fallback goes to.
inline const QString kEnglishLocale = QStringLiteral("LOCALE_ENGLISH");
