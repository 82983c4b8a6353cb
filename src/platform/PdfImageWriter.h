#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// A small PDF writer of our own: A4 pages, each showing one JPEG picture
// (embedded as it is, a DCT image) placed from the page's top left corner at
// the picture's own resolution. That is all the PDF report needs, and it
// keeps the JPEG quality in our hands.
class PdfImageWriter
{
public:
    // A4 in PDF points (1/72 inch): 210 x 297 mm.
    static constexpr double kPageWidthPt = 210.0 / 25.4 * 72.0;
    static constexpr double kPageHeightPt = 297.0 / 25.4 * 72.0;

    // A page showing the JPEG picture of the given size in pixels, with 1 (grey)
    // or 3 (RGB) colour components, drawn at dotsPerInch.
    void AddPage(const QByteArray& jpeg, QSize pixels, int components, int dotsPerInch);
    int PageCount() const { return int(m_pages.size()); }

    // The whole PDF file.
    QByteArray ToBytes() const;
    // Writes the file atomically: complete under its name or not there, an
    // existing file left as it was on failure. False with the reason in
    // *error.
    bool WriteFile(const QString& fileName, QString* error) const;

private:
    struct Page
    {
        QByteArray jpeg;
        QSize pixels;
        int components;
        int dotsPerInch;
    };
    QList<Page> m_pages;
};
