#include "TSubjectRunWindow.h"

#include "CatalogueGetters.h"
#include "ExceptionGuard.h"
#include "SteadyMilliseconds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {
// A run shorter than this shows no window.
constexpr int kShowAfterMs = 1000;
int s_showAfterMs = kShowAfterMs;
TSubjectRunWindow::Clock s_clock;

qint64 Now()
{
    return s_clock ? s_clock() : SteadyMilliseconds();
}
}

void TSubjectRunWindow::SetShowAfterMs(int ms)
{
    s_showAfterMs = ms;
}

void TSubjectRunWindow::SetClock(Clock clock)
{
    s_clock = std::move(clock);
}

TSubjectRunWindow::TSubjectRunWindow(QWidget* owner, LabelText label)
    : m_dialog(std::make_unique<QProgressDialog>(owner)), m_label(std::move(label))
{
    m_dialog->setObjectName(QStringLiteral("SubjectRunProgress"));
    m_dialog->setWindowModality(Qt::NonModal);
    m_dialog->setWindowTitle(owner ? owner->windowTitle() : QString());
    // The bar stays up to the end of the run, whatever its value; the run
    // takes it away.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    // The dialog would come up on its own as soon as it guesses that the
    // whole run will take longer than its minimum (after a mere 50 ms, with
    // many subjects to go), or on a timer it starts when made: the run
    // shows it itself, on its own clock.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->reset();
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, [this] { GuardExceptions([this] { ShowWhenDue(); }); });
    auto* stop = new QPushButton(TxtStopButton());
    stop->setObjectName(QStringLiteral("btnStopRun"));
    m_dialog->setCancelButton(stop);
    m_dialog->setMinimumWidth(360);
    connect(m_dialog.get(), &QProgressDialog::canceled, this, [this] { RequestStop(); });
    m_dialog->installEventFilter(this);
}

TSubjectRunWindow::~TSubjectRunWindow() = default;

SubjectRunProgress TSubjectRunWindow::Progress()
{
    return [this](int subject, int count) { return Step(subject, count); };
}

bool TSubjectRunWindow::Step(int subject, int count)
{
    if (m_stopRequested || m_dialog->wasCanceled())
        return false;
    m_dialog->setMaximum(count);
    m_dialog->setLabelText(m_label(subject, count));
    // The subjects finished so far.
    m_dialog->setValue(subject - 1);
    // The first subject starts the second after which the window shows; a
    // subject that takes long brings it up meanwhile, whenever the events
    // are let through.
    if (m_startedAt < 0) {
        m_startedAt = Now();
        m_showTimer.start(s_showAfterMs);
    }
    // Between two subjects: what came while the last one was in hand (a
    // click on Stop, Esc, the windows' painting). Before the first, events
    // wait for the work to begin, as they always have.
    if (subject > 1) {
        ShowWhenDue();
        QApplication::processEvents();
    }
    return !m_stopRequested && !m_dialog->wasCanceled();
}

void TSubjectRunWindow::ShowWhenDue()
{
    if (m_finished || m_startedAt < 0 || m_dialog->isVisible())
        return;
    const qint64 left = m_startedAt + s_showAfterMs - Now();
    if (left > 0) {
        m_showTimer.start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));
        return;
    }
    m_showTimer.stop();
    m_dialog->show();
}

void TSubjectRunWindow::RequestStop()
{
    m_stopRequested = true;
}

void TSubjectRunWindow::Add(const TSubjectRunOutcome& part)
{
    m_outcome.Count += part.Count;
    m_outcome.Done += part.Done;
    m_outcome.Stopped = m_outcome.Stopped || part.Stopped;
    m_outcome.Failed = m_outcome.Failed || part.Failed;
}

void TSubjectRunWindow::Finish()
{
    // The timer would show the window a second after the first subject,
    // even once the run is over: a run that ended sooner (a short one, a
    // failure) would bring it up under the message that ends the run.
    m_finished = true;
    m_showTimer.stop();
    m_dialog->reset();
    m_dialog->hide();
}

bool TSubjectRunWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Esc is the print screen's key while a job prints, else the Stop
    // button's. The progress dialog has a shortcut of its own for it, which
    // would only hide the window: claimed here, Esc comes as a key press.
    const bool escape = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (watched == m_dialog.get() && escape && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (watched == m_dialog.get() && escape) {
        GuardExceptions([this] {
            if (OnEscape)
                OnEscape();
            else
                RequestStop();
        });
        return true;
    }
    // Shown, it takes the keyboard, so that Esc reaches it (Esc on the
    // print screen under it, whose controls are off, is a stop too).
    if (watched == m_dialog.get() && event->type() == QEvent::Show) {
        m_dialog->raise();
        m_dialog->activateWindow();
    }
    // Closing the window by its frame is a stop, as the button; the window
    // stays until the run has stopped.
    if (watched == m_dialog.get() && event->type() == QEvent::Close) {
        RequestStop();
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
