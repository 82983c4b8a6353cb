/*
 * Runs the automation window: the counters, the full and error-only views of the log, the
 * start/stop button, and the log file of the current start. Each log line is stamped once, shown
 * in the views and appended to the file. After one failed write, no further writes are tried until
 * StopAndForgetLog ends the start. The button and the close request both ask TAutomationProcess
 * whether it is running or in a step. Create is the only way to get a window, because the controls
 * must exist before the counters and the checkbox are touched.
 */
#include "TAutomationFrm.h"

#include "CatalogueGetters.h"
#include "ExceptionGuard.h"
#include "GuardedSlot.h"
#include "NumberText.h"
#include "TAutomationProcess.h"
#include "VisibleControlCharacters.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Read-only and disabled: only UpdateCounters writes these edits.
QLineEdit* makeCounter(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setFixedWidth(120);
    return edit;
}

QPlainTextEdit* makeView(QWidget* parent, const char* name)
{
    auto* view = new QPlainTextEdit(parent);
    view->setObjectName(QLatin1String(name));
    view->setReadOnly(true);
    // One event is one line, however long: a wrapped line could show a part
    // of a long name (blanks, then a stamp of its own) as a line of the log.
    // A long line scrolls sideways.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Text, Qt::black);
    view->setPalette(palette);
    return view;
}
}

std::unique_ptr<TAutomationFrm> TAutomationFrm::Create(TAutomationProcess& process)
{
    // The order matters: UpdateCounters and TntFormCreate go through control pointers that stay
    // null until BuildControls has run.
    std::unique_ptr<TAutomationFrm> form(new TAutomationFrm(process));
    form->BuildControls();
    form->UpdateCounters();
    form->SetupAutomationTexts();
    form->TntFormCreate();
    return form;
}

// There is no parent, so this is a window of its own, kept above others, with only a title and a
// close button, at a fixed size.
TAutomationFrm::TAutomationFrm(TAutomationProcess& process)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_process(process)
{
    setObjectName(QStringLiteral("AutomationFrm"));
    setWindowTitle(QStringLiteral("Automation Processing ..."));
    setFixedSize(kWidth, kHeight);
}

void TAutomationFrm::BuildControls()
{
    lblSuccessfullyProcessed = new QLabel(QStringLiteral("Successfully Processed"), this);
    lblUnsuccessfullyProcessed = new QLabel(QStringLiteral("UnSuccessfully Processed"), this);
    lblTotalFilesProcessed = new QLabel(QStringLiteral("Total Files Processed"), this);
    lblInformation = new QLabel(QStringLiteral("Information"), this);
    txtSuccessfullyProcessed = makeCounter(this, "txtSuccessfullyProcessed");
    txtUnsuccessfullyProcessed = makeCounter(this, "txtUnsuccessfullyProcessed");
    txtTotalFilesProcessed = makeCounter(this, "txtTotalFilesProcessed");
    reInformation = makeView(this, "reInformation");
    reErrorInformation = makeView(this, "reErrorInformation");
    // The button starts with the Stop caption. StopAndForgetLog switches it to Start, and a
    // successful start switches it back.
    btnStopAutomation = new QPushButton(TxtStop(), this);
    btnStopAutomation->setObjectName(QStringLiteral("btnStopAutomation"));
    cbViewErrorsOnly = new QCheckBox(QStringLiteral("View Error Messages Only"), this);
    cbViewErrorsOnly->setObjectName(QStringLiteral("cbViewErrorsOnly"));

    auto* counters = new QGridLayout;
    counters->addWidget(lblSuccessfullyProcessed, 0, 0);
    counters->addWidget(txtSuccessfullyProcessed, 0, 1);
    counters->addWidget(lblUnsuccessfullyProcessed, 1, 0);
    counters->addWidget(txtUnsuccessfullyProcessed, 1, 1);
    counters->addWidget(lblTotalFilesProcessed, 2, 0);
    counters->addWidget(txtTotalFilesProcessed, 2, 1);
    // The empty third column takes the spare width, so the labels and edits stay packed at the
    // left.
    counters->setColumnStretch(2, 1);

    // The errors view takes the full view's place; one of them is shown.
    auto* views = new QGridLayout;
    views->addWidget(reInformation, 0, 0);
    views->addWidget(reErrorInformation, 0, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbViewErrorsOnly);
    buttons->addStretch(1);
    buttons->addWidget(btnStopAutomation);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counters);
    layout->addWidget(lblInformation);
    // The views get all the spare height.
    layout->addLayout(views, 1);
    layout->addLayout(buttons);

    connect(btnStopAutomation, &QPushButton::clicked, this, GuardedSlot([this] { btnStopAutomationClick(); }));
    connect(cbViewErrorsOnly, &QCheckBox::clicked, this, GuardedSlot([this] { cbViewErrorsOnlyClick(); }));
}

void TAutomationFrm::SetupAutomationTexts()
{
}

void TAutomationFrm::TntFormCreate()
{
    // Checking from the program does not click: the handler runs here.
    cbViewErrorsOnly->setChecked(true);
    cbViewErrorsOnlyClick();
}

QDateTime TAutomationFrm::Now() const
{
    // A clock set through SetClock replaces the system time, for stamps and for the file name
    // alike.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void TAutomationFrm::AddLog(const QString& text, bool isError)
{
    // The time is taken once, so the shown stamp, the written stamp and the name a first line
    // gives the file all agree.
    const QDateTime now = Now();
    ShowLine(text, isError, now);
    WriteToLogFile(Stamped(text, now), now);
    // User input is handled between the lines (the automation's step is not
    // run again meanwhile).
    QCoreApplication::processEvents();
}

// For example, a month of 3 and a time of 14:07:09 on day 5 give the year, "-", ShortMonthName(3),
// "-05 14:07:09 : " and then the text. HH counts hours from 0 to 23.
QString TAutomationFrm::Stamped(const QString& text, const QDateTime& now)
{
    // "yyyy-mmm-dd hh:mm:ss" with the regional short month name. One event
    // is one line: a line break in the text (a file's name may hold one) is
    // shown as a mark, as every other control character is.
    return now.toString(QStringLiteral("yyyy")) + QLatin1Char('-') + ShortMonthName(now.date().month())
           + QLatin1Char('-') + now.toString(QStringLiteral("dd HH:mm:ss")) + QStringLiteral(" : ")
           + VisibleControlCharacters(text);
}

void TAutomationFrm::ShowLine(const QString& text, bool isError, const QDateTime& now)
{
    const QString line = Stamped(text, now);
    AppendToView(reInformation, line);
    if (isError) {
        // This counts every error line shown, the log file's own failure message among them.
        ++m_errorLines;
        AppendToView(reErrorInformation, line);
    }
}

// The failure message goes through ShowLine, not AddLog, so it is never written to the file that
// just failed. OnLogWriteFailed is called once for each file, because m_logFileFailed blocks
// further attempts.
void TAutomationFrm::WriteToLogFile(const QString& line, const QDateTime& now)
{
    if (m_logFileFailed)
        return;
    QString reason;
    if (m_logFile.AppendLine(line, now, &reason))
        return;
    m_logFileFailed = true;
    // The name is the one already remembered for this start, or a new one made from now when the
    // first line failed.
    const QString message = TxtTheLogFileCouldNotBeWritten().arg(m_logFile.GetLogFileName(now), reason, TxtAutoCalc());
    ShowLine(message, true, now);
    if (OnLogWriteFailed)
        OnLogWriteFailed(message);
}

void TAutomationFrm::AppendToView(QPlainTextEdit* view, const QString& line)
{
    view->appendPlainText(line);
    ShowLastLine(view);
}

void TAutomationFrm::ShowLastLine(QPlainTextEdit* view)
{
    // The start of the last line, with its time: a long line is not scrolled
    // to its end.
    view->moveCursor(QTextCursor::End);
    view->moveCursor(QTextCursor::StartOfBlock);
    view->ensureCursorVisible();
}

void TAutomationFrm::LogError(const QString& text)
{
    AddLog(text, true);
}

void TAutomationFrm::ReportFailure(const QString& file, const QString& reason)
{
    // Each report raises one count; UpdateCounters then derives the total as their sum.
    ++m_failed;
    LogError(QStringLiteral("***Error: ") + file + QStringLiteral(" unsuccessfully processed. ") + reason);
    UpdateCounters();
}

void TAutomationFrm::ReportSuccess(const QString& file, const QString& text)
{
    ++m_succeeded;
    AddLog(text.isEmpty() ? file + QStringLiteral(" successfully processed.") : text, false);
    UpdateCounters();
}

void TAutomationFrm::UpdateCounters()
{
    txtSuccessfullyProcessed->setText(QString::number(m_succeeded));
    txtUnsuccessfullyProcessed->setText(QString::number(m_failed));
    // For example, 3 succeeded and 1 failed show a total of 4.
    txtTotalFilesProcessed->setText(QString::number(m_succeeded + m_failed));
}

void TAutomationFrm::btnStopAutomationClick()
{
    // Running inside a step: the button stays disabled until the process finishes the file and
    // calls StopAndForgetLog, which enables it again. Running between steps: the stop happens now.
    // Not running (also the resumption of a pause, through ResumeWaitingAutomation): a start, and
    // the caption changes only when the start succeeds.
    if (m_process.IsRunning()) {
        if (m_process.InStep()) {
            // The file in hand is finished first; the process stops then.
            m_process.RequestStop();
            btnStopAutomation->setEnabled(false);
            return;
        }
        StopAndForgetLog();
        return;
    }
    if (m_process.StartAutomation(TAutomationProcess::kInterval))
        btnStopAutomation->setText(TxtStop());
}

void TAutomationFrm::StopAndForgetLog()
{
    m_process.StopAutomation();
    // The next line names a new file, and clearing m_logFileFailed lets that file be tried again.
    m_logFile.Forget();
    m_logFileFailed = false;
    btnStopAutomation->setText(TxtStart());
    btnStopAutomation->setEnabled(true);
}

void TAutomationFrm::cbViewErrorsOnlyClick()
{
    // Exactly one view is visible. The one now shown is scrolled to its last line, because lines
    // may have been added while it was hidden.
    const bool errorsOnly = cbViewErrorsOnly->isChecked();
    reErrorInformation->setVisible(errorsOnly);
    reInformation->setVisible(!errorsOnly);
    ShowLastLine(errorsOnly ? reErrorInformation : reInformation);
    QCoreApplication::processEvents();
}

void TAutomationFrm::FormCloseQuery(bool& canClose)
{
    canClose = !m_process.IsRunning();
    // The main window takes input again exactly when the window may close.
    m_process.SetMainWindowEnabled(canClose);
}

void TAutomationFrm::SetLogFolder(const QString& folder)
{
    m_logFile.SetFolder(folder);
}

void TAutomationFrm::closeEvent(QCloseEvent* event)
{
    // It starts as false, so a raise inside FormCloseQuery, caught by GuardExceptions, keeps the
    // window open.
    bool canClose = false;
    GuardExceptions([&] { FormCloseQuery(canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}
