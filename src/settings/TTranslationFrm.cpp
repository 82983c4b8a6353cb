#include "TTranslationFrm.h"

QString TTranslationFrm::GetText(int id) const
{
    if (id < 1 || id > m_texts.size())
        return QString();
    QString text = m_texts.at(id - 1);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return text;
}

QString TTranslationFrm::GetLocaleDecimalSeparator() const
{
    if (m_localeName == QLatin1String("LOCALE_ENGLISH") || m_localeName == QLatin1String("LOCALE_GREEK"))
        return QStringLiteral(".");
    return QStringLiteral(",");
}

void TTranslationFrm::SetEntries(const QString& localeName, const QStringList& texts)
{
    m_localeName = localeName;
    m_texts = texts;
}

TTranslationFrm* GetTranslationFrm()
{
    static TTranslationFrm instance;
    return &instance;
}
