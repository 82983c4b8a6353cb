#pragma once

#include "CellBitmap.h"
#include "SubjectNameChanges.h"

#include <QDialog>

#include <memory>

class KTCells;
class QLabel;
class QLineEdit;
class QPushButton;
class StringGrid;

// The name change dialog: every subject's number and ID in a grid, drawn in
// the subject's colour, and the ID prefix for future subjects.
class TChangeNamesForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxPrefixLength = 13;

    // mostLayoutSubjects: see ExecuteChangeNames.
    static std::unique_ptr<TChangeNamesForm> Create(const KTCells& blocks, int mostLayoutSubjects = 0);

    const SubjectNameChanges& Changes() const { return m_changes; }
    // Edits the name of the subject in grid row row (from 1) through the
    // subject name dialog.
    void EditName(int row);

    StringGrid* sg1;
    QWidget* Panel1;
    QLabel* lblIdPrefix;
    QLineEdit* prefixEd;
    QPushButton* okPb;
    QPushButton* cancelPb;

protected:
    TChangeNamesForm(const KTCells& blocks, int mostLayoutSubjects);

private:
    void BuildControls();
    void FormCreate();
    void LoadNames();
    void PlacePanelControls();
    void prefixEdChange(const QString& text);
    void okPbClick();
    void sg1DrawCell(QPainter& painter, const QRect& rect, int col, int row);
    void ShowNames();

    SubjectNameChanges m_changes;
    CellBitmap m_bitmap;
    bool m_loading = false;
};

// Shows the subject names of the blocks for editing. OK puts changed names
// back and keeps a typed prefix for future subjects; true when names were
// changed. A changed name the subject name rule refuses keeps the dialog
// open with the rule's message, and so does a typed prefix that would name
// a subject too long: one of the blocks, the counter's next subject, or one
// of the mostLayoutSubjects a default layout numbers
// (TBronticaCombinedData::MostDefaultLayoutSubjects). Cancel or the close
// box change nothing.
bool ExecuteChangeNames(KTCells& blocks, int mostLayoutSubjects = 0);
