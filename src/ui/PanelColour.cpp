#include "PanelColour.h"

#include <QPalette>
#include <QWidget>

void SetPanelColour(QWidget* panel, TColor colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}
