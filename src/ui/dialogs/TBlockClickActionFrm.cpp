/*
 * Builds a small dialog that stays on top and whose buttons each carry an action tag and report
 * clicks through the virtual ButtonClick, so a derived form can add buttons and read their tags.
 * Create runs the constructor, which builds the controls, and then FormCreate for the captions.
 * SetUpForBlock then titles the dialog, enables Delete Block and places it under the pointer.
 * ExecuteBlockClickAction maps acceptance to mrOk.
 */
#include "TBlockClickActionFrm.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "DialogPlacement.h"
#include "GuardedSlot.h"
#include "KTCellBlockBase.h"
#include "ModalRunner.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<TBlockClickActionFrm> TBlockClickActionFrm::Create(QWidget* owner)
{
    std::unique_ptr<TBlockClickActionFrm> form(new TBlockClickActionFrm(owner));
    form->FormCreate();
    return form;
}

TBlockClickActionFrm::TBlockClickActionFrm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("BlockClickActionFrm"));
    BuildControls();
}

void TBlockClickActionFrm::BuildControls()
{
    // A tool window on top of the others, with only a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    m_buttonRow = new QHBoxLayout;
    // Tags 1 and 0 match the combined form's DeleteBlock and Cancel.
    deleteBlockPb = MakeButton("deleteBlockPb", 1);
    cancelPb = MakeButton("cancelPb", 0);
    m_buttonRow->addWidget(deleteBlockPb);
    m_buttonRow->addWidget(cancelPb);
    auto* root = new QVBoxLayout(this);
    root->addLayout(m_buttonRow);
    // The dialog takes the layout's size and cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

}

QPushButton* TBlockClickActionFrm::MakeButton(const char* name, int tag)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("Tag", tag);
    button->setMinimumWidth(90);
    connect(button, &QPushButton::clicked, this, GuardedSlot([this, button] { ButtonClick(button); }));
    return button;
}

void TBlockClickActionFrm::ButtonClick(QPushButton* button)
{
    done(button == deleteBlockPb ? Accepted : Rejected);
}

void TBlockClickActionFrm::FormCreate()
{
    setWindowTitle(TxtDeleteBlock143());
    SetControlText(deleteBlockPb, TxtDeleteBlock());
    SetControlText(cancelPb, TxtCancel());
    // Enter and the first focus go to Cancel, so a stray key press does not delete a block.
    cancelPb->setDefault(true);
    cancelPb->setFocus(Qt::OtherFocusReason);
}

void TBlockClickActionFrm::SetUpForBlock(const KTCellBlockBase& block)
{
    if (GetBlockLabelMode() == 1)
        setWindowTitle(block.GetName());
    deleteBlockPb->setEnabled(block.IsStandard || GetBlockLabelMode() > 0);
    // Placed last, once the captions from FormCreate have set the button's size.
    PlaceButtonUnderPointer(*this, *deleteBlockPb);
}

TModalResult ExecuteBlockClickAction(QWidget* owner, const KTCellBlockBase& block)
{
    std::unique_ptr<TBlockClickActionFrm> form = TBlockClickActionFrm::Create(owner);
    form->SetUpForBlock(block);
    return ShowModal(*form) == QDialog::Accepted ? mrOk : mrCancel;
}
