#pragma once

#include <QString>

// Loads the language, or English when the language is not offered (any
// more); raises when the catalogue cannot be loaded.
void LoadOfferedLocale(const QString& name);

// Loads the language; when it cannot be loaded, the language loaded before
// is loaded again (so that texts do not go blank) and the failure is raised.
void LoadLocaleOrKeepCurrent(const QString& name);

// The catalogue name of English, the language every fallback goes to.
inline const QString kEnglishLocale = QStringLiteral("LOCALE_ENGLISH");
