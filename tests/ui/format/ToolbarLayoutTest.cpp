/*
 * Checks where the manual-format toolbar places its tiles, and how each mode sizes, colours and
 * captions the window. The TileGeometry rule is tested on its own first, and the toolbar's strips
 * are then compared against it. The ToolbarLayout fixture builds and shows a fresh toolbar for
 * each test and processes events, so geometry is settled before positions are read. Mode switches
 * go through radio clicks, and curve-type changes go through SetBlockList followed by
 * CurveTypeChanged. Language checks load a locale and then call SetupToolbarTexts, in that order.
 */
#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "FormatTestSupport.h"
#include "TBRBlockPanelList.h"
#include "TfrmManulFormatToolbar.h"
#include "TileGeometry.h"
#include "TileStrip.h"
#include "TileWidget.h"
#include "WrappingLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Owns the toolbar only for the span of one test; TearDown destroys it before the base teardown
// runs.
class ToolbarLayout : public FormatTest
{
protected:
    void SetUp() override
    {
        FormatTest::SetUp();
        toolbar = TfrmManulFormatToolbar::Create();
        toolbar->show();
        // Lets the show and the layout pass run, so the tiles' positions and sizes are final
        // before any test reads them.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The toolbar is released before FormatTest::TearDown, while the state the base set up is
        // still in place.
        toolbar.reset();
        FormatTest::TearDown();
    }

    // The tile widgets' positions in the strip.
    static QList<QPoint> TilePositions(const TileStrip& strip)
    {
        QList<QPoint> positions;
        // Reads the positions in the strip's own tile order, so the list lines up index for index
        // with Row's output.
        for (int i = 0; i < strip.TileCount(); ++i)
            positions.append(strip.Tile(i)->pos());
        return positions;
    }

    // What the rule gives for a single row of count tiles in the strip.
    static QList<QPoint> Row(int stripWidth, int count)
    {
        QList<QPoint> positions;
        // Every tile uses the same width and count, so the expected row depends only on the strip
        // width and the tile index.
        for (int i = 0; i < count; ++i)
            positions.append(TileGeometry::RowTilePos(stripWidth, count, i));
        return positions;
    }

    std::unique_ptr<TfrmManulFormatToolbar> toolbar;
};

// ---- The placement rule ----

TEST(TileGeometry, RowsAreCentredOnThePitchWithTiesToEven)
{
    struct Case
    {
        int Width;
        int Count;
        // The expected x of tile 0; tile i is expected 40 pixels further right and always at y 0.
        int FirstLeft;
    };
    // Width / 2 - count x 20, rounded half to even.
    const Case cases[] = {{246, 4, 43}, {247, 4, 44}, {249, 4, 44}, {246, 2, 83}, {246, 3, 63}, {246, 1, 103},
                          {246, 5, 23}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.Count; ++i)
            EXPECT_EQ(TileGeometry::RowTilePos(c.Width, c.Count, i), QPoint(c.FirstLeft + 40 * i, 0))
                << c.Width << " wide, " << c.Count << " tiles, tile " << i;
    }
}

TEST(TileGeometry, EightStandardsMakeTwoRowsOfFour)
{
    // The second row repeats the first row's x values at y 40, one 40-pixel pitch down.
    const int expected[8][2] = {{43, 0}, {83, 0}, {123, 0}, {163, 0}, {43, 40}, {83, 40}, {123, 40}, {163, 40}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TileGeometry::StandardTilePos(246, 8, true, i), QPoint(expected[i][0], expected[i][1])) << i;
    EXPECT_EQ(TileGeometry::StandardStripHeight(false), 37);
    // Two rows are one pitch taller than one row: 37 + 40 = 77.
    EXPECT_EQ(TileGeometry::StandardStripHeight(true), 77);
    // Four standards: one row, as any row of four.
    EXPECT_EQ(TileGeometry::StandardTilePos(246, 4, false, 3), QPoint(163, 0));
}

// ---- The toolbar's strips ----

TEST_F(ToolbarLayout, FourStandardsSitInOneCentredRow)
{
    // The standards strip is filled by SetUp alone, with the four standards that are present
    // before any block list is set.
    TileStrip& strip = *toolbar->pnlBoxLayoutStd;
    ASSERT_EQ(strip.TileCount(), 4);
    EXPECT_EQ(strip.height(), 37);
    EXPECT_EQ(TilePositions(strip), Row(strip.width(), 4));
    // Centred: as much room on the left as on the right, give or take a pixel.
    const int left = strip.Tile(0)->x();
    // The right margin is measured from the end of the last tile's 40-pixel pitch. At 246 wide,
    // that is 246 - (163 + 40) = 43, equal to the left margin.
    const int right = strip.width() - (strip.Tile(3)->x() + 40);
    EXPECT_LE(std::abs(left - right), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(strip.Tile(i)->size(), QSize(33, 33));
}

TEST_F(ToolbarLayout, EightStandardsSitInTwoRowsOfFourAndTheWindowGrows)
{
    // The block list must be set before CurveTypeChanged, which is what rebuilds the strip;
    // processing events afterwards lets the new layout settle.
    TStdPanel::SetBlockList(1);
    toolbar->CurveTypeChanged();
    QCoreApplication::processEvents();
    TileStrip& strip = *toolbar->pnlBoxLayoutStd;
    ASSERT_EQ(strip.TileCount(), 8);
    EXPECT_EQ(strip.height(), 77);
    // 40 taller than the 440 of standards mode, which matches the strip's growth from 37 to 77.
    EXPECT_EQ(toolbar->height(), 480);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(strip.Tile(i)->pos(), TileGeometry::StandardTilePos(strip.width(), 8, true, i)) << i;
        // Each tile shows the panel at the same index in the standard panel list.
        EXPECT_EQ(strip.Tile(i)->Tile(), GetStdPanelList()->GetPanel(i)) << i;
    }
    EXPECT_EQ(strip.Tile(4)->y(), 40);
    // The second row starts under the first, so tile 4 shares tile 0's x.
    EXPECT_EQ(strip.Tile(4)->x(), strip.Tile(0)->x());
}

TEST_F(ToolbarLayout, CurveTypeChangeInSamplesModeKeepsTheSamplesLayout)
{
    toolbar->rbSubjectSamples->click();
    TStdPanel::SetBlockList(1);
    toolbar->CurveTypeChanged();
    // Samples mode keeps its own 575 height even though the standards strip was rebuilt to eight
    // tiles behind it.
    EXPECT_EQ(toolbar->height(), 575);
    EXPECT_TRUE(toolbar->pnlSamples->isVisible());
    EXPECT_EQ(toolbar->pnlBoxLayoutStd->TileCount(), 8);
    toolbar->rbStandards->click();
    // Going back to standards picks up the eight-tile height of 480, not 440.
    EXPECT_EQ(toolbar->height(), 480);
}

TEST_F(ToolbarLayout, EachSampleSetShowsItsTilesInOneRow)
{
    // Set to 0 before entering samples mode; in FixedCriteriaShowsOnlyItsSampleRadio it is left as
    // set up, and only one sample radio is visible there.
    GetConfigManager()->CriteriaFixed = 0;
    toolbar->rbSubjectSamples->click();
    const struct
    {
        QRadioButton* Radio;
        int CriteriaType;
        int Count;
    } sets[] = {{toolbar->rbVialonTwoSample, 0, 2}, {toolbar->rbVialon3Sample, 1, 3}, {toolbar->rbOrrinSample, 2, 4}};
    for (const auto& set : sets) {
        set.Radio->click();
        QCoreApplication::processEvents();
        TileStrip& strip = *toolbar->pnlBoxLayoutSample;
        // The toolbar's sample list must be the very list returned for the criteria type, not
        // merely one with equal contents.
        EXPECT_EQ(toolbar->SampleTileList(), GetListForCriteriaType(set.CriteriaType));
        ASSERT_EQ(strip.TileCount(), set.Count);
        EXPECT_EQ(TilePositions(strip), Row(strip.width(), set.Count)) << set.CriteriaType;
        EXPECT_GE(strip.Tile(0)->x(), 0);
        // With counts of 2 to 4, the whole row must also lie inside the strip, with no tile cut at
        // either edge.
        EXPECT_LE(strip.Tile(set.Count - 1)->geometry().right(), strip.width());
        for (int i = 0; i < set.Count; ++i)
            EXPECT_EQ(strip.Tile(i)->Tile(), GetListForCriteriaType(set.CriteriaType)->GetPanel(i));
    }
}

TEST_F(ToolbarLayout, ModesHaveTheirHeightsColourAndFonts)
{
    EXPECT_EQ(toolbar->width(), 280);
    EXPECT_EQ(toolbar->height(), 440);
    EXPECT_TRUE(toolbar->pnlStandards->isVisible());
    EXPECT_FALSE(toolbar->pnlSamples->isVisible());
    EXPECT_FALSE(toolbar->grpSubjectID->isVisible());
    EXPECT_TRUE(toolbar->rbStandards->font().bold());
    EXPECT_EQ(toolbar->rbStandards->font().pointSize(), 10);
    // The window and the button panel share one background colour.
    EXPECT_EQ(toolbar->palette().color(QPalette::Window), QColor(175, 200, 239));
    EXPECT_EQ(toolbar->pnlButtons->palette().color(QPalette::Window), QColor(175, 200, 239));

    toolbar->rbSubjectSamples->click();
    EXPECT_EQ(toolbar->height(), 575);
    EXPECT_FALSE(toolbar->pnlStandards->isVisible());
    EXPECT_TRUE(toolbar->pnlSamples->isVisible());
    EXPECT_TRUE(toolbar->grpSubjectID->isVisible());
    EXPECT_TRUE(toolbar->pnlBoxLayoutSample->isVisible());
    EXPECT_FALSE(toolbar->pnlBoxLayoutStd->isVisible());
    EXPECT_TRUE(toolbar->rbSubjectSamples->font().bold());
    EXPECT_FALSE(toolbar->rbStandards->font().bold());
    // The radio that is not selected loses its bold and drops from 10 to 9 points.
    EXPECT_EQ(toolbar->rbStandards->font().pointSize(), 9);
    // Neither layout offers the replicate count or the standard curve.
    for (QWidget* never : {static_cast<QWidget*>(toolbar->grpNumberOfStandards), toolbar->pnlStandardCurve})
        EXPECT_FALSE(never->isVisible());

    toolbar->rbStandards->click();
    EXPECT_EQ(toolbar->height(), 440);
    // The shared panels went back into the standards panel.
    EXPECT_EQ(toolbar->pnlOrientation->parentWidget(), toolbar->pnlStandards);
    EXPECT_TRUE(toolbar->pnlOrientation->isVisible());
}

TEST_F(ToolbarLayout, ModeTextsFollowTheMode)
{
    EXPECT_EQ(toolbar->lblVHOText->text(), TxtSelectTheDataCellContaining());
    EXPECT_EQ(toolbar->lblRandomOText->text(), TxtSelectEachDataCellTo());
    EXPECT_EQ(toolbar->grpOrientation->title(), QStringLiteral("Standards Orientation"));
    EXPECT_EQ(toolbar->btnClearAll->text(), QStringLiteral("Clear All Standards"));

    toolbar->rbSubjectSamples->click();
    EXPECT_EQ(toolbar->lblVHOText->text(), TxtSelectTheDataCellContaining176());
    EXPECT_EQ(toolbar->lblRandomOText->text(), TxtSelectEachDataCellTo177());
    EXPECT_EQ(toolbar->grpOrientation->title(), QStringLiteral("Samples Orientation"));
    EXPECT_EQ(toolbar->grpSubjectID->title(), QStringLiteral("Subject ID"));
    EXPECT_EQ(toolbar->btnClearAll->text(), QStringLiteral("Clear All Samples"));
    // Samples mode starts the subject ID text at "ID 1".
    EXPECT_EQ(toolbar->GetSubjectIDText(), QStringLiteral("ID 1"));
}

TEST_F(ToolbarLayout, ButtonsAndHeaderAreCentred)
{
    const int pairLeft = toolbar->btnComplete->x();
    // right() is the last pixel inside the button, so adding 1 gives the x just past the Cancel
    // button.
    const int pairRight = toolbar->btnCancel->geometry().right() + 1;
    // round(280 / 2) - round(pair width / 2) - 2.
    EXPECT_EQ(pairLeft, 140 - int(std::lrint((pairRight - pairLeft) / 2.0)) - 2);
    // Complete and Cancel are 8 pixels apart.
    EXPECT_EQ(toolbar->btnCancel->x() - (toolbar->btnComplete->geometry().right() + 1), 8);
    EXPECT_EQ(toolbar->btnClearAll->x(), 140 - int(std::lrint(toolbar->btnClearAll->width() / 2.0)) - 2);
    EXPECT_EQ(toolbar->lblHeader->x(), 140 - int(std::lrint(toolbar->lblHeader->width() / 2.0)) - 2);
}

// The captions of every language fit the window's widths; where a caption
// is longer than a button's width, the button grows to it.
TEST_F(ToolbarLayout, CaptionsFitInEnglishGermanAndGreek)
{
    for (const char* locale : {"LOCALE_ENGLISH", "LOCALE_GERMAN", "LOCALE_GREEK"}) {
        // SetupToolbarTexts must follow LoadLocale, because the captions are only re-read from the
        // newly loaded locale at that call.
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(locale));
        toolbar->SetupToolbarTexts();
        for (QRadioButton* mode : {toolbar->rbSubjectSamples, toolbar->rbStandards}) {
            mode->click();
            QCoreApplication::processEvents();
            // An empty list from CutCaptions means no caption was cut in this locale and mode.
            EXPECT_EQ(CutCaptions(*toolbar), QStringList()) << locale << " " << mode->objectName();
            // Nothing is squeezed: the window holds what its layout needs.
            EXPECT_LE(toolbar->layout()->totalMinimumSize().height(), toolbar->height()) << locale;
            // Every button stays inside the window.
            for (QPushButton* button : {toolbar->btnClearAll, toolbar->btnComplete, toolbar->btnCancel}) {
                EXPECT_GE(button->x(), 0) << locale;
                EXPECT_LE(button->geometry().right(), toolbar->width()) << locale;
            }
        }
    }
}

TEST_F(ToolbarLayout, RecaptioningFollowsTheLanguageInTheCurrentMode)
{
    toolbar->rbSubjectSamples->click();
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GREEK"));
    toolbar->SetupToolbarTexts();
    EXPECT_EQ(toolbar->btnClearAll->text(), QStringLiteral("Εκκαθάριση όλων των δειγμάτων"));
    EXPECT_EQ(toolbar->grpOrientation->title(), QStringLiteral("Προσανατολισμός δειγμάτων"));
    EXPECT_EQ(toolbar->btnComplete->text(), QStringLiteral("Ολοκλήρωση"));
    // The tooltip stays in English while the caption is in Greek.
    EXPECT_EQ(toolbar->btnComplete->toolTip(), QStringLiteral("Complete"));
    EXPECT_EQ(toolbar->btnComplete->property("fontCharset").toInt(), 161);

    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    toolbar->SetupToolbarTexts();
    EXPECT_EQ(toolbar->btnClearAll->text(), QStringLiteral("Alle Proben löschen"));
    // The header is checked only after the German reload, which shows that SetupToolbarTexts
    // changes it too.
    EXPECT_EQ(toolbar->lblHeader->text(), QStringLiteral("SYMBOLLEISTE FÜR MANUELLE FORMATIERUNG"));
    EXPECT_EQ(toolbar->btnComplete->property("fontCharset").toInt(), 1);
}

TEST_F(ToolbarLayout, FixedCriteriaShowsOnlyItsSampleRadio)
{
    toolbar->rbSubjectSamples->click();
    EXPECT_TRUE(toolbar->rbOrrinSample->isChecked());
    EXPECT_TRUE(toolbar->rbOrrinSample->isVisible());
    EXPECT_FALSE(toolbar->rbVialonTwoSample->isVisible());
    EXPECT_FALSE(toolbar->rbVialon3Sample->isVisible());
    EXPECT_TRUE(toolbar->grpSampleType->isVisible());
    EXPECT_FALSE(toolbar->grpCMVSampleType->isVisible());
    EXPECT_FALSE(toolbar->grpRVN520SampleType->isVisible());
    // The fixed criteria's set has four tiles, the same count the Orrin radio gives in
    // EachSampleSetShowsItsTilesInOneRow.
    EXPECT_EQ(toolbar->GetSampleTileCount(), 4);
}

TEST_F(ToolbarLayout, RadioOfCriteriaType)
{
    EXPECT_EQ(toolbar->GetRadioButtonForCriteriaType(0), toolbar->rbVialonTwoSample);
    EXPECT_EQ(toolbar->GetRadioButtonForCriteriaType(1), toolbar->rbVialon3Sample);
    EXPECT_EQ(toolbar->GetRadioButtonForCriteriaType(2), toolbar->rbOrrinSample);
    // Only 0, 1 and 2 map to radios. Any other value, including 3, 8 and -1, must throw
    // BronticaError; ADD_FAILURE records a failure if the call returns instead.
    for (int other : {3, 8, -1}) {
        try {
            toolbar->GetRadioButtonForCriteriaType(other);
            ADD_FAILURE() << other;
        } catch (const BronticaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("GetRadioButtonForCriteriaType(): Invalid criteria type."));
        }
    }
}

}
