#pragma once

#include "TTBBronticaLnLnRegData.h"

// What the four-tube editions share: the subject of four wells (Nil, TB1,
// TB2, Mitogen), its concentrations, differences from Nil and interpretation
// over eight result columns, the standard check and the report margin.
class TTBBrontica2GenData : public TTBBronticaLnLnRegData
{
public:
    // The wells of a subject, in order.
    enum TTube { NilTube = 0, TB1Tube = 1, TB2Tube = 2, MitogenTube = 3, TubeCount = 4 };
    // Columns 0 to 3 the tubes, 4 to 6 the differences from Nil, 7 the result.
    static constexpr int kResultColumns = 8;
    // Standard 1 needs a mean OD of at least this many thousandths.
    static constexpr int kStandardOneThreshold = 600;

    // The standard check with the Standard 1 threshold of 0.600 OD.
    bool StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd) override;
    // The two lowest standards.
    bool IsLowStandard(int i, int count) override;
    // Every subject's eight result texts; concentrations and differences
    // above 10 show "> 10", and a result showing "ERR" makes the Mitogen
    // difference and the interpretation "N/A".
    void CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples) override;
    // Columns 0, 4 and 7.
    bool IsResultColumn(int i) override;
    // 30 mm.
    int ReportLeftMargin() override;
    // Without keepConcentrations the concentrations of the curve type are
    // loaded again.
    void ResetData(bool keepConcentrations) override;
    // 8 columns; a heading row and one row per subject, or 8 rows without
    // subjects.
    void ResultGridSize(int& columns, int& rows) override;

    // The result text of a subject.
    virtual QString Interpret(const TSubjectValues& subject) = 0;

protected:
    TTBBrontica2GenData();
};
