#pragma once

#include "TTBBronticaLnLnRegData.h"

// The third-generation tube editions (two and three tubes): standard labels
// "S1" ..., the Standard 1 threshold of 0.600 OD, the result columns the
// report rules, the report title and margin. An edition adds its tubes, its
// layout, its interpretation and its guide.
class TTBBrontica3GenData : public TTBBronticaLnLnRegData
{
public:
    // Standard 1 needs a mean OD of at least this many thousandths.
    static constexpr int kStandardOneThreshold = 600;

    // "S" followed by i + 1.
    QString StandardLabel(int i) override;
    // The standard check with the Standard 1 threshold of 0.600 OD.
    bool StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd) override;
    // The two lowest standards.
    bool IsLowStandard(int i, int count) override;
    QString ReportTitle() override;
    // Columns 0, 3 and 5.
    bool IsResultColumn(int i) override;
    // 30 mm.
    int ReportLeftMargin() override;
    // Without keepConcentrations the concentrations of the curve type are
    // loaded again.
    void ResetData(bool keepConcentrations) override;

    // The result text of a subject.
    virtual QString Interpret(const TSubjectValues& subject) = 0;

protected:
    TTBBrontica3GenData();

    // CalculateTubeResults with this edition's Interpret and no over-range
    // text: the tube editions' CalculateSubjectResults.
    void CalculateResults(const TLinearRegression& regression, KTCells& samples, int tubes, int keyTube);
};
