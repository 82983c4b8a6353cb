#include "TDefaultPrinter.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {
PrinterFactory& factory()
{
    static PrinterFactory instance;
    return instance;
}
}

const QString& TDefaultPrinter::NotPrintingText()
{
    static const QString text = QStringLiteral("Printer is not currently printing");
    return text;
}

TDefaultPrinter::TDefaultPrinter(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

TDefaultPrinter::~TDefaultPrinter()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
}

void TDefaultPrinter::SetTitle(const QString& title)
{
    m_printer->setDocName(title);
}

QString TDefaultPrinter::Title() const
{
    return m_printer->docName();
}

void TDefaultPrinter::BeginDoc()
{
    if (!m_painter.begin(m_printer.get())) {
        const QString name = m_printer->printerName();
        throw BronticaError(name.isEmpty() ? TxtThePrinterCannotStartPrinting()
                                           : TxtThePrinterNamedCannotStartPrinting().arg(name));
    }
    m_printing = true;
}

void TDefaultPrinter::EndDoc()
{
    if (!m_printing)
        RaiseNotPrinting();
    m_printing = false;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error)
        throw BronticaError(TxtThePrinterCouldNotFinish());
}

void TDefaultPrinter::Abort()
{
    if (!m_printing)
        return;
    m_printing = false;
    m_printer->abort();
    m_painter.end();
}

int TDefaultPrinter::PhysicalOffsetX() const
{
    // The printable area's left edge on the paper, in device pixels.
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).left();
}

void TDefaultPrinter::NewPage()
{
    if (!m_printing)
        RaiseNotPrinting();
    if (!m_printer->newPage())
        RaiseNotPrinting();
    if (BetweenPages)
        BetweenPages();
    if (!m_printing)
        RaiseNotPrinting();
}

void TDefaultPrinter::RaiseNotPrinting()
{
    throw BronticaError(NotPrintingText());
}

void SetPrinterFactory(PrinterFactory made)
{
    factory() = std::move(made);
}

std::unique_ptr<QPrinter> MakeJobPrinter()
{
    if (factory())
        return factory()();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return printer;
}
