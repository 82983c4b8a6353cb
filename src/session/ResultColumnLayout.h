#pragma once

#include <QString>
#include <QStringList>

#include "SplitCaptionLines.h"

#include <functional>

class TBronticaData;

// How the subject results table lays out its columns, the same on screen and
// in the printed report: headings broken into centred lines and each column's
// width measured from its heading and the widest number it can hold.

// Width in pixels of a one-line text in the font of the surface it is measured
// on (the results grid, the report canvas).
using TTextMeasure = std::function<int(const QString&)>;

// The width in pixels of result column `column` whose heading is `heading`:
// the subject name column (column 0 while block labels are shown) is as wide
// as a long name; every other column holds the heading and a number such as
// "-999.99¶". The two-tube edition's columns are half as wide again.
int ResultColumnWidth(TBronticaData& data, int column, const QString& heading, const TTextMeasure& measure);

// The shown edition is a third-generation one (two or three tubes).
bool IsThirdGenerationData(TBronticaData& data);
// The shown edition is the two-tube one.
bool IsTwoTubeData(TBronticaData& data);
