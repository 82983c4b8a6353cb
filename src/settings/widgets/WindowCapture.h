#pragma once

#include <QImage>

class QWidget;

// The widget's image at its own size, as the screen shows it: the layouts
// still due (its own, its parents', a chart's) are done first.
QImage CaptureWindow(QWidget* window);

// Captures the control on a white background into the settings object's
// ChartBMP (the chart picture of the printed report), then gives the control
// back its own colours.
void CaptureControl(QWidget* control);
