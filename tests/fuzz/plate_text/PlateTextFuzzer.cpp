// Any bytes as plate text pasted or dropped onto the four-tube window, and on
// through Calc Curve. The first byte chooses the set-up: bit 0 the regional
// format (0: "." decimal separator, 1: ","), bit 1 the editions that fit
// (0: the four-tube edition alone, as the window fixes it; 1: every edition),
// bit 2 the curve (0: four standards, 1: eight). The rest is the clipboard's
// text. A text that is read goes to the plate grid and into the wells of the
// default layout, and the curve is fitted and every subject interpreted.

#include "BlockCounters.h"
#include "FuzzSupport.h"
#include "MemoryRegistryStore.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TTextGrid.h"
#include "TTranslationFrm.h"

#include <QMimeData>

#include <memory>

namespace {

class NoSeries : public TPointSeries
{
public:
    void Clear() override {}
    void AddXY(double, double, const QString&, TColor) override {}
};

void LayDefaultBlocks(TBronticaData& data)
{
    QStringList columnCaptions;
    QStringList rowCaptions;
    data.LayOutBlocks(false, QString(), columnCaptions, rowCaptions);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t setUp = bytes[0];
    SystemLocale::setOverride((setUp & 1) ? QLocale(QLocale::German, QLocale::Germany)
                                          : QLocale(QLocale::English, QLocale::UnitedKingdom));
    GetConfigManager()->CriteriaFixed = (setUp & 2) ? 0 : 1;
    GetConfigManager()->FixedCriteriaType = 2;
    ResetBlockCounters();
    auto data = TBronticaData::Create<TBronticaCombinedData>();
    data->SetEightStandards(setUp & 4);

    QMimeData clipboard;
    clipboard.setData(QStringLiteral("text/plain"), FuzzSupport::Bytes(bytes + 1, size - 1));
    if (!data->LoadFromClipboardData(&clipboard))
        return 0;
    LayDefaultBlocks(*data);
    TTextGrid grid;
    try {
        data->CopyRawDataToGrid(grid);
    } catch (const TCustomInvalidExtentsException&) {
        // A first line of 13 tokens: the paste reports "Bad array size.".
        return 0;
    }
    data->LoadAllBlockValues(grid);

    NoSeries series;
    TLinearRegression regression;
    TStringGridData table;
    data->FitStandardCurve(series, regression, table);
    return 0;
}
