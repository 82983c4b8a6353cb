#include "Calculation.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "KTCells.h"
#include "NumberText.h"
#include "PlateNumberText.h"
#include "SystemLocale.h"
#include "TBronticaConfigManager.h"
#include "TBronticaData.h"
#include "TGridCells.h"
#include "TLinearRegression.h"

#include <cmath>
#include <limits>

namespace Calculation {

namespace {
// A concentration needs no more decimals than a single-precision value holds.
constexpr int kConcentrationDigits = 7;
constexpr int kMinConcentrationDecimals = 2;
// Result columns of a subject: its tubes come first, and only they carry
// values that may not be numbers.
constexpr int kResultColumns = 9;
constexpr int kTubeColumns = 4;
// The plate washing note is due above this mean OD of the zero standard.
constexpr double kWashLimit = 0.15;
// Rows of the zero standard in the standards table, per curve type.
constexpr int kZeroStandardRow4 = 4;
constexpr int kZeroStandardRow8 = 8;
constexpr int kMeanColumn = 2;

const QString kNonNumericMark = QStringLiteral("#");
const QString kOverRangeMark = QStringLiteral("\u00B6");
const QString kStarMark = QStringLiteral("*");
const QString kLineEnd = QStringLiteral("\r\n");
}

QString ConcentrationText(float concentration)
{
    if (concentration == -1.0f)
        return QString();
    // The fewest decimals whose text reads back as the same single-precision value.
    const double value = double(concentration);
    int decimals = kMinConcentrationDecimals;
    while (decimals < kConcentrationDigits && float(QString::number(value, 'f', decimals).toDouble()) != concentration)
        ++decimals;
    return SystemLocale::current().toString(value, 'f', decimals);
}

QString FigureText(double value, int decimals)
{
    const QString text = FormatFixed(value, 9, decimals);
    return text.isEmpty() ? TxtNA() : text;
}

QString CorrelationText(double value)
{
    return std::isfinite(value) ? FormatRounded(value) : TxtNA();
}

double SlopeOf(const TLinearRegression& regression)
{
    if (!(regression.VarX() != 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return regression.Slope();
}

double InterceptOf(const TLinearRegression& regression)
{
    if (!(regression.VarX() != 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return regression.Intercept();
}

ResultMarks FillSubjectResults(TBronticaData& edition, TGridCells& grid, int labelColumns)
{
    ResultMarks marks;
    const KTCells& subjects = edition.Samples();
    for (int i = 0; i < subjects.Count() && i + 1 < grid.RowCount(); ++i) {
        const KTCellBlockBase* block = subjects.GetItem(i);
        if (!block)
            break;
        const int row = i + 1;
        if (labelColumns > 0)
            grid.SetCell(0, row, block->Name);
        for (int k = 0; k < kResultColumns && labelColumns + k < grid.ColCount(); ++k) {
            QString text = block->GetPointText(k);
            // The calculation kept the other marks with the result.
            const std::uint8_t pointMarks = block->GetPointMarks(k);
            // Only a tube's own well can hold a text that is not a number.
            const bool nonNumeric = k < kTubeColumns && k < block->PointCount()
                && block->GetValueStatus(k) == WellStatus::NotANumber;
            if (nonNumeric) {
                text += kNonNumericMark;
                marks.NonNumeric = true;
            } else if (pointMarks & ResultMark::OverRange) {
                text += kOverRangeMark;
                marks.OverRange = true;
            }
            if (pointMarks & ResultMark::Starred)
                marks.Starred = true;
            grid.SetCell(labelColumns + k, row, text);
        }
    }
    return marks;
}

QString ResultFootnote(const ResultMarks& marks)
{
    QString note;
    if (marks.Starred)
        note = kStarMark + QLatin1Char(' ') + TxtWarningThisResultCouldBe() + kLineEnd + TxtResults306() + kLineEnd;
    if (marks.NonNumeric)
        note += kNonNumericMark + QLatin1Char(' ') + TxtNonNumericalODValueEntered() + kLineEnd;
    if (marks.OverRange)
        note += kOverRangeMark + QLatin1Char(' ') + TxtODResultedInIUML();
    return note;
}

bool PlateWashingNoteDue(const TGridCells& standardsTable, int curveType)
{
    int row = 0;
    if (curveType == 0) {
        row = kZeroStandardRow4;
    } else if (curveType == 1) {
        row = kZeroStandardRow8;
    } else {
        ShowError(QStringLiteral("ShouldShowPlateWashingStr(): Invalid curve type."));
        return false;
    }
    double mean = 0.0;
    if (!ReadSystemNumber(standardsTable.Cell(kMeanColumn, row), mean))
        return false;
    return TBronticaConfigManager::IsPlateWashingCheckEnabled() && mean > kWashLimit;
}

}
