#pragma once

#include "TBronticaLocale.h"

#include <QList>

// The languages offered to the user, in the order of the language list.
class TBronticaLocaleList
{
public:
    TBronticaLocaleList();

    int Count() const { return int(m_locales.size()); }
    const TBronticaLocale& At(int index) const { return m_locales.at(index); }
    const QList<TBronticaLocale>& Items() const { return m_locales; }

    // Index of the first locale whose catalogue resource name is exactly
    // resName; -1 when there is none.
    int IndexOf(const QString& resName) const;

private:
    QList<TBronticaLocale> m_locales;
};
