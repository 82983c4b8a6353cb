/*
 * Checks and applies the automation's start options. StartAutomationFromOptions first makes the
 * five folders, then asks InputFolderClash whether the input folder is, or lies inside, any of the
 * other four. Only after both pass does it write four folders to the settings and hand the log
 * folder and printing choice to the automation process. Either failure shows an error and returns
 * false before anything is stored.
 */
#include "AutomationFolders.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "FileOperations.h"
#include "PathDelimiter.h"
#include "TAutomationFrm.h"
#include "TAutomationProcess.h"
#include "TBronticaConfigManager.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The folder's path with links resolved when it exists, else as written
// made absolute; without a trailing "/".
QString comparablePath(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    // cleanPath also drops "." and ".." parts and a trailing separator, so "/a/b/" and "/a/x/../b"
    // both compare as "/a/b".
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    // The appended delimiter keeps "/data/input" from counting as inside "/data/in".
    return path == folder || path.startsWith(IncludeTrailingPathDelimiter(folder));
}
}

QString AutomationAbortedText()
{
    return QStringLiteral(". Automation process aborted.");
}

QString InputFolderClash(const QString& input, const QList<QPair<QString, QString>>& others)
{
    const QString inputPath = comparablePath(input);
    // The first clash in list order wins: for input "/a/out/in" with PDF folder "/a/out", the PDF
    // message is returned.
    for (const auto& [clash, folder] : others) {
        if (isSameOrInside(inputPath, comparablePath(folder)))
            return clash.arg(input);
    }
    return QString();
}

bool StartAutomationFromOptions(const TAutomationStartOptions& options)
{
    try {
        for (const QString& folder : {options.InputFilesDir, options.OutputPDFsDir, options.BackupFilesDir,
                                      options.ErrorFilesDir, options.AutomationLogDir})
            EnsureFolder(folder, true);
    } catch (...) {
        ShowError(ExceptionMessage(std::current_exception()) + AutomationAbortedText());
        return false;
    }
    // Checked after the folders exist, so comparablePath can resolve their links.
    const QString clash = InputFolderClash(options.InputFilesDir,
                                           {{TxtTheInputFolderCannotBeThePDFFolder(), options.OutputPDFsDir},
                                            {TxtTheInputFolderCannotBeTheBackupFolder(), options.BackupFilesDir},
                                            {TxtTheInputFolderCannotBeTheErrorFolder(), options.ErrorFilesDir},
                                            {TxtTheInputFolderCannotBeTheLogFolder(), options.AutomationLogDir}});
    if (!clash.isEmpty()) {
        ShowError(clash + AutomationAbortedText());
        return false;
    }
    TBronticaConfigManager* settings = GetConfigManager();
    settings->SetAutomationDirInputFiles(options.InputFilesDir);
    settings->SetAutomationDirPDFFiles(options.OutputPDFsDir);
    settings->SetAutomationDirBackupFiles(options.BackupFilesDir);
    settings->SetAutomationDirErrorFiles(options.ErrorFilesDir);
    TAutomationProcess* process = GetAutomationProcess();
    process->Window().SetLogFolder(IncludeTrailingPathDelimiter(options.AutomationLogDir));
    process->PrintToPrinter = options.PrintData;
    process->Window().btnStopAutomationClick();
    // The result is read back from the process, so a press that does not leave it running returns
    // false.
    return process->IsRunning();
}
