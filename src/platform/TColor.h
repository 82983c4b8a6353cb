#pragma once

#include <QColor>

#include <cstdint>

// A colour as the program stores it: 0x00BBGGRR (red in the low byte, so
// 0xFF0000 is blue). Converted to QColor only where it is drawn.
using TColor = std::uint32_t;

inline QColor ToQColor(TColor colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor& colour)
{
    return TColor(colour.red()) | (TColor(colour.green()) << 8) | (TColor(colour.blue()) << 16);
}
