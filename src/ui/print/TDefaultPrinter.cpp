/*
 * Prints a report job by drawing it into a temporary PDF at the destination's page layout and
 * resolution, then handing that file to the print system only in EndDoc. BeginDoc makes the file,
 * printer and painter; NewPage and EndDoc raise once m_printing is off; Discard ends the painter
 * and drops both objects, removing the file. MakeJobPrinter builds the target from the system's
 * default printer unless SetPrinterFactory has installed a replacement.
 */
#include "TDefaultPrinter.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "CupsPrintSystem.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace {
PrinterFactory& factory()
{
    // A function-local static, made on first use and shared by SetPrinterFactory and
    // MakeJobPrinter.
    static PrinterFactory instance;
    return instance;
}
}

const QString& TDefaultPrinter::NotPrintingText()
{
    static const QString text = QStringLiteral("Printer is not currently printing");
    return text;
}

TDefaultPrinter::TDefaultPrinter(JobPrinter printer) : m_target(std::move(printer)) {}

TDefaultPrinter::~TDefaultPrinter()
{
    Discard();
}

void TDefaultPrinter::SetTitle(const QString& title)
{
    m_title = title;
}

QString TDefaultPrinter::Title() const
{
    return m_title;
}

void TDefaultPrinter::BeginDoc()
{
    Discard();
    const QString folder = m_target.DraftFolder.isEmpty() ? QDir::tempPath() : m_target.DraftFolder;
    m_document = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("print-job-XXXXXX.pdf")));
    // QTemporaryFile gets its unique name only when opened; it is closed again so QPrinter can
    // write to that name, and the file stays until m_document is reset.
    if (!m_document->open())
        RaiseCannotStart();
    m_document->close();

    // The document the printer's own driver would be given: a PDF of the
    // printer's page at its resolution.
    m_drawing = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_drawing->setOutputFormat(QPrinter::PdfFormat);
    m_drawing->setOutputFileName(m_document->fileName());
    m_drawing->setResolution(m_target.Resolution);
    m_drawing->setDocName(m_title);
    if (!m_drawing->setPageLayout(m_target.Layout) || !m_painter.begin(m_drawing.get()))
        RaiseCannotStart();
    m_printing = true;
}

void TDefaultPrinter::EndDoc()
{
    if (!m_printing)
        RaiseNotPrinting();
    m_printing = false;
    // The guard discards the document on every way out, a throw included, after the painter has
    // finished the PDF and the print system has been given it.
    const auto discard = qScopeGuard([this] { Discard(); });
    if (!m_painter.end() || m_drawing->printerState() == QPrinter::Error)
        throw BronticaError(TxtThePrinterCouldNotFinish());
    const PrintSubmission answer = m_target.System->Submit(m_target.Destination, m_document->fileName(), m_title);
    if (!answer.Accepted())
        throw BronticaError(TxtThePrinterDidNotAcceptTheJob().arg(m_target.Destination, answer.Reason));
}

void TDefaultPrinter::Abort()
{
    if (!m_printing)
        return;
    // m_printing is cleared before the discard, so later NewPage or EndDoc calls raise the
    // not-printing error.
    m_printing = false;
    Discard();
}

void TDefaultPrinter::Discard()
{
    if (m_painter.isActive())
        m_painter.end();
    m_drawing.reset();
    // The temporary file goes with its object.
    m_document.reset();
}

int TDefaultPrinter::PhysicalOffsetX() const
{
    // The printable area's left edge on the paper, in device pixels.
    return m_target.Layout.paintRectPixels(m_target.Resolution).left();
}

void TDefaultPrinter::NewPage()
{
    if (!m_printing)
        RaiseNotPrinting();
    if (!m_drawing->newPage())
        RaiseNotPrinting();
    if (BetweenPages)
        BetweenPages();
    // BetweenPages may have aborted the job (Esc on the print screen), so the flag is checked
    // again before drawing continues.
    if (!m_printing)
        RaiseNotPrinting();
}

void TDefaultPrinter::RaiseNotPrinting()
{
    throw BronticaError(NotPrintingText());
}

void TDefaultPrinter::RaiseCannotStart()
{
    Discard();
    const QString& name = m_target.Destination;
    throw BronticaError(name.isEmpty() ? TxtThePrinterCannotStartPrinting()
                                       : TxtThePrinterNamedCannotStartPrinting().arg(name));
}

void SetPrinterFactory(PrinterFactory made)
{
    factory() = std::move(made);
}

std::optional<JobPrinter> MakeJobPrinter()
{
    // An installed factory replaces the default lookup entirely, including its answer of no
    // printer.
    if (factory())
        return factory()();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    // The toolkit's printer of the destination knows its page and the
    // resolution its driver draws at; it prints nothing itself.
    const QPrinter native(info, QPrinter::HighResolution);
    JobPrinter printer;
    printer.System = std::make_shared<CupsPrintSystem>();
    printer.Destination = info.printerName();
    printer.Layout = native.pageLayout();
    printer.Resolution = native.resolution();
    return printer;
}
