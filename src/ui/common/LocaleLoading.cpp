#include "LocaleLoading.h"

#include "TTranslationFrm.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The toolkit's name of each offered language but English.
QString toolkitLanguage(const QString& name)
{
    static const QHash<QString, QString> languages = {
        {QStringLiteral("LOCALE_GERMAN"), QStringLiteral("de")},
        {QStringLiteral("LOCALE_FRENCH"), QStringLiteral("fr")},
        {QStringLiteral("LOCALE_SPANISH"), QStringLiteral("es")},
        {QStringLiteral("LOCALE_ITALIAN"), QStringLiteral("it")},
        {QStringLiteral("LOCALE_GREEK"), QStringLiteral("el")},
        {QStringLiteral("LOCALE_PORTUGUESE"), QStringLiteral("pt")},
        {QStringLiteral("LOCALE_POLISH"), QStringLiteral("pl")},
    };
    return languages.value(name);
}

// Owned by the application, so it goes with it.
QPointer<QTranslator>& installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

}

bool LoadToolkitTranslation(const QString& name)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    if (QTranslator* previous = installedTranslator()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    const QString language = toolkitLanguage(name);
    if (language.isEmpty())
        return false;
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installedTranslator() = translator;
    return true;
}

void LoadLocaleOrKeepCurrent(const QString& name)
{
    TTranslationFrm* translation = GetTranslationFrm();
    const QString previous = translation->CurrentLocaleName();
    try {
        translation->LoadLocale(name);
    } catch (...) {
        if (!previous.isEmpty() && previous != name) {
            try {
                translation->LoadLocale(previous);
            } catch (...) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
    LoadToolkitTranslation(name);
}

void LoadOfferedLocale(const QString& name)
{
    TTranslationFrm* translation = GetTranslationFrm();
    const QString offered = translation->IndexOfLocale(name) == -1 ? kEnglishLocale : name;
    translation->LoadLocale(offered);
    LoadToolkitTranslation(offered);
}
