#include "LocaleLoading.h"

#include "CatalogueGetters.h"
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

// The toolkit's texts that the file dialog shows beyond those it can be
// given: the computer's entry of its side bar and folder list, and the word
// its accept button says while a save dialog has a folder chosen. From the
// catalogue in every language; any other text is left to the translators
// installed before.
class CatalogueToolkitTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "QFileSystemModel") == 0 && qstrcmp(sourceText, "Computer") == 0)
            return TxtComputer();
        if (qstrcmp(context, "QFileDialog") == 0 && qstrcmp(sourceText, "&Open") == 0)
            return TxtOpenButton();
        return QString();
    }
};

// Owned by the application, so they go with it.
QPointer<QTranslator>& installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator>& installedCatalogueTexts()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void removeTranslator(QPointer<QTranslator>& translator)
{
    if (QTranslator* installed = translator) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
}

}

bool LoadToolkitTranslation(const QString& name)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    removeTranslator(installedCatalogueTexts());
    removeTranslator(installedTranslator());
    bool installed = false;
    const QString language = toolkitLanguage(name);
    if (!language.isEmpty()) {
        auto* translator = new QTranslator(application);
        if (translator->load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
            installedTranslator() = translator;
            installed = true;
        } else {
            delete translator;
        }
    }
    // Installed last, so asked first.
    auto* catalogueTexts = new CatalogueToolkitTexts(application);
    QCoreApplication::installTranslator(catalogueTexts);
    installedCatalogueTexts() = catalogueTexts;
    return installed;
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
