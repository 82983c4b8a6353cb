#pragma once

#include "TColor.h"

class QString;
class QWidget;

// Fills the widget's background with the colour (0x00BBGGRR).
void SetPanelColour(QWidget* panel, TColor colour);

// Gives the widget's text the colour (0x00BBGGRR).
void SetTextColour(QWidget* widget, TColor colour);

// The colours of the bars along the top and the bottom of the program's
// windows, from the outer bar inwards.
namespace BarColour {
constexpr TColor Light = 0xEFC8AF;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Dark = 0xA66E50;
}

// One of those bars, named; level 1 is the outer bar, 3 the inner one.
QWidget* MakeColourBar(QWidget* parent, const QString& name, int level);

// Gives three bars, from the outer one inwards, their colours.
void ColourBars(QWidget* outer, QWidget* middle, QWidget* inner);

