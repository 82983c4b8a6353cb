#pragma once

#include <QString>

// What the print system answered to a document handed to it: the number of
// the job it made, or none (0) and its reason.
struct PrintSubmission
{
    int JobId = 0;
    QString Reason;

    bool Accepted() const { return JobId > 0; }
};

// The computer's print system as the program uses it: a finished document
// handed to a destination (a printer or a class of printers) as one job.
// The program's own is CupsPrintSystem; tests put one of their own in its
// place.
class PrintSystem
{
public:
    virtual ~PrintSystem() = default;

    // Hands the document file to the destination as one job with the title.
    // The print system has taken its own copy when this returns: the file
    // may go. A destination that takes the job but holds it (a paused
    // queue) has accepted it.
    virtual PrintSubmission Submit(const QString& destination, const QString& file, const QString& title) = 0;
};
