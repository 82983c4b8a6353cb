/*
 * Turns the licence window into one for reading only. The base constructor builds its controls,
 * then this constructor covers the button panel with a second, opaque panel that holds a centred
 * OK. Create's FormCreate then runs this class's TranslateForm, which sets only the caption and
 * OK. OK accepts the dialog.
 */
#include "TCombinedShowEULAFrm.h"

#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "GuardedSlot.h"
#include "ModalRunner.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
}

std::unique_ptr<TCombinedShowEULAFrm> TCombinedShowEULAFrm::Create()
{
    std::unique_ptr<TCombinedShowEULAFrm> form(new TCombinedShowEULAFrm());
    form->FormCreate();
    return form;
}

TCombinedShowEULAFrm::TCombinedShowEULAFrm()
{
    setObjectName(QStringLiteral("CombinedShowEULAFrm"));
    BuildOwnControls();
}

void TCombinedShowEULAFrm::BuildOwnControls()
{
    TntPanel2 = new QWidget(TntPanel1);
    TntPanel2->setObjectName(QStringLiteral("TntPanel2"));
    // Painted opaque, so the base buttons beneath it do not show through.
    TntPanel2->setAutoFillBackground(true);
    auto* fill = new QVBoxLayout(TntPanel1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(TntPanel2);
    // Covered, and out of the reach of the keyboard as well.
    btnAgree->hide();
    btnCancel->hide();

    btnOk = new QPushButton(TntPanel2);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Enter presses OK.
    btnOk->setDefault(true);
    auto* row = new QHBoxLayout(TntPanel2);
    // The stretches on both sides keep OK centred however wide the panel is.
    row->addStretch(1);
    row->addWidget(btnOk);
    row->addStretch(1);
    btnOk->setFixedSize(kButtonWidth, kButtonHeight);

    connect(btnOk, &QPushButton::clicked, this, GuardedSlot([this] { accept(); }));
}

void TCombinedShowEULAFrm::TranslateForm()
{
    setWindowTitle(LicenceCaption());
    SetControlText(btnOk, TxtOK());
}

void ShowEulaText()
{
    const std::unique_ptr<TCombinedShowEULAFrm> form = TCombinedShowEULAFrm::Create();
    // The unique_ptr frees the form when ShowModal returns, or when anything here throws.
    ShowModal(*form);
}
