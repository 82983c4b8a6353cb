// The criteria dialog: in export mode with the destination, and in the
// default format mode.
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ExportTestSupport.h"
#include "TfrmCombinedLoadFormat.h"
#include "TfrmExportSelection.h"
#include "UiTestSupport.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The fixture makes a fresh dialog and resets the global ExportPreset before and after each test,
// because the dialog writes it in export mode.
class CombinedLoadFormat : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ExportPreset = 0;
        form = TfrmCombinedLoadFormat::Create();
    }
    void TearDown() override
    {
        form.reset();
        ExportPreset = 0;
        UiTest::TearDown();
    }
    // The height of the shown window once it has laid out what it shows.
    int Height()
    {
        form->show();
        // One round of layout requests per level of nested layouts.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        // The height is read only after the show and the layout rounds, so hidden groups and
        // radios are taken into account.
        return form->height();
    }

    std::unique_ptr<TfrmCombinedLoadFormat> form;
};

TEST_F(CombinedLoadFormat, OpensOnTheTwoTubeEditionWithoutTheDestination)
{
    EXPECT_TRUE(form->rbVialonTwoSample->isChecked());
    EXPECT_TRUE(form->rbClipboardExport->isChecked());
    EXPECT_FALSE(form->grpExportSelection->isVisibleTo(form.get()));
    EXPECT_FALSE(form->ExportMode());
    EXPECT_TRUE(form->windowTitle().isEmpty());
    EXPECT_EQ(form->grpLoadDefaultFormat->title(), TxtLoadDefaultFormat());
    EXPECT_EQ(form->rbVialonTwoSample->text(), TxtVialonNilAntigen());
    EXPECT_EQ(form->rbVialon3Sample->text(), TxtVialonNilAntigenMitogen());
    EXPECT_EQ(form->rbOrrinSample->text(), TxtKVRPlusNilTB1TB2());
    EXPECT_EQ(form->grpExportSelection->title(), TxtExportType());
    EXPECT_EQ(form->rbClipboardExport->text(), TxtExportToClipboard());
    EXPECT_EQ(form->rbFileExport->text(), TxtExportToFile());
    // The Tag of each radio is the criteria type that GetCriteriaType returns when that radio is
    // checked, 0 to 2.
    EXPECT_EQ(form->rbVialonTwoSample->property("Tag").toInt(), 0);
    EXPECT_EQ(form->rbVialon3Sample->property("Tag").toInt(), 1);
    EXPECT_EQ(form->rbOrrinSample->property("Tag").toInt(), 2);
    EXPECT_EQ(form->GetCriteriaType(), 0);
    // Making the dialog leaves the next export's destination alone.
    ExportPreset = 2;
    form = TfrmCombinedLoadFormat::Create();
    EXPECT_EQ(ExportPreset, 2);
}

TEST_F(CombinedLoadFormat, ExportModeShowsTheDestinationAndPresetsIt)
{
    const int without = Height();
    form->SetExportMode(true);
    EXPECT_TRUE(form->grpExportSelection->isVisibleTo(form.get()));
    EXPECT_GT(Height(), without);
    // Export mode presets the clipboard (1). Clicking the radios switches between file (2) and
    // clipboard (1).
    EXPECT_EQ(ExportPreset, 1);
    form->rbFileExport->click();
    EXPECT_EQ(ExportPreset, 2);
    form->rbClipboardExport->click();
    EXPECT_EQ(ExportPreset, 1);
    form->SetExportMode(false);
    EXPECT_FALSE(form->grpExportSelection->isVisibleTo(form.get()));
    EXPECT_EQ(Height(), without);
}

// Cancel, the close box and Escape all leave nothing to export.
TEST_F(CombinedLoadFormat, EveryWayOfCancellingClearsThePreset)
{
    // One entry per way of cancelling, each run on a new dialog in export mode with the file
    // destination chosen.
    const std::function<void(TfrmCombinedLoadFormat&)> cancels[] = {
        [](TfrmCombinedLoadFormat& f) { f.btnCancel->click(); },
        [](TfrmCombinedLoadFormat& f) { f.close(); },
        [](TfrmCombinedLoadFormat& f) { QTest::keyClick(&f, Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        form = TfrmCombinedLoadFormat::Create();
        form->SetExportMode(true);
        form->show();
        form->rbFileExport->click();
        ASSERT_EQ(ExportPreset, 2);
        cancel(*form);
        // Each way of cancelling resets the preset to 0 and rejects the dialog.
        EXPECT_EQ(ExportPreset, 0);
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
    }
    // Outside export mode the preset is not the dialog's.
    form = TfrmCombinedLoadFormat::Create();
    ExportPreset = 2;
    form->btnCancel->click();
    EXPECT_EQ(ExportPreset, 2);
}

// In export mode the editions with subjects are offered; only the four-tube
// radio is shown.
TEST_F(CombinedLoadFormat, ExportModeOffersTheEditionsWithSubjects)
{
    // The run is calculated under a UK English locale, and the override is cleared right after so
    // the dialog checks use the usual one.
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    RunSession session;
    ExportTest::CalculateRun(session, ExportTest::RegionalPlateText(ExportTest::PlateRows(false)));
    SystemLocale::clearOverride();
    form->SetExportMode(true);
    const int before = Height();
    // Only the four-tube edition has subjects here, so it is checked and the other two radios are
    // disabled and hidden.
    form->SetLoadFormatData(&session.Data());
    EXPECT_TRUE(form->rbOrrinSample->isChecked());
    EXPECT_TRUE(form->rbOrrinSample->isEnabled());
    EXPECT_FALSE(form->rbVialonTwoSample->isEnabled());
    EXPECT_FALSE(form->rbVialon3Sample->isEnabled());
    EXPECT_FALSE(form->rbVialonTwoSample->isVisibleTo(form.get()));
    EXPECT_FALSE(form->rbVialon3Sample->isVisibleTo(form.get()));
    EXPECT_TRUE(form->rbOrrinSample->isVisibleTo(form.get()));
    // Hiding the two radios shrinks the window.
    EXPECT_LT(Height(), before);
    EXPECT_EQ(form->GetCriteriaType(), 2);

    // A two-tube subject too: the first edition with subjects is checked,
    // though its radio is not shown.
    session.Data().Samples().GetItem(0)->CriteriaType = 0;
    // The blocks are redistributed after changing the first sample's criteria type, so the data
    // now holds two-tube subjects too.
    session.Data().DistributeBlocksByCriteria();
    form = TfrmCombinedLoadFormat::Create();
    form->SetExportMode(true);
    form->SetLoadFormatData(&session.Data());
    EXPECT_TRUE(form->rbVialonTwoSample->isEnabled());
    EXPECT_FALSE(form->rbVialon3Sample->isEnabled());
    // The two-tube radio is enabled and checked although hidden, so GetCriteriaType answers 0.
    EXPECT_EQ(form->GetCriteriaType(), 0);
}

// The default format mode asks whether each edition's default layout fits the
// plate: the three-tube layout needs a multiple of 3 data columns.
TEST_F(CombinedLoadFormat, DefaultFormatModeOffersTheLayoutsThatFit)
{
    RunSession session;
    TBronticaCombinedData& data = session.Data();
    // 12 and 9 are multiples of 3 and so fit the three-tube layout; 11 is not.
    const struct
    {
        int Columns; // data columns
        bool ThreeTube;
    } cases[] = {{12, true}, {11, false}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Columns);
        // A pasted plate of that many columns gives every edition its extents.
        QStringList row;
        for (int col = 0; col < c.Columns; ++col)
            row.append(QStringLiteral("0.100"));
        QStringList rows;
        for (int r = 0; r < 8; ++r)
            rows.append(row.join(QLatin1Char('\t')));
        ASSERT_TRUE(data.LoadFromClipboardText(rows.join(QLatin1Char('\n'))));
        // The loaded plate has one column more than the data columns pasted: 12 pasted columns
        // give ColCount 13.
        ASSERT_EQ(data.ColCount(), c.Columns + 1);
        EXPECT_EQ(TfrmCombinedLoadFormat::EnableDefaultFormatForData(data, 1), c.ThreeTube);
        // The other two editions are enabled exactly when HasEnoughCols says so.
        EXPECT_EQ(TfrmCombinedLoadFormat::EnableDefaultFormatForData(data, 0), data.HasEnoughCols(0));
        EXPECT_EQ(TfrmCombinedLoadFormat::EnableDefaultFormatForData(data, 2), data.HasEnoughCols(2));
        form = TfrmCombinedLoadFormat::Create();
        form->SetLoadFormatData(&data);
        EXPECT_EQ(form->rbVialon3Sample->isEnabled(), c.ThreeTube);
    }
    // Only 0 to 2 are criteria types; -1, 3 and 8 must each throw the same error.
    for (const int bad : {-1, 3, 8}) {
        try {
            TfrmCombinedLoadFormat::EnableDefaultFormatForData(data, bad);
            // ADD_FAILURE is reached only when no exception is thrown, and it names the value that
            // passed.
            ADD_FAILURE() << bad;
        } catch (const BronticaError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("EnableDefaultFormatForData(): Invalid criteria type"));
        }
    }
}

TEST_F(CombinedLoadFormat, AllEnabledOffersEveryEdition)
{
    RunSession session;
    session.Data().SetColCount(2);
    // With AllEnabled set to 1, every radio is enabled even on this two-column plate, and the
    // first edition is checked.
    form->AllEnabled = 1;
    form->SetLoadFormatData(&session.Data());
    for (QRadioButton* radio : {form->rbVialonTwoSample, form->rbVialon3Sample, form->rbOrrinSample})
        EXPECT_TRUE(radio->isEnabled()) << radio->objectName().toStdString();
    EXPECT_EQ(form->GetCriteriaType(), 0);
}

TEST_F(CombinedLoadFormat, NoCheckedRadioIsAFault)
{
    for (QRadioButton* radio : {form->rbVialonTwoSample, form->rbVialon3Sample, form->rbOrrinSample}) {
        // A checked auto-exclusive radio cannot be unchecked with setChecked(false), so
        // exclusivity is switched off first to leave none checked.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
    }
    try {
        form->GetCriteriaType();
        ADD_FAILURE() << "no error";
    } catch (const BronticaError& error) {
        // The message must match exactly.
        EXPECT_EQ(error.message(),
                  QStringLiteral("TfrmCombinedLoadFormat.GetCriteriaType(): Invalid selection for Criteria Type"));
    }
}

}
