#pragma once

#include <QString>

#include <cstdint>

// The single settings object: the user's stored settings, the run-time flags
// the windows share and the edition switches.
class TBronticaConfigManager
{
public:
    // Edition switches: constants of this program.
    static constexpr bool IsCmvEdition() { return false; }
    static constexpr bool IsKeystelEdition() { return false; }
    static constexpr bool UseOwnCombinedData() { return false; }
    static constexpr bool IsJapaneseEdition() { return false; }
    static constexpr bool IsOrrinPlusEdition() { return true; }
    static constexpr bool IsPlateWashingCheckEnabled() { return true; }

    std::uint8_t CriteriaFixed = 0;
    std::uint8_t FixedCriteriaType = 8;
    std::uint8_t AppMode = 0;
    std::uint8_t AutomationActive = 0;
};

// The single instance, created on first use.
TBronticaConfigManager* GetConfigManager();
