#pragma once

#include <QWidget>

class QPushButton;
class RadioGroup;
struct CommandStates;

// The commands beside the pages: new test, load, save; print and the two
// exports; About and Close. Also holds the calculation-type selector of the
// single-plate workflow, kept on its item for this assay and never shown.
class CommandColumn : public QWidget
{
    Q_OBJECT

public:
    explicit CommandColumn(QWidget* parent = nullptr);

    void Localise();
    void ApplyCommandStates(const CommandStates& states);
    // The first button level with the top of the pages below their tabs.
    void SetTopMargin(int margin);

    RadioGroup* CalculationTypeGroup() const { return calcTypeRbGroup; }

Q_SIGNALS:
    void CloseClicked();
    void NewTestClicked();
    void AboutClicked();
    void ResultsExportClicked();
    void PrintClicked();
    void RawDataExportClicked();
    void LoadClicked();
    void SaveAsClicked();

private:
    QPushButton* newTestPb;
    QPushButton* loadPb;
    QPushButton* saveAsPb;
    QPushButton* printPb;
    QPushButton* resultsExportPb;
    QPushButton* rawDataExportPb;
    QPushButton* aboutPb;
    QPushButton* closepb;
    RadioGroup* calcTypeRbGroup;
};
