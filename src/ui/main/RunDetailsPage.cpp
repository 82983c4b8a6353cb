/*
 * Builds the run details page: a product header, four captioned fields in two columns placed by
 * fixed geometry, and a hidden, disabled grid of standard concentrations. Bind links the fields
 * with the session both ways. An edit writes all four details back through StoreDetails, and the
 * session's RunDetailsChanged shows them again through ShowDetails. m_showingDetails stops the two
 * from feeding each other. FirstInvalidField checks the fields for its caller, and each resize
 * runs LayoutRunDetailsPage, which centres the header and the fields on the page.
 */
#include "RunDetailsPage.h"

#include "BronticaError.h"
#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "ControlFactory.h"
#include "ControlTranslation.h"
#include "ExceptionGuard.h"
#include "FileNameRules.h"
#include "PanelColour.h"
#include "ProgramPictures.h"
#include "ProgramStrings.h"
#include "RunSession.h"
#include "StringGrid.h"
#include "SystemLocale.h"
#include "UiRounding.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace ControlFactory;

namespace {
// Two columns of a caption above its edit.
constexpr int kFieldWidth = 300;
constexpr int kFieldGap = 40;
// Each row of fields takes 20 + 30 + 18 = 68 pixels, and the second column starts at 300 + 40 =
// 340.
constexpr int kCaptionHeight = 20;
constexpr int kEditHeight = 30;
constexpr int kRowGap = 18;
}

RunDetailsPage::RunDetailsPage(QWidget* parent) : MainPage(parent)
{
    setObjectName(QStringLiteral("runDetailsSheet"));
    // The header comes first: BuildFields places the first row 30 pixels below the header's
    // bottom.
    BuildHeader();
    BuildFields();

    // The standard concentrations are fixed in this window: kept, not shown.
    stdConcLa = Named(new QLabel(this), "stdConcLa");
    stdConcGd = MakeGrid(this, "stdConcGd", 2, 4);
    // No fixed rows or columns, so every cell holds a value; FirstInvalidField checks column 1.
    stdConcGd->setFixedCols(0);
    stdConcGd->setFixedRows(0);
    stdConcGd->setEnabled(false);
    stdConcLa->hide();
    stdConcGd->hide();

    auto* layout = new QVBoxLayout(this);
    // The layout holds only a stretch, since every control is placed by hand. The minimum height
    // keeps the second row of fields on the page: the run date edit's top, its 30 pixels, the
    // 18-pixel gap and 80 pixels more.
    layout->addStretch(1);
    setMinimumHeight(runDateDtNormal->y() + kEditHeight + kRowGap + 80);
}

// The product header: its picture, the line naming the test and a line kept
// empty in this edition. Placed by LayoutRunDetailsPage.
void RunDetailsPage::BuildHeader()
{
    pnlRunDetailsHeaderText = Named(new QWidget(this), "pnlRunDetailsHeaderText");
    imgHeaderText = Named(new QLabel(pnlRunDetailsHeaderText), "imgHeaderText");
    imgHeaderText->setPixmap(ProgramPicture(PictureName::HeaderOrrinPlus));
    // Sized to its picture; the heights below use that size.
    imgHeaderText->adjustSize();
    lblRunDetailsHeaderText = Named(new QLabel(pnlRunDetailsHeaderText), "lblRunDetailsHeaderText");
    QFont headerFont = lblRunDetailsHeaderText->font();
    // A quarter larger than the label's default font.
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.25);
    lblRunDetailsHeaderText->setFont(headerFont);
    SetTextColour(lblRunDetailsHeaderText, BarColour::Dark);
    lblUSAVersion = Named(new QLabel(pnlRunDetailsHeaderText), "lblUSAVersion");
    const int imageHeight = imgHeaderText->height();
    const int lineHeight = QFontMetrics(headerFont).height();
    // Example: a 60-pixel picture and 16-pixel lines put the first line at y 70 and the second at
    // y 90, in a panel 60 + 10 + 2 × 20 = 110 pixels tall.
    lblRunDetailsHeaderText->move(0, imageHeight + 10);
    lblUSAVersion->move(0, imageHeight + 10 + lineHeight + 4);
    pnlRunDetailsHeaderText->resize(imgHeaderText->width(), imageHeight + 10 + 2 * (lineHeight + 4));
    // 20 pixels from the top until LayoutRunDetailsPage moves it.
    pnlRunDetailsHeaderText->move(0, 20);
}

// Two columns: run number and kit batch number, then operator and run date.
void RunDetailsPage::BuildFields()
{
    runNumberLa = Named(new QLabel(this), "runNumberLa");
    kbNumberLa = Named(new QLabel(this), "kbNumberLa");
    operatorLa = Named(new QLabel(this), "operatorLa");
    runDateLa = Named(new QLabel(this), "runDateLa");
    runNoEdNormal = Named(new QLineEdit(this), "runNoEdNormal");
    kitBatchNoEdNormal = Named(new QLineEdit(this), "kitBatchNoEdNormal");
    operatorEdNormal = Named(new QLineEdit(this), "operatorEdNormal");
    runDateDtNormal = Named(new QDateEdit(this), "runDateDtNormal");
    runDateDtNormal->setCalendarPopup(true);
    // In the long date format of the regional settings.
    runDateDtNormal->setLocale(SystemLocale::current());
    runDateDtNormal->setDisplayFormat(SystemLocale::current().dateFormat(QLocale::LongFormat));

    const int top = pnlRunDetailsHeaderText->y() + pnlRunDetailsHeaderText->height() + 30;
    const QList<QPair<QLabel*, QWidget*>> fields = {
        {runNumberLa, runNoEdNormal}, {kbNumberLa, kitBatchNoEdNormal},
        {operatorLa, operatorEdNormal}, {runDateLa, runDateDtNormal}};
    for (int i = 0; i < fields.size(); ++i) {
        // Field i goes to column i % 2 and row i / 2. Example: field 3, the run date, goes to x
        // 340 and y top + 68.
        const int x = (i % 2) * (kFieldWidth + kFieldGap);
        const int y = top + (i / 2) * (kCaptionHeight + kEditHeight + kRowGap);
        fields.at(i).first->setGeometry(x, y, kFieldWidth, kCaptionHeight);
        // The caption's mnemonic moves the focus to its edit.
        fields.at(i).first->setBuddy(fields.at(i).second);
        fields.at(i).second->setGeometry(x, y + kCaptionHeight, kFieldWidth, kEditHeight);
    }
    // Tab goes across, then down: run number, kit batch number, operator, run date.
    setTabOrder(runNoEdNormal, kitBatchNoEdNormal);
    setTabOrder(kitBatchNoEdNormal, operatorEdNormal);
    setTabOrder(operatorEdNormal, runDateDtNormal);
}

void RunDetailsPage::Bind(RunSession& session)
{
    m_session = &session;
    // The concentration grid shows the session's cells; ResultsChanged below tells it that they
    // changed.
    stdConcGd->setCells(&session.StandardConcentrations());
    // Shown before the connections are made, so filling the controls here fires none of the
    // handlers below.
    ShowDetails();
    for (QLineEdit* edit : {runNoEdNormal, kitBatchNoEdNormal, operatorEdNormal}) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            GuardExceptions([this] {
                StoreDetails();
                // DetailsEdited is emitted only for text typed into the three edits. A date change
                // is stored without it.
                Q_EMIT DetailsEdited();
            });
        });
    }
    connect(runDateDtNormal, &QDateEdit::dateChanged, this, [this] { GuardExceptions([this] { StoreDetails(); }); });
    connect(&session, &RunSession::RunDetailsChanged, this, [this] { GuardExceptions([this] { ShowDetails(); }); });
    connect(&session, &RunSession::ResultsChanged, stdConcGd, &StringGrid::cellsChanged);
}

// The session's details into the controls (a control that shows them
// already is left alone, so that typing is not disturbed).
void RunDetailsPage::ShowDetails()
{
    // A copy: the controls' change signals must not write half of the new
    // details back into the session while the rest are still to be shown.
    const RunDetails details = m_session->Details();
    // Set while the controls are filled, so StoreDetails ignores their change signals. The scope
    // guard clears it on every way out, including a throw.
    m_showingDetails = true;
    const auto done = qScopeGuard([this] { m_showingDetails = false; });
    const QList<QPair<QLineEdit*, QString>> edits = {{runNoEdNormal, details.RunNumber},
                                                     {kitBatchNoEdNormal, details.KitBatchNumber},
                                                     {operatorEdNormal, details.Operator}};
    for (const auto& [edit, text] : edits) {
        // Only text that differs is set, so an edit the user is typing in keeps its cursor.
        if (edit->text() != text)
            edit->setText(text);
    }
    // An invalid session date leaves the control's date as it is.
    if (details.RunDate.isValid() && runDateDtNormal->date() != details.RunDate)
        runDateDtNormal->setDate(details.RunDate);
}

void RunDetailsPage::StoreDetails()
{
    // Nothing is stored without a session, or while ShowDetails is filling the controls.
    if (!m_session || m_showingDetails)
        return;
    // All four details are read from the controls together, so one edit stores the current value
    // of every field.
    RunDetails details;
    details.RunDate = runDateDtNormal->date();
    details.RunNumber = runNoEdNormal->text();
    details.KitBatchNumber = kitBatchNoEdNormal->text();
    details.Operator = operatorEdNormal->text();
    m_session->SetDetails(details);
}

void RunDetailsPage::Localise()
{
    ApplyCaptions({
        {runDateLa, TxtRunDate},
        {runNumberLa, TxtRunNumber},
        {kbNumberLa, TxtKitBatchNumber},
        {operatorLa, TxtOperator},
        {stdConcLa, TxtStandardConcentrations},
    });
}

bool RunDetailsPage::IsValidControlTextRunDetails(QWidget* control, QString* message) const
{
    // message stays empty only when the text is valid, and the result is whether it is empty.
    message->clear();
    const auto* edit = qobject_cast<QLineEdit*>(control);
    const QString text = edit ? edit->text() : QString();
    // A non-empty text fails only on a character a file name may not hold; an empty text fails
    // with its field's message. A control that is not a line edit has empty text here and, unless
    // it is one of the three edits, reaches the throw.
    if (!text.isEmpty()) {
        if (!IsValidFileName(text))
            *message = TxtTheCharacters();
    } else if (control == runNoEdNormal) {
        *message = TxtPleaseEnterARunNumber();
    } else if (control == kitBatchNoEdNormal) {
        *message = TxtPleaseEnterABatchNumber();
    } else if (control == operatorEdNormal) {
        *message = TxtPleaseEnterOperatorName();
    } else {
        throw BronticaError(QStringLiteral("IsValidControlTextRunDetails(): Invalid control."));
    }
    return message->isEmpty();
}

QWidget* RunDetailsPage::FirstInvalidField(bool runNumberOptional, QString* message) const
{
    for (QLineEdit* edit : {runNoEdNormal, kitBatchNoEdNormal, operatorEdNormal}) {
        if (IsValidControlTextRunDetails(edit, message))
            continue;
        // An optional run number passes whether it is empty or holds bad characters: its message
        // is cleared.
        if (edit == runNoEdNormal && runNumberOptional) {
            message->clear();
            continue;
        }
        // The first failing edit is returned, with its message in place.
        return edit;
    }
    // Then each row of the concentration grid. Example: rows 0 and 1 filled and row 2 empty
    // returns the grid, with cell (1, 2) made current.
    for (int row = 0; row < stdConcGd->rowCount(); ++row) {
        if (stdConcGd->cell(1, row).isEmpty()) {
            *message = LoadProgramString(ProgramString::StdConcentrationsBlank);
            stdConcGd->setCurrentCell(1, row);
            return stdConcGd;
        }
    }
    // All fields pass: null, and the message is left empty.
    return nullptr;
}

void RunDetailsPage::LayoutRunDetailsPage()
{
    QWidget* header = pnlRunDetailsHeaderText;

    // The header and the run details below it, as one block in the middle of
    // the page, a little above its centre.
    const int oldTop = header->y();
    // The height from the header's top to the run date edit's bottom.
    const int block = runDateDtNormal->y() + runDateDtNormal->height() - header->y();
    // Example: a page 600 pixels tall and a block 300 tall give top = 300 − 150 − 22 = 128.
    const int top = RoundHalfEven(height() / 2.0 - block / 2.0) - 22;
    header->move(header->x(), top);
    // The fields follow the header's move only while m_runDetailsLayoutMoved is set. Otherwise
    // they keep the heights BuildFields gave them.
    if (m_runDetailsLayoutMoved)
        MoveRunDetailsFields(top - oldTop);

    // The line's text is set first, so the size fitting and the centring below use it.
    SetControlText(lblRunDetailsHeaderText, TxtForUseWithTheTarsivel());
    lblRunDetailsHeaderText->adjustSize();
    // The panel is as wide as the picture, so centring the panel centres the picture.
    header->resize(imgHeaderText->width(), header->height());
    // Example: a page 800 wide and a header 400 wide put the header at x = 400 − 200 = 200.
    header->move(RoundHalfEven(width() / 2.0) - RoundHalfEven(header->width() / 2.0), header->y());
    for (QLabel* label : {lblRunDetailsHeaderText, lblUSAVersion}) {
        if (label == lblUSAVersion) {
            // The second line gets empty text, is shown and is sized to it before it is centred
            // like the first.
            SetControlText(lblUSAVersion, QString());
            lblUSAVersion->show();
            lblUSAVersion->adjustSize();
        }
        // Each line is centred within the header and keeps its y.
        label->move(RoundHalfEven(header->width() / 2.0) - RoundHalfEven(label->width() / 2.0), label->y());
    }
    CentreRunDetailsFields();
}

// The captions and the edits of the run details.
QList<QWidget*> RunDetailsPage::RunDetailsFields() const
{
    return {runDateLa, runNumberLa, kbNumberLa, operatorLa, runDateDtNormal,
            runNoEdNormal, kitBatchNoEdNormal, operatorEdNormal};
}

void RunDetailsPage::MoveRunDetailsFields(int delta)
{
    for (QWidget* field : RunDetailsFields())
        field->move(field->x(), field->y() + delta);
}

// The run details, as a block, centred across the page under the header.
void RunDetailsPage::CentreRunDetailsFields()
{
    const QList<QWidget*> fields = RunDetailsFields();
    // left and right run from the leftmost to the rightmost edge of all eight fields.
    int left = INT_MAX;
    int right = INT_MIN;
    for (const QWidget* field : fields) {
        left = std::min(left, field->x());
        right = std::max(right, field->x() + field->width());
    }
    // Moves the middle of the span to the middle of the page. Example: a page 800 wide with fields
    // from 0 to 640 gives shift = 400 − 320 − 0 = 80, so the fields then run from 80 to 720.
    const int shift = RoundHalfEven(width() / 2.0) - RoundHalfEven((right - left) / 2.0) - left;
    for (QWidget* field : fields)
        field->move(field->x() + shift, field->y());
}

// The run details keep their place in the middle of the page.
void RunDetailsPage::resizeEvent(QResizeEvent* event)
{
    MainPage::resizeEvent(event);
    // Runs inside an event handler, so exceptions from the layout are caught here.
    GuardExceptions([this] { LayoutRunDetailsPage(); });
}
