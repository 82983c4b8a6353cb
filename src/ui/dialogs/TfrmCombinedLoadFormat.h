#pragma once

#include <QDialog>
#include <QList>

#include <cstdint>
#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TBronticaCombinedData;

// Asks for one criteria type (assay edition). Two callers: the results
// export (export mode: the edition whose results are exported, and the
// destination, which it leaves in ExportPreset) and the choice of a default
// format's edition. Only the four-tube edition is offered.
//
// Calling order: Create(); optionally SetExportMode(true) and
// SetLoadFormatCaption; AllEnabled when wanted; SetLoadFormatData; ShowModal;
// on OK GetCriteriaType.
class TfrmCombinedLoadFormat : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<TfrmCombinedLoadFormat> Create();

    // Shows the destination choice (the window grows by its group) and sets
    // ExportPreset to the checked destination; off hides it again.
    void SetExportMode(bool on);
    bool ExportMode() const { return m_exportMode != 0; }
    // Centres the window on the screen.
    void CentreOnScreen();
    // The caption of the criteria group, with the language's charset.
    void SetLoadFormatCaption(const QString& text);
    // Keeps the data set (not owned) and enables the criteria radios: all of
    // them with AllEnabled; in export mode those of the editions the data set
    // has subjects of; otherwise those whose default layout fits the data.
    // The first enabled one is checked. Only the four-tube radio stays shown.
    void SetLoadFormatData(TBronticaCombinedData* data);
    // May the default layout of the criteria type be used with the data set's
    // plate: enough columns, and for the three-tube edition a number of data
    // columns that is a multiple of 3. Raises for a type other than 0 to 2.
    static bool EnableDefaultFormatForData(TBronticaCombinedData& data, int criteriaType);
    // The criteria type of the checked radio; raises when none is checked.
    int GetCriteriaType() const;

    void rbClipboardExportClick();
    void rbFileExportClick();
    // Cancel, the close box and Escape: in export mode nothing is to be
    // exported, so ExportPreset goes back to 0.
    void reject() override;

    // Every criteria radio is offered (a plate without data yet).
    std::uint8_t AllEnabled = 0;

    QWidget* pnlMain;
    QGroupBox* grpLoadDefaultFormat;
    QRadioButton* rbVialonTwoSample;
    QRadioButton* rbVialon3Sample;
    QRadioButton* rbOrrinSample;
    QGroupBox* grpExportSelection;
    QRadioButton* rbClipboardExport;
    QRadioButton* rbFileExport;
    QWidget* pnlButtons;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    TfrmCombinedLoadFormat();

private:
    void BuildControls();
    void FormCreate();
    void SetupTexts();

    TBronticaCombinedData* m_data = nullptr;
    // The criteria radios in criteria order.
    QList<QRadioButton*> m_criteriaRadios;
    std::uint8_t m_exportMode = 0;
};
