#pragma once

#include "SubjectReportRun.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress window of a run through every subject's report: "Saving the
// report of subject 3 of 22" over a bar, and a Stop button (Esc too) that
// ends the run after the subject in hand. It comes up only when the run
// takes longer than a second; between two subjects the program answers the
// events that came meanwhile, so its windows keep answering.
class TSubjectRunWindow : public QObject
{
    Q_OBJECT

public:
    using LabelText = std::function<QString(int subject, int count)>;
    // The window belongs to owner (modal to it); label gives its line.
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

    // The progress window (tests press its button).
    QProgressDialog* Dialog() const { return m_dialog.get(); }
    // Esc on the progress window goes there (the print screen's Esc);
    // without it Esc stops the run.
    std::function<void()> OnEscape;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    LabelText m_label;
    bool m_stopRequested = false;
    TSubjectRunOutcome m_outcome;
};
