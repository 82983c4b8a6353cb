#pragma once

#include <cstdint>

// A colour as the program stores it: 0x00BBGGRR (blue in the high byte, so
// 0xFF0000 is blue). Convert where it is drawn.
using TColor = std::uint32_t;
