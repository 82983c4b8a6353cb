/*
 * Colours and sizes the thin bars that frame the program's windows, and stacks them above and
 * below a window's content with no margins or gaps.
 */
#include "PanelColour.h"

#include <QPalette>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

void SetPanelColour(QWidget* panel, TColor colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    panel->setPalette(palette);
    // Without auto-fill, the Window colour in the palette is not painted behind the widget.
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
    // Levels 1 and below get 14 pixels, level 2 gets 3 and levels 3 and above get 6.
    bar->setFixedHeight(heights[level <= 1 ? 0 : level >= 3 ? 2 : 1]);
    return bar;
}

void ColourBars(QWidget* outer, QWidget* middle, QWidget* inner)
{
    SetPanelColour(outer, BarColour::Light);
    SetPanelColour(middle, BarColour::White);
    SetPanelColour(inner, BarColour::Dark);
}

void LayOutBetweenBars(QWidget* window, QLayout* content, const std::array<QWidget*, 3>& top,
                       const std::array<QWidget*, 3>& bottom)
{
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    for (QWidget* bar : top)
        root->addWidget(bar);
    // Stretch factor 1 gives the content all the spare height, while the bars keep their fixed
    // heights.
    root->addLayout(content, 1);
    for (QWidget* bar : bottom)
        root->addWidget(bar);
}
