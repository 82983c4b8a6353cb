#pragma once

#include "TCombinedEULAFrm.h"

#include <memory>

// The licence window for reading only: a panel with a single OK button lies
// over the "I Agree" and "Cancel" buttons.
class TCombinedShowEULAFrm : public TCombinedEULAFrm
{
    Q_OBJECT

public:
    static std::unique_ptr<TCombinedShowEULAFrm> Create();

    void TranslateForm() override;

    QWidget* TntPanel2;
    QPushButton* btnOk;

protected:
    TCombinedShowEULAFrm();

private:
    void BuildOwnControls();
};

// Makes the licence window with OK only, shows it modally and frees it.
void ShowEulaText();
