#include "ResultColumnLayout.h"

#include "BlockCounters.h"
#include "SplitCaptionLines.h"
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

// The widest line of the heading's lines, at least 1 pixel, times 1.2.
int MeasureCaption(const QString& text, const TTextMeasure& measure)
{
    int widest = 1;
    for (const QString& line : SplitCaptionLines(text))
        widest = std::max(widest, measure(line));
    return RoundHalfEven(widest * 1.2);
}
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
