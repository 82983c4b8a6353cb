// A plate into the live main window: paste, drop and typing with the manual
// data entry window; and the plate grid's drawing.
#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "CellText.h"
#include "KTCellBlockBase.h"
#include "PlateEntry.h"
#include "RawDataPage.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "TfrmManualDataEntryForm.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

#include <vector>

namespace {

// The plate as the window holds it: the grid's texts, the raw matrix and
// every block's values.
struct Plate
{
    QStringList Grid;
    QStringList Raw;
    std::vector<double> Values;
    bool operator==(const Plate& other) const
    {
        return Grid == other.Grid && Raw == other.Raw && Values == other.Values;
    }
};

Plate PlateOf(TfrmMainCombinedOrrinPlus& form)
{
    Plate plate;
    StringGrid* grid = Control<StringGrid>(form, "rawDataGd");
    for (int col = 0; col < grid->colCount(); ++col) {
        for (int row = 0; row < grid->rowCount(); ++row)
            plate.Grid.append(grid->cell(col, row));
    }
    TBronticaCombinedData& data = form.Session().Data();
    for (int c = 0; c < TBronticaData::kRawColumns; ++c) {
        for (int r = 0; r < TBronticaData::kRawRows; ++r)
            plate.Raw.append(data.RawData(c, r));
    }
    for (const KTCells* blocks : {&data.Standards(), &data.Samples()}) {
        for (const KTCellBlockBase* block : *blocks) {
            for (const TWellValue& value : block->Values)
                plate.Values.push_back(value.Value);
        }
    }
    return plate;
}

enum class Way { Paste, Drop };

class RawDataEntry : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            m_questions.append(request.Text);
            return m_answer;
        });
        ResetBlockCounters();
        form = TfrmMainCombinedOrrinPlus::Create();
        form->SetActivePage(TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    }
    void TearDown() override
    {
        form.reset();
        QGuiApplication::clipboard()->clear();
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    StringGrid* Grid() { return Control<StringGrid>(*form, "rawDataGd"); }
    TfrmManualDataEntryForm& EntryWindow() { return *form->ManualDataEntryWindow(); }

    // The four-tube default layout over the whole plate.
    static void LayDefaultFormat(TfrmMainCombinedOrrinPlus& window)
    {
        RunSession& session = window.Session();
        session.Data().SetColCount(13);
        session.Data().SetRowCount(9);
        QStringList columns;
        QStringList rows;
        session.Data().LayOutBlocks(false, QString(), columns, rows);
        session.NotifyPlateChanged();
    }

    // The text comes in the way given; a null text is a clipboard or a drag
    // without any text. A drop follows a drag the window accepted; false
    // when it refused the drag.
    static bool Bring(TfrmMainCombinedOrrinPlus& window, Way way, const QString& text)
    {
        if (way == Way::Paste) {
            if (text.isNull())
                QGuiApplication::clipboard()->clear();
            else
                QGuiApplication::clipboard()->setText(text);
            Control<QPushButton>(window, "pastePb")->click();
            return true;
        }
        QMimeData mime;
        if (!text.isNull())
            mime.setText(text);
        if (!AcceptsDrag(window, mime))
            return false;
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        return true;
    }

    static bool AcceptsDrag(TfrmMainCombinedOrrinPlus& window, const QMimeData& mime)
    {
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction)
            return false;
        QDragMoveEvent move(QPoint(310, 210), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        return move.isAccepted() && move.dropAction() == Qt::CopyAction;
    }
    static bool AcceptsDrag(TfrmMainCombinedOrrinPlus& window, const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        return AcceptsDrag(window, mime);
    }

    // Starts typing in the shown window.
    void StartTyping()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Control<QPushButton>(*form, "btnManualDataEntry")->click();
        ASSERT_TRUE(EntryWindow().isVisible());
    }

    void TypeColumns(int lastCol, const QString& text)
    {
        for (int col = 1; col <= lastCol; ++col) {
            for (int row = 1; row <= 8; ++row)
                Grid()->setCell(col, row, text);
        }
    }

    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
    TModalResult m_answer = mrYes;
    QStringList m_questions;
};

// ---- Paste and drop ----

TEST_F(RawDataEntry, PasteAndDropGiveTheSamePlate)
{
    const QString text = ReaderPlateText();
    LayDefaultFormat(*form);
    Bring(*form, Way::Paste, text);

    ResetBlockCounters();
    std::unique_ptr<TfrmMainCombinedOrrinPlus> dropped = TfrmMainCombinedOrrinPlus::Create();
    LayDefaultFormat(*dropped);
    ASSERT_TRUE(Bring(*dropped, Way::Drop, text));

    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    const Plate pasted = PlateOf(*form);
    EXPECT_TRUE(pasted == PlateOf(*dropped));
    EXPECT_EQ(Grid()->cell(1, 1), QStringLiteral("1.235"));
    EXPECT_EQ(Grid()->cell(12, 8), QStringLiteral("0.208"));
    // Two standards and 22 subjects of four wells each.
    EXPECT_EQ(pasted.Values.size(), size_t(2 * 4 + 22 * 4));
    // Both took the plate the same way: Paste and typing off, Calculate on.
    for (TfrmMainCombinedOrrinPlus* window : {form.get(), dropped.get()}) {
        EXPECT_FALSE(Control<QPushButton>(*window, "pastePb")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(*window, "btnManualDataEntry")->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(*window, "calcCurvePb")->isEnabled());
        // A second plate is not taken while Paste is off, dropped or not.
        EXPECT_FALSE(AcceptsDrag(*window, ReaderPlateText(8, 12, QStringLiteral("0.5"))));
    }
}

// A refused plate leaves a loaded run as it was, pasted or dropped, and says
// why once.
TEST_F(RawDataEntry, RefusedPlatesChangeNothingAndSayWhy)
{
    const struct
    {
        const char* Name;
        QString Text;
        QString Reason;
    } cases[] = {
        {"seven lines", ReaderPlateText(7), TxtBadArraySize()},
        {"nine lines", ReaderPlateText() + QStringLiteral("0.1\r\n"), TxtBadArraySize()},
        {"fourteen values on a line", ReaderPlateText(8, 14), TxtBadArraySize()},
        {"a negative value", ReaderPlateText(8, 12, QStringLiteral("-0.2")), TxtDataContainsNegativeODValues()},
        {"text that is no plate", QStringLiteral("Ward 4 list\r\n"), TxtInvalidDataOnClipboardData()},
        {"no text at all", QString(), TxtInvalidDataOnClipboardData()},
        {"a format wider than the data", ReaderPlateText(8, 10), TxtTheFormatSelectedContainsMore()},
    };
    // A run with its plate and format, as a loaded file leaves it: Paste on.
    LayDefaultFormat(*form);
    LoadPlateText(form->Session(), ReaderPlateText(8, 12, QStringLiteral("0.777")));
    form->Session().PasteAllowed = true;
    form->Session().NotifyStateChanged();
    const Plate before = PlateOf(*form);
    for (const Way way : {Way::Paste, Way::Drop}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.Name) + (way == Way::Paste ? " pasted" : " dropped"));
            ClearErrors();
            if (Bring(*form, way, test.Text))
                EXPECT_EQ(Errors(), QStringList{test.Reason});
            else // a drag without text is refused as it comes in
                EXPECT_TRUE(test.Text.isNull() && Errors().isEmpty());
            EXPECT_TRUE(PlateOf(*form) == before);
            EXPECT_TRUE(Control<QPushButton>(*form, "pastePb")->isEnabled());
            EXPECT_TRUE(Control<QPushButton>(*form, "btnManualDataEntry")->isEnabled());
        }
    }
}

// A pasted plate narrower than the default layout: Default Format is off
// below the 6 columns any edition needs; at 6 (the four-tube layout needs 7)
// the click says why, as for a format wider than the data, and lays nothing.
TEST_F(RawDataEntry, DefaultFormatOnANarrowPasteIsOffOrSaysWhy)
{
    QPushButton& defaultFormat = *Control<QPushButton>(*form, "defFormatPb");
    ASSERT_TRUE(defaultFormat.isEnabled());
    Bring(*form, Way::Paste, ReaderPlateText(8, 5));
    EXPECT_FALSE(defaultFormat.isEnabled());

    // The pasted plate is dropped.
    m_answer = mrNo;
    Control<QPushButton>(*form, "newTestPb")->click();
    Bring(*form, Way::Paste, ReaderPlateText(8, 6));
    ASSERT_TRUE(defaultFormat.isEnabled());
    ClearErrors();
    defaultFormat.click();
    EXPECT_EQ(Errors(), QStringList{TxtTheFormatSelectedContainsMore()});
    EXPECT_EQ(form->Session().Data().Samples().Count() + form->Session().Data().Standards().Count(), 0);
}

// ---- Keys in the plate grid ----

TEST_F(RawDataEntry, EnterUpAndDownWrapAroundThePlate)
{
    StringGrid* grid = Grid();
    grid->setCurrentCell(12, 8);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 2));

    // Up in row 1 of column 1: the grid stands still, then it wraps.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(12, 8));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    // In the middle the grid moves on its own.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 2));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(2, 2));
}

// ---- Typing ----

TEST_F(RawDataEntry, TypedValuesBecomeThePlateAtComplete)
{
    StartTyping();
    for (const char* name : {"pastePb", "defFormatPb", "btnManualFormat", "viewTestCodesPb"})
        EXPECT_FALSE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_TRUE(Grid()->isEditing());
    // Typed into the grid's editor, Enter going down the column.
    Grid()->setCurrentCell(1, 1);
    QTest::keyClicks(Grid(), QStringLiteral("1.2345"));
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(QPoint(Grid()->col(), Grid()->row()), QPoint(1, 2));
    // Moving on rounds the typed number.
    EXPECT_EQ(Grid()->cell(1, 1), QStringLiteral("1.235"));
    QTest::keyClicks(Grid(), QStringLiteral("0.4"));
    for (int col = 2; col <= 6; ++col)
        Grid()->setCell(col, 1, QStringLiteral("0.3"));

    Control<QPushButton>(EntryWindow(), "btnComplete")->click();

    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(EntryWindow().isVisible());
    EXPECT_FALSE(form->IsManualEntryActive());
    EXPECT_FALSE(Grid()->isEditing());
    EXPECT_EQ(form->Session().Data().RawData(0, 0), QStringLiteral("1.235"));
    EXPECT_EQ(form->Session().Data().RawData(0, 1), QStringLiteral("0.400"));
    EXPECT_EQ(Grid()->cell(1, 3), TxtNS());
    for (const char* name : {"defFormatPb", "btnManualFormat", "viewTestCodesPb"})
        EXPECT_TRUE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_FALSE(Control<QPushButton>(*form, "pastePb")->isEnabled());
}

// Complete is refused with the reason, the window staying open with the
// typed values: a format wider than the data, a negative value.
TEST_F(RawDataEntry, CompleteRefusesAndTheWindowStaysOpen)
{
    const struct
    {
        const char* Name;
        int Columns;
        QString Value;
        QString Reason;
    } cases[] = {
        {"format wider than the data", 4, QStringLiteral("0.5"), TxtTheFormatSelectedContainsMore()},
        {"negative value", 12, QStringLiteral("-0.5"), TxtDataContainsNegativeODValues()},
    };
    LayDefaultFormat(*form);
    StartTyping();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        ClearErrors();
        form->ManualEntryClearAll();
        TypeColumns(test.Columns, QStringLiteral("0.25"));
        Grid()->setCell(1, 1, test.Value);
        const Plate before = PlateOf(*form);

        Control<QPushButton>(EntryWindow(), "btnComplete")->click();

        EXPECT_EQ(Errors(), QStringList{test.Reason});
        EXPECT_TRUE(EntryWindow().isVisible());
        EXPECT_TRUE(form->IsManualEntryActive());
        EXPECT_TRUE(PlateOf(*form) == before);
    }
}

TEST_F(RawDataEntry, CancelBringsBackThePlateBeforeTyping)
{
    // A loaded run: its plate and format, Paste and typing on.
    LayDefaultFormat(*form);
    LoadPlateText(form->Session(), ReaderPlateText());
    form->Session().PasteAllowed = true;
    form->Session().ManualDataEntryAllowed = true;
    form->Session().NotifyStateChanged();
    const Plate before = PlateOf(*form);
    StartTyping();
    TypeColumns(12, QStringLiteral("0.9"));

    // No keeps the window and the typed values; Yes restores.
    m_answer = mrNo;
    Control<QPushButton>(EntryWindow(), "btnCancel")->click();
    EXPECT_TRUE(EntryWindow().isVisible());
    EXPECT_EQ(Grid()->cell(5, 5), QStringLiteral("0.9"));
    m_answer = mrYes;
    Control<QPushButton>(EntryWindow(), "btnCancel")->click();

    EXPECT_EQ(m_questions, QStringList(2, TxtTheDataEnteredWillNot()));
    EXPECT_FALSE(EntryWindow().isVisible());
    EXPECT_FALSE(form->IsManualEntryActive());
    EXPECT_TRUE(PlateOf(*form) == before);
    EXPECT_TRUE(Control<QPushButton>(*form, "pastePb")->isEnabled());
}

TEST_F(RawDataEntry, ClearAllValuesEmptiesTheWells)
{
    StartTyping();
    TypeColumns(12, QStringLiteral("0.9"));
    Grid()->setCurrentCell(4, 4);
    Control<QPushButton>(EntryWindow(), "btnClearAllValues")->click();
    for (int col = 1; col <= 12; ++col) {
        EXPECT_EQ(Grid()->cell(col, 0), QString::number(col));
        for (int row = 1; row <= 8; ++row)
            EXPECT_TRUE(Grid()->cell(col, row).isEmpty());
    }
    EXPECT_TRUE(EntryWindow().isVisible());
    EXPECT_TRUE(form->IsManualEntryActive());
}

// ---- Drawing ----

// The default four-tube format drawn cell by cell: headings on the button
// colour in its inverse, standards (columns 6 and 7, rows 1 to 4) bold and
// underlined, every block's label in red at the top left, values centred
// down at the left.
TEST_F(RawDataEntry, GridDrawsTheFormatsColoursFontsAndLabels)
{
    LayDefaultFormat(*form);
    LoadPlateText(form->Session(), ReaderPlateText());
    RawDataPage* page = form->RawData();
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QColor buttonFace = Grid()->palette().color(QPalette::Button);
    int labels = 0;
    for (int col = 0; col < 13; ++col) {
        for (int row = 0; row < 9; ++row) {
            SCOPED_TRACE(QStringLiteral("cell %1, %2").arg(col).arg(row).toStdString());
            const PlateCellLook look = page->rawDataGdDrawCell(painter, QRect(0, 0, 50, 38), col, row);
            EXPECT_EQ(look.Value, Grid()->cell(col, row));
            EXPECT_TRUE(look.Note.isEmpty());
            if (col == 0 || row == 0) {
                EXPECT_EQ(look.Background, buttonFace);
                EXPECT_EQ(look.TextColour, QColor(255 - buttonFace.red(), 255 - buttonFace.green(), 255 - buttonFace.blue()));
                EXPECT_FALSE(look.Bold);
                EXPECT_TRUE(look.Label.isEmpty());
                EXPECT_EQ(look.ValueFlags, row == 0 ? 37u : 36u);
                continue;
            }
            const bool standard = (col == 6 || col == 7) && row <= 4;
            EXPECT_EQ(look.Bold, standard);
            EXPECT_EQ(look.Underline, standard);
            EXPECT_EQ(look.TextColour, QColor(Qt::black));
            EXPECT_NE(look.Background, QColor(Qt::white));
            EXPECT_EQ(look.ValueFlags, unsigned(CellText::VCentre | CellText::SingleLine));
            if (!look.Label.isEmpty()) {
                ++labels;
                EXPECT_EQ(look.LabelFlags, unsigned(CellText::SingleLine));
                EXPECT_EQ(look.LabelColour, QColor(Qt::red));
            }
        }
    }
    // Every well of a combined block shows its tube's label.
    EXPECT_EQ(labels, 2 * 4 + 22 * 4);
    EXPECT_EQ(page->CellLook(1, 1).Label, QStringLiteral("1N"));
    EXPECT_EQ(page->CellLook(6, 1).Label, QStringLiteral("S1"));
    EXPECT_EQ(page->CellLook(6, 5).Label, QStringLiteral("11N"));
    // A subject's wells share its colour, the next subject has another; a
    // standard's wells have the colours of their standards.
    EXPECT_EQ(page->CellLook(1, 1).Background, page->CellLook(1, 4).Background);
    EXPECT_NE(page->CellLook(1, 1).Background, page->CellLook(1, 5).Background);
    EXPECT_EQ(page->CellLook(6, 1).Background, page->CellLook(7, 1).Background);
    EXPECT_NE(page->CellLook(6, 1).Background, page->CellLook(6, 2).Background);
    // Red labels on the plate the user sees.
    const QImage shown = Grid()->grab().toImage();
    EXPECT_FALSE(shown.isNull());
}

// Without block labels a well shows its note in grey; no label of a subject.
TEST_F(RawDataEntry, NotesShowWithoutBlockLabels)
{
    LayDefaultFormat(*form);
    form->Session().PlateNotes().SetCell(1, 1, QStringLiteral("0.512"));
    SetBlockLabelMode(0);
    const PlateCellLook subject = form->RawData()->CellLook(1, 1);
    const PlateCellLook standard = form->RawData()->CellLook(6, 1);
    SetBlockLabelMode(1);
    EXPECT_EQ(subject.Note, QStringLiteral("0.512"));
    EXPECT_EQ(subject.NoteColour, QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(subject.Label.isEmpty());
    EXPECT_FALSE(standard.Label.isEmpty());
    EXPECT_TRUE(form->RawData()->CellLook(1, 1).Note.isEmpty());
}

}
