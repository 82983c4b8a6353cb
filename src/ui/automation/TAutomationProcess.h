#pragma once

#include "FileOperations.h"
#include "FileStamp.h"
#include "InputFileChooser.h"
#include "TakenFile.h"
#include "TAutomationPrintOptions.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class TAutomationFileSystem;
class TAutomationFrm;
class TAutomationHost;
class TAutomationPrintScreen;

// The batch automation: every 2000 ms it takes the first file of the input
// folder, loads it into the main window, calculates, saves a data file under
// a name of its own, writes the PDF and/or prints the report as asked, moves
// the input file to the backup folder and logs the outcome in its window. It
// can pause for the user to apply data formatting or subject IDs.
//
// It never takes a file twice: a file is moved away once it was worked on,
// whether that went well or not, and a file that cannot be moved is left out
// for the rest of the run. A step never runs while another runs.
//
// Another program may still be writing a file into the input folder, slowly
// or over a network share: a file is taken only once its size and time have
// stayed the same for the settling time and no writer on this computer
// still holds it (InputFileChooser; a writer is seen by the watch of the
// input folder from the start on, whoever owns the file, and by the lease),
// and it is deleted after its copy to the backup folder only while it is
// still the file that was taken and no writer holds it. The folder is seen
// at the start, so a file that waited then goes on the first tick. A file
// written to meanwhile stays in the input folder and is taken again later;
// one whose time moved but whose bytes are still those loaded (a virus
// scanner or a backup tool touched it) is still the file taken, and is
// finished once.
class TAutomationProcess : public QObject
{
    Q_OBJECT

public:
    static constexpr int kInterval = 2000;
    // How long (ms) a file must stay unchanged before it is taken.
    static constexpr int kSettlingTime = InputFileChooser::kSettlingTime;
    // WaitState: not waiting, waiting for data formatting, waiting for
    // subject IDs. Flags: the user applies data formatting, subject IDs.
    enum : std::uint8_t { NotWaiting = 0, WaitingForFormatting = 1, WaitingForSubjectIds = 2 };
    enum : std::uint8_t { FlagDataFormatting = 2, FlagSubjectIds = 4 };

    TAutomationProcess();
    ~TAutomationProcess() override;
    TAutomationProcess(const TAutomationProcess&) = delete;
    TAutomationProcess& operator=(const TAutomationProcess&) = delete;

    // The main window the steps go through (not owned; none until set).
    void SetHost(TAutomationHost* host) { m_host = host; }
    TAutomationHost* Host() const { return m_host; }
    // The file-system work (tests put one of their own here).
    void SetFileSystem(std::unique_ptr<TAutomationFileSystem> fileSystem);
    // The settling time and the clock it is measured with (ms of a clock
    // that never goes back); tests set their own.
    void SetSettlingTime(int milliseconds) { m_chooser.SetSettlingTime(milliseconds); }
    void SetSettlingClock(std::function<qint64()> clock) { m_chooser.SetClock(std::move(clock)); }

    TAutomationFrm& Window() { return *m_window; }
    QTimer& Timer() { return m_timer; }

    // Starts polling every interval ms, the messages of the program going to
    // the log meanwhile, the window shown and the main window disabled. Refused,
    // with a message, without a main window, without a log folder, or when the
    // input folder is the PDF, backup or log folder or lies inside one of
    // them. True when it runs.
    bool StartAutomation(int interval);
    // Polling ends and messages are shown again; the main window stays
    // disabled.
    void StopAutomation();
    bool IsRunning() const { return m_running; }
    // A step (one timer tick) is running.
    bool InStep() const { return m_inStep; }
    // Stop once the step in hand is done (at once when none is).
    void RequestStop();
    void SetMainWindowEnabled(bool enabled);

    // The timer's tick: the timer off, ProcessNext, the timer on again unless
    // a pause began or a stop was asked for. Does nothing while a step runs.
    void TimerTick();
    // One step: resume the paused file, pause for the user, or take the next
    // file. Any failure is logged against the file in hand, which is then
    // moved to the backup folder. False when a pause began.
    bool ProcessNext();
    // The first file of the input folder that has settled (see above),
    // loaded into the main window with its name as run number. False when
    // there is none, or when the file changed while it was loaded (it then
    // stays for a later tick).
    bool FindNextInputFile();
    // Calculates, saves, writes the PDF and prints as asked, then moves the
    // file to the backup folder and counts it.
    void ProcessFile();
    // The run as a data file in the automation PDF folder: the main window's
    // default file name and "tdf", made unique when that name is taken.
    void SaveAutomationDataFile();
    // The print screen's choices from the print options.
    void SetupPrinting();
    // Moves the input file to the backup folder (under a unique name when
    // its own is taken), unless its bytes changed since it was taken (then it
    // stays: SourceChanged). Failed, with the reason in *error, when it failed.
    MoveResult BackupInputFile(QString* error);
    // Waits for the user: state 1 (data formatting, after the format was
    // cleared) or 2 (subject IDs). The process stops, its window hides, Calc
    // Curve reads "Resume AutoCalc" and the main window takes input.
    void PauseAutomation(std::uint8_t state);

    // Print each file's report on the default printer.
    bool PrintToPrinter = false;
    TAutomationPrintOptions PrintOptions;
    // Write each file's PDF.
    bool SaveToPdf = false;
    // FlagDataFormatting and FlagSubjectIds.
    std::uint8_t Flags = 1;
    std::uint8_t WaitState = NotWaiting;
    // The name (without folder) of the file in hand.
    QString FileName;

private:
    void HandleFileFailure(const std::exception_ptr& error);
    // A report step (PDF or print) that shows an error has failed as well as
    // one that raises.
    void RunReportStep(void (TAutomationPrintScreen::*step)());
    void ClosePrintScreen();
    void LogUnreadableNames(const QStringList& names);
    // Each entry that is no file, once a run.
    void LogNotFiles(const QStringList& names);
    void LogWriteFailed(const QString& message);
    void HandlePendingLogFailure();
    // Why the automation may not start with these folders; empty when it may.
    QString FolderProblem();
    QString InputPath() const;
    // Watches the input folder for writers; a watch refused is told once a
    // run, and the lease and the settling time then decide alone until a
    // later tick has it.
    void WatchInputFolder();
    // Lost events of the watch are told once a run.
    void TellLostWriterEvents();
    // Keeps the file in hand as it is taken (see TakenFile): its stamp when
    // it settled, and its bytes while it still has that stamp.
    void KeepTakenBytes(const FileStamp& settled);
    // The file in hand is there, and is not the file that was taken: its
    // stamp moved and its bytes are not those taken.
    bool InputChangedSinceTaken();
    // The file in hand was written to since it was taken: it stays for a
    // later tick, and the log says so.
    void KeepChangedInput();

    TAutomationHost* m_host = nullptr;
    std::unique_ptr<TAutomationFileSystem> m_fileSystem;
    std::unique_ptr<TAutomationFrm> m_window;
    QTimer m_timer;
    TAutomationPrintScreen* m_printScreen = nullptr;
    QString m_inputFolder;
    // The folder the watch for writers was asked for.
    QString m_watchedFolder;
    bool m_toldWatchRefused = false;
    bool m_toldEventsLost = false;
    bool m_running = false;
    bool m_inStep = false;
    bool m_starting = false;
    bool m_stopRequested = false;
    // Errors the program showed during a report step.
    bool m_collectingErrors = false;
    QStringList m_reportErrors;
    QString m_logFailure;
    // Files of this run that could not be moved away, and names told to be
    // unreadable: neither is taken again. Entries told to be no file.
    QSet<QString> m_skipped;
    QSet<QString> m_toldUnreadable;
    QSet<QString> m_toldNotFiles;
    // Which input file is next, each tick.
    InputFileChooser m_chooser;
    // The file in hand as it was loaded: its stamp, and its bytes.
    TakenFile m_taken;
};

// The single instance, made on first use with its window (and given the
// host set below).
TAutomationProcess* GetAutomationProcess();
// The host the single instance works through, whether it is made now or
// later (nullptr: none).
void SetAutomationProcessHost(TAutomationHost* host);
// The single instance when it was made, else nullptr.
TAutomationProcess* AutomationProcessIfCreated();
// Frees the single instance (at the end of the program, and in tests).
void FreeAutomationProcess();

// Calc Curve's first step: while the automation waits for the user, pressing
// Calc Curve resumes it instead of calculating. True when it did.
bool ResumeWaitingAutomation();
