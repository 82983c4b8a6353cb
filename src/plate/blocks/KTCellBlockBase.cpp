/*
 * Implements the behaviour shared by plate blocks: colours picked lazily from the shared cycles,
 * well values read from grid text, and 21 result slots with their mark bits. Value indexes outside
 * Values read as 0.0 and NotSampled and write nothing; result slots hold text or a compact
 * hundredths number made into text only when read.
 */
#include "KTCellBlockBase.h"

#include "BlockCounters.h"
#include "KTCells.h"
#include "NotSampledWords.h"
#include "PlateNumberText.h"

KTCellBlockBase::~KTCellBlockBase()
{
    // Deleted while a collection still holds it: the collection forgets it.
    if (m_owner)
        m_owner->Forget(this);
}

TColor KTCellBlockBase::GetColour()
{
    if (IsStandard) {
        // Zero means not yet chosen, so the first call takes the next cycle colour and later calls
        // return the same one.
        if (StdColour == 0)
            StdColour = NextStandardColour();
        return StdColour;
    }
    if (SampleColour == 0)
        SampleColour = NextSampleColour();
    return SampleColour;
}

void KTCellBlockBase::SetFixedID(int id)
{
    FixedID = id;
}

bool KTCellBlockBase::AddPointEx(const KTCellBlockElm& well, const TBaseSelectBlockPanel&)
{
    return AddPoint(well);
}

void KTCellBlockBase::SetName(const QString& name, bool isStandard)
{
    Name = name;
    IsStandard = isStandard;
}

int KTCellBlockBase::IndexOfPoint(const KTCellBlockElm&) const
{
    return 0;
}

TColor KTCellBlockBase::GetDisplayColour(const KTCellBlockElm&)
{
    return GetColour();
}

int KTCellBlockBase::IndexOfPanelId(int) const
{
    return -1;
}

double KTCellBlockBase::GetValue(int i) const
{
    if (i < 0 || i >= static_cast<int>(Values.size()))
        return 0.0;
    return Values[i].Value;
}

std::uint8_t KTCellBlockBase::GetValueStatus(int i) const
{
    if (i < 0 || i >= static_cast<int>(Values.size()))
        return WellStatus::NotSampled;
    return Values[i].Status;
}

bool KTCellBlockBase::SetValueFromText(int i, const QString& text)
{
    if (i < 0 || i >= static_cast<int>(Values.size()))
        return false;
    double value = 0.0;
    // Empty text skips parsing and reaches the not-a-number case, since IsNotSampledWord rejects
    // empty text.
    if (!text.isEmpty() && ReadSystemNumber(text, value)) {
        // A number is written back from its value: its text is not kept.
        Values[i] = {value, WellStatus::Number, QString()};
        return true;
    }
    // "N/S" gives 0.0 with NotSampled; "abc" or "" gives 4.0 with NotANumber, and the text is kept
    // in both cases.
    if (IsNotSampledWord(text))
        Values[i] = {0.0, WellStatus::NotSampled, text};
    else
        Values[i] = {kNotANumberValue, WellStatus::NotANumber, text};
    return false;
}

void KTCellBlockBase::SetValueCount(int count)
{
    // Negative counts clamp to zero; growing adds default entries of 0.0 with status Number.
    Values.resize(count > 0 ? count : 0);
}

QString KTCellBlockBase::GetPointText(int i) const
{
    if (i < 0 || i >= kPointTextCount)
        return QString();
    // A compact number slot is turned into text on every read; any other slot holds its text.
    if (const auto* number = std::get_if<TCentsValue>(&m_pointTexts[i]))
        return number->Text();
    return std::get<QString>(m_pointTexts[i]);
}

void KTCellBlockBase::SetPointText(int i, const QString& text)
{
    if (i < 0 || i >= kPointTextCount)
        return;
    m_pointTexts[i] = text;
    m_pointMarks[i] = ResultMark::None;
}

void KTCellBlockBase::SetPointCents(int i, double cents, const TCentsText& format)
{
    if (i < 0 || i >= kPointTextCount)
        return;
    TCentsValue number;
    // When Compact accepts the value the slot keeps the number; otherwise it holds format's text
    // for cents, made now.
    if (format.Compact(cents, number))
        m_pointTexts[i] = number;
    else
        m_pointTexts[i] = format.Text(cents);
    m_pointMarks[i] = ResultMark::None;
}

std::uint8_t KTCellBlockBase::GetPointMarks(int i) const
{
    if (i < 0 || i >= kPointTextCount)
        return ResultMark::None;
    return m_pointMarks[i];
}

void KTCellBlockBase::AddPointMarks(int i, std::uint8_t marks)
{
    if (i < 0 || i >= kPointTextCount)
        return;
    // Marks build up bit by bit until SetPointText, SetPointCents or ClearPointTexts resets them.
    m_pointMarks[i] |= marks;
}

void KTCellBlockBase::ClearPointTexts()
{
    m_pointTexts.fill(QString());
    m_pointMarks.fill(ResultMark::None);
}

bool KTCellBlockBase::HasStart() const
{
    const std::vector<KTCellBlockElm>& points = GetPoints();
    return !points.empty() && !points[0].IsUnset();
}

bool KTCellBlockBase::HasStartAndEnd() const
{
    const std::vector<KTCellBlockElm>& points = GetPoints();
    return points.size() >= 2 && HasStart() && !points[1].IsUnset();
}

void KTCellBlockBase::GetChangeNamesRec(TChangeNamesRec& rec)
{
    rec.Name = Name;
    rec.Colour = GetColour();
    rec.FixedID = FixedID;
}

void KTCellBlockBase::SetFromChangeNamesRec(const TChangeNamesRec& rec)
{
    // Only the name is taken back; colour and FixedID stay as they are.
    Name = rec.Name;
}

std::uint64_t KTCellBlockBase::NextSerial()
{
    // Blocks are made on the GUI thread only.
    static std::uint64_t last = 0;
    // Starts at 1, so no block gets serial 0.
    return ++last;
}
