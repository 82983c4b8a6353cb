/*
 * Builds and shows the print screen. The edition read from the settings picks either the plain
 * combined screen or a variant that hides the sample-type label, the three sample boxes and Print
 * All Reports, and widens the window. ShowPrintScreen creates the screen in two steps, hands it
 * the run and the main window's edition switch, sets the radios and centres it. It then either
 * shows the screen modelessly for the automation and returns it, or runs it modally and returns
 * null.
 */
#include "TScreenPrintFormCombinedOrrinPlus.h"

#include "ModalRunner.h"
#include "TBronticaConfigManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

namespace {
constexpr int kOrrinPlusWidth = 860;
}

std::unique_ptr<TScreenPrintFormCombinedOrrinPlus> TScreenPrintFormCombinedOrrinPlus::Create()
{
    std::unique_ptr<TScreenPrintFormCombinedOrrinPlus> form(new TScreenPrintFormCombinedOrrinPlus());
    form->FormCreate();
    return form;
}

void TScreenPrintFormCombinedOrrinPlus::FormCreate()
{
    TScreenPrintFormCombined::FormCreate();
    lblSampleType->hide();
    for (QCheckBox* box : SampleBoxes)
        box->hide();
    cbPrintAllReports->hide();
    // Only the width changes; the height stays as FormCreate left it.
    resize(kOrrinPlusWidth, height());
}

std::unique_ptr<TScreenPrintFormCombined> ShowPrintScreen(QWidget* owner, RunSession& session, int columnStep,
                                                          bool hasSubjectBlocks,
                                                          std::function<void(int criteriaType)> switchCriteria)
{
    // The four-tube edition's screen; the other editions are switched off.
    std::unique_ptr<TScreenPrintFormCombined> form;
    if (TBronticaConfigManager::IsOrrinPlusEdition())
        form = TScreenPrintFormCombinedOrrinPlus::Create();
    else
        form = TScreenPrintFormCombined::Create();
    if (owner) {
        // Passing the form's own flags keeps it a separate window, since setParent without flags
        // resets them.
        form->setParent(owner, form->windowFlags());
        form->setWindowModality(Qt::ApplicationModal);
    }
    form->SwitchCriteria = std::move(switchCriteria);
    form->SetReportData(&session, columnStep);
    form->FillSubjectList();
    for (QRadioButton* radio : {form->assayRb, form->allSubjRb, form->singleSubjRb})
        radio->setEnabled(hasSubjectBlocks);
    form->assayRb->setChecked(true);
    // The combo serves only the single-subject radio, which starts unchecked.
    form->singleSubjCbox->setEnabled(false);
    form->RedrawPreview();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form->move(screen->availableGeometry().center() - form->rect().center());

    if (GetConfigManager()->AutomationActive) {
        form->show();
        // Under automation the screen stays open without blocking, so its ownership passes to the
        // caller.
        return form;
    }
    // When this modal run ends, the form is destroyed as the unique_ptr leaves scope, so the
    // caller gets null.
    ShowModal(*form);
    return nullptr;
}
