/*
 * Lays out a whole report on a report device: page numbers, the header, the results, an optional
 * signature, the standards, the plate data grid, a dotted rule, the interpretation guide and, when
 * asked for, a chart and plate page. In PDF mode and in the preview, new pages are recorded as y
 * breaks. With a printer, a new page goes to the printer and y restarts at 0. A silent measuring
 * pass of the same layout first decides whether the guide must start a page of its own.
 */
#include "TReportComposer.h"

#include "CatalogueGetters.h"
#include "KTCellBlockBase.h"
#include "ReportDataSections.h"
#include "ReportHeader.h"
#include "ReportPictures.h"
#include "ReportResultsSection.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaPrintingInfo.h"
#include "TPainterReportDevice.h"
#include "TMeasuringReportDevice.h"
#include "TReportPrinter.h"

namespace {
// The signature line and the plate grid start 5 mm left of the report.
constexpr int kSignatureLeft = -5;
// The dotted rule above the interpretation guide, from 0 mm to the right
// limit.
constexpr int kRuleLeft = 0;
// The "New Page" marker of the preview is centred here.
constexpr int kMarkerCentre = 90;
// The Keystel edition centres the page number here.
constexpr int kKeystelPageNumberCentre = 90;

// The printer of a layout that draws nothing: its pages are not printed.
class NoPrinter : public TReportPrinter
{
public:
    // Starting a page does nothing, so a dry run follows the printer's paging without any output.
    void NewPage() override {}
};
}

// The printer may be null, and m_info refers to the shared printing state.
TReportComposer::TReportComposer(TReportDevice& device, RunSession& session, int columnStep,
                                 TReportPrinter* printer)
    : m_canvas(device), m_context{m_canvas, session, columnStep, *session.Data().GetCurrentCriteria()},
      m_printer(printer), m_info(*GetPrintingInfo())
{
}

QString TReportComposer::SubjectName(int subject) const
{
    const KTCellBlockBase* block = m_context.Criteria.Samples().GetItem(subject - 1);
    return block ? block->GetName() : QString();
}

bool TReportComposer::GuideNeedsItsOwnPage(int firstSubject, int lastSubject, bool assayReport)
{
    TReportDevice& device = m_canvas.Device();
    // A device without a positive page height has no page to overflow, so the guide stays where it
    // falls.
    if (device.PageHeight() <= 0)
        return false;
    TMeasuringReportDevice measuring(device);
    NoPrinter noPrinter;
    // The dry run mirrors the real paging branch, so its y values reset or accumulate the same way
    // the real draw's do.
    TReportComposer layout(measuring, m_context.Session, m_context.ColumnStep, m_printer ? &noPrinter : nullptr);
    // Marks the layout as measuring so that its own DrawReport does not start another dry run.
    layout.m_measuring = true;
    layout.DrawReport(firstSubject, lastSubject, assayReport);
    // A page's content begins below the top margin.
    return m_canvas.YToPx(layout.m_guideBottom) > device.PageHeight();
}

int TReportComposer::DrawReport(int firstSubject, int lastSubject, bool assayReport)
{
    // This must run before PageBreaks is cleared, because the dry run writes its breaks into the
    // same shared state.
    m_guideOnOwnPage = !m_measuring && GuideNeedsItsOwnPage(firstSubject, lastSubject, assayReport);
    m_canvas.SetLeftOffset(m_context.Criteria.ReportLeftMargin());
    m_y = 0;
    m_pageTop = 0;
    m_info.PageBreaks.clear();
    int page = 1;

    // A report of one subject has the subject's name at its top and keeps
    // the standards and the plate on its first page.
    const bool singleSubject = IsSingleSubjectReport(firstSubject, lastSubject, assayReport);
    const QString subjectName = singleSubject ? SubjectName(lastSubject) : QString();
    // Several subjects, the chart page and an overflowing guide give 2 + 1 + 1 = 4 pages.
    const int total = PageCount(firstSubject, lastSubject, assayReport) + (m_guideOnOwnPage ? 1 : 0);
    DrawPageNumber(page, total);

    m_y = DrawReportHeader(m_context, subjectName, true, true, m_y);
    m_y = DrawResultsSection(m_context, m_y, firstSubject, lastSubject);
    // The signature line is left out of PDF output.
    if (!m_info.PdfMode)
        m_y = DrawSignatureLine(m_context, m_y + 3 * m_canvas.LineHeight(), kSignatureLeft);
    // One subject continues on the first page after a blank line; several subjects move the
    // standards onto page 2, under a repeated header.
    if (singleSubject) {
        m_y += m_canvas.LineHeight();
    } else {
        NewReportPage();
        DrawPageNumber(++page, total);
        // Each "line" is one of the font the section before left: the
        // section is drawn first.
        m_y = DrawReportHeader(m_context, subjectName, true, false, m_y);
        m_y += m_canvas.LineHeight();
    }
    m_y = DrawStandardsTable(m_context, m_y + m_canvas.LineHeight());
    m_y += m_canvas.LineHeight();
    m_y = DrawPlateDataGrid(m_context, m_y + 2 * m_canvas.LineHeight(), assayReport, firstSubject, lastSubject);

    TReportDevice& device = m_canvas.Device();
    // The previous pen style is put back so that the dotted style does not reach the guide.
    const TReportDevice::TPenStyle style = device.PenStyle();
    device.SetPenStyle(TReportDevice::psDot);
    const int ruleY = m_y + 2 * m_canvas.LineHeight();
    m_canvas.DrawLine(kRuleLeft, ruleY, BronticaCanvas::RightLimitMm, ruleY);
    device.SetPenStyle(style);
    m_y += Report::Lines(m_canvas, 1.5);

    if (m_guideOnOwnPage) {
        NewReportPage();
        DrawPageNumber(++page, total);
        m_y = DrawReportHeader(m_context, subjectName, true, false, m_y);
        m_y += m_canvas.LineHeight();
    }
    m_y = m_context.Criteria.DrawInterpretationGuide(m_canvas, m_context.ColumnStep,
                                                      m_y + m_canvas.LineHeight());
    // Kept relative to the current page's top, so that the dry run can compare it with the height
    // of a single page.
    m_guideBottom = m_y - m_pageTop;

    if (m_info.PrintStdCurveAndPlate) {
        NewReportPage();
        DrawPageNumber(++page, total);
        m_y = DrawReportHeader(m_context, subjectName, true, false, m_y);
        m_y -= m_canvas.LineHeight();
        m_y = printChartOnCanvas(m_context, m_y);
        m_y += m_canvas.LineHeight();
        // The Japanese edition gets one extra line before the plate picture.
        if (TBronticaConfigManager::IsJapaneseEdition())
            m_y += m_canvas.LineHeight();
        m_y = PrintPlateAndFormat(m_context, m_y);
    }
    return m_y;
}

int TReportComposer::PageCount(int firstSubject, int lastSubject, bool assayReport)
{
    const bool singleSubject = IsSingleSubjectReport(firstSubject, lastSubject, assayReport);
    // This count leaves out the guide's own page, which DrawReport adds itself.
    return (singleSubject ? 1 : 2) + (GetPrintingInfo()->PrintStdCurveAndPlate ? 1 : 0);
}

void TReportComposer::NewReportPage()
{
    const int line = m_canvas.LineHeight();
    // In PDF mode, y moves down eight lines and that y is recorded as the next page's start.
    if (m_info.PdfMode) {
        m_y += 2 * line + 6 * line;
        m_info.PageBreaks.append(m_y);
    } else if (m_printer) {
        m_printer->NewPage();
        m_y = 0;
    } else {
        // The preview draws a dashed New Page marker between two gaps and records the break below
        // it.
        m_y += 2 * line;
        const QString marker = QStringLiteral("- ").repeated(40) + QStringLiteral("New Page") +
                               QStringLiteral(" -").repeated(40);
        m_canvas.TextOutMm(marker, kMarkerCentre, m_y, Report::kCentre, false);
        m_y += 6 * line;
        m_info.PageBreaks.append(m_y);
    }
    m_pageTop = m_y;
}

void TReportComposer::DrawPageNumber(int page, int total)
{
    m_canvas.SetFontSize(8);
    m_canvas.SetFontStyle(0);
    const QString text = QString::number(page) + QLatin1Char(' ') + TxtOf() + QLatin1Char(' ') +
                         QString::number(total);
    // Half the page's width in whole millimetres, from the left offset.
    const int pageWidth = Report::Round(double(m_canvas.Device().HorzRes()) / m_canvas.PxPerMmX());
    // For example, 2480 px at 11.81 px per mm rounds to 210 mm, which centres the number at 105 mm
    // minus the left offset.
    const int x = TBronticaConfigManager::IsKeystelEdition() ? kKeystelPageNumberCentre
                                                             : pageWidth / 2 - m_canvas.LeftOffset();
    m_canvas.TextOutMm(text, x, m_y - Report::MmDown(m_canvas, 15), Report::kCentre, false);
    m_canvas.RestoreFontStyle();
}

int DrawReport(TReportDevice& device, RunSession& session, int columnStep, int firstSubject, int lastSubject,
               bool assayReport, TReportPrinter* printer)
{
    return TReportComposer(device, session, columnStep, printer).DrawReport(firstSubject, lastSubject, assayReport);
}

int DrawReport(QPainter& painter, RunSession& session, int columnStep, int firstSubject, int lastSubject,
               bool assayReport, TReportPrinter* printer)
{
    TPainterReportDevice device(painter);
    return DrawReport(device, session, columnStep, firstSubject, lastSubject, assayReport, printer);
}
