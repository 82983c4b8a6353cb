/*
 * Builds a fixed-size tool window with a label and three buttons placed by pixel constants, then
 * places them again once the texts are set. Complete closes at once, while Cancel and the close
 * box ask first, and Clear All Values only calls the owner's handler. Every close passes through
 * closeEvent, where m_closingByButton tells button closes from the close box and OnCloseQuery may
 * still refuse.
 */
#include "TfrmManualDataEntryForm.h"

#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "ExceptionGuard.h"
#include "GuardedSlot.h"
#include "MessageDialogs.h"
#include "SystemLocale.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kLabelTop = 10;
constexpr int kClearTop = 38;
constexpr int kClearWidth = 130;
constexpr int kPairTop = 88;
constexpr int kPairWidth = 100;
constexpr int kPairGap = 10;
constexpr int kButtonHeight = 30;
constexpr int kMargin = 10;
}

std::unique_ptr<TfrmManualDataEntryForm> TfrmManualDataEntryForm::Create()
{
    // Built with new rather than make_unique because the constructor is protected.
    std::unique_ptr<TfrmManualDataEntryForm> form(new TfrmManualDataEntryForm());
    form->SetupManualDataEntryTexts();
    return form;
}

TfrmManualDataEntryForm::TfrmManualDataEntryForm()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmManualDataEntry"));
    // A tool window: closing it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
}

void TfrmManualDataEntryForm::BuildControls()
{
    // The fixed size matters because every control is placed by absolute pixels worked out from
    // kWidth and kHeight.
    setFixedSize(kWidth, kHeight);
    lblManualDataEntry = new QLabel(this);
    lblManualDataEntry->setObjectName(QStringLiteral("lblManualDataEntry"));
    lblManualDataEntry->move(0, kLabelTop);

    btnClearAllValues = new QPushButton(this);
    btnClearAllValues->setObjectName(QStringLiteral("btnClearAllValues"));
    btnClearAllValues->setGeometry((kWidth - kClearWidth) / 2, kClearTop, kClearWidth, kButtonHeight);

    // Centres the two buttons and their gap: (250 - 200 - 10) / 2 = 20, so Complete spans 20 to
    // 120 and Cancel 130 to 230.
    const int pairLeft = (kWidth - 2 * kPairWidth - kPairGap) / 2;
    btnComplete = new QPushButton(this);
    btnComplete->setObjectName(QStringLiteral("btnComplete"));
    btnComplete->setGeometry(pairLeft, kPairTop, kPairWidth, kButtonHeight);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(pairLeft + kPairWidth + kPairGap, kPairTop, kPairWidth, kButtonHeight);
    for (QPushButton* button : {btnClearAllValues, btnComplete, btnCancel})
        button->setAutoDefault(false);

    connect(btnComplete, &QPushButton::clicked, this, GuardedSlot([this] { btnCompleteClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot([this] { btnCancelClick(); }));
    connect(btnClearAllValues, &QPushButton::clicked, this, GuardedSlot([this] { btnClearAllValuesClick(); }));
}

void TfrmManualDataEntryForm::SetupManualDataEntryTexts()
{
    setWindowTitle(QString());
    SetControlText(btnClearAllValues, TxtClearAllValues());
    SetControlText(lblManualDataEntry, SystemLocale::current().toUpper(TxtManualDataEntry()));
    SetControlText(btnComplete, TxtComplete());
    SetControlText(btnCancel, TxtCancel());
    // 130 pixels wide, or wider as far as the window allows where the
    // language's text needs it.
    const int clearWidth = std::clamp(btnClearAllValues->sizeHint().width(), kClearWidth, kWidth - 2 * kMargin);
    // Example: a 170-pixel hint gives a width of 170 at x = (250 - 170) / 2 = 40; a hint over 230
    // is cut to 230, and one under 130 is raised to 130.
    btnClearAllValues->setGeometry((kWidth - clearWidth) / 2, kClearTop, clearWidth, kButtonHeight);
    // Centred: half the window's width less half the label's (each halved
    // towards zero).
    lblManualDataEntry->adjustSize();
    // adjustSize first fits the label to its new text; a 101-pixel label then sits at 125 - 50 =
    // 75.
    lblManualDataEntry->move(width() / 2 - lblManualDataEntry->width() / 2, kLabelTop);
}

void TfrmManualDataEntryForm::btnCompleteClick()
{
    CloseBy(true);
}

void TfrmManualDataEntryForm::btnCancelClick()
{
    if (ConfirmCancel())
        CloseBy(false);
}

void TfrmManualDataEntryForm::btnClearAllValuesClick()
{
    if (OnClearAllValues)
        OnClearAllValues(this);
}

bool TfrmManualDataEntryForm::ConfirmCancel()
{
    // Any answer but Yes counts as a refusal, including dismissing the message.
    return ShowMessageDlg(TxtTheDataEnteredWillNot(), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes;
}

void TfrmManualDataEntryForm::CloseBy(bool completed)
{
    // m_completed is set before close() so that OnCloseQuery and Completed see the choice.
    // m_closingByButton is raised only while close() runs, which sends closeEvent synchronously,
    // so a later use of the close box still asks.
    m_completed = completed;
    m_closingByButton = true;
    close();
    m_closingByButton = false;
}

void TfrmManualDataEntryForm::closeEvent(QCloseEvent* event)
{
    // Stays false unless the guarded block reaches its end, so a No keeps the window open.
    bool canClose = false;
    const bool ran = GuardExceptions([&] {
        // The close box is a Cancel.
        if (!m_closingByButton) {
            if (!ConfirmCancel())
                return;
            m_completed = false;
        }
        canClose = true;
        if (OnCloseQuery)
            OnCloseQuery(this, canClose);
    });
    // Both must hold: an exception in the handler keeps the window open even when canClose was
    // set.
    if (ran && canClose)
        event->accept();
    else
        event->ignore();
}
