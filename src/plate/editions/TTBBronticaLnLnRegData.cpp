#include "TTBBronticaLnLnRegData.h"

#include "BronticaCanvas.h"
#include "CatalogueGetters.h"
#include "PlateNumberText.h"
#include "ProgramStrings.h"
#include "SystemLocale.h"
#include "TCentsText.h"
#include "TLinearRegression.h"

#include <QScopeGuard>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {
// A replicate of a low standard may lie this many thousandths of an OD from
// the standard's mean.
constexpr int kReplicateDistance = 40;
// The highest coefficient of variation of standards 1 and 2, in thousandths.
constexpr int kMaxCoefficientOfVariation = 150;
// Share of the size of the regression's means (bounded by sqrt(mean XX mean
// YY)) within which the covariance is rounding noise: a curve of equal ln ODs
// leaves about 1e-16 of it there, any real curve about 1.
constexpr double kCovarianceNoise = 1e-12;
// Concentrations are rounded to hundredths.
const double kCent = std::pow(10.0, -2);
// Point size of the guides' criteria tables.
constexpr int kTableFontSize = 8;

const QString kErrText = QStringLiteral("ERR");

// Pixels to whole millimetres, rounded up.
int ceilMm(int pixels, int pxPerMm)
{
    return (pixels + pxPerMm - 1) / std::max(1, pxPerMm);
}
}

bool TTBBronticaLnLnRegData::CurvePoint(int i, double meanOD, double& x, double& y)
{
    const TStdConcData& concentrations = GetStandardConcentrations();
    if (i < 0 || i >= static_cast<int>(concentrations.size()))
        return false;
    const double concentration = concentrations[static_cast<std::size_t>(i)];
    // The logarithms need positive values.
    if (!(concentration > 0.0) || !(meanOD > 0.0))
        return false;
    x = std::log(concentration);
    y = std::log(meanOD);
    return true;
}

QString TTBBronticaLnLnRegData::OverRangeText()
{
    return QStringLiteral("> ") + QString::number(static_cast<int>(kOverRangeLimit));
}

bool TTBBronticaLnLnRegData::FitStandardCurve(TPointSeries& series, TLinearRegression& regression,
                                              TStringGridData& table)
{
    const bool fitted = TBronticaData::FitStandardCurve(series, regression, table);
    return fitted && CurveLine(regression).Converts;
}

int TTBBronticaLnLnRegData::PrintStringGrid(BronticaCanvas& canvas, const TStringGridData& rows, int x, int y)
{
    if (rows.isEmpty())
        return y;
    const int lineHeight = canvas.LineHeight();
    // A column is its widest text plus 2.5 line heights; a row 1.5 line heights.
    const int columnMargin = static_cast<int>(std::llrint(2.5 * lineHeight));
    const int rowHeight = static_cast<int>(std::llrint(1.5 * lineHeight));
    int columnCount = 0;
    for (const QStringList& row : rows)
        columnCount = std::max(columnCount, static_cast<int>(row.size()));
    QVector<int> widths(columnCount, 0);
    for (int c = 0; c < columnCount; ++c) {
        int widest = -1;
        for (int r = 0; r < rows.size(); ++r) {
            const QString text = rows[r].value(c);
            if (text.isEmpty())
                continue;
            canvas.SetFontStyle(r == 0 ? fsBold : 0);
            widest = std::max(widest, canvas.TextWidth(text));
            canvas.RestoreFontStyle();
        }
        // A column whose cells are all empty is left out.
        widths[c] = widest < 0 ? 0 : ceilMm(widest + columnMargin, canvas.PxPerMmX());
    }
    int right = x;
    for (int width : widths)
        right += width;
    const int top = y;
    canvas.DrawLine(x, y, right, y);
    for (int r = 0; r < rows.size(); ++r) {
        canvas.SetFontStyle(r == 0 ? fsBold : 0);
        int left = x;
        for (int c = 0; c < columnCount; ++c) {
            if (widths[c] == 0)
                continue;
            canvas.TextOutMm(rows[r].value(c), left + ceilMm(columnMargin / 2, canvas.PxPerMmX()),
                             y + (rowHeight - lineHeight) / 2, 0, false);
            left += widths[c];
        }
        canvas.RestoreFontStyle();
        y += rowHeight;
        canvas.DrawLine(x, y, right, y);
    }
    int left = x;
    canvas.DrawLine(left, top, left, y);
    for (int width : widths) {
        if (width == 0)
            continue;
        left += width;
        canvas.DrawLine(left, top, left, y);
    }
    return y + lineHeight;
}

QString TTBBronticaLnLnRegData::FormatConcentration(const QString& text)
{
    double value = 0.0;
    if (ReadSystemNumber(text, value) && value > kOverRangeLimit)
        return OverRangeText();
    return text;
}

TTBBronticaLnLnRegData::TCurveLine TTBBronticaLnLnRegData::CurveLine(const TLinearRegression& regression)
{
    TCurveLine line;
    if (regression.Count() < 2 || !(regression.VarX() > 0.0))
        return line;
    const double noise = kCovarianceNoise
        * (std::sqrt(regression.MeanXX() * regression.MeanYY()) + std::fabs(regression.MeanX() * regression.MeanY()));
    if (!(regression.CovXY() > noise))
        return line;
    line.Slope = regression.Slope();
    line.Intercept = regression.Intercept();
    line.Converts = std::isfinite(line.Slope) && std::isfinite(line.Intercept) && line.Slope > 0.0;
    return line;
}

double TTBBronticaLnLnRegData::Concentration(double od, const TCurveLine& line)
{
    if (!(od > 0.0))
        return 0.0;
    // The concentration whose point on the line has this OD.
    return std::exp((std::log(od) - line.Intercept) / line.Slope);
}

bool TTBBronticaLnLnRegData::StandardCheck(int blockIndex, int i, const KTCells& standards, double mean,
                                           double sd, int s1Threshold)
{
    // A curve standard (above 0 IU/mL) without a positive mean gives no curve
    // point and fails. The zero standard never enters the curve: a blank-
    // subtracted plate may read 0.000 there.
    const TStdConcData& concentrations = GetStandardConcentrations();
    const bool curveStandard = i >= 0 && i < static_cast<int>(concentrations.size()) && concentrations[i] > 0.0f;
    if (curveStandard && !(mean > 0.0))
        return false;
    bool ok = true;
    if (blockIndex >= 0 && IsLowStandard(i, StdCount())) {
        const KTCellBlockBase* block = standards.GetItem(blockIndex);
        // The replicate lies within 0.040 OD of the mean.
        ok = block && IsGreaterOrEqual(kReplicateDistance, kOdScale, std::fabs(mean - block->GetValue(i)));
    }
    // Standard 1: mean OD at least the threshold.
    if (ok && i == 0)
        ok = IsLessOrEqual(s1Threshold, kOdScale, mean);
    // Standards 1 and 2: coefficient of variation sd / mean at most 15 %.
    if (ok && (i == 0 || i == 1))
        ok = IsGreaterOrEqual(kMaxCoefficientOfVariation, kOdScale, sd / mean);
    return ok;
}

void TTBBronticaLnLnRegData::CalculateTubeResults(const TLinearRegression& regression, KTCells& samples,
                                                  int tubes, int keyTube, bool overRange,
                                                  const TInterpreter& interpret)
{
    tubes = std::clamp(tubes, 1, TSubjectValues::kMaxTubes);
    keyTube = std::clamp(keyTube, 0, tubes - 1);
    const int resultColumn = 2 * tubes - 1;
    const TCurveLine line = CurveLine(regression);
    const TCentsText centsText;
    // The words are read once for the plate (and again by later callers).
    const TResultWords& words = ResultWords();
    m_wordsKept = true;
    const auto release = qScopeGuard([this] { m_wordsKept = false; });
    for (KTCellBlockBase* block : samples) {
        if (!line.Converts) {
            for (int column = 0; column <= resultColumn; ++column)
                block->SetPointText(column, words.NotAvailable);
            continue;
        }
        TSubjectValues subject;
        // The rounded concentrations in whole hundredths: their texts and
        // the guards read these exact values.
        std::array<double, TSubjectValues::kMaxTubes> cents{};
        // A concentration whose hundredths are not finite has no arithmetic:
        // it shows "ERR", and so does every difference that uses it.
        std::array<bool, TSubjectValues::kMaxTubes> notFinite{};
        for (int k = 0; k < tubes; ++k)
            subject.Present[k] = block->PointCount() > k;
        bool& keyPresent = subject.Present[keyTube];
        for (int k = 0; k < tubes; ++k) {
            if (block->PointCount() <= k) {
                block->SetPointText(k, words.NotAvailable);
            } else if (block->GetValueStatus(k) == WellStatus::NotSampled) {
                subject.Missing = true;
                block->SetPointText(k, words.NotSampled);
            } else {
                const double concentration = Concentration(block->GetValue(k), line);
                // Rounded half up to 2 decimals: value / 0.01 + 0.5, truncated
                // (in floating point, as no integer holds the largest values).
                cents[k] = std::trunc(concentration / kCent + 0.5);
                notFinite[k] = !std::isfinite(cents[k]);
                if (notFinite[k]) {
                    StoreError(*block, k, keyPresent);
                    continue;
                }
                subject.Concentrations[k] = cents[k] * kCent;
                StoreCents(*block, k, cents[k], overRange, keyPresent, centsText);
            }
        }
        for (int k = 1; k < tubes; ++k) {
            const int column = tubes + k - 1;
            if (!subject.Present[k]) {
                block->SetPointText(column, words.NotAvailable);
            } else if (subject.Missing) {
                block->SetPointText(column, QStringLiteral("-"));
            } else if (notFinite[k] || notFinite[0]) {
                StoreError(*block, column, keyPresent);
            } else {
                subject.Differences[k] = subject.Concentrations[k] - subject.Concentrations[0];
                StoreCents(*block, column, cents[k] - cents[0], overRange, keyPresent, centsText);
            }
        }
        const QString interpretation = interpret(subject);
        block->SetPointText(resultColumn, interpretation);
        // Decided now, in the words the interpretation was made of.
        if (interpretation == words.StarredPositive)
            block->AddPointMarks(resultColumn, ResultMark::Starred);
    }
}

const TTBBronticaLnLnRegData::TResultWords& TTBBronticaLnLnRegData::ResultWords()
{
    if (m_wordsKept)
        return m_words;
    // Made again only when a word or the regional settings changed.
    std::array<QString, 6> sources{TxtNA(), TxtNS(), TxtPositive(), TxtNegative(), TxtIndeterminate(),
                                   TxtDataMissing()};
    if (m_wordsMade && sources == m_wordSources && m_wordsGeneration == SystemLocale::generation())
        return m_words;
    const QLocale locale = SystemLocale::current();
    m_words.NotAvailable = sources[0];
    m_words.NotSampled = sources[1];
    m_words.Positive = locale.toUpper(sources[2]);
    m_words.StarredPositive = StarredPositiveText();
    m_words.Negative = locale.toUpper(sources[3]);
    m_words.Indeterminate = locale.toUpper(sources[4]);
    m_words.DataMissing = locale.toUpper(sources[5]);
    m_wordSources = std::move(sources);
    m_wordsGeneration = SystemLocale::generation();
    m_wordsMade = true;
    return m_words;
}

QString TTBBronticaLnLnRegData::PickHeading(int i, const QStringList& headings)
{
    return i >= 0 && i < headings.size() ? headings.at(i) : LoadProgramString(ProgramString::UnknownRow);
}

void TTBBronticaLnLnRegData::SetCriteriaTableFonts(BronticaCanvas& canvas, QFont& regular, QFont& bold)
{
    canvas.SetFontSize(kTableFontSize);
    regular = canvas.Font();
    regular.setPointSize(kTableFontSize);
    regular.setBold(false);
    regular.setItalic(false);
    bold = regular;
    bold.setBold(true);
}

void TTBBronticaLnLnRegData::StoreCents(KTCellBlockBase& block, int column, double cents, bool overRange,
                                        bool& keyPresent, const TCentsText& texts)
{
    // The "ERR" guard of FormatResultValue and, with overRange, the
    // over-range text of FormatConcentration, on the value the text shows.
    if (std::fabs(cents) > kMaxResultValue / kCent) {
        StoreError(block, column, keyPresent);
        return;
    }
    if (overRange && cents > kOverRangeLimit / kCent) {
        block.SetPointText(column, OverRangeText());
        block.AddPointMarks(column, ResultMark::OverRange);
    } else {
        block.SetPointCents(column, cents, texts);
    }
}

void TTBBronticaLnLnRegData::StoreError(KTCellBlockBase& block, int column, bool& keyPresent)
{
    block.SetPointText(column, kErrText);
    keyPresent = false;
}
