#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the RTF reader got from a document: the plain text of each paragraph,
// in order, and an error text when the document is not RTF or is damaged. On
// an error the paragraphs hold what could be read before it.
struct RtfText
{
    QStringList paragraphs;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// A small reader for the plain text of RTF documents. It follows groups,
// paragraph and line breaks (\par, \line), tabs, Unicode characters (\uN with
// the \ucN fallback count), characters in the code page of the document or of
// the current font (\'hh), escaped \ { }, a few symbol words (\emdash,
// \lquote ...) and skips destinations that hold no document text (\fonttbl,
// \colortbl, \stylesheet, \info, \pict, every \* group ...). Formatting is
// ignored. A line break inside a paragraph becomes CR LF.
//
// It never reads past the data and consumes at least one byte per step, so
// any input ends in time; damaged input gives an error, never a crash.
class RtfReader
{
public:
    static RtfText read(const QByteArray& rtf);
};
