// The results table drawn with the report's real fonts, as the preview, a
// printer and the PDF draw it, in every language: every text keeps clear of
// the lines that set the result columns apart, inside the frame, the row
// lines reach past the texts of the rows, and no glyph of a text, accent or
// descender, touches a row line.
//
// BRONTICA_REPORT_PNG_DIR=<folder> keeps the tables drawn, to be looked at.
#include "KTCells.h"
#include "RecordingReportDevice.h"
#include "ReportResultsSection.h"
#include "ReportTestSupport.h"
#include "TReportContext.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {
using Text = RecordingReportDevice::Text;
using Line = RecordingReportDevice::Line;

// A surface the report is drawn on: its resolution and the width of its
// page in pixels.
struct Surface
{
    const char* name;
    int dpi;
    int width;
};

int MmToPx(double mm, int dpi)
{
    return int(std::llrint(mm * dpi / 25.4));
}

// FourSubjectPlate with Mitogen wells beside the Mitogen column's line: 5
// over the range ("> 10¶", in both Mitogen columns), 6 not a number ("#").
ReportTest::Plate MitogenMarksPlate()
{
    ReportTest::Plate plate = ReportTest::FourSubjectPlate();
    plate.SetSubject(5, {QStringLiteral("0.100"), QStringLiteral("0.200"), QStringLiteral("0.200"),
                         QStringLiteral("12.000")});
    plate.SetSubject(6, {QStringLiteral("0.100"), QStringLiteral("0.200"), QStringLiteral("0.200"),
                         QStringLiteral("x")});
    return plate;
}

// Subject 2 with a tube it has no well for ("N/A" in its language) and
// subject 6 named with accented capitals and descenders: the tallest and
// deepest glyphs a row may hold.
void GiveRowsTallAndDeepTexts(RunSession& session)
{
    const KTCells& subjects = session.Data().GetCurrentCriteria()->Samples();
    subjects.GetItem(1)->SetPointText(2, TxtNA());
    subjects.GetItem(5)->SetName(QStringLiteral("Żaneta Jóźwiak"), false);
}

// What a drawn table breaks: each text that crosses a line of the table or
// comes within `margin` pixels of it, and each glyph that touches a row line
// (leaves no blank row of pixels between), one description per fault.
class TableCheck
{
public:
    TableCheck(const RecordingReportDevice& device, int margin)
        : m_texts(device.texts), m_lines(device.lines), m_margin(margin)
    {
        SortLines();
    }

    QStringList Faults() const
    {
        QStringList faults;
        if (m_rules.isEmpty() || m_rowLines.isEmpty() || m_frameRight <= m_frameLeft)
            return {QStringLiteral("no table drawn")};
        for (const Text& text : m_texts) {
            // The plate-washing note stands above the frame.
            if (text.cell.top() < m_frameTop)
                continue;
            const QString name = QLatin1Char('"') + text.text + QLatin1Char('"');
            if (text.cell.left() < m_frameLeft + m_margin || text.cell.right() > m_frameRight - m_margin)
                faults.append(name + QStringLiteral(" leaves the frame"));
            for (const Line& rule : m_rules) {
                // Cells of texts one line apart meet: a line that ends
                // where a cell begins is not beside it.
                const bool beside = text.cell.top() < std::max(rule.y1, rule.y2) &&
                                    text.cell.bottom() > std::min(rule.y1, rule.y2);
                const bool clear = text.cell.right() <= rule.x1 - m_margin || text.cell.left() >= rule.x1 + m_margin;
                if (beside && !clear)
                    faults.append(name + QStringLiteral(" meets the line at x %1").arg(rule.x1));
            }
            // Texts of the headings and rows, above the last row line.
            if (text.cell.top() < m_lastRowLine && text.cell.right() > m_rowLineRight - m_margin)
                faults.append(name + QStringLiteral(" runs past the row lines"));
            for (const Line& rowLine : m_rowLines) {
                const bool across = text.ink.left() <= std::max(rowLine.x1, rowLine.x2) &&
                                    text.ink.right() >= std::min(rowLine.x1, rowLine.x2);
                if (across && text.ink.bottom() > rowLine.y1 - 2 && text.ink.top() < rowLine.y1 + 2)
                    faults.append(name + QStringLiteral(" touches the row line at y %1").arg(rowLine.y1));
            }
        }
        return faults;
    }

    // The same seen on the page drawn: the rows of pixels just above and
    // just below every row line are blank but where a column's line
    // crosses it.
    QStringList PixelFaults(const QImage& page) const
    {
        QStringList faults;
        for (const Line& rowLine : m_rowLines) {
            for (const int y : {rowLine.y1 - 1, rowLine.y1 + 1}) {
                for (int x = std::min(rowLine.x1, rowLine.x2); x <= std::max(rowLine.x1, rowLine.x2); ++x) {
                    const bool crossed = std::any_of(m_rules.begin(), m_rules.end(),
                                                     [&](const Line& rule) { return rule.x1 == x; });
                    if (!crossed && page.pixel(x, y) != qRgb(255, 255, 255)) {
                        faults.append(QStringLiteral("ink at (%1, %2) beside the row line at y %3")
                                          .arg(x)
                                          .arg(y)
                                          .arg(rowLine.y1));
                        break;
                    }
                }
            }
        }
        return faults;
    }

private:
    // The frames are the outermost lines, the inner one 1 mm inside the
    // outer; the vertical lines between them set columns apart; the
    // horizontal lines inside are the row lines.
    void SortLines()
    {
        QList<int> sides;
        for (const Line& line : m_lines) {
            if (line.Vertical() && !sides.contains(line.x1))
                sides.append(line.x1);
        }
        std::sort(sides.begin(), sides.end());
        if (sides.size() < 4)
            return;
        m_frameLeft = sides.at(1);
        m_frameRight = sides.at(sides.size() - 2);
        m_frameTop = INT_MAX;
        for (const Line& line : m_lines) {
            if (line.Vertical() && line.x1 > m_frameLeft && line.x1 < m_frameRight)
                m_rules.append(line);
            if (line.Horizontal() && std::min(line.x1, line.x2) == m_frameLeft)
                m_frameTop = std::min(m_frameTop, line.y1);
            if (line.Horizontal() && std::min(line.x1, line.x2) > m_frameLeft) {
                m_rowLines.append(line);
                m_rowLineRight = std::max(line.x1, line.x2);
                m_lastRowLine = std::max(m_lastRowLine, line.y1);
            }
        }
    }

    const QVector<Text> m_texts;
    const QVector<Line> m_lines;
    const int m_margin;
    int m_frameLeft = 0;
    int m_frameRight = 0;
    int m_frameTop = 0;
    QVector<Line> m_rules;
    QVector<Line> m_rowLines;
    int m_rowLineRight = 0;
    int m_lastRowLine = 0;
};

class ReportResultsTableTest : public ReportTest::ReportFixture
{
protected:
    // The results section of subjects 1 to 6 on a page image of the
    // surface; the texts and lines drawn are checked, the image kept.
    QStringList DrawAndCheck(const Surface& surface, const QString& pictureName)
    {
        QImage image = TPainterReportDevice::MakePageImage(surface.width, MmToPx(150, surface.dpi), surface.dpi);
        std::unique_ptr<TableCheck> check;
        {
            QPainter painter(&image);
            RecordingReportDevice device(painter);
            BronticaCanvas canvas(device);
            TBronticaData& criteria = *session->Data().GetCurrentCriteria();
            canvas.SetLeftOffset(criteria.ReportLeftMargin());
            TReportContext context{canvas, *session, 12, criteria};
            DrawResultsSection(context, 0, 1, 6);
            // Half a millimetre clear of every column's line.
            check = std::make_unique<TableCheck>(device, MmToPx(0.5, surface.dpi));
        }
        const QStringList faults = check->Faults() + check->PixelFaults(image);
        const QString folder = qEnvironmentVariable("BRONTICA_REPORT_PNG_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(QDir(folder).filePath(pictureName)));
        }
        return faults;
    }
};

// A valid run with an indeterminate and a not-sampled subject and marks
// beside the Mitogen column's line ("> 10¶": the mark's stem descends), and
// the same run failed (the warning and the plate-washing note over the
// table) with "N/A" in a row and a subject named with accented capitals and
// descenders, in the eight languages, on the preview (96 dpi, the print
// screen's width), a 600-dpi printer's printable width and the PDF's A4
// page.
TEST_F(ReportResultsTableTest, TextsKeepClearOfTheTablesLinesInEveryLanguage)
{
    const Surface surfaces[] = {
        {"preview", 96, 766},
        {"printer", 600, MmToPx(200, 600)},
        {"pdf", 254, MmToPx(210, 254)},
    };
    for (const ReportTest::ReportLanguage& language : ReportTest::EightLanguages()) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(language.catalogue));
        SystemLocale::setOverride(language.locale);
        for (const bool passed : {true, false}) {
            session = ReportTest::CalculatedRun(MitogenMarksPlate());
            if (!passed) {
                ReportTest::MarkRunFailed(*session);
                GiveRowsTallAndDeepTexts(*session);
            }
            for (const Surface& surface : surfaces) {
                const QString name = QStringLiteral("%1_%2_%3")
                                         .arg(QString::fromLatin1(language.catalogue).mid(7).toLower(),
                                              passed ? QStringLiteral("passed") : QStringLiteral("failed"),
                                              QString::fromLatin1(surface.name));
                SCOPED_TRACE(name.toStdString());
                EXPECT_EQ(DrawAndCheck(surface, name + QStringLiteral(".png")), QStringList());
            }
        }
    }
}
}
