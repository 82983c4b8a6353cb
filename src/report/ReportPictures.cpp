/*
 * Draws the chart and plate pictures that were captured from the screen, at the size they had on a
 * 96-dpi screen. ScaleBitmapForPrinter turns screen pixels into device pixels. Both drawing
 * functions put the picture's top left corner at -5 mm, seven lines below y, stretch the image
 * into that rectangle and return a y below it. Only the chart gets a black outline. A missing
 * picture in the settings object raises BronticaError, so it must be set before the report is
 * drawn.
 */
#include "ReportPictures.h"

#include "BronticaCanvas.h"
#include "BronticaError.h"
#include "TBronticaConfigManager.h"
#include "TReportContext.h"

#include <QImage>
#include <QRect>

namespace {
// The screen the pictures are taken from: 96 dpi, 4 pixels per millimetre as
// the report counts them.
constexpr int kScreenPxPerMm = 4;
constexpr int kChartSize = 380;
constexpr int kPictureLeft = -5;
constexpr int kLinesAbovePicture = 7;

// The picture's top left corner in device pixels, seven lines below y.
QPoint PictureCorner(const BronticaCanvas& canvas, int y)
{
    return QPoint(canvas.MmToPx(kPictureLeft), canvas.YToPx(y + kLinesAbovePicture * canvas.LineHeight()));
}

// The pen's colour and style are saved and restored, so the caller's later lines keep their own
// pen. The four lines trace the rectangle clockwise from its top left corner.
void DrawOutline(TReportDevice& device, const QRect& area)
{
    const quint32 pen = device.PenColor();
    const TReportDevice::TPenStyle style = device.PenStyle();
    device.SetPenColor(Report::kBlack);
    device.SetPenStyle(TReportDevice::psSolid);
    device.MoveTo(area.left(), area.top());
    device.LineTo(area.left() + area.width(), area.top());
    device.LineTo(area.left() + area.width(), area.top() + area.height());
    device.LineTo(area.left(), area.top() + area.height());
    device.LineTo(area.left(), area.top());
    device.SetPenColor(pen);
    device.SetPenStyle(style);
}
}

// For example, 380 screen pixels on a device with 10 pixels per millimetre give 380 × 10 / 4 = 950
// device pixels, which is 95 mm, the same as on screen.
QSize ScaleBitmapForPrinter(const BronticaCanvas& canvas, const QSize& screenSize)
{
    // Screen pixels times device pixels per screen pixel.
    return QSize(Report::Round(double(screenSize.width()) * canvas.PxPerMmX() / kScreenPxPerMm),
                 Report::Round(double(screenSize.height()) * canvas.PxPerMmY() / kScreenPxPerMm));
}

int printChartOnCanvas(TReportContext& context, int y)
{
    const QImage& chart = GetConfigManager()->ChartBMP;
    if (chart.isNull())
        throw BronticaError(QStringLiteral("printChartOnCanvas(): ChartBMP=nil"));
    BronticaCanvas& canvas = context.Canvas;
    // The chart is always scaled as a 380-pixel square, whatever size ChartBMP itself has.
    const QRect area(PictureCorner(canvas, y), ScaleBitmapForPrinter(canvas, QSize(kChartSize, kChartSize)));
    canvas.Device().StretchDraw(area, chart);
    DrawOutline(canvas.Device(), area);
    return y + area.height();
}

int PrintPlateAndFormat(TReportContext& context, int y)
{
    const QImage& plate = GetConfigManager()->PlateBMP;
    if (plate.isNull())
        throw BronticaError(QStringLiteral("PrintPlateAndFormat(): PlateBMP=nil"));
    BronticaCanvas& canvas = context.Canvas;
    // A picture of a high-density screen counts in that screen's logical
    // pixels.
    const QSize screenSize = plate.deviceIndependentSize().toSize();
    // top is the picture's top in the report's y, so the returned value is the y just below the
    // picture.
    const int top = y + kLinesAbovePicture * canvas.LineHeight();
    const QRect area(PictureCorner(canvas, y), ScaleBitmapForPrinter(canvas, screenSize));
    canvas.Device().StretchDraw(area, plate);
    return top + area.height();
}
