#pragma once

#include <QVector>
#include <QtGlobal>

// A font style set: the styles added together.
using TFontStyles = quint8;
enum TFontStyle : TFontStyles { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// One style run of a marked-up text: the characters Start to End - 1
// (1-based, in the text with its style tags removed) are drawn in Style and,
// when Size is above 0, at that point size.
struct TWordStyle
{
    qint32 Start = 0;
    qint32 End = 0;
    TFontStyles Style = 0;
    qint32 Size = 0;

    friend bool operator==(const TWordStyle& a, const TWordStyle& b)
    {
        return a.Start == b.Start && a.End == b.End && a.Style == b.Style && a.Size == b.Size;
    }
};

// The style runs of a text, in ascending order of Start.
using TWordStyleArray = QVector<TWordStyle>;
