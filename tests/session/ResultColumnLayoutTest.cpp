// Headings broken into lines and the widths of the results table's columns.
#include "BlockCounters.h"
#include "MemoryRegistryStore.h"
#include "ResultColumnLayout.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* heading;
    QStringList lines;
};

TEST(SplitCaptionLines, BreaksAfterBlanksAndHyphensAndJoinsShortPieces)
{
    const SplitCase cases[] = {
        {"Mean", {"Mean"}},
        // A one-character first piece goes with the second.
        {"% CV", {"% CV"}},
        // The hyphen stays at the end of its line; the shorter line is led by
        // (8 - 3) / 2 - 0.1 = 2.4, so 2 blanks.
        {"Mitogen-Nil", {"Mitogen-", "  Nil"}},
        {"TB1-Nil", {"TB1-", "Nil"}},
        {"Mitogen minus Nil", {"Mitogen", " minus", "  Nil"}},
        // A later line of two characters goes onto the line before.
        {"Subject ID", {"Subject ID"}},
        // After a join the line that moved up is not looked at again.
        {"a b c d", {"a b c", "d"}},
        // A first piece of three characters ending in a hyphen is joined.
        {"TB-Antigen", {"TB- Antigen"}},
        // A separator with nothing before it begins the next piece.
        {"A  B", {"A  B"}},
        {"-5", {"-5"}},
        {"", {""}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitCaptionLines(QString::fromUtf8(c.heading)), c.lines) << c.heading;
}

class ResultColumnWidthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetConfigManager(
            std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SetBlockLabelMode(1);
        data = TBronticaData::Create<TBronticaCombinedData>();
    }
    void TearDown() override { SetBlockLabelMode(0); }

    // Ten pixels a character.
    static int Measure(const QString& text) { return 10 * int(text.size()); }

    std::unique_ptr<TBronticaCombinedData> data;
};

TEST_F(ResultColumnWidthTest, NameColumnAndResultColumnsByEdition)
{
    // Four tubes. Names: 15 letters = 150 x 1.2. Others: "-999.99¶" = 80 x
    // 1.2 = 96, x 1.1 = 105.6, to 106; a wider heading counts by its widest
    // line ("Report/Interpretation" 210 x 1.2 x 1.1 = 277.2).
    data->SetCriteriaType(2);
    EXPECT_EQ(ResultColumnWidth(*data, 0, QStringLiteral("Subject ID"), Measure), 180);
    EXPECT_EQ(ResultColumnWidth(*data, 1, QStringLiteral("Nil"), Measure), 106);
    EXPECT_EQ(ResultColumnWidth(*data, 7, QStringLiteral("Mitogen-Nil"), Measure), 106);
    EXPECT_EQ(ResultColumnWidth(*data, 3, QStringLiteral("Report/Interpretation"), Measure), 277);
    EXPECT_FALSE(IsThirdGenerationData(*data));

    // Two tubes: half as wide again (180 x 1.5; 96 x 1.5 = 144, x 1.1 = 158.4).
    data->SetCriteriaType(0);
    EXPECT_TRUE(IsTwoTubeData(*data));
    EXPECT_TRUE(IsThirdGenerationData(*data));
    EXPECT_EQ(ResultColumnWidth(*data, 0, QStringLiteral("Subject ID"), Measure), 270);
    EXPECT_EQ(ResultColumnWidth(*data, 1, QStringLiteral("Nil"), Measure), 158);

    // Without block labels column 0 is a result column.
    data->SetCriteriaType(1);
    EXPECT_FALSE(IsTwoTubeData(*data));
    EXPECT_TRUE(IsThirdGenerationData(*data));
    SetBlockLabelMode(0);
    EXPECT_EQ(ResultColumnWidth(*data, 0, QStringLiteral("Nil"), Measure), 106);
}
}
