/*
 * Runs the manual formatting toolbar, which switches between placing standards and placing subject
 * samples and shows, for each mode, a strip of tiles drawn from a block panel list. Create builds
 * the controls, and FormCreate then sets the default choices, texts and layout, hides the criteria
 * radios other than the one the configuration fixes, and watches the standards list so that a
 * change there rebuilds the standard tiles. The checked mode and orientation radios decide which
 * list GetCurrentPanelList returns and how m_choice picks tiles: vertical and horizontal fix every
 * tile, random lets tiles be chosen one by one. ManualFormatHost callbacks tie the standard curve
 * panel to the main window, and the On handlers let the owner veto Complete, Cancel and closing.
 */
#include "TfrmManulFormatToolbar.h"

#include "BlockCounters.h"
#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "PanelColour.h"
#include "SubjectIdValidator.h"
#include "SystemLocale.h"
#include "TBRBlockPanelList.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"
#include "TileStrip.h"
#include "UiRounding.h"
#include "WrappingLabel.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Pixel sizes for the bottom buttons: the gap between Complete and Cancel, and the least widths
// fitWidth allows.
constexpr int kButtonGap = 8;
constexpr int kClearAllWidth = 150;
constexpr int kPairButtonWidth = 90;

void setFontSize(QWidget* widget, int pointSize, bool bold)
{
    // Starts from the widget's own font, so only the size and weight change and the family stays.
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    widget->setFont(font);
}

// At least the default width, and as wide as the caption needs.
void fitWidth(QPushButton* button, int defaultWidth)
{
    // A caption that needs 170 pixels gives Clear All a width of 170; a shorter one keeps the
    // default of 150.
    button->setFixedWidth(std::max(defaultWidth, button->sizeHint().width()));
}

// The left edge that centres a width in the window as the toolbar does.
int centredLeft(int windowWidth, int width)
{
    // For a 400-pixel window and a 150-pixel control: 200 - 75 - 2 = 123. For a 91-pixel control,
    // 45.5 rounds half to even as 46, giving 152.
    return RoundHalfEven(windowWidth / 2.0) - RoundHalfEven(width / 2.0) - 2;
}
}

std::unique_ptr<TfrmManulFormatToolbar> TfrmManulFormatToolbar::Create(ManualFormatHost host)
{
    // Two steps: the constructor builds the controls, then FormCreate sets choices and layout on
    // them.
    std::unique_ptr<TfrmManulFormatToolbar> toolbar(new TfrmManulFormatToolbar(std::move(host)));
    toolbar->FormCreate();
    return toolbar;
}

// The host is taken by value and moved in; any of its members may be empty.
TfrmManulFormatToolbar::TfrmManulFormatToolbar(ManualFormatHost host) : m_host(std::move(host))
{
    setObjectName(QStringLiteral("frmManulFormatToolbar"));
    BuildControls();
}

TfrmManulFormatToolbar::~TfrmManulFormatToolbar()
{
    // The controls are torn down after this part of the window is gone: an
    // edit losing the focus then must not reach the handlers.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // The tiles outlive the window; it no longer follows their list.
    if (m_stdListWatch)
        UnwatchStdPanelList(m_stdListWatch);
    m_choice.Clear();
}

void TfrmManulFormatToolbar::FormCreate()
{
    // The mode and sample radios must be checked before SetupFormLayout runs, because it throws
    // when no mode is checked and the sample tiles throw when no sample radio is.
    InitialiseToolbar();
    SetupToolbarTexts();
    SetupFormLayout();
    // Runs after the layout, so a fixed criteria type replaces the sample radio chosen by
    // InitialiseToolbar.
    ShowFixedCriteria();
    // Whoever sets the curve type (the main window, a paste or New Test
    // making a data set), the standard tiles shown are the list's own.
    m_stdListWatch = WatchStdPanelList([this] { CurveTypeChanged(); });
    WriteControlsToFile(QStringLiteral("ManualFormat"), this, nullptr, true, false);
}

// ---- Initial choices ----

void TfrmManulFormatToolbar::InitialiseToolbar()
{
    // Both mode radios start at 9 points and not bold; SetModeFonts later enlarges the active one.
    for (QWidget* control : {static_cast<QWidget*>(rbStandards), static_cast<QWidget*>(rbSubjectSamples),
                             static_cast<QWidget*>(btnComplete)})
        setFontSize(control, 9, false);
    // The toolbar always opens in standards mode.
    CheckRadio(rbStandards);
    SetDefaultStandards();
    SetDefaultSamples();
    // No block is being placed any more: the options are free again.
    m_assigning = false;
    SetControlsEnabled(true);
}

void TfrmManulFormatToolbar::ResetToolbar()
{
    // Only resets the choices and the enabled state; the tiles are not rebuilt here.
    InitialiseToolbar();
}

void TfrmManulFormatToolbar::SetDefaultStandards()
{
    // The defaults are two standards per replicate set, placed vertically.
    CheckRadio(rbTwoStandards);
    CheckOrientation(rbVerticalO);
}

void TfrmManulFormatToolbar::SetDefaultSamples()
{
    TBronticaConfigManager* settings = GetConfigManager();
    // A configured fixed criteria type comes before the edition's default radio.
    if (settings->CriteriaFixed)
        CheckRadio(GetRadioButtonForCriteriaType(settings->FixedCriteriaType));
    else if (TBronticaConfigManager::IsCmvEdition())
        CheckRadio(rbCMVNonDilutedSample);
    else if (TBronticaConfigManager::IsKeystelEdition())
        CheckRadio(rbRVN520Undiluted);
    else
        CheckRadio(rbVialonTwoSample);
    CheckOrientation(rbVerticalO);
    // Forgets the user's own sample orientation, so SelectDefaultSampleOrientation may choose
    // again.
    m_userSampleOrientation = nullptr;
}

void TfrmManulFormatToolbar::CheckRadio(QRadioButton* radio)
{
    // Checking an auto-exclusive radio unchecks its siblings but emits no click, so click handlers
    // do not run.
    radio->setChecked(true);
}

void TfrmManulFormatToolbar::CheckOrientation(QRadioButton* radio)
{
    // While m_userAction is false, RememberUserOrientation ignores the change, so an orientation
    // set by program is never kept as the user's own.
    m_userAction = false;
    CheckRadio(radio);
    m_userAction = true;
}

// ---- Texts ----

void TfrmManulFormatToolbar::SetupToolbarTexts()
{
    setWindowTitle(TxtManualFormattingToolbar());
    SetControlText(grpOrientation, TxtStandardsOrientation());
    SetControlText(rbVialonTwoSample, TxtVialonNilAntigen());
    SetControlText(rbVialon3Sample, TxtVialonNilAntigenMitogen());
    SetControlText(rbOrrinSample, TxtKVRPlusNilTB1TB2());
    SetControlText(btnClearAll, TxtClearAllStandards());
    SetControlText(btnComplete, TxtComplete());
    SetControlText(lblHeader, TxtManualFormattingToolbar());
    SetControlText(rbStandards, TxtStandards());
    SetControlText(rbSubjectSamples, TxtSubjectSamples());
    SetControlText(rbVerticalO, TxtVertical());
    SetControlText(rbHorizontalO, TxtHorizontal());
    SetControlText(rbRandomO, TxtRandom());
    SetControlText(grpSampleType, TxtSampleType());
    SetControlText(grpCMVSampleType, TxtSampleType());
    SetControlText(grpItemToAssign, TxtItemToAssign());
    SetControlText(btnCancel, TxtCancel());

    // Texts of the other editions and of the standard curve, in English.
    SetControlText(lblStartingConcentration, TxtStartingConcentrationS1());
    SetControlText(grpStandardCurve, TxtStandardCurve());
    SetControlText(grpRVN520SampleType, TxtSampleDilution());
    // Caption getters are listed here and called in the loops below, so each caption is read when
    // the texts are set.
    const QList<QString (*)()> cmvCaptions = {TxtNilCMVMitogen, TxtNilCMVMitogenDilCMV,
                                                TxtNilDilutedCMVDilutedMitogen, TxtNilCMVMitogenDilutedCMV,
                                                TxtNilDilutedCMVMitogen};
    const QList<QString (*)()> dilutionCaptions = {TxtUndiluted,          TxtDilution1In10,
                                                     TxtDilution1In100,     TxtDilution1In10And1In100,
                                                     TxtUndilutedAnd1In10, TxtUndilutedAnd1In10And1In100};
    // Captions go by position in m_sampleRadios: positions 3 to 7 take the five CMV captions and 8
    // to 13 the six dilution captions, so that list must keep this order.
    for (int i = 0; i < cmvCaptions.size(); ++i)
        SetControlText(m_sampleRadios.at(3 + i).Radio, cmvCaptions.at(i)());
    for (int i = 0; i < dilutionCaptions.size(); ++i)
        SetControlText(m_sampleRadios.at(8 + i).Radio, dilutionCaptions.at(i)());
    txtSubjectID->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
    SetupToolbarModeTexts();
}

void TfrmManulFormatToolbar::SetupToolbarModeTexts()
{
    // The subject ID group gets its caption only in samples mode, the only mode that shows it.
    if (IsStandardsMode()) {
        SetControlText(lblVHOText, TxtSelectTheDataCellContaining());
        SetControlText(lblRandomOText, TxtSelectEachDataCellTo());
        SetControlText(grpOrientation, TxtStandardsOrientation());
        SetControlText(btnClearAll, TxtClearAllStandards());
    } else {
        SetControlText(lblVHOText, TxtSelectTheDataCellContaining176());
        SetControlText(lblRandomOText, TxtSelectEachDataCellTo177());
        SetControlText(grpOrientation, TxtSamplesOrientation());
        SetControlText(grpSubjectID, TxtSubjectID());
        SetControlText(btnClearAll, TxtClearAllSamples());
    }
    // Captions change the button widths and the header's wrapping, so the controls are centred
    // again.
    CentreControls();
}

// ---- Layout ----

void TfrmManulFormatToolbar::SetupFormLayout()
{
    // The samples height is the starting size; ShowStandardsLayout sets its own height for
    // standards mode.
    setFixedSize(kWidth, kSamplesHeight);
    // Both tile strips are built before either mode layout is shown, so switching modes later does
    // not need to build them.
    CreateAndDrawStandardBoxes();
    CreateAndDrawSampleBoxes();
    if (IsStandardsMode())
        ShowStandardsLayout();
    else if (IsSamplesMode())
        ShowSamplesLayout();
    else
        throw BronticaError(QStringLiteral("SetupFormLayout(): Standards or Samples not selected."));
    // Centred after the mode layout has set the texts and the window height.
    CentreControls();
}

void TfrmManulFormatToolbar::CentreControls()
{
    // The widths are fitted first, because the centring below measures them.
    fitWidth(btnClearAll, kClearAllWidth);
    fitWidth(btnComplete, kPairButtonWidth);
    fitWidth(btnCancel, kPairButtonWidth);
    const int windowWidth = width();
    // Complete and Cancel keep their gap and are centred as a pair.
    const int pairWidth = btnComplete->width() + kButtonGap + btnCancel->width();
    const int pairLeft = centredLeft(windowWidth, pairWidth);
    btnComplete->move(pairLeft, btnComplete->y());
    btnCancel->move(pairLeft + btnComplete->width() + kButtonGap, btnCancel->y());
    btnClearAll->move(centredLeft(windowWidth, btnClearAll->width()), btnClearAll->y());
    // The header wraps a caption too long for one line.
    const int headerWidth = windowWidth - 16;
    // The label's wrapped height for that width, so a long caption takes as many lines as it
    // needs.
    const int headerHeight = lblHeader->heightForWidth(headerWidth);
    lblHeader->setGeometry(centredLeft(windowWidth, headerWidth), 6, headerWidth, headerHeight);
    // The panel adds 10 pixels to the label's height: 6 above it and 4 below.
    pnlHeader->setFixedHeight(headerHeight + 10);
    lblVHOText->FitHeight();
    lblRandomOText->FitHeight();
}

void TfrmManulFormatToolbar::SetPanelColours()
{
    SetPanelColour(this, kPanelColour);
    // Only direct children are coloured, besides the window itself.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        SetPanelColour(child, kPanelColour);
}

void TfrmManulFormatToolbar::SetModeFonts(bool standards)
{
    // The active mode radio is 10 points and bold, the other 9 points and not bold.
    setFontSize(rbStandards, standards ? 10 : 9, standards);
    setFontSize(rbSubjectSamples, standards ? 9 : 10, !standards);
}

void TfrmManulFormatToolbar::MoveSharedPanels(QWidget* modePanel)
{
    // pnlOrientation and pnlSubjectID are shared by both mode panels: each one is taken out of the
    // other panel's layout before being added to this one.
    for (QWidget* shared : {pnlOrientation, pnlSubjectID}) {
        if (shared->parentWidget() != modePanel)
            shared->parentWidget()->layout()->removeWidget(shared);
    }
    // Each mode panel is expected to have a vertical box layout.
    auto* layout = static_cast<QVBoxLayout*>(modePanel->layout());
    // The orientation fills the panel, the subject ID sits at its bottom.
    layout->addWidget(pnlOrientation, 1);
    layout->addWidget(pnlSubjectID);
    pnlOrientation->show();
    pnlSubjectID->show();
}

void TfrmManulFormatToolbar::ShowStandardsLayout()
{
    SetPanelColours();
    SetModeFonts(true);
    const TBRBlockPanelList* standards = GetStdPanelList();
    // An 8-point curve (curve type 1) has more standard tiles and needs the taller window.
    setFixedHeight(standards->CurveType == 1 ? kEightStandardsHeight : kStandardsHeight);
    for (QWidget* hidden : {static_cast<QWidget*>(pnlSamples), static_cast<QWidget*>(pnlBoxLayoutSample),
                            static_cast<QWidget*>(grpNumberOfStandards), pnlStandardsSpacer, pnlStandardCurve,
                            static_cast<QWidget*>(grpSubjectID)})
        hidden->hide();
    // Texts are set before the shared panels move, and that call also recentres the buttons.
    SetupToolbarModeTexts();
    MoveSharedPanels(pnlStandards);
    pnlBoxLayoutStd->show();
    pnlStandards->show();
}

void TfrmManulFormatToolbar::ShowSamplesLayout()
{
    SetPanelColours();
    SetModeFonts(false);
    setFixedHeight(kSamplesHeight);
    for (QWidget* hidden : {static_cast<QWidget*>(pnlStandards), static_cast<QWidget*>(pnlBoxLayoutStd),
                            pnlStandardCurve})
        hidden->hide();
    SetupToolbarModeTexts();
    MoveSharedPanels(pnlSamples);
    grpSubjectID->show();
    pnlBoxLayoutSample->show();
    pnlSamples->show();
    // Exactly one sample type group is shown: Keystel takes precedence over CMV, so with both
    // flags set only the dilution group appears.
    const bool cmv = TBronticaConfigManager::IsCmvEdition();
    const bool keystel = TBronticaConfigManager::IsKeystelEdition();
    grpSampleType->setVisible(!cmv && !keystel);
    grpCMVSampleType->setVisible(cmv && !keystel);
    grpRVN520SampleType->setVisible(keystel);
}

// ---- Tiles ----

void TfrmManulFormatToolbar::CreateAndDrawStandardBoxes()
{
    // The strip reads the standards list's current size and curve type each time it is rebuilt.
    TBRBlockPanelList* standards = GetStdPanelList();
    // Looked up by position each time: the standards list is rebuilt when
    // the curve type changes.
    pnlBoxLayoutStd->SetTiles(
        standards->Count(), [](int i) { return GetStdPanelList()->GetPanel(i); }, TileStrip::Arrangement::Standards,
        standards->CurveType == 1);
    // New tiles start raised and enabled: give them the orientation's state.
    // A random block being placed goes on with the tile chosen for it.
    if (IsStandardsMode() && !(m_assigning && m_choice.KeepOn(*standards)))
        ReapplyOrientation();
    // Tiles are redrawn after the orientation has set their state.
    RefreshTiles();
}

void TfrmManulFormatToolbar::CurveTypeChanged()
{
    // Called by the list watch whenever the standards list changes; in standards mode the layout
    // is shown again so the height follows the curve type.
    CreateAndDrawStandardBoxes();
    if (IsStandardsMode())
        ShowStandardsLayout();
}

void TfrmManulFormatToolbar::CreateAndDrawSampleBoxes()
{
    // The first checked sample radio decides which list the sample tiles come from.
    const auto checked = std::find_if(m_sampleRadios.cbegin(), m_sampleRadios.cend(),
                                      [](const SampleRadio& sample) { return sample.Radio->isChecked(); });
    if (checked == m_sampleRadios.cend())
        throw BronticaError(QStringLiteral("CreateAndDrawSampleBoxes(): Error invalid Sample Type"));
    TBRBlockPanelList* list = GetListForCriteriaType(checked->CriteriaType);
    // Kept for the tile count and for GetCurrentPanelList in samples mode.
    m_sampleTileList = list;
    pnlBoxLayoutSample->SetTiles(
        list->Count(), [list](int i) { return list->GetPanel(i); }, TileStrip::Arrangement::Row, false);
    list->RecolourPanels();
    // The default orientation is chosen before it is applied, so a three-tube set starts
    // horizontal unless the user picked an orientation.
    SelectDefaultSampleOrientation();
    ReapplyOrientation();
}

void TfrmManulFormatToolbar::RefreshTiles()
{
    pnlBoxLayoutStd->Refresh();
    pnlBoxLayoutSample->Refresh();
}

int TfrmManulFormatToolbar::GetStandardTileCount() const
{
    return GetStdPanelList()->Count();
}

int TfrmManulFormatToolbar::GetSampleTileCount() const
{
    // 0 before any sample tiles have been built.
    return m_sampleTileList ? m_sampleTileList->Count() : 0;
}

TBRBlockPanelList* TfrmManulFormatToolbar::GetCurrentPanelList() const
{
    // Callers must check for null: in samples mode this is m_sampleTileList, which stays null
    // until the sample tiles are built.
    return IsStandardsMode() ? GetStdPanelList() : m_sampleTileList;
}

TBaseSelectBlockPanel* TfrmManulFormatToolbar::SelectedTile() const
{
    return m_choice.Selected();
}

void TfrmManulFormatToolbar::PanelClick(const TBaseSelectBlockPanel& tile)
{
    // A click with no current list does nothing.
    if (TBRBlockPanelList* list = GetCurrentPanelList())
        m_choice.PanelClick(*list, tile, IsRandomOrientation());
}

bool TfrmManulFormatToolbar::SelectNextAvailablePanel(const KTCellBlockBase* block)
{
    TBRBlockPanelList* list = GetCurrentPanelList();
    // With no list nothing is searched, but the tiles are redrawn either way.
    const bool found = list && m_choice.SelectNext(*list, block, IsRandomOrientation());
    RefreshTiles();
    return found;
}

// ---- Mode and orientation ----

bool TfrmManulFormatToolbar::IsStandardsMode() const
{
    return rbStandards->isChecked();
}

bool TfrmManulFormatToolbar::IsSamplesMode() const
{
    return rbSubjectSamples->isChecked();
}

bool TfrmManulFormatToolbar::IsVerticalOrientation() const
{
    return rbVerticalO->isChecked();
}

bool TfrmManulFormatToolbar::IsHorizontalOrientation() const
{
    return rbHorizontalO->isChecked();
}

bool TfrmManulFormatToolbar::IsRandomOrientation() const
{
    return rbRandomO->isChecked();
}

bool TfrmManulFormatToolbar::CanPlaceBlock(QString* message) const
{
    // true asks for a standards placement; CanPlaceSampleBlock passes false for a sample
    // placement.
    return m_choice.CanPlace(IsRandomOrientation(), true, message);
}

bool TfrmManulFormatToolbar::CanPlaceSampleBlock(QString* message) const
{
    return m_choice.CanPlace(IsRandomOrientation(), false, message);
}

void TfrmManulFormatToolbar::rbStandardsClick()
{
    // Going back to standards resets to vertical only when the user has not chosen a sample
    // orientation; a chosen one stays checked.
    if (!m_userSampleOrientation)
        CheckOrientation(rbVerticalO);
    ShowStandardsLayout();
    ReapplyOrientation();
}

void TfrmManulFormatToolbar::rbSubjectSamplesClick()
{
    ShowSamplesLayout();
    SelectDefaultSampleOrientation();
    ReapplyOrientation();
    // Each switch to samples proposes the next sample name as the subject ID.
    SetSubjectIDText(NextSampleName());
}

void TfrmManulFormatToolbar::SelectDefaultSampleOrientation()
{
    // A user-chosen orientation is kept, and defaults apply only in samples mode.
    if (m_userSampleOrientation || !IsSamplesMode())
        return;
    // The three-tube set is laid out along a row by default.
    CheckOrientation(rbVialon3Sample->isChecked() ? rbHorizontalO : rbVerticalO);
}

void TfrmManulFormatToolbar::RememberUserOrientation(QObject* sender)
{
    // Only the first orientation clicked by the user in samples mode is kept, because later clicks
    // find it already set. qobject_cast yields null for a sender that is not a radio.
    if (!m_userSampleOrientation && IsSamplesMode() && m_userAction)
        m_userSampleOrientation = qobject_cast<QRadioButton*>(sender);
}

void TfrmManulFormatToolbar::rbVerticalOClick(QObject* sender)
{
    // Vertical and horizontal share this handler: ReapplyOrientation also calls it for
    // rbHorizontalO.
    RememberUserOrientation(sender);
    // A fixed orientation places every tile at once.
    if (TBRBlockPanelList* list = GetCurrentPanelList())
        TileChoice::FixAll(*list);
    RefreshTiles();
}

void TfrmManulFormatToolbar::rbRandomOClick(QObject* sender)
{
    // A null sender only restarts random picking without remembering anything.
    if (sender)
        RememberUserOrientation(sender);
    if (TBRBlockPanelList* list = GetCurrentPanelList())
        m_choice.StartRandom(*list);
    RefreshTiles();
}

void TfrmManulFormatToolbar::ReapplyOrientation()
{
    // Saved and restored rather than set to true, so a caller that already had it false keeps it
    // false after this call.
    const bool userAction = m_userAction;
    m_userAction = false;
    // With no orientation radio checked, nothing is reapplied.
    if (rbHorizontalO->isChecked())
        rbVerticalOClick(rbHorizontalO);
    else if (rbVerticalO->isChecked())
        rbVerticalOClick(rbVerticalO);
    else if (rbRandomO->isChecked())
        rbRandomOClick(rbRandomO);
    m_userAction = userAction;
}

void TfrmManulFormatToolbar::SetAssigning(bool assigning)
{
    // Placing a block always switches to random orientation, and ending the placement leaves
    // random checked.
    CheckOrientation(rbRandomO);
    m_assigning = assigning;
    // The options stay disabled until the placement ends.
    SetControlsEnabled(!assigning);
}

void TfrmManulFormatToolbar::SetControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(grpOrientation), static_cast<QWidget*>(grpSampleType),
                             static_cast<QWidget*>(grpCMVSampleType), static_cast<QWidget*>(grpRVN520SampleType),
                             static_cast<QWidget*>(grpItemToAssign), static_cast<QWidget*>(btnClearAll)})
        control->setEnabled(enabled);
}

void TfrmManulFormatToolbar::ShowFixedCriteria()
{
    const TBronticaConfigManager* settings = GetConfigManager();
    // Without a fixed criteria type all three radios keep their visibility.
    if (!settings->CriteriaFixed)
        return;
    QRadioButton* kept = GetRadioButtonForCriteriaType(settings->FixedCriteriaType);
    CheckRadio(kept);
    // The kept radio takes the first place: the others give up theirs.
    for (QRadioButton* radio : {rbVialonTwoSample, rbVialon3Sample, rbOrrinSample})
        radio->setVisible(radio == kept);
}

QRadioButton* TfrmManulFormatToolbar::GetRadioButtonForCriteriaType(int criteriaType) const
{
    switch (criteriaType) {
    case 0:
        return rbVialonTwoSample;
    case 1:
        return rbVialon3Sample;
    case 2:
        return rbOrrinSample;
    default:
        throw BronticaError(QStringLiteral("GetRadioButtonForCriteriaType(): Invalid criteria type."));
    }
}

// ---- Subject ID and replicate count ----

void TfrmManulFormatToolbar::SetSubjectIDText(const QString& text)
{
    SetSubjectIdText(txtSubjectID, text);
}

QString TfrmManulFormatToolbar::GetSubjectIDText() const
{
    return txtSubjectID->text();
}

int TfrmManulFormatToolbar::GetNumberOfStandards() const
{
    // The two preset radios give 2 or 3; otherwise the typed count is used.
    if (rbTwoStandards->isChecked())
        return 2;
    if (rbThreeStandards->isChecked())
        return 3;
    bool ok = false;
    const int count = txtOtherStandardsNo->text().toInt(&ok);
    // Empty or non-numeric text raises, for example "'abc' is not a valid integer value".
    if (!ok)
        throw EConvertError(QLatin1Char('\'') + txtOtherStandardsNo->text() +
                            QStringLiteral("' is not a valid integer value"));
    return count;
}

void TfrmManulFormatToolbar::txtOtherStandardsNoExit()
{
    bool ok = false;
    const int count = txtOtherStandardsNo->text().toInt(&ok);
    // Invalid text and counts within the maximum are left alone; only a count above it is
    // replaced. With a maximum of 12, typing 20 shows the error and sets the text to "12".
    if (!ok || count <= GetMaxStandards())
        return;
    const QString maximum = QString::number(GetMaxStandards());
    ShowError(TxtYouHaveExceededTheMaximum() + maximum);
    txtOtherStandardsNo->setFocus();
    txtOtherStandardsNo->setText(maximum);
}

// ---- Buttons and closing ----

void TfrmManulFormatToolbar::btnClearAllClick()
{
    // The owner clears its blocks before the toolbar returns to its default choices.
    if (OnClearAll)
        OnClearAll(this);
    if (IsStandardsMode()) {
        SetDefaultStandards();
        // Clearing may remove every standard block, which frees both curve radios again.
        UpdateCurveTypeEnabled();
    } else {
        SetDefaultSamples();
    }
}

void TfrmManulFormatToolbar::btnCompleteClick()
{
    // Completing is refused while a block is still being placed.
    if (m_assigning) {
        ShowError(TxtAssigningTheStandardSampleIs());
        return;
    }
    bool allow = true;
    // The handler may set allow to false to keep the toolbar open.
    if (OnComplete)
        OnComplete(this, allow);
    if (allow)
        close();
}

void TfrmManulFormatToolbar::btnCancelClick()
{
    bool allow = true;
    // As with Complete: OnCancel may veto, and OnClose gets its own say afterwards.
    if (OnCancel)
        OnCancel(this, allow);
    if (allow)
        close();
}

void TfrmManulFormatToolbar::closeEvent(QCloseEvent* event)
{
    bool allow = true;
    // A failing handler keeps the window open.
    if (!GuardExceptions([this, &allow] {
            if (OnClose)
                OnClose(this, allow);
        }))
        allow = false;
    // An ignored close event leaves the window open.
    if (allow)
        event->accept();
    else
        event->ignore();
}

void TfrmManulFormatToolbar::showEvent(QShowEvent* event)
{
    // The base show comes first, so FormShow runs on a shown window.
    QWidget::showEvent(event);
    // An exception in FormShow is caught by the guard and does not leave the show event.
    GuardExceptions([this] { FormShow(); });
}

void TfrmManulFormatToolbar::FormShow()
{
    // Every show reloads the subject ID, the S1 concentration and the curve radios from the host.
    SetSubjectIDText(NextSampleName());
    const double top = m_host.TopStandardConc ? m_host.TopStandardConc() : 0.0;
    // Written in the system locale with up to 15 significant digits, for example 12.5 as "12,5"
    // where the locale's decimal separator is a comma; txtS1Exit reads it back in the same locale.
    txtS1->setText(SystemLocale::current().toString(top, 'g', 15));
    const int curveType = HostCurveType();
    // Copies of the main window's radios, not the user's choice.
    const QSignalBlocker block4(rb4PointCurve);
    const QSignalBlocker block8(rb8PointCurve);
    // Exclusivity is switched off for a moment, because an exclusive radio cannot be unchecked:
    // with curve type -1 both radios end up unchecked.
    rb4PointCurve->setAutoExclusive(false);
    rb8PointCurve->setAutoExclusive(false);
    rb4PointCurve->setChecked(curveType == 0);
    rb8PointCurve->setChecked(curveType == 1);
    rb4PointCurve->setAutoExclusive(true);
    rb8PointCurve->setAutoExclusive(true);
}

void TfrmManulFormatToolbar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only on becoming active, so changes made in the main window while the toolbar was inactive
    // are reflected.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        GuardExceptions([this] { UpdateCurveTypeEnabled(); });
}

// ---- Standard curve panel ----

int TfrmManulFormatToolbar::HostCurveType() const
{
    // -1 when the host gives no callback.
    return m_host.CheckedCurveType ? m_host.CheckedCurveType() : -1;
}

void TfrmManulFormatToolbar::UpdateCurveTypeEnabled()
{
    // A missing callback counts as no standard blocks.
    const bool noStandards = !m_host.HasStandardBlocks || !m_host.HasStandardBlocks();
    const int curveType = HostCurveType();
    // With standard blocks and host curve type 0, only the 4-point radio can be used; with no
    // standard blocks both can.
    rb4PointCurve->setEnabled(noStandards || curveType == 0);
    rb8PointCurve->setEnabled(noStandards || curveType == 1);
}

void TfrmManulFormatToolbar::rb4PointCurveClick()
{
    // Acts only while shown and only when the host is on the other curve type, here switching from
    // 8-point (1) to 4-point.
    if (!isVisible() || HostCurveType() != 1)
        return;
    // Complete stays disabled until txtS1Exit accepts a new top concentration for the new curve.
    btnComplete->setEnabled(false);
    txtS1->clear();
    ShowError(TxtPleaseEnterANewValue());
    if (m_host.SetCurveType)
        m_host.SetCurveType(0);
}

void TfrmManulFormatToolbar::rb8PointCurveClick()
{
    // The same as the 4-point handler, for switching from 4-point (0) to 8-point.
    if (!isVisible() || HostCurveType() != 0)
        return;
    btnComplete->setEnabled(false);
    txtS1->clear();
    ShowError(TxtPleaseEnterANewValue());
    if (m_host.SetCurveType)
        m_host.SetCurveType(1);
}

void TfrmManulFormatToolbar::txtS1Exit()
{
    bool ok = false;
    // Parsed in the system locale, the same one FormShow writes with.
    const double concentration = SystemLocale::current().toDouble(txtS1->text(), &ok);
    // Invalid text raises, so the host keeps its old concentration and Complete stays disabled.
    if (!ok)
        throw EConvertError(QLatin1Char('\'') + txtS1->text() + QStringLiteral("' is not a valid floating point value"));
    if (m_host.SetTopStandardConc)
        m_host.SetTopStandardConc(concentration);
    // Complete is enabled again only after a concentration has been read successfully.
    btnComplete->setEnabled(true);
}
