/*
 * Validates subject-ID line edits as a whole. Each edit is judged on the full text it would leave:
 * '>' and '^' are counted against how many the program's own text held, and the length is measured
 * against the larger of the most length and that text's length. RefuseIllegalSubjectIdCharacters
 * puts the validator on an edit and wires its refusal signals to error messages. SetSubjectIdText
 * sets text by program and counts its allowance first.
 */
#include "SubjectIdValidator.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "GuardedSlot.h"
#include "SubjectNameRule.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

SubjectIdValidator::SubjectIdValidator(QObject* parent, int maxLength) : QValidator(parent), m_maxLength(maxLength) {}

bool SubjectIdValidator::IsIllegalCharacter(QChar c)
{
    return c == QLatin1Char('>') || c == QLatin1Char('^');
}

int SubjectIdValidator::CountIllegalCharacters(const QString& text)
{
    return int(std::count_if(text.cbegin(), text.cend(), IsIllegalCharacter));
}

QValidator::State SubjectIdValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // Example: the program text "A>B" allows 1, so typing a second '>' counts 2 and the whole edit
    // is refused.
    if (CountIllegalCharacters(input) > m_allowed) {
        Q_EMIT Refused();
        return Invalid;
    }
    // Example: a program text of 14 characters under a most length of 10 keeps 14 as its limit,
    // and a most length of 0 skips this check.
    if (m_maxLength > 0 && SubjectNameRule::Length(input) > std::max(m_maxLength, m_programLength)) {
        Q_EMIT TooLong();
        return Invalid;
    }
    return Acceptable;
}

void SubjectIdValidator::SetProgramText(const QString& text)
{
    m_allowed = CountIllegalCharacters(text);
    m_programLength = SubjectNameRule::Length(text);
}

SubjectIdValidator* RefuseIllegalSubjectIdCharacters(QLineEdit* edit, int maxLength)
{
    auto* validator = new SubjectIdValidator(edit, maxLength);
    edit->setValidator(validator);
    // Queued: no message box may open inside the edit's own key, paste or
    // drop handling; the message still comes when the edit is gone by then.
    QObject::connect(validator, &SubjectIdValidator::Refused, QCoreApplication::instance(),
                     GuardedSlot([] { ShowError(TxtIllegalCharacter()); }), Qt::QueuedConnection);
    if (maxLength > 0) {
        QObject::connect(validator, &SubjectIdValidator::TooLong, QCoreApplication::instance(),
                         GuardedSlot([] { ShowError(TxtASubjectIDMustHave()); }), Qt::QueuedConnection);
    }
    return validator;
}

void SetSubjectIdText(QLineEdit* edit, const QString& text)
{
    if (auto* validator = edit->findChild<SubjectIdValidator*>(QString(), Qt::FindDirectChildrenOnly))
        validator->SetProgramText(text);
    edit->setText(text);
}
