// The main window's ways in for a plate: paste, drop and typing with the
// manual data entry window. The work is the session's (PlateEntry.h).
#include "TfrmMainCombinedOrrinPlus.h"

#include "CatalogueGetters.h"
#include "CommandStates.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "GuardedSlot.h"
#include "PlateEntry.h"
#include "RawDataPage.h"
#include "RunSession.h"
#include "TfrmManualDataEntryForm.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

// ---- Paste and drop ----

void TfrmMainCombinedOrrinPlus::pastePbClick()
{
    // The clipboard's data may be null; LoadPlateData reads null data as empty text.
    LoadPlateData(QGuiApplication::clipboard()->mimeData());
}

bool TfrmMainCombinedOrrinPlus::LoadPlateData(const QMimeData* data)
{
    // The same Paste state that enables the command is checked here, so a paste or drop that
    // arrives while Paste is off takes nothing and returns false.
    if (!m_session->Commands().Paste)
        return false;
    // Null data, or data without text, is passed on as an empty string; LoadPlateText decides
    // whether it refuses it.
    const QString text = data && data->hasText() ? data->text() : QString();
    try {
        // True only when LoadPlateText returns without raising; both handlers below report the
        // error and fall through to false.
        LoadPlateText(*m_session, text);
        return true;
    } catch (const EPlateDataRefused& refused) {
        ShowError(refused.message());
    } catch (...) {
        // Whatever else went wrong, the plate was not taken; the session
        // changes nothing until the plate has passed every check.
        ShowError(TxtInvalidDataOnClipboardData());
    }
    return false;
}

void TfrmMainCombinedOrrinPlus::dragEnterEvent(QDragEnterEvent* event)
{
    // The event is refused first, so an exception inside the guard or a failed test leaves the
    // drag refused.
    event->ignore();
    GuardExceptions([this, event] {
        // The same two tests as dragEnterEvent, so the cursor offers a copy only where a drop
        // could be taken.
        if (event->mimeData()->hasText() && m_session->Commands().Paste) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    });
}

void TfrmMainCombinedOrrinPlus::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
    GuardExceptions([this, event] {
        if (event->mimeData()->hasText() && m_session->Commands().Paste) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    });
}

void TfrmMainCombinedOrrinPlus::dropEvent(QDropEvent* event)
{
    event->ignore();
    // Nothing raised here may reach the drag and drop of the platform.
    GuardExceptions([this, event] {
        // The drop is accepted only when the plate was taken, so the source sees a refused plate
        // as a drop not done.
        if (LoadPlateData(event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    });
}

// ---- Typing ----

void TfrmMainCombinedOrrinPlus::btnManualDataEntryClick()
{
    ShowManualDataEntry(true);
}

void TfrmMainCombinedOrrinPlus::ShowManualDataEntry(bool on)
{
    if (on) {
        // The session begins typing before the grid turns editable and the window is shown.
        BeginManualEntry(*m_session);
        if (FormatToolbar)
            FormatToolbar->hide();
        m_rawDataPage->SetGridEditing(true);
        m_manualDataEntryForm->show();
        m_manualDataEntryForm->raise();
    } else {
        // Editing is turned off first; EndManualEntry runs only while the session still has typing
        // active, since the session may have ended it already.
        m_rawDataPage->SetGridEditing(false);
        if (m_session->ManualEntryActive)
            EndManualEntry(*m_session);
        // Typing may end without the window (a new test).
        if (m_manualDataEntryForm->isVisible())
            m_manualDataEntryForm->hide();
    }
}

void TfrmMainCombinedOrrinPlus::CloseEndedManualEntry()
{
    GuardExceptions([this] {
        // Run after loads and saves: if the session ended typing itself, the window and grid
        // editing are closed here; while typing goes on, nothing changes.
        if (!m_session->ManualEntryActive)
            ShowManualDataEntry(false);
    });
}

bool TfrmMainCombinedOrrinPlus::IsManualEntryActive() const
{
    return m_session->ManualEntryActive != 0;
}

void TfrmMainCombinedOrrinPlus::ManualEntryCloseQuery(bool& canClose)
{
    // Refused until the session accepts, so a refused completion keeps the window open.
    canClose = false;
    try {
        if (m_manualDataEntryForm->Completed())
            CompleteManualEntry(*m_session);
        else
            CancelManualEntry(*m_session);
    } catch (const EPlateDataRefused& refused) {
        // The window stays open with the typed values.
        ShowError(refused.message());
        return;
    }
    // Reached only once completing or cancelling has passed.
    ShowManualDataEntry(false);
    canClose = true;
}

void TfrmMainCombinedOrrinPlus::ManualEntryClearAll()
{
    ResetRawDataGrid();
}

void TfrmMainCombinedOrrinPlus::ResetRawDataGrid()
{
    m_session->ResetRawDataGrid();
}

void TfrmMainCombinedOrrinPlus::CreateManualDataEntryWindow()
{
    // The window is made once; later calls only place the tool windows again.
    if (!m_manualDataEntryForm) {
        m_manualDataEntryForm = TfrmManualDataEntryForm::Create();
        ManualDataEntryForm = m_manualDataEntryForm.get();
        m_manualDataEntryForm->OnCloseQuery = [this](QObject*, bool& canClose) { ManualEntryCloseQuery(canClose); };
        m_manualDataEntryForm->OnClearAllValues = [this](QObject*) { ManualEntryClearAll(); };
        // The window's texts are set again on each language switch.
        connect(this, &TfrmMainCombinedOrrinPlus::LanguageSwitched, m_manualDataEntryForm.get(),
                GuardedSlot([this] { m_manualDataEntryForm->SetupManualDataEntryTexts(); }));
    }
    PlaceToolWindows();
}
