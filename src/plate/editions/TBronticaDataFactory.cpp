/*
 * Maps criteria types 0, 1 and 2 to maker functions for the two-, three- and four-tube editions
 * through a fixed table. GetInstance and CanCreate share the one lookup, makerFor, so any type
 * CanCreate accepts is one GetInstance builds. GetInstance throws for any other type and stamps
 * the new object with its type.
 */
#include "TBronticaDataFactory.h"

#include "TBronticaOrrinPlusData.h"
#include "TTBBrontica3Gen2Tube.h"
#include "TTBBrontica3Gen3Tube.h"

#include <array>

namespace {
using TEditionMaker = std::unique_ptr<TBronticaData> (*)();

template <class T>
std::unique_ptr<TBronticaData> make()
{
    // The edition constructors are protected and befriend TBronticaData, so objects are made
    // through its Create.
    return TBronticaData::Create<T>();
}

// The edition class of each criteria type, indexed by the type; a type
// without one is not made.
constexpr std::array<TEditionMaker, 3> kEditions = {
    &make<TTBBrontica3Gen2Tube>,   // 0: two tubes
    &make<TTBBrontica3Gen3Tube>,   // 1: three tubes
    &make<TBronticaOrrinPlusData>, // 2: four tubes
};

TEditionMaker makerFor(int criteriaType)
{
    if (criteriaType < 0 || criteriaType >= static_cast<int>(kEditions.size()))
        return nullptr;
    return kEditions[static_cast<std::size_t>(criteriaType)];
}
}

std::unique_ptr<TBronticaData> TBronticaDataFactory::GetInstance(int criteriaType)
{
    const TEditionMaker maker = makerFor(criteriaType);
    if (!maker)
        throw EInternalError(QStringLiteral("TBronticaDataFactory.GetInstance(): Invalid criteria type ")
                             + QString::number(criteriaType));
    std::unique_ptr<TBronticaData> data = maker();
    data->SetCriteriaType(static_cast<std::uint8_t>(criteriaType));
    return data;
}

bool TBronticaDataFactory::CanCreate(int criteriaType)
{
    return makerFor(criteriaType) != nullptr;
}
