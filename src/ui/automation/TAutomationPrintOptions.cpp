/*
 * Keeps a set of the criteria types 0 to 15 in 16 bits. Any type outside that range is never
 * contained, and Include and Exclude ignore it.
 */
#include "TAutomationPrintOptions.h"

bool TAutomationPrintOptions::Contains(int criteriaType) const
{
    return criteriaType >= 0 && criteriaType < 16 && (CriteriaTypes & (1u << criteriaType)) != 0;
}

void TAutomationPrintOptions::Include(int criteriaType)
{
    // For example, Include(4) on 0x0007 gives 0x0017.
    if (criteriaType >= 0 && criteriaType < 16)
        CriteriaTypes = std::uint16_t(CriteriaTypes | (1u << criteriaType));
}

void TAutomationPrintOptions::Exclude(int criteriaType)
{
    if (criteriaType >= 0 && criteriaType < 16)
        CriteriaTypes = std::uint16_t(CriteriaTypes & ~(1u << criteriaType));
}
