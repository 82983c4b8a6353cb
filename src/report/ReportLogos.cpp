/*
 * Loads picture resources built into the program and stretches them onto the report page, in
 * millimetre boxes converted to device pixels. LoadReportPicture decodes a named resource as PNG.
 * DrawPicture draws nothing when the image is null. The two logo functions build their rectangle
 * from y and pass it to DrawPicture.
 */
#include "ReportLogos.h"

#include "BronticaCanvas.h"
#include "ProgramResources.h"
#include "TReportContext.h"

#include <QByteArray>
#include <QRect>

namespace {
// A stretched picture; nothing when the program has no such picture.
void DrawPicture(BronticaCanvas& canvas, const QString& name, const QRect& target)
{
    const QImage picture = LoadReportPicture(name);
    if (!picture.isNull())
        canvas.Device().StretchDraw(target, picture);
}
}

QImage LoadReportPicture(const QString& name)
{
    QByteArray data;
    QImage picture;
    // A failed load or decode leaves the image null, so a missing picture is skipped rather than
    // raised.
    if (ProgramResources::load(name, &data))
        picture.loadFromData(data, "PNG");
    return picture;
}

void DrawReportLogo(BronticaCanvas& canvas, int y, bool firstPage)
{
    const int width = Report::MmAcross(canvas, 40);
    const int height = Report::MmDown(canvas, 23);
    QRect target(Report::MmAcross(canvas, 5), y + Report::MmDown(canvas, 5), width, height);
    if (!firstPage) {
        // The right and bottom edges stay: a third smaller.
        target.setLeft(target.left() + Report::Round(0.33 * width));
        target.setTop(target.top() + Report::Round(0.33 * height));
    }
    DrawPicture(canvas, ReportPicture::ReportLogo, target);
}

void DrawMakerLogo(BronticaCanvas& canvas, int y, bool right)
{
    const int left = Report::MmAcross(canvas, right ? 165 : 5);
    const QRect target(left, y + Report::MmDown(canvas, 5), Report::MmAcross(canvas, 30),
                       Report::MmDown(canvas, 30));
    DrawPicture(canvas, ReportPicture::MakerLogo, target);
}
