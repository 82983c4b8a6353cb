// Results Export and Data Export from the window: the criteria question, the
// destination, the texts on the clipboard and in files, the messages.
#include "CatalogueGetters.h"
#include "ExportTestSupport.h"
#include "ModalAnswers.h"
#include "SystemLocale.h"
#include "TfrmCombinedLoadFormat.h"
#include "TfrmExportSelection.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace ExportTest;

// Put on the clipboard in SetUp, so tests can show that file exports and cancelled questions leave
// the clipboard as it was.
const QString kBefore = QStringLiteral("what the clipboard held before");

QString Clipboard()
{
    // Reads the application clipboard as plain text, the form in which both clipboard exports are
    // compared.
    return QGuiApplication::clipboard()->text();
}

// The criteria question of Results Export: only the four-tube edition is
// offered and checked; the answer picks the destination and clicks OK.
ModalAnswers::Answer ExportFourTubeResults(bool toFile)
{
    return [toFile](QDialog& dialog) {
        auto& form = DialogAs<TfrmCombinedLoadFormat>(dialog);
        EXPECT_EQ(form.grpLoadDefaultFormat->title(), TxtResultsExport());
        EXPECT_TRUE(form.grpExportSelection->isVisibleTo(&form));
        EXPECT_TRUE(form.rbOrrinSample->isChecked());
        EXPECT_FALSE(form.rbVialonTwoSample->isVisibleTo(&form));
        EXPECT_FALSE(form.rbVialon3Sample->isVisibleTo(&form));
        (toFile ? form.rbFileExport : form.rbClipboardExport)->click();
        form.btnOk->click();
        // Returns the form's own result after OK rather than a fixed Accepted, so the export sees
        // whatever OK produced.
        return form.result();
    };
}

ModalAnswers::Answer SaveAs(const QString& fileName)
{
    return [fileName](QDialog& dialog) {
        // Only selects the name; returning Accepted closes the file dialog as if Save were
        // pressed, and the export takes the selected file.
        DialogAs<QFileDialog>(dialog).selectFile(fileName);
        return int(QDialog::Accepted);
    };
}

class ExportCommands : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Stops the test early if the temporary folder could not be made, since file exports are
        // written into it.
        ASSERT_TRUE(m_folder.isValid());
        // A fixed English (UK) locale keeps the exported texts equal to EnglishResultsText and
        // EnglishRawDataText.
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        form = TfrmMainCombinedOrrinPlus::Create();
        // A calculated run enables both export buttons; ExportsNeedResults shows that clearing the
        // results disables them.
        CalculateRun(form->Session(), RegionalPlateText(PlateRows(false)));
        QGuiApplication::clipboard()->setText(kBefore);
        // Drops messages raised while setting up, so each test's Errors() holds only the export's
        // own messages.
        ClearErrors();
    }
    void TearDown() override
    {
        // The window is destroyed before the locale override and ExportPreset are reset.
        form.reset();
        SystemLocale::clearOverride();
        // Every test expects ExportPreset at 0, so it is put back here in case one left it set.
        ExportPreset = 0;
        UiTest::TearDown();
    }
    QString FilePath(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    QPushButton* ResultsExport() { return Control<QPushButton>(*form, "resultsExportPb"); }
    QPushButton* RawDataExport() { return Control<QPushButton>(*form, "rawDataExportPb"); }

    QTemporaryDir m_folder;
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
};

TEST_F(ExportCommands, ResultsToTheClipboardWithoutASecondQuestion)
{
    ModalAnswers answers({ExportFourTubeResults(false)});
    ASSERT_TRUE(ResultsExport()->isEnabled());
    ResultsExport()->click();
    // Only the criteria question was shown: choosing the clipboard there raises no destination or
    // file dialog.
    EXPECT_EQ(answers.Shown(), std::vector<std::string>{"TfrmCombinedLoadFormat"});
    EXPECT_EQ(Clipboard(), EnglishResultsText());
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Results copied to Windows Clipboard.")});
    EXPECT_EQ(ExportPreset, 0);
}

TEST_F(ExportCommands, ResultsToAFile)
{
    // Answers are given in the order the dialogs appear: criteria question first, then the file
    // dialog.
    ModalAnswers answers({ExportFourTubeResults(true), SaveAs(FilePath("results.txt"))});
    ResultsExport()->click();
    EXPECT_EQ(answers.Shown(), (std::vector<std::string>{"TfrmCombinedLoadFormat", "QFileDialog"}));
    EXPECT_EQ(ReadAll(FilePath("results.txt")), ExportFileBytes(EnglishResultsText()));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    // A file export leaves the clipboard text untouched.
    EXPECT_EQ(Clipboard(), kBefore);
    EXPECT_EQ(ExportPreset, 0);
    // The next export asks for the destination again.
    ModalAnswers next({[](QDialog& dialog) {
        // Raw Data Export shows its destination question again; OK with the default choice is
        // enough here.
        DialogAs<TfrmExportSelection>(dialog).btnOk->click();
        return dialog.result();
    }});
    RawDataExport()->click();
    // AllGiven confirms that the destination question was really shown.
    EXPECT_TRUE(next.AllGiven());
}

// The export uses the chosen edition; the window shows its former one again.
TEST_F(ExportCommands, ResultsOfTheChosenEditionThenTheFormerOneShownAgain)
{
    // Selecting 2 Vialon gives CriteriaType 0, the edition the window must show again after the
    // export.
    Control<QRadioButton>(*form, "rb2Vialon")->click();
    ASSERT_EQ(form->Session().Data().CriteriaType(), 0);
    // 99 is not a CriteriaType this test expects, so a read that never happened shows up as a
    // mismatch.
    std::uint8_t duringExport = 99;
    ModalAnswers answers({[&](QDialog& dialog) {
        const int result = ExportFourTubeResults(false)(dialog);
        // Read inside the modal answer, after OK was clicked but before the export ran.
        duringExport = form->Session().Data().CriteriaType();
        return result;
    }});
    ResultsExport()->click();
    EXPECT_EQ(Clipboard(), EnglishResultsText());
    EXPECT_EQ(form->Session().Data().CriteriaType(), 0);
    EXPECT_TRUE(Control<QRadioButton>(*form, "rb2Vialon")->isChecked());
    EXPECT_EQ(duringExport, 0) << "the dialog only asks; the window switches after OK";
}

TEST_F(ExportCommands, CancelledCriteriaQuestionExportsNothing)
{
    ModalAnswers answers({[](QDialog& dialog) {
        auto& question = DialogAs<TfrmCombinedLoadFormat>(dialog);
        question.rbFileExport->click();
        question.btnCancel->click();
        return question.result();
    }});
    ResultsExport()->click();
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(Clipboard(), kBefore);
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(ExportPreset, 0);
    // CriteriaType stays at 2, the value the SetUp run leaves, so Cancel does not switch the
    // window's edition.
    EXPECT_EQ(form->Session().Data().CriteriaType(), 2);
}

// A file that cannot be written is reported with its name; the window shows
// its former edition again and the next export asks.
TEST_F(ExportCommands, ResultsFileThatCannotBeWrittenIsReported)
{
    Control<QRadioButton>(*form, "rb3Vialon")->click();
    // The "missing" subfolder is never created, so writing the file there fails.
    const QString missing = FilePath("missing/results.txt");
    ModalAnswers answers({ExportFourTubeResults(true), SaveAs(missing)});
    ResultsExport()->click();
    ASSERT_EQ(Errors().size(), 1);
    // The message must name the path that could not be written.
    EXPECT_TRUE(Errors().first().contains(missing)) << Errors().first().toStdString();
    EXPECT_EQ(form->Session().Data().CriteriaType(), 1);
    EXPECT_EQ(ExportPreset, 0);
}

TEST_F(ExportCommands, RawDataToTheClipboardAndToAFile)
{
    {
        ModalAnswers answers({[](QDialog& dialog) {
            auto& destination = DialogAs<TfrmExportSelection>(dialog);
            // The destination question for Raw Data Export carries the key "DataExp".
            EXPECT_EQ(destination.ExportKey, QStringLiteral("DataExp"));
            destination.btnOk->click();
            return destination.result();
        }});
        ASSERT_TRUE(RawDataExport()->isEnabled());
        RawDataExport()->click();
        EXPECT_EQ(Clipboard(), EnglishRawDataText());
        EXPECT_EQ(Errors(), QStringList{QStringLiteral("Raw Data copied to Windows Clipboard.")});
    }
    // Clears the clipboard message from the first export, so the file export can be shown to
    // report nothing.
    ClearErrors();
    ModalAnswers answers({[](QDialog& dialog) {
                              auto& destination = DialogAs<TfrmExportSelection>(dialog);
                              destination.rbFileExport->click();
                              destination.btnOk->click();
                              return destination.result();
                          },
                          SaveAs(FilePath("raw.txt"))});
    RawDataExport()->click();
    EXPECT_EQ(ReadAll(FilePath("raw.txt")), ExportFileBytes(EnglishRawDataText()));
    EXPECT_TRUE(Errors().isEmpty());
}

// The exports read the run details from the session: details set there all
// at once reach the page whole and stay whole in the session.
TEST_F(ExportCommands, RunDetailsSetTogetherStayWhole)
{
    // All four run details are given in one SetDetails call.
    const RunDetails details{QDate(2025, 7, 14), QStringLiteral("R9"), QStringLiteral("KB2"), QStringLiteral("EL")};
    form->Session().SetDetails(details);
    EXPECT_EQ(form->Session().Details(), details);
    // Each control must show its field from that one call, not a mix with the older values.
    EXPECT_EQ(form->GetRunDatePicker()->date(), details.RunDate);
    EXPECT_EQ(form->GetRunNumberEdit()->text(), details.RunNumber);
    EXPECT_EQ(form->GetKitBatchEdit()->text(), details.KitBatchNumber);
    EXPECT_EQ(form->GetOperatorEdit()->text(), details.Operator);
    // What the user types still reaches the session.
    form->GetOperatorEdit()->setText(QStringLiteral("AN"));
    EXPECT_EQ(form->Session().Details().Operator, QStringLiteral("AN"));
    // The run date set earlier survives the operator edit.
    EXPECT_EQ(form->Session().Details().RunDate, details.RunDate);
}

TEST_F(ExportCommands, ExportsNeedResults)
{
    // Once the results are cleared, both export buttons must be disabled.
    form->ClearResults(false, false);
    EXPECT_FALSE(ResultsExport()->isEnabled());
    EXPECT_FALSE(RawDataExport()->isEnabled());
}

}
