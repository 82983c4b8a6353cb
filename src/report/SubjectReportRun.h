#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class RunSession;

// A run through every subject of the shown edition, one subject at a time,
// that tells before each subject how far it has come and can be stopped
// between two subjects: the subject in hand is always finished first. The
// print screen saves and prints every subject's report through it and shows
// its progress; nothing here needs a window.

// Asked before each subject with its number (from 1) and the number of
// subjects in the run; false stops the run before that subject. An empty
// function never stops it.
using SubjectRunProgress = std::function<bool(int subject, int count)>;

// One subject's work: false when it failed (the step has given the reason),
// which ends the run.
using SubjectRunStep = std::function<bool(int subject)>;

struct TSubjectRunOutcome
{
    int Count = 0;        // subjects in the run
    int Done = 0;         // subjects finished
    bool Stopped = false; // asked to stop before a subject
    bool Failed = false;  // a subject failed, the run ended with it
    bool Complete() const { return Done == Count && !Stopped && !Failed; }
};

// Runs step for subjects 1 to count, in order.
TSubjectRunOutcome RunEverySubject(int count, const SubjectRunStep& step, const SubjectRunProgress& progress);

// Every subject's report in a PDF of its own.
struct TSubjectPdfsOutcome : TSubjectRunOutcome
{
    QStringList Files;  // the files written, each whole, in subject order
    QString FailedFile; // the file that could not be written, and why
    QString Error;
};

// Writes the report of every subject of the shown edition into a PDF of its
// own in the folder, named "ddmmmyy_" of today and the subject's name, made
// unique (MakeReportPdfFileName). A file that fails ends the run and leaves
// nothing of itself; the files before it stay, whole.
TSubjectPdfsOutcome SaveEverySubjectReportPdf(RunSession& session, const QString& folder, const QDate& today,
                                              const SubjectRunProgress& progress, int columnStep = 12);

// The subjects of the shown edition: their number (the rows of the results
// grid) and the name of the block of subject number subject (from 1).
int ReportSubjectCount(RunSession& session);
QString ReportSubjectName(RunSession& session, int subject);
