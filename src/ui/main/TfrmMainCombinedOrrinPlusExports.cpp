// The main window's text exports. The texts are the session's; the window
// asks where they go and says when they went to the clipboard.
#include "TfrmMainCombinedOrrinPlus.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "ModalRunner.h"
#include "RunSession.h"
#include "SubjectResultsPage.h"
#include "TBronticaCombinedData.h"
#include "TextExports.h"
#include "TfrmCombinedLoadFormat.h"
#include "TfrmExportSelection.h"

#include <QRadioButton>
#include <QScopeGuard>

namespace {
// Checks the radio of the criteria type and runs its handler, as a click does.
void applyCriteria(TfrmMainCombinedOrrinPlus& form, SubjectResultsPage& page, int criteriaType)
{
    QRadioButton* radio = page.CriteriaRadio(std::uint8_t(criteriaType));
    if (!radio)
        return;
    radio->setChecked(true);
    form.rb2VialonClick(radio);
}
}

void TfrmMainCombinedOrrinPlus::resultsExportPbClick()
{
    // Whatever the way here: only the results of the run as it is now.
    if (!m_session->Commands().ResultsExport)
        return;
    std::unique_ptr<TfrmCombinedLoadFormat> dialog = TfrmCombinedLoadFormat::Create();
    dialog->SetExportMode(true);
    dialog->SetLoadFormatCaption(TxtResultsExport());
    dialog->SetLoadFormatData(&m_session->Data());
    dialog->CentreOnScreen();
    if (ShowModal(*dialog) != QDialog::Accepted) {
        // Nothing is exported, so no destination is kept for the next export.
        ExportPreset = TfrmExportSelection::NoExport;
        return;
    }
    const int remembered = m_session->Data().CriteriaType();
    applyCriteria(*this, *m_subjectResultsPage, dialog->GetCriteriaType());
    dialog.reset();
    // The former edition is shown again even when the export failed.
    const auto restore = qScopeGuard(
        [&] { GuardExceptions([&] { applyCriteria(*this, *m_subjectResultsPage, remembered); }); });
    const QString text = BuildResultsExportText(*m_session);
    if (ExecuteExportSelection(text, ResultsExportKey()) == TfrmExportSelection::ClipboardExport)
        ShowError(TxtResultsCopiedToWindowsClipboard());
}

void TfrmMainCombinedOrrinPlus::rawDataExportPbClick()
{
    if (!m_session->Commands().RawDataExport)
        return;
    const QString text = BuildRawDataExportText(*m_session);
    if (ExecuteExportSelection(text, RawDataExportKey()) == TfrmExportSelection::ClipboardExport)
        ShowError(TxtRawDataCopiedToWindowsClipboard());
}
