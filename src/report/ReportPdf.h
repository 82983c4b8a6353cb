#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class RunSession;

// The report as a PDF file, without a window: the report is drawn once, in
// PDF mode, into one tall image of A4 pages at kReportPdfDpi, cut at the
// page breaks it records; each page becomes a JPEG of quality 90 on its own
// A4 page of the file, written atomically.

// 254 dpi is 10 pixels to the millimetre exactly, so the report's
// millimetres are true on paper, and its text is sharp at 100 %.
constexpr int kReportPdfDpi = 254;
constexpr int kReportPdfJpegQuality = 90;

// Which part of the run a report shows: subjects numbered from 1 in the
// shown edition, and whether it is the whole run's (assay) report.
struct TReportRange
{
    int FirstSubject = 1;
    int LastSubject = 1;
    bool AssayReport = true;
};

// The report's pages as the PDF shows them, each an A4 page image handed to
// the sink in page order (the image is freed after the call). Raises
// BronticaError when the report cannot be drawn (a missing chart or plate
// picture, no memory for the image) or runs past the foot of a page.
using ReportPageSink = std::function<void(const QImage& page)>;
void DrawReportPdfPages(RunSession& session, const TReportRange& range, const ReportPageSink& sink,
                        int columnStep = 12);
// The same pages in a list.
QList<QImage> DrawReportPdfPages(RunSession& session, const TReportRange& range, int columnStep = 12);

// The number of pages of the report's PDF, laid out without drawing.
int ReportPdfPageCount(RunSession& session, const TReportRange& range, int columnStep = 12);

// Draws the report of the run and writes it to fileName: the whole file, or
// nothing and an existing file left as it was. Returns false with the reason
// in *error. Never shows a window. The page images are made and freed inside
// the call, whatever happens.
bool SaveReportPdf(RunSession& session, const QString& fileName, const TReportRange& range, QString* error,
                   int columnStep = 12);

// A new file name in the folder for a report: "ddmmmyy_" of the day and the
// name (a subject's name or the run number) with every character a file
// name may not hold taken out, then the unique-name letter suffix and
// ".pdf". It is always a file of that folder, never an existing one.
QString MakeReportPdfFileName(const QString& folder, const QDate& today, const QString& name);
