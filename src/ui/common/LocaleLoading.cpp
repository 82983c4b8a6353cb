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

// The toolkit's own words that its widgets show in this program, each with
// the catalogue text that says it: the menus of a line edit, a spin box
// (and so a date edit), a text view and a scroll bar; what the file dialog
// says beyond the texts it can be given (the computer's entry, the word its
// accept button says while a save dialog has a folder chosen, the name of a
// new folder, its questions and their buttons, its side bar's menu, the
// heading of its recent folders) and the type of a folder or of what is no
// file. A file's type is the system's own description of it and is left to
// the system.
struct ToolkitText
{
    const char* context;
    const char* source;
    QString (*text)();
};

const ToolkitText kToolkitTexts[] = {
    {"QLineEdit", "&Undo", TxtUndoMenu},
    {"QLineEdit", "&Redo", TxtRedoMenu},
    {"QLineEdit", "Cu&t", TxtCutMenu},
    {"QLineEdit", "&Copy", TxtCopyMenu},
    {"QLineEdit", "&Paste", TxtPasteMenu},
    {"QLineEdit", "Delete", TxtDeleteWord},
    {"QLineEdit", "Select All", TxtSelectAllMenu},
    {"QAbstractSpinBox", "&Select All", TxtSelectAllStepMenu},
    {"QAbstractSpinBox", "&Step up", TxtStepUpMenu},
    {"QAbstractSpinBox", "Step &down", TxtStepDownMenu},
    {"QWidgetTextControl", "&Undo", TxtUndoMenu},
    {"QWidgetTextControl", "&Redo", TxtRedoMenu},
    {"QWidgetTextControl", "Cu&t", TxtCutMenu},
    {"QWidgetTextControl", "&Copy", TxtCopyMenu},
    {"QWidgetTextControl", "Copy &Link Location", TxtCopyLinkLocationMenu},
    {"QWidgetTextControl", "&Paste", TxtPasteMenu},
    {"QWidgetTextControl", "Delete", TxtDeleteWord},
    {"QWidgetTextControl", "Select All", TxtSelectAllMenu},
    {"QScrollBar", "Scroll here", TxtScrollHere},
    {"QScrollBar", "Top", TxtScrollTop},
    {"QScrollBar", "Bottom", TxtScrollBottom},
    {"QScrollBar", "Left edge", TxtScrollLeftEdge},
    {"QScrollBar", "Right edge", TxtScrollRightEdge},
    {"QScrollBar", "Page up", TxtScrollPageUp},
    {"QScrollBar", "Page down", TxtScrollPageDown},
    {"QScrollBar", "Page left", TxtScrollPageLeft},
    {"QScrollBar", "Page right", TxtScrollPageRight},
    {"QScrollBar", "Scroll up", TxtScrollUp},
    {"QScrollBar", "Scroll down", TxtScrollDown},
    {"QScrollBar", "Scroll left", TxtScrollLeft},
    {"QScrollBar", "Scroll right", TxtScrollRight},
    {"QFileSystemModel", "Computer", TxtComputer},
    {"QFileDialog", "&Open", TxtOpenButton},
    {"QFileDialog", "New Folder", TxtNewFolderName},
    {"QFileDialog", "Delete", TxtDeleteWord},
    {"QFileDialog", "Are you sure you want to delete '%1'?", TxtAreYouSureYouWantToDelete},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?", TxtIsWriteProtectedDeleteAnyway},
    {"QFileDialog", "Could not delete directory.", TxtCouldNotDeleteFolder},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     TxtFileNotFoundVerifyTheName},
    {"QFileDialog", "Recent Places", TxtRecentPlaces},
    {"QFileDialog", "Remove", TxtRemoveFromSideBar},
    {"QPlatformTheme", "&Yes", TxtYesButton},
    {"QPlatformTheme", "&No", TxtNoButton},
    {"QAbstractFileIconProvider", "Folder", TxtFolderType},
    {"QAbstractFileIconProvider", "Drive", TxtDriveType},
    {"QAbstractFileIconProvider", "Shortcut", TxtShortcutType},
    {"QAbstractFileIconProvider", "Unknown", TxtUnknownType},
};

// Answers the toolkit's words of kToolkitTexts from the catalogue, in every
// language, before the toolkit's own translation is asked: the same words
// whether or not the system has that translation, and the same as the
// program's own texts beside them. Anything else (and a text the catalogue
// leaves empty) is left to the translators installed before.
class CatalogueToolkitTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (!context || !sourceText)
            return QString();
        for (const ToolkitText& known : kToolkitTexts) {
            if (qstrcmp(context, known.context) == 0 && qstrcmp(sourceText, known.source) == 0)
                // The catalogue breaks a line with CR LF; the toolkit's
                // texts with LF alone.
                return known.text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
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
