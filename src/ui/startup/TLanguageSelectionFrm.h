#pragma once

#include "ProgramWindowBars.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The language dialog shown at every start: the offered languages in a list,
// the current one chosen; OK stores and loads the chosen language.
//
// Made in two steps: Create() builds the controls and then runs the
// creation handler, which calls TranslateForm of the complete object.
class TLanguageSelectionFrm : public QDialog, public ProgramWindowBars
{
    Q_OBJECT

public:
    static std::unique_ptr<TLanguageSelectionFrm> Create();

    // The catalogue name of the chosen language; empty when none is chosen.
    QString SelectedLocaleName() const;

    QComboBox* cmbLanugageSelect;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QLabel* lblLanguageSelect;
    QLabel* lblAllFormatsUse;
    QLabel* lblAnalysisSoftware;
    QLabel* imgHeaderText;

protected:
    TLanguageSelectionFrm();

    // Second set-up step.
    void FormCreate();
    // All texts of the window.
    virtual void TranslateForm();
    // The header's pictures, decoded in the creation handler: the base
    // window shows the product-name picture.
    virtual void ShowHeaderPictures();

    // Where the header pictures sit, one above the other; a hidden picture
    // takes no room.
    QVBoxLayout* HeaderLayout() const { return m_headerLayout; }

private:
    void BuildControls();
    void btnOkClick();

    QVBoxLayout* m_headerLayout = nullptr;
};
