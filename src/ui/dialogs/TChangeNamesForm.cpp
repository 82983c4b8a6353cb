/*
 * Shows every subject's number and name in a two-column grid under a header row, with an ID prefix
 * edit and OK and Cancel below. The edits go into a SubjectNameChanges, not into the blocks.
 * Typing a prefix renames every row, and Enter or a double click on a row opens the subject name
 * dialog for that one name. OK asks the changes for a fault and stays open with an error when
 * there is one. Only after acceptance does ExecuteChangeNames apply the changes to the same block
 * list.
 */
#include "TChangeNamesForm.h"

#include "CatalogueGetters.h"
#include "CellText.h"
#include "ControlTranslation.h"
#include "DialogPlacement.h"
#include "ErrorReporter.h"
#include "GuardedSlot.h"
#include "KTCells.h"
#include "ModalRunner.h"
#include "StringGrid.h"
#include "SubjectIdValidator.h"
#include "TSubjectNameForm.h"
#include "TTranslationFrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kDefaultColWidth = 100;
constexpr int kNumberColWidth = 60;
constexpr int kNameColWidth = 119;
constexpr int kPanelHeight = 104;
constexpr int kGridHeight = 220;
}

std::unique_ptr<TChangeNamesForm> TChangeNamesForm::Create(const KTCells& blocks, int mostLayoutSubjects)
{
    std::unique_ptr<TChangeNamesForm> form(new TChangeNamesForm(blocks, mostLayoutSubjects));
    form->FormCreate();
    return form;
}

TChangeNamesForm::TChangeNamesForm(const KTCells& blocks, int mostLayoutSubjects)
    : m_changes(blocks, mostLayoutSubjects)
{
    setObjectName(QStringLiteral("ChangeNamesForm"));
    BuildControls();
}

void TChangeNamesForm::BuildControls()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Column 0 holds the numbers and column 1 the names; sg1DrawCell draws the cells.
    sg1 = new StringGrid(this);
    sg1->setObjectName(QStringLiteral("sg1"));
    sg1->setColCount(2);
    sg1->setFixedCols(0);
    sg1->setGridLineWidth(2);
    sg1->setDefaultColWidth(kDefaultColWidth);
    sg1->setColWidth(0, kNumberColWidth);
    sg1->setColWidth(1, kNameColWidth);
    sg1->setMinimumHeight(kGridHeight);
    sg1->setOnDrawCell([this](QPainter& painter, const QRect& rect, int col, int row, StringGrid::CellState) {
        sg1DrawCell(painter, rect, col, row);
    });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kPanelHeight);
    lblIdPrefix = new QLabel(Panel1);
    lblIdPrefix->setObjectName(QStringLiteral("lblIdPrefix"));
    prefixEd = new QLineEdit(Panel1);
    prefixEd->setObjectName(QStringLiteral("prefixEd"));
    prefixEd->setFixedWidth(110);
    // The prefix's length limit counts characters as the user sees them and
    // is silent; whether the names it makes are short enough is told at OK.
    RefuseIllegalSubjectIdCharacters(prefixEd)->SetMaxLength(kMaxPrefixLength);
    lblIdPrefix->setBuddy(prefixEd);
    okPb = new QPushButton(Panel1);
    okPb->setObjectName(QStringLiteral("okPb"));
    cancelPb = new QPushButton(Panel1);
    cancelPb->setObjectName(QStringLiteral("cancelPb"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 0);
    root->setSpacing(0);
    root->addWidget(sg1, 1);
    root->addWidget(Panel1);

    connect(prefixEd, &QLineEdit::textChanged, this,
            [this](const QString& text) { GuardExceptions([this, &text] { prefixEdChange(text); }); });
    connect(sg1, &StringGrid::mouseDoubleClicked, this, [this](QMouseEvent* event) {
        int col = -1;
        int row = -1;
        // A double click on the header row reaches EditName as row 0 and is ignored there.
        if (event->button() == Qt::LeftButton && sg1->mouseToCell(event->position().toPoint(), col, row))
            GuardExceptions([this, row] { EditName(row); });
    });
    // Enter in the grid edits the current name (and does not close the dialog).
    connect(sg1, &StringGrid::keyPressed, this, [this](QKeyEvent* event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return;
        event->accept();
        GuardExceptions([this] { EditName(sg1->row()); });
    });
    connect(okPb, &QPushButton::clicked, this, GuardedSlot([this] { okPbClick(); }));
    connect(cancelPb, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TChangeNamesForm::FormCreate()
{
    setWindowTitle(TxtSubjectID());
    SetControlText(okPb, TxtOK());
    SetControlText(cancelPb, TxtCancel());
    SetControlText(lblIdPrefix, TxtIDPrefix());
    const int charset = GetTranslationFrm()->GetLocaleCharset();
    sg1->setProperty("fontCharset", charset);
    prefixEd->setProperty("fontCharset", charset);
    // The names are loaded last, once captions and fonts are set, since the width depends on OK's
    // size hint.
    LoadNames();
}

void TChangeNamesForm::LoadNames()
{
    // Setting the prefix text below fires textChanged. The flag keeps prefixEdChange from treating
    // it as typed, which would rename every subject and mark the names changed.
    m_loading = true;
    SetSubjectIdText(prefixEd, m_changes.Prefix());
    // One row per record plus the fixed header row, so record i sits in row i + 1.
    sg1->setRowCount(m_changes.Count() + 1);
    sg1->setFixedRows(1);
    ShowNames();
    // Example: two columns give 2 × 100 + 40 = 240 pixels, unless OK's size hint is wider than
    // 120.
    const int width = std::max(sg1->colCount() * kDefaultColWidth + 40, 2 * okPb->sizeHint().width());
    setFixedWidth(width);
    // Placed after the width is fixed, since the positions are taken from width().
    PlacePanelControls();
    m_loading = false;
}

// The prefix at the top right with its label 4 pixels to its left; OK
// centred below, Cancel under it.
void TChangeNamesForm::PlacePanelControls()
{
    // Subtracts the root layout's left and right margins of 4 each. Example at a width of 240: the
    // panel is 232 wide, the 110-pixel edit starts at 118, and a 75-pixel OK starts at 78.
    const int panelWidth = width() - 8;
    const int buttonWidth = std::max({okPb->sizeHint().width(), cancelPb->sizeHint().width(), 75});
    const int editLeft = panelWidth - prefixEd->width() - 4;
    const int rowHeight = prefixEd->sizeHint().height();
    prefixEd->setGeometry(editLeft, 8, prefixEd->width(), rowHeight);
    // Clipped so the label does not start left of the panel's edge.
    const int labelWidth = std::min(lblIdPrefix->sizeHint().width(), editLeft - 4);
    lblIdPrefix->setGeometry(editLeft - 4 - labelWidth, 8, labelWidth, rowHeight);
    const int left = (panelWidth - buttonWidth) / 2;
    okPb->setGeometry(left, 8 + rowHeight + 8, buttonWidth, okPb->sizeHint().height());
    cancelPb->setGeometry(left, okPb->geometry().bottom() + 5, buttonWidth, cancelPb->sizeHint().height());
}

void TChangeNamesForm::ShowNames()
{
    sg1->setCell(0, 0, TxtSample());
    sg1->setCell(1, 0, TxtSubjectID());
    for (int i = 0; i < m_changes.Count(); ++i) {
        sg1->setCell(0, i + 1, QString::number(m_changes.Record(i).FixedID));
        sg1->setCell(1, i + 1, m_changes.Record(i).Name);
    }
    sg1->viewport()->update();
}

void TChangeNamesForm::prefixEdChange(const QString& text)
{
    if (m_loading)
        return;
    m_changes.SetPrefix(text);
    ShowNames();
}

void TChangeNamesForm::okPbClick()
{
    // Names the rule refuses are not put back: the dialog says why and
    // stays open.
    const QString fault = m_changes.Fault();
    if (!fault.isEmpty()) {
        ShowError(fault);
        return;
    }
    accept();
}

void TChangeNamesForm::EditName(int row)
{
    // Grid row 0 is the header, so row 1 is record 0; rows outside the records are ignored.
    const int i = row - 1;
    if (i < 0 || i >= m_changes.Count())
        return;
    QString name = m_changes.Record(i).Name;
    // The name dialog works on a copy. Only a result of 1 stores it, so Cancel there leaves the
    // record and the changed flag as they were.
    if (ExecuteSubjectName(name, prefixEd->text().isEmpty(), this) == 1) {
        m_changes.SetName(i, name);
        ShowNames();
    }
}

void TChangeNamesForm::sg1DrawCell(QPainter& painter, const QRect& rect, int col, int row)
{
    const bool header = row == 0;
    const int i = row - 1;
    // Rows past the records get a plain button-coloured cell with no text; the header uses the
    // button colours.
    const bool known = header || (i >= 0 && i < m_changes.Count());
    const QColor background =
        header || !known ? palette().color(QPalette::Button) : ToQColor(m_changes.Record(i).Colour);
    // The cell is drawn into an offscreen bitmap at the origin and then copied into the grid in
    // one step.
    QPainter& cell = m_bitmap.begin(rect.size(), *sg1);
    const QRect area(QPoint(0, 0), rect.size());
    cell.fillRect(area, background);
    if (known) {
        // Text on a subject's colour in the inverse of that colour.
        cell.setPen(header ? palette().color(QPalette::ButtonText) : InvertColour(background));
        DrawCellText(cell, area.adjusted(3, 0, -2, 0), sg1->cell(col, row), CellText::SingleLine | CellText::VCentre);
    }
    m_bitmap.copyTo(painter, rect);
}

bool ExecuteChangeNames(KTCells& blocks, int mostLayoutSubjects)
{
    std::unique_ptr<TChangeNamesForm> form = TChangeNamesForm::Create(blocks, mostLayoutSubjects);
    CentreOnScreen(*form);
    if (ShowModal(*form) != QDialog::Accepted)
        return false;
    // Changes() is read while the form still exists. Apply returns whether any name was changed,
    // so an OK with nothing typed or edited gives false.
    return form->Changes().Apply(blocks);
}
