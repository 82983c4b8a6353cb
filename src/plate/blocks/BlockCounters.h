#pragma once

#include "TColor.h"

#include <QChar>
#include <QString>

// State shared by every block of the program: the name counters of subject and
// standard blocks, the subject-name prefix, the colour cycles and the label
// mode of the plate grid. Only the GUI thread uses it.

// The name for a new subject block: GetSampleNamePrefix, a blank and the
// subject counter. The counter is not advanced: call IncSampleCounter once
// the name is used.
QString NextSampleName();
// The name a subject with that number gets under the prefix: the prefix (an
// empty one stands for the catalogue's "ID" word), a blank and the number.
QString SampleNameFor(const QString& prefix, int number);
void IncSampleCounter();
int SampleCounter();

// Puts both name counters back as they were (after names were made only to
// be counted).
void SetNameCounters(int sampleCounter, int standardCounter);

// The catalogue's "Std" word, a blank and the standard counter.
QString NextStandardName();
void IncStandardCounter();
int StandardCounter();

// The prefix of subject names; the catalogue's "ID" word until one is set
// (an empty text goes back to that word).
QString GetSampleNamePrefix();
void SetSampleNamePrefix(const QString& prefix);

// 0: plate wells show their texts; 1: blocks show their labels.
int GetBlockLabelMode();
void SetBlockLabelMode(int mode);

// Both name counters to 1 and both colour cycles to their first colour.
void ResetBlockCounters();

// The subject colour at the cycle's cursor; the advancing form moves the
// cursor on (32 pastel colours, then the first again).
TColor NextSampleColour();
TColor CurrentSampleColour();
// The next of the four standard greys.
TColor NextStandardColour();

// Separators of dates and numbers written in files, whatever the regional
// settings: "." for decimals, "/" in dates, dates as dd/mm/yyyy.
struct TFileFormatSettings
{
    QChar DecimalSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
};
const TFileFormatSettings& FileFormatSettings();
