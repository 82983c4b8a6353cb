#pragma once

#include <QValidator>

class QLineEdit;

// Keeps ">" and "^" out of a subject ID however they arrive (typed, pasted or
// dropped): an edit that would bring in one more of them is refused as a
// whole and Refused is emitted. Characters that the program's own text
// already held stay allowed, so a name read from a file can still be edited.
// With a most length, an edit that would make the text longer than that is
// refused as a whole too (TooLong), rather than cut; a longer text the
// program put there may keep its length. Lengths count the characters as the
// user sees them (SubjectNameRule::Length).
class SubjectIdValidator : public QValidator
{
    Q_OBJECT

public:
    // maxLength 0: no limit on the length.
    explicit SubjectIdValidator(QObject* parent = nullptr, int maxLength = 0);

    State validate(QString& input, int& pos) const override;

    // The text the program puts into the edit; call before setting it.
    void SetProgramText(const QString& text);
    // maxLength 0: no limit on the length.
    void SetMaxLength(int maxLength) { m_maxLength = maxLength; }

    static bool IsIllegalCharacter(QChar c);
    static int CountIllegalCharacters(const QString& text);

Q_SIGNALS:
    // An edit was refused; the user is told after the edit's own handling.
    void Refused() const;
    // An edit was refused for the length.
    void TooLong() const;

private:
    int m_allowed = 0;
    int m_maxLength = 0;
    // The length of the program's own text.
    int m_programLength = 0;
};

// Puts the validator on the edit; each refusal shows "Illegal Character."
// through the error reporter once the edit's input handling is over, and
// with maxLength each refusal for the length the subject name rule's
// message. A most length set later on the validator refuses silently.
SubjectIdValidator* RefuseIllegalSubjectIdCharacters(QLineEdit* edit, int maxLength = 0);

// Sets the edit's text by program, telling its validator (if any) first.
void SetSubjectIdText(QLineEdit* edit, const QString& text);
