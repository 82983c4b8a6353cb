#include "ReportResultsSection.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "KTCellBlockBase.h"
#include "ResultColumnLayout.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TReportContext.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {
// The first column's left edge, from the start of the results x (-ColumnStep).
constexpr int kFirstColumnFromX0 = 11;
// Column boundaries lie this far left of a column's right edge.
constexpr int kBoundaryInset = 2;
// The frame's left edge, and its right edge's distance right of the widest
// end; the second frame lies 1 mm outside the first.
constexpr int kFrameLeft = -5;
constexpr int kFrameRight = 1;
constexpr int kFrameGap = 1;
// Row lines stop this far inside the frame.
constexpr int kRowLineInset = 5;
// Room kept between a text and its column's edges and lines, and between
// the texts of a row and the ends of the row lines.
constexpr int kTextRoom = 1;
// The widest a column may grow to fit its texts.
constexpr int kMaxColumnWidth = 300;
// Room kept between the table and the page's right edge.
constexpr int kPageRoom = 5;
// The plate-washing note ends at 150 mm.
constexpr int kNoteRightMm = 150;
// Room the third-generation editions add to the widest end.
constexpr int kThirdGenerationExtra = 25;
constexpr quint32 kGrey = 0x808080;
// The last heading line ends this many pixels above the line before the
// first row.
constexpr int kHeadingsGap = 5;
// The row lines lie this many pixels below a quarter line above a row's top.
constexpr int kRowLineDrop = 2;
// The blank room kept between a glyph and a row line, in tenths of a
// millimetre (at least one pixel).
constexpr int kInkClearTenthsMm = 1;

using TInkRows = TReportDevice::TInkRows;

// Rows of pixels marked by either: one's rows moved down by `down`, joined
// to all's.
void JoinInk(TInkRows& all, const TInkRows& one, int down)
{
    if (one.Last < one.First)
        return;
    if (all.Last < all.First) {
        all = {one.First + down, one.Last + down};
        return;
    }
    all.First = std::min(all.First, one.First + down);
    all.Last = std::max(all.Last, one.Last + down);
}

const QString kNonNumericMark = QStringLiteral("#");
const QString kOverRangeMark = QStringLiteral("\u00B6");

// One subject's row as printed.
struct TSubjectRow
{
    QString Name;
    // Texts of the result points; the last one is the interpretation.
    QStringList Texts;
    // Value status of each point (0 for points that are not wells).
    std::vector<std::uint8_t> Statuses;
    // The ResultMark bits the calculation kept with each point.
    std::vector<std::uint8_t> Marks;
    // The row has a not-sampled well: its interpretation is bold.
    bool NotSampled = false;
};

// Whole millimetres of a length in pixels, rounded up.
int CeilMm(int pixels, int pxPerMm)
{
    return (pixels + pxPerMm - 1) / pxPerMm;
}

// How a text sits in its column: from its left edge, centred on it, a
// number right-aligned at three quarters of it, or a mark right after its
// number.
enum class TAnchor { Left, Centre, Number, Mark };

struct TResultColumn
{
    QStringList Lines;
    int Left = 0;
    int Width = 0;
    // Only the columns between the first and the last are centred.
    bool Centred = false;
    // A line sets the column apart from the next at its boundary.
    bool Ruled = false;
    int Centre() const { return Left + Width / 2; }
    int Right() const { return Left + Width; }
    int Boundary() const { return Right() - kBoundaryInset; }
    // Where a text anchored so is drawn, in millimetres.
    int AnchorX(TAnchor anchor) const
    {
        switch (anchor) {
        case TAnchor::Left: return Left;
        case TAnchor::Centre: return Centre();
        case TAnchor::Number:
        case TAnchor::Mark: return Centre() + Report::Round(Width / 4.0);
        }
        return Left;
    }
    // The left and right ends in pixels (from the left offset) of a text
    // `width` pixels wide anchored so, as the device places it.
    std::pair<int, int> Span(TAnchor anchor, int width, int pxPerMm) const
    {
        const int x = AnchorX(anchor) * pxPerMm;
        switch (anchor) {
        case TAnchor::Left:
        case TAnchor::Mark: return {x, x + width};
        case TAnchor::Centre: return {x - width / 2, x - width / 2 + width};
        case TAnchor::Number: return {x - width, x};
        }
        return {x, x + width};
    }
};

// A column's texts measured in pixels, for fitting the column to them.
struct TColumnTexts
{
    // Heading lines, subject names: as the column's headings are anchored.
    std::vector<int> Headings;
    std::vector<int> Names;
    // Each row's number and the mark after it (0 for none).
    std::vector<std::pair<int, int>> Numbers;
};

// Every text of the column stays inside it: from its left edge (1 mm in
// where it is not drawn from there) to 1 mm before its line, or before its
// right edge where it has none.
bool TextsFit(const TResultColumn& column, const TColumnTexts& texts, int pxPerMm)
{
    const int room = kTextRoom * pxPerMm;
    const int low = column.Left * pxPerMm;
    const int high = ((column.Ruled ? column.Boundary() : column.Right()) - kTextRoom) * pxPerMm;
    const auto inside = [&](TAnchor anchor, int width) {
        const auto [left, right] = column.Span(anchor, width, pxPerMm);
        const bool fromEdge = anchor == TAnchor::Left || anchor == TAnchor::Mark;
        return left >= low + (fromEdge ? 0 : room) && right <= high;
    };
    const TAnchor heading = column.Centred ? TAnchor::Centre : TAnchor::Left;
    for (const int width : texts.Headings) {
        if (!inside(heading, width))
            return false;
    }
    for (const int width : texts.Names) {
        if (!inside(TAnchor::Left, width))
            return false;
    }
    for (const auto& [number, mark] : texts.Numbers) {
        if (!inside(TAnchor::Number, number) || (mark > 0 && !inside(TAnchor::Mark, mark)))
            return false;
    }
    return true;
}

// The rows of subjects first to last, ending at the first subject the
// edition does not have. Every not-sampled value prints "N/S".
QList<TSubjectRow> ReadRows(TBronticaData& criteria, int first, int last, int points)
{
    QList<TSubjectRow> rows;
    for (int s = std::max(first, 1); s <= last; ++s) {
        const KTCellBlockBase* block = criteria.Samples().GetItem(s - 1);
        if (!block)
            break;
        TSubjectRow row;
        row.Name = block->GetName();
        for (int p = 0; p < points; ++p) {
            const bool interpretation = p == points - 1;
            // Only a well has a status; the differences and the
            // interpretation do not.
            const std::uint8_t status =
                !interpretation && p < block->PointCount() ? block->GetValueStatus(p) : WellStatus::Number;
            row.NotSampled = row.NotSampled || status == WellStatus::NotSampled;
            row.Statuses.push_back(status);
            row.Marks.push_back(block->GetPointMarks(p));
            row.Texts.append(status == WellStatus::NotSampled ? TxtNS() : block->GetPointText(p));
        }
        rows.append(row);
    }
    return rows;
}

class TResultsTable
{
public:
    TResultsTable(TReportContext& context, const QList<TSubjectRow>& rows, int points)
        : m_context(context), m_canvas(context.Canvas), m_rows(rows), m_points(points),
          m_labelColumns(GetBlockLabelMode() >= 1 ? 1 : 0)
    {
    }

    // Draws the table with its headings from y and its frame from frameTop;
    // returns the outer frame's bottom.
    int Draw(int y, int frameTop);

private:
    void LayOutColumns();
    void PlaceRows();
    TInkRows HeadingInk();
    TInkRows RowInk();
    int RowLineAbove() const;
    int InkClear() const;
    TColumnTexts MeasureTexts(int column) const;
    int NeededWidth(int column) const;
    QString Mark(const TSubjectRow& row, int p) const;
    void PlaceColumns();
    int WidestEnd() const;
    int RowTextEnd(int right) const;
    void FitToPage();
    int DrawHeader(int y);
    void DrawRow(const TSubjectRow& row, int y);
    int DrawFootnotes(int lastLine);
    void DrawLines(int frameTop, int bottom);

    TResultColumn& PointColumn(int p) { return m_columns[size_t(p + m_labelColumns)]; }

    TReportContext& m_context;
    BronticaCanvas& m_canvas;
    const QList<TSubjectRow>& m_rows;
    const int m_points;
    const int m_labelColumns;
    std::vector<TResultColumn> m_columns;
    std::vector<TColumnTexts> m_texts;
    int m_headerLines = 1;
    int m_widestEnd = 0;
    int m_headingTop = 0;
    int m_tableTop = 0;
    QList<int> m_rowPositions;
    int m_lastRow = 0;
    // Set by PlaceRows: the rows' pitch, how far their texts are drawn
    // above their tops and the room added below the headings.
    int m_rowPitch = 0;
    int m_textRaise = 0;
    int m_headingGap = 0;
    bool m_starred = false;
    bool m_nonNumeric = false;
    bool m_overRange = false;
};

// Each column as wide as the results grid's rule makes it on this canvas
// (for its heading), and wider where a text it prints would not fit; then
// the widest end of its texts, which the frame encloses.
void TResultsTable::LayOutColumns()
{
    const TTextGrid& grid = m_context.Session.SubjectResults();
    const int count = std::max(grid.ColCount(), m_points + m_labelColumns);
    const TTextMeasure measure = [this](const QString& text) { return m_canvas.TextWidth(text); };
    m_columns.assign(size_t(count), TResultColumn());
    for (int c = 0; c < count; ++c) {
        TResultColumn& column = m_columns[size_t(c)];
        const QString heading = grid.Cell(c, 0);
        // The subject name column's heading stays on one line.
        column.Lines = c == 0 && m_labelColumns ? QStringList{heading} : SplitCaptionLines(heading);
        column.Centred = c != 0 && c != count - 1;
        column.Ruled = m_context.Criteria.IsResultColumn(c);
        m_headerLines = std::max(m_headerLines, int(column.Lines.size()));
    }
    m_texts.clear();
    for (int c = 0; c < count; ++c)
        m_texts.push_back(MeasureTexts(c));
    for (int c = 0; c < count; ++c) {
        TResultColumn& column = m_columns[size_t(c)];
        const int rule = Report::Round(
            double(ResultColumnWidth(m_context.Session.Data(), c, grid.Cell(c, 0), measure)) / m_canvas.PxPerMmX());
        column.Width = std::max(rule, NeededWidth(c));
    }
    PlaceColumns();
    m_widestEnd = WidestEnd();
    FitToPage();
}

// Each column's left edge: the first at x0 + 11 mm, each next one where the
// one before ends.
void TResultsTable::PlaceColumns()
{
    int left = -m_context.ColumnStep + kFirstColumnFromX0;
    for (TResultColumn& column : m_columns) {
        column.Left = left;
        left += column.Width;
    }
}

// The widths of the texts column c prints, in the table's font: its heading
// lines, the subject names of the label column, the numbers with their
// marks. The interpretations of the last column are not among them: they
// widen the frame instead.
TColumnTexts TResultsTable::MeasureTexts(int column) const
{
    TColumnTexts texts;
    for (const QString& line : m_columns[size_t(column)].Lines)
        texts.Headings.push_back(m_canvas.TextWidth(line));
    for (const TSubjectRow& row : m_rows) {
        if (column < m_labelColumns) {
            texts.Names.push_back(m_canvas.TextWidth(row.Name));
            continue;
        }
        const int p = column - m_labelColumns;
        if (p >= m_points - 1)
            continue;
        const QString mark = Mark(row, p);
        texts.Numbers.push_back({m_canvas.TextWidth(row.Texts.at(p)), mark.isEmpty() ? 0 : m_canvas.TextWidth(mark)});
    }
    return texts;
}

// The right end, in millimetres, that the frame is built from (it lies
// 1 mm further right): past every heading line and interpretation far enough
// that the row lines, which stop 5 mm inside the frame, reach 1 mm past them.
// The third-generation editions give their wider notes 25 mm more than the
// headings need.
int TResultsTable::WidestEnd() const
{
    const int px = m_canvas.PxPerMmX();
    int headings = 0;
    for (const TResultColumn& column : m_columns) {
        const TAnchor anchor = column.Centred ? TAnchor::Centre : TAnchor::Left;
        for (const QString& line : column.Lines)
            headings = std::max(headings, column.Span(anchor, m_canvas.TextWidth(line), px).second);
    }
    int widest = RowTextEnd(headings);
    if (IsThirdGenerationData(m_context.Session.Data()))
        widest = std::max(widest, CeilMm(headings, px) + kThirdGenerationExtra);
    if (m_points <= 0)
        return widest;
    const TResultColumn& last = m_columns[size_t(m_points - 1 + m_labelColumns)];
    for (const TSubjectRow& row : m_rows) {
        m_canvas.SetFontStyle(row.NotSampled ? fsBold : 0);
        widest = std::max(widest,
                          RowTextEnd(last.Span(TAnchor::Left, m_canvas.TextWidth(row.Texts.last()), px).second));
        m_canvas.SetFontStyle(0);
    }
    return widest;
}

// The widest end a text of a row ending `right` pixels from the left offset
// needs: the row lines end at the widest end + 1 mm - 5 mm, 1 mm past the
// text.
int TResultsTable::RowTextEnd(int right) const
{
    return CeilMm(right, m_canvas.PxPerMmX()) + kTextRoom + kRowLineInset - kFrameRight;
}

// When the table would run past the page's right edge (less 5 mm), the name
// column, made for a long name, becomes only as wide as the names and the
// heading it prints need; if that is not enough, so do all the columns but
// the last.
void TResultsTable::FitToPage()
{
    const TReportDevice& device = m_canvas.Device();
    const int pageRight =
        Report::Round(double(device.PhysicalOffsetX() + device.HorzRes()) / m_canvas.PxPerMmX()) -
        m_canvas.LeftOffset() - kPageRoom;
    // The outer frame lies 1 mm outside the frame, which lies 1 mm right of
    // the widest end.
    const auto fits = [&] { return m_widestEnd + kFrameRight + kFrameGap <= pageRight; };
    const int count = int(m_columns.size());
    for (const int last : {m_labelColumns, count - 1}) {
        if (fits())
            return;
        for (int c = 0; c < last; ++c)
            m_columns[size_t(c)].Width = std::min(m_columns[size_t(c)].Width, NeededWidth(c));
        PlaceColumns();
        m_widestEnd = WidestEnd();
    }
}

// The least width, in whole millimetres, at which every text column c
// prints fits in it as it is drawn (TextsFit). The last column needs none:
// its texts widen the frame instead.
int TResultsTable::NeededWidth(int column) const
{
    if (column == int(m_columns.size()) - 1)
        return 0;
    TResultColumn trial = m_columns[size_t(column)];
    trial.Left = 0;
    for (trial.Width = 1; trial.Width < kMaxColumnWidth; ++trial.Width) {
        if (TextsFit(trial, m_texts[size_t(column)], m_canvas.PxPerMmX()))
            break;
    }
    return trial.Width;
}

// "#" for a non-numerical OD; "¶" for a value its calculation found over
// the range unless it has the "#" already, as the results grid shows it;
// empty for no mark.
QString TResultsTable::Mark(const TSubjectRow& row, int p) const
{
    if (row.Statuses.at(size_t(p)) == WellStatus::NotANumber)
        return kNonNumericMark;
    if (row.Marks.at(size_t(p)) & ResultMark::OverRange)
        return kOverRangeMark;
    return QString();
}

// Where the row lines lie from a row's top: a quarter line less 2 pixels
// above it, as the line under the headings lies above the first row.
int TResultsTable::RowLineAbove() const
{
    return kRowLineDrop - Report::Lines(m_canvas, 0.25);
}

// The blank rows of pixels kept between a glyph and a row line.
int TResultsTable::InkClear() const
{
    return std::max(1, Report::Round(m_canvas.PxPerMmY() * kInkClearTenthsMm / 10.0));
}

// The rows of pixels the headings' glyphs mark, from the first heading
// line's top.
TInkRows TResultsTable::HeadingInk()
{
    const TReportDevice& device = m_canvas.Device();
    TInkRows ink;
    for (const TResultColumn& column : m_columns) {
        for (int i = 0; i < column.Lines.size(); ++i)
            JoinInk(ink, device.TextInkRows(column.Lines.at(i)), i * m_canvas.LineHeight());
    }
    return ink;
}

// The rows of pixels the glyphs of the rows' texts mark, each from its
// row's top, in the styles they are drawn in.
TInkRows TResultsTable::RowInk()
{
    const TReportDevice& device = m_canvas.Device();
    TInkRows ink;
    for (const TSubjectRow& row : m_rows) {
        if (m_labelColumns)
            JoinInk(ink, device.TextInkRows(row.Name), 0);
        for (int p = 0; p + 1 < m_points; ++p) {
            JoinInk(ink, device.TextInkRows(row.Texts.at(p)), 0);
            JoinInk(ink, device.TextInkRows(Mark(row, p)), 0);
        }
        if (m_points > 0) {
            m_canvas.SetFontStyle(row.NotSampled ? fsBold : 0);
            JoinInk(ink, device.TextInkRows(row.Texts.last()), 0);
            m_canvas.SetFontStyle(0);
        }
    }
    return ink;
}

// Where the rows lie so that no glyph touches a row line. Texts placed by
// their top would reach the line below with their descenders ("¶", "/",
// "J", ","), so the rows' texts are raised as far as their deepest glyph
// needs to keep clear of it; only where their tallest glyph (an accented
// capital) would then come too near the line above do the rows grow, by
// what is missing. The headings' deepest glyph keeps clear of the line
// under them the same way, by more room below the headings.
void TResultsTable::PlaceRows()
{
    const int line = m_canvas.LineHeight();
    const int lineAbove = RowLineAbove();
    const int clear = InkClear();
    m_rowPitch = line;
    m_textRaise = 0;
    m_headingGap = 0;
    const TInkRows rows = RowInk();
    if (rows.Last < rows.First)
        return;
    // The first row's top lies a line below the last heading line's end
    // (DrawHeader), from the first heading line's top.
    const int firstRow = (m_headerLines - 1) * line + kHeadingsGap + line;
    m_headingGap = std::max(0, HeadingInk().Last + 1 + clear - (firstRow + lineAbove));
    // The most the texts may rise with their tallest glyph clear of the line
    // above, the least with their deepest glyph clear of the line below.
    const int most = rows.First - 1 - clear - lineAbove;
    const int least = rows.Last + 1 + clear - (line + lineAbove);
    m_textRaise = std::min(most, std::max(0, least));
    m_rowPitch = std::max(line, rows.Last + 1 + clear - m_textRaise - lineAbove);
}

// The headings, each line one line below the one before. Returns the y
// of the line above the first row.
int TResultsTable::DrawHeader(int y)
{
    const int line = m_canvas.LineHeight();
    for (const TResultColumn& column : m_columns) {
        for (int i = 0; i < column.Lines.size(); ++i) {
            const TAnchor anchor = column.Centred ? TAnchor::Centre : TAnchor::Left;
            m_canvas.TextOutMm(column.Lines.at(i), column.AnchorX(anchor), y + i * line,
                               column.Centred ? Report::kCentre : Report::kLeft, false);
        }
    }
    return y + (m_headerLines - 1) * line + kHeadingsGap;
}

void TResultsTable::DrawRow(const TSubjectRow& row, int y)
{
    if (m_labelColumns) {
        m_canvas.TextOutMm(row.Name, m_columns.front().AnchorX(TAnchor::Left), y, Report::kLeft, false);
        m_rowPositions.append(y);
    }
    for (int p = 0; p < m_points; ++p) {
        const TResultColumn& column = PointColumn(p);
        const QString& text = row.Texts.at(p);
        if (p == m_points - 1) {
            // The interpretation, bold when a well was not sampled.
            m_canvas.SetFontStyle(row.NotSampled ? fsBold : 0);
            m_canvas.TextOutMm(text, column.AnchorX(TAnchor::Left), y, Report::kLeft, false);
            m_canvas.SetFontStyle(0);
            // The sampling warning the calculation kept with the result.
            m_starred = m_starred || (row.Marks.at(size_t(p)) & ResultMark::Starred);
            continue;
        }
        m_canvas.TextOutMm(text, column.AnchorX(TAnchor::Number), y, Report::kRight, false);
        const QString mark = Mark(row, p);
        if (!mark.isEmpty())
            m_canvas.TextOutMm(mark, column.AnchorX(TAnchor::Mark), y, Report::kLeft, false);
        m_nonNumeric = m_nonNumeric || mark == kNonNumericMark;
        m_overRange = m_overRange || mark == kOverRangeMark;
    }
}

// The footnotes the marks call for, one after the other below the last line,
// each wrapped within the frame. Returns the y of the last line drawn.
int TResultsTable::DrawFootnotes(int lastLine)
{
    QStringList notes;
    if (m_starred)
        notes.append(TxtAsterisk() + QLatin1Char(' ') + TxtWarningThisResultCouldBe() + TxtResults306());
    if (m_nonNumeric)
        notes.append(kNonNumericMark + QLatin1Char(' ') + TxtNonNumericalODValueEntered());
    if (m_overRange)
        notes.append(kOverRangeMark + QLatin1Char(' ') + TxtODResultedInIUML());
    const int limit = Report::MmAcross(m_canvas, m_widestEnd);
    // The first note starts where a next row would, lower when its tallest
    // glyph would come too near the line under the last row.
    TInkRows ink;
    for (const QString& note : notes)
        JoinInk(ink, m_canvas.Device().TextInkRows(note), 0);
    if (ink.First <= ink.Last)
        lastLine += std::max(0, RowLineAbove() + 1 + InkClear() - ink.First);
    for (const QString& note : notes)
        lastLine = m_canvas.DrawWrappedText(note, 0, {}, lastLine + m_canvas.LineHeight(), limit) -
                   m_canvas.LineHeight();
    return lastLine;
}

// The double frame, the line under the headings, the grey row lines and the
// result columns' boundaries.
void TResultsTable::DrawLines(int frameTop, int bottom)
{
    TReportDevice& device = m_canvas.Device();
    const int line = m_canvas.LineHeight();
    const int px = m_canvas.PxPerMmY();
    const int right = m_widestEnd + kFrameRight;
    m_canvas.DrawFrame(kFrameLeft, frameTop, right, bottom);
    if (!m_rows.isEmpty())
        m_canvas.DrawLine(kFrameLeft + kRowLineInset, m_tableTop + kRowLineDrop, right - kRowLineInset,
                          m_tableTop + kRowLineDrop);
    m_canvas.DrawFrame(kFrameLeft - kFrameGap, frameTop - kFrameGap * px, right + kFrameGap,
                       bottom + kFrameGap * px);

    // Grey lines at the same height above each later row as the line under
    // the headings is above the first, and as far below the last row.
    if (m_rowPositions.size() > 1) {
        device.SetPenColor(kGrey);
        // The positions are where the texts were drawn, raised above the
        // rows' tops.
        const int offset = RowLineAbove() + m_textRaise;
        for (int k = 1; k < m_rowPositions.size(); ++k)
            m_canvas.DrawLine(kFrameLeft + kRowLineInset, m_rowPositions.at(k) + offset,
                              right - kRowLineInset, m_rowPositions.at(k) + offset);
        const int under = m_rowPositions.last() + m_rowPitch + offset;
        m_canvas.DrawLine(kFrameLeft + kRowLineInset, under, right - kRowLineInset, under);
        device.SetPenColor(Report::kBlack);
    }

    // The columns' lines reach up as many lines above the table's top as
    // the headings have, but never above the headings into the caption.
    const int ruleTop = std::max(m_tableTop - m_headerLines * line, m_headingTop);
    for (const TResultColumn& column : m_columns) {
        if (column.Ruled)
            m_canvas.DrawLine(column.Boundary(), ruleTop, column.Boundary(), m_lastRow + m_rowPitch);
    }
}

int TResultsTable::Draw(int y, int frameTop)
{
    LayOutColumns();
    PlaceRows();
    m_headingTop = y;
    y = DrawHeader(y) + m_headingGap;
    // The first row is a line below, each next one a row's pitch below the
    // one before; the table's top is a quarter line above the first row.
    const int line = m_canvas.LineHeight();
    m_tableTop = y + line - Report::Lines(m_canvas, 0.25);
    m_lastRow = y;
    for (int k = 1; k <= m_rows.size(); ++k) {
        m_lastRow = y + line + (k - 1) * m_rowPitch;
        DrawRow(m_rows.at(k - 1), m_lastRow - m_textRaise);
    }
    // The footnotes follow as a next row would.
    const int bottom = DrawFootnotes(m_lastRow + m_rowPitch - line) + 2 * line;
    DrawLines(frameTop, bottom);
    return bottom + kFrameGap * m_canvas.PxPerMmY();
}
}

int DrawResultsSection(TReportContext& context, int y, int firstSubject, int lastSubject)
{
    BronticaCanvas& canvas = context.Canvas;
    RunSession& session = context.Session;

    // The plate-washing note, when the window shows it, in the verdict's
    // style; the frame starts below its last line.
    canvas.SetFontStyle(session.VerdictStyle());
    if (!session.WashCriteriaNote.isEmpty()) {
        canvas.SetFontSize(11);
        y += canvas.LineHeight();
        const int bottom =
            canvas.DrawWrappedText(TxtNoteTheMeanODValue(), 0, {}, y, Report::MmAcross(canvas, kNoteRightMm));
        y = std::max(y + canvas.LineHeight(), bottom - canvas.LineHeight());
    }
    canvas.RestoreFontStyle();

    const int frameTop = y + Report::Lines(canvas, 1.5);
    y += 2 * canvas.LineHeight();
    canvas.SetFontSize(12);
    canvas.SetFontStyle(fsBold);
    canvas.TextOutMm(TxtResults() + QLatin1Char(' ') + TxtIUML263(), 0, y, Report::kLeft, false);
    y += canvas.LineHeight();
    canvas.SetFontSize(8);
    canvas.SetFontStyle(0);

    int columns = 0;
    int rows = 0;
    context.Criteria.ResultGridSize(columns, rows);
    const QList<TSubjectRow> subjectRows = ReadRows(context.Criteria, firstSubject, lastSubject, columns);
    return TResultsTable(context, subjectRows, columns).Draw(y, frameTop);
}

int DrawSignatureLine(TReportContext& context, int y, int x)
{
    BronticaCanvas& canvas = context.Canvas;
    canvas.SetFontSize(8);
    const QString text = TxtSignature() + QLatin1Char(' ') + QString(29, QLatin1Char('_')) +
                         QString(32, QLatin1Char(' ')) + TxtDate() + QLatin1Char(' ') +
                         QString(23, QLatin1Char('_'));
    canvas.TextOutMm(text, x, y, Report::kLeft, false);
    return y + canvas.LineHeight();
}
