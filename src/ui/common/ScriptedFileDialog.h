#pragma once

#include "FileDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

// A file dialog that answers from a script, for tests: each Execute takes the
// next answer (a path, or an empty text for Cancel) and keeps what it was
// asked. Asked with no answer left, it cancels and counts the question as
// unexpected.
class ScriptedFileDialog : public FileDialog
{
public:
    struct Question
    {
        TMode Mode = OpenFile;
        FileDialogState State;
    };

    explicit ScriptedFileDialog(QStringList answers = {}) : m_answers(std::move(answers)) {}

    void Answer(const QString& path) { m_answers.append(path); }
    void Cancel() { m_answers.append(QString()); }

    QString Execute(QWidget* parent, TMode mode, const FileDialogState& state) override;

    const QList<Question>& Questions() const { return m_questions; }
    int Unexpected() const { return m_unexpected; }
    int AnswersLeft() const { return int(m_answers.size()); }

private:
    QStringList m_answers;
    QList<Question> m_questions;
    int m_unexpected = 0;
};
