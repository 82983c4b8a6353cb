#include "ReportHeader.h"

#include "CatalogueGetters.h"
#include "ProgramStrings.h"
#include "ReportLogos.h"
#include "RunSession.h"
#include "TBronticaConfigManager.h"
#include "TBronticaData.h"
#include "TBronticaPrintingInfo.h"
#include "TReportContext.h"
#include "TTranslationFrm.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {
// Labels end at 45 mm, values start at 50 mm.
constexpr int kLabelRight = 45;
constexpr int kValueLeft = 50;
// The title's centre; the version's right end.
constexpr int kTitleCentre = 90;
constexpr int kVersionRight = -7;
// The verdict's paragraph ends at 150 mm when it is the warning.
constexpr int kWarningRightMm = 150;
// Blanks that indent the second part of the warning.
constexpr int kWarningIndent = 22;

// The language of the loaded catalogue.
QLocale CatalogueLocale()
{
    static const QHash<QString, QLocale::Language> languages = {
        {QStringLiteral("LOCALE_ENGLISH"), QLocale::English},
        {QStringLiteral("LOCALE_GERMAN"), QLocale::German},
        {QStringLiteral("LOCALE_FRENCH"), QLocale::French},
        {QStringLiteral("LOCALE_SPANISH"), QLocale::Spanish},
        {QStringLiteral("LOCALE_ITALIAN"), QLocale::Italian},
        {QStringLiteral("LOCALE_GREEK"), QLocale::Greek},
        {QStringLiteral("LOCALE_PORTUGUESE"), QLocale::Portuguese},
        {QStringLiteral("LOCALE_POLISH"), QLocale::Polish},
        {QStringLiteral("LOCALE_JAPANESE"), QLocale::Japanese},
    };
    return QLocale(languages.value(GetTranslationFrm()->CurrentLocaleName(), QLocale::English));
}

// A bold label ending at 45 mm and its value from 50 mm, on one line.
void DrawDetailLine(BronticaCanvas& canvas, const QString& label, const QString& value, int y)
{
    canvas.SetFontStyle(fsBold);
    canvas.TextOutMm(label, kLabelRight, y, Report::kRight, false);
    canvas.SetFontStyle(0);
    canvas.TextOutMm(value, kValueLeft, y, Report::kLeft, false);
}

// "Version 2.71" in 8 points, ending at -7 mm one 8-point line below y; the
// font is 11 points again afterwards.
void DrawVersionLine(BronticaCanvas& canvas, int y)
{
    canvas.SetFontSize(8);
    canvas.SetFontStyle(0);
    const QString text = TxtVersion() + QLatin1Char(' ') + LoadProgramString(ProgramString::Version);
    canvas.TextOutMm(text, kVersionRight, y + canvas.LineHeight(), Report::kRight, false);
    canvas.SetFontSize(11);
}

// The verdict in the style it has on screen, from x 0 at y. Returns the y of
// the results that follow: one line lower for the warning, and never above
// the verdict's last line.
int DrawVerdict(TReportContext& context, int y)
{
    BronticaCanvas& canvas = context.Canvas;
    canvas.SetFontStyle(context.Session.VerdictStyle());
    const int line = canvas.LineHeight();
    if (context.Session.RunValid) {
        const int bottom = canvas.DrawWrappedText(TxtValidELISATestRun(), 0, {}, y, canvas.RightLimit());
        return std::max(y, bottom - line);
    }
    canvas.SetFontSize(11);
    const QString warning = context.Criteria.QcFailedText();
    const int limit = Report::MmAcross(canvas, kWarningRightMm);
    if (GetTranslationFrm()->IsPolishLocale()) {
        const int bottom = canvas.DrawWrappedText(warning, 0, {}, y, limit);
        return std::max(y + line, bottom - line);
    }
    // Up to its first "." as a paragraph, the rest on the line below it.
    const int stop = int(warning.indexOf(QLatin1Char('.')));
    const QString first = stop < 0 ? warning : warning.left(stop + 1);
    const QString rest = stop < 0 ? QString() : warning.mid(stop + 1);
    const int below = canvas.DrawWrappedText(first, 0, {}, y, limit);
    if (!rest.isEmpty())
        canvas.TextOutMm(QString(kWarningIndent, QLatin1Char(' ')) + rest, 0, below, Report::kLeft, false);
    return std::max(y + line, below);
}
}

QString ReportDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return CatalogueLocale().toString(date, QStringLiteral("dddd d MMMM yyyy"));
}

int DrawReportHeader(TReportContext& context, const QString& subjectName, bool logos, bool firstPage, int y)
{
    BronticaCanvas& canvas = context.Canvas;
    const RunDetails& details = context.Session.Details();
    if (logos) {
        if (TBronticaConfigManager::IsOrrinPlusEdition())
            DrawMakerLogo(canvas, y, false);
        else
            DrawReportLogo(canvas, y, firstPage);
        if (TBronticaConfigManager::IsKeystelEdition())
            DrawMakerLogo(canvas, y, true);
    }
    y -= Report::MmDown(canvas, 15);

    // The subject's name ends as far from the page's right edge as the
    // report starts from its left.
    if (!subjectName.isEmpty() && !GetPrintingInfo()->PdfMode) {
        canvas.SetFontSize(12);
        const TReportDevice& device = canvas.Device();
        const int pageRight =
            Report::Round(double(device.PhysicalOffsetX() + device.HorzRes()) / canvas.PxPerMmX());
        canvas.TextOutMm(subjectName, pageRight - 2 * canvas.LeftOffset(), y, Report::kRight, false);
    }

    y += Report::MmDown(canvas, 10);
    canvas.SetFontSize(18);
    canvas.SetFontStyle(fsBold);
    canvas.TextOutMm(context.Criteria.ReportTitle(), kTitleCentre, y, Report::kCentre, false);

    canvas.SetFontStyle(0);
    canvas.SetFontSize(11);
    y += 2 * canvas.LineHeight();
    DrawDetailLine(canvas, TxtRunDateColon(), ReportDateText(details.RunDate), y);
    y += canvas.LineHeight();
    DrawVersionLine(canvas, y);
    DrawDetailLine(canvas, TxtOperator() + QLatin1Char(':'), details.Operator, y);
    y += canvas.LineHeight();
    DrawDetailLine(canvas, TxtRunNumber() + QLatin1Char(':'), details.RunNumber, y);
    y += canvas.LineHeight();
    DrawDetailLine(canvas, TxtKitBatchNumber() + QLatin1Char(':'), details.KitBatchNumber, y);
    y += 2 * canvas.LineHeight();

    y = DrawVerdict(context, y);
    canvas.SetFontStyle(0);
    return y;
}
