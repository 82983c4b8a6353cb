#pragma once

#include "TBronticaData.h"

#include <memory>

// Makes the edition data object of a criteria type: 0 the two-tube, 1 the
// three-tube and 2 the four-tube edition.
class TBronticaDataFactory
{
public:
    // A new edition object with its criteria type set. Throws EInternalError
    // "TBronticaDataFactory.GetInstance(): Invalid criteria type " + the type
    // for a type without an edition.
    static std::unique_ptr<TBronticaData> GetInstance(int criteriaType);
    // True when GetInstance makes an object for the type.
    static bool CanCreate(int criteriaType);
};
