#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A stretch of a paragraph's text set in bold, italic or both: its first
// character and its length, in characters of the paragraph's text.
struct RtfStyleRun
{
    int start = 0;
    int length = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const RtfStyleRun& other) const
    {
        return start == other.start && length == other.length && bold == other.bold && italic == other.italic;
    }
};

// What the RTF reader got from a document: the plain text of each paragraph,
// in order, and an error text when the document is not RTF or is damaged. On
// an error the paragraphs hold what could be read before it.
//
// styles holds one list per paragraph (styles[i] belongs to paragraphs[i]):
// its bold and italic stretches in order, each as long as it can be; text in
// neither has no entry.
struct RtfText
{
    QStringList paragraphs;
    QList<QList<RtfStyleRun>> styles;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// A small reader for the plain text of RTF documents. It follows groups,
// paragraph and line breaks (\par, \line), tabs, Unicode characters (\uN with
// the \ucN fallback count), characters in the code page of the document or of
// the current font (\'hh), escaped \ { }, a few symbol words (\emdash,
// \lquote ...) and skips destinations that hold no document text (\fonttbl,
// \colortbl, \stylesheet, \info, \pict, every \* group ...). Of the
// formatting it keeps only bold and italic (\b, \i, their \b0 and \i0, and
// \plain, which ends both). A line break inside a paragraph becomes CR LF.
//
// It never reads past the data and consumes at least one byte per step, so
// any input ends in time; damaged input gives an error, never a crash.
class RtfReader
{
public:
    static RtfText read(const QByteArray& rtf);
};
