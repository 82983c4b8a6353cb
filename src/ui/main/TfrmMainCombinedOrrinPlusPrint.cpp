// The main window's Print command: the print screen previews, prints and
// saves the report of the run shown.
#include "TfrmMainCombinedOrrinPlus.h"

#include "BlockCounters.h"
#include "RunSession.h"
#include "SubjectResultsPage.h"
#include "TScreenPrintFormCombinedOrrinPlus.h"

#include <QRadioButton>

namespace {
// The report's column step in millimetres.
constexpr int kColumnStep = 12;
}

void TfrmMainCombinedOrrinPlus::printPbClick()
{
    // Whatever the way here: only a report of the run as it is now.
    if (!m_session->Commands().Print)
        return;
    // A sample box of the print screen shows its edition's results here, as
    // a click on the edition's criteria radio does.
    auto switchCriteria = [this](int criteriaType) {
        QRadioButton* radio = m_subjectResultsPage->CriteriaRadio(std::uint8_t(criteriaType));
        if (!radio)
            return;
        radio->setChecked(true);
        rb2VialonClick(radio);
    };
    // Kept only while the automation runs; it frees the screen after its file.
    std::unique_ptr<TScreenPrintFormCombined> kept =
        ShowPrintScreen(this, *m_session, kColumnStep, GetBlockLabelMode() > 0, switchCriteria);
    if (kept)
        kept.release()->setAttribute(Qt::WA_DeleteOnClose);
}
