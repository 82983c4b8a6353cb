#pragma once

#include "TColor.h"

class QWidget;

// Fills the widget's background with the colour (0x00BBGGRR).
void SetPanelColour(QWidget* panel, TColor colour);

// The colours of the bars along the top and the bottom of the program's
// windows, from the outer bar inwards.
namespace BarColour {
constexpr TColor Light = 0xEFC8AF;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Dark = 0xA66E50;
}
