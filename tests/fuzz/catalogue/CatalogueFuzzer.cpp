// Any bytes as the RTF catalogue of a language: loading must either make it
// the current catalogue or raise the program's load error, and every text of
// the loaded catalogue must then be readable.

#include "BronticaError.h"
#include "FuzzSupport.h"
#include "ProgramResources.h"
#include "TTranslationFrm.h"

namespace {

const QString kLanguage = QStringLiteral("LOCALE_GERMAN");

// A small English catalogue for the tooltips of the loaded language, so that
// each input does not parse the whole shipped one.
const QByteArray kEnglish = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                            "\\pard\\plain\\f0\\fs20 1=&Close\\par 2=OK\\par 3=&Load...\\par 5=Cancel\\par "
                            "64=N/S\\par 118=Bad array size.\\par 314=Last\\par}";

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    ProgramResources::setOverride(QStringLiteral("LOCALE_ENGLISH"), kEnglish);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ProgramResources::setOverride(kLanguage, FuzzSupport::Bytes(data, size));
    TTranslationFrm* catalogue = GetTranslationFrm();
    bool loaded = true;
    try {
        catalogue->LoadLocale(kLanguage);
    } catch (const BronticaError&) {
        loaded = false;
    }
    // The resource refers to the input's bytes, which end with this call.
    ProgramResources::setOverride(kLanguage, QByteArray());
    if (!loaded)
        return 0;
    QString tip;
    for (int id = 0; id <= TTranslationFrm::MaxTextId + 1; ++id) {
        const QString text = catalogue->GetText(id);
        if (id % 16 == 1)
            catalogue->FindToolTip(text, &tip);
    }
    return 0;
}
