#pragma once

#include "TTBBrontica2GenData.h"

#include <QFont>

#include <memory>

class TBronticaWarningTable;

// The four-tube edition (criteria type 2): Nil, TB1, TB2 and Mitogen. A
// subject is positive when one TB tube is at least 0.35 IU/mL and at least
// 25 % of Nil above Nil; a positive with a Mitogen response below 0.50 IU/mL
// is starred.
class TBronticaOrrinPlusData : public TTBBrontica2GenData
{
public:
    // "S" followed by i + 1.
    QString StandardLabel(int i) override;
    QString ReportTitle() override;
    // The heading, the note, the criteria table and the explanations, from
    // 5 mm left of the canvas's left offset (x is not used) down from y.
    // Returns the y below the last paragraph.
    int DrawInterpretationGuide(BronticaCanvas& canvas, int x, int y) override;
    // "Nil", "TB1", "TB2", "Mitogen" by i mod 4.
    QString InputColumnHeader(int i) override;
    // The four tubes, "TB1-Nil", "TB2-Nil", "Mitogen-Nil", "Result"; "Unknown
    // Row" for any other column.
    QString ResultColumnHeader(int i) override;
    QString Interpret(const TSubjectValues& subject) override;

    // The criteria table of the guide: the heading row in bold, the others
    // in the regular font.
    std::unique_ptr<TBronticaWarningTable> BuildCriteriaTable(const QFont& regular, const QFont& bold) const;

protected:
    friend class TBronticaData;
    TBronticaOrrinPlusData() = default;
};
