/*
 * Judges and draws the four-tube edition. Interpret takes one subject's Nil concentration and its
 * TB1, TB2 and Mitogen differences from Nil, and tests them in hundredths of an IU/mL against the
 * Nil limit and the two response thresholds; the four-tube base class passes it to
 * CalculateTubeResults. DrawInterpretationGuide draws the report guide from top to bottom,
 * starting each part at the y the previous call returned plus a line. It embeds the table that
 * BuildCriteriaTable builds with span tags.
 */
#include "TBronticaOrrinPlusData.h"

#include "BronticaCanvas.h"
#include "CatalogueGetters.h"
#include "TBronticaWarningTable.h"
#include "TReportDevice.h"
#include "TTranslationFrm.h"

#include <cmath>

namespace {
// Thresholds in hundredths of an IU/mL.
constexpr int kNilLimit = 800;       // Nil above 8.00: indeterminate
constexpr int kTbResponse = 35;      // a TB tube at least 0.35 above Nil
constexpr int kMitogenResponse = 50; // Mitogen at least 0.50 above Nil

// The guide starts 5 mm left of the canvas's left offset.
constexpr int kGuideLeft = -5;
constexpr int kLeftTop = TReportDevice::TextAlignLeft | TReportDevice::TextAlignTop;
// The footnote is indented by the width of six blanks.
const QString kFootnoteIndent = QStringLiteral("      ");
const QString kFootnoteMark = QStringLiteral("¹");

// Cell texts marking a cell covered by a row span from above or by a column span from the left.
const QString kRowSpanned = QStringLiteral("<ROWSPANNED>");
const QString kColSpanned = QStringLiteral("<ColSPANNED>");

// Adds the lines to the cell in the font and sets the cell's alignment.
void setCell(TBronticaRow& row, int column, const QFont& font, const QStringList& lines,
             TBronticaAlign alignment = calLeft)
{
    for (const QString& line : lines)
        row.AddLine(column, &font, line);
    row.SetAlignment(column, alignment);
}

// "≥ 0.35 and " / "≥ 25% of Nil": one TB tube positive.
QStringList tbPositiveLines()
{
    return {TxtGE0Point35() + QLatin1Char(' ') + TxtAnd() + QLatin1Char(' '),
            TxtGE25Pct() + QLatin1Char(' ') + TxtOfNil()};
}

// The headings of the tube columns, in tube order.
QStringList tubeHeadings()
{
    return {TxtNil(), TxtTB1(), TxtTB2(), TxtMitogen()};
}

// One style run making the whole text bold.
TWordStyleArray boldRun(const QString& text)
{
    return {TWordStyle{1, static_cast<qint32>(text.size()) + 1, fsBold, 0}};
}
}

QString TBronticaOrrinPlusData::StandardLabel(int i)
{
    return QStringLiteral("S") + QString::number(i + 1);
}

QString TBronticaOrrinPlusData::ReportTitle()
{
    return TxtTarsivelTBOrrinPlusResults284();
}

int TBronticaOrrinPlusData::DrawInterpretationGuide(BronticaCanvas& canvas, int, int y)
{
    // Each part starts one line below the end of the one before.
    canvas.TextOutMm(TxtTarsivelTBOrrinPlusResults(), kGuideLeft, y, kLeftTop, false);
    y += 2 * canvas.LineHeight();
    const QString note = TxtNoteDiagnosingOrExcludingTuberculosis();
    y = canvas.DrawWrappedText(note, kGuideLeft, boldRun(note), y, canvas.RightLimit()) + canvas.LineHeight();

    // SetCriteriaTableFonts fills both fonts from the canvas before the table is built, and the
    // table is rebuilt on every call.
    QFont regular;
    QFont bold;
    SetCriteriaTableFonts(canvas, regular, bold);
    y = BuildCriteriaTable(regular, bold)->Draw(canvas, y, kGuideLeft) + canvas.LineHeight();

    // The width of six blanks in pixels, converted to whole millimetres: 24 px at 4 px/mm gives 6,
    // so the footnote starts at 1 mm.
    const int indent =
        static_cast<int>(std::llrint(static_cast<double>(canvas.TextWidth(kFootnoteIndent)) / canvas.PxPerMmX()));
    const QString footnote = TxtNilControlMustBeLE291() + kFootnoteMark;
    y = canvas.DrawWrappedText(footnote, kGuideLeft + indent, boldRun(footnote), y, canvas.RightLimit())
        + canvas.LineHeight();
    y = canvas.DrawWrappedText(TxtTheMitogenControlGenerallyElicits292(), kGuideLeft, {}, y, canvas.RightLimit())
        + canvas.LineHeight();
    // This paragraph alone goes through DrawMarkedUpText instead of DrawWrappedText.
    y = TBronticaWarningTable::DrawMarkedUpText(canvas, TxtTheCutoffForTheTarsivel(), kGuideLeft, y,
                                                canvas.RightLimit())
        + canvas.LineHeight();
    y = canvas.DrawWrappedText(TxtTheMagnitudeOfTheMeasured294(), kGuideLeft, {}, y, canvas.RightLimit())
        + canvas.LineHeight();
    return canvas.DrawWrappedText(TxtMoreDetailedInformationCanBe295(), kGuideLeft, {}, y, canvas.RightLimit());
}

QString TBronticaOrrinPlusData::InputColumnHeader(int i)
{
    // The double modulo keeps a negative i in range: -1 gives ((-1 % 4) + 4) % 4 = 3, which is
    // Mitogen.
    const int tube = ((i % TubeCount) + TubeCount) % TubeCount;
    return TTranslationFrm::PassThroughText(tubeHeadings().at(tube));
}

QString TBronticaOrrinPlusData::ResultColumnHeader(int i)
{
    // The four tubes, then the three differences from Nil and the result: one heading for each
    // result column.
    const QStringList headings =
        tubeHeadings() + QStringList{TxtTB1Nil(), TxtTB2Nil(), TxtMitogenNil(), TxtResult()};
    return TTranslationFrm::PassThroughText(PickHeading(i, headings));
}

// The checks run in order, and the first that fits decides. For example, Nil 1.00, TB1-Nil 0.30,
// TB2-Nil 0.40 and Mitogen-Nil 0.60: TB2 reaches 0.35, a quarter of Nil is 25 hundredths and 40 ≥
// 25, so the result is Positive. With Mitogen-Nil at 0.40 the result would be the starred
// positive.
QString TBronticaOrrinPlusData::Interpret(const TSubjectValues& subject)
{
    const TResultWords& words = ResultWords();
    if (!subject.Present[MitogenTube])
        return words.NotAvailable;
    if (subject.Missing)
        return words.DataMissing;
    const double nil = subject.Concentrations[NilTube];
    const double tb1 = subject.Differences[TB1Tube];
    const double tb2 = subject.Differences[TB2Tube];
    const double mitogen = subject.Differences[MitogenTube];
    // A value that is not a number cannot be judged.
    if (!std::isfinite(nil) || !std::isfinite(tb1) || !std::isfinite(tb2) || !std::isfinite(mitogen))
        return words.NotAvailable;
    // R(Nil) > 8.00
    if (IsLess(kNilLimit, kIuScale, nil))
        return words.Indeterminate;
    // R(Mitogen - Nil) >= 0.50
    const bool mitogenResponds = IsLessOrEqual(kMitogenResponse, kIuScale, mitogen);
    // R(TB - Nil) >= 0.35 for either TB tube
    if (IsLessOrEqual(kTbResponse, kIuScale, tb1) || IsLessOrEqual(kTbResponse, kIuScale, tb2)) {
        // q: 25 % of Nil in hundredths, ties to even.
        const std::int64_t quarterOfNil = FixedPoint(nil / 4.0, kIuScale);
        // The quarter test runs on both tubes. Nil 4.00 gives a quarter of 100 hundredths, so
        // TB1-Nil 0.50 with TB2-Nil 0.20 passes 0.35 but not the quarter.
        if (FixedPoint(tb1, kIuScale) >= quarterOfNil || FixedPoint(tb2, kIuScale) >= quarterOfNil)
            return mitogenResponds ? words.Positive : words.StarredPositive;
    }
    // No TB tube passed both tests: a Mitogen response makes the subject Negative, and no response
    // leaves it Indeterminate.
    return mitogenResponds ? words.Negative : words.Indeterminate;
}

std::unique_ptr<TBronticaWarningTable> TBronticaOrrinPlusData::BuildCriteriaTable(const QFont& regular,
                                                                                  const QFont& bold) const
{
    constexpr int kColumns = 6;
    auto table = std::make_unique<TBronticaWarningTable>();
    auto newRow = [&table]() -> TBronticaRow& { return table->GetRow(table->AddRow(kColumns)); };
    const QString span2 = TBronticaRow::RowSpanTag(2);

    TBronticaRow& header = newRow();
    setCell(header, 0, bold, {QStringLiteral("<B>") + TxtNil205() + QStringLiteral("</B>"), TxtIUML(), TxtId207()});
    setCell(header, 1, bold, {TxtTB1MinusNilIUML()});
    setCell(header, 2, bold, {TxtTB2MinusNilIUML()});
    setCell(header, 3, bold, {TxtMitogenMinusNil(), TxtIUML238(), TxtId239()});
    setCell(header, 4, bold, {TxtKVRPlusResult()});
    setCell(header, 5, bold, {TxtReportInterpretation()});

    TBronticaRow& tb1Positive = newRow();
    // Nil ≤ 8.0 spans four rows (the two TB-positive rows, the negative row and the no-Mitogen
    // row), so those rows put kRowSpanned in column 0.
    setCell(tb1Positive, 0, regular, {TBronticaRow::RowSpanTag(4) + TxtLE8Point0()});
    setCell(tb1Positive, 1, regular, tbPositiveLines());
    setCell(tb1Positive, 2, regular, {TxtAny()}, calCenter);
    // Columns 3 to 5 span this row and the next, so the TB2 row marks them as spanned; either TB
    // tube being positive shares one result.
    setCell(tb1Positive, 3, regular, {span2 + TxtAny()}, calCenter);
    setCell(tb1Positive, 4, regular, {span2 + TxtPositive()});
    setCell(tb1Positive, 5, regular, {span2 + TxtMTuberculosisInfectionLikely(), TxtId225()});

    TBronticaRow& tb2Positive = newRow();
    setCell(tb2Positive, 0, regular, {kRowSpanned});
    setCell(tb2Positive, 1, regular, {TxtAny()}, calCenter);
    setCell(tb2Positive, 2, regular, tbPositiveLines());
    for (int column = 3; column < kColumns; ++column)
        setCell(tb2Positive, column, regular, {kRowSpanned});

    TBronticaRow& negative = newRow();
    setCell(negative, 0, regular, {kRowSpanned});
    // This cell spans two rows and two columns, covering TB1 and TB2 here and in the no-Mitogen
    // row. That is why column 2 holds kColSpanned here and carries both tags in the next row.
    setCell(negative, 1, regular,
            {span2 + TBronticaRow::ColSpanTag(2) + TxtLT0Point35(), TxtOr(), TxtGE0Point35AndLT25PctOfNil()});
    setCell(negative, 2, regular, {kColSpanned});
    setCell(negative, 3, regular, {TxtGE0Point5()});
    setCell(negative, 4, regular, {TxtNegative()});
    setCell(negative, 5, regular, {TxtMTuberculosisInfectionNotLikely(), TxtId216()});

    TBronticaRow& noMitogen = newRow();
    setCell(noMitogen, 0, regular, {kRowSpanned});
    setCell(noMitogen, 1, regular, {kRowSpanned});
    setCell(noMitogen, 2, regular, {kColSpanned + kRowSpanned});
    setCell(noMitogen, 3, regular, {TxtLT0Point5()});
    // Indeterminate spans this row and the high-Nil row, whose last two columns are marked as
    // spanned.
    setCell(noMitogen, 4, regular, {span2 + TxtIndeterminate()});
    setCell(noMitogen, 5, regular, {span2 + TxtLikelihoodOfMTuberculosisInfection()});

    TBronticaRow& highNil = newRow();
    setCell(highNil, 0, regular, {TxtGT8Point0()});
    setCell(highNil, 1, regular, {TBronticaRow::ColSpanTag(3) + TxtAny()}, calCenter);
    setCell(highNil, 2, regular, {kColSpanned});
    setCell(highNil, 3, regular, {kColSpanned});
    setCell(highNil, 4, regular, {kRowSpanned});
    setCell(highNil, 5, regular, {kRowSpanned});
    return table;
}
