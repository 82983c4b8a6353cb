// The main window's run commands: a new test. Loading and saving runs and
// formats come here too.
#include "TfrmMainCombinedOrrinPlus.h"

#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TfrmManulFormatToolbar.h"

void TfrmMainCombinedOrrinPlus::newTestPbClick()
{
    if (!CheckSaveChanges(true))
        return;
    m_session->Data().ClearRawData();
    ClearResults(true, true);
    ShowManualDataEntry(false);
    m_session->PasteAllowed = true;
    m_session->ManualDataEntryAllowed = true;
    // What the single-plate window's New Test adds: the question again
    // (answered by the clearing), the default curve type, a second clearing.
    if (!CheckSaveChanges(true))
        return;
    m_session->Data().SetEightStandards(m_session->Data().DefaultEightStandards());
    ClearResults(true, true);

    // The format toolbar starts afresh where it stood.
    const QPoint toolbarPosition = m_formatToolbar ? m_formatToolbar->pos() : QPoint();
    const bool hadToolbar = m_formatToolbar != nullptr;
    FormatToolbar = nullptr;
    m_formatToolbar.reset();
    CreateFormatToolbar();
    if (hadToolbar)
        m_formatToolbar->move(toolbarPosition);
    UpdateNavigation();
    UpdateCommandStates();
}
