/*
 * Configures and judges the three-tube edition, whose subject is a Nil, a TB Antigen and a Mitogen
 * well side by side in one row. The constructor sets the standards to three replicate blocks of
 * four and the subjects to three wells. BuildDefaultLayout walks the plate in groups of three
 * columns and keeps the standards in the second group, columns 4 to 6. Interpret first applies the
 * shared TB Antigen rule and, when that leaves the subject undecided, judges the Mitogen response;
 * BuildCriteriaTable draws the same decisions as a table.
 */
#include "TTBBrontica3Gen3Tube.h"

#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "PlateWellName.h"
#include "ProgramStrings.h"
#include "TBronticaWarningTable.h"

#include <cmath>

namespace {
constexpr int kTubes = 3;
// The plate the default layout fills, in groups of three columns.
constexpr int kPlateColumns = 12;
constexpr int kPlateRows = 8;
// The standards stand in the columns of this group (4 to 6), from row 1
// down, one block per column.
constexpr int kStandardGroup = 1;
// Plate columns the default layout needs.
constexpr int kLayoutColumns = 6;
// Mitogen at least 0.50 IU/mL above Nil, in hundredths.
constexpr int kMitogenResponse = 50;

const QString kRowSpanned = QStringLiteral("<ROWSPANNED>");

// The captions of a group of three columns.
QStringList tubeCaptions()
{
    return {TxtNil(), TxtTBAg(), TxtMitogen()};
}
}

TTBBrontica3Gen3Tube::TTBBrontica3Gen3Tube()
{
    m_standardReplicateBlocks = 3;
    m_standardsPerBlock = 4;
    m_wellsPerSubjectBlock = kTubes;
    m_minimumColumns = kLayoutColumns;
}

void TTBBrontica3Gen3Tube::CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples)
{
    CalculateResults(regression, samples, kTubes, TBAntigenTube);
}

int TTBBrontica3Gen3Tube::ApplyOrientationLayout(const QString& fileName, TBlockLayout& layout,
                                                 QStringList& columnCaptions, QStringList& rowCaptions)
{
    const int count = TTBBrontica3GenData::ApplyOrientationLayout(fileName, layout, columnCaptions, rowCaptions);
    if (columnCaptions.isEmpty()) {
        // count / 3 + 1 groups are captioned, so 7 laid columns get three groups, which is nine
        // captions.
        for (int group = 0; group < count / kTubes + 1; ++group)
            columnCaptions.append(tubeCaptions());
    }
    return count;
}

void TTBBrontica3Gen3Tube::BuildDefaultLayout(TBlockLayout& layout, QStringList& columnCaptions)
{
    layout = TBlockLayout();
    const int columns = ColCount() - 1;
    const int rows = RowCount() - 1;
    // Whole groups of three columns on the plate, the standards' group
    // included, and eight rows.
    if (rows != kPlateRows || columns < kLayoutColumns || columns > kPlateColumns || columns % kTubes != 0)
        return;
    const TBRBlockPanelList& tiles = *GetThreeTubePanelList();
    // The rows of the standards' group that the standards leave to subjects
    // start below them (none with eight standards).
    const int standardRows = GetStdPanelList()->Count();
    for (int group = 0; group < columns / kTubes; ++group) {
        const int firstColumn = kTubes * group + 1;
        // Captions go in per group, three at a time, so 12 columns give twelve captions.
        columnCaptions.append(tubeCaptions());
        for (int row = 1; row <= rows; ++row) {
            if (group == kStandardGroup && row <= standardRows)
                continue;
            // Each subject starts in its group's first column. A full 12-column plate with 4
            // standards gives 4 groups times 8 rows, less 4, which is 28 subjects.
            layout.Subjects.push_back(MakeLayoutSubject({firstColumn, row}, 1, 0, tiles));
        }
    }
    for (int k = 0; k < kTubes; ++k)
        layout.Standards.push_back(MakeLayoutStandard(kTubes * kStandardGroup + 1 + k));
    layout.Columns = columns;
    layout.Rows = rows;
}

int TTBBrontica3Gen3Tube::DrawInterpretationGuide(BronticaCanvas& canvas, int, int y)
{
    // The explanation of the cut-off (the third paragraph) italicises the
    // species name.
    return DrawGuide(canvas, y, TxtTarsivelTBOrrinVialonResults(),
                     {TxtNilControlMustBeLE240() + QStringLiteral("¹"), TxtTheMitogenControlGenerallyElicits(),
                      TxtTheCutOffForThe242(), TxtTheMagnitudeOfTheMeasured(), TxtMoreDetailedInformationCanBe()},
                     2);
}

void TTBBrontica3Gen3Tube::ResultGridSize(int& columns, int& rows)
{
    columns = kResultColumns;
    rows = m_samples.IsEmpty() ? kEmptyResultRows : m_samples.Count() + 1;
}

QString TTBBrontica3Gen3Tube::InputColumnHeader(int i)
{
    return PlateRowLetter(i + 1);
}

QString TTBBrontica3Gen3Tube::ResultColumnHeader(int i)
{
    return PickHeading(i, {TxtNil(), TxtTBAg(), TxtMitogen(), TxtTBAgNil(), TxtMitogenNil(), TxtResult()});
}

bool TTBBrontica3Gen3Tube::ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed,
                                                  bool& standardAllowed)
{
    // A subject is one row of three wells, on any row.
    const QString lineBreak = LoadProgramString(ProgramString::LineBreak);
    // The messages are built from catalogue texts joined by the program's line-break string.
    const TBlockRule rule{kTubes, 1, false,
                          TxtInvalidBlockBlocksMust() + lineBreak + TxtBeSubjectBlocksThreeWellsWide() + lineBreak
                              + TxtOrStandardBlocksOneWellWide(),
                          TxtInvalidBlockBlocksMust() + lineBreak
                              + LoadProgramString(ProgramString::InvalidBlockMisaligned)};
    return ValidateTubeBlock(block, rule, subjectAllowed, standardAllowed);
}

QString TTBBrontica3Gen3Tube::Interpret(const TSubjectValues& subject)
{
    // A non-empty answer from the shared rule stands; the Mitogen check applies only to subjects
    // that the rule leaves open.
    const QString decided = InterpretTBAntigen(subject);
    if (!decided.isEmpty())
        return decided;
    const TResultWords& words = ResultWords();
    const double mitogen = subject.Differences[MitogenTube];
    // A Mitogen difference that is not a number gives N/A before the threshold test. For example,
    // a difference of 0.50 gives Negative and 0.49 gives Indeterminate.
    if (!std::isfinite(mitogen))
        return words.NotAvailable;
    // R(Mitogen - Nil) >= 0.50
    return IsLessOrEqual(kMitogenResponse, kIuScale, mitogen) ? words.Negative : words.Indeterminate;
}

std::unique_ptr<TBronticaWarningTable> TTBBrontica3Gen3Tube::BuildCriteriaTable(const QFont& regular,
                                                                                const QFont& bold) const
{
    constexpr int kColumns = 5;
    auto table = std::make_unique<TBronticaWarningTable>();
    auto newRow = [&table]() -> TBronticaRow& { return table->GetRow(table->AddRow(kColumns)); };
    const QString span2 = TBronticaRow::RowSpanTag(2);
    const QString span3 = TBronticaRow::RowSpanTag(3);
    // spanned marks the columns from first to last, both included, as covered from the row above.
    auto spanned = [&regular](TBronticaRow& row, int firstColumn, int lastColumn) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            SetCell(row, column, regular, {kRowSpanned});
    };

    TBronticaRow& header = newRow();
    SetCell(header, 0, bold, NilHeading());
    SetCell(header, 1, bold, TBAntigenHeading());
    SetCell(header, 2, bold, {TxtMitogenMinusNil(), TxtIUML238(), TxtId239()});
    SetCell(header, 3, bold, TestResultHeading());
    SetCell(header, 4, bold, {TxtReportInterpretation()});

    TBronticaRow& noResponse = newRow();
    // Nil ≤ 8.0 spans five rows, every row but the high-Nil one.
    SetCell(noResponse, 0, regular, {TBronticaRow::RowSpanTag(5) + TxtLE8Point0()});
    SetCell(noResponse, 1, regular, {TxtLT0Point35()});
    SetCell(noResponse, 2, regular, {TxtGE0Point5()});
    // Negative spans this row and the below-quarter row, whose columns 3 and 4 are marked as
    // spanned. Both rows cover a TB response that is absent or under a quarter of Nil, each with
    // Mitogen ≥ 0.5.
    SetCell(noResponse, 3, bold, {span2 + TxtNegative()});
    SetCell(noResponse, 4, regular, {span2 + TxtMTuberculosisInfectionNotLikely(), TxtId216()});

    TBronticaRow& belowQuarter = newRow();
    spanned(belowQuarter, 0, 0);
    SetCell(belowQuarter, 1, regular, {TxtGE0Point35AndLT25PctOfNilValue(), TxtId221()});
    SetCell(belowQuarter, 2, regular, {TxtGE0Point5()});
    spanned(belowQuarter, 3, 4);

    TBronticaRow& positive = newRow();
    spanned(positive, 0, 0);
    SetCell(positive, 1, regular, {TxtGE0Point35AndGE25PctOfNilValue(), TxtId223()});
    // A positive TB Antigen response decides the result whatever the Mitogen value.
    SetCell(positive, 2, regular, {TxtAny()});
    SetCell(positive, 3, bold, {TxtPositive()});
    SetCell(positive, 4, regular, {TxtMTuberculosisInfectionLikely(), TxtId225()});

    TBronticaRow& noMitogen = newRow();
    spanned(noMitogen, 0, 0);
    SetCell(noMitogen, 1, regular, {TxtLT0Point35()});
    SetCell(noMitogen, 2, regular, {TxtLT0Point5()});
    // Indeterminate spans three rows and reaches into the high-Nil row. A weak Mitogen with no TB
    // response, one with a TB response below a quarter of Nil, and a high Nil all share this
    // result.
    SetCell(noMitogen, 3, bold, {span3 + TxtIndeterminate()});
    SetCell(noMitogen, 4, regular,
            {span3 + TxtResultAreIndeterminateFor(), TxtTBAntigenResponsiveness(), TxtId229(), TxtId230()});

    TBronticaRow& belowQuarterNoMitogen = newRow();
    spanned(belowQuarterNoMitogen, 0, 0);
    SetCell(belowQuarterNoMitogen, 1, regular,
            {TxtGE0Point35() + QLatin1Char(' ') + TxtAnd() + QLatin1Char(' ') + TxtLT25PctOfNilValue()});
    SetCell(belowQuarterNoMitogen, 2, regular, {TxtLT0Point5()});
    spanned(belowQuarterNoMitogen, 3, 4);

    TBronticaRow& highNil = newRow();
    SetCell(highNil, 0, regular, {TxtGT8Point0()});
    SetCell(highNil, 1, regular, {TxtAny()});
    SetCell(highNil, 2, regular, {TxtAny()});
    spanned(highNil, 3, 4);
    return table;
}
