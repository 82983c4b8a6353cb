/*
 * Stores a run's information as "label=value" lines in Header and turns grids into fixed-width
 * text rows. Fill writes the run details, curve figures, standard counts, grid sizes, prefix and
 * verdict caption through SetValue, then builds RawGrid and ResultGrid with FixedWidthRows.
 * GetRunDetails reads the details back through Value and ReadUserDate. Both lookups match on the
 * label texts taken in the constructor, so a record finds only lines written under the same
 * labels. SetValue replaces the first matching line rather than adding another, so calling Fill
 * twice on one record updates its lines in place.
 */
#include "TSystemInfo.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "NumberText.h"
#include "ProgramStrings.h"
#include "SystemLocale.h"
#include "TGridCells.h"
#include "WideStringTools.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMinColumnWidth = 6;
constexpr int kCurvePrecision = 9;
constexpr int kCurveDecimals = 7;

// Fixed notation with "." and exactly 7 decimals, the value first rounded to
// 9 significant digits; scientific notation when the integer part is longer.
QString curveFigureText(double value)
{
    // Values of 10^9 or more have over 9 integer digits and are written in 'E' form with 8
    // mantissa decimals, i.e. 9 significant digits: 2500000000 gives "2.50000000E+09".
    if (std::fabs(value) >= std::pow(10.0, kCurvePrecision))
        return QString::number(value, 'E', kCurvePrecision - 1);
    // QString::number ignores the regional settings, so the figure always has ".". The 9-digit
    // rounding comes first, so 12345.6789012 becomes 12345.6789 and then "12345.6789000": digits
    // past the ninth are zeros.
    const double significant = QString::number(value, 'g', kCurvePrecision).toDouble();
    return QString::number(significant, 'f', kCurveDecimals);
}
}

QString TSystemInfo::QcCaptionKey()
{
    // A fixed key, not a catalogue label, so the caption line is found under the same key whatever
    // the language.
    return QStringLiteral("qaResultsLa.Caption");
}

// One entry per TLabel before LabelCount, in the enum's order, because Label and Value index this
// array by the enum.
TSystemInfo::TSystemInfo()
    : Labels{TxtRunDate(),
             TxtRunNumber(),
             TxtKitBatchNumber(),
             TxtOperator(),
             TxtIntercept(),
             TxtSlope(),
             TxtCorrelationCoefficient(),
             LoadProgramString(ProgramString::StdCountKey),
             LoadProgramString(ProgramString::StdSizeKey),
             LoadProgramString(ProgramString::RawDataRowsKey),
             LoadProgramString(ProgramString::RawDataColsKey),
             LoadProgramString(ProgramString::ResultRowCountKey),
             LoadProgramString(ProgramString::ResultColCountKey),
             LoadProgramString(ProgramString::IdPrefixKey)}
{
}

QString TSystemInfo::Value(const QString& label) const
{
    // Linear scan that takes the first match; an empty result does not tell a missing label from
    // an empty value.
    for (const QString& line : Header) {
        if (NamePart(line) == label)
            return ValuePart(line);
    }
    return QString();
}

void TSystemInfo::SetValue(const QString& label, const QString& value)
{
    const QString line = label + QLatin1Char('=') + value;
    for (QString& existing : Header) {
        if (NamePart(existing) == label) {
            existing = line;
            return;
        }
    }
    // A fresh record gets its lines in the order they are first set, so after Fill they follow the
    // TLabel order and the caption key comes last.
    Header.append(line);
}

void TSystemInfo::Fill(TBronticaData* data, const TRunDetails& details, const TCurveFigures& curve,
                       const TGridCells& rawGrid, const TGridCells& resultGrid, const QString& qcCaption)
{
    Data = data;
    SetValue(RunDate, FormatUserDate(details.RunDate));
    SetValue(RunNumber, details.RunNumber);
    SetValue(KitBatchNumber, details.KitBatchNumber);
    SetValue(Operator, details.Operator);
    SetValue(Intercept, curveFigureText(curve.Intercept));
    SetValue(Slope, curveFigureText(curve.Slope));
    SetValue(CorrelationCoefficient, curveFigureText(curve.Correlation));
    // Without a data set both standard figures are written as 0. StdSize is taken from the first
    // standard only.
    const KTCellBlockBase* firstStandard = data ? data->Standards().GetItem(0) : nullptr;
    SetValue(StdCount, QString::number(data ? data->Standards().Count() : 0));
    SetValue(StdSize, QString::number(firstStandard ? firstStandard->PointCount() : 0));
    SetValue(RawDataRows, QString::number(rawGrid.RowCount()));
    SetValue(RawDataCols, QString::number(rawGrid.ColCount()));
    SetValue(ResultRowCount, QString::number(resultGrid.RowCount()));
    SetValue(ResultColCount, QString::number(resultGrid.ColCount()));
    SetValue(IdPrefix, GetSampleNamePrefix());
    SetValue(QcCaptionKey(), qcCaption);
    RawGrid = FixedWidthRows(rawGrid);
    ResultGrid = FixedWidthRows(resultGrid);
}

TRunDetails TSystemInfo::GetRunDetails() const
{
    TRunDetails details;
    details.RunDate = ReadUserDate(Value(RunDate));
    details.RunNumber = Value(RunNumber);
    details.KitBatchNumber = Value(KitBatchNumber);
    details.Operator = Value(Operator);
    return details;
}

TStringGridData TSystemInfo::FixedWidthRows(const TGridCells& grid)
{
    // The max with 0 keeps a negative column count from becoming a huge unsigned size. The widths
    // are found in a full first pass, so every row pads a column to the same width.
    std::vector<int> widths(static_cast<std::size_t>(std::max(grid.ColCount(), 0)), kMinColumnWidth);
    for (int c = 0; c < grid.ColCount(); ++c) {
        for (int r = 0; r < grid.RowCount(); ++r)
            widths[c] = std::max(widths[c], static_cast<int>(grid.Cell(c, r).size()));
    }
    TStringGridData rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c) {
            const QString text = grid.Cell(c, r);
            // Quoted cells and plain cells come out equally wide. In a column 9 wide, a header
            // becomes quote + 9 characters + quote (11) and a data cell is padded to 11.
            // leftJustified does not cut longer texts.
            if (r == 0 || c == 0)
                cells.append(QLatin1Char('"') + text.leftJustified(widths[c]) + QLatin1Char('"'));
            else
                cells.append(text.leftJustified(widths[c] + 2));
        }
        rows.append(cells);
    }
    return rows;
}

QDate TSystemInfo::ReadUserDate(const QString& text)
{
    const QChar separator = SystemLocale::dateSeparator();
    const QString normalised = ConvertFileDate(text, separator);
    // The format is built from the current regional separator, e.g. "dd/MM/yyyy" when it is "/".
    const QString format = QStringLiteral("dd") + separator + QStringLiteral("MM") + separator + QStringLiteral("yyyy");
    return QDate::fromString(normalised, format);
}
