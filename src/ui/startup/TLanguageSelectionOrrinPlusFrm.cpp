/*
 * Adds the edition's header picture to the base dialog's header layout, hidden at construction. On
 * translation it takes the place of the product-name picture, and the line under the product name
 * is rewritten.
 */
#include "TLanguageSelectionOrrinPlusFrm.h"

#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "ProgramPictures.h"

#include <QLabel>
#include <QVBoxLayout>

std::unique_ptr<TLanguageSelectionOrrinPlusFrm> TLanguageSelectionOrrinPlusFrm::Create()
{
    std::unique_ptr<TLanguageSelectionOrrinPlusFrm> form(new TLanguageSelectionOrrinPlusFrm());
    form->FormCreate();
    return form;
}

TLanguageSelectionOrrinPlusFrm::TLanguageSelectionOrrinPlusFrm()
    : imgHeaderOP(new QLabel(this))
{
    setObjectName(QStringLiteral("LanguageSelectionOrrinPlusFrm"));
    imgHeaderOP->setObjectName(QStringLiteral("imgHeaderOP"));
    imgHeaderOP->setAlignment(Qt::AlignCenter);
    // Hidden until TranslateForm shows it, so the layout gives it no room before then.
    imgHeaderOP->hide();
    // In the slot of the product-name picture, which this edition hides.
    HeaderLayout()->addWidget(imgHeaderOP);
}

void TLanguageSelectionOrrinPlusFrm::ShowHeaderPictures()
{
    imgHeaderOP->setPixmap(ProgramPicture(PictureName::HeaderOrrinPlus));
}

void TLanguageSelectionOrrinPlusFrm::TranslateForm()
{
    TLanguageSelectionFrm::TranslateForm();
    SetControlText(lblAllFormatsUse, TxtForUseWithTheTarsivel());
    // The base picture is hidden and, with ShowHeaderPictures overridden, never given a pixmap.
    imgHeaderText->hide();
    imgHeaderOP->show();
}
