// Any bytes as an RTF document: the reader must end in time with the text it
// could read or an error, never read outside the input or crash, and its bold
// and italic stretches must lie inside their paragraphs.

#include "FuzzSupport.h"
#include "RtfReader.h"

#include <cstdlib>

namespace {
bool stylesFitParagraphs(const RtfText& text)
{
    if (text.styles.size() != text.paragraphs.size())
        return false;
    for (qsizetype p = 0; p < text.paragraphs.size(); ++p) {
        int end = 0;
        for (const RtfStyleRun& run : text.styles.at(p)) {
            if (run.start < end || run.length <= 0 || run.start + run.length > text.paragraphs.at(p).size()
                || !(run.bold || run.italic))
                return false;
            end = run.start + run.length;
        }
    }
    return true;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RtfText text = RtfReader::read(FuzzSupport::Bytes(data, size));
    if (!stylesFitParagraphs(text))
        std::abort();
    return 0;
}
