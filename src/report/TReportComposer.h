#pragma once

#include "BronticaCanvas.h"
#include "TReportContext.h"

class QPainter;
class RunSession;
class TBronticaPrintingInfo;
class TReportDevice;
class TReportPrinter;

// Draws the whole report of a run onto one device: the preview, a printer or
// the page image of a PDF. Every position is in the device's own geometry
// (millimetres at its resolution), so the report is laid out alike on every
// device. What it prints is what the window shows: the run details, the
// verdict, the results, the standards table, the plate, and the chart and
// plate pictures kept by the settings object.
class TReportComposer
{
public:
    // printer is the printer the device draws on, null for the preview and
    // the PDF.
    TReportComposer(TReportDevice& device, RunSession& session, int columnStep, TReportPrinter* printer);
    TReportComposer(const TReportComposer&) = delete;
    TReportComposer& operator=(const TReportComposer&) = delete;

    // Subjects are numbered from 1 in the shown edition; the assay report is
    // the whole run's. Returns the report's height in pixels (its last y).
    // Raises when the chart or plate picture it needs is missing.
    //
    // On a device that knows its page height the report is laid out once
    // without drawing first: when the interpretation guide would run past
    // the foot of the page it shares with the standards and the plate, it
    // starts a page of its own, under the header, as every page does.
    int DrawReport(int firstSubject, int lastSubject, bool assayReport);
    // The pages of that report before the interpretation guide is given a
    // page of its own (see DrawReport): one for a single subject, two for
    // the rest, and one more with the chart and the plate when the printing
    // state asks for it.
    static int PageCount(int firstSubject, int lastSubject, bool assayReport);
    static bool IsSingleSubjectReport(int firstSubject, int lastSubject, bool assayReport)
    {
        return !assayReport && lastSubject - firstSubject <= 1;
    }

private:
    // Starts a new page: on a printer a page of its own, in the preview and
    // the PDF eight lines further down the one image, recorded as a break.
    void NewReportPage();
    // "1 of 2", centred across the page, 15 mm above y.
    void DrawPageNumber(int page, int total);
    QString SubjectName(int subject) const;
    // The layout without drawing: does the guide run past its page's foot?
    bool GuideNeedsItsOwnPage(int firstSubject, int lastSubject, bool assayReport);

    BronticaCanvas m_canvas;
    TReportContext m_context;
    TReportPrinter* m_printer;
    TBronticaPrintingInfo& m_info;
    int m_y = 0;
    // The y at which the current page's content begins (0 on a printer's
    // page, the break in the preview and the PDF image).
    int m_pageTop = 0;
    bool m_measuring = false;
    bool m_guideOnOwnPage = false;
    // How far below its page's top the guide ends.
    int m_guideBottom = 0;
};

// The report on the device; see TReportComposer::DrawReport.
int DrawReport(TReportDevice& device, RunSession& session, int columnStep, int firstSubject, int lastSubject,
               bool assayReport, TReportPrinter* printer);
// The report through an active painter (the preview, a page image).
int DrawReport(QPainter& painter, RunSession& session, int columnStep, int firstSubject, int lastSubject,
               bool assayReport, TReportPrinter* printer);
