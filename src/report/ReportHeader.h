#pragma once

#include <QDate>
#include <QString>

struct TReportContext;

// The run date as the report prints it: day name, day, month name and year
// ("dddd d mmmm yyyy") in the language of the loaded catalogue; empty for no
// date.
QString ReportDateText(const QDate& date);

// The head of a report page from the page's top y: the logos, on a
// single-subject report the subject's name at the top right (not in a PDF),
// the edition's report title, the run details and the quality-control
// verdict. Returns the y below the verdict's line.
int DrawReportHeader(TReportContext& context, const QString& subjectName, bool logos, bool firstPage, int y);
