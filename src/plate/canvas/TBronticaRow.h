#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class BronticaCanvas;

// Alignment of a column's text in a report table.
enum TBronticaAlign { calCenter = 0, calLeft = 1 };

// One row of a marked-up report table: its columns, each a list of text
// lines with a font per line and an alignment per column. A line's text may
// hold tags: span tags on a cell's first line ("<ROWSPAN=" n ">",
// "<COLSPAN=" n ">", "<ROWSPANNED>", "<ColSPANNED>") and style pairs ("<B>",
// "<I>", "<BI>", "<U>", "<BU>", "<SUPERSCRIPT>" with their closing tags).
class TBronticaRow
{
public:
    // Appends an empty centred column; returns its index.
    int AddColumn();
    // Appends the text's lines (split at CR LF) to the column, each with the
    // font (nullptr: the canvas's font when drawn); returns the index of the
    // column's last line. An empty text adds nothing. Throws EInternalError
    // when the column does not exist.
    int AddLine(int column, const QFont* font, const QString& text);

    int ColumnCount() const { return int(m_lines.size()); }
    // The column's lines; empty for a column the row does not have.
    const QStringList& Lines(int column) const;
    // The line's font, or nullptr for the canvas's font.
    const QFont* Font(int column, int line) const;
    TBronticaAlign GetAlignment(int column) const;
    void SetAlignment(int column, TBronticaAlign value);

    // Measures on a canvas, each with the line's font (or the canvas's):
    // text height of the line as stored + 2 pixels;
    int LineHeight(BronticaCanvas& canvas, int column, int line) const;
    // width of the tag-free line in whole millimetres, plus a tenth, rounded;
    int LineWidth(BronticaCanvas& canvas, int column, int line) const;
    // the sum of the column's line heights;
    int ColumnHeight(BronticaCanvas& canvas, int column) const;
    // the tallest column, a column with a row span counting its share.
    int RowHeight(BronticaCanvas& canvas) const;

    // Mark-up of a text.
    static int RowSpanCount(const QString& text);
    static int ColSpanCount(const QString& text);
    static bool IsRowSpanned(const QString& text);
    static bool IsColSpanned(const QString& text);
    static QString RowSpanTag(int count);
    static QString ColSpanTag(int count);
    // The text without the pairs of one style tag (its opening form given).
    static QString RemoveStylePair(const QString& text, const QString& openingTag);
    static QString RemoveRowSpanned(const QString& text);
    static QString RemoveColSpanned(const QString& text);
    static QString RemoveRowSpanTag(const QString& text);
    static QString RemoveColSpanTag(const QString& text);
    // The text without any tag.
    static QString StripMarkup(const QString& text);
    // The text without the style pairs other than the given one; span tags stay.
    static QString StripStylesExcept(const QString& text, const QString& openingTag);
    // The six style tags in the order they are read, opening forms.
    static const QStringList& StyleTags();
    // The closing form of a style tag.
    static QString ClosingTag(const QString& openingTag);

private:
    // Selects the line's font for a measure and puts the canvas's back.
    template <typename Measure>
    int MeasureLine(BronticaCanvas& canvas, int column, int line, Measure measure) const;

    QVector<TBronticaAlign> m_alignments;
    QVector<QStringList> m_lines;
    QVector<QVector<std::optional<QFont>>> m_fonts;
};
