/*
 * Holds one criteria edition's plate: a matrix of raw cell texts shared copy-on-write between data
 * sets, the plate extents, and the lists of standard and subject blocks. Plate text arrives from
 * the clipboard or a string grid and is cut into eight lines of tokens. Tokens that read as
 * numbers are rounded to three decimals, and everything is staged before it replaces any matrix
 * cell. Layouts fill the block lists, and LoadAllBlockValues copies grid values into the blocks.
 * FitStandardCurve then fills the standards table, feeds the regression and calculates the
 * subjects. Threshold tests compare values as scaled 64-bit integers rather than as doubles.
 */
#include "TBronticaData.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "NumberText.h"
#include "PlateNumberText.h"
#include "SystemLocale.h"
#include "TGridCells.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TWideLineList.h"

#include <QMimeData>

#include <algorithm>
#include <cmath>

namespace {
// A plate reader's text: one line per plate row.
constexpr int kPlateTextLines = 8;
// Values collected per standard at most.
constexpr int kMaxStandardValues = 22;
// Colour of the curve points in the chart (blue).
constexpr TColor kCurvePointColour = 0xFF0000;
// Added to a mean OD before it is shown, so that a mean just below a
// rounding boundary through binary representation still rounds up.
constexpr double kMeanDisplayNudge = 1e-10;

TBronticaData::TLayoutFileReader& layoutFileReader()
{
    // One reader serves every data set; SetLayoutFileReader replaces it and ApplyOrientationLayout
    // calls it.
    static TBronticaData::TLayoutFileReader reader;
    return reader;
}

// Calls f with each token of one plate text line, cut at every TAB (and comma
// when commas separate values) and at the end of the line.
template <class F>
void forEachToken(QStringView line, bool commaSeparates, F f)
{
    // Example with commas separating: "1.2\t3,4" gives "1.2", "3" and "4". A trailing separator
    // gives a final empty token, and an empty line still gives one empty token, so the count is
    // always the number of separators plus one.
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\t') || (commaSeparates && c == QLatin1Char(','))) {
            f(line.mid(start, i - start));
            start = i + 1;
        }
    }
    f(line.mid(start));
}

std::vector<QStringView> splitTokens(QStringView line, bool commaSeparates)
{
    std::vector<QStringView> tokens;
    // One more than a full row, so a line with a single surplus token still fits the reserved
    // space.
    tokens.reserve(TBronticaData::kRawColumns + 1);
    forEachToken(line, commaSeparates, [&tokens](QStringView token) { tokens.push_back(token); });
    return tokens;
}

// The token rounded half up to exactly 3 decimals in the regional format
// when it reads as a number, first with "." as decimal separator, then with
// the regional one; empty when it is no number (or too long to round).
QString roundedNumber(QStringView token, QChar decimal)
{
    constexpr int kStoredDecimals = 3;
    const QStringView trimmed = token.trimmed();
    // A reader's plain decimals (nearly every token) are rounded straight
    // from their digits; other forms are read first.
    QString rounded;
    // The two separators are tried in turn, "." first; the first one under which the token reads
    // as a plain decimal decides the rounding.
    if (RoundPlainDecimalText(trimmed, QLatin1Char('.'), kStoredDecimals, rounded)
        || RoundPlainDecimalText(trimmed, decimal, kStoredDecimals, rounded))
        return rounded;
    double value = 0.0;
    QChar textSeparator;
    // ReadNumberText only picks the separator under which the token reads; the rounding itself is
    // done on the text, and value is not used further.
    if (ReadNumberText(trimmed, QLatin1Char('.'), value))
        textSeparator = QLatin1Char('.');
    else if (ReadNumberText(trimmed, decimal, value))
        textSeparator = decimal;
    else
        return QString();
    try {
        return RoundDecimalText(trimmed, textSeparator, kStoredDecimals);
    } catch (const BronticaError&) {
        return QString();
    }
}

void ensureTableSize(TStringGridData& table, int columns, int rows)
{
    // The table is only ever grown: columns and rows already present keep their texts.
    while (table.size() < columns)
        table.append(QStringList());
    for (QStringList& column : table) {
        while (column.size() < rows)
            column.append(QString());
    }
}

// Fixed notation, or "N/A" for a value that is not finite.
QString fixedOrNA(double value, int decimals)
{
    const QString text = FormatFixed(value, 7, decimals);
    return text.isEmpty() ? TxtNA() : text;
}
}

TBronticaData::TBronticaData() = default;

TBronticaData::~TBronticaData() = default;

void TBronticaData::Initialise()
{
    SetEightStandards(DefaultEightStandards());
}

int TBronticaData::ApplyOrientationLayout(const QString& fileName, TBlockLayout& layout,
                                          QStringList& columnCaptions, QStringList& rowCaptions)
{
    // Throws when no reader has been installed through SetLayoutFileReader.
    if (!layoutFileReader())
        throw EInternalError(QStringLiteral("TBronticaData.ApplyOrientationLayout(): No layout file reader."));
    return layoutFileReader()(fileName, layout, columnCaptions, rowCaptions);
}

bool TBronticaData::CVAcceptable(int, double cv)
{
    // The limit is strict: a CV of exactly 15.0 percent fails, and so does a CV that is not a
    // number.
    return cv < 15.0;
}

QString TBronticaData::StandardResultText(int, const QString& text)
{
    return text;
}

TBronticaData* TBronticaData::GetCurrentCriteria()
{
    // A single edition stands for itself; the combined set overrides this to pick one of its
    // editions.
    return this;
}

QString TBronticaData::OverRangeText()
{
    return QString();
}

void TBronticaData::SetColCount(int count)
{
    m_colCount = count;
}

void TBronticaData::SetRowCount(int count)
{
    m_rowCount = count;
}

void TBronticaData::SetEightStandards(bool)
{
}

bool TBronticaData::LoadFromClipboardData(const QMimeData* dataObject)
{
    // Text data goes straight to the text reader. Otherwise the raw cells are emptied and false is
    // returned in both branches, because ClearCells has just set m_ok to true and each branch sets
    // it false again.
    if (dataObject && dataObject->hasText())
        return LoadFromClipboardText(dataObject->text());
    PrepareRawCells();
    if (!dataObject) {
        ShowError(QStringLiteral("dataObj = nil"));
        m_ok = false;
    } else if (m_ok) {
        ShowError(TxtInvalidDataOnClipboardData());
        m_ok = false;
    }
    return m_ok;
}

bool TBronticaData::LoadFromClipboardText(const QString& text)
{
    // Emptying comes first, so a text that fails to parse leaves the cells empty and the extents
    // at 0.
    PrepareRawCells();
    // A ninth line already makes the text no plate; the rest is not read.
    m_ok = ParseRawLines(TWideLineList::SplitLineViews(text, kPlateTextLines + 1));
    return m_ok;
}

// Plate extents when there are none yet, and every raw text emptied.
void TBronticaData::PrepareRawCells()
{
    // With extents beyond the matrix, the area to empty becomes the full raw width and the eight
    // text lines. ClearCells then sets both extents to 0 until a parse sets them again.
    if (!HasValidExtents()) {
        SetColCount(kRawColumns);
        SetRowCount(kPlateTextLines);
    }
    ClearCells();
}

bool TBronticaData::LoadFromStringGridData(const TStringGridData& gridData)
{
    // The cells carry their TABs; a row's cells joined make a plate text
    // line, cut again at those TABs alone.
    QStringList lines;
    // Example: the cells "0.1\t" and "0.2" join to "0.1\t0.2", which gives two tokens. Commas
    // never separate here, whatever the regional separator is.
    for (const QStringList& row : gridData)
        lines.append(row.join(QString()));
    // No PrepareRawCells runs on this path, so cells past a line's tokens keep their earlier
    // texts; a grid of other than eight rows fails.
    m_ok = parsePlateLines(std::vector<QStringView>(lines.cbegin(), lines.cend()), false);
    return m_ok;
}

int TBronticaData::StdCount()
{
    return static_cast<int>(GetStandardConcentrations().size());
}

bool TBronticaData::FitStandardCurve(TPointSeries& series, TLinearRegression& regression, TStringGridData& table)
{
    bool result = true;
    const int n = StdCount();
    // Column 0 and row 0 are left to the caller; standard i fills row i + 1 of columns 1 (mean), 2
    // (CV) and 3 (pass or fail).
    ensureTableSize(table, 4, n + 1);
    for (int i = 0; i < n; ++i) {
        double mean = 0.0;
        double sd = 0.0;
        // okI is false when a replicate is missing or was not read as a number; mean and sd are
        // still computed from what was collected.
        const bool okI = StandardMeanSD(i, m_standards, mean, sd);
        double x = 0.0;
        double y = 0.0;
        // CurvePoint decides whether and where the standard enters the regression; the table row
        // is filled either way.
        if (CurvePoint(i, mean, x, y)) {
            regression.Add(x, y);
            series.AddXY(x, y, QString(), kCurvePointColour);
        }
        // Example: a mean of 0.6 shows as "0.600"; a standard whose values were not all OK shows
        // N/A whatever its mean came out as.
        table[1][i + 1] = okI ? fixedOrNA(mean + kMeanDisplayNudge, 3) : TxtNA();
        if (IsLowStandard(i, n)) {
            // Low standards: every readable replicate is checked on its own.
            bool anyFail = false;
            // The loop stops at n blocks as well as at the list's end, and the first failing
            // replicate is enough to fail the standard.
            for (int j = 0; j < n && j < m_standards.Count(); ++j) {
                if (m_standards.GetItem(j)->GetValueStatus(i) == WellStatus::Number
                    && !StandardQcOk(j, i, m_standards, mean, sd)) {
                    anyFail = true;
                    break;
                }
            }
            // Coefficient of variation in percent.
            table[2][i + 1] = ShowsLowStandardCV(i, n, mean) ? fixedOrNA(sd / mean * 100.0, 1) : TxtNA();
            // Low standards get StandardResultText applied to both outcomes; the other standards
            // show the plain pass or fail text.
            if (anyFail || !okI) {
                table[3][i + 1] = StandardResultText(i, TxtFail());
                result = false;
            } else {
                table[3][i + 1] = StandardResultText(i, TxtPass());
            }
        } else {
            // The -1 asks for a check of the standard as a whole rather than of one replicate;
            // CVAcceptable is consulted only when that check passed.
            bool passOk = StandardQcOk(-1, i, m_standards, mean, sd);
            // Coefficient of variation in percent.
            const double cv = sd / mean * 100.0;
            // Example: replicates 0.5 and 0.7 give mean 0.6, sd 0.141 and a CV of 23.6, shown as
            // "23.6" and failing the 15 percent limit. A mean of 0 gives a CV that is not finite,
            // shown as N/A.
            table[2][i + 1] = fixedOrNA(cv, 1);
            if (passOk)
                passOk = CVAcceptable(i, cv);
            if (okI && passOk) {
                table[3][i + 1] = TxtPass();
            } else {
                table[3][i + 1] = TxtFail();
                result = false;
            }
        }
    }
    // A failed correlation fails the run but leaves each row's own pass or fail text as written.
    if (!CorrelationOk(regression.Correlation()))
        result = false;
    if (result) {
        // Any standard well that was not read as a number fails the run.
        for (int j = 0; j < n && j < m_standards.Count() && result; ++j) {
            for (const TWellValue& value : m_standards.GetItem(j)->Values) {
                if (value.Status != WellStatus::Number) {
                    result = false;
                    break;
                }
            }
        }
    }
    // Subjects are calculated even when the run failed; only the returned flag carries the
    // failure.
    CalculateSubjectResults(regression, m_samples);
    return result;
}

void TBronticaData::FreeAllBlocks()
{
    m_standards.Clear(true);
    m_samples.Clear(true);
}

QString TBronticaData::ColumnHeader(int i)
{
    return ResultColumnHeader(i);
}

void TBronticaData::ApplyLayout(bool fromFile, const QString& fileName, TBlockLayout& layout,
                                QStringList& columnCaptions, QStringList& rowCaptions)
{
    if (!fromFile) {
        // Without a file, the default layout fills the layout and the column captions; the row
        // captions are left as they came in.
        BuildDefaultLayout(layout, columnCaptions);
        return;
    }
    const int count = ApplyOrientationLayout(fileName, layout, columnCaptions, rowCaptions);
    // Captions from the file win. Only when the file gave none are count captions made from
    // InputColumnHeader, count being the reader's return value.
    if (columnCaptions.isEmpty()) {
        for (int i = 0; i < count; ++i)
            columnCaptions.append(InputColumnHeader(i));
    }
}

int TBronticaData::DefaultLayoutSubjectCount()
{
    // The layout is built on the whole plate and thrown away; the extents
    // and the name counters it used are put back however it ends.
    struct Kept
    {
        // data must stay the first member, because the other members read it in their
        // initialisers, which run in declaration order.
        TBronticaData& data;
        int colCount = data.m_colCount;
        int rowCount = data.m_rowCount;
        int sampleCounter = SampleCounter();
        int standardCounter = StandardCounter();
        // The destructor runs on return and also when BuildDefaultLayout throws, so the extents
        // and counters come back in both cases.
        ~Kept()
        {
            data.m_colCount = colCount;
            data.m_rowCount = rowCount;
            SetNameCounters(sampleCounter, standardCounter);
        }
    } kept{*this};
    // The layout is built on the full raw width and height rather than on the loaded plate's
    // extents.
    m_colCount = kRawColumns;
    m_rowCount = kRawRows;
    TBlockLayout layout;
    QStringList columnCaptions;
    BuildDefaultLayout(layout, columnCaptions);
    // The layout and its blocks go away with the local TBlockLayout; only the subject count is
    // kept.
    return int(layout.Subjects.size());
}

TBlockLayout TBronticaData::LayOutBlocks(bool fromFile, const QString& fileName, QStringList& columnCaptions,
                                         QStringList& rowCaptions)
{
    TBlockLayout layout;
    ApplyLayout(fromFile, fileName, layout, columnCaptions, rowCaptions);
    // Blocks are moved into this set's lists, which own them from here on. The vectors are cleared
    // afterwards, so the returned layout carries its other data but no moved-from entries.
    for (auto& block : layout.Standards)
        Standards().Add(std::move(block));
    for (auto& block : layout.Subjects)
        Samples().Add(std::move(block));
    layout.Standards.clear();
    layout.Subjects.clear();
    return layout;
}

bool TBronticaData::DefaultEightStandards()
{
    return false;
}

bool TBronticaData::HasNegativeRawValue()
{
    // Extents count the heading column and row, hence the minus one; texts that do not read as
    // numbers are skipped.
    const int columns = std::min(m_colCount - 1, kRawColumns);
    const int rows = std::min(m_rowCount - 1, kRawRows);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            double value = 0.0;
            if (ReadSystemNumber((*m_rawData)[c][r], value) && value < 0.0)
                return true;
        }
    }
    return false;
}

bool TBronticaData::HasSamples()
{
    return !m_samples.IsEmpty();
}

bool TBronticaData::HasEnoughCols()
{
    // Example: colCount 13 gives 12 well columns once the heading column is taken off, which is
    // enough for a minimum of 12 but not of 13.
    return m_colCount - 1 >= m_minimumColumns;
}

int TBronticaData::MaxUsedCol()
{
    return std::max(MaxCol(m_samples), MaxCol(m_standards));
}

int TBronticaData::MaxCol(const KTCells& blocks)
{
    // Stays -1 when no block has any well, so MaxUsedCol of an empty plate is -1.
    int highest = -1;
    for (const KTCellBlockBase* block : blocks) {
        for (const KTCellBlockElm& well : block->GetPoints())
            highest = std::max(highest, well.Col);
    }
    return highest;
}

void TBronticaData::LoadAllBlockValues(const TGridCells& grid)
{
    // Subjects are loaded before standards; each block reads its own wells from the grid.
    for (KTCellBlockBase* block : m_samples)
        block->LoadValues(grid);
    for (KTCellBlockBase* block : m_standards)
        block->LoadValues(grid);
}

void TBronticaData::ClearStandards()
{
    m_standards.Clear(true);
}

void TBronticaData::ClearSamples()
{
    m_samples.Clear(true);
}

void TBronticaData::ClearRawData()
{
    // A new empty matrix replaces the pointer, so other data sets that shared the old one keep
    // their texts.
    m_ok = true;
    m_rawData = std::make_shared<TRawMatrix>();
}

KTCellBlockBase* TBronticaData::FindBlockAt(const KTCellBlockElm& well) const
{
    // Standards are searched first; a well held by both lists is reported as the standard's.
    if (KTCellBlockBase* block = m_standards.FindBlockAt(well))
        return block;
    return m_samples.FindBlockAt(well);
}

bool TBronticaData::CanFitCurve()
{
    if (!ReadyToCalculate())
        return false;
    const TStdConcData& concentrations = GetStandardConcentrations();
    // An empty concentration list passes this test; a single negative concentration fails it.
    return std::all_of(concentrations.begin(), concentrations.end(), [](float c) { return c >= 0.0f; });
}

bool TBronticaData::StandardMeanSD(int i, const KTCells& standards, double& mean, double& sd) const
{
    bool ok = true;
    std::vector<double> values;
    values.reserve(kMaxStandardValues);
    for (const KTCellBlockBase* block : standards) {
        // Blocks with too few values, and any negative i, are left out without affecting ok.
        if (static_cast<int>(block->Values.size()) <= i || i < 0)
            continue;
        const TWellValue& well = block->Values[i];
        // An unsampled well makes the result not OK and adds nothing. Other statuses that are not
        // numbers also make it not OK, but their Value still counts towards the mean.
        if (well.Status == WellStatus::NotSampled) {
            ok = false;
            continue;
        }
        if (well.Status != WellStatus::Number)
            ok = false;
        // Beyond 22 values the rest are left out of the mean, though their status still affects
        // ok.
        if (static_cast<int>(values.size()) < kMaxStandardValues)
            values.push_back(well.Value);
    }
    mean = 0.0;
    sd = 0.0;
    // With no values, mean and sd stay 0 and false is returned whatever ok says.
    if (values.empty())
        return false;
    // With one value, that value is the mean and sd stays 0, since n - 1 would be 0.
    if (values.size() == 1) {
        mean = values.front();
        return ok;
    }
    double sum = 0.0;
    for (double v : values)
        sum += v;
    mean = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    // Sample standard deviation (divisor n - 1).
    sd = std::sqrt(squares / static_cast<double>(values.size() - 1));
    return ok;
}

bool TBronticaData::CorrelationOk(double r) const
{
    // A correlation that is not a number (the rounding noise of a flat curve
    // can make it one) is never accepted.
    if (!std::isfinite(r))
        return false;
    const int decimals = GetDefaultDecimals();
    const double rounded = RoundToDefaultDecimals(r);
    const int scale = static_cast<int>(std::lround(std::pow(10.0, decimals)));
    // Example with 4 default decimals: scale is 10000 and limit is 9800; r = 0.98 becomes 9800 and
    // passes, while 0.9799 becomes 9799 and fails.
    const int limit = static_cast<int>(std::lround(std::pow(10.0, decimals - 2))) * 98;
    // Accepted when R(r rounded, 100) is at least 98.
    const bool limitAtMostR = IsLessOrEqual(limit, scale, rounded);
    return limitAtMostR;
}

QString TBronticaData::FormatResultValue(const QString& text, bool& ok) const
{
    double value = 0.0;
    // Only texts that read as numbers are checked; other texts, and values within range, come back
    // unchanged with ok untouched.
    if (ReadSystemNumber(text, value) && std::fabs(value) > kMaxResultValue) {
        ok = false;
        return QStringLiteral("ERR");
    }
    return text;
}

bool TBronticaData::ParseRawLines(const std::vector<QStringView>& lines)
{
    // Commas separate values only where they cannot be the decimal separator.
    return parsePlateLines(lines, SystemLocale::decimalSeparator() != QLatin1Char(','));
}

bool TBronticaData::parsePlateLines(const std::vector<QStringView>& lines, bool commaSeparates)
{
    const QChar decimal = SystemLocale::decimalSeparator();
    // Every text is made before any is stored, so a failure leaves the matrix as it was.
    std::array<std::array<QString, kRawColumns>, kPlateTextLines> staged;
    std::array<int, kPlateTextLines> tokenCounts{};
    // Exactly eight lines are needed; the loop stops at the first line with too many tokens.
    bool fits = lines.size() == kPlateTextLines;
    for (int r = 0; fits && r < kPlateTextLines; ++r) {
        int& k = tokenCounts[r];
        forEachToken(lines[r], commaSeparates, [&](QStringView token) {
            // Tokens past the raw width are still counted, so an overlong line is detected, but
            // they are never staged.
            if (k < kRawColumns) {
                QString number = roundedNumber(token, decimal);
                // A token that is no number is stored through FormatCellText rather than dropped.
                staged[r][k] = number.isEmpty() ? FormatCellText(token.toString()) : std::move(number);
            }
            ++k;
        });
        fits = k <= kRawColumns;
    }
    if (!fits) {
        ShowError(TxtBadArraySize());
        m_ok = false;
        return false;
    }
    // WritableRawData makes a private copy first when the matrix is shared, so other data sets do
    // not see the new texts.
    TRawMatrix& raw = WritableRawData();
    for (int r = 0; r < kPlateTextLines; ++r) {
        // Only the cells of each line's own tokens are written; cells to the right of a shorter
        // line keep what they held.
        for (int k = 0; k < tokenCounts[r]; ++k)
            raw[k][r] = std::move(staged[r][k]);
    }
    // The first line's token count sets the column extent, plus one for the heading column: 12
    // tokens give 13 columns.
    SetColCount(tokenCounts.front() + 1);
    SetRowCount(kRawRows);
    return true;
}

bool TBronticaData::ParseRawLines(const QStringList& lines)
{
    return ParseRawLines(std::vector<QStringView>(lines.cbegin(), lines.cend()));
}

std::vector<QStringView> TBronticaData::SplitPlateLine(QStringView line)
{
    return splitTokens(line, SystemLocale::decimalSeparator() != QLatin1Char(','));
}

void TBronticaData::CopyRawDataToGrid(TGridCells& grid) const
{
    // Throws TCustomInvalidExtentsException when an extent is beyond the matrix.
    if (!HasValidExtents())
        throw TCustomInvalidExtentsException(QStringLiteral("Invalid Extents"));
    grid.SetColCount(m_colCount);
    grid.SetRowCount(m_rowCount);
    // Grid column 0 and row 0 are the headings and are not written; raw cell (c, r) goes to grid
    // cell (c + 1, r + 1).
    for (int c = 0; c < m_colCount - 1; ++c) {
        for (int r = 0; r < m_rowCount - 1; ++r)
            grid.SetCell(c + 1, r + 1, (*m_rawData)[c][r]);
    }
}

bool TBronticaData::HasValidExtents() const
{
    // Only upper bounds are checked, so extents of 0 count as valid.
    return m_colCount <= kRawColumns && m_rowCount <= kRawRows;
}

void TBronticaData::ClearCells()
{
    m_ok = true;
    // Clamping keeps both loops inside the matrix whatever the extents were.
    const int columns = std::clamp(m_colCount, 0, kRawColumns);
    const int rows = std::clamp(m_rowCount, 0, kRawRows);
    if (m_rawData.use_count() > 1) {
        // Shared: a new matrix that keeps only the texts outside the extents,
        // rather than a copy of every text that is then emptied.
        auto cleared = std::make_shared<TRawMatrix>();
        for (int c = 0; c < kRawColumns; ++c) {
            for (int r = 0; r < kRawRows; ++r) {
                if (c >= columns || r >= rows)
                    (*cleared)[c][r] = (*m_rawData)[c][r];
            }
        }
        m_rawData = std::move(cleared);
    } else {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r)
                (*m_rawData)[c][r].clear();
        }
    }
    // The extents go to 0 afterwards; a successful parse sets them again.
    m_colCount = 0;
    m_rowCount = 0;
}

QString TBronticaData::StarredPositiveText() const
{
    return SystemLocale::current().toUpper(TxtPositive()) + QLatin1Char('*');
}

std::int64_t TBronticaData::FixedPoint(double value, int scale)
{
    // value x scale to the nearest integer, ties to even; kept inside 64 bits.
    constexpr double kLimit = 9.0e18;
    // NaN maps to 0 here; the comparison helpers catch NaN first, so it is never compared as 0.
    if (std::isnan(value))
        return 0;
    // Clamping to plus or minus 9e18 keeps llrint inside the int64 range; ties go to even under
    // the default rounding mode.
    const double scaled = std::clamp(value * static_cast<double>(scale), -kLimit, kLimit);
    return static_cast<std::int64_t>(std::llrint(scaled));
}

namespace {
template <class Compare>
bool compareFixed(int limit, int scale, double value, Compare compare)
{
    // NaN makes every comparison false, the Not variants included, so for NaN IsNotGreater is not
    // the negation of IsGreater.
    if (std::isnan(value))
        return false;
    return compare(static_cast<std::int64_t>(limit), TBronticaData::FixedPoint(value, scale));
}
}

bool TBronticaData::IsGreater(int limit, int scale, double value)
{
    return compareFixed(limit, scale, value, [](std::int64_t l, std::int64_t r) { return l > r; });
}

bool TBronticaData::IsLess(int limit, int scale, double value)
{
    return compareFixed(limit, scale, value, [](std::int64_t l, std::int64_t r) { return l < r; });
}

bool TBronticaData::IsGreaterOrEqual(int limit, int scale, double value)
{
    return compareFixed(limit, scale, value, [](std::int64_t l, std::int64_t r) { return l >= r; });
}

bool TBronticaData::IsLessOrEqual(int limit, int scale, double value)
{
    return compareFixed(limit, scale, value, [](std::int64_t l, std::int64_t r) { return l <= r; });
}

bool TBronticaData::IsNotGreaterOrEqual(int limit, int scale, double value)
{
    return compareFixed(limit, scale, value, [](std::int64_t l, std::int64_t r) { return !(l >= r); });
}

bool TBronticaData::IsNotGreater(int limit, int scale, double value)
{
    return compareFixed(limit, scale, value, [](std::int64_t l, std::int64_t r) { return !(l > r); });
}

void TBronticaData::SetLayoutFileReader(TLayoutFileReader reader)
{
    layoutFileReader() = std::move(reader);
}

bool TBronticaData::HasLayoutFileReader()
{
    return static_cast<bool>(layoutFileReader());
}

void TBronticaData::ReferToBlocksOf(TBronticaData& owner)
{
    // The lists are emptied before they refer to the owner's lists, which hold the blocks from
    // then on.
    m_standards.Clear(true);
    m_samples.Clear(true);
    m_standards.ReferTo(owner.m_standards);
    m_samples.ReferTo(owner.m_samples);
}

QString TBronticaData::RawData(int c, int r) const
{
    // Out-of-range positions read as an empty text rather than throwing.
    if (c < 0 || c >= kRawColumns || r < 0 || r >= kRawRows)
        return QString();
    return (*m_rawData)[c][r];
}

void TBronticaData::SetRawData(int c, int r, const QString& text)
{
    // Out-of-range writes are ignored; in-range writes go through WritableRawData, so a shared
    // matrix is copied first.
    if (c < 0 || c >= kRawColumns || r < 0 || r >= kRawRows)
        return;
    WritableRawData()[c][r] = text;
}

void TBronticaData::CopyRawDataFrom(const TBronticaData& source)
{
    // The matrix is shared, not copied; m_ok follows the source, so a failed load is handed on as
    // failed.
    m_rawData = source.m_rawData;
    m_ok = source.m_ok;
}

TBronticaData::TRawMatrix& TBronticaData::WritableRawData()
{
    // Copy-on-write: while another data set holds the same matrix, this one takes a private copy
    // before any write.
    if (m_rawData.use_count() > 1)
        m_rawData = std::make_shared<TRawMatrix>(*m_rawData);
    return *m_rawData;
}
