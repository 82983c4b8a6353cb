#pragma once

struct TReportContext;

// The results table of subjects first to last (numbered from 1 in the shown
// edition's subject list) from y down: the plate-washing note when it is
// shown, the caption, the headings of the results grid, one row per subject
// with its marks, the footnotes the marks call for, a double frame, grey row
// lines and the lines that set the result columns apart. Returns the y of
// the outer frame's bottom.
int DrawResultsSection(TReportContext& context, int y, int firstSubject, int lastSubject);

// The signature and date line at (x mm, y); returns the y below it.
int DrawSignatureLine(TReportContext& context, int y, int x);
