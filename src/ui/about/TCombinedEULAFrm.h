#pragma once

#include <QDialog>

#include <memory>

class QFrame;
class QPushButton;
class QTextEdit;

// The licence window: the licence text of the current language, read-only,
// with "I Agree" and "Cancel" centred below it.
//
// Made in two steps: Create() builds the controls, then the creation step
// runs TranslateForm of the complete object and loads the licence text.
class TCombinedEULAFrm : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<TCombinedEULAFrm> Create();

    // The caption and the button texts in the language loaded now.
    virtual void TranslateForm();

    QTextEdit* richEULA;
    QFrame* TntBevel1;
    QWidget* TntPanel1;
    QPushButton* btnAgree;
    QPushButton* btnCancel;

protected:
    TCombinedEULAFrm();

    // Second set-up step.
    void FormCreate();

    // The caption of the licence windows.
    static QString LicenceCaption();

private:
    void BuildControls();
    void LoadEulaText();
    void CentreButtons();
};
