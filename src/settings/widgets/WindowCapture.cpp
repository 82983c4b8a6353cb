#include "WindowCapture.h"

#include "TBronticaConfigManager.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

QImage CaptureWindow(QWidget* window)
{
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
