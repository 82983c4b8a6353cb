/*
 * Each colour setter copies the widget's palette, changes one role and sets it back; MakeColourBar
 * picks a fixed height by level.
 */
#include "PanelColour.h"

#include <QPalette>
#include <QString>
#include <QWidget>

void SetPanelColour(QWidget* panel, TColor colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    panel->setPalette(palette);
    // Without this, a plain QWidget would not paint its Window colour.
    panel->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    widget->setPalette(palette);
}

QWidget* MakeColourBar(QWidget* parent, const QString& name, int level)
{
    // Heights from the window's edge inwards.
    static const int heights[] = {14, 3, 6};
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    // Level 1 or below gives 14 pixels, 2 gives 3, and 3 or above gives 6.
    bar->setFixedHeight(heights[level <= 1 ? 0 : level >= 3 ? 2 : 1]);
    return bar;
}

void ColourBars(QWidget* outer, QWidget* middle, QWidget* inner)
{
    SetPanelColour(outer, BarColour::Light);
    SetPanelColour(middle, BarColour::White);
    SetPanelColour(inner, BarColour::Dark);
}
