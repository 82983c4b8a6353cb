/*
 * Checks the tile lists that the getters hand out for each criteria type: their captions, ids,
 * colours, pressed and enabled state, and the standard list that TStdPanel::SetBlockList swaps
 * between four and eight tiles by curve type. The lists are shared across tests, so the fixture
 * puts the four-tile standard list back and tests leave tiles as they found them. Wells of a block
 * keep a tile id and are resolved against whichever standard list is current when they are read.
 */
#include "BronticaPanels.h"

#include "BronticaError.h"
#include "KTCellBlockRectCombined.h"
#include "PlateTestSupport.h"
#include "TStdPanel.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class BlockPanelTest : public PlateTest::PlateFixture
{
protected:
    // Curve type 0 is restored before the base teardown, because the standard list is shared state
    // and a test that switched to eight tiles would otherwise hand them to the next test.
    void TearDown() override
    {
        TStdPanel::SetBlockList(0);
        PlateFixture::TearDown();
    }

    // The captions in list order, tile 0 first, so a comparison checks both the order and the
    // count.
    static QStringList captions(const TBRBlockPanelList& list)
    {
        QStringList texts;
        for (int i = 0; i < list.Count(); ++i)
            texts.append(list.GetPanel(i)->Caption());
        return texts;
    }
};

// One criteria type's expected sample list: the gtest case name, the type number, the captions in
// order, and one colour that every tile of the list carries.
struct ListCase
{
    const char* name;
    int criteriaType;
    QStringList captions;
    TColor colour;
};
// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class SampleListTest : public BlockPanelTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(SampleListTest, OneTilePerTableRowInOrder)
{
    const ListCase c = GetParam();
    TBRBlockPanelList* list = GetListForCriteriaType(c.criteriaType);
    EXPECT_EQ(list->CriteriaType, c.criteriaType);
    EXPECT_EQ(captions(*list), c.captions);
    for (int i = 0; i < list->Count(); ++i) {
        const TBaseSelectBlockPanel* tile = list->GetPanel(i);
        // The index shown on a tile counts from 1, so tile i has index i + 1.
        EXPECT_EQ(tile->Index(), i + 1);
        EXPECT_EQ(tile->Colour(), c.colour);
        EXPECT_FALSE(tile->IsStandard());
        EXPECT_FALSE(tile->Down());
    }
    EXPECT_EQ(GetListForCriteriaType(c.criteriaType), list); // made once
}

// Only the four-tube list has a colour other than 0xFF0000, and the dilution captions begin with a
// space. The lambda names each test after its case, for example
// CriteriaTypes/SampleListTest/FourTube.
INSTANTIATE_TEST_SUITE_P(
    CriteriaTypes, SampleListTest,
    ::testing::Values(ListCase{"TwoTube", 0, {QStringLiteral("N"), QStringLiteral("A")}, 0xFF0000},
                      ListCase{"ThreeTube", 1, {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("M")}, 0xFF0000},
                      ListCase{"FourTube",
                               2,
                               {QStringLiteral("N"), QStringLiteral("TB1"), QStringLiteral("TB2"), QStringLiteral("M")},
                               0xA66E50},
                      ListCase{"Cmv", 4,
                               {QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("DC"),
                                QStringLiteral("DM")},
                               0xFF0000},
                      ListCase{"Dilutions", 14,
                               {QStringLiteral(" "), QStringLiteral(" 1/10"), QStringLiteral(" 1/100")}, 0xFF0000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockPanelTest, StandardsAndUnknownTypesHaveNoSampleList)
{
    // Type 8 is the standard list's own type, and 15 and -1 are unknown; each must throw the same
    // message, so FAIL runs only when no exception comes.
    for (int type : {8, 15, -1}) {
        try {
            GetListForCriteriaType(type);
            FAIL() << type;
        } catch (const BronticaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("TBRBlockPanelList.GetListForCriteriaType: Invalid Criteria type."));
        }
    }
}

TEST_F(BlockPanelTest, CurveTypeChangeReplacesTheStandardTiles)
{
    TBRBlockPanelList* four = GetStdPanelList();
    EXPECT_EQ(captions(*four), (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                                            QStringLiteral("S4")}));
    EXPECT_EQ(four->CriteriaType, 8);
    EXPECT_EQ(four->CurveType, 0);
    EXPECT_TRUE(four->GetPanel(0)->IsStandard());
    EXPECT_EQ(four->GetPanel(1)->Colour(), TColor(0xAAAAAA));

    // With curve type 1 the getter returns an eight-tile list whose tiles use a different grey.
    TStdPanel::SetBlockList(1);
    TBRBlockPanelList* eight = GetStdPanelList();
    EXPECT_EQ(eight->Count(), 8);
    EXPECT_EQ(eight->CurveType, 1);
    EXPECT_EQ(eight->GetPanel(1)->Colour(), TColor(0x9B9B9B));
    EXPECT_EQ(eight->GetPanel(7)->Caption(), QStringLiteral("S8"));
}

TEST_F(BlockPanelTest, WellsFindTheirTileInTheCurrentListOnly)
{
    KTCellBlockRectCombined standard;
    standard.SetName(QStringLiteral("Std 1"), true);
    TStdPanel::SetBlockList(1);
    // Two wells, column 6 at rows 2 and 8, are tied to tiles 2 and 8 of the eight-tile list.
    standard.AddPointEx({6, 2}, *GetStdPanelList()->GetPanel(1));
    standard.AddPointEx({6, 8}, *GetStdPanelList()->GetPanel(7));

    TStdPanel::SetBlockList(0); // the eight tiles are gone
    // Back on four tiles, the row 2 well finds tile 2 by its id. No tile of the four has the row 8
    // well's id, so that well shows empty text and the block's own colour.
    EXPECT_EQ(standard.GetPoints()[0].Panel(), GetStdPanelList()->GetPanel(1));
    EXPECT_EQ(standard.GetPoints()[1].Panel(), nullptr);
    EXPECT_EQ(standard.GetCellText({6, 2}), QStringLiteral("S2"));
    EXPECT_EQ(standard.GetCellText({6, 8}), QString());
    EXPECT_EQ(standard.GetDisplayColour({6, 2}), TColor(0xAAAAAA));
    EXPECT_EQ(standard.GetDisplayColour({6, 8}), standard.GetColour());
    EXPECT_EQ(standard.IndexOfPanelId(8), 1); // the id is kept
}

TEST_F(BlockPanelTest, InvalidCurveTypeKeepsTheList)
{
    TBRBlockPanelList* before = GetStdPanelList();
    try {
        // Only curve types 0 and 1 exist, and the checks after the catch show that the old
        // four-tile list survives the throw.
        TStdPanel::SetBlockList(2);
        FAIL() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("TStdPanel.SetBlockList(): Invalid curve type passed in."));
    }
    EXPECT_EQ(GetStdPanelList(), before);
    EXPECT_EQ(before->Count(), 4);
}

TEST_F(BlockPanelTest, TilesAreFoundByTheirId)
{
    TBRBlockPanelList* list = GetFourTubePanelList();
    // Ids start at 1, so id 3 is the tile at index 2. For a missing id, FindBlockByID gives null
    // and GetBlockByID throws.
    EXPECT_EQ(list->GetBlockByID(3), list->GetPanel(2));
    EXPECT_EQ(list->FindBlockByID(5), nullptr);
    try {
        list->GetBlockByID(5);
        FAIL() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("TBRBlockPanelList.GetBlockByID(): Could not find ID 5"));
    }
    EXPECT_EQ(list->Count(), 4);
}

TEST_F(BlockPanelTest, ClicksToggleThePressedStateAfterTheHandler)
{
    TBRBlockPanelList* list = GetThreeTubePanelList();
    TBaseSelectBlockPanel* tile = list->GetPanel(0);
    bool downSeenByHandler = true;
    // The handler runs before the toggle, so it sees the tile still up, and the tile is down only
    // after the call.
    tile->Click([&downSeenByHandler](TBaseSelectBlockPanel& t) { downSeenByHandler = t.Down(); });
    EXPECT_FALSE(downSeenByHandler);
    EXPECT_TRUE(tile->Down());
    tile->Click();
    EXPECT_FALSE(tile->Down());

    list->SetAllPanelsDown();
    list->SetAllPanelsEnabled(false);
    for (int i = 0; i < list->Count(); ++i) {
        EXPECT_TRUE(list->GetPanel(i)->Down());
        EXPECT_FALSE(list->GetPanel(i)->Enabled());
    }
    list->SetAllPanelsEnabled(true);
    // The tiles are released again so that no pressed state passes to later tests through the
    // shared list.
    for (int i = 0; i < list->Count(); ++i)
        list->GetPanel(i)->SetDown(false);
}

TEST_F(BlockPanelTest, TheFourTubeEditionKeepsTileColours)
{
    TBRBlockPanelList* list = GetTwoTubePanelList();
    // After the next sample colour is taken and the list is recoloured, the two-tube tiles stay at
    // 0xFF0000.
    NextSampleColour();
    list->RecolourPanels();
    EXPECT_EQ(list->GetPanel(0)->Colour(), TColor(0xFF0000));
    EXPECT_EQ(list->GetPanel(0)->GetColour(), TColor(0xFF0000));
    EXPECT_EQ(GetPanelCaption(*list->GetPanel(1)), QStringLiteral("A"));
}

} // namespace
