#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

// The subject name dialog: one subject ID, at most 15 characters, without
// ">" or "^".
class TSubjectNameForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 15;

    static std::unique_ptr<TSubjectNameForm> Create(QWidget* owner);

    // Fills the edit with the name: the whole text selected, or the caret at
    // its end.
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
};

// Asks for a subject ID. With the block label mode above 0 the edit starts
// with the name, else empty. OK with a text other than the name sets the
// name and gives 1; Cancel, the close box, an unchanged or an empty text
// leave it and give 0.
int ExecuteSubjectName(QString& name, bool selectAll, QWidget* owner = nullptr);
