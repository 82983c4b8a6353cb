#pragma once

#include "ManualFormatHost.h"
#include "TileChoice.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class KTCellBlockBase;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TBRBlockPanelList;
class TBaseSelectBlockPanel;
class TileStrip;
class WrappingLabel;

// The manual format toolbar: a small tool window, on top of the others,
// beside the main window. It holds the choices with which a click on a free
// well of the plate places a block: standards or subject samples, the sample
// set (criteria type), the orientation in which the block's tiles are laid
// out (vertical, horizontal, or well by well at random), the tile the next
// well takes and the next subject's ID. It reports Clear All, Cancel and
// Complete through its events.
//
// Made in two steps: Create() builds the controls and then runs the set-up
// (FormCreate), which needs the complete object. The tiles belong to their
// tile lists; the toolbar only shows them.
class TfrmManulFormatToolbar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 280;
    static constexpr int kStandardsHeight = 440;
    static constexpr int kEightStandardsHeight = 480;
    static constexpr int kSamplesHeight = 575;
    // The colour of the window and its panels (0x00BBGGRR).
    static constexpr unsigned kPanelColour = 0xEFC8AF;

    static std::unique_ptr<TfrmManulFormatToolbar> Create(ManualFormatHost host = {});
    ~TfrmManulFormatToolbar() override;

    // ---- Events, set by the main window ----
    // Clear All was clicked (before the toolbar resets its own choices).
    std::function<void(QObject* sender)> OnClearAll;
    // Cancel and Complete: the window closes when allow is still true after
    // the handler.
    std::function<void(QObject* sender, bool& allow)> OnCancel;
    std::function<void(QObject* sender, bool& allow)> OnComplete;
    // The window is about to close (its close box, Complete or Cancel): it
    // stays open when the handler sets allow to false.
    std::function<void(QObject* sender, bool& allow)> OnClose;

    // ---- Texts and layout ----
    // Every caption from the catalogue: call after a language change.
    void SetupToolbarTexts();
    // The captions that follow the mode.
    void SetupToolbarModeTexts();
    void SetupFormLayout();
    void ShowStandardsLayout();
    void ShowSamplesLayout();
    // Lays out the standard tiles again (after the curve type changed).
    void CreateAndDrawStandardBoxes();
    // The standards list was made anew (the curve type was set, by the
    // main window or by a data set being made): the standard tiles are laid
    // out again and, in standards mode, the layout follows their number;
    // samples mode keeps its layout. The toolbar watches the list for this
    // from its making on.
    void CurveTypeChanged();
    // Shows the tiles of the checked sample set.
    void CreateAndDrawSampleBoxes();
    // With a criteria type fixed by the settings, only its sample radio.
    void ShowFixedCriteria();

    // ---- Mode, orientation and tiles ----
    bool IsStandardsMode() const;
    bool IsSamplesMode() const;
    bool IsVerticalOrientation() const;
    bool IsHorizontalOrientation() const;
    bool IsRandomOrientation() const;
    // May a standard block be started; when not, message says why.
    bool CanPlaceBlock(QString* message) const;
    // May a sample block be started; when not, message says why.
    bool CanPlaceSampleBlock(QString* message) const;
    int GetStandardTileCount() const;
    int GetSampleTileCount() const;
    // The standards list in standards mode, else the sample list shown.
    TBRBlockPanelList* GetCurrentPanelList() const;
    TBRBlockPanelList* SampleTileList() const { return m_sampleTileList; }
    // The tile the next well takes in random orientation; null when none.
    TBaseSelectBlockPanel* SelectedTile() const;
    // Restarts the well-by-well choice at the first tile; a sender (the
    // radio) marks a user's choice.
    void rbRandomOClick(QObject* sender);
    // Chooses the first tile the block does not hold yet (the first tile
    // without a block); false when none is left.
    bool SelectNextAvailablePanel(const KTCellBlockBase* block);
    // A random block is being placed well by well: random orientation and
    // the option groups disabled until it ends.
    void SetAssigning(bool assigning);
    bool Assigning() const { return m_assigning; }
    void SetSubjectIDText(const QString& text);
    QString GetSubjectIDText() const;
    // Back to the choices the toolbar starts with.
    void ResetToolbar();
    int GetNumberOfStandards() const;
    static int GetMaxStandards() { return 24; }
    // The sample radio of criteria type 0, 1 or 2; raises for another type.
    QRadioButton* GetRadioButtonForCriteriaType(int criteriaType) const;
    // In samples mode, before the user has chosen an orientation there: the
    // three-tube set horizontal, the others vertical.
    void SelectDefaultSampleOrientation();
    // The curve radios follow the main window's and the data set's standards.
    void UpdateCurveTypeEnabled();
    // The orientation radio the user chose in samples mode; null when none.
    QRadioButton* UserSampleOrientation() const { return m_userSampleOrientation; }
    bool UserAction() const { return m_userAction; }

    virtual void SetControlsEnabled(bool enabled);
    // Runs the handler of the checked orientation radio again, as the
    // window's own doing.
    virtual void ReapplyOrientation();

    // ---- Controls ----
    QWidget* pnlHeader;
    QLabel* lblHeader;
    QWidget* pnlItemToAssign;
    QGroupBox* grpItemToAssign;
    QRadioButton* rbStandards;
    QRadioButton* rbSubjectSamples;
    QWidget* pnlSpacer1;
    QWidget* pnlSpacer2;
    QWidget* pnlSpacer3;
    QWidget* pnlStandards;
    QGroupBox* grpNumberOfStandards;
    QRadioButton* rbTwoStandards;
    QRadioButton* rbThreeStandards;
    QRadioButton* rbOther;
    QLineEdit* txtOtherStandardsNo;
    QWidget* pnlStandardsSpacer;
    QWidget* pnlSamples;
    QGroupBox* grpSampleType;
    QRadioButton* rbVialonTwoSample;
    QRadioButton* rbVialon3Sample;
    QRadioButton* rbOrrinSample;
    QGroupBox* grpCMVSampleType;
    QRadioButton* rbCMVNonDilutedSample;
    QGroupBox* grpRVN520SampleType;
    QRadioButton* rbRVN520Undiluted;
    QWidget* pnlSamplesSpacer;
    QWidget* pnlOrientation;
    QGroupBox* grpOrientation;
    QRadioButton* rbVerticalO;
    QRadioButton* rbHorizontalO;
    QRadioButton* rbRandomO;
    WrappingLabel* lblVHOText;
    WrappingLabel* lblRandomOText;
    TileStrip* pnlBoxLayoutStd;
    TileStrip* pnlBoxLayoutSample;
    QWidget* pnlSubjectID;
    QGroupBox* grpSubjectID;
    QLineEdit* txtSubjectID;
    QWidget* pnlStandardCurve;
    QGroupBox* grpStandardCurve;
    QRadioButton* rb4PointCurve;
    QRadioButton* rb8PointCurve;
    QLabel* lblStartingConcentration;
    QLineEdit* txtS1;
    QWidget* pnlButtons;
    QPushButton* btnClearAll;
    QPushButton* btnComplete;
    QPushButton* btnCancel;

    // A sample radio and the criteria type of its tiles.
    struct SampleRadio
    {
        QRadioButton* Radio;
        int CriteriaType;
    };
    // Every sample radio: the three of the sample types, the five CMV sets,
    // the six dilutions.
    const QList<SampleRadio>& SampleRadios() const { return m_sampleRadios; }

    // ---- Handlers (the controls' and the main window's) ----
    void rbStandardsClick();
    void rbSubjectSamplesClick();
    void rbVerticalOClick(QObject* sender);
    // A tile of the current list was clicked (before it toggles).
    void PanelClick(const TBaseSelectBlockPanel& tile);
    void btnClearAllClick();
    void btnCompleteClick();
    void btnCancelClick();
    void rb4PointCurveClick();
    void rb8PointCurveClick();
    void txtS1Exit();
    void txtOtherStandardsNoExit();

protected:
    explicit TfrmManulFormatToolbar(ManualFormatHost host);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Building the controls (second source file).
    void BuildControls();
    QWidget* BuildHeader();
    QWidget* BuildItemToAssign();
    QWidget* BuildStandardsPanel();
    QWidget* BuildSamplesPanel();
    QWidget* BuildOrientation();
    QWidget* BuildSubjectID();
    QWidget* BuildStandardCurve();
    QWidget* BuildButtons();
    void ConnectHandlers();

    // Set-up, in order.
    void FormCreate();
    void InitialiseToolbar();
    void SetDefaultStandards();
    void SetDefaultSamples();

    void FormShow();
    // Checks the radio by program: its handler runs when it was not checked.
    void CheckRadio(QRadioButton* radio);
    // The same for an orientation radio, not taken as the user's choice.
    void CheckOrientation(QRadioButton* radio);
    void SetPanelColours();
    void SetModeFonts(bool standards);
    // Moves the orientation and subject ID panels into the mode's panel.
    void MoveSharedPanels(QWidget* modePanel);
    // Button widths for their captions, the buttons and the header centred.
    void CentreControls();
    void RememberUserOrientation(QObject* sender);
    void RefreshTiles();
    int HostCurveType() const;

    ManualFormatHost m_host;
    bool m_assigning = false;
    TBRBlockPanelList* m_sampleTileList = nullptr;
    TileChoice m_choice;
    QRadioButton* m_userSampleOrientation = nullptr;
    bool m_userAction = true;
    QList<SampleRadio> m_sampleRadios;
    // The watch on the standards list; 0 before the set-up.
    int m_stdListWatch = 0;
};
