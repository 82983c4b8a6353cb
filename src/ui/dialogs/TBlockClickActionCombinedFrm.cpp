#include "TBlockClickActionCombinedFrm.h"

#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "ModalRunner.h"

#include <QHBoxLayout>
#include <QPushButton>

std::unique_ptr<TBlockClickActionCombinedFrm> TBlockClickActionCombinedFrm::Create(QWidget* owner)
{
    std::unique_ptr<TBlockClickActionCombinedFrm> form(new TBlockClickActionCombinedFrm(owner));
    form->FormCreate();
    return form;
}

TBlockClickActionCombinedFrm::TBlockClickActionCombinedFrm(QWidget* owner) : TBlockClickActionFrm(owner)
{
    setObjectName(QStringLiteral("BlockClickActionCombinedFrm"));
    btnClearFormat = MakeButton("btnClearFormat", ClearFormat);
    // Between Delete Block and Cancel.
    ButtonRow()->insertWidget(1, btnClearFormat);
}

void TBlockClickActionCombinedFrm::FormCreate()
{
    TBlockClickActionFrm::FormCreate();
    SetControlText(btnClearFormat, TxtClearFormat());
}

// Every button keeps its tag as the chosen action; the dialog closes with OK
// for an action and with Cancel for none.
void TBlockClickActionCombinedFrm::ButtonClick(QPushButton* button)
{
    m_action = button->property("Tag").toInt();
    done(m_action == Cancel ? Rejected : Accepted);
}

int ExecuteBlockClickActionCombined(QWidget* owner, const KTCellBlockBase& block)
{
    std::unique_ptr<TBlockClickActionCombinedFrm> form = TBlockClickActionCombinedFrm::Create(owner);
    form->SetUpForBlock(block);
    ShowModal(*form);
    return form->ChosenAction();
}
