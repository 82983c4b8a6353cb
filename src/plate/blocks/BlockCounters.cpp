/*
 * Keeps the program-wide naming and colouring state of plate blocks in one function-local static
 * State. Name functions read the counters without advancing them, so callers pair them with the
 * Inc functions; colour functions walk fixed tables with a cursor that wraps to the start.
 * ResetBlockCounters returns counters and cursors to their start but keeps the prefix and label
 * mode.
 */
#include "BlockCounters.h"

#include "CatalogueGetters.h"

#include <array>

namespace {
constexpr std::array<TColor, 32> kSampleColours = {
    0x80A6DD, 0x80B6FF, 0x80E6FF, 0x80FFE6, 0x80FFB6, 0x80FF86, 0xACFF80, 0xDCFF80,
    0xFFF280, 0xFFBF80, 0xFF8C80, 0xFF80A3, 0xFF80CF, 0xC980FF, 0xAC80FF, 0x9393EB,
    0x93B5EB, 0x93D7EB, 0x93EDE7, 0x93EDC6, 0x93EDA6, 0x98ED91, 0xB6ED91, 0xD5ED91,
    0xEFE891, 0xEFCB91, 0xEFAC91, 0xEF8E94, 0xEF8EBA, 0xEF8EEF, 0x9C8EEF, 0x9C8EEF,
};
constexpr std::array<TColor, 4> kStandardColours = {0xDEDEDE, 0xCDCDCD, 0xBCBCBC, 0xABABAB};

struct State
{
    int sampleCounter = 1;
    int standardCounter = 1;
    QString samplePrefix; // empty: the catalogue's "ID" word
    int labelMode = 0;
    // Next index into kSampleColours; it stays below the table size because every advance wraps
    // modulo 32.
    std::size_t sampleCursor = 0;
    std::size_t standardCursor = 0;
};

State& state()
{
    static State s;
    return s;
}

// Prefix "P" and counter 3 give "P 3".
QString numbered(const QString& prefix, int counter)
{
    return prefix + QLatin1Char(' ') + QString::number(counter);
}
}

QString NextSampleName()
{
    return SampleNameFor(state().samplePrefix, state().sampleCounter);
}

QString SampleNameFor(const QString& prefix, int number)
{
    return numbered(prefix.isEmpty() ? TxtID() : prefix, number);
}

void IncSampleCounter()
{
    ++state().sampleCounter;
}

int SampleCounter()
{
    return state().sampleCounter;
}

void SetNameCounters(int sampleCounter, int standardCounter)
{
    state().sampleCounter = sampleCounter;
    state().standardCounter = standardCounter;
}

QString NextStandardName()
{
    return numbered(TxtStd148(), state().standardCounter);
}

void IncStandardCounter()
{
    ++state().standardCounter;
}

int StandardCounter()
{
    return state().standardCounter;
}

QString GetSampleNamePrefix()
{
    return state().samplePrefix.isEmpty() ? TxtID() : state().samplePrefix;
}

void SetSampleNamePrefix(const QString& prefix)
{
    state().samplePrefix = prefix;
}

int GetBlockLabelMode()
{
    return state().labelMode;
}

void SetBlockLabelMode(int mode)
{
    state().labelMode = mode;
}

void ResetBlockCounters()
{
    State& s = state();
    s.sampleCounter = 1;
    s.standardCounter = 1;
    s.sampleCursor = 0;
    s.standardCursor = 0;
}

TColor NextSampleColour()
{
    State& s = state();
    const TColor colour = kSampleColours[s.sampleCursor];
    // After index 31 the cursor wraps to 0, so the 33rd call returns the first colour again.
    s.sampleCursor = (s.sampleCursor + 1) % kSampleColours.size();
    return colour;
}

TColor CurrentSampleColour()
{
    // Leaves the cursor alone: this is the colour the next NextSampleColour call will return.
    return kSampleColours[state().sampleCursor];
}

TColor NextStandardColour()
{
    State& s = state();
    const TColor colour = kStandardColours[s.standardCursor];
    s.standardCursor = (s.standardCursor + 1) % kStandardColours.size();
    return colour;
}

const TFileFormatSettings& FileFormatSettings()
{
    static const TFileFormatSettings settings;
    return settings;
}
