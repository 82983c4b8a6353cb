#pragma once

#include "BronticaCanvas.h"
#include "TReportDevice.h"

#include <QString>

#include <cmath>

class RunSession;
class TBronticaData;

// What every section of a report reads and draws on: the canvas of the
// report, the run it shows, the column step in millimetres (12) and the
// edition whose subjects it reports (the shown one).
struct TReportContext
{
    BronticaCanvas& Canvas;
    RunSession& Session;
    int ColumnStep;
    TBronticaData& Criteria;
};

namespace Report {
// Text alignment flags of the report's texts, all placed by their top edge.
constexpr int kLeft = TReportDevice::TextAlignLeft | TReportDevice::TextAlignTop;
constexpr int kRight = TReportDevice::TextAlignRight | TReportDevice::TextAlignTop;
constexpr int kCentre = TReportDevice::TextAlignCenter | TReportDevice::TextAlignTop;

constexpr quint32 kBlack = 0x000000;

// Every rounding of the report is to the nearest, ties to even.
inline int Round(double value)
{
    return int(std::llrint(value));
}

// A number of the current font's lines in pixels, rounded.
inline int Lines(const BronticaCanvas& canvas, double lines)
{
    return Round(lines * canvas.LineHeight());
}

// Millimetres down in device pixels.
inline int MmDown(const BronticaCanvas& canvas, int mm)
{
    return mm * canvas.PxPerMmY();
}

// Millimetres across in device pixels (a length, no offset).
inline int MmAcross(const BronticaCanvas& canvas, int mm)
{
    return mm * canvas.PxPerMmX();
}

// The width of the text in the current font, in whole millimetres.
inline int TextWidthMm(const BronticaCanvas& canvas, const QString& text)
{
    return Round(double(canvas.TextWidth(text)) / canvas.PxPerMmX());
}
}
