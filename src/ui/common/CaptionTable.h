#pragma once

#include <initializer_list>

class QString;
class QWidget;

// One caption of a window: the control and the catalogue getter of its text.
struct Caption
{
    QWidget* Control;
    QString (*Text)();
};

// Gives each control its text in the current language, in the order given.
void ApplyCaptions(std::initializer_list<Caption> captions);
