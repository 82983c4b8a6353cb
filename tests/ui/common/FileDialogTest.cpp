// The program's file dialog: what QFileDialog is given and what it returns,
// answered without a screen through the modal runner.
#include "FileDialog.h"
#include "ModalRunner.h"
#include "ScriptedFileDialog.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

class QtFileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { SetModalRunner({}); }

    QTemporaryDir folder;
};

TEST_F(QtFileDialogTest, SaveDialogIsSetUpFromItsStateAndReturnsTheChosenPath)
{
    FileDialogState state;
    state.InitialDir = folder.path();
    state.Filter = QStringLiteral("Tarsivel Data File (*.tdf)");
    state.DefaultExt = QStringLiteral("tdf");
    state.FileName = QStringLiteral("05Dec26_12");
    state.OverwritePrompt = true;
    SetModalRunner([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files.nameFilters(), QStringList{state.Filter});
        EXPECT_EQ(QDir(files.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        EXPECT_EQ(files.defaultSuffix(), QStringLiteral("tdf"));
        EXPECT_FALSE(files.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(files.selectedFiles().size(), 1);
        EXPECT_TRUE(files.selectedFiles().value(0).endsWith(QStringLiteral("/05Dec26_12.tdf")));
        // As the user's OK: the dialog takes the typed name.
        dialog.accept();
        return files.result();
    });
    const QString chosen = ExecuteFileDialog(nullptr, FileDialog::SaveFile, state);
    EXPECT_TRUE(chosen.endsWith(QStringLiteral("/05Dec26_12.tdf"))) << chosen.toStdString();
}

TEST_F(QtFileDialogTest, CancelGivesNoPathAndAMissingFolderIsNotEntered)
{
    FileDialogState state;
    state.InitialDir = folder.filePath(QStringLiteral("gone"));
    state.Filter = QStringLiteral("Tarsivel Format File (*.tff)");
    SetModalRunner([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
        EXPECT_NE(QDir(files.directory()).absolutePath(), state.InitialDir);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(ExecuteFileDialog(nullptr, FileDialog::OpenFile, state).isEmpty());
}

// The dialog's Cancel button says it in the language in use.
TEST_F(QtFileDialogTest, CancelIsSaidInTheLanguageInUse)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GREEK"));
    QString cancel;
    SetModalRunner([&](QDialog& dialog) {
        cancel = dynamic_cast<QFileDialog&>(dialog).labelText(QFileDialog::Reject);
        return int(QDialog::Rejected);
    });
    ExecuteFileDialog(nullptr, FileDialog::OpenFile, FileDialogState());
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_EQ(cancel, QStringLiteral(u"Άκυρο"));
}

TEST(ScriptedFileDialogTest, AnswersInOrderAndCountsUnexpectedQuestions)
{
    auto script = std::make_shared<ScriptedFileDialog>(QStringList{QStringLiteral("/a.tdf")});
    script->Cancel();
    SetFileDialog(script);
    FileDialogState state;
    state.InitialDir = QStringLiteral("/x");
    EXPECT_EQ(ExecuteFileDialog(nullptr, FileDialog::OpenFile, state), QStringLiteral("/a.tdf"));
    EXPECT_TRUE(ExecuteFileDialog(nullptr, FileDialog::SaveFile, state).isEmpty());
    EXPECT_TRUE(ExecuteFileDialog(nullptr, FileDialog::SaveFile, state).isEmpty());
    SetFileDialog({});
    ASSERT_EQ(script->Questions().size(), 3);
    EXPECT_EQ(script->Questions().at(1).Mode, FileDialog::SaveFile);
    EXPECT_EQ(script->Questions().at(0).State.InitialDir, QStringLiteral("/x"));
    EXPECT_EQ(script->Unexpected(), 1);
}

}
