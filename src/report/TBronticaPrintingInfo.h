#pragma once

#include <QList>

// The single printing state shared by the report composer, the print screen,
// the PDF output and the automation.
class TBronticaPrintingInfo
{
public:
    // The y values (device pixels, in the composer's y) at which pages 2, 3,
    // ... begin; emptied by every report drawn.
    QList<int> PageBreaks;
    // The report is being drawn into the page image that becomes a PDF.
    bool PdfMode = false;
    // A printer job is running.
    bool Printing = false;
    // The report gets a last page with the standard-curve chart and the plate
    // picture.
    bool PrintStdCurveAndPlate = false;
};

// The single instance, created on first use and kept until the program ends.
TBronticaPrintingInfo* GetPrintingInfo();
