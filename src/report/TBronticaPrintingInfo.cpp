/*
 * Hands out one function-local static instance, built on the first call.
 */
#include "TBronticaPrintingInfo.h"

TBronticaPrintingInfo* GetPrintingInfo()
{
    static TBronticaPrintingInfo info;
    return &info;
}
