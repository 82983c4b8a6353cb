/*
 * Holds the pieces the third-generation tube editions share: standard labels, the Standard 1 check
 * at 0.600 OD, the choice of low standards, the result columns, the TB Antigen rules, the shape
 * check for drawn blocks and the guide drawing. CalculateResults passes the edition's own
 * Interpret to CalculateTubeResults. InterpretTBAntigen decides only the common cases and returns
 * an empty string for the rest. DrawGuide calls the edition's BuildCriteriaTable between the
 * heading and the paragraphs.
 */
#include "TTBBrontica3GenData.h"

#include "BronticaCanvas.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "TBronticaRow.h"
#include "TBronticaWarningTable.h"
#include "TReportDevice.h"

#include <cmath>

namespace {
// Millimetres.
constexpr int kReportLeftMargin = 30;
// Thresholds in hundredths of an IU/mL.
constexpr int kNilLimit = 800;  // Nil above 8.00: indeterminate
constexpr int kTbResponse = 35; // TB Antigen at least 0.35 above Nil
// A standard block is one column of four wells.
constexpr int kStandardHeight = 4;
// The guide starts 5 mm left of the canvas's left offset.
constexpr int kGuideLeft = -5;
// Text is placed from its left edge and top, so y is the top of each line.
constexpr int kLeftTop = TReportDevice::TextAlignLeft | TReportDevice::TextAlignTop;
// Only the two lowest standards are checked replicate by replicate; the
// three-lowest rule is kept for editions that switch this off.
constexpr bool kTwoLowestStandards = true;
}

TTBBrontica3GenData::TTBBrontica3GenData()
{
    m_labelDrawFormat = 0;
    m_valueDrawFormat = 4;
}

QString TTBBrontica3GenData::StandardLabel(int i)
{
    // i counts from zero, so i = 0 gives "S1".
    return QStringLiteral("S") + QString::number(i + 1);
}

bool TTBBrontica3GenData::StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd)
{
    return StandardCheck(blockIndex, i, standards, mean, sd, kStandardOneThreshold);
}

bool TTBBrontica3GenData::IsLowStandard(int i, int count)
{
    // kTwoLowestStandards is true, so the three-lowest branch is not taken here.
    if (!kTwoLowestStandards)
        return IsLowStandard3(i, count);
    // The last two indices are low: with count 8 these are i = 6 and 7.
    return i >= count - 2;
}

QString TTBBrontica3GenData::ReportTitle()
{
    return TxtTarsivelTBOrrinVialonResults262();
}

bool TTBBrontica3GenData::IsResultColumn(int i)
{
    return i == 0 || i == 3 || i == 5;
}

int TTBBrontica3GenData::ReportLeftMargin()
{
    return kReportLeftMargin;
}

void TTBBrontica3GenData::ResetData(bool keepConcentrations)
{
    // With keepConcentrations set, nothing is reset here.
    if (!keepConcentrations)
        ReloadConcentrations();
}

void TTBBrontica3GenData::CalculateResults(const TLinearRegression& regression, KTCells& samples, int tubes,
                                           int keyTube)
{
    // The lambda calls the virtual Interpret, so each edition's own rules are used. Passing false
    // means values above the over-range limit are shown as numbers, not as over-range text.
    CalculateTubeResults(regression, samples, tubes, keyTube, false,
                         [this](const TSubjectValues& subject) { return Interpret(subject); });
}

QString TTBBrontica3GenData::InterpretTBAntigen(const TSubjectValues& subject)
{
    const TResultWords& words = ResultWords();
    // Present is false when the block has too few wells to reach the TB Antigen tube.
    if (!subject.Present[TBAntigenTube])
        return words.NotAvailable;
    // Missing is set when any tube of the subject was not sampled.
    if (subject.Missing)
        return words.DataMissing;
    const double nil = subject.Concentrations[NilTube];
    const double tb = subject.Differences[TBAntigenTube];
    // A value that is not a number cannot be judged.
    if (!std::isfinite(nil) || !std::isfinite(tb))
        return words.NotAvailable;
    // R(Nil) > 8.00
    if (IsLess(kNilLimit, kIuScale, nil))
        return words.Indeterminate;
    // R(TB - Nil) >= 0.35 and R(TB - Nil) >= q, q being 25 % of Nil in
    // hundredths, ties to even.
    if (IsLessOrEqual(kTbResponse, kIuScale, tb) && FixedPoint(tb, kIuScale) >= FixedPoint(nil / 4.0, kIuScale))
        return words.Positive;
    // An empty result leaves the decision to the caller. For example, with Nil 2.00 and TB Antigen
    // minus Nil 0.45, 0.45 passes 0.35 but is below a quarter of Nil (0.50), so no rule here
    // decides.
    return QString();
}

bool TTBBrontica3GenData::ValidateTubeBlock(const KTCellBlockBase& block, const TBlockRule& rule,
                                            bool& subjectAllowed, bool& standardAllowed) const
{
    // Both flags are cleared first, so a rejected block leaves both false.
    subjectAllowed = false;
    standardAllowed = false;
    const QRect bounds = block.GetBounds();
    // Standards are accepted before the subject shape is checked, so their start row and place are
    // never tested.
    if (bounds.width() == 1 && bounds.height() == kStandardHeight) {
        standardAllowed = true;
        return true;
    }
    if (bounds.width() != rule.SubjectWidth || bounds.height() != rule.SubjectHeight) {
        ShowError(rule.ShapeMessage);
        return false;
    }
    // When OddStartRow is off, any start row is allowed.
    bool placeOk = !rule.OddStartRow || bounds.top() % 2 != 0;
    for (const KTCellBlockBase* standard : m_standards) {
        const QRect other = standard->GetBounds();
        // For a subject in columns 4 to 6, a standard starting in column 5 or 6 begins within it,
        // and one spanning columns 3 to 4 reaches it. A standard in column 4 itself is neither, so
        // it is allowed.
        const bool beginsWithin = other.left() > bounds.left() && other.left() <= bounds.right();
        const bool reachesIt = other.left() < bounds.left() && other.right() >= bounds.left();
        if (beginsWithin || reachesIt)
            placeOk = false;
    }
    // Every standard is checked, but the place message is shown only once.
    if (!placeOk) {
        ShowError(rule.PlaceMessage);
        return false;
    }
    subjectAllowed = true;
    return true;
}

int TTBBrontica3GenData::DrawGuide(BronticaCanvas& canvas, int y, const QString& heading,
                                   const QStringList& paragraphs, int markedUp)
{
    // The left position is always kGuideLeft in millimetres; the caller's x is not used.
    canvas.TextOutMm(heading, kGuideLeft, y, kLeftTop, false);
    y += 2 * canvas.LineHeight();

    QFont regular;
    QFont bold;
    // This also sets the canvas to 8-point type, and nothing here restores it, so the paragraphs
    // are drawn at that size too.
    SetCriteriaTableFonts(canvas, regular, bold);
    // The table is built afresh on each call and destroyed at the end of this statement; Draw
    // returns the y below it.
    y = BuildCriteriaTable(regular, bold)->Draw(canvas, y, kGuideLeft);

    for (int i = 0; i < paragraphs.size(); ++i) {
        y += canvas.LineHeight();
        // A markedUp outside the paragraph range, such as -1, draws every paragraph as plain
        // wrapped text.
        if (i == markedUp)
            y = TBronticaWarningTable::DrawMarkedUpText(canvas, paragraphs[i], kGuideLeft, y, canvas.RightLimit());
        else
            y = canvas.DrawWrappedText(paragraphs[i], kGuideLeft, {}, y, canvas.RightLimit());
    }
    return y;
}

void TTBBrontica3GenData::SetCell(TBronticaRow& row, int column, const QFont& font, const QStringList& lines)
{
    // Each string becomes one line of the cell; an empty list adds nothing.
    for (const QString& line : lines)
        row.AddLine(column, &font, line);
}

QStringList TTBBrontica3GenData::NilHeading()
{
    return {TxtNil205(), TxtIUML(), TxtId207()};
}

QStringList TTBBrontica3GenData::TBAntigenHeading()
{
    return {TxtTBAntigenMinusNil(), TxtIUML209(), TxtId210()};
}

QStringList TTBBrontica3GenData::TestResultHeading()
{
    // Two spaces are appended to the first heading line.
    return {TxtTarsivelTB() + QStringLiteral("  "), TxtOrrinPlusResult(), TxtId213()};
}
