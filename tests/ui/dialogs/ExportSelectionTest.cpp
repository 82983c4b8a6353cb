// The export destination dialog: the clipboard, a text file, the preset
// destination, and what cancelling and failing leave.
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ExportTestSupport.h"
#include "FileOperations.h"
#include "FolderLayout.h"
#include "ModalAnswers.h"
#include "TfrmExportSelection.h"
#include "UiTestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The text mixes CRLF line ends, a tab, a non-ASCII character and an empty line, so the clipboard
// test can show it arrives unchanged and the file tests can compare it against the bytes
// ExportFileBytes builds from it.
const QString kText = QStringLiteral("Version: 2.71\r\nR17\t0.09\u00B6\r\n\r\n# note\r\n");
// SetUp puts this on the clipboard, so finding it still there after an export shows that the
// export wrote nothing to the clipboard.
const QString kBefore = QStringLiteral("what the clipboard held before");

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Clicks the destination's radio and OK, as the user does.
ModalAnswers::Answer Choose(bool toFile)
{
    // The answer runs when the export dialog is shown modally, and its return value becomes the
    // dialog's modal result.
    return [toFile](QDialog& dialog) {
        auto& form = DialogAs<TfrmExportSelection>(dialog);
        (toFile ? form.rbFileExport : form.rbClipboardExport)->click();
        form.btnOk->click();
        // If OK leaves the dialog open, for example after a failed write, this result is not
        // Accepted.
        return form.result();
    };
}

// The file dialog answered with a file name (none: the name proposed).
ModalAnswers::Answer SaveAs(const QString& fileName, QStringList* proposed = nullptr)
{
    // The list is captured by pointer, so the caller's list must outlive the modal run that uses
    // it.
    return [fileName, proposed](QDialog& dialog) {
        auto& files = DialogAs<QFileDialog>(dialog);
        if (proposed)
            proposed->append(files.selectedFiles().value(0));
        // These three checks pin down how the export code must set up the file dialog: save mode,
        // the txt suffix and the single text filter.
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files.defaultSuffix(), QStringLiteral("txt"));
        EXPECT_EQ(files.nameFilters(), QStringList{QStringLiteral("Text File (*.txt)")});
        // An empty name keeps the proposed one, which SecondExportProposesTheNextName relies on.
        if (!fileName.isEmpty())
            files.selectFile(fileName);
        return int(QDialog::Accepted);
    };
}

int CancelFileDialog(QDialog& dialog)
{
    // Only the dialog's type is checked; returning Rejected is what the export code sees as a
    // cancelled file dialog.
    DialogAs<QFileDialog>(dialog);
    return QDialog::Rejected;
}

class ExportSelection : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Every file path in these tests lies in this folder, so it must exist before any test
        // runs.
        ASSERT_TRUE(m_folder.isValid());
        QGuiApplication::clipboard()->setText(kBefore);
        // Resetting the preset here and in TearDown stops a preset left by another test from
        // skipping the dialog.
        ExportPreset = 0;
    }
    void TearDown() override
    {
        ExportPreset = 0;
        UiTest::TearDown();
    }
    QString FilePath(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(ExportSelection, OpensOnTheClipboardWithItsTexts)
{
    std::unique_ptr<TfrmExportSelection> form = TfrmExportSelection::Create();
    EXPECT_TRUE(form->rbClipboardExport->isChecked());
    EXPECT_EQ(form->ExportChoice, TfrmExportSelection::ClipboardExport);
    EXPECT_EQ(form->grpSelection->title(), TxtExportType());
    EXPECT_EQ(form->rbClipboardExport->text(), TxtExportToClipboard());
    EXPECT_EQ(form->rbFileExport->text(), TxtExportToFile());
    EXPECT_EQ(form->btnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(form->btnCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->SaveDialog.InitialDir, GetSaveFolder());
    EXPECT_EQ(form->DefaultExt, QStringLiteral("txt"));
}

TEST_F(ExportSelection, ClipboardGetsTheTextAsItIs)
{
    ModalAnswers answers({Choose(false)});
    // A result of 1 means the text went to the clipboard.
    EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 1);
    EXPECT_EQ(Clipboard(), kText);
    EXPECT_TRUE(answers.AllGiven());
}

TEST_F(ExportSelection, FileGetsUtf16WithByteOrderMarkAndCrLf)
{
    // Only the proposed name has to lie in the Save folder; the file itself is written into the
    // temporary folder.
    ASSERT_TRUE(EnsureFolder(GetSaveFolder(), false));
    QStringList proposed;
    ModalAnswers answers({Choose(true), SaveAs(FilePath("export.txt"), &proposed)});
    // A result of 2 means the file destination was chosen.
    EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("DataExp")), 2);
    EXPECT_EQ(ExportTest::ReadAll(FilePath("export.txt")), ExportTest::ExportFileBytes(kText));
    // A file export leaves the clipboard as SetUp set it.
    EXPECT_EQ(Clipboard(), kBefore);
    // Proposed: a new name in the Save folder made of today and the key.
    const QDate today = QDate::currentDate();
    ASSERT_EQ(proposed.size(), 1);
    // cleanPath normalises separators and trailing slashes, so the folder compares equal to
    // absolutePath.
    EXPECT_EQ(QFileInfo(proposed.first()).absolutePath(), QDir::cleanPath(GetSaveFolder()));
    // The expected name is the two-digit day, the locale's short month name and the two-digit
    // year, followed by an underscore, the key "DataExp", the letter "a" and ".txt".
    EXPECT_EQ(QFileInfo(proposed.first()).fileName(),
              today.toString(QStringLiteral("dd")) + SystemLocale::current().monthName(today.month(), QLocale::ShortFormat) +
                  today.toString(QStringLiteral("yy")) + QStringLiteral("_DataExpa.txt"));
}

// Cancel and the close box export nothing.
TEST_F(ExportSelection, CancelledDialogExportsNothing)
{
    const ModalAnswers::Answer cancels[] = {
        [](QDialog& dialog) {
            auto& form = DialogAs<TfrmExportSelection>(dialog);
            form.rbFileExport->click();
            form.btnCancel->click();
            return form.result();
        },
        [](QDialog& dialog) {
            // The dialog is shown first, so close() acts on a visible window the way the close box
            // does.
            dialog.show();
            dialog.close();
            return dialog.result();
        },
    };
    for (const auto& cancel : cancels) {
        ModalAnswers answers({cancel});
        // A result of 0 means nothing was exported.
        EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 0);
        EXPECT_EQ(Clipboard(), kBefore);
        EXPECT_TRUE(answers.AllGiven());
    }
    // Neither way of cancelling left a file in the temporary folder.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 0);
}

// Cancelling the file dialog leaves the export dialog open for another try.
TEST_F(ExportSelection, CancelledFileDialogKeepsTheDialogOpen)
{
    // The answers are used in order: this one drives the export dialog; its first OK opens a file
    // dialog that CancelFileDialog answers, and its second OK opens one that the SaveAs answer
    // takes.
    ModalAnswers answers({[](QDialog& dialog) {
                              auto& form = DialogAs<TfrmExportSelection>(dialog);
                              form.rbFileExport->click();
                              form.btnOk->click();
                              EXPECT_NE(form.result(), QDialog::Accepted);
                              form.btnOk->click();
                              return form.result();
                          },
                          CancelFileDialog, SaveAs(FilePath("second.txt"))});
    EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 2);
    EXPECT_EQ(ExportTest::ReadAll(FilePath("second.txt")), ExportTest::ExportFileBytes(kText));
    EXPECT_TRUE(answers.AllGiven());
}

// A file that cannot be written is reported with its name; the dialog stays
// open and the text can still go elsewhere.
TEST_F(ExportSelection, FileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // The "missing" subfolder is never created, so writing there fails.
    const QString missing = FilePath("missing/export.txt");
    ModalAnswers answers({[](QDialog& dialog) {
                              auto& form = DialogAs<TfrmExportSelection>(dialog);
                              form.rbFileExport->click();
                              // This OK uses the SaveAs answer; the write fails, one error is
                              // recorded, and the dialog stays open.
                              form.btnOk->click();
                              EXPECT_NE(form.result(), QDialog::Accepted);
                              // Switching to the clipboard and pressing OK again finishes the
                              // export, so the result is 1.
                              form.rbClipboardExport->click();
                              form.btnOk->click();
                              return form.result();
                          },
                          SaveAs(missing)});
    EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 1);
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().contains(missing)) << Errors().first().toStdString();
    EXPECT_EQ(Clipboard(), kText);
}

// A preset destination: the dialog is not shown, and the next export asks
// again.
TEST_F(ExportSelection, PresetClipboardDoesNotAsk)
{
    // With no queued answers, any dialog that is shown is recorded in Shown(), which the test
    // expects to stay empty.
    ModalAnswers answers;
    ExportPreset = 1;
    EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 1);
    EXPECT_EQ(Clipboard(), kText);
    // The preset applies to one export only and is reset to 0 afterwards.
    EXPECT_EQ(ExportPreset, 0);
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(ExportSelection, PresetFileShowsOnlyTheFileDialog)
{
    {
        ModalAnswers answers({SaveAs(FilePath("preset.txt"))});
        ExportPreset = 2;
        EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 2);
        // Shown() records each dialog by its class name, so only the file dialog appeared.
        EXPECT_EQ(answers.Shown(), std::vector<std::string>{"QFileDialog"});
        EXPECT_EQ(ExportTest::ReadAll(FilePath("preset.txt")), ExportTest::ExportFileBytes(kText));
        EXPECT_EQ(ExportPreset, 0);
    }
    // Cancelling the file dialog exports nothing; the result is still the
    // file destination, so no clipboard message follows.
    ModalAnswers answers({CancelFileDialog});
    ExportPreset = 2;
    EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 2);
    // Only the file from the first run exists, because the cancelled run wrote nothing.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("preset.txt")});
    EXPECT_EQ(Clipboard(), kBefore);
    EXPECT_EQ(ExportPreset, 0);
}

TEST_F(ExportSelection, PresetFileThatCannotBeWrittenRaisesAndTheNextExportAsks)
{
    const QString missing = FilePath("missing/export.txt");
    ModalAnswers answers({SaveAs(missing)});
    ExportPreset = 2;
    // With a preset destination there is no dialog to report into, so the failed write comes back
    // as a thrown BronticaError.
    try {
        ExecuteExportSelection(kText, QStringLiteral("ResultExp"));
        ADD_FAILURE() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_TRUE(error.message().contains(missing)) << error.message().toStdString();
    }
    // The preset is cleared even when the export throws.
    EXPECT_EQ(ExportPreset, 0);
}

// Taking the proposed name twice gives two files.
TEST_F(ExportSelection, SecondExportProposesTheNextName)
{
    ASSERT_TRUE(EnsureFolder(GetSaveFolder(), false));
    QStringList proposed;
    for (int i = 0; i < 2; ++i) {
        // Each run gets its own answers; an empty name accepts the proposed one.
        ModalAnswers answers({SaveAs(QString(), &proposed)});
        ExportPreset = 2;
        EXPECT_EQ(ExecuteExportSelection(kText, QStringLiteral("ResultExp")), 2);
    }
    ASSERT_EQ(proposed.size(), 2);
    EXPECT_TRUE(proposed.at(0).endsWith(QStringLiteral("_ResultExpa.txt"))) << proposed.at(0).toStdString();
    // The second proposal differs from the first in the letter after the key, so the first file is
    // not overwritten.
    EXPECT_TRUE(proposed.at(1).endsWith(QStringLiteral("_ResultExpb.txt"))) << proposed.at(1).toStdString();
    for (const QString& file : proposed) {
        EXPECT_EQ(ExportTest::ReadAll(file), ExportTest::ExportFileBytes(kText));
        // These files were written into the real Save folder, so they are removed here.
        QFile::remove(file);
    }
}

}
