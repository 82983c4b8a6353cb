#pragma once

#include <QString>

class QLayout;
class QWidget;

// The frame every window of the program shares: three colour bars along the
// top and three along the bottom, the window's content between them. A
// window inherits it beside its widget class, builds the bars with its
// controls, lays its content out between them and colours them when it is
// set up.
class ProgramWindowBars
{
public:
    // The bars, from the window's edge inwards.
    QWidget* pnlTopLine1 = nullptr;
    QWidget* pnlTopLine2 = nullptr;
    QWidget* pnlTopLine3 = nullptr;
    QWidget* pnlBottomLine1 = nullptr;
    QWidget* pnlBottomLine2 = nullptr;
    QWidget* pnlBottomLine3 = nullptr;

protected:
    ProgramWindowBars() = default;
    ~ProgramWindowBars() = default;

    // Makes the six bars, named as above, children of the window.
    void BuildBars(QWidget* window);
    // The window edge to edge: top bars, content (taking the room), bottom bars.
    void LayOutBetweenBars(QWidget* window, QLayout* content);
    // The bars' colours, outer light, middle white, inner dark.
    void ColourBars();
};
