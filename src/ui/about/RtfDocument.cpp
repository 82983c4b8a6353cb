/*
 * Turns an RtfText into the contents of a QTextDocument. FillRtfDocument clears the document and
 * walks the paragraphs, opening a new block before each one after the first. insertParagraph
 * writes each paragraph as plain stretches between its bold or italic runs.
 */
#include "RtfDocument.h"

#include "RtfReader.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// CR LF from the reader becomes the line break inside a block.
QString blockText(QString text)
{
    // CR LF is replaced first, so the pair becomes one separator and not two.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QTextCharFormat formatOf(bool bold, bool italic)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

void insertParagraph(QTextCursor& cursor, const QString& paragraph, const QList<RtfStyleRun>& styles)
{
    const QTextCharFormat plain = formatOf(false, false);
    int done = 0;
    for (const RtfStyleRun& run : styles) {
        // Runs are taken in list order, and any text before a run's start goes in plain. Example:
        // a 10-character paragraph with one run at 3 of length 4 gives plain 0–2, styled 3–6 and
        // plain 7–9.
        if (run.start > done)
            cursor.insertText(blockText(paragraph.mid(done, run.start - done)), plain);
        cursor.insertText(blockText(paragraph.mid(run.start, run.length)), formatOf(run.bold, run.italic));
        done = run.start + run.length;
    }
    if (done < paragraph.size())
        cursor.insertText(blockText(paragraph.mid(done)), plain);
}

}

void FillRtfDocument(QTextDocument* document, const RtfText& text)
{
    document->clear();
    QTextCursor cursor(document);
    for (qsizetype p = 0; p < text.paragraphs.size(); ++p) {
        if (p > 0)
            cursor.insertBlock();
        // The reader gives every paragraph its list; a hand-made text may not.
        const QList<RtfStyleRun> styles = p < text.styles.size() ? text.styles.at(p) : QList<RtfStyleRun>();
        insertParagraph(cursor, text.paragraphs.at(p), styles);
    }
}
