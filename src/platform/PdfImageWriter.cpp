#include "PdfImageWriter.h"

#include "SafeFileWriter.h"

#include <QtGlobal>

namespace {

// A number of points as PDF writes it: fixed notation, no exponent, with the
// C locale's point.
QByteArray Number(double value)
{
    return QByteArray::number(value, 'f', 3);
}

// Collects the objects of the file and the byte offset of each, for the
// cross-reference table.
class PdfBuilder
{
public:
    PdfBuilder()
    {
        // The binary comment line tells readers the file holds 8-bit data.
        m_bytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    }

    // Objects are numbered from 1 in the order they are begun.
    void Begin(int number)
    {
        if (m_offsets.size() < number)
            m_offsets.resize(number);
        m_offsets[number - 1] = m_bytes.size();
        m_bytes += QByteArray::number(number) + " 0 obj\n";
    }
    void Append(const QByteArray& text) { m_bytes += text; }
    void End() { m_bytes += "\nendobj\n"; }

    void Stream(const QByteArray& dictionary, const QByteArray& data)
    {
        m_bytes += "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n";
        m_bytes += data;
        m_bytes += "\nendstream";
    }

    QByteArray Finish(int rootObject)
    {
        const qsizetype xref = m_bytes.size();
        const QByteArray count = QByteArray::number(m_offsets.size() + 1);
        m_bytes += "xref\n0 " + count + "\n0000000000 65535 f \n";
        for (qsizetype offset : m_offsets)
            m_bytes += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        m_bytes += "trailer\n<< /Size " + count + " /Root " + QByteArray::number(rootObject) + " 0 R >>\n";
        m_bytes += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    QList<qsizetype> m_offsets;
};

QByteArray Ref(int number)
{
    return QByteArray::number(number) + " 0 R";
}

}

void PdfImageWriter::AddPage(const QByteArray& jpeg, QSize pixels, int components, int dotsPerInch)
{
    m_pages.append(Page{jpeg, pixels, components, dotsPerInch});
}

QByteArray PdfImageWriter::ToBytes() const
{
    // Objects: 1 catalogue, 2 page tree, then per page its page, its
    // content stream and its image.
    constexpr int kCatalogue = 1;
    constexpr int kPageTree = 2;
    auto pageObject = [](int index) { return 3 + 3 * index; };

    PdfBuilder pdf;
    pdf.Begin(kCatalogue);
    pdf.Append("<< /Type /Catalog /Pages " + Ref(kPageTree) + " >>");
    pdf.End();

    QByteArray kids;
    for (int i = 0; i < m_pages.size(); ++i)
        kids += (i ? " " : "") + Ref(pageObject(i));
    pdf.Begin(kPageTree);
    pdf.Append("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(m_pages.size()) + " >>");
    pdf.End();

    const QByteArray mediaBox = "[0 0 " + Number(kPageWidthPt) + " " + Number(kPageHeightPt) + "]";
    for (int i = 0; i < m_pages.size(); ++i) {
        const Page& page = m_pages.at(i);
        const int number = pageObject(i);
        // The picture's size on paper: pixels / dpi inches, 72 points each.
        const double width = page.pixels.width() * 72.0 / page.dotsPerInch;
        const double height = page.pixels.height() * 72.0 / page.dotsPerInch;
        // PDF's origin is the bottom left; the picture hangs from the top.
        const QByteArray content = "q " + Number(width) + " 0 0 " + Number(height) + " 0 " +
                                   Number(kPageHeightPt - height) + " cm /Im0 Do Q";

        pdf.Begin(number);
        pdf.Append("<< /Type /Page /Parent " + Ref(kPageTree) + " /MediaBox " + mediaBox +
                   " /Resources << /XObject << /Im0 " + Ref(number + 2) + " >> >> /Contents " + Ref(number + 1) +
                   " >>");
        pdf.End();

        pdf.Begin(number + 1);
        pdf.Stream(QByteArray(), content);
        pdf.End();

        pdf.Begin(number + 2);
        pdf.Stream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(page.pixels.width()) +
                       " /Height " + QByteArray::number(page.pixels.height()) + " /ColorSpace " +
                       (page.components == 1 ? "/DeviceGray" : "/DeviceRGB") +
                       " /BitsPerComponent 8 /Filter /DCTDecode",
                   page.jpeg);
        pdf.End();
    }
    return pdf.Finish(kCatalogue);
}

bool PdfImageWriter::WriteFile(const QString& fileName, QString* error) const
{
    return SafeFileWriter::WriteFile(fileName, ToBytes(), error);
}
