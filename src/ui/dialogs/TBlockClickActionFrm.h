#pragma once

#include "MessageDialogs.h"

#include <QDialog>

#include <memory>

class KTCellBlockBase;
class QHBoxLayout;
class QPushButton;

// What to do with a clicked block: delete it or cancel.
//
// Made in two steps: Create() builds the controls, then FormCreate puts the
// captions on (a derived form adds its buttons in between).
class TBlockClickActionFrm : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<TBlockClickActionFrm> Create(QWidget* owner);

    // Caption, enabled Delete Block and placement for the block.
    void SetUpForBlock(const KTCellBlockBase& block);

    QPushButton* deleteBlockPb;
    QPushButton* cancelPb;

protected:
    explicit TBlockClickActionFrm(QWidget* owner);

    // Second set-up step: every caption.
    virtual void FormCreate();
    // The row of buttons, in order.
    QHBoxLayout* ButtonRow() const { return m_buttonRow; }
    // A button with its tag (the action it stands for), whose click runs
    // ButtonClick.
    QPushButton* MakeButton(const char* name, int tag);
    // A button was clicked: Delete Block closes with OK, Cancel with Cancel.
    virtual void ButtonClick(QPushButton* button);

private:
    void BuildControls();

    QHBoxLayout* m_buttonRow = nullptr;
};

// Asks what to do with the clicked block: mrOk to delete it, mrCancel
// otherwise (Cancel or the close box). Delete Block is offered for a
// standard, or for any block while the plate shows block labels.
TModalResult ExecuteBlockClickAction(QWidget* owner, const KTCellBlockBase& block);
