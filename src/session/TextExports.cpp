#include "TextExports.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "KTCellBlockBase.h"
#include "NumberText.h"
#include "RunDetailsText.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"

namespace {
const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");
const QString kNonNumericMark = QStringLiteral("#");
const QString kOverRangeMark = QStringLiteral("\u00B6");
// The tube columns, the only ones whose wells can carry a non-numerical mark.
constexpr int kTubeColumns = 4;
// The standards table ends with the mean, % CV and QC result columns.
constexpr int kStatisticsColumns = 3;
// Plate columns of the plate grid (its column 0 holds the row headings).
constexpr int kPlateColumns = 12;

// Run number, run date and validity: the fields that open every row.
QString runFields(const RunSession& session)
{
    const RunDetails& details = session.Details();
    return details.RunNumber + kTab + ExportRunDateText(details.RunDate) + kTab +
           (session.RunValid ? TxtYes() : TxtNo());
}

// Which notes the results text ends with.
struct ResultNotes
{
    bool Starred = false;
    bool NonNumeric = false;
    bool OverRange = false;
};

// The result texts 0 to last of one subject, each after a TAB, with the
// marks of the results grid: "#" after a tube whose well was not a number;
// otherwise "¶" after a result its calculation found beyond the range; the
// last (result) column is never marked. The notes due are those the
// calculation kept with the results, whatever the language now.
QString subjectFields(const KTCellBlockBase& block, int last, int resultColumn, ResultNotes& notes)
{
    QString fields;
    for (int j = 0; j <= last; ++j) {
        const std::uint8_t marks = block.GetPointMarks(j);
        fields += kTab + block.GetPointText(j);
        if (marks & ResultMark::Starred)
            notes.Starred = true;
        if (j >= resultColumn)
            continue;
        // Only a well the block has is asked for its status.
        const bool notANumber = j < kTubeColumns && j < block.PointCount() &&
                                block.GetValueStatus(j) == WellStatus::NotANumber;
        if (notANumber) {
            fields += kNonNumericMark;
            notes.NonNumeric = true;
        } else if (marks & ResultMark::OverRange) {
            fields += kOverRangeMark;
            notes.OverRange = true;
        }
    }
    return fields;
}

QString resultNotesText(const ResultNotes& notes)
{
    QString text;
    if (notes.Starred)
        text += TxtAsterisk() + QLatin1Char(' ') + TxtWarningThisResultCouldBe() + TxtResults306() + kLineEnd;
    if (notes.NonNumeric)
        text += kNonNumericMark + QLatin1Char(' ') + TxtNonNumericalODValueEntered() + kLineEnd;
    if (notes.OverRange)
        text += kOverRangeMark + QLatin1Char(' ') + TxtODResultedInIUML() + kLineEnd;
    return text;
}

// The OD of well i of a standard block in the general number format; empty
// for a well the block does not have.
QString standardValueText(const KTCellBlockBase& block, int i)
{
    if (i < 0 || i >= block.PointCount() || i >= static_cast<int>(block.Values.size()))
        return QString();
    return FormatGeneralNumber(block.GetValue(i));
}

QString rawDataHeading(int standardBlocks)
{
    return TxtRunNumber() + kTab + TxtRunDate() + kTab + TxtValidTest() + kTab + TxtRawDataOD() +
           kTab.repeated(TBronticaData::kRawColumns) + TxtStd() + kTab + TxtRawDataOD() + kTab.repeated(standardBlocks) +
           TxtMean() + kTab + TxtPctCV() + kTab + TxtQCResult() + kTab + TxtCorrelationCoefficient() + kLineEnd;
}
}

QString ExportRunDateText(const QDate& date)
{
    const QChar separator = SystemLocale::dateSeparator();
    return date.toString(QStringLiteral("dd")) + separator + ShortMonthName(date.month()) + separator +
           date.toString(QStringLiteral("yyyy"));
}

QString BuildResultsExportText(RunSession& session)
{
    TBronticaCombinedData& data = session.Data();
    TBronticaData& edition = *data.GetCurrentCriteria();
    const int labelColumns = GetBlockLabelMode();
    int resultColumns = 0;
    int resultRows = 0;
    data.ResultGridSize(resultColumns, resultRows);
    const TTextGrid& grid = session.SubjectResults();

    QString text = GetRunDetailsText(session);
    if (labelColumns > 0)
        text += TxtSubjectID() + kTab;
    text += TxtRunNumber() + kTab + TxtRunDate() + kTab + TxtValidTest();
    for (int col = labelColumns; col < grid.ColCount(); ++col)
        text += kTab + grid.Cell(col, 0);
    text += kLineEnd;

    const QString fields = runFields(session);
    ResultNotes notes;
    // Subjects of an edition the calculation leaves out have no results: no
    // line may read as one (the run's validity before empty values).
    if (TBronticaCombinedData::CalculatesCriteria(edition.CriteriaType())) {
        for (const KTCellBlockBase* block : edition.Samples()) {
            if (labelColumns > 0)
                text += block->GetName() + kTab;
            text += fields;
            text += subjectFields(*block, resultColumns - labelColumns, resultColumns - 1, notes);
            text += kLineEnd;
        }
    }
    text += kLineEnd;
    return text + resultNotesText(notes);
}

QString BuildRawDataExportText(RunSession& session)
{
    const KTCells& standards = session.Data().Standards();
    const int standardBlocks = standards.Count();
    const int firstBlockPoints = standardBlocks > 0 ? standards.GetItem(0)->PointCount() : 0;
    const TTextGrid& plate = session.PlateGrid();
    const TTextGrid& table = session.StandardsTable();
    const int firstStatistic = table.ColCount() - kStatisticsColumns;
    // Rows carrying standards beyond the plate's eight still get a line.
    const int rowLimit = standardBlocks > 0 && firstBlockPoints > plate.RowCount() ? firstBlockPoints
                                                                                   : plate.RowCount();
    const QString fields = runFields(session);

    QString text = GetRunDetailsText(session) + rawDataHeading(standardBlocks);
    for (int row = 1; row < rowLimit; ++row) {
        QString line = fields + kTab;
        for (int col = 1; col <= kPlateColumns; ++col)
            line += plate.Cell(col, row) + kTab;
        const bool tableRow = row < table.RowCount();
        line += kTab + (tableRow ? table.Cell(0, row) : kTab) + kTab;
        if (firstBlockPoints < row) {
            line += kTab.repeated(standardBlocks);
        } else {
            for (const KTCellBlockBase* block : standards)
                line += standardValueText(*block, row - 1) + kTab;
        }
        if (tableRow) {
            line += table.Cell(firstStatistic, row) + kTab + table.Cell(firstStatistic + 1, row) + kTab +
                    table.Cell(firstStatistic + 2, row);
        } else {
            line += kTab;
        }
        if (row == 1)
            line += kTab + FormatRounded(session.Correlation);
        text += line + kLineEnd;
    }
    return text;
}
