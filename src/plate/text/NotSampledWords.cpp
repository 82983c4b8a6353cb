#include "NotSampledWords.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "TTranslationFrm.h"

namespace {
// Catalogue ids by getter name, so that no id is written out here.
namespace CatalogueId {
#define BRONTICA_TEXT(id, name) constexpr int name = id;
#include "CatalogueTexts.def"
#undef BRONTICA_TEXT
}

// The word of every offered language's catalogue, read once through a
// catalogue holder of its own (the current language stays as it is).
QStringList readWords()
{
    QStringList words;
    TTranslationFrm reader;
    for (const TBronticaLocale& locale : reader.LocaleList().Items()) {
        try {
            reader.LoadLocale(locale.LocaleResName);
        } catch (const BronticaError&) {
            continue; // a catalogue that cannot be read offers no word
        }
        const QString word = reader.GetText(CatalogueId::TxtNS);
        if (!word.isEmpty() && !words.contains(word))
            words.append(word);
    }
    return words;
}
}

QStringList OtherNotSampledWords()
{
    static const QStringList words = readWords();
    return words;
}

bool IsNotSampledWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    return text == TxtNS() || OtherNotSampledWords().contains(text);
}
