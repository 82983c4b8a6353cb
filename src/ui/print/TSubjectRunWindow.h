#pragma once

#include "SubjectReportRun.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress window of a run through every subject's report: "Saving the
// report of subject 3 of 22" over a bar, and a Stop button (Esc too, or
// closing it by its frame) that ends the run after the subject in hand. It
// comes up once the run has gone a second, not before, however long the rest
// of the run promises to be; between two subjects the program answers the
// events that came meanwhile, so its windows keep answering.
//
// It stays over its owner without being modal to it: a window a modal one
// blocks never hears the close of its frame, and closing the owner during
// the run is a stop too. The owner keeps its own controls off meanwhile.
class TSubjectRunWindow : public QObject
{
    Q_OBJECT

public:
    using LabelText = std::function<QString(int subject, int count)>;
    // The window belongs to owner; label gives its line.
    TSubjectRunWindow(QWidget* owner, LabelText label);
    ~TSubjectRunWindow() override;

    // The run's progress function: shows the subject about to begin, lets
    // the events through, and says whether the run may go on.
    bool Step(int subject, int count);
    SubjectRunProgress Progress();
    // The run ends after the subject in hand.
    void RequestStop();

    // A part of the run is over (one edition's subjects): its subjects are
    // added to the run's totals.
    void Add(const TSubjectRunOutcome& part);
    const TSubjectRunOutcome& Outcome() const { return m_outcome; }
    // Stopped or failed: no further part is begun.
    bool Ended() const { return m_outcome.Stopped || m_outcome.Failed; }

    // Takes the progress window away for good: the run is over (a message
    // that ends it comes after this).
    void Finish();

    // How long a run goes before its window shows: a second. Tests make it
    // show with the second subject, however fast the machine.
    static void SetShowAfterMs(int ms);
    // The clock that second is counted on, in milliseconds; an empty one
    // is the system's steady clock. Tests set the time themselves.
    using Clock = std::function<qint64()>;
    static void SetClock(Clock clock);

    // The progress window (tests press its button).
    QProgressDialog* Dialog() const { return m_dialog.get(); }
    // Esc on the progress window goes there (the print screen's Esc);
    // without it Esc stops the run.
    std::function<void()> OnEscape;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the window when the run has gone its second; else asks again
    // when that second is over.
    void ShowWhenDue();

    std::unique_ptr<QProgressDialog> m_dialog;
    QTimer m_showTimer;
    qint64 m_startedAt = -1; // on the clock, at the first subject
    bool m_finished = false;
    LabelText m_label;
    bool m_stopRequested = false;
    TSubjectRunOutcome m_outcome;
};
