// The file commands in the real window: Save As, Load, Save Format, Load
// Format and the unsaved-data question, the file dialogs answered by a
// script and the files written to a temporary folder.
#include "CalcCurveFixture.h"
#include "CatalogueGetters.h"
#include "FileDialog.h"
#include "FolderLayout.h"
#include "RunSession.h"
#include "ScriptedFileDialog.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TStdPanel.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "TfrmManualDataEntryForm.h"
#include "UiTestSupport.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Cells = QList<QStringList>;

class FileCommands : public UiTest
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

    QString PathOf(const QString& name) const { return folder.filePath(name); }
    void Click(const char* name) { Control<QPushButton>(*form, name)->click(); }

    // Run details typed, the fixture's plate pasted, Default Format and
    // Calculate clicked.
    void CalculatedRun()
    {
        FillRunDetails(*form);
        Control<QDateEdit>(*form, "runDateDtNormal")->setDate(QDate(2026, 12, 5));
        PastePlate(form->Session(), CalcCurveFixture::PlateText());
        Click("defFormatPb");
        Click("calcCurvePb");
        ASSERT_FALSE(form->Session().DataSaved);
    }

    // Answers the unsaved-data question with answer and counts the questions.
    void AnswerUnsavedWith(TModalResult answer)
    {
        SetMessageDialogPresenter([this, answer](const MessageDialogRequest& request) {
            asked.append(request.Text);
            return answer;
        });
    }

    Cells GridCells(const char* name)
    {
        StringGrid& grid = *Control<StringGrid>(*form, name);
        Cells cells;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList line;
            for (int col = 0; col < grid.colCount(); ++col)
                line.append(grid.cell(col, row));
            cells.append(line);
        }
        return cells;
    }

    // What the window shows of a run.
    QList<Cells> Screen()
    {
        return {GridCells("rawDataGd"), GridCells("concGd"), GridCells("resultGd"),
                {{Control<QLineEdit>(*form, "runNoEdNormal")->text(), Control<QLineEdit>(*form, "kitBatchNoEdNormal")->text(),
                  Control<QLineEdit>(*form, "operatorEdNormal")->text(),
                  Control<QDateEdit>(*form, "runDateDtNormal")->date().toString(Qt::ISODate)}}};
    }

    QTemporaryDir folder;
    std::shared_ptr<ScriptedFileDialog> dialog;
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
    QStringList asked;
};

// Save As, New Test, Load and Calc Curve give back every text the run showed.
TEST_F(FileCommands, SavedRunIsLoadedBackAndCalculatesTheSame)
{
    CalculatedRun();
    const QList<Cells> before = Screen();
    const QString file = PathOf(QStringLiteral("05Dec26_R17.tdf"));
    dialog->Answer(file);
    Click("saveAsPb");
    ASSERT_EQ(dialog->Questions().size(), 1);
    const ScriptedFileDialog::Question saveAs = dialog->Questions().at(0);
    EXPECT_EQ(saveAs.Mode, FileDialog::SaveFile);
    EXPECT_EQ(saveAs.State.Filter, QStringLiteral("Tarsivel Data File (*.tdf)"));
    EXPECT_EQ(saveAs.State.FileName, QStringLiteral("05Dec26_R17"));
    EXPECT_EQ(saveAs.State.InitialDir, GetSaveFolder());
    EXPECT_EQ(saveAs.State.DefaultExt, QStringLiteral("tdf"));
    EXPECT_TRUE(saveAs.State.OverwritePrompt);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(form->Session().DataSaved);

    AnswerUnsavedWith(mrCancel);
    Click("newTestPb");
    EXPECT_TRUE(asked.isEmpty()) << "a saved run is not asked about";
    EXPECT_EQ(form->Session().Data().Samples().Count(), 0);
    EXPECT_NE(Screen(), before);

    dialog->Answer(file);
    Click("loadPb");
    ASSERT_EQ(dialog->Questions().size(), 2);
    const ScriptedFileDialog::Question load = dialog->Questions().at(1);
    EXPECT_EQ(load.Mode, FileDialog::OpenFile);
    EXPECT_EQ(load.State.Filter, QStringLiteral("Tarsivel Data File (*.tdf)"));
    EXPECT_EQ(load.State.InitialDir, QFileInfo(file).absolutePath()) << "Load opens where Save As saved";
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    EXPECT_TRUE(form->Session().DataSaved);
    ASSERT_TRUE(Control<QPushButton>(*form, "calcCurvePb")->isEnabled());
    Click("calcCurvePb");
    EXPECT_EQ(Screen(), before);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

// Load while a plate is typed: the typed values are unsaved and asked
// about; answered No, typing ends first, so the values on screen are the
// file's, the data entry window is closed, the plate no longer takes
// typing, and the loaded run counts as saved.
TEST_F(FileCommands, LoadWhileTypingShowsTheFilesValuesAndClosesTheDataEntryWindow)
{
    CalculatedRun();
    const QString file = PathOf(QStringLiteral("05Dec26_R17.tdf"));
    dialog->Answer(file);
    Click("saveAsPb");
    const Cells filePlate = GridCells("rawDataGd");
    Click("newTestPb");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Click("btnManualDataEntry");
    ASSERT_TRUE(form->ManualDataEntryWindow()->isVisible());
    StringGrid& plate = *Control<StringGrid>(*form, "rawDataGd");
    for (int col = 1; col <= 12; ++col) {
        for (int row = 1; row <= 8; ++row)
            plate.setCell(col, row, QStringLiteral("0.9"));
    }

    AnswerUnsavedWith(mrNo);
    dialog->Answer(file);
    Click("loadPb");

    EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()});
    asked.clear();
    EXPECT_FALSE(form->ManualDataEntryWindow()->isVisible());
    EXPECT_FALSE(form->IsManualEntryActive());
    EXPECT_FALSE(plate.isEditing());
    EXPECT_EQ(GridCells("rawDataGd"), filePlate);
    AnswerUnsavedWith(mrCancel);
    Click("newTestPb");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

// Typing after a load, as the user does it: a save takes the typed values
// as Complete does and closes the data entry window, or is refused with
// Complete's message before a file is asked for.
TEST_F(FileCommands, SavesWhileTypingTakeTheTypedValuesOrAreRefused)
{
    CalculatedRun();
    const QString loaded = PathOf(QStringLiteral("loaded.tdf"));
    dialog->Answer(loaded);
    Click("saveAsPb");
    dialog->Answer(loaded);
    Click("loadPb");
    Click("calcCurvePb");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    StringGrid& plate = *Control<StringGrid>(*form, "rawDataGd");
    const int questions = dialog->Questions().size();

    for (const char* save : {"saveAsPb", "btnSaveFormat"}) {
        SCOPED_TRACE(save);
        if (!form->IsManualEntryActive())
            Click("btnManualDataEntry");
        ASSERT_TRUE(form->IsManualEntryActive());
        plate.setCell(1, 1, QStringLiteral("-0.5"));
        ClearErrors();
        Click(save);
        EXPECT_EQ(Errors(), QStringList{TxtDataContainsNegativeODValues()});
        EXPECT_EQ(dialog->Questions().size(), questions) << "no file asked for";
        EXPECT_TRUE(form->IsManualEntryActive());
        EXPECT_TRUE(form->ManualDataEntryWindow()->isVisible());
        EXPECT_EQ(plate.cell(1, 1), QStringLiteral("-0.5"));
    }

    plate.setCell(1, 1, QStringLiteral("0.555"));
    const QString typed = PathOf(QStringLiteral("typed.tdf"));
    dialog->Answer(typed);
    ClearErrors();
    Click("saveAsPb");
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(form->IsManualEntryActive());
    EXPECT_FALSE(form->ManualDataEntryWindow()->isVisible());
    EXPECT_TRUE(form->Session().DataSaved);
    EXPECT_EQ(plate.cell(1, 1), QStringLiteral("0.555"));

    AnswerUnsavedWith(mrCancel);
    Click("newTestPb");
    EXPECT_TRUE(asked.isEmpty());
    dialog->Answer(typed);
    Click("loadPb");
    EXPECT_EQ(plate.cell(1, 1), QStringLiteral("0.555"));
}

// Load Format and Load File while typed values Complete refuses: Load Format
// says why before a file is asked for and changes nothing; Load File asks
// about the unsaved typed values, Yes tries to save them (refused the same
// way, so nothing is loaded), No drops them for the file.
TEST_F(FileCommands, LoadsWhileTypingRefusedValuesChangeNothingUnlessTheyAreDropped)
{
    CalculatedRun();
    const QString file = PathOf(QStringLiteral("run.tdf"));
    const QString format = PathOf(QStringLiteral("run.tff"));
    dialog->Answer(file);
    Click("saveAsPb");
    dialog->Answer(format);
    Click("btnSaveFormat");
    const Cells filePlate = GridCells("rawDataGd");
    const std::vector<TypedValueCase> cases = RefusedTypedValues();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    StringGrid& plate = *Control<StringGrid>(*form, "rawDataGd");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        AnswerUnsavedWith(mrNo);
        Click("newTestPb");
        FillRunDetails(*form);
        Click("btnManualDataEntry");
        ASSERT_TRUE(form->IsManualEntryActive());
        for (int col = 1; col <= 12; ++col) {
            for (int row = 1; row <= 8; ++row)
                plate.setCell(col, row, QStringLiteral("0.5"));
        }
        plate.setCell(1, 1, test.Value);
        const Cells typed = GridCells("rawDataGd");
        const int questions = dialog->Questions().size();

        ClearErrors();
        Click("btnLoadFormat");
        EXPECT_EQ(Errors(), QStringList{test.Reason});
        EXPECT_EQ(dialog->Questions().size(), questions);
        EXPECT_TRUE(form->IsManualEntryActive());
        EXPECT_TRUE(form->ManualDataEntryWindow()->isVisible());
        EXPECT_EQ(GridCells("rawDataGd"), typed);
        EXPECT_EQ(form->Session().Data().Samples().Count(), 0);

        ClearErrors();
        asked.clear();
        AnswerUnsavedWith(mrYes);
        Click("loadPb");
        EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()});
        EXPECT_EQ(Errors(), QStringList{test.Reason});
        EXPECT_EQ(dialog->Questions().size(), questions) << "neither a save nor a load asked for";
        EXPECT_TRUE(form->IsManualEntryActive());
        EXPECT_EQ(GridCells("rawDataGd"), typed);

        asked.clear();
        AnswerUnsavedWith(mrNo);
        dialog->Answer(file);
        Click("loadPb");
        EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()});
        EXPECT_FALSE(form->IsManualEntryActive());
        EXPECT_FALSE(form->ManualDataEntryWindow()->isVisible());
        EXPECT_EQ(GridCells("rawDataGd"), filePlate);
    }
}

// Edits after a load are asked about before they are dropped: values typed
// and completed, then closing the window.
TEST_F(FileCommands, ClosingAfterEditingALoadedRunAsks)
{
    CalculatedRun();
    const QString file = PathOf(QStringLiteral("run.tdf"));
    dialog->Answer(file);
    Click("saveAsPb");
    dialog->Answer(file);
    Click("loadPb");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Click("btnManualDataEntry");
    Control<StringGrid>(*form, "rawDataGd")->setCell(1, 1, QStringLiteral("0.555"));
    Control<QPushButton>(*form->ManualDataEntryWindow(), "btnComplete")->click();
    ASSERT_FALSE(form->IsManualEntryActive());

    AnswerUnsavedWith(mrCancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()});
    EXPECT_TRUE(form->isVisible());
    AnswerUnsavedWith(mrNo);
    EXPECT_TRUE(form->close());
}

TEST_F(FileCommands, YesSavesFirstAndACancelledOrFailedSaveKeepsTheRun)
{
    CalculatedRun();
    const QList<Cells> before = Screen();
    AnswerUnsavedWith(mrYes);

    dialog->Cancel();
    Click("newTestPb");
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Screen(), before) << "cancelled save";
    EXPECT_FALSE(form->Session().DataSaved);

    dialog->Answer(PathOf(QStringLiteral("missing/run.tdf")));
    Click("loadPb");
    EXPECT_EQ(Screen(), before) << "failed save";
    EXPECT_FALSE(form->Session().DataSaved);
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().at(0).contains(PathOf(QStringLiteral("missing/run.tdf")))) << Errors().at(0).toStdString();
    EXPECT_EQ(dialog->Questions().size(), 2) << "no open dialog after the failed save";

    // Saved: New Test goes on.
    dialog->Answer(PathOf(QStringLiteral("run.tdf")));
    Click("newTestPb");
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("run.tdf"))));
    EXPECT_EQ(form->Session().Data().Samples().Count(), 0);
    EXPECT_EQ(asked.size(), 3) << "asked once per command";
}

TEST_F(FileCommands, NoDropsTheRunAndCancelStopsTheCommand)
{
    CalculatedRun();
    const QList<Cells> before = Screen();
    AnswerUnsavedWith(mrCancel);
    Click("loadPb");
    EXPECT_EQ(Screen(), before);
    EXPECT_TRUE(dialog->Questions().isEmpty());

    AnswerUnsavedWith(mrNo);
    Click("newTestPb");
    EXPECT_EQ(form->Session().Data().Samples().Count(), 0);
    EXPECT_TRUE(dialog->Questions().isEmpty()) << "No saves nothing";
}

// A file that cannot be loaded changes nothing on screen and says why.
TEST_F(FileCommands, RefusedFilesLeaveTheScreenAsItWas)
{
    CalculatedRun();
    const QString good = PathOf(QStringLiteral("good.tdf"));
    dialog->Answer(good);
    Click("saveAsPb");
    const QList<Cells> before = Screen();
    QFile::copy(good, PathOf(QStringLiteral("old.fmt")));
    QFile::copy(good, PathOf(QStringLiteral("RUN.FMT")));
    QFile damaged(PathOf(QStringLiteral("damaged.tdf")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xff\xfe[\0G\0e\0n\0", 10);
    damaged.close();

    const struct { QString Name; QString Message; } cases[] = {
        {QStringLiteral("old.fmt"), QStringLiteral("LoadOldFileFormat(): Cannot load old file formats.")},
        {QStringLiteral("damaged.tdf"), QStringLiteral("Cannot load \"") + PathOf(QStringLiteral("damaged.tdf"))},
        {QStringLiteral("vanished.tdf"), QStringLiteral("Cannot open \"") + PathOf(QStringLiteral("vanished.tdf"))},
    };
    for (const auto& c : cases) {
        ClearErrors();
        dialog->Answer(PathOf(c.Name));
        Click("loadPb");
        ASSERT_EQ(Errors().size(), 1) << c.Name.toStdString();
        EXPECT_TRUE(Errors().at(0).startsWith(c.Message)) << Errors().at(0).toStdString();
        EXPECT_EQ(Screen(), before) << c.Name.toStdString();
    }
    // Only ".fmt" as written is the old format: "RUN.FMT" is read as data.
    ClearErrors();
    dialog->Answer(PathOf(QStringLiteral("RUN.FMT")));
    Click("loadPb");
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_TRUE(form->Session().Data().Samples().Count() > 0);
}

TEST_F(FileCommands, FormatIsSavedInItsFolderAndLaidOnASecondPlate)
{
    CalculatedRun();
    const QString format = PathOf(QStringLiteral("mine.tff"));
    dialog->Answer(format);
    Click("btnSaveFormat");
    const ScriptedFileDialog::Question save = dialog->Questions().at(0);
    EXPECT_EQ(save.State.Filter, QStringLiteral("Tarsivel Format File (*.tff)"));
    EXPECT_EQ(save.State.FileName, GetFormatFolder() + QStringLiteral("AN05Dec26_a.tff"));
    EXPECT_TRUE(QFileInfo::exists(format));
    // The next proposal starts in the folder just used.
    dialog->Cancel();
    Click("btnSaveFormat");
    EXPECT_EQ(dialog->Questions().at(1).State.FileName, PathOf(QStringLiteral("AN05Dec26_a.tff")));

    AnswerUnsavedWith(mrNo);
    Click("newTestPb");
    FillRunDetails(*form);
    PastePlate(form->Session(), ReaderPlateText());
    dialog->Answer(format);
    Click("btnLoadFormat");
    const ScriptedFileDialog::Question load = dialog->Questions().at(2);
    EXPECT_EQ(load.Mode, FileDialog::OpenFile);
    EXPECT_EQ(load.State.InitialDir, QFileInfo(format).absolutePath());
    EXPECT_GT(form->Session().Data().Samples().Count(), 0);
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    EXPECT_TRUE(Control<QPushButton>(*form, "calcCurvePb")->isEnabled());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

TEST_F(FileCommands, LoadFormatWaitsForValidRunDetailsOnTheFirstPage)
{
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RunDetailsPageIndex);
    Click("btnLoadFormat");
    EXPECT_TRUE(dialog->Questions().isEmpty());
    EXPECT_EQ(Errors(), QStringList{TxtPleaseEnterARunNumber()});

    // Away from the first page the run details are not asked.
    form->SetActivePage(TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    dialog->Cancel();
    Click("btnLoadFormat");
    EXPECT_EQ(dialog->Questions().size(), 1);
}

// Closing with an unsaved run: Yes and a cancelled save keep the window open.
TEST_F(FileCommands, ClosingKeepsTheWindowWhenTheSaveIsCancelled)
{
    CalculatedRun();
    form->show();
    AnswerUnsavedWith(mrYes);
    dialog->Cancel();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    dialog->Answer(PathOf(QStringLiteral("closing.tdf")));
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFileInfo::exists(PathOf(QStringLiteral("closing.tdf"))));
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(FileCommands, LoadedCurveTypeMovesItsRadio)
{
    FillRunDetails(*form);
    form->SetCurveType(1);
    PastePlate(form->Session(), CalcCurveFixture::PlateText());
    Click("defFormatPb");
    const QString file = PathOf(QStringLiteral("eight.tdf"));
    dialog->Answer(file);
    ASSERT_TRUE(form->saveAsPbClick());
    Click("newTestPb");
    EXPECT_TRUE(Control<QRadioButton>(*form, "rb4PointCurve")->isChecked());
    dialog->Answer(file);
    Click("loadPb");
    EXPECT_EQ(form->Session().Data().CurveType(), 1);
    EXPECT_TRUE(Control<QRadioButton>(*form, "rb8PointCurve")->isChecked());
    EXPECT_EQ(form->Session().CurveCount, 2);
}

// A run number of 390 bytes (the automation makes such run numbers from long
// input names): Save File proposes as much of "05Dec26_" and the run number
// as fits with ".tdf" in 255 bytes, cut at the end of a character, and the
// run is saved under it.
TEST_F(FileCommands, ALongRunNumberIsCutToANameTheFolderTakes)
{
    const QString runNumber = QStringLiteral("\u00dcbertragung-").repeated(30);
    CalculatedRun();
    Control<QLineEdit>(*form, "runNoEdNormal")->setText(runNumber);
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

// The window's first run (today's run date) needs no saving; a run detail
// typed into it does, like any other change.
TEST_F(FileCommands, AFreshRunNeedsSavingOnlyOnceSomethingIsTyped)
{
    EXPECT_TRUE(form->Session().DataSaved);
    Control<QLineEdit>(*form, "runNoEdNormal")->setText(QStringLiteral("R-18"));
    EXPECT_FALSE(form->Session().DataSaved);
}

}
