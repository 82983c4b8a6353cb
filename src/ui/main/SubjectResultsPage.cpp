/*
 * Shows the session's subject results in a grid, a footnote label under it and a row of criteria
 * radio buttons, each click of which is passed on as CriteriaClicked with the radio clicked. Bind
 * attaches the grid to the session's results table and connects two session signals:
 * ResultsGridSetUp sizes the columns and heading row, and ResultsChanged refreshes the cells and
 * the footnote. Every cell is painted off-screen on the shared CellBitmap and then copied into the
 * grid, so Bind must come before any drawing shows anything. Headings are split into up to three
 * placed lines, and only the first column can be selected.
 */
#include "SubjectResultsPage.h"

#include "BlockCounters.h"
#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "CellBitmap.h"
#include "CellText.h"
#include "ControlFactory.h"
#include "ProgramStrings.h"
#include "ResultColumnLayout.h"
#include "RunSession.h"
#include "SplitCaptionLines.h"
#include "StringGrid.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TTranslationFrm.h"
#include "UiRounding.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using namespace ControlFactory;

namespace {
// Result columns are this wide before they are measured (the CMI
// Calculator's grid would use 40).
constexpr int kResultColumnWidth = 64;
constexpr int kCmiColumnWidth = 40;
// Lines of a heading cell: the first at the top, the second in the middle,
// the rest at the bottom.
constexpr int kHeadingLines = 3;

// The footnote's default caption, the translated text behind a "# " marker; Localise applies it,
// and the label keeps it while the session has no notes.
QString resultGridFootnote()
{
    return QStringLiteral("# ") + TxtNonNumericalODValueEntered();
}


// How many leading label columns the grid has: one when the block label mode is 1 or more, else
// none. Those columns are fixed, painted as headings and left out of the heading line count.
int labelColumns()
{
    return GetBlockLabelMode() >= 1 ? 1 : 0;
}
}

SubjectResultsPage::SubjectResultsPage(QWidget* parent) : MainPage(parent)
{
    setObjectName(QStringLiteral("samplesSheet"));

    resultGd = MakeGrid(this, "resultGd", 5, 2);
    lblResultGridFootnote = Named(new QLabel(this), "lblResultGridFootnote");
    lblResultGridFootnote->setWordWrap(true);

    Panel2 = Named(new QWidget(this), "Panel2");
    pnlSampleSelection = Named(new QWidget(Panel2), "pnlSampleSelection");
    lblDisplayResults = Named(new QLabel(pnlSampleSelection), "lblDisplayResults");
    rb2Vialon = Named(new QRadioButton(pnlSampleSelection), "rb2Vialon");
    rb3Vialon = Named(new QRadioButton(pnlSampleSelection), "rb3Vialon");
    rbOrrinVialon = Named(new QRadioButton(pnlSampleSelection), "rbOrrinVialon");
    auto* radios = new QHBoxLayout(pnlSampleSelection);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(lblDisplayResults);
    radios->addWidget(rb2Vialon);
    radios->addWidget(rb3Vialon);
    radios->addWidget(rbOrrinVialon);
    radios->addStretch(1);
    auto* bottom = new QVBoxLayout(Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(pnlSampleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resultGd, 1);
    layout->addWidget(lblResultGridFootnote);
    layout->addWidget(Panel2);

    // Each radio's click is reported with the radio itself, so a receiver can read the "Tag" that
    // Localise gives it.
    for (QRadioButton* radio : {rb2Vialon, rb3Vialon, rbOrrinVialon})
        connect(radio, &QRadioButton::clicked, this, [this, radio] { Q_EMIT CriteriaClicked(radio); });
    resultGd->setOnDrawCell([this](QPainter& painter, const QRect& rect, int col, int row, StringGrid::CellState state) {
        resultGdDrawCell(painter, rect, col, row, state);
    });
    // Selection is decided per cell by resultGdSelectCell.
    resultGd->setOnSelectCell([this](int col, int row) { return resultGdSelectCell(col, row); });
}

void SubjectResultsPage::Bind(RunSession& session, CellBitmap& bitmap)
{
    // The later methods use m_session without a null check, which holds only because they run from
    // signals connected after it is set.
    m_session = &session;
    m_bitmap = &bitmap;
    resultGd->setCells(&session.SubjectResults());
    connect(&session, &RunSession::ResultsChanged, this, [this] { ShowResults(); });
    connect(&session, &RunSession::ResultsGridSetUp, this, [this] { LayOutResultsGrid(); });
}

void SubjectResultsPage::InitialiseControls()
{
    // The first column is 1.5 times the second, rounded half to even: 64 gives 96, and 65 gives
    // 97.5, which rounds to 98.
    resultGd->setColWidth(0, RoundHalfEven(resultGd->colWidth(1) * 1.5));
    lblResultGridFootnote->hide();
}

void SubjectResultsPage::HideCriteriaSelection()
{
    pnlSampleSelection->hide();
}

void SubjectResultsPage::Localise()
{
    resultGd->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
    ApplyCaptions({
        {lblDisplayResults, TxtDisplayResultsFor},
        {rb2Vialon, TxtVialonNilAntigen},
        {rb3Vialon, TxtVialonNilAntigenMitogen},
        {rbOrrinVialon, TxtKVRPlusNilTB1TB2},
        {lblResultGridFootnote, resultGridFootnote},
    });
    // Each criteria radio carries its criteria type.
    rb2Vialon->setProperty("Tag", 0);
    // These Tag values are the criteria types that CriteriaRadio maps back to the same radios.
    rb3Vialon->setProperty("Tag", 1);
    rbOrrinVialon->setProperty("Tag", 2);
}

// ---- The results grid ----

void SubjectResultsPage::ShowResults()
{
    resultGd->cellsChanged();
    // Without notes the label is hidden and keeps the caption Localise gave.
    const bool notes = !m_session->ResultFootnote.isEmpty();
    if (notes)
        lblResultGridFootnote->setText(m_session->ResultFootnote);
    lblResultGridFootnote->setVisible(notes);
}

void SubjectResultsPage::LayOutResultsGrid()
{
    resultGd->cellsChanged();
    resultGd->setDefaultColWidth(m_session->IsNotCMICalculator() ? kResultColumnWidth : kCmiColumnWidth);
    resultGd->setFixedRows(1);
    // Row 0 holds the headings; the label column, when there is one, stays fixed as the grid
    // scrolls.
    resultGd->setFixedCols(labelColumns());
    int lines = 1;
    // With no columns, last is -1, the loop does not run and the heading row gets -1.
    const int last = resultGd->colCount() - 1;
    for (int col = 0; col <= last; ++col) {
        const QString heading = resultGd->cell(col, 0);
        // The last column is to hold the longest result word.
        const QString measured = col == last && col >= labelColumns()
            ? SystemLocale::current().toUpper(LoadProgramString(ProgramString::ConditionalPositive))
            : heading;
        // Label columns and all but the last result column are sized to fit their own heading
        // text.
        resultGd->setColWidth(col, ResultColumnWidth(col, measured));
        if (col >= labelColumns())
            lines = std::max(lines, int(SplitCaptionLines(heading).size()));
    }
    // A second line goes in the middle of the heading, a third at its bottom.
    const int lineHeight = QFontMetrics(resultGd->font()).height();
    // Two or more heading lines reserve three lines' height so the second can sit mid-cell: with a
    // 16-pixel line, 3 × 16 + 4 = 52.
    resultGd->setHeadingRowHeight(lines > 1 ? kHeadingLines * lineHeight + 4 : -1);
}

int SubjectResultsPage::ResultColumnWidth(int column, const QString& heading) const
{
    // The width rule lives in the free ResultColumnWidth, given the run data and a measure of text
    // in the grid's current font.
    const QFontMetrics metrics(resultGd->font());
    return ::ResultColumnWidth(m_session->Data(), column, heading,
                               [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

void SubjectResultsPage::resultGdDrawCell(QPainter& painter, const QRect& rect, int col, int row,
                                          StringGrid::CellState)
{
    // Before Bind there is no bitmap, so the cell is left unpainted.
    if (!m_bitmap)
        return;
    // The canvas is cell-sized, so drawing uses origin-based rectangles and copyTo places the
    // result at rect.
    QPainter& canvas = m_bitmap->begin(rect.size(), *resultGd);
    // Headings and the subject names on the button face; results on white,
    // in the inverse of white.
    const bool heading = row == 0 || col < labelColumns();
    const QColor background = heading ? resultGd->palette().color(QPalette::Button) : QColor(Qt::white);
    const QColor text = heading ? QColor(Qt::black) : InvertColour(background);
    canvas.fillRect(QRect(QPoint(0, 0), rect.size()), background);
    canvas.setPen(text);
    // A one-pixel inset keeps text off the cell's grid lines.
    const QRect inner(1, 1, rect.width() - 2, rect.height() - 2);
    if (row == 0)
        DrawHeading(canvas, inner, col, resultGd->cell(col, row));
    else
        DrawCellText(canvas, inner, resultGd->cell(col, row), CellText::SingleLine);
    m_bitmap->copyTo(painter, rect);
}

void SubjectResultsPage::DrawHeading(QPainter& painter, const QRect& inner, int col, const QString& text) const
{
    // The names' heading breaks only where it has line breaks.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Label-column headings break only at explicit line breaks (CRLF, LF or CR); result headings
    // are split by SplitCaptionLines.
    const QStringList lines = col < labelColumns() ? text.split(lineBreak) : SplitCaptionLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const unsigned place = i == 0 ? 0u : i == 1 ? unsigned(CellText::VCentre) : unsigned(CellText::Bottom);
        DrawCellText(painter, inner, lines.at(i), CellText::Centre | CellText::SingleLine | place);
    }
}

bool SubjectResultsPage::resultGdSelectCell(int col, int) const
{
    // Only column 0 can be selected, whatever the row.
    return col == 0;
}

// ---- Criteria radios ----

QRadioButton* SubjectResultsPage::CriteriaRadio(std::uint8_t criteriaType) const
{
    // Types 0 to 2 match the Tags set in Localise; any other value gives nullptr.
    switch (criteriaType) {
    case 0: return rb2Vialon;
    case 1: return rb3Vialon;
    case 2: return rbOrrinVialon;
    default: return nullptr;
    }
}

QList<QRadioButton*> SubjectResultsPage::GetCriteriaRadios() const
{
    // The list is in criteria type order, so index i holds the radio for type i.
    return {rb2Vialon, rb3Vialon, rbOrrinVialon};
}
