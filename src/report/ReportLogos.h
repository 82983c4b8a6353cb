#pragma once

#include <QImage>
#include <QString>

class BronticaCanvas;

// The pictures at the top of every report page. They are placed in device
// pixels from the page's top left corner (no left offset, no top margin); y
// is the page's top in the composer's y.

namespace ReportPicture {
// The product's report logo and the maker's logo, built into the program.
inline const QString ReportLogo = QStringLiteral("BMP_11");
inline const QString MakerLogo = QStringLiteral("HALVEXLOGO");
}

// A picture built into the program; a null image when it has none of that
// name.
QImage LoadReportPicture(const QString& name);

// The product logo, 40 by 23 mm at 5 mm from the left and y + 5 mm; on the
// pages after the first its top left corner moves a third of the way in, so
// it is smaller.
void DrawReportLogo(BronticaCanvas& canvas, int y, bool firstPage);

// The maker's logo, 30 mm square at y + 5 mm, 5 mm from the left or, on the
// right, at 165 mm.
void DrawMakerLogo(BronticaCanvas& canvas, int y, bool right);
