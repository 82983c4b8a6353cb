#include "ResultColumnLayout.h"

#include "BlockCounters.h"
#include "TBronticaConfigManager.h"
#include "TBronticaData.h"
#include "TTBBrontica3Gen2Tube.h"
#include "TTBBrontica3GenData.h"

#include <algorithm>
#include <cmath>

namespace {
// A sample of the widest subject name the label column is made for.
const QString kWideName = QStringLiteral("ABCDEWWPGHMWVWQ");
// The widest number a result column shows, with its mark.
const QString kWideNumber = QStringLiteral("-999.99\u00B6");

int RoundHalfEven(double value)
{
    return int(std::llrint(value));
}

// A piece is joined to its neighbour when it is this short: at most 2
// characters, or 3 ending with a hyphen (lower is the shortest length that
// is not joined outright: 2 for the first piece, 3 for later lines).
bool IsShortPiece(const QString& piece, int lower)
{
    const int length = int(piece.size());
    if (length < lower)
        return true;
    return length >= lower && length <= 3 && piece.endsWith(QLatin1Char('-'));
}

// The widest line of the heading's lines, at least 1 pixel, times 1.2.
int MeasureCaption(const QString& text, const TTextMeasure& measure)
{
    int widest = 1;
    for (const QString& line : SplitCaptionLines(text))
        widest = std::max(widest, measure(line));
    return RoundHalfEven(widest * 1.2);
}
}

QStringList SplitCaptionLines(const QString& text)
{
    // Pieces up to each blank (dropped) or hyphen (kept); a separator with
    // nothing before it starts the next piece.
    QStringList lines;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            continue;
        if (i == start)
            continue;
        lines.append(text.mid(start, i - start) + (c == QLatin1Char('-') ? QStringLiteral("-") : QString()));
        start = i + 1;
    }
    int maxLen = 0;
    for (const QString& piece : lines)
        maxLen = std::max(maxLen, int(piece.size()));
    lines.append(text.mid(start));

    // A first piece of one character, or of two or three ending with a
    // hyphen, goes with the second.
    if (lines.size() > 1 && IsShortPiece(lines.at(0), 2)) {
        lines[0] += QLatin1Char(' ') + lines.at(1);
        lines.removeAt(1);
    }
    // A later line of at most two characters, or three ending with a hyphen,
    // goes onto the line before it; the line that moves into its place is
    // not looked at.
    for (int i = 1; i < lines.size(); ++i) {
        if (IsShortPiece(lines.at(i), 3)) {
            lines[i - 1] += QLatin1Char(' ') + lines.at(i);
            lines.removeAt(i);
        }
    }
    // Centred on the longest piece: (maxLen - length) / 2 - 0.1 leading
    // blanks, rounded.
    for (QString& line : lines) {
        const int blanks = RoundHalfEven((maxLen - int(line.size())) / 2.0 - 0.1);
        if (blanks > 0)
            line.prepend(QString(blanks, QLatin1Char(' ')));
    }
    return lines;
}

int ResultColumnWidth(TBronticaData& data, int column, const QString& heading, const TTextMeasure& measure)
{
    const bool twoTube = IsTwoTubeData(data);
    if (column == 0 && GetBlockLabelMode() >= 1) {
        const int width = MeasureCaption(kWideName, measure);
        return twoTube ? RoundHalfEven(width * 1.5) : width;
    }
    int width = std::max(MeasureCaption(kWideNumber, measure), MeasureCaption(heading, measure));
    if (twoTube)
        width = RoundHalfEven(width * 1.5);
    return RoundHalfEven(width * 1.1);
}

bool IsThirdGenerationData(TBronticaData& data)
{
    return TBronticaConfigManager::IsKeystelEdition() ||
           dynamic_cast<TTBBrontica3GenData*>(data.GetCurrentCriteria()) != nullptr;
}

bool IsTwoTubeData(TBronticaData& data)
{
    return dynamic_cast<TTBBrontica3Gen2Tube*>(data.GetCurrentCriteria()) != nullptr;
}
