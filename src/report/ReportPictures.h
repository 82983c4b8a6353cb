#pragma once

#include <QSize>

class BronticaCanvas;
struct TReportContext;

// The size on the report's device of a picture taken from the screen: as
// many millimetres as it has on a 96-dpi screen, whatever the device.
QSize ScaleBitmapForPrinter(const BronticaCanvas& canvas, const QSize& screenSize);

// The standard-curve chart kept by the settings object, 380 screen pixels
// square at -5 mm, seven lines below y, in a black frame. Returns y plus its
// height. Raises when there is no chart picture.
int printChartOnCanvas(TReportContext& context, int y);

// The plate picture kept by the settings object, at its own size, at -5 mm,
// seven lines below y. Returns the y below it. Raises when there is none.
int PrintPlateAndFormat(TReportContext& context, int y);
