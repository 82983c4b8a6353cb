#include "SubjectIdValidator.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "GuardedSlot.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

SubjectIdValidator::SubjectIdValidator(QObject* parent) : QValidator(parent) {}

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
    if (CountIllegalCharacters(input) <= m_allowed)
        return Acceptable;
    Q_EMIT Refused();
    return Invalid;
}

void SubjectIdValidator::SetProgramText(const QString& text)
{
    m_allowed = CountIllegalCharacters(text);
}

SubjectIdValidator* RefuseIllegalSubjectIdCharacters(QLineEdit* edit)
{
    auto* validator = new SubjectIdValidator(edit);
    edit->setValidator(validator);
    // Queued: no message box may open inside the edit's own key, paste or
    // drop handling; the message still comes when the edit is gone by then.
    QObject::connect(validator, &SubjectIdValidator::Refused, QCoreApplication::instance(),
                     GuardedSlot([] { ShowError(TxtIllegalCharacter()); }), Qt::QueuedConnection);
    return validator;
}

void SetSubjectIdText(QLineEdit* edit, const QString& text)
{
    if (auto* validator = edit->findChild<SubjectIdValidator*>(QString(), Qt::FindDirectChildrenOnly))
        validator->SetProgramText(text);
    edit->setText(text);
}
