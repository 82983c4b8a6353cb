#include "NotSampledWords.h"

#include "CatalogueGetters.h"

QStringList OtherNotSampledWords()
{
    // The word of each offered language's catalogue.
    static const QStringList words = {QStringLiteral("N/S")};
    return words;
}

bool IsNotSampledWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    return text == TxtNS() || OtherNotSampledWords().contains(text);
}
