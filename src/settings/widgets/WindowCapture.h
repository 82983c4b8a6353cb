#pragma once

#include <QImage>

class QWidget;

// The widget's current image at its own size.
QImage CaptureWindow(QWidget* window);

// Captures the control on a white background into the settings object's
// ChartBMP (the chart picture of the printed report), then gives the control
// back its own colours.
void CaptureControl(QWidget* control);
