#pragma once

struct TReportContext;

// The standards table as the window shows it (the standard labels, the
// concentrations in use and the fit's figures) and below it the regression's
// intercept, slope and correlation with its PASS/FAIL. Returns the y of that
// last line.
int DrawStandardsTable(TReportContext& context, int y);

// "Raw Data (OD)" and the plate's values: the whole plate on an assay report,
// the chosen subject's wells on a single-subject report, or, while there is
// no subject, the cells the results grid's size covers. Wells of standards
// are bold and underlined. Returns the y of the last row.
int DrawPlateDataGrid(TReportContext& context, int y, bool assayReport, int firstSubject, int lastSubject);
