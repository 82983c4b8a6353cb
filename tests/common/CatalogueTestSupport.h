#pragma once

// Test catalogues: RTF documents made from lines of text, put in place of the
// program's catalogue resources for the life of a scope.

#include "ProgramResources.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// An RTF document with one paragraph per line (non-ASCII as \uN escapes).
inline QByteArray RtfOf(const QStringList& paragraphs)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\n";
    for (const QString& paragraph : paragraphs) {
        for (const QChar c : paragraph) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}')
                rtf += '\\' + QByteArray(1, char(u));
            else if (u >= 0x20 && u < 0x7F)
                rtf += char(u);
            else
                rtf += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
        rtf += "\\par\n";
    }
    return rtf + "}";
}

// Replaces catalogue resources while it lives; afterwards the shipped English
// catalogue is loaded again.
class CatalogueOverride
{
public:
    CatalogueOverride() = default;
    CatalogueOverride(const QString& name, const QStringList& paragraphs) { Set(name, paragraphs); }
    ~CatalogueOverride()
    {
        ProgramResources::clearOverrides();
        try {
            GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "English catalogue did not load: " << e.what();
        }
    }
    CatalogueOverride(const CatalogueOverride&) = delete;
    CatalogueOverride& operator=(const CatalogueOverride&) = delete;

    void Set(const QString& name, const QStringList& paragraphs)
    {
        ProgramResources::setOverride(name, RtfOf(paragraphs));
    }
};
