#pragma once

#include "SubjectNameRule.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

// The subject name dialog: one subject ID, at most 15 characters, without
// ">" or "^". OK refuses, with the message, a changed ID that the subject
// name rule does not allow (empty or too long); the name the dialog was
// opened for may stay as it is.
class TSubjectNameForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = SubjectNameRule::kMaxLength;

    static std::unique_ptr<TSubjectNameForm> Create(QWidget* owner);

    // The name the dialog was opened for.
    void SetGivenName(const QString& name) { m_givenName = name; }
    // Fills the edit with the name, whole (a longer name read from a file
    // is not cut): the whole text selected, or the caret at its end.
    void SetName(const QString& name, bool selectAll);

    QLabel* subjIdLa;
    QLineEdit* subjIdEd;
    QPushButton* okPb;
    QPushButton* cancelPb;

protected:
    explicit TSubjectNameForm(QWidget* owner);
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void okPbClick();

    QString m_givenName;
};

// Asks for a subject ID. With the block label mode above 0 the edit starts
// with the name, else empty. OK with a text other than the name sets the
// name and gives 1 (a text the subject name rule refuses is not taken: the
// dialog says why and stays open); Cancel, the close box or an unchanged
// text leave it and give 0.
int ExecuteSubjectName(QString& name, bool selectAll, QWidget* owner = nullptr);
