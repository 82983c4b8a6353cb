/*
 * Loads the program's language catalogue at start-up and on a switch, falling back to English or
 * to the previously loaded language when a load fails, and runs the start-up language dialog.
 */
#include "LoadStartupLocale.h"

#include "ErrorReporter.h"
#include "ModalRunner.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <exception>

void LoadLocaleOrKeepCurrent(const QString& name)
{
    TTranslationFrm* translation = GetTranslationFrm();
    const QString previous = translation->CurrentLocaleName();
    try {
        translation->LoadLocale(name);
    } catch (...) {
        // Nothing is restored when no language was loaded yet or when the failing name was already
        // the current one.
        if (!previous.isEmpty() && previous != name) {
            try {
                translation->LoadLocale(previous);
            } catch (...) {
                // The first failure is the one to report.
            }
        }
        // The original failure is rethrown even after the previous language was restored.
        throw;
    }
}

void LoadOfferedLocale(const QString& name)
{
    TTranslationFrm* translation = GetTranslationFrm();
    translation->LoadLocale(translation->IndexOfLocale(name) == -1 ? kEnglishLocale : name);
}

bool LoadStartupLocale(std::unique_ptr<TLanguageSelectionFrm> dialog)
{
    TBronticaConfigManager* settings = GetConfigManager();
    try {
        LoadOfferedLocale(settings->ReadLocaleSetting());
    } catch (const std::exception&) {
        // Only std::exception is caught here, and the setting is read again to build the message.
        ShowError(QStringLiteral("Invalid Locale ") + settings->ReadLocaleSetting() + QStringLiteral(". Defaulting ") +
                  QStringLiteral("to English."));
        // A failure loading English itself leaves this function.
        GetTranslationFrm()->LoadLocale(kEnglishLocale);
    }
    return ShowModal(*dialog) == QDialog::Accepted;
}
