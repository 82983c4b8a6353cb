// Any bytes as plate text pasted or dropped onto the window. The first byte
// chooses the regional format (even: "." decimal separator, odd: ","); the
// rest is the clipboard's text. A text that is read goes on to the plate grid
// and into the wells of a full layout, as a paste does.

#include "BlockCounters.h"
#include "FuzzSupport.h"
#include "KTCellBlockRectCombined.h"
#include "SystemLocale.h"
#include "TBronticaData.h"
#include "TTextGrid.h"
#include "TTranslationFrm.h"

#include <QMimeData>

#include <memory>

namespace {

// The least edition a paste needs, with the not-sampled rule of the TB
// editions for text that is not a number.
class PasteData : public TBronticaData
{
public:
    QString StandardLabel(int) override { return QString(); }
    bool StandardQcOk(int, int, const KTCells&, double, double) override { return true; }
    bool ShowsLowStandardCV(int, int, double) override { return false; }
    bool IsLowStandard(int, int) override { return false; }
    bool CurvePoint(int, double, double&, double&) override { return false; }
    void CalculateSubjectResults(const TLinearRegression&, KTCells&) override {}
    QString FormatCellText(const QString& text) override
    {
        const QString t = text.trimmed();
        return t.isEmpty() || t.compare(QStringLiteral("N/S"), Qt::CaseInsensitive) == 0 ? QStringLiteral("N/S")
                                                                                         : text;
    }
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
    TStdConcData m_concentrations{4, 1, 0.25f, 0};
};

// Columns 6 and 7, rows 1 to 4, hold the standards; every other half column
// is a subject of four wells.
void LayBlocks(TBronticaData& data)
{
    for (int col = 1; col <= 12; ++col) {
        for (int half = 0; half < 2; ++half) {
            auto block = std::make_unique<KTCellBlockRectCombined>();
            for (int row = 4 * half + 1; row <= 4 * half + 4; ++row)
                block->AddPoint({col, row});
            const bool standard = (col == 6 || col == 7) && half == 0;
            block->SetName(QString(), standard);
            if (standard)
                data.Standards().Add(std::move(block));
            else
                data.Samples().Add(std::move(block));
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool comma = data[0] & 1;
    SystemLocale::setOverride(comma ? QLocale(QLocale::German, QLocale::Germany)
                                    : QLocale(QLocale::English, QLocale::UnitedKingdom));
    ResetBlockCounters();
    auto plate = TBronticaData::Create<PasteData>();
    LayBlocks(*plate);

    QMimeData clipboard;
    clipboard.setData(QStringLiteral("text/plain"), FuzzSupport::Bytes(data + 1, size - 1));
    if (!plate->LoadFromClipboardData(&clipboard))
        return 0;
    TTextGrid grid;
    try {
        plate->CopyRawDataToGrid(grid);
    } catch (const TCustomInvalidExtentsException&) {
        // A first line of 13 tokens: the paste reports "Bad array size.".
        return 0;
    }
    plate->LoadAllBlockValues(grid);
    return 0;
}
