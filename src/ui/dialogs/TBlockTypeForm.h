#pragma once

#include <QDialog>

#include <memory>

class KTCellBlockBase;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The block type dialog: standard or test data (or, in the calculator mode,
// sample or no sample) and the block's ID.
class TBlockTypeForm : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<TBlockTypeForm> Create();

    // Results of ExecuteBlockType.
    enum Result : int { Cancelled = 0, Standard = 1, TestData = 2, NoSample = 3, Sample = 4 };

    // What OK gives: the checked radio's result, Cancelled when none is.
    int CheckedResult() const;

    // 0 until the user has switched the type once after the dialog was set
    // up, then 1.
    int FirstChoice() const { return m_firstChoice; }
    void ResetFirstChoice() { m_firstChoice = 0; }

    QGroupBox* GroupBox1;
    QRadioButton* stdRb;
    QRadioButton* testDataRb;
    QRadioButton* noSampleRb;
    QRadioButton* sampleRb;
    QLineEdit* idEd;
    QCheckBox* cbNoSample;
    QWidget* buttonPa;
    QPushButton* okPb;
    QPushButton* cancelPb;

protected:
    TBlockTypeForm();

private:
    void BuildControls();
    void FormCreate();
    // Standard or test data chosen: the first switch fills the ID with the
    // next name of that kind, later ones empty it.
    void stdRbClick();
    void noSampleRbClick();

    int m_firstChoice = 0;
};

// Asks for the type and the ID of a block. OK names the block with the ID
// (as a standard when Standards is checked), advances the name counter of
// that kind and gives the checked type; Cancel or the close box give 0 and
// change nothing. preferStandard chooses the standard type when it is
// allowed; notCmiMode false is the calculator mode (sample / no sample).
int ExecuteBlockType(KTCellBlockBase& block, bool preferStandard, bool notCmiMode, bool allowTestData,
                     bool allowStandard);
