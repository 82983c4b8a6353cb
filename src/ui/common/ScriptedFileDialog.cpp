/*
 * Records every question, unexpected ones included, before taking the next scripted answer in
 * order.
 */
#include "ScriptedFileDialog.h"

QString ScriptedFileDialog::Execute(QWidget*, TMode mode, const FileDialogState& state)
{
    m_questions.append({mode, state});
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        return QString();
    }
    return m_answers.takeFirst();
}
