/*
 * Builds, lays out and colours the six frame bars. BuildBars must run before LayOutBetweenBars and
 * ColourBars, which use the pointers it sets.
 */
#include "ProgramWindowBars.h"

#include "PanelColour.h"

#include <QVBoxLayout>
#include <QWidget>

void ProgramWindowBars::BuildBars(QWidget* window)
{
    pnlTopLine1 = MakeColourBar(window, QStringLiteral("pnlTopLine1"), 1);
    pnlTopLine2 = MakeColourBar(window, QStringLiteral("pnlTopLine2"), 2);
    pnlTopLine3 = MakeColourBar(window, QStringLiteral("pnlTopLine3"), 3);
    pnlBottomLine1 = MakeColourBar(window, QStringLiteral("pnlBottomLine1"), 1);
    pnlBottomLine2 = MakeColourBar(window, QStringLiteral("pnlBottomLine2"), 2);
    pnlBottomLine3 = MakeColourBar(window, QStringLiteral("pnlBottomLine3"), 3);
}

void ProgramWindowBars::LayOutBetweenBars(QWidget* window, QLayout* content)
{
    // The window must have no layout yet, because constructing the layout with the window as its
    // parent installs it there.
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    for (QWidget* bar : {pnlTopLine1, pnlTopLine2, pnlTopLine3})
        root->addWidget(bar);
    root->addLayout(content, 1);
    // The bottom bars are added inner first, so level 1 sits at the window's bottom edge, as it
    // does at the top.
    for (QWidget* bar : {pnlBottomLine3, pnlBottomLine2, pnlBottomLine1})
        root->addWidget(bar);
}

void ProgramWindowBars::ColourBars()
{
    ::ColourBars(pnlTopLine1, pnlTopLine2, pnlTopLine3);
    ::ColourBars(pnlBottomLine1, pnlBottomLine2, pnlBottomLine3);
}
