/*
 * Makes the main window's buttons and grids, each with an object name, the program's button
 * height, or a fixed size with no scroll bars.
 */
#include "ControlFactory.h"

#include "StringGrid.h"

#include <QPushButton>

namespace ControlFactory {

QPushButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = Named(new QPushButton(parent), name);
    button->setMinimumHeight(kButtonHeight);
    // Not auto-default: the button does not become the default for Enter just because it has
    // focus.
    button->setAutoDefault(false);
    return button;
}

StringGrid* MakeGrid(QWidget* parent, const char* name, int cols, int rows)
{
    auto* grid = Named(new StringGrid(parent), name);
    grid->setColCount(cols);
    grid->setRowCount(rows);
    return grid;
}

void FitGrid(StringGrid* grid)
{
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both bars off and a fixed policy, layouts neither stretch nor shrink the grid.
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}
