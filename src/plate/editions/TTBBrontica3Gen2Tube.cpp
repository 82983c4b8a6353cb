/*
 * Configures and judges the two-tube edition, whose subject is a Nil well and a TB Antigen well
 * stacked in one column. The constructor sets the standards to two replicate blocks of four and
 * the subjects to two wells. BuildDefaultLayout fills row pairs around the standards in columns 6
 * and 7, and ValidateBlockSelection checks hand-drawn blocks against the same shape.
 * CalculateResults in the base class computes the values, Interpret decides through the shared TB
 * Antigen rule, and the guide draws the table that BuildCriteriaTable lays out with span tags.
 */
#include "TTBBrontica3Gen2Tube.h"

#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "ProgramStrings.h"
#include "TBronticaWarningTable.h"

#include <algorithm>

namespace {
constexpr int kTubes = 2;
// The plate the default layout fills: eight rows in four pairs.
constexpr int kPlateColumns = 12;
constexpr int kPlateRows = 8;
constexpr int kRowPairs = 4;
// The standards stand in these columns, from row 1 down.
constexpr int kFirstStandardColumn = 6;
constexpr int kSecondStandardColumn = 7;
// Plate columns the default layout needs.
constexpr int kLayoutColumns = kSecondStandardColumn;

const QString kRowSpanned = QStringLiteral("<ROWSPANNED>");

QString programLines(std::initializer_list<int> ids)
{
    QStringList lines;
    for (const int id : ids)
        lines.append(LoadProgramString(id));
    // The lines are joined by the program's line-break string, so the message shows them one under
    // another.
    return lines.join(LoadProgramString(ProgramString::LineBreak));
}
}

TTBBrontica3Gen2Tube::TTBBrontica3Gen2Tube()
{
    m_standardReplicateBlocks = 2;
    m_standardsPerBlock = 4;
    m_wellsPerSubjectBlock = kTubes;
    m_minimumColumns = kLayoutColumns;
}

void TTBBrontica3Gen2Tube::CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples)
{
    CalculateResults(regression, samples, kTubes, TBAntigenTube);
}

int TTBBrontica3Gen2Tube::ApplyOrientationLayout(const QString& fileName, TBlockLayout& layout,
                                                 QStringList& columnCaptions, QStringList& rowCaptions)
{
    const int count = TTBBrontica3GenData::ApplyOrientationLayout(fileName, layout, columnCaptions, rowCaptions);
    // Captions from the file are kept, and only an empty list is filled; for example, 3 laid
    // columns give "1", "2" and "3".
    if (columnCaptions.isEmpty()) {
        for (int column = 1; column <= count; ++column)
            columnCaptions.append(QString::number(column));
    }
    return count;
}

void TTBBrontica3Gen2Tube::BuildDefaultLayout(TBlockLayout& layout, QStringList& columnCaptions)
{
    // The layout is cleared first, so an early return leaves an empty one with Columns 0.
    layout = TBlockLayout();
    const int columns = ColCount() - 1;
    const int rows = RowCount() - 1;
    // The standards need columns 6 and 7 and the pairs eight rows.
    if (rows != kPlateRows || columns < kLayoutColumns)
        return;
    const TBRBlockPanelList& tiles = *GetTwoTubePanelList();
    // The row pairs a standard column leaves to subjects start below its
    // standards (none with eight standards).
    const int standardPairs = (GetStdPanelList()->Count() + 1) / 2;
    for (int column = 1; column <= std::min(columns, kPlateColumns); ++column) {
        const bool standardColumn = column == kFirstStandardColumn || column == kSecondStandardColumn;
        for (int pair = 0; pair < kRowPairs; ++pair) {
            // The caption is appended once per column, before the standard check, so skipped pairs
            // do not drop it.
            if (pair == 1)
                columnCaptions.append(QString::number(column));
            if (standardColumn && pair < standardPairs)
                continue;
            // A subject's top well is on row 2 × pair + 1, that is rows 1, 3, 5 and 7.
            layout.Subjects.push_back(MakeLayoutSubject({column, 2 * pair + 1}, 0, 1, tiles));
        }
    }
    // The standards are added after all subjects, column 6 and then column 7.
    layout.Standards.push_back(MakeLayoutStandard(kFirstStandardColumn));
    layout.Standards.push_back(MakeLayoutStandard(kSecondStandardColumn));
    layout.Columns = columns;
    layout.Rows = rows;
}

int TTBBrontica3Gen2Tube::DrawInterpretationGuide(BronticaCanvas& canvas, int, int y)
{
    // The explanation of the cut-off (the third paragraph) italicises the
    // species name.
    return DrawGuide(canvas, y, TxtTarsivelTBOrrinVialonResults(),
                     {TxtNilControlMustBeLE() + QStringLiteral("¹"), TxtTheIFNGammaLevelOf(), TxtTheCutOffForThe(),
                      TxtTheMagnitudeOfTheMeasured(), TxtWhereAPoorResponseDue(),
                      TxtMoreDetailedInformationCanBe()},
                     2);
}

void TTBBrontica3Gen2Tube::ResultGridSize(int& columns, int& rows)
{
    columns = kResultColumns;
    rows = m_samples.IsEmpty() ? kEmptyResultRows : m_samples.Count() + 1;
}

QString TTBBrontica3Gen2Tube::InputColumnHeader(int i)
{
    return i % 2 != 0 ? TxtTBAg() : TxtNil();
}

QString TTBBrontica3Gen2Tube::ResultColumnHeader(int i)
{
    return PickHeading(i, {TxtNil(), TxtTBAg(), TxtTBAgNil(), TxtResult()});
}

bool TTBBrontica3Gen2Tube::ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed,
                                                  bool& standardAllowed)
{
    // A subject is one column of two wells from row 1, 3, 5 or 7.
    const TBlockRule rule{1, kTubes, true,
                          programLines({ProgramString::InvalidBlockHeader, ProgramString::InvalidBlockTestShape,
                                        ProgramString::InvalidBlockStdShape}),
                          programLines({ProgramString::InvalidBlockHeader, ProgramString::InvalidBlockStartRow})};
    // ValidateTubeBlock applies the rule and sets both flags. The two messages are built from the
    // shape strings and from the start-row string.
    return ValidateTubeBlock(block, rule, subjectAllowed, standardAllowed);
}

QString TTBBrontica3Gen2Tube::Interpret(const TSubjectValues& subject)
{
    // InterpretTBAntigen returns an empty string when its checks leave the subject undecided; with
    // no Mitogen tube to consult, that case is Negative.
    const QString decided = InterpretTBAntigen(subject);
    return decided.isEmpty() ? ResultWords().Negative : decided;
}

std::unique_ptr<TBronticaWarningTable> TTBBrontica3Gen2Tube::BuildCriteriaTable(const QFont& regular,
                                                                                const QFont& bold) const
{
    constexpr int kColumns = 4;
    auto table = std::make_unique<TBronticaWarningTable>();
    auto newRow = [&table]() -> TBronticaRow& { return table->GetRow(table->AddRow(kColumns)); };
    const QString span2 = TBronticaRow::RowSpanTag(2);

    TBronticaRow& header = newRow();
    SetCell(header, 0, bold, NilHeading());
    SetCell(header, 1, bold, TBAntigenHeading());
    SetCell(header, 2, bold, TestResultHeading());
    SetCell(header, 3, bold, {TxtReportInterpretation()});

    TBronticaRow& noResponse = newRow();
    // Nil ≤ 8.0 spans the three rows that are not high-Nil, so the next two rows mark column 0 as
    // spanned.
    SetCell(noResponse, 0, regular, {TBronticaRow::RowSpanTag(3) + TxtLE8Point0()});
    SetCell(noResponse, 1, regular, {TxtLT0Point35()});
    // Negative and its interpretation span this row and the below-quarter row, whose columns 2 and
    // 3 are marked as spanned: both of these TB Antigen outcomes lead to the same result.
    SetCell(noResponse, 2, bold, {span2 + TxtNegative()});
    SetCell(noResponse, 3, regular, {span2 + TxtMTuberculosisInfectionNotLikely(), TxtId216()});

    TBronticaRow& belowQuarter = newRow();
    SetCell(belowQuarter, 0, regular, {kRowSpanned});
    SetCell(belowQuarter, 1, regular, {TxtGE0Point35AndLT25PctOfNilValue(), TxtId221()});
    SetCell(belowQuarter, 2, regular, {kRowSpanned});
    SetCell(belowQuarter, 3, regular, {kRowSpanned});

    TBronticaRow& positive = newRow();
    SetCell(positive, 0, regular, {kRowSpanned});
    SetCell(positive, 1, regular, {TxtGE0Point35AndGE25PctOfNilValue(), TxtId223()});
    SetCell(positive, 2, bold, {TxtPositive()});
    SetCell(positive, 3, regular, {TxtMTuberculosisInfectionLikely(), TxtId225()});

    TBronticaRow& highNil = newRow();
    // The high-Nil row stands alone, with its own Nil cell.
    SetCell(highNil, 0, regular, {TxtGT8Point0()});
    SetCell(highNil, 1, regular, {TxtAny()});
    SetCell(highNil, 2, bold, {TxtIndeterminate()});
    SetCell(highNil, 3, regular,
            {TxtResultAreIndeterminateFor(), TxtTBAntigenResponsiveness(), TxtId229(), TxtId230()});
    return table;
}
