#pragma once

#include <QString>

// Both load the catalogue and then the toolkit's own translation of the
// language (LoadToolkitTranslation).

// Loads the language, or English when the language is not offered (any
// more); raises when the catalogue cannot be loaded.
void LoadOfferedLocale(const QString& name);

// Loads the language; when it cannot be loaded, the language loaded before
// is loaded again (so that texts do not go blank) and the failure is raised.
void LoadLocaleOrKeepCurrent(const QString& name);

// The toolkit's own texts in the language, where the system has the
// toolkit's translation of it (qtbase_<language>.qm in the toolkit's
// translations folder): installed on the application in place of the one
// installed before, which goes also when the language has none (English).
// True when one is installed. The toolkit's words that its widgets show in
// this program (the menus of line edits, spin boxes, text views and scroll
// bars; what the file dialog says beyond the texts it is given, its
// questions and their buttons; a folder's type) come from the catalogue in
// every language, asked before that translation.
bool LoadToolkitTranslation(const QString& name);

// The catalogue name of English, the language every fallback goes to.
inline const QString kEnglishLocale = QStringLiteral("LOCALE_ENGLISH");
