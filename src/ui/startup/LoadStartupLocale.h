#pragma once

#include "LocaleLoading.h"
#include "TLanguageSelectionFrm.h"

#include <memory>

// The language of the start: loads the stored language (English when it is
// not offered, and English after the message "Invalid Locale ..." when it
// cannot be loaded), then shows the language dialog modally and frees it.
// True when the dialog was left with OK; anything else means the program is
// to end.
bool LoadStartupLocale(std::unique_ptr<TLanguageSelectionFrm> dialog);
