#pragma once

#include "TBlockClickActionFrm.h"

// What to do with a clicked block: delete it, clear the whole format, or
// cancel.
class TBlockClickActionCombinedFrm : public TBlockClickActionFrm
{
    Q_OBJECT

public:
    // The actions, as the buttons' tags.
    enum Action : int { Cancel = 0, DeleteBlock = 1, ClearFormat = 2 };

    static std::unique_ptr<TBlockClickActionCombinedFrm> Create(QWidget* owner);

    // The action of the button that closed the dialog; Cancel until one did.
    int ChosenAction() const { return m_action; }

    QPushButton* btnClearFormat;

protected:
    explicit TBlockClickActionCombinedFrm(QWidget* owner);
    void FormCreate() override;
    void ButtonClick(QPushButton* button) override;

private:

    int m_action = Cancel;
};

// Asks what to do with the clicked block: 1 delete it, 2 clear the format,
// 0 cancel (also the close box).
int ExecuteBlockClickActionCombined(QWidget* owner, const KTCellBlockBase& block);
