// Drawing the plate format with the mouse in the live main window: the
// grid's mouse events, the toolbar's buttons and close box, and the dialogs
// they open.
#include "BlockWells.h"
#include "BlockCounters.h"
#include "CalcCurveFixture.h"
#include "CatalogueGetters.h"
#include "FormatEditing.h"
#include "KTCellBlockBase.h"
#include "FileDialog.h"
#include "ModalAnswers.h"
#include "RawDataPage.h"
#include "RunSession.h"
#include "ScriptedFileDialog.h"
#include "SessionTestSupport.h"
#include "StringGrid.h"
#include "SystemLocale.h"
#include "TBRBlockPanelList.h"
#include "TBlockClickActionCombinedFrm.h"
#include "TBronticaCombinedData.h"
#include "TScreenPrintFormCombinedOrrinPlus.h"
#include "TSubjectNameForm.h"
#include "TextExports.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "TfrmManulFormatToolbar.h"
#include "TileStrip.h"
#include "TileWidget.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

class FormatDrawing : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            Questions.append(request.Text);
            return Answer;
        });
        ResetBlockCounters();
        form = TfrmMainCombinedOrrinPlus::Create();
        FillRunDetails(*form);
        form->show();
        form->SetActivePage(TfrmMainCombinedOrrinPlus::RawDataPageIndex);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        QGuiApplication::clipboard()->clear();
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    StringGrid* Grid() { return Control<StringGrid>(*form, "rawDataGd"); }
    RunSession& Session() { return form->Session(); }
    KTCells& Standards() { return Session().Data().Standards(); }
    KTCells& Samples() { return Session().Data().Samples(); }
    KTCellBlockBase* At(int col, int row) { return Session().Data().FindBlockAt(KTCellBlockElm(col, row)); }
    TfrmManulFormatToolbar& Toolbar() { return *form->FormatToolbarWindow(); }
    bool CalcEnabled() { return Control<QPushButton>(*form, "calcCurvePb")->isEnabled(); }

    QPoint Centre(int col, int row)
    {
        const QRect rect = Grid()->cellRect(col, row);
        EXPECT_FALSE(rect.isEmpty()) << col << "," << row;
        return rect.center();
    }
    void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Grid()->viewport(), button, Qt::NoModifier, Centre(col, row));
    }
    void Release(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Grid()->viewport(), button, Qt::NoModifier, Centre(col, row));
    }
    void Click(int col, int row)
    {
        Press(col, row);
        Release(col, row);
    }
    // The mouse moved with the left button held.
    void DragOver(int col, int row)
    {
        const QPoint pos = Centre(col, row);
        QMouseEvent move(QEvent::MouseMove, pos, Grid()->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Grid()->viewport(), &move);
    }
    void Drag(int fromCol, int fromRow, int toCol, int toRow)
    {
        Press(fromCol, fromRow);
        DragOver(toCol, toRow);
        Release(toCol, toRow);
    }

    void OpenToolbar() { Control<QPushButton>(*form, "btnManualFormat")->click(); }
    void SamplesMode() { Toolbar().rbSubjectSamples->click(); }
    void StandardsMode() { Toolbar().rbStandards->click(); }
    void RandomOrientation() { Toolbar().rbRandomO->click(); }

    void PastePlate()
    {
        QGuiApplication::clipboard()->setText(CalcCurveFixture::PlateText());
        Control<QPushButton>(*form, "pastePb")->click();
    }

    // Answers for the next dialogs.
    static ModalAnswers::Answer ClickAction(const char* button)
    {
        return [button](QDialog& dialog) {
            auto& action = DialogAs<TBlockClickActionCombinedFrm>(dialog);
            action.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            return action.result();
        };
    }
    static ModalAnswers::Answer SubjectName(const QString& typed)
    {
        return [typed](QDialog& dialog) {
            auto& names = DialogAs<TSubjectNameForm>(dialog);
            names.subjIdEd->setText(typed);
            names.okPb->click();
            return names.result();
        };
    }

    // The subject names in column 0 of the results grid.
    QStringList ResultNames()
    {
        const StringGrid& results = *Control<StringGrid>(*form, "resultGd");
        QStringList names;
        for (int row = 1; row < results.rowCount(); ++row)
            names.append(results.cell(0, row));
        return names;
    }

    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
    QStringList Questions;
    TModalResult Answer = mrYes;
};

TEST_F(FormatDrawing, ClicksWithTheToolbarOpenPlaceBlocksOnFreeWellsOnly)
{
    PastePlate();
    OpenToolbar();
    EXPECT_TRUE(Toolbar().isVisible());
    EXPECT_TRUE(Session().FormatToolbarShown);
    Click(6, 1);
    Click(7, 1);
    SamplesMode();
    Click(1, 1);
    ASSERT_EQ(Standards().Count(), 2);
    ASSERT_EQ(Samples().Count(), 1);
    EXPECT_EQ(WellsOf(*Standards().GetItem(1)), (Wells{{7, 1}, {7, 2}, {7, 3}, {7, 4}}));
    EXPECT_EQ(Samples().GetItem(0)->Name, QStringLiteral("ID 1"));
    EXPECT_EQ(Toolbar().GetSubjectIDText(), QStringLiteral("ID 2"));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
    // No calculation while the toolbar is open.
    EXPECT_FALSE(CalcEnabled());

    // A taken well: said once, nothing placed.
    Click(1, 3);
    EXPECT_EQ(Errors(), QStringList{TxtOnlyOneStandardSampleBlock()});
    EXPECT_EQ(Samples().Count(), 1);
    // A heading: nothing at all.
    ClearErrors();
    Click(0, 3);
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(Samples().Count(), 1);

    Toolbar().btnComplete->click();
    EXPECT_FALSE(Toolbar().isVisible());
    EXPECT_FALSE(Session().FormatToolbarShown);
    EXPECT_TRUE(CalcEnabled());
}

TEST_F(FormatDrawing, HorizontalOrientationPlacesTheTilesAlongTheRow)
{
    OpenToolbar();
    SamplesMode();
    Toolbar().rbHorizontalO->click();
    Click(12, 2);
    Click(11, 2);
    ASSERT_EQ(Samples().Count(), 2);
    // The first block ran on into the next row; the second passed over the
    // first one's wells.
    EXPECT_EQ(WellsOf(*Samples().GetItem(0)), (Wells{{12, 2}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(WellsOf(*Samples().GetItem(1)), (Wells{{11, 2}, {4, 3}, {5, 3}, {6, 3}}));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormatDrawing, DraggingMovesAWellToAFreeWellAndFramesTheTarget)
{
    PastePlate();
    OpenToolbar();
    SamplesMode();
    Click(1, 1);
    Click(2, 1);
    Toolbar().btnComplete->click();
    KTCellBlockBase* block = At(1, 1);

    Press(1, 2);
    EXPECT_TRUE(Session().Format().Dragging);
    DragOver(9, 6);
    RawDataPage* page = form->RawData();
    EXPECT_TRUE(page->CellLook(9, 6).DragFrame);
    EXPECT_FALSE(page->CellLook(1, 2).DragFrame);
    // The frame is drawn: black on the cell's edge.
    QImage image(Grid()->cellRect(9, 6).size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        page->rawDataGdDrawCell(painter, QRect(QPoint(0, 0), image.size()), 9, 6);
    }
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(Qt::black));
    Release(9, 6);
    EXPECT_FALSE(Session().Format().Dragging);
    EXPECT_EQ(WellsOf(*block), (Wells{{1, 1}, {9, 6}, {1, 3}, {1, 4}}));
    EXPECT_DOUBLE_EQ(block->GetValue(1), 0.082);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();

    // Onto another block's well, or another of its own: refused.
    for (const auto& [col, row] : Wells{{2, 2}, {1, 3}}) {
        ClearErrors();
        Drag(1, 1, col, row);
        EXPECT_EQ(Errors(), QStringList{TxtOnlyOneStandardSampleBlock()});
        EXPECT_EQ(WellsOf(*block), (Wells{{1, 1}, {9, 6}, {1, 3}, {1, 4}}));
    }
    // Released on a heading: the drag ends, nothing moves.
    ClearErrors();
    Drag(1, 1, 0, 5);
    EXPECT_FALSE(Session().Format().Dragging);
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(WellsOf(*block), (Wells{{1, 1}, {9, 6}, {1, 3}, {1, 4}}));
}

TEST_F(FormatDrawing, AClickOnABlockRenamesItThroughTheSubjectNameDialog)
{
    OpenToolbar();
    SamplesMode();
    Click(3, 1);
    Toolbar().btnComplete->click();
    KTCellBlockBase* block = At(3, 1);
    {
        ModalAnswers answers({SubjectName(QStringLiteral("  Smith  ")), SubjectName(QStringLiteral("   "))});
        Click(3, 2);
        EXPECT_EQ(block->Name, QStringLiteral("Smith"));
        // Blanks only: refused with the message; the block keeps its name.
        Click(3, 4);
        EXPECT_EQ(block->Name, QStringLiteral("Smith"));
        EXPECT_EQ(answers.Shown(), (std::vector<std::string>{"TSubjectNameForm", "TSubjectNameForm"}));
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_FALSE(block->IsStandard);
    EXPECT_EQ(Errors(), QStringList{TxtASubjectIDMustHave()});
    ClearErrors();

    // With the toolbar open a click on a block places nothing and renames
    // nothing: no dialog.
    OpenToolbar();
    ModalAnswers none;
    Click(3, 2);
    EXPECT_EQ(Errors(), QStringList{TxtOnlyOneStandardSampleBlock()});
    EXPECT_TRUE(none.Shown().empty());
}

TEST_F(FormatDrawing, RightClickDeletesTheBlockOrClearsTheFormat)
{
    PastePlate();
    OpenToolbar();
    Click(6, 1);
    Click(7, 1);
    SamplesMode();
    Click(1, 1);
    Click(2, 1);
    Toolbar().btnComplete->click();
    ASSERT_TRUE(CalcEnabled());

    {
        ModalAnswers answers({ClickAction("cancelPb"), ClickAction("deleteBlockPb")});
        Press(2, 3, Qt::RightButton);
        Release(2, 3, Qt::RightButton);
        EXPECT_EQ(Samples().Count(), 2);
        Press(2, 3, Qt::RightButton);
        Release(2, 3, Qt::RightButton);
        EXPECT_EQ(Samples().Count(), 1);
        EXPECT_EQ(At(2, 3), nullptr);
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_TRUE(CalcEnabled());
    // Right on a free well: nothing is asked.
    {
        ModalAnswers none;
        Press(11, 8, Qt::RightButton);
        Release(11, 8, Qt::RightButton);
        EXPECT_TRUE(none.Shown().empty());
    }
    {
        ModalAnswers answers({ClickAction("btnClearFormat")});
        Press(6, 2, Qt::RightButton);
        EXPECT_EQ(Standards().Count() + Samples().Count(), 0);
    }
    EXPECT_FALSE(CalcEnabled());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
}

// The toolbar open in standards mode with random orientation when a plate
// is pasted (after New Test too): the standard tile the user clicks is the
// one the next well takes, and clicking it again leaves none chosen.
TEST_F(FormatDrawing, RandomStandardIsTheTileTheUserChoseAfterAPaste)
{
    for (const bool newTest : {false, true}) {
        SCOPED_TRACE(newTest);
        if (newTest) {
            Answer = mrNo;  // nothing to save
            Control<QPushButton>(*form, "newTestPb")->click();
        }
        OpenToolbar();
        StandardsMode();
        RandomOrientation();
        PastePlate();
        TileStrip& strip = *Toolbar().pnlBoxLayoutStd;

        // S2 chosen, then clicked again: no tile, so no well is taken.
        QTest::mouseClick(strip.Tile(1), Qt::LeftButton);
        QTest::mouseClick(strip.Tile(1), Qt::LeftButton);
        EXPECT_EQ(Toolbar().SelectedTile(), nullptr);
        ClearErrors();
        Click(6, 1);
        EXPECT_EQ(Errors(), QStringList{QStringLiteral("Please select a standard from the format toolbar before proceeding.")});
        EXPECT_EQ(Standards().Count(), 0);

        // S2 chosen: the well takes S2, and the next tile the block lacks
        // (S1) is chosen for the next well.
        QTest::mouseClick(strip.Tile(1), Qt::LeftButton);
        Click(6, 1);
        ASSERT_EQ(Standards().Count(), 1);
        const KTCellBlockBase& block = *Standards().GetItem(0);
        ASSERT_EQ(block.GetPoints().size(), 1u);
        EXPECT_EQ(block.GetPoints().front().PanelId, 2);
        EXPECT_EQ(Toolbar().SelectedTile(), Toolbar().GetCurrentPanelList()->GetPanel(0));

        // Done with this round: the block goes again.
        Answer = mrYes;
        Toolbar().btnCancel->click();
        EXPECT_EQ(Standards().Count(), 0);
        ClearErrors();
        Questions.clear();
    }
}

TEST_F(FormatDrawing, CloseBoxAsksAboutAnUnfinishedRandomBlock)
{
    OpenToolbar();
    SamplesMode();
    RandomOrientation();
    Click(4, 4);
    Click(5, 5);
    ASSERT_TRUE(Session().Format().IsAssigning());
    EXPECT_FALSE(Toolbar().btnClearAll->isEnabled());

    Answer = mrNo;
    Toolbar().close();
    EXPECT_EQ(Questions, QStringList{TxtYouAreCurrentlyAddingA()});
    EXPECT_TRUE(Toolbar().isVisible());
    EXPECT_EQ(Samples().Count(), 1);

    Answer = mrYes;
    Toolbar().close();
    EXPECT_FALSE(Toolbar().isVisible());
    EXPECT_EQ(Samples().Count(), 0);
    EXPECT_FALSE(Session().Format().IsAssigning());
    EXPECT_FALSE(Session().AssigningRandomBlock);

    // Complete while assigning is refused by the toolbar itself.
    OpenToolbar();
    SamplesMode();
    RandomOrientation();
    Click(4, 4);
    Toolbar().btnComplete->click();
    EXPECT_EQ(Errors().last(), TxtAssigningTheStandardSampleIs());
    EXPECT_TRUE(Toolbar().isVisible());
}

// Right-click Delete on the random block being placed while the toolbar is
// open: the placement ends and nothing freed is reached afterwards.
TEST_F(FormatDrawing, DeletingTheRandomBlockBeingPlacedEndsThePlacement)
{
    OpenToolbar();
    SamplesMode();
    RandomOrientation();
    Click(4, 4);
    Click(4, 6);
    {
        ModalAnswers answers({ClickAction("deleteBlockPb")});
        Press(4, 6, Qt::RightButton);
        Release(4, 6, Qt::RightButton);
    }
    EXPECT_EQ(Samples().Count(), 0);
    EXPECT_FALSE(Session().Format().IsAssigning());
    EXPECT_TRUE(Toolbar().btnClearAll->isEnabled());
    // The next clicks start a new random block.
    Click(8, 8);
    Click(9, 8);
    ASSERT_EQ(Samples().Count(), 1);
    EXPECT_EQ(WellsOf(*Samples().GetItem(0)), (Wells{{8, 8}, {9, 8}}));
    Answer = mrYes;
    Toolbar().btnCancel->click();
    EXPECT_FALSE(Toolbar().isVisible());
    EXPECT_EQ(Samples().Count(), 0);
}

// Load File, Load Format and New Test while a random standards block is half
// placed: the block goes as with Cancel, and the toolbar takes its choices
// and Complete again.
TEST_F(FormatDrawing, LoadingOrANewTestEndsAHalfPlacedRandomBlock)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto dialog = std::make_shared<ScriptedFileDialog>();
    SetFileDialog(dialog);
    const QString file = folder.filePath(QStringLiteral("run.tdf"));
    const QString format = folder.filePath(QStringLiteral("run.tff"));
    PastePlate();
    Control<QPushButton>(*form, "defFormatPb")->click();
    dialog->Answer(file);
    ASSERT_TRUE(form->saveAsPbClick());
    dialog->Answer(format);
    form->btnSaveFormatClick();

    for (const char* way : {"loadPb", "btnLoadFormat", "newTestPb"}) {
        SCOPED_TRACE(way);
        Answer = mrNo;
        Control<QPushButton>(*form, "newTestPb")->click();
        form->SetActivePage(TfrmMainCombinedOrrinPlus::RawDataPageIndex);
        PastePlate();
        OpenToolbar();
        StandardsMode();
        RandomOrientation();
        Click(4, 4);
        ASSERT_TRUE(Toolbar().Assigning());
        ASSERT_FALSE(Toolbar().grpOrientation->isEnabled());

        dialog->Answer(QString::fromLatin1(way) == QLatin1String("loadPb") ? file : format);
        Control<QPushButton>(*form, way)->click();

        EXPECT_FALSE(Toolbar().Assigning());
        EXPECT_FALSE(Session().AssigningRandomBlock);
        EXPECT_TRUE(Toolbar().grpOrientation->isEnabled());
        EXPECT_TRUE(Toolbar().btnClearAll->isEnabled());
        ClearErrors();
        OpenToolbar();
        Toolbar().btnComplete->click();
        EXPECT_FALSE(Errors().contains(TxtAssigningTheStandardSampleIs()));
        EXPECT_FALSE(Toolbar().isVisible());
    }
    SetFileDialog({});
}

TEST_F(FormatDrawing, CancelTakesAwayOnlyTheBlocksOfTheToolbarsSession)
{
    OpenToolbar();
    Click(6, 1);
    SamplesMode();
    Click(1, 1);
    Toolbar().btnComplete->click();
    const KTCellBlockBase* olderStandard = At(6, 1);

    OpenToolbar();
    StandardsMode();
    Click(7, 1);
    SamplesMode();
    Click(2, 1);
    RandomOrientation();
    for (const auto& [col, row] : Wells{{10, 1}, {10, 3}, {11, 5}, {12, 8}})
        Click(col, row);
    // An older block deleted meanwhile.
    {
        ModalAnswers answers({ClickAction("deleteBlockPb")});
        Press(1, 2, Qt::RightButton);
        Release(1, 2, Qt::RightButton);
    }
    // No: everything stays and the toolbar too.
    Answer = mrNo;
    Toolbar().btnCancel->click();
    EXPECT_EQ(Questions, QStringList{TxtDoYouWishToCancel()});
    EXPECT_TRUE(Toolbar().isVisible());
    EXPECT_EQ(Standards().Count() + Samples().Count(), 4);

    Answer = mrYes;
    Toolbar().btnCancel->click();
    EXPECT_FALSE(Toolbar().isVisible());
    ASSERT_EQ(Standards().Count(), 1);
    EXPECT_EQ(Standards().GetItem(0), olderStandard);
    EXPECT_EQ(Samples().Count(), 0);
    // The toolbar starts afresh.
    EXPECT_TRUE(Toolbar().IsStandardsMode());

    // Nothing placed: Cancel closes without asking.
    Questions.clear();
    OpenToolbar();
    Toolbar().btnCancel->click();
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_FALSE(Toolbar().isVisible());
}

TEST_F(FormatDrawing, ClearAllClearsTheBlocksOfTheToolbarsMode)
{
    PastePlate();
    OpenToolbar();
    Click(6, 1);
    Click(7, 1);
    SamplesMode();
    Click(1, 1);
    Click(2, 1);

    Toolbar().btnClearAll->click();
    EXPECT_EQ(Samples().Count(), 0);
    EXPECT_EQ(Standards().Count(), 2);
    EXPECT_EQ(Toolbar().GetSubjectIDText(), QStringLiteral("ID 1"));
    Toolbar().btnComplete->click();
    EXPECT_FALSE(CalcEnabled());

    OpenToolbar();
    SamplesMode();
    Click(1, 1);
    StandardsMode();
    Toolbar().btnClearAll->click();
    EXPECT_EQ(Standards().Count(), 0);
    EXPECT_EQ(Samples().Count(), 1);
    Toolbar().btnComplete->click();
    EXPECT_FALSE(CalcEnabled());

    OpenToolbar();
    Click(6, 1);
    Click(7, 1);
    Toolbar().btnComplete->click();
    EXPECT_TRUE(CalcEnabled());
}

// A format drawn with the mouse, then the plate pasted and calculated, gives
// the subjects the results of the default layout's blocks at those wells.
TEST_F(FormatDrawing, DrawnFormatCalculatesAsTheDefaultLayout)
{
    OpenToolbar();
    Click(6, 1);
    Click(7, 1);
    SamplesMode();
    Click(1, 1);
    Click(1, 5);
    Click(2, 1);
    Toolbar().btnComplete->click();
    PastePlate();
    ASSERT_TRUE(CalcEnabled());
    Control<QPushButton>(*form, "calcCurvePb")->click();
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
    const TTextGrid drawn = Session().SubjectResults();

    RunSession laid;
    laid.ClearResults(false, true);
    ::PastePlate(laid, CalcCurveFixture::PlateText());
    ASSERT_TRUE(laid.LoadFormatFile(laid.DefaultFormatPath, false, false));
    laid.CalcCurve();
    EXPECT_EQ(Session().Verdict, laid.Verdict);
    ASSERT_GE(drawn.RowCount(), 4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < drawn.ColCount(); ++col)
            EXPECT_EQ(drawn.Cell(col, row), laid.SubjectResults().Cell(col, row)) << col << "," << row;
}
// A subject deleted after Calc Curve: the results page may go on showing
// it, but neither Print nor an export is made from those results, whatever
// the way to the command, until Calc Curve has run again; then the subject
// is gone from the results page, the results export and the print screen
// alike.
TEST_F(FormatDrawing, RunChangedAfterCalcCurveIsOutputOnlyOnceCalculatedAgain)
{
    const char* outputs[] = {"printPb", "resultsExportPb", "rawDataExportPb"};
    PastePlate();
    Control<QPushButton>(*form, "defFormatPb")->click();
    Control<QPushButton>(*form, "calcCurvePb")->click();
    const QString deleted = At(1, 1)->GetName();
    ASSERT_TRUE(ResultNames().contains(deleted));

    form->SetActivePage(TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    {
        ModalAnswers answers({ClickAction("deleteBlockPb")});
        Press(1, 1, Qt::RightButton);
        Release(1, 1, Qt::RightButton);
        ASSERT_TRUE(answers.AllGiven());
    }
    ASSERT_EQ(At(1, 1), nullptr);
    for (const char* name : outputs)
        EXPECT_FALSE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_TRUE(Control<QPushButton>(*form, "saveAsPb")->isEnabled());
    EXPECT_TRUE(CalcEnabled());
    EXPECT_TRUE(ResultNames().contains(deleted));
    {
        ModalAnswers none;
        form->printPbClick();
        form->resultsExportPbClick();
        form->rawDataExportPbClick();
        EXPECT_TRUE(none.Shown().empty());
    }

    Control<QPushButton>(*form, "calcCurvePb")->click();
    for (const char* name : outputs)
        EXPECT_TRUE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    const QStringList names = ResultNames();
    EXPECT_FALSE(names.contains(deleted));
    const QString exported = BuildResultsExportText(Session());
    EXPECT_FALSE(exported.contains(QStringLiteral("\r\n") + deleted + QLatin1Char('\t')));
    for (const QString& name : names)
        EXPECT_TRUE(exported.contains(QStringLiteral("\r\n") + name + QLatin1Char('\t'))) << name.toStdString();
    QStringList printed;
    ModalAnswers print({[&printed](QDialog& dialog) {
        const QComboBox& subjects = *DialogAs<TScreenPrintFormCombinedOrrinPlus>(dialog).singleSubjCbox;
        for (int i = 0; i < subjects.count(); ++i)
            printed.append(subjects.itemText(i));
        return int(QDialog::Rejected);
    }});
    Control<QPushButton>(*form, "printPb")->click();
    EXPECT_EQ(printed, names);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
}

}
