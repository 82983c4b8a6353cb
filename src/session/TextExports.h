#pragma once

#include <QDate>
#include <QString>

class RunSession;

// The two texts the main window exports, built from the run on screen: the
// subject results (Results Export) and the raw ODs with the standards (Data
// Export). Both are lines of fields separated by TAB, each line ended by
// CR LF, and open with the run-detail lines (GetRunDetailsText). Laboratory
// systems read them field by field, so the layout is kept exactly.

// The key each export adds to its proposed file name.
inline const QString& ResultsExportKey()
{
    static const QString key = QStringLiteral("ResultExp");
    return key;
}
inline const QString& RawDataExportKey()
{
    static const QString key = QStringLiteral("DataExp");
    return key;
}

// The run date as the export rows give it: two-digit day, the regional short
// month name, four-digit year, joined by the regional date separator
// ("05/Mar/2026").
QString ExportRunDateText(const QDate& date);

// The results of the edition being shown (the data set's current criteria
// type): a heading, one row per subject with the run number, run date and
// validity before its results, the marks the results grid shows ("#" after a
// tube whose OD was not a number, "¶" after a result beyond the curve's
// range), an empty line, then the notes of the marks that occur and of a
// starred positive. An edition the calculation gives no results (another
// than the four-tube one) has no subject rows.
QString BuildResultsExportText(RunSession& session);

// The plate's ODs as the plate grid shows them, one row per plate row, each
// followed by its standard's label, its OD in every standard block, and its
// mean, % CV and QC result from the standards table; the first row ends with
// the correlation.
QString BuildRawDataExportText(RunSession& session);
