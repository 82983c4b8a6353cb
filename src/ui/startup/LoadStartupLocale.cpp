#include "LoadStartupLocale.h"

#include "ErrorReporter.h"
#include "ModalRunner.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <exception>

bool LoadStartupLocale(std::unique_ptr<TLanguageSelectionFrm> dialog)
{
    TBronticaConfigManager* settings = GetConfigManager();
    const TTranslationFrm* translation = GetTranslationFrm();
    const QString saved = settings->ReadLocaleSetting();
    // The start has usually loaded this catalogue already; it is read again
    // only when that failed, so that the failure is reported here.
    const QString offered = translation->IndexOfLocale(saved) == -1 ? kEnglishLocale : saved;
    try {
        if (!translation->HasLoaded(offered))
            LoadOfferedLocale(saved);
    } catch (const std::exception&) {
        ShowError(QStringLiteral("Invalid Locale ") + settings->ReadLocaleSetting() + QStringLiteral(". Defaulting ") +
                  QStringLiteral("to English."));
        GetTranslationFrm()->LoadLocale(kEnglishLocale);
    }
    return ShowModal(*dialog) == QDialog::Accepted;
}
