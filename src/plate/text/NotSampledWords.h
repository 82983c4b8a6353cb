#pragma once

#include <QString>
#include <QStringList>

// The catalogue word for a well that was not sampled ("N/S" in English) in
// every offered language. A well's text is read after the paste, maybe after
// a language change, so a well holding the word of any language is a
// not-sampled well, never an unreadable value.

// True when text is the current language's word or that of another offered
// language.
bool IsNotSampledWord(const QString& text);

// The words of every offered language's catalogue, read from the catalogues
// on first use.
QStringList OtherNotSampledWords();
