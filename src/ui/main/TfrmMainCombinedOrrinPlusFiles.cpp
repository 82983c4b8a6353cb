// The main window's run commands: a new test, loading and saving runs (data
// files) and plate formats (format files).
#include "TfrmMainCombinedOrrinPlus.h"

#include "BronticaError.h"
#include "ErrorReporter.h"
#include "FileDialog.h"
#include "FolderLayout.h"
#include "PlateEntry.h"
#include "ProgramStrings.h"
#include "RawDataPage.h"
#include "RunFileNames.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TfrmManulFormatToolbar.h"
#include "WindowCapture.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QScopeGuard>

namespace {
// "Tarsivel Data File (*.tdf)": the kind's name and its extension.
QString fileFilter(int name, int extension)
{
    return LoadProgramString(name) + QStringLiteral(" (*.") + LoadProgramString(extension) + QLatin1Char(')');
}

QString folderOf(const QString& fileName)
{
    return QFileInfo(fileName).absolutePath();
}
}

void TfrmMainCombinedOrrinPlus::newTestPbClick()
{
    if (!CheckSaveChanges(true))
        return;
    // Typing ends first: its window and its copy of the wells go with it.
    ShowManualDataEntry(false);
    m_session->Data().ClearRawData();
    ClearResults(true, true);
    m_session->PasteAllowed = true;
    m_session->ManualDataEntryAllowed = true;
    // What the single-plate window's New Test adds: the question again
    // (answered by the clearing), the default curve type, a second clearing.
    if (!CheckSaveChanges(true))
        return;
    // Through the window's own change, so that the radios and the count of
    // standards follow the data set.
    SetCurveType(m_session->Data().DefaultEightStandards() ? 1 : 0);
    ClearResults(true, true);

    // The format toolbar, once opened, starts afresh where it stood; one
    // never opened is still made when first opened. The tool windows go
    // beside the window either way, as the toolbar's making puts them.
    if (m_formatToolbar) {
        const QPoint toolbarPosition = m_formatToolbar->pos();
        FormatToolbar = nullptr;
        m_formatToolbar.reset();
        CreateFormatToolbar();
        m_formatToolbar->move(toolbarPosition);
    } else {
        PlaceToolWindows();
    }
    UpdateNavigation();
    UpdateCommandStates();
}

// ---- Data files ----

QString TfrmMainCombinedOrrinPlus::DataFileFilter()
{
    return fileFilter(ProgramString::DataFileFilterName, ProgramString::DataFileExtension);
}

QString TfrmMainCombinedOrrinPlus::FormatFileFilter()
{
    return fileFilter(ProgramString::FormatFileFilterName, ProgramString::FormatFileExtension);
}

QString TfrmMainCombinedOrrinPlus::MakeDefaultFileName() const
{
    return ::MakeDefaultFileName(m_session->Details(), SaveDialog1.InitialDir,
                                 LoadProgramString(ProgramString::DataFileExtension));
}

QString TfrmMainCombinedOrrinPlus::MakeFormatFileName() const
{
    return ::MakeFormatFileName(FormatSaveDialog.InitialDir, m_session->Details(),
                                LoadProgramString(ProgramString::FormatFileExtension));
}

void TfrmMainCombinedOrrinPlus::PrepareSaveDialog()
{
    SaveDialog1.Filter = DataFileFilter();
    SaveDialog1.FileName = MakeDefaultFileName();
}

void TfrmMainCombinedOrrinPlus::loadPbClick()
{
    if (!CheckSaveChanges(true))
        return;
    // Load and Save As share their folder.
    OpenDialog1.InitialDir = SaveDialog1.InitialDir;
    OpenDialog1.Filter = DataFileFilter();
    OpenDialog1.DefaultExt.clear();
    OpenDialog1.OverwritePrompt = false;
    const QString fileName = ExecuteFileDialog(this, FileDialog::OpenFile, OpenDialog1);
    if (fileName.isEmpty())
        return;
    // The extension exactly as written: "RUN.FMT" goes to the data file
    // reader, which refuses it for its contents.
    if (QFileInfo(fileName).suffix() == QLatin1String("fmt"))
        LoadOldFileFormat(fileName);
    else
        LoadDataFile(fileName);
    SaveDialog1.InitialDir = folderOf(fileName);
    OpenDialog1.FileName.clear();
}

void TfrmMainCombinedOrrinPlus::LoadDataFile(const QString& fileName)
{
    {
        const auto typing = qScopeGuard([this] { CloseEndedManualEntry(); });
        m_session->LoadDataFile(fileName);
    }
    ShowLoadedCurveType();
    SetActivePage(RawDataPageIndex);
    m_session->CalculateAllowed = CanCalculate();
    UpdateCommandStates();
    // The plate as the report prints it.
    GetConfigManager()->PlateBMP = CaptureWindow(m_rawDataPage->RawDataGrid());
}

// A file sets the data set's curve type; its radio follows.
void TfrmMainCombinedOrrinPlus::ShowLoadedCurveType()
{
    m_rawDataPage->CurveRadio(m_session->Data().CurveType())->setChecked(true);
}

void TfrmMainCombinedOrrinPlus::LoadOldFileFormat(const QString& fileName)
{
    RunSession::LoadOldFileFormat(fileName);
}

bool TfrmMainCombinedOrrinPlus::saveAsPbClick()
{
    // Typed values Complete refuses are said before a file is asked for.
    if (!CheckTypedValuesSavable(true))
        return false;
    PrepareSaveDialog();
    const QString fileName = ExecuteFileDialog(this, FileDialog::SaveFile, SaveDialog1);
    if (fileName.isEmpty())
        return false;
    try {
        SaveDataFile(fileName);
    } catch (const BronticaError& error) {
        ShowError(error.message());
        return false;
    }
    SaveDialog1.InitialDir = folderOf(fileName);
    return true;
}

void TfrmMainCombinedOrrinPlus::SaveDataFile(const QString& fileName)
{
    {
        // Saving takes the typed values: typing may have ended.
        const auto typing = qScopeGuard([this] { CloseEndedManualEntry(); });
        m_session->SaveDataFile(fileName);
    }
    UpdateCommandStates();
}

bool TfrmMainCombinedOrrinPlus::CheckTypedValuesSavable(bool withWidth)
{
    if (!m_session->ManualEntryActive)
        return true;
    try {
        if (withWidth)
            CheckManualEntry(*m_session);
        else
            CheckTypedValues(*m_session);
    } catch (const EPlateDataRefused& refused) {
        ShowError(refused.message());
        return false;
    }
    return true;
}

// ---- Format files ----

void TfrmMainCombinedOrrinPlus::btnSaveFormatClick()
{
    if (!CheckTypedValuesSavable(true))
        return;
    FormatSaveDialog.Filter = FormatFileFilter();
    FormatSaveDialog.FileName = MakeFormatFileName();
    const QString fileName = ExecuteFileDialog(this, FileDialog::SaveFile, FormatSaveDialog);
    if (fileName.isEmpty())
        return;
    {
        const auto typing = qScopeGuard([this] { CloseEndedManualEntry(); });
        m_session->SaveFormat(fileName);
    }
    UpdateCommandStates();
    FormatSaveDialog.InitialDir = folderOf(fileName);
}

void TfrmMainCombinedOrrinPlus::btnLoadFormatClick()
{
    if (!ValidateRunDetails(true))
        return;
    // The format is laid on the typed values: those the data set cannot
    // read are said before a file is asked for (the width is the new
    // format's, checked once it is read).
    if (!CheckTypedValuesSavable(false))
        return;
    // Load Format and Save Format share their folder.
    OpenDialog1.InitialDir = FormatSaveDialog.InitialDir;
    OpenDialog1.Filter = FormatFileFilter();
    OpenDialog1.DefaultExt.clear();
    OpenDialog1.OverwritePrompt = false;
    const QString fileName = ExecuteFileDialog(this, FileDialog::OpenFile, OpenDialog1);
    if (fileName.isEmpty())
        return;
    {
        const auto typing = qScopeGuard([this] { CloseEndedManualEntry(); });
        m_session->LoadFormat(fileName);
    }
    ShowLoadedCurveType();
    SetActivePage(RawDataPageIndex);
    UpdateCommandStates();
    FormatSaveDialog.InitialDir = folderOf(fileName);
    OpenDialog1.FileName.clear();
}

void TfrmMainCombinedOrrinPlus::prevFormatPbClick()
{
    LoadFormatFile(GetPriorFormatPath() + QStringLiteral(".fmt"), true, true);
}

// ---- Run details ----

void TfrmMainCombinedOrrinPlus::RunDetailsTextChange()
{
    UpdateNavigation();
}
