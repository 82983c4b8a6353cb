#include "LocaleLoading.h"

#include "TTranslationFrm.h"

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
}

void LoadOfferedLocale(const QString& name)
{
    TTranslationFrm* translation = GetTranslationFrm();
    translation->LoadLocale(translation->IndexOfLocale(name) == -1 ? kEnglishLocale : name);
}
