/*
 * Keeps the standard concentrations of a 4- or 8-point curve for the TB assay editions and lays
 * out the default plate. SetEightStandards sets the curve type, the standards per block, the
 * concentrations and the standard tile list together. ReloadConcentrations later picks the
 * concentrations by that curve type. The default layout is made from the standard and four-tube
 * tile lists. Each block it makes takes its name and number from the shared block counters and
 * advances them, so the blocks are numbered in the order they are made. This file also checks the
 * shape of blocks the user draws and turns the not-sampled texts into one form.
 */
#include "TTBBronticaDataBasePrivate.h"

#include "BlockCounters.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "KTCellBlockRectCombined.h"
#include "TStdPanel.h"

#include <algorithm>

namespace {
// The plate the default layout fills.
constexpr int kPlateColumns = 12;
// This is compared with the grid's row count less one.
constexpr int kPlateRows = 8;
// Wells of a subject: one half column.
constexpr int kHalfColumn = 4;
// The standards stand in the top halves of these columns.
constexpr int kFirstStandardColumn = 6;
constexpr int kSecondStandardColumn = 7;

// Lines of the block-shape messages.
const QString kInvalidBlock = QStringLiteral("      Invalid Block. Blocks must ");
const QString kShapeAndStart = QStringLiteral("have a Width of one and a Height of four");
const QString kStartLine = QStringLiteral("and Start on the First or Fourth row.");
const QString kShapeOnly = QStringLiteral("have a Width of one and a Height of four.");
const QString kStartOnly = QStringLiteral("  Start on the First or Fourth row.");
// A CR LF pair, so each part of a message shows on its own line.
const QString kLineBreak = QStringLiteral("\r\n");

bool isStandardColumn(int column)
{
    return column == kFirstStandardColumn || column == kSecondStandardColumn;
}
}

TTBBronticaDataBasePrivate::TTBBronticaDataBasePrivate()
    : m_concentrations(FourStandardConcentrations())
{
    // These are the four-standard settings; SetEightStandards changes the standards per block.
    m_standardReplicateBlocks = 2;
    m_wellsPerSubjectBlock = 4;
    m_standardsPerBlock = 4;
}

const TStdConcData& TTBBronticaDataBasePrivate::FourStandardConcentrations()
{
    // This is a function-local static, made on the first call and shared by every instance:
    // highest first, ending with zero.
    static const TStdConcData concentrations{4.0f, 1.0f, 0.25f, 0.0f};
    return concentrations;
}

const TStdConcData& TTBBronticaDataBasePrivate::EightStandardConcentrations()
{
    static const TStdConcData concentrations{8.0f, 4.0f, 2.0f, 1.0f, 0.5f, 0.25f, 0.125f, 0.0f};
    return concentrations;
}

bool TTBBronticaDataBasePrivate::ShowsLowStandardCV(int, int, double)
{
    // This always returns false, whatever the arguments.
    return false;
}

QString TTBBronticaDataBasePrivate::FormatCellText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // For example, " n\s " trims to "n\s", which matches "N\S" when case is ignored, so it becomes
    // TxtNS(). A blank text also becomes TxtNS().
    if (trimmed.isEmpty() || trimmed.compare(TxtNS(), Qt::CaseInsensitive) == 0
        || trimmed.compare(QStringLiteral("N\\S"), Qt::CaseInsensitive) == 0)
        return TxtNS();
    // The text is returned untrimmed.
    return text;
}

void TTBBronticaDataBasePrivate::BuildDefaultLayout(TBlockLayout& layout, QStringList&)
{
    // The layout is reset first, so an early return leaves it empty.
    layout = TBlockLayout();
    const int columns = ColCount() - 1;
    const int rows = RowCount() - 1;
    // The standards need columns 6 and 7; a subject needs eight rows.
    if (rows != kPlateRows || columns < kSecondStandardColumn)
        return;
    const TBRBlockPanelList& tubeTiles = *GetFourTubePanelList();
    // Eight standards also cover the lower halves of their columns.
    const bool standardsFillColumn = GetStdPanelList()->Count() > kHalfColumn;
    // Two blocks per column at most.
    layout.Subjects.reserve(2 * kPlateColumns);
    // Columns beyond 12 get no blocks.
    for (int column = 1; column <= std::min(columns, kPlateColumns); ++column) {
        for (int half = 0; half < 2; ++half) {
            // On a full plate, 12 columns times 2 halves gives 24 blocks. Two are standards,
            // leaving 22 subjects, or 20 when the lower halves of columns 6 and 7 are also taken
            // by the standards.
            if (isStandardColumn(column) && half == 0)
                layout.Standards.push_back(MakeLayoutStandard(column));
            else if (!isStandardColumn(column) || !standardsFillColumn)
                layout.Subjects.push_back(MakeLayoutSubject({column, kHalfColumn * half + 1}, 0, 1, tubeTiles));
        }
    }
    layout.Columns = columns;
    layout.Rows = rows;
}

void TTBBronticaDataBasePrivate::SetEightStandards(bool eightStandards)
{
    // ReloadConcentrations reads this value: 1 means eight standards, 0 means four.
    m_curveType = eightStandards ? 1 : 0;
    m_standardsPerBlock = eightStandards ? 8 : 4;
    m_concentrations.resize(static_cast<std::size_t>(m_standardsPerBlock));
    if (eightStandards)
        LoadStandardConcentrations8();
    else
        LoadStandardConcentrations4();
    // The standard tile list is switched last, after the concentrations.
    TStdPanel::SetBlockList(m_curveType);
}

bool TTBBronticaDataBasePrivate::ReadyToCalculate()
{
    // Needs a first subject block and at least two standard blocks.
    return m_samples.GetItem(0) != nullptr && m_standards.Count() >= 2;
}

std::unique_ptr<KTCellBlockBase> TTBBronticaDataBasePrivate::MakeLayoutStandard(int column)
{
    const TBRBlockPanelList& tiles = *GetStdPanelList();
    auto block = std::make_unique<KTCellBlockRectCombined>();
    // The standard gets one well per tile, from row 1 downward in the column.
    for (int k = 0; k < tiles.Count(); ++k)
        block->AddPointEx({column, k + 1}, *tiles.GetPanel(k));
    block->SetName(NextStandardName(), true);
    // The name is taken before the counter advances, so the next standard gets the next name.
    IncStandardCounter();
    return block;
}

std::unique_ptr<KTCellBlockBase> TTBBronticaDataBasePrivate::MakeLayoutSubject(const KTCellBlockElm& first,
                                                                               int columnStep, int rowStep,
                                                                               const TBRBlockPanelList& tiles)
{
    auto block = std::make_unique<KTCellBlockRectCombined>();
    block->CriteriaType = tiles.CriteriaType;
    // The fixed id is the counter value before it is advanced.
    block->SetFixedID(SampleCounter());
    for (int k = 0; k < tiles.Count(); ++k)
        block->AddPointEx({first.Col + k * columnStep, first.Row + k * rowStep}, *tiles.GetPanel(k));
    block->SetName(NextSampleName(), false);
    IncSampleCounter();
    return block;
}

TStdConcData& TTBBronticaDataBasePrivate::GetStandardConcentrations()
{
    return m_concentrations;
}

QString TTBBronticaDataBasePrivate::QcFailedText()
{
    return TxtWarningQCCriteriaNotMet();
}

bool TTBBronticaDataBasePrivate::ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed,
                                                        bool& standardAllowed)
{
    const QRect bounds = block.GetBounds();
    // QRect bounds are inclusive, so a difference of 3 between bottom and top means four rows.
    const bool shapeOk = bounds.left() == bounds.right() && bounds.bottom() - bounds.top() == 3;
    const bool startOk = bounds.top() == 1 || bounds.top() == 5;
    if (shapeOk && startOk) {
        // Both flags are set on success. On failure they are not written, so they keep whatever
        // values the caller passed in.
        subjectAllowed = true;
        standardAllowed = true;
        return true;
    }
    // If both the shape and the start are wrong, the message names both. If only the start is
    // right, it names the shape; if only the shape is right, it names the start row.
    if (!shapeOk && !startOk)
        ShowError(kInvalidBlock + kLineBreak + kShapeAndStart + kLineBreak + kStartLine);
    else if (startOk)
        ShowError(kInvalidBlock + kLineBreak + kShapeOnly);
    else
        ShowError(kInvalidBlock + kLineBreak + kStartOnly);
    return false;
}

void TTBBronticaDataBasePrivate::LoadStandardConcentrations4()
{
    m_concentrations = FourStandardConcentrations();
}

void TTBBronticaDataBasePrivate::LoadStandardConcentrations8()
{
    m_concentrations = EightStandardConcentrations();
}

bool TTBBronticaDataBasePrivate::IsValueAtLeastLimit(double value)
{
    return value >= 1.2;
}

bool TTBBronticaDataBasePrivate::QueryTrue()
{
    return true;
}

bool TTBBronticaDataBasePrivate::IsLowStandard3(int i, int count)
{
    // For example, with count 4 the low standards are i = 1, 2 and 3.
    return i == count - 1 || i == count - 2 || i == count - 3;
}

void TTBBronticaDataBasePrivate::ReloadConcentrations()
{
    // Curve type 1 loads eight concentrations; any other value loads four.
    if (m_curveType == 1)
        LoadStandardConcentrations8();
    else
        LoadStandardConcentrations4();
}
