// Any bytes as an RTF document: the reader must end in time with the text it
// could read or an error, never read outside the input or crash.

#include "FuzzSupport.h"
#include "RtfReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RtfText text = RtfReader::read(FuzzSupport::Bytes(data, size));
    (void)text;
    return 0;
}
