// The program's file dialog: what QFileDialog is given and what it returns,
// answered without a screen through the modal runner.
#include "CatalogueGetters.h"
#include "FileDialog.h"
#include "LocaleLoading.h"
#include "ModalAnswers.h"
#include "ModalRunner.h"
#include "ScriptedFileDialog.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

class QtFileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // A test that changes the language and fails half way leaves English
    // behind all the same.
    void TearDown() override
    {
        SetModalRunner({});
        LoadOfferedLocale(kEnglishLocale);
    }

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
        // The toolkit's own dialog, whose texts the program sets.
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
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

// What a file dialog says: its title, its labels' and buttons' texts, its
// buttons' tool tips, its actions' texts (the menus of the list and of the
// detail view's headings) and the detail view's headings, "&" kept.
QSet<QString> ShownTexts(QFileDialog& dialog)
{
    QSet<QString> texts{dialog.windowTitle()};
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (QAction* action : dialog.findChildren<QAction*>())
        texts << action->text();
    for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
        for (int column = 0; view->model() && column < view->model()->columnCount(view->rootIndex()); ++column)
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    texts.remove(QString());
    return texts;
}

// What the toolkit's own dialog says in English in that mode.
QSet<QString> ToolkitEnglish(bool saving)
{
    QFileDialog toolkit;
    toolkit.setOption(QFileDialog::DontUseNativeDialog);
    toolkit.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    toolkit.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return ShownTexts(toolkit);
}

// In Greek, a language the system has no toolkit translation of, the open
// and the save dialog say everything the user reads in Greek from the
// catalogue: no English text of the toolkit's dialog is left.
TEST_F(QtFileDialogTest, OpenAndSaveDialogsSayEverythingInTheLanguageInUse)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QSet<QString> englishOf[] = {ToolkitEnglish(false), ToolkitEnglish(true)};
    LoadOfferedLocale(QStringLiteral("LOCALE_GREEK"));
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "save" : "open");
        const QSet<QString> english = englishOf[saving];
        ASSERT_TRUE(english.contains(QStringLiteral("Look in:")));
        QSet<QString> shown;
        QString accept;
        QString lookIn;
        QString computer;
        SetModalRunner([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            shown = ShownTexts(files);
            accept = files.labelText(QFileDialog::Accept);
            lookIn = files.labelText(QFileDialog::LookIn);
            // The side bar's first entry, the computer.
            auto* sidebar = files.findChild<QListView*>(QStringLiteral("sidebar"));
            computer = sidebar ? sidebar->model()->index(0, 0).data().toString() : QString();
            // A folder chosen: a save dialog's button then offers to open it.
            files.selectFile(folder.filePath(QStringLiteral("sub")));
            QCoreApplication::processEvents();
            for (QPushButton* button : files.findChildren<QPushButton*>())
                shown << button->text();
            return int(QDialog::Rejected);
        });
        FileDialogState state;
        state.InitialDir = folder.path();
        ExecuteFileDialog(nullptr, saving ? FileDialog::SaveFile : FileDialog::OpenFile, state);
        const QSet<QString> left = QSet<QString>(shown).intersect(english);
        EXPECT_TRUE(left.isEmpty()) << qPrintable(QStringList(left.values()).join(QLatin1Char('|')));
        EXPECT_EQ(accept, saving ? TxtSaveButton() : TxtOpenButton());
        EXPECT_EQ(lookIn, QStringLiteral(u"Αναζήτηση σε:"));
        EXPECT_EQ(computer, QStringLiteral(u"Υπολογιστής"));
        for (const QString& text : {saving ? TxtSaveAsTitle() : TxtOpenTitle(), TxtFileNameLabel(), TxtFilesOfType(),
                                    TxtCancel(), TxtBack(), TxtForward(), TxtParentFolder(), TxtCreateNewFolder(),
                                    TxtListView(), TxtDetailView(), TxtRenameMenu(), TxtDeleteMenu(),
                                    TxtShowHiddenFiles(), TxtNewFolderMenu(), TxtNameColumn(), TxtSizeColumn(),
                                    TxtDateModifiedColumn(), TxtShowColumn().arg(TxtTypeColumn())})
            EXPECT_TRUE(shown.contains(text)) << qPrintable(text);
    }
}

// A save dialog that asks before replacing asks in the catalogue's words,
// with No as the default: No keeps the dialog open, Yes takes the file. One
// that does not ask takes an existing file at once.
TEST_F(QtFileDialogTest, ReplacingAnExistingFileIsAskedInTheLanguageInUse)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    QFile existing(folder.filePath(QStringLiteral("run.tdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialogState state;
    state.InitialDir = folder.path();
    state.FileName = existing.fileName();
    state.OverwritePrompt = true;

    const auto answer = [](QMessageBox::StandardButton button) {
        return [button](QDialog& dialog) {
            auto& question = DialogAs<QMessageBox>(dialog);
            EXPECT_EQ(question.text(), QStringLiteral("run.tdf ist bereits vorhanden.\r\nSoll die Datei ersetzt werden?"));
            EXPECT_EQ(question.windowTitle(), QStringLiteral("Speichern unter"));
            EXPECT_EQ(question.button(QMessageBox::Yes)->text(), TxtYes());
            EXPECT_EQ(question.button(QMessageBox::No)->text(), TxtNo());
            EXPECT_EQ(question.defaultButton(), question.button(QMessageBox::No));
            question.button(button)->click();
            return question.result();
        };
    };
    bool acceptedAfterNo = true;
    ModalAnswers answers({[&](QDialog& dialog) {
                              dialog.accept();
                              acceptedAfterNo = dialog.result() == QDialog::Accepted;
                              dialog.accept();
                              return dialog.result();
                          },
                          answer(QMessageBox::No), answer(QMessageBox::Yes)});
    EXPECT_EQ(ExecuteFileDialog(nullptr, FileDialog::SaveFile, state), existing.fileName());
    EXPECT_FALSE(acceptedAfterNo);
    EXPECT_EQ(answers.Shown(), (std::vector<std::string>{"QFileDialog", "QMessageBox", "QMessageBox"}));

    state.OverwritePrompt = false;
    ModalAnswers once({[](QDialog& dialog) {
        dialog.accept();
        return dialog.result();
    }});
    EXPECT_EQ(ExecuteFileDialog(nullptr, FileDialog::SaveFile, state), existing.fileName());
    EXPECT_EQ(once.Shown(), std::vector<std::string>{"QFileDialog"});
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
