#include "TAutomationProcess.h"

#include "AutomationFolders.h"
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "FileExtension.h"
#include "FileOperations.h"
#include "TAutomationFileSystem.h"
#include "TAutomationFrm.h"
#include "TAutomationHost.h"
#include "TBronticaConfigManager.h"

#include <QFileInfo>

namespace {
std::unique_ptr<TAutomationProcess>& instance()
{
    static std::unique_ptr<TAutomationProcess> process;
    return process;
}

// The host a process made later gets.
TAutomationHost*& pendingHost()
{
    static TAutomationHost* host = nullptr;
    return host;
}

QString vanishedText()
{
    return TxtTheFileWasRemovedFromTheInputFolder();
}

// Any kind of entry takes the name, a link to nowhere too.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
}

TAutomationProcess::TAutomationProcess()
    : m_fileSystem(std::make_unique<TAutomationFileSystem>())
    , m_window(TAutomationFrm::Create(*this))
{
    m_timer.setInterval(kInterval);
    // A coarse timer may fire 5 % early; the settling time allows for it,
    // but a tick on time takes a settled file at the first chance.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { TimerTick(); });
    m_window->OnLogWriteFailed = [this](const QString& message) { LogWriteFailed(message); };
    // The program's messages while the automation runs.
    SetAutomationLogSink([this](const QString& text) {
        if (m_collectingErrors)
            m_reportErrors.append(text);
        m_window->LogError(text);
    });
}

TAutomationProcess::~TAutomationProcess()
{
    m_timer.stop();
    SetAutomationLogSink({});
    if (m_running)
        GetConfigManager()->AutomationActive = 0;
}

void TAutomationProcess::SetFileSystem(std::unique_ptr<TAutomationFileSystem> fileSystem)
{
    m_fileSystem = std::move(fileSystem);
}

QString TAutomationProcess::InputPath() const
{
    return m_inputFolder + FileName;
}

QString TAutomationProcess::FolderProblem()
{
    if (!m_host)
        return QStringLiteral("StartAutomation(): no main window to work with");
    if (m_window->LogFolder().isEmpty())
        return TxtNoFolderWasGivenForTheLogFiles();
    TBronticaConfigManager* settings = GetConfigManager();
    return InputFolderClash(settings->GetAutomationDirInputFiles(),
                            {{TxtTheInputFolderCannotBeThePDFFolder(), settings->GetAutomationDirPDFFiles()},
                             {TxtTheInputFolderCannotBeTheBackupFolder(), settings->GetAutomationDirBackupFiles()},
                             {TxtTheInputFolderCannotBeTheLogFolder(), m_window->LogFolder()}});
}

bool TAutomationProcess::StartAutomation(int interval)
{
    if (m_running)
        return true;
    const QString problem = FolderProblem();
    if (!problem.isEmpty()) {
        ShowError(problem + AutomationAbortedText());
        return false;
    }
    // A fresh start (not the resumption of a pause) may try every file again.
    if (WaitState == NotWaiting) {
        m_skipped.clear();
        m_toldUnreadable.clear();
        m_toldNotFiles.clear();
        m_chooser.Forget();
        m_toldWatchRefused = false;
        m_toldEventsLost = false;
    }
    m_starting = true;
    m_timer.setInterval(interval);
    m_running = true;
    m_stopRequested = false;
    GetConfigManager()->AutomationActive = 1;
    m_window->show();
    m_window->AddLog(TxtAutoCalc() + QStringLiteral(" started ..."), false);
    // The writers from now on are watched, and every file waiting now is
    // seen now: one that keeps its stamp goes on the first tick.
    m_inputFolder = GetConfigManager()->GetAutomationDirInputFiles();
    WatchInputFolder();
    m_chooser.Sight(*m_fileSystem, m_inputFolder);
    // The first tick comes one interval after that sighting (unless a log
    // that cannot be written has stopped the run meanwhile).
    if (m_running)
        m_timer.start();
    SetMainWindowEnabled(false);
    m_starting = false;
    HandlePendingLogFailure();
    return m_running;
}

void TAutomationProcess::StopAutomation()
{
    m_timer.stop();
    m_running = false;
    m_stopRequested = false;
    GetConfigManager()->AutomationActive = 0;
    m_window->AddLog(TxtAutoCalc() + QStringLiteral(" stopped ..."), false);
}

void TAutomationProcess::RequestStop()
{
    if (!m_running)
        return;
    if (m_inStep)
        m_stopRequested = true;
    else
        m_window->StopAndForgetLog();
}

void TAutomationProcess::SetMainWindowEnabled(bool enabled)
{
    if (m_host)
        m_host->SetMainWindowEnabled(enabled);
}

void TAutomationProcess::TimerTick()
{
    // The log lets the user act between its lines; a tick delivered then
    // waits for the step in hand to end.
    if (m_inStep || !m_running)
        return;
    m_timer.stop();
    m_inStep = true;
    bool again = true;
    // ProcessNext reports its own failures; this only keeps the timer's
    // handler from ever raising.
    GuardExceptions([&] { again = ProcessNext(); });
    m_inStep = false;
    if (!m_logFailure.isEmpty())
        HandlePendingLogFailure();
    else if (m_running && m_stopRequested)
        m_window->StopAndForgetLog();
    else if (m_running && again)
        m_timer.start();
}

bool TAutomationProcess::ProcessNext()
{
    try {
        if ((WaitState == WaitingForFormatting && !(Flags & FlagSubjectIds)) || WaitState == WaitingForSubjectIds) {
            // The user has done what the pause asked for: the file goes on.
            WaitState = NotWaiting;
            if (m_host) {
                m_host->SetCalcCurveCaption(TxtCalculate());
                m_host->SetMainWindowEnabled(false);
            }
            ProcessFile();
        } else if ((Flags & FlagDataFormatting) && WaitState == NotWaiting) {
            if (FindNextInputFile()) {
                PauseAutomation(WaitingForFormatting);
                ShowError(QStringLiteral("Please apply Data Formatting."));
                return false;
            }
        } else if ((Flags & FlagSubjectIds) && WaitState < WaitingForSubjectIds) {
            if (FindNextInputFile()) {
                PauseAutomation(WaitingForSubjectIds);
                ShowError(QStringLiteral("Please apply Subject IDs"));
                return false;
            }
        } else if (FindNextInputFile()) {
            ProcessFile();
        }
    } catch (...) {
        WaitState = NotWaiting;
        HandleFileFailure(std::current_exception());
    }
    return true;
}

void TAutomationProcess::HandleFileFailure(const std::exception_ptr& error)
{
    ClosePrintScreen();
    const QString message = ExceptionMessage(error);
    if (FileName.isEmpty()) {
        m_window->LogError(message);
        return;
    }
    // A file taken away meanwhile is not there to be moved.
    if (!m_fileSystem->FileExists(InputPath())) {
        m_window->ReportFailure(FileName, vanishedText());
        FileName.clear();
        return;
    }
    // Written to since it was taken: what failed may be a part of it. It
    // stays, to be taken again once it has settled.
    if (InputChangedSinceTaken()) {
        KeepChangedInput();
        FileName.clear();
        return;
    }
    m_window->ReportFailure(FileName, message);
    QString reason;
    const MoveResult moved = BackupInputFile(&reason);
    if (moved == MoveResult::SourceChanged) {
        KeepChangedInput();
    } else if (moved == MoveResult::Failed) {
        m_skipped.insert(FileName);
        m_window->LogError(QStringLiteral("Failed to backup ") + FileName + QStringLiteral(". ") + reason);
    }
    FileName.clear();
}

void TAutomationProcess::WatchInputFolder()
{
    m_watchedFolder = m_inputFolder;
    QString reason;
    if (m_fileSystem->WatchForWriters(m_inputFolder, &reason) || m_toldWatchRefused)
        return;
    m_toldWatchRefused = true;
    m_window->LogError(TxtTheInputFolderCannotBeWatched().arg(reason));
}

void TAutomationProcess::TellLostWriterEvents()
{
    if (!m_fileSystem->WriterEventsLost() || m_toldEventsLost)
        return;
    m_toldEventsLost = true;
    m_window->LogError(TxtEventsOfTheInputFolderWereLost().arg(TxtAutoCalc()));
}

bool TAutomationProcess::FindNextInputFile()
{
    m_inputFolder = GetConfigManager()->GetAutomationDirInputFiles();
    const bool otherFolder = m_inputFolder != m_watchedFolder;
    if (!otherFolder)
        TellLostWriterEvents();
    // A watch that ended (its folder was removed or moved away, and one may
    // stand at its path again) or was refused is asked for again: until it
    // is had, another user's writer there is seen by no one.
    if (otherFolder || !m_fileSystem->WatchingForWriters())
        WatchInputFolder();
    const InputFileChoice choice = m_chooser.Next(*m_fileSystem, m_inputFolder, m_skipped);
    LogUnreadableNames(choice.UnreadableNames);
    LogNotFiles(choice.NotFiles);
    FileName = choice.Name;
    if (FileName.isEmpty())
        return false;
    KeepTakenBytes(choice.Stamp);
    if (!m_host)
        throw EInternalError(QStringLiteral("FindNextInputFile(): no main window to work with"));
    if (!m_fileSystem->FileExists(InputPath()))
        throw BronticaError(vanishedText());
    m_host->LoadDataFile(InputPath());
    // Written to while it was read: what was loaded may be a part of it.
    if (InputChangedSinceTaken()) {
        KeepChangedInput();
        FileName.clear();
        return false;
    }
    // The saved data file, the PDF and the report carry the input file's name.
    m_host->SetRunNumber(FileName);
    return true;
}

void TAutomationProcess::KeepTakenBytes(const FileStamp& settled)
{
    // The bytes about to be loaded, while they are those of the stamp that
    // settled; without them the stamp alone tells a change.
    m_taken = m_fileSystem->Read(InputPath());
    if (m_taken.Stamp != settled) {
        m_taken = TakenFile();
        m_taken.Stamp = settled;
    }
}

bool TAutomationProcess::InputChangedSinceTaken()
{
    const FileStamp now = m_fileSystem->StampOf(InputPath());
    if (!now.Exists || now == m_taken.Stamp)
        return false;
    // Its time or identity moved: it changed only when its bytes did.
    const TakenFile current = m_fileSystem->Read(InputPath());
    return !(m_taken.HasBytes && current.HasBytes && current.Bytes == m_taken.Bytes);
}

void TAutomationProcess::KeepChangedInput()
{
    m_window->LogError(TxtWasChangedWhileItWasBeingProcessed().arg(FileName));
}

void TAutomationProcess::LogUnreadableNames(const QStringList& names)
{
    for (const QString& name : names) {
        if (m_toldUnreadable.contains(name))
            continue;
        m_toldUnreadable.insert(name);
        m_window->LogError(TxtTheFileNameCannotBeRead().arg(name));
    }
}

void TAutomationProcess::LogNotFiles(const QStringList& names)
{
    for (const QString& name : names) {
        if (m_toldNotFiles.contains(name))
            continue;
        m_toldNotFiles.insert(name);
        m_window->LogError(TxtIsNotAFileAndStaysInTheInputFolder(name));
    }
}

void TAutomationProcess::ProcessFile()
{
    m_window->AddLog(QStringLiteral("Processing file: ") + FileName, false);
    m_host->CalcCurve();
    try {
        m_printScreen = m_host->OpenPrintScreen();
        SaveAutomationDataFile();
        SetupPrinting();
        if (SaveToPdf)
            RunReportStep(&TAutomationPrintScreen::SaveToPdf);
        if (PrintToPrinter)
            RunReportStep(&TAutomationPrintScreen::Print);
    } catch (...) {
        ClosePrintScreen();
        throw;
    }
    m_printScreen = nullptr;
    m_host->ClosePrintScreen();

    // Counted once: a file that cannot be moved away is a failure, and is
    // left out for the rest of the run. One written to since it was taken is
    // neither: it stays, to be taken again as it is now.
    QString reason;
    switch (BackupInputFile(&reason)) {
    case MoveResult::Moved:
        m_window->ReportSuccess(FileName);
        break;
    case MoveResult::SourceChanged:
        KeepChangedInput();
        break;
    case MoveResult::Failed:
        m_skipped.insert(FileName);
        m_window->ReportFailure(FileName,
                                QStringLiteral("Failed to backup ") + FileName + QStringLiteral(". ") + reason);
        break;
    }
    FileName.clear();
}

void TAutomationProcess::RunReportStep(void (TAutomationPrintScreen::*step)())
{
    m_reportErrors.clear();
    m_collectingErrors = true;
    try {
        (m_printScreen->*step)();
    } catch (...) {
        m_collectingErrors = false;
        throw;
    }
    m_collectingErrors = false;
    // The report's own notice after saving every subject is not a failure.
    const QString savedNotice = TxtAllFilesSavedTo(QString());
    for (const QString& text : qAsConst(m_reportErrors)) {
        if (!text.startsWith(savedNotice))
            throw BronticaError(text);
    }
}

void TAutomationProcess::ClosePrintScreen()
{
    m_printScreen = nullptr;
    if (!m_host)
        return;
    try {
        m_host->ClosePrintScreen();
    } catch (...) {
        m_window->LogError(ExceptionMessage(std::current_exception()));
    }
}

void TAutomationProcess::SaveAutomationDataFile()
{
    const QString folder = GetConfigManager()->GetAutomationDirPDFFiles();
    // A long input name would make a name the folder cannot take.
    const QString name = FitFileName(folder, m_host->MakeDefaultFileName(), QStringLiteral(".tdf"));
    QString path = folder + name + QStringLiteral(".tdf");
    if (entryExists(path))
        path = m_fileSystem->UniqueFileName(folder, name, QStringLiteral("tdf"));
    m_host->SaveDataFile(path);
}

void TAutomationProcess::SetupPrinting()
{
    if (!m_printScreen)
        throw BronticaError(QStringLiteral("SetupPrinting(): PrintScreenForm is nil!"));
    m_printScreen->SetPrintAllReports(false);
    for (const int tag : m_printScreen->SampleBoxTags())
        m_printScreen->SetSampleBoxChecked(tag, PrintOptions.Contains(tag) && m_host->HasSamples(tag));
    switch (PrintOptions.ReportType) {
    case TAutomationPrintOptions::GroupedAssayReport:
        m_printScreen->CheckAssayReport();
        break;
    case TAutomationPrintOptions::IndividualReports:
        m_printScreen->CheckAllSubjectsReport();
        break;
    default:
        throw BronticaError(QStringLiteral("SetupPrinting(): Invalid Report Type"));
    }
}

MoveResult TAutomationProcess::BackupInputFile(QString* error)
{
    const QString backupFolder = GetConfigManager()->GetAutomationDirBackupFiles();
    QString target = backupFolder + FileName;
    if (entryExists(target))
        target = m_fileSystem->UniqueFileName(backupFolder, RemoveFileExt(FileName), GetFileExtNoDot(FileName));
    return m_fileSystem->MoveFile(InputPath(), target, m_taken, error);
}

void TAutomationProcess::PauseAutomation(std::uint8_t state)
{
    if (state == WaitingForFormatting)
        m_host->ClearFormat();
    m_window->StopAndForgetLog();
    m_window->hide();
    WaitState = state;
    m_host->SetCalcCurveCaption(TxtResumeAutoCalc());
    m_host->SetMainWindowEnabled(true);
}

void TAutomationProcess::LogWriteFailed(const QString& message)
{
    if (!m_logFailure.isEmpty())
        return;
    m_logFailure = message;
    if (!m_inStep && !m_starting)
        HandlePendingLogFailure();
}

void TAutomationProcess::HandlePendingLogFailure()
{
    if (m_logFailure.isEmpty())
        return;
    const QString message = m_logFailure;
    m_logFailure.clear();
    if (m_running)
        m_window->StopAndForgetLog();
    // The automation is stopped now: the user sees it in a message box.
    ShowError(message);
}

TAutomationProcess* GetAutomationProcess()
{
    if (!instance()) {
        instance() = std::make_unique<TAutomationProcess>();
        instance()->SetHost(pendingHost());
        GetConfigManager()->AutomationProcess = instance().get();
    }
    return instance().get();
}

void SetAutomationProcessHost(TAutomationHost* host)
{
    pendingHost() = host;
    if (instance())
        instance()->SetHost(host);
}

TAutomationProcess* AutomationProcessIfCreated()
{
    return instance().get();
}

void FreeAutomationProcess()
{
    if (!instance())
        return;
    if (GetConfigManager()->AutomationProcess == instance().get())
        GetConfigManager()->AutomationProcess = nullptr;
    instance().reset();
}

bool ResumeWaitingAutomation()
{
    TAutomationProcess* process = AutomationProcessIfCreated();
    if (!process || (process->WaitState != TAutomationProcess::WaitingForFormatting
                     && process->WaitState != TAutomationProcess::WaitingForSubjectIds))
        return false;
    process->Window().btnStopAutomationClick();
    return true;
}
