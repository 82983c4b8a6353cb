#pragma once

#include "TBronticaLocale.h"
#include "TBronticaLocaleList.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One line of the language list: the display name and its locale.
struct TLocaleDisplayEntry
{
    QString Text;
    TBronticaLocale Locale;
};

// Holder of the current text catalogue: entry line i ("id=text") holds the
// text of id i + 1 after loading. It also keeps the English tooltip of each
// translated text and the list of offered languages. Putting a text on a
// control is done by SetControlText of the widget library, which asks this
// object for the charset and the tooltip.
class TTranslationFrm
{
public:
    // The highest catalogue id: the texts of the first edition end at 314,
    // the program's later messages have ids from 400 on.
    static constexpr int MaxTextId = 729;

    TTranslationFrm();

    // Reads the RTF catalogue resource of that name (for example
    // "LOCALE_GERMAN") and makes it the current language. Raises
    // "Failed to load resource <id>. Error: <reason>" when it cannot.
    void LoadLocale(const QString& name);

    // The text of an id in the current language; empty when there is none.
    // The catalogue's line-break marker becomes CR LF.
    QString GetText(int id) const;

    // For texts that have no catalogue id.
    static QString PassThroughText(const QString& text);

    // The English text that goes as a tooltip with a translated text (letter
    // case ignored); false when there is none, as always in English.
    bool FindToolTip(const QString& text, QString* englishText) const;

    // Font charset of the language: 128 Japanese, 161 Greek, 238 Polish, else 1.
    int GetLocaleCharset() const;
    // "." for English and Greek, "," for every other language.
    QString GetLocaleDecimalSeparator() const;
    bool IsPolishLocale() const;

    // The offered languages' display names with their locales, in list order.
    QList<TLocaleDisplayEntry> GetLocaleDisplayList() const;
    int IndexOfLocale(const QString& resName) const;
    // The locale of the current language; raises when it is not offered.
    TBronticaLocale GetCurrentLocaleObj() const;
    const TBronticaLocaleList& LocaleList() const { return m_locales; }

    const QString& CurrentLocaleName() const { return m_localeName; }
    // True when the catalogue of name is the one in use, loaded whole by
    // LoadLocale (a second load of it would change nothing).
    bool HasLoaded(const QString& name) const { return !m_loadedName.isEmpty() && m_loadedName == name; }
    // The entry lines as loaded ("id=text", the line-break marker kept).
    const QStringList& EntryLines() const { return m_entryLines; }
    // The charset the catalogue was read with.
    int CatalogueCharset() const { return m_catalogueCharset; }

    // Replaces the catalogue by the given entry texts (index i holds id i + 1),
    // without tooltips.
    void SetEntries(const QString& localeName, const QStringList& texts);

    // Second set-up step of the single instance: reads the common text resource.
    void LoadCommonText();

private:
    void BuildToolTipMapping();
    // Forgets the texts GetText made from the entry lines.
    void ForgetTexts();

    QString m_localeName;
    // The name of the last catalogue LoadLocale read to its end; empty
    // while a load runs, after a failed one and after SetEntries.
    QString m_loadedName;
    QStringList m_entryLines;
    // GetText's texts, each made on its first call (a plate asks for the
    // same few hundred times); index id - 1, emptied with the entry lines.
    mutable std::vector<std::optional<QString>> m_texts;
    int m_catalogueCharset = 1;
    // Translated text (line breaks as CR LF) and its English tooltip.
    QList<QPair<QString, QString>> m_toolTipMapping;
    QStringList m_commonText;
    TBronticaLocaleList m_locales;
};

// The single instance, created on first use.
TTranslationFrm* GetTranslationFrm();
