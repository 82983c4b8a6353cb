// The name Save File proposes in the real window when the run number is too
// long for a file name: cut short to fit its folder, and the run is saved
// under it.
#include "CalcCurveFixture.h"
#include "FileDialog.h"
#include "ScriptedFileDialog.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TStdPanel.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class SaveFileName : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(folder.isValid());
        dialog = std::make_shared<ScriptedFileDialog>();
        SetFileDialog(dialog);
        form = TfrmMainCombinedOrrinPlus::Create();
    }
    void TearDown() override
    {
        form.reset();
        SetFileDialog({});
        TStdPanel::SetBlockList(0);
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    void Click(const char* name) { Control<QPushButton>(*form, name)->click(); }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedFileDialog> dialog;
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
};

// A run number of 390 bytes (the automation makes such run numbers from long
// input names): the proposal keeps as much of "05Dec26_" and the run number
// as fits with ".tdf" in 255 bytes, cut at the end of a character.
TEST_F(SaveFileName, ALongRunNumberIsCutToANameTheFolderTakes)
{
    const QString runNumber = QStringLiteral("\u00dcbertragung-").repeated(30);
    FillRunDetails(*form);
    Control<QLineEdit>(*form, "runNoEdNormal")->setText(runNumber);
    Control<QDateEdit>(*form, "runDateDtNormal")->setDate(QDate(2026, 12, 5));
    PastePlate(form->Session(), CalcCurveFixture::PlateText());
    Click("defFormatPb");
    Click("calcCurvePb");
    form->SaveDialog1.InitialDir = folder.path();

    dialog->Cancel();
    Click("saveAsPb");
    ASSERT_EQ(dialog->Questions().size(), 1);
    const QString proposed = dialog->Questions().at(0).State.FileName;
    const QString whole = QStringLiteral("05Dec26_") + runNumber;
    EXPECT_TRUE(whole.startsWith(proposed)) << proposed.toStdString();
    const qsizetype bytes = QFile::encodeName(proposed + QStringLiteral(".tdf")).size();
    EXPECT_LE(bytes, 255);
    EXPECT_GT(QFile::encodeName(whole.left(proposed.size() + 1) + QStringLiteral(".tdf")).size(), 255)
        << "cut no shorter than it must be";

    const QString file = QDir(folder.path()).filePath(proposed + QStringLiteral(".tdf"));
    dialog->Answer(file);
    Click("saveAsPb");
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(form->Session().DataSaved);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

}
