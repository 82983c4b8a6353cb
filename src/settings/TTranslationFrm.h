#pragma once

#include <QString>
#include <QStringList>

// Holder of the current text catalogue: entry line i holds the text of id i + 1.
class TTranslationFrm
{
public:
    // The text of an id in the current language; empty when there is none.
    // The catalogue's line-break marker becomes CR LF.
    QString GetText(int id) const;

    // "." for English and Greek, "," for every other language.
    QString GetLocaleDecimalSeparator() const;

    const QString& CurrentLocaleName() const { return m_localeName; }

    // Replaces the catalogue by the given entry texts (index i holds id i + 1).
    void SetEntries(const QString& localeName, const QStringList& texts);

private:
    QString m_localeName;
    QStringList m_texts;
};

// The single instance, created on first use.
TTranslationFrm* GetTranslationFrm();
