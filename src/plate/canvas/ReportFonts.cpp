/*
 * Names the report typeface and its four resource files, and adds them to Qt's font database once
 * per process.
 */
#include "ReportFonts.h"

#include <QFontDatabase>
#include <QtGlobal>

QString ReportFontFamily()
{
    return QStringLiteral("DejaVu Serif");
}

QStringList ReportFontFiles()
{
    return {QStringLiteral(":/fonts/DejaVuSerif.ttf"), QStringLiteral(":/fonts/DejaVuSerif-Bold.ttf"),
            QStringLiteral(":/fonts/DejaVuSerif-Italic.ttf"),
            QStringLiteral(":/fonts/DejaVuSerif-BoldItalic.ttf")};
}

bool RegisterReportFonts()
{
    // A static initialised by a lambda does the loading once. Later calls return the first result,
    // even when it was false.
    static const bool registered = [] {
        bool ok = true;
        for (const QString& file : ReportFontFiles()) {
            if (QFontDatabase::addApplicationFont(file) < 0) {
                qWarning("Report font %s could not be loaded", qPrintable(file));
                ok = false;
            }
        }
        return ok;
    }();
    return registered;
}
