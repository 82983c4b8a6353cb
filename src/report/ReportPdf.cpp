#include "ReportPdf.h"

#include "BronticaCanvas.h"
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "FileNameRules.h"
#include "FileOperations.h"
#include "JpegEncoder.h"
#include "NumberText.h"
#include "PdfImageWriter.h"
#include "RunSession.h"
#include "TBronticaPrintingInfo.h"
#include "TPainterReportDevice.h"
#include "TReportComposer.h"

#include <QPoint>
#include <QRect>

#include <QPainter>

#include <cmath>
#include <new>

namespace {

// A4 at the PDF's resolution: 210 x 297 mm, dpi / 25.4 pixels a millimetre.
int PagePixels(int mm)
{
    return int(std::llrint(mm * kReportPdfDpi / 25.4));
}

// PdfMode for the time of one drawing, off again whatever happens.
class PdfModeScope
{
public:
    PdfModeScope() { GetPrintingInfo()->PdfMode = true; }
    ~PdfModeScope() { GetPrintingInfo()->PdfMode = false; }
    PdfModeScope(const PdfModeScope&) = delete;
    PdfModeScope& operator=(const PdfModeScope&) = delete;
};

// True when a row of the image from..to-1 holds anything but white.
bool HasInk(const QImage& image, int from, int to)
{
    for (int y = std::max(from, 0); y < std::min(to, image.height()); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                return true;
        }
    }
    return false;
}

[[noreturn]] void RaiseDoesNotFit()
{
    throw BronticaError(TxtTheReportDoesNotFit());
}

}

int ReportPdfPageCount(RunSession& session, const TReportRange& range, int columnStep)
{
    PdfModeScope pdfMode;
    QImage probe = TPainterReportDevice::MakePageImage(PagePixels(210), 1, kReportPdfDpi);
    QPainter painter(&probe);
    DrawReport(painter, session, columnStep, range.FirstSubject, range.LastSubject, range.AssayReport, nullptr);
    return int(GetPrintingInfo()->PageBreaks.size()) + 1;
}

void DrawReportPdfPages(RunSession& session, const TReportRange& range, const ReportPageSink& sink, int columnStep)
{
    const int width = PagePixels(210);
    const int pageHeight = PagePixels(297);
    const int pxPerMm = int(std::llrint(kReportPdfDpi / 25.4));
    const int topMargin = BronticaCanvas::TopMarginMm * pxPerMm;
    PdfModeScope pdfMode;
    // The report's height, laid out on an image one row high: the image of
    // the whole report is made only as tall as that.
    int height = 0;
    {
        QImage probe = TPainterReportDevice::MakePageImage(width, 1, kReportPdfDpi);
        QPainter painter(&probe);
        height = DrawReport(painter, session, columnStep, range.FirstSubject, range.LastSubject,
                            range.AssayReport, nullptr);
    }
    // One tall image holds every page; each page is a slice of it from the
    // break the report records for it.
    QImage image = TPainterReportDevice::MakePageImage(width, topMargin + height + pxPerMm, kReportPdfDpi);
    if (image.isNull())
        throw BronticaError(TxtThereIsNoMemoryForThe());
    {
        QPainter painter(&image);
        height = DrawReport(painter, session, columnStep, range.FirstSubject, range.LastSubject,
                            range.AssayReport, nullptr);
    }
    QList<int> starts = GetPrintingInfo()->PageBreaks;
    starts.prepend(0);
    const int pages = int(starts.size());
    // The last y of the report as an image row, below the top margin.
    const int lastRow = topMargin + height;
    if (lastRow > starts.last() + pageHeight)
        RaiseDoesNotFit();

    for (int i = 0; i < pages; ++i) {
        const int start = starts.at(i);
        const int end = i + 1 < pages ? starts.at(i + 1) : image.height();
        // What a page draws below its foot would be lost: refuse rather
        // than leave a part of the report out.
        if (HasInk(image, start + pageHeight, end))
            RaiseDoesNotFit();
        // The page is its slice of the image, from the top, on white.
        QImage page = TPainterReportDevice::MakePageImage(width, pageHeight, kReportPdfDpi);
        if (page.isNull())
            throw BronticaError(TxtThereIsNoMemoryForThe());
        {
            QPainter painter(&page);
            const int rows = std::min(end - start, pageHeight);
            painter.drawImage(QPoint(0, 0), image, QRect(0, start, width, rows));
        }
        sink(page);
    }
}

QList<QImage> DrawReportPdfPages(RunSession& session, const TReportRange& range, int columnStep)
{
    QList<QImage> pages;
    DrawReportPdfPages(session, range, [&pages](const QImage& page) { pages.append(page); }, columnStep);
    return pages;
}

bool SaveReportPdf(RunSession& session, const QString& fileName, const TReportRange& range, QString* error,
                   int columnStep)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    PdfImageWriter writer;
    try {
        // Each page image is compressed as soon as it is cut and freed
        // with it; the report's image is freed when the drawing returns.
        DrawReportPdfPages(
            session, range,
            [&writer](const QImage& page) {
                QString reason;
                const QByteArray jpeg = JpegEncoder::Encode(page, kReportPdfJpegQuality, &reason);
                if (jpeg.isEmpty())
                    throw BronticaError(reason);
                writer.AddPage(jpeg, page.size(), 3, kReportPdfDpi);
            },
            columnStep);
    } catch (const BronticaError& e) {
        return fail(e.message());
    } catch (const std::bad_alloc&) {
        return fail(TxtThereIsNoMemoryForThe());
    }
    return writer.WriteFile(fileName, error);
}

QString MakeReportPdfFileName(const QString& folder, const QDate& today, const QString& name)
{
    const QString base = today.toString(QStringLiteral("dd")) + ShortMonthName(today.month()) +
                         today.toString(QStringLiteral("yy")) + QLatin1Char('_') + StripInvalidFileNameChars(name);
    return UniqueFileName(folder, base, QStringLiteral("pdf"));
}
