#pragma once

#include "TStdDisplayRec.h"

#include <QList>

// The fixed tile tables of the standards and of the tube kinds of each
// criteria type. Their captions do not follow the language.

// Standards S1 to S4 (4-point curve) and S1 to S8 (8-point curve), dark to light.
const QList<TStdDisplayRec>& StdDisplayTable4();
const QList<TStdDisplayRec>& StdDisplayTable8();

// Tube kinds of criteria types 0 to 7 and 9 to 14; raises for any other type
// (8 is the standards).
const QList<TStdDisplayRec>& SampleDisplayTable(int criteriaType);
