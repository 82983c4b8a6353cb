#pragma once

#include "TReportPrinter.h"

#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

// One print job on a printer, as the print screen drives it: a job title,
// begin and end of the job, new pages, and an abort (Esc while printing).
// A job that was aborted, or whose printer gave up, is "not currently
// printing": every further step raises BronticaError with that text.
class TDefaultPrinter : public TReportPrinter
{
public:
    // The text of the failure of a job that is no longer printing.
    static const QString& NotPrintingText();

    explicit TDefaultPrinter(std::unique_ptr<QPrinter> printer);
    ~TDefaultPrinter() override;
    TDefaultPrinter(const TDefaultPrinter&) = delete;
    TDefaultPrinter& operator=(const TDefaultPrinter&) = delete;

    void SetTitle(const QString& title);
    QString Title() const;

    // Starts the job; raises when the printer cannot start it.
    void BeginDoc();
    // Ends the job; raises when it was aborted.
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

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_printing = false;
};

// Makes the printer of a job: the system's default printer, or null when
// there is none. Tests put a printer of their own in its place (one writing a
// PDF file); an empty factory restores the default.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void SetPrinterFactory(PrinterFactory factory);
std::unique_ptr<QPrinter> MakeJobPrinter();
