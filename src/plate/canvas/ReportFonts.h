#pragma once

#include <QString>
#include <QStringList>

// The typeface of every printed and PDF report. It is built into the program
// (regular, bold, italic and bold italic) so that a report looks the same on
// every machine, and it covers the Latin, Greek and Polish letters of the
// program's languages.
QString ReportFontFamily();

// The built-in font files, as resource paths.
QStringList ReportFontFiles();

// Makes the built-in fonts known to the application's font database; only
// the first call does the work. Needs a running QGuiApplication. False when a
// font could not be loaded (the report then falls back to a system font).
bool RegisterReportFonts();
