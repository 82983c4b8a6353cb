#pragma once

#include <QString>

class QPushButton;
class QWidget;
class StringGrid;

// How the main window's pages make their controls: named as the control dump
// and the tests know them, of the program's sizes.
namespace ControlFactory {
// Command buttons.
constexpr int kButtonHeight = 32;

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name);
StringGrid* MakeGrid(QWidget* parent, const char* name, int cols, int rows);
// A grid that shows all its cells without scrolling.
void FitGrid(StringGrid* grid);
}
