#include "DialogPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// Gives the dialog the size its layout asks for before it is placed.
void settle(QWidget& dialog)
{
    dialog.ensurePolished();
    QLayout* layout = dialog.layout();
    if (layout)
        layout->activate();
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    // A hidden window lays its controls out only when shown: place them now
    // for its present size, so that a button's place is known.
    if (layout)
        layout->setGeometry(dialog.contentsRect());
}

QRect screenArea(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The top left corner that keeps a window of that size inside the area.
QPoint keptInside(QPoint topLeft, const QSize& size, const QRect& area)
{
    if (area.isEmpty())
        return topLeft;
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    return topLeft;
}
}

void PlaceButtonUnderPointer(QWidget& dialog, const QWidget& button)
{
    settle(dialog);
    const QPoint pointer = QCursor::pos();
    const QPoint centre = button.mapTo(&dialog, button.rect().center());
    dialog.move(keptInside(pointer - centre, dialog.size(), screenArea(pointer)));
}

void CentreOnOwner(QWidget& dialog, const QWidget* owner)
{
    if (!owner) {
        CentreOnScreen(dialog);
        return;
    }
    settle(dialog);
    const QRect frame = owner->window()->frameGeometry();
    const QPoint topLeft = frame.center() - QPoint(dialog.width() / 2, dialog.height() / 2);
    dialog.move(keptInside(topLeft, dialog.size(), screenArea(frame.center())));
}

void CentreOnScreen(QWidget& dialog)
{
    settle(dialog);
    const QRect area = screenArea(QCursor::pos());
    dialog.move(keptInside(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2), dialog.size(), area));
}
