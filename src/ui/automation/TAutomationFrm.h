#pragma once

#include "AutomationLogFile.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TAutomationProcess;

// The window of the batch automation: how many files were processed well and
// how many not, every line of the log (or only its errors), the button that
// starts and stops the automation, and the log file on disk, one per start.
// Its captions are the same in every language.
//
// Made in two steps: Create() builds the controls, then runs the set-up
// (TntFormCreate).
class TAutomationFrm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 711;
    static constexpr int kHeight = 544;

    // The window of the process, which it starts and stops.
    static std::unique_ptr<TAutomationFrm> Create(TAutomationProcess& process);

    // Texts that follow the language: none so far (the captions are fixed).
    void SetupAutomationTexts();

    // A line of the log: the time ("yyyy-mmm-dd hh:mm:ss"), " : " and the
    // text (its control characters, a file name's line breaks among them,
    // each shown as one mark), written to the log file and shown in the full
    // view, and an error also in the errors view. A line the log file does not take is still
    // shown, with the reason, and OnLogWriteFailed is told once per file.
    void AddLog(const QString& text, bool isError);
    void LogError(const QString& text);
    // One more file failed: "***Error: " + file + " unsuccessfully
    // processed. " + reason.
    void ReportFailure(const QString& file, const QString& reason);
    // One more file succeeded: the text, or file + " successfully
    // processed." when the text is empty.
    void ReportSuccess(const QString& file, const QString& text = QString());
    // The two counts and their sum in their edits.
    void UpdateCounters();

    // The start/stop button: stops a running automation (when a file is in
    // hand, once that file is done) and forgets the log file, so that the
    // next start writes a new one; otherwise starts it.
    void btnStopAutomationClick();
    // Stops the automation now and forgets the log file (a pause, or the end
    // of the file during which Stop was clicked).
    void StopAndForgetLog();
    void cbViewErrorsOnlyClick();
    // The window may close only while the automation is not running; the
    // main window takes input again exactly then.
    void FormCloseQuery(bool& canClose);

    // The folder the log files go to.
    void SetLogFolder(const QString& folder);
    QString LogFolder() const { return m_logFile.Folder(); }
    // The file the next line goes to (named now when none is yet).
    QString LogFileName() { return m_logFile.GetLogFileName(Now()); }

    int SucceededCount() const { return m_succeeded; }
    int FailedCount() const { return m_failed; }
    // Error lines shown since the window was made.
    int ErrorLineCount() const { return m_errorLines; }

    // The time the log stamps its lines and names its files with (tests set
    // their own clock).
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Called with a message for the user when a line could not be written to
    // the log file.
    std::function<void(const QString& message)> OnLogWriteFailed;

protected:
    explicit TAutomationFrm(TAutomationProcess& process);

    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void TntFormCreate();
    QDateTime Now() const;
    // The line as the log shows and keeps it: the time, " : ", the text with
    // its control characters shown as marks (VisibleControlCharacters).
    static QString Stamped(const QString& text, const QDateTime& now);
    // The line in the full view, and an error's also in the errors view.
    void ShowLine(const QString& text, bool isError, const QDateTime& now);
    // Appends the line to the view and scrolls it into view.
    static void AppendToView(QPlainTextEdit* view, const QString& line);
    // Scrolls the view to the start of its last line.
    static void ShowLastLine(QPlainTextEdit* view);
    void WriteToLogFile(const QString& line, const QDateTime& now);

    TAutomationProcess& m_process;
    QLabel* lblSuccessfullyProcessed = nullptr;
    QLabel* lblUnsuccessfullyProcessed = nullptr;
    QLabel* lblTotalFilesProcessed = nullptr;
    QLabel* lblInformation = nullptr;
    QLineEdit* txtSuccessfullyProcessed = nullptr;
    QLineEdit* txtUnsuccessfullyProcessed = nullptr;
    QLineEdit* txtTotalFilesProcessed = nullptr;
    QPlainTextEdit* reInformation = nullptr;
    QPlainTextEdit* reErrorInformation = nullptr;
    QPushButton* btnStopAutomation = nullptr;
    QCheckBox* cbViewErrorsOnly = nullptr;

    int m_succeeded = 0;
    int m_failed = 0;
    int m_errorLines = 0;
    AutomationLogFile m_logFile;
    // The log file of this start could not be written: lines go to the
    // views only until the next start.
    bool m_logFileFailed = false;
    std::function<QDateTime()> m_clock;
};
