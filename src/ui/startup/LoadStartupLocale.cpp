#include "LoadStartupLocale.h"

#include "ErrorReporter.h"
#include "ModalRunner.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <exception>

bool LoadStartupLocale(std::unique_ptr<TLanguageSelectionFrm> dialog)
{
    TBronticaConfigManager* settings = GetConfigManager();
    try {
        LoadOfferedLocale(settings->ReadLocaleSetting());
    } catch (const std::exception&) {
        ShowError(QStringLiteral("Invalid Locale ") + settings->ReadLocaleSetting() + QStringLiteral(". Defaulting ") +
                  QStringLiteral("to English."));
        GetTranslationFrm()->LoadLocale(kEnglishLocale);
    }
    return ShowModal(*dialog) == QDialog::Accepted;
}
