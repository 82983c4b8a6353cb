/*
 * Builds the fixed list of eight offered languages, each with the resource names of its catalogue
 * and of its licence text. A language is found by its catalogue name through a linear search.
 */
#include "TBronticaLocaleList.h"

#include "TBronticaConfigManager.h"

namespace {
// The English licence text depends on the edition.
QString englishEulaName()
{
    // Both edition switches are constant false, so this gives "ENGEULA". The CMV check runs first
    // if both were ever true.
    if (TBronticaConfigManager::IsCmvEdition())
        return QStringLiteral("ENGCMVEULA");
    if (TBronticaConfigManager::IsKeystelEdition())
        return QStringLiteral("RVN520EULA");
    return QStringLiteral("ENGEULA");
}
}

// The order here is the order of the language list and of the indices IndexOf returns.
TBronticaLocaleList::TBronticaLocaleList()
    : m_locales{
        {QStringLiteral("English"), QStringLiteral("LOCALE_ENGLISH"), englishEulaName()},
        {QStringLiteral("German"), QStringLiteral("LOCALE_GERMAN"), QStringLiteral("GEREULA")},
        {QStringLiteral("French"), QStringLiteral("LOCALE_FRENCH"), QStringLiteral("FREEULA")},
        {QStringLiteral("Spanish"), QStringLiteral("LOCALE_SPANISH"), QStringLiteral("ESPEULA")},
        {QStringLiteral("Italian"), QStringLiteral("LOCALE_ITALIAN"), QStringLiteral("ITAEULA")},
        {QStringLiteral("Greek"), QStringLiteral("LOCALE_GREEK"), QStringLiteral("GREEULA")},
        {QStringLiteral("Portuguese"), QStringLiteral("LOCALE_PORTUGUESE"), QStringLiteral("POREULA")},
        {QStringLiteral("Polish"), QStringLiteral("LOCALE_POLISH"), QStringLiteral("POLEULA")},
    }
{
}

int TBronticaLocaleList::IndexOf(const QString& resName) const
{
    for (int i = 0; i < m_locales.size(); ++i) {
        // The comparison is exact and case-sensitive; the first match wins.
        if (m_locales.at(i).LocaleResName == resName)
            return i;
    }
    return -1;
}
