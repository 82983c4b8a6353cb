#pragma once

#include "KTCellBlockElm.h"
#include "TCentsText.h"
#include "TChangeNamesRec.h"
#include "TColor.h"

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

class KTCells;
class TBaseSelectBlockPanel;
class TGridCells;

// What a well's text was when its value was read.
namespace WellStatus {
constexpr std::uint8_t Number = 0;     // read as a number
constexpr std::uint8_t NotANumber = 1; // blank or other text: counted as OD 4.0, fails the standard checks
constexpr std::uint8_t NotSampled = 2; // the "N/S" word: value 0, fails the standard checks
}

// What a result calls for beside its text, decided when it is calculated:
// the marks and notes of the results follow these, whatever language is in
// use when the results are shown, exported or printed. (The "#" of a tube
// whose OD was not a number follows its well's status.)
namespace ResultMark {
constexpr std::uint8_t None = 0;
constexpr std::uint8_t Starred = 1;   // the starred positive: the sampling warning
constexpr std::uint8_t OverRange = 2; // "¶": a result beyond the range
}

struct TWellValue
{
    double Value = 0.0;
    std::uint8_t Status = WellStatus::Number;
    // The text of a well that is not a number (a data file keeps it, so
    // that the well reads back as it was); empty for a number.
    QString Text;
};

// One standard (a replicate column of the standard series) or one subject's
// set of tube wells on the plate. A block owns its wells; a collection
// (KTCells) owns its blocks.
class KTCellBlockBase
{
public:
    static constexpr int kPointTextCount = 21;
    // The value given to a well whose text is blank or not a number.
    static constexpr double kNotANumberValue = 4.0;

    virtual ~KTCellBlockBase();
    KTCellBlockBase(const KTCellBlockBase&) = delete;
    KTCellBlockBase& operator=(const KTCellBlockBase&) = delete;

    virtual int PointCount() const = 0;
    // Taken from the standard or the subject colour cycle on the first call and
    // kept for the block's life.
    virtual TColor GetColour();
    virtual void SetFixedID(int id);
    // Left and Top the smallest, Right and Bottom the largest corner
    // coordinates (QRect's right() and bottom() are those wells).
    virtual QRect GetBounds() const = 0;
    // Reads every well's text from the grid into Values (SetValueFromText);
    // False when any well did not hold a number. Every well is read.
    virtual bool LoadValues(const TGridCells& grid) = 0;
    virtual bool AddPoint(const KTCellBlockElm& well) = 0;
    virtual bool RemovePoint(const KTCellBlockElm& well) = 0;
    virtual const std::vector<KTCellBlockElm>& GetPoints() const = 0;
    virtual bool MovePoint(const KTCellBlockElm& from, const KTCellBlockElm& to) = 0;
    // AddPoint; blocks whose wells carry tiles also tie the new well to panel.
    virtual bool AddPointEx(const KTCellBlockElm& well, const TBaseSelectBlockPanel& panel);
    virtual bool Contains(const KTCellBlockElm& well) const = 0;
    virtual void SetName(const QString& name, bool isStandard);
    // The well that shows the block's label.
    virtual bool IsLabelCell(const KTCellBlockElm& well) const = 0;
    virtual QString GetName() const = 0;
    virtual QString GetCellText(const KTCellBlockElm& well) const = 0;
    virtual bool Intersects(const KTCellBlockBase& other) const = 0;
    // Position of the well in the block's well order; -1 when absent.
    virtual int IndexOfPoint(const KTCellBlockElm& well) const;
    virtual TColor GetDisplayColour(const KTCellBlockElm& well);
    // Position of the first well tied to the tile with this Index; -1 when none.
    virtual int IndexOfPanelId(int id) const;

    // Value and status of well i; 0.0 and NotSampled when there is no such well.
    double GetValue(int i) const;
    std::uint8_t GetValueStatus(int i) const;
    // Reads text as well i's value (regional number format). A blank or
    // non-number text gives 4.0 with status NotANumber, the "N/S" word of any
    // offered language 0.0 with status NotSampled; both return False. Nothing
    // is written for an i outside Values.
    bool SetValueFromText(int i, const QString& text);
    void SetValueCount(int count);
    // Result or label text i (0 to 20); empty and ignored outside that range.
    QString GetPointText(int i) const;
    void SetPointText(int i, const QString& text);
    // Result i as a value in whole hundredths: kept as a number and written
    // (as format.Text(cents) would write it) when it is read.
    void SetPointCents(int i, double cents, const TCentsText& format);
    // The ResultMark bits of result i; a new text or value of the result
    // clears them. None outside the results.
    std::uint8_t GetPointMarks(int i) const;
    void AddPointMarks(int i, std::uint8_t marks);
    void ClearPointTexts();
    // At least one well and the first is set.
    bool HasStart() const;
    // At least two wells and the first two are set.
    bool HasStartAndEnd() const;
    void GetChangeNamesRec(TChangeNamesRec& rec);
    void SetFromChangeNamesRec(const TChangeNamesRec& rec);

    // The collection that owns the block; null while none does.
    const KTCells* OwningCollection() const { return m_owner; }
    // A number no other block of the run has had: tells a block apart from
    // one made later at the same address.
    std::uint64_t Serial() const { return m_serial; }

    TColor StdColour = 0;
    TColor SampleColour = 0;
    QString Name;
    bool IsStandard = false;
    // Set by the owning collection: index plus blocks removed before.
    int Id = 0;
    std::vector<TWellValue> Values;
    // The subject number shown in the wells and saved in files.
    int FixedID = 0;
    std::uint8_t CriteriaType = 0;

protected:
    KTCellBlockBase() = default;

private:
    friend class KTCells;
    static std::uint64_t NextSerial();

    // A result slot holds its text, or a number whose text is made when read
    // (most results: no text is made for a result nobody reads).
    using TPointSlot = std::variant<QString, TCentsValue>;

    std::array<TPointSlot, kPointTextCount> m_pointTexts;
    std::array<std::uint8_t, kPointTextCount> m_pointMarks{};
    KTCells* m_owner = nullptr;
    const std::uint64_t m_serial = NextSerial();
};
