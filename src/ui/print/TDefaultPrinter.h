#pragma once

#include "TReportPrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PrintSystem;
class QPrinter;
class QTemporaryFile;

// The printer a job goes to: a destination of a print system, with the page
// (size and margins) and the resolution the job is drawn at.
struct JobPrinter
{
    std::shared_ptr<PrintSystem> System;
    QString Destination;
    QPageLayout Layout;
    int Resolution = 300;
    // Where the job's document is drawn before it goes; empty: the
    // temporary folder.
    QString DraftFolder;
};

// One print job on a printer, as the print screen drives it: a job title,
// begin and end of the job, new pages, and an abort (Esc while printing).
// The job is drawn whole into a document of its own first, at the printer's
// page and resolution, and handed to the print system only when it ends: a
// job aborted, failed while drawing or never ended is thrown away, and
// nothing of it reaches the printer. A job that was aborted is "not
// currently printing": every further step raises BronticaError with that
// text.
class TDefaultPrinter : public TReportPrinter
{
public:
    // The text of the failure of a job that is no longer printing.
    static const QString& NotPrintingText();

    explicit TDefaultPrinter(JobPrinter printer);
    ~TDefaultPrinter() override;
    TDefaultPrinter(const TDefaultPrinter&) = delete;
    TDefaultPrinter& operator=(const TDefaultPrinter&) = delete;

    void SetTitle(const QString& title);
    QString Title() const;

    // Starts the job; raises when its document cannot be made.
    void BeginDoc();
    // Ends the job and hands it to the print system; raises when it was
    // aborted, its document could not be finished, or the print system did
    // not take it (nothing was printed then).
    void EndDoc();
    // Gives the job up; the next step raises.
    void Abort();
    bool Printing() const { return m_printing; }

    // The job's canvas, active between BeginDoc and EndDoc.
    QPainter& Canvas() { return m_painter; }
    // The printer's unprintable left margin in device pixels.
    int PhysicalOffsetX() const;

    void NewPage() override;
    // Runs after every new page, before drawing goes on: the print screen
    // handles its pending events there (Esc).
    std::function<void()> BetweenPages;

private:
    [[noreturn]] void RaiseNotPrinting();
    [[noreturn]] void RaiseCannotStart();
    // Ends the drawing and removes the document.
    void Discard();

    JobPrinter m_target;
    QString m_title;
    std::unique_ptr<QTemporaryFile> m_document;
    std::unique_ptr<QPrinter> m_drawing;
    QPainter m_painter;
    bool m_printing = false;
};

// Makes the printer of a job: the system's default printer, or none when
// there is none. Tests put a printer of their own in its place (one with a
// print system of their own); an empty factory restores the default.
using PrinterFactory = std::function<std::optional<JobPrinter>()>;
void SetPrinterFactory(PrinterFactory factory);
std::optional<JobPrinter> MakeJobPrinter();
