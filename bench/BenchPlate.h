#pragma once

// The plate the benchmarks work on: a full 8 x 12 plate with the least
// edition the data object needs.

#include "BronticaPanels.h"
#include "KTCellBlockRectCombined.h"
#include "TBronticaData.h"

#include <QString>

#include <memory>

class BenchPlateData : public TBronticaData
{
public:
    QString StandardLabel(int) override { return QString(); }
    bool StandardQcOk(int, int, const KTCells&, double, double) override { return true; }
    bool ShowsLowStandardCV(int, int, double) override { return false; }
    bool IsLowStandard(int, int) override { return false; }
    bool CurvePoint(int, double, double&, double&) override { return false; }
    void CalculateSubjectResults(const TLinearRegression&, KTCells&) override {}
    // Blank or whitespace-only text shows as "N/S"; any other text is returned untrimmed.
    QString FormatCellText(const QString& text) override { return text.trimmed().isEmpty() ? QStringLiteral("N/S") : text; }
    void BuildDefaultLayout(TBlockLayout&, QStringList&) override {}
    QString ReportTitle() override { return QString(); }
    int DrawInterpretationGuide(BronticaCanvas&, int, int y) override { return y; }
    bool IsResultColumn(int) override { return false; }
    int ReportLeftMargin() override { return 0; }
    bool ReadyToCalculate() override { return true; }
    TStdConcData& GetStandardConcentrations() override { return m_concentrations; }
    void ResetData(bool) override {}
    void ResultGridSize(int& columns, int& rows) override { columns = rows = 0; }
    QString InputColumnHeader(int) override { return QString(); }
    QString ResultColumnHeader(int) override { return QString(); }
    QString QcFailedText() override { return QString(); }
    bool ValidateBlockSelection(KTCellBlockBase&, bool&, bool&) override { return true; }

private:
    // Four standard concentrations, highest first, with zero as the last;
    // GetStandardConcentrations hands them out by reference.
    TStdConcData m_concentrations{4, 1, 0.25f, 0};
};

// Plate columns 6 and 7 hold the standards in rows 1 to 4; every other half
// column is a four-tube subject.
inline void LayBlocks(TBronticaData& data)
{
    constexpr int kFourTube = 2;
    for (int col = 1; col <= 12; ++col) {
        for (int half = 0; half < 2; ++half) {
            // Only the top halves (rows 1 to 4) of columns 6 and 7 are standards, so 22 of the 24
            // half columns become subjects.
            const bool standard = (col == 6 || col == 7) && half == 0;
            const TBRBlockPanelList* tiles = standard ? GetStdPanelList() : GetListForCriteriaType(kFourTube);
            auto block = std::make_unique<KTCellBlockRectCombined>();
            // Rows 1 to 4 or 5 to 8 map through row - 4 * half - 1 to panels 0 to 3.
            for (int row = 4 * half + 1; row <= 4 * half + 4; ++row)
                block->AddPointEx({col, row}, *tiles->GetPanel(row - 4 * half - 1));
            block->CriteriaType = static_cast<std::uint8_t>(tiles->CriteriaType);
            // Names run from ID 2 (column 1, top) to ID 25 (column 12, bottom); column 6's top
            // standard is ID 12.
            block->SetName(QStringLiteral("ID %1").arg(2 * col + half), standard);
            if (standard)
                data.Standards().Add(std::move(block));
            else
                data.Samples().Add(std::move(block));
        }
    }
}

// A reader's export: eight lines of twelve ODs with four decimals.
inline QString PlateText()
{
    QString text;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 12; ++c) {
            // OD rises by 0.0293 a well in row-major order: well 0 is 0.0371, well 95 is 0.0371 +
            // 0.0293 * 95 = 2.8206.
            text += QString::number(0.0371 + 0.0293 * (r * 12 + c), 'f', 4);
            text += c < 11 ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}
