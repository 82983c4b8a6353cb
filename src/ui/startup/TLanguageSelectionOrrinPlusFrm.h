#pragma once

#include "TLanguageSelectionFrm.h"

// The language dialog of this edition: the edition's own header picture and
// its own line under the product name.
class TLanguageSelectionOrrinPlusFrm : public TLanguageSelectionFrm
{
    Q_OBJECT

public:
    static std::unique_ptr<TLanguageSelectionOrrinPlusFrm> Create();

    QLabel* imgHeaderOP;

protected:
    void TranslateForm() override;
    // Only the edition's picture: the product-name picture stays hidden and
    // is not decoded.
    void ShowHeaderPictures() override;

private:
    TLanguageSelectionOrrinPlusFrm();
};
