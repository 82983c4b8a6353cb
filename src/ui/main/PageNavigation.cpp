/*
 * Builds the row of two page arrows, draws their triangle icons and passes their clicks on as
 * signals. MoveTo takes the row out of the previous page's layout, then puts it into the shown
 * page's layout just above that page's bottom panel. The row is on one page at a time and is
 * reparented on each move. Update then decides which arrows show and whether the right one can be
 * clicked.
 */
#include "PageNavigation.h"

#include "ControlFactory.h"
#include "MainPage.h"
#include "PanelColour.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace ControlFactory;

namespace {
constexpr int kArrowSize = 16;

// A solid triangle pointing left or right, in the bars' dark colour (greyed
// on a disabled button).
QIcon arrowIcon(bool right)
{
    QIcon icon;
    // Two pixmaps, one per icon mode: the normal one in the bars' dark colour and the disabled one
    // in grey, so a disabled button picks the grey one.
    for (const auto& [mode, colour] : {std::pair{QIcon::Normal, ToQColor(BarColour::Dark)},
                                       std::pair{QIcon::Disabled, QColor(0xB4, 0xB4, 0xB4)}}) {
        // Drawn at twice the size with a pixel ratio of 2, so the icon stays sharp on high-density
        // screens while the coordinates below stay in the 16-unit space.
        QPixmap picture(kArrowSize * 2, kArrowSize * 2);
        picture.setDevicePixelRatio(2.0);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // Example: the right arrow has its tip at x 14, y 8 and its base at x 4, from y 1 to y 15.
        // The left arrow mirrors it, with the tip at x 2 and the base at x 12.
        const qreal tip = right ? kArrowSize - 2.0 : 2.0;
        const qreal base = right ? 4.0 : kArrowSize - 4.0;
        painter.drawPolygon(QPolygonF{QPointF(base, 1.0), QPointF(tip, kArrowSize / 2.0), QPointF(base, kArrowSize - 1.0)});
        painter.end();
        icon.addPixmap(picture, mode);
    }
    return icon;
}
}

PageNavigation::PageNavigation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlNavigation"));
    btnPageLeft = Named(new QToolButton(this), "btnPageLeft");
    btnPageRight = Named(new QToolButton(this), "btnPageRight");
    for (QToolButton* arrow : {btnPageLeft, btnPageRight}) {
        arrow->setFixedSize(64, kButtonHeight);
        arrow->setIconSize(QSize(kArrowSize, kArrowSize));
    }
    btnPageLeft->setIcon(arrowIcon(false));
    btnPageRight->setIcon(arrowIcon(true));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(btnPageLeft);
    layout->addStretch(1);
    layout->addWidget(btnPageRight);

    connect(btnPageLeft, &QToolButton::clicked, this, &PageNavigation::LeftClicked);
    connect(btnPageRight, &QToolButton::clicked, this, &PageNavigation::RightClicked);
}

void PageNavigation::MoveTo(MainPage* page)
{
    QVBoxLayout* layout = page ? page->PageLayout() : nullptr;
    // Nothing to do without a page layout, or when the arrows are already in this page's layout.
    if (!layout || layout->indexOf(this) >= 0)
        return;
    // Removed from the previous page's layout first, so that layout keeps no item for a widget
    // that has left it.
    if (QWidget* previous = parentWidget(); previous && previous->layout())
        previous->layout()->removeWidget(this);
    setParent(page);
    QWidget* bottom = page->BottomPanel();
    // Inserting at the bottom panel's index puts the arrows just above it; a page with no bottom
    // panel gets them last.
    layout->insertWidget(bottom ? layout->indexOf(bottom) : layout->count(), this);
    // Reparenting a widget hides it, so it is shown again.
    show();
}

void PageNavigation::Update(int pageIndex, int pageCount, bool rightEnabled)
{
    // Example with 3 pages: page 0 hides the left arrow and shows the right one; page 2 shows the
    // left arrow and hides the right one.
    btnPageLeft->setVisible(pageIndex >= 1);
    if (pageIndex < pageCount - 1) {
        btnPageRight->setVisible(true);
        btnPageRight->setEnabled(rightEnabled);
    } else {
        btnPageRight->setVisible(false);
    }
}
