#include "SplitCaptionLines.h"

#include <algorithm>
#include <cmath>

namespace {
const QChar kBlank = QLatin1Char(' ');
const QChar kHyphen = QLatin1Char('-');

// A line short enough to go onto the line before it.
bool isShortLine(const QString& line)
{
    return line.size() <= 2 || (line.size() == 3 && line.endsWith(kHyphen));
}

// The pieces of step one; longestBeforeLast is the longest of all but the last.
QStringList cutPieces(const QString& text, int& longestBeforeLast)
{
    QStringList pieces;
    longestBeforeLast = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != kBlank && c != kHyphen)
            continue;
        QString piece = text.mid(start, i - start);
        // An empty piece leaves the start on the separator.
        if (piece.isEmpty())
            continue;
        if (c == kHyphen)
            piece += kHyphen;
        longestBeforeLast = std::max(longestBeforeLast, int(piece.size()));
        pieces.append(piece);
        start = i + 1;
    }
    pieces.append(text.mid(start));
    return pieces;
}
}

QStringList SplitCaptionLines(const QString& text)
{
    int maxLen = 0;
    QStringList lines = cutPieces(text, maxLen);
    if (lines.size() > 1) {
        const QString& first = lines.at(0);
        if (first.size() <= 1 || ((first.size() == 2 || first.size() == 3) && first.endsWith(kHyphen))) {
            lines[0] = first + kBlank + lines.at(1);
            lines.removeAt(1);
        }
    }
    for (int i = 1; i < lines.size(); ++i) {
        if (isShortLine(lines.at(i))) {
            lines[i - 1] += kBlank + lines.at(i);
            lines.removeAt(i);
            // The scan goes on after the joined line's place: the line that
            // moved into it is not looked at (the loop's step skips it).
        }
    }
    for (QString& line : lines) {
        // (MaxLen - length) / 2 - 0.1 blanks, rounded half to even.
        const double blanks = std::nearbyint((maxLen - line.size()) / 2.0 - 0.1);
        if (blanks > 0)
            line.prepend(QString(int(blanks), kBlank));
    }
    return lines;
}
