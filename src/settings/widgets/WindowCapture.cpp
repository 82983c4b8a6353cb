#include "WindowCapture.h"

#include "TBronticaConfigManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

QImage CaptureWindow(QWidget* window)
{
    // Layouts are redone on posted events: a widget just shown, resized or
    // changed (the chart's axes after new points) would otherwise be grabbed
    // as it was before, not as the screen shows it a moment later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window->grab().toImage();
}

void CaptureControl(QWidget* control)
{
    const bool ownPalette = control->testAttribute(Qt::WA_SetPalette);
    const QPalette oldPalette = control->palette();
    const bool oldAutoFill = control->autoFillBackground();

    QPalette white = oldPalette;
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    control->setPalette(white);
    control->setAutoFillBackground(true);
    // grab() paints the control afresh, so the picture has the white background.
    GetConfigManager()->ChartBMP = CaptureWindow(control);

    // An empty palette gives the control back the one it inherits.
    control->setPalette(ownPalette ? oldPalette : QPalette());
    control->setAutoFillBackground(oldAutoFill);
}
