// Building the controls of the manual format toolbar.
#include "TfrmManulFormatToolbar.h"

#include "GuardedSlot.h"
#include "SubjectIdValidator.h"
#include "SubjectNameRule.h"
#include "TileStrip.h"
#include "WrappingLabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Ten pixels: the height of each spacer panel and the gap above the subject ID group.
constexpr int kSpacerHeight = 10;
// The button panel's fixed height; the second row of buttons ends at 40 + 27 = 67, inside these 72
// pixels.
constexpr int kButtonsHeight = 72;
constexpr int kButtonHeight = 27;

// Sets the object name and hands back the same pointer with its own type, so a widget is made,
// named and stored in one expression, and can later be found under that name with findChild.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A bare child widget; the caller gives it its layout, if it needs one.
QWidget* panel(QWidget* parent, const char* name)
{
    return named(new QWidget(parent), name);
}

// A blank panel of fixed height that only takes up vertical room in whichever layout holds it.
QWidget* spacer(QWidget* parent, const char* name)
{
    QWidget* widget = panel(parent, name);
    widget->setFixedHeight(kSpacerHeight);
    return widget;
}

// A panel holding one group box edge to edge with a small margin.
QVBoxLayout* panelLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    // Six pixels left and right keep the group box off the window's edges; there is no top or
    // bottom margin, since spacer panels make the vertical gaps.
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(0);
    return layout;
}

// A panel that moves between the standards and the samples panel, which
// give it its margins.
QVBoxLayout* sharedPanelLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The layout inside a group box: the radios close together.
QVBoxLayout* groupLayout(QGroupBox* group)
{
    auto* layout = new QVBoxLayout(group);
    // Small margins and two pixels between rows keep the radios of a group close together in the
    // narrow window.
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    return layout;
}

WrappingLabel* hintLabel(QWidget* parent, const char* name)
{
    auto* label = named(new WrappingLabel(parent), name);
    // The 18-pixel indent sets the hint text in from the left edge, so it reads as belonging to
    // the radio above it.
    label->setIndent(18);
    // A hint, smaller than the choices it explains.
    QFont font = label->font();
    font.setPointSize(8);
    label->setFont(font);
    return label;
}
}

void TfrmManulFormatToolbar::BuildControls()
{
    // A tool window kept above the others, with only a title bar and a close box; this hint and
    // setFixedSize together keep it from being resized.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Starts at the samples height, 280 by 575.
    setFixedSize(kWidth, kSamplesHeight);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The panels stack top to bottom in this order, with no margins or spacing between them;
    // spacer panels make the gaps.
    root->addWidget(BuildHeader());
    root->addWidget(BuildItemToAssign());
    pnlSpacer1 = spacer(this, "pnlSpacer1");
    root->addWidget(pnlSpacer1);
    root->addWidget(BuildStandardCurve());
    // Both mode panels take stretch 1, so whichever is visible takes the height left over; a
    // hidden widget takes no room in a QVBoxLayout.
    root->addWidget(BuildStandardsPanel(), 1);
    root->addWidget(BuildSamplesPanel(), 1);
    root->addWidget(BuildButtons());
    // The second and third spacers of the form are not used by either layout.
    pnlSpacer2 = spacer(this, "pnlSpacer2");
    pnlSpacer3 = spacer(this, "pnlSpacer3");
    pnlSpacer2->hide();
    pnlSpacer3->hide();

    // The shared panels start in the samples panel; each layout moves them.
    BuildOrientation();
    BuildSubjectID();
    // The cast relies on BuildSamplesPanel having given pnlSamples a QVBoxLayout, so this step
    // must come after that call.
    auto* samples = static_cast<QVBoxLayout*>(pnlSamples->layout());
    // Stretch 1 lets the orientation panel take the samples panel's spare height.
    samples->addWidget(pnlOrientation, 1);
    samples->addWidget(pnlSubjectID);
    // Connecting comes last because it walks m_sampleRadios and the two tile strips, which exist
    // only once every panel is built.
    ConnectHandlers();
}

QWidget* TfrmManulFormatToolbar::BuildHeader()
{
    pnlHeader = panel(this, "pnlHeader");
    lblHeader = named(new QLabel(pnlHeader), "lblHeader");
    // Word wrap lets a long header caption break onto further lines within the 280-pixel width.
    lblHeader->setWordWrap(true);
    lblHeader->setAlignment(Qt::AlignCenter);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    lblHeader->setFont(bold);
    return pnlHeader;
}

QWidget* TfrmManulFormatToolbar::BuildItemToAssign()
{
    pnlItemToAssign = panel(this, "pnlItemToAssign");
    grpItemToAssign = named(new QGroupBox(pnlItemToAssign), "grpItemToAssign");
    rbStandards = named(new QRadioButton(grpItemToAssign), "rbStandards");
    rbSubjectSamples = named(new QRadioButton(grpItemToAssign), "rbSubjectSamples");
    auto* items = groupLayout(grpItemToAssign);
    items->addWidget(rbStandards);
    items->addWidget(rbSubjectSamples);
    panelLayout(pnlItemToAssign)->addWidget(grpItemToAssign);
    return pnlItemToAssign;
}

QWidget* TfrmManulFormatToolbar::BuildStandardsPanel()
{
    pnlStandards = panel(this, "pnlStandards");
    grpNumberOfStandards = named(new QGroupBox(pnlStandards), "grpNumberOfStandards");
    grpNumberOfStandards->setTitle(QStringLiteral("Number of Standard Replicates"));
    rbTwoStandards = named(new QRadioButton(QStringLiteral("2"), grpNumberOfStandards), "rbTwoStandards");
    rbThreeStandards = named(new QRadioButton(QStringLiteral("3"), grpNumberOfStandards), "rbThreeStandards");
    rbOther = named(new QRadioButton(QStringLiteral("Other"), grpNumberOfStandards), "rbOther");
    txtOtherStandardsNo = named(new QLineEdit(grpNumberOfStandards), "txtOtherStandardsNo");
    // A whole number of replicates; the maximum is checked on each change.
    txtOtherStandardsNo->setValidator(new QIntValidator(0, 999, txtOtherStandardsNo));
    txtOtherStandardsNo->setFixedWidth(40);
    // The two count radios, Other and its edit box sit on one row.
    auto* counts = new QHBoxLayout(grpNumberOfStandards);
    counts->addWidget(rbTwoStandards);
    counts->addWidget(rbThreeStandards);
    counts->addWidget(rbOther);
    counts->addWidget(txtOtherStandardsNo);
    pnlStandardsSpacer = spacer(pnlStandards, "pnlStandardsSpacer");
    // Neither layout offers the replicate count.
    grpNumberOfStandards->hide();
    pnlStandardsSpacer->hide();

    QVBoxLayout* layout = panelLayout(pnlStandards);
    layout->addWidget(grpNumberOfStandards);
    layout->addWidget(pnlStandardsSpacer);
    return pnlStandards;
}

QWidget* TfrmManulFormatToolbar::BuildSamplesPanel()
{
    pnlSamples = panel(this, "pnlSamples");
    QVBoxLayout* layout = panelLayout(pnlSamples);

    struct RadioSpec
    {
        const char* Name;
        int CriteriaType;
    };
    // Builds one group box of sample radios, adds it to the samples panel and appends each radio
    // with its criteria type to m_sampleRadios. The order is the order given, so indices in the
    // list follow the build order across all three groups.
    auto group = [this, layout](const char* name, std::initializer_list<RadioSpec> radios) {
        auto* box = named(new QGroupBox(pnlSamples), name);
        auto* boxLayout = groupLayout(box);
        for (const RadioSpec& spec : radios) {
            auto* radio = named(new QRadioButton(box), spec.Name);
            boxLayout->addWidget(radio);
            m_sampleRadios.append({radio, spec.CriteriaType});
        }
        layout->addWidget(box);
        return box;
    };
    grpSampleType = group("grpSampleType",
                          {{"rbVialonTwoSample", 0}, {"rbVialon3Sample", 1}, {"rbOrrinSample", 2}});
    grpCMVSampleType = group("grpCMVSampleType",
                             {{"rbCMVNonDilutedSample", 3},
                              {"rbCMVPossiblyDilutedSample", 4},
                              {"rbCMVDilutedSample", 5},
                              {"rbCMVPossiblyDilutedCMVSample", 6},
                              {"rbCMVDilutedCMVSample", 7}});
    // The criteria types here start at 9, not 8; each radio keeps the type listed beside it,
    // whatever its index in the list.
    grpRVN520SampleType = group("grpRVN520SampleType",
                                {{"rbRVN520Undiluted", 9},
                                 {"rbRVN520Diluted10", 10},
                                 {"rbRVN520Diluted100", 11},
                                 {"rbRVN520Diluted10And100", 12},
                                 {"rbRVN520Undiluted10", 13},
                                 {"rbRVN520Undiluted10And100", 14}});
    // The named members are read back by list index: 0 to 2 are the sample types and 3 to 7 the
    // CMV sets. So index 8 is the first RVN520 radio, whose criteria type is 9.
    rbVialonTwoSample = m_sampleRadios.at(0).Radio;
    rbVialon3Sample = m_sampleRadios.at(1).Radio;
    rbOrrinSample = m_sampleRadios.at(2).Radio;
    rbCMVNonDilutedSample = m_sampleRadios.at(3).Radio;
    rbRVN520Undiluted = m_sampleRadios.at(8).Radio;

    // The samples spacer follows the three groups; BuildControls appends the shared panels after
    // it.
    pnlSamplesSpacer = spacer(pnlSamples, "pnlSamplesSpacer");
    layout->addWidget(pnlSamplesSpacer);
    return pnlSamples;
}

QWidget* TfrmManulFormatToolbar::BuildOrientation()
{
    pnlOrientation = panel(this, "pnlOrientation");
    grpOrientation = named(new QGroupBox(pnlOrientation), "grpOrientation");
    rbVerticalO = named(new QRadioButton(grpOrientation), "rbVerticalO");
    rbHorizontalO = named(new QRadioButton(grpOrientation), "rbHorizontalO");
    rbRandomO = named(new QRadioButton(grpOrientation), "rbRandomO");
    lblVHOText = hintLabel(grpOrientation, "lblVHOText");
    lblRandomOText = hintLabel(grpOrientation, "lblRandomOText");
    pnlBoxLayoutStd = named(new TileStrip(grpOrientation), "pnlBoxLayoutStd");
    pnlBoxLayoutSample = named(new TileStrip(grpOrientation), "pnlBoxLayoutSample");

    auto* layout = groupLayout(grpOrientation);
    layout->addWidget(rbVerticalO);
    layout->addWidget(rbHorizontalO);
    layout->addWidget(lblVHOText);
    layout->addWidget(rbRandomO);
    layout->addWidget(lblRandomOText);
    // The stretch sits between the hints and the tile strips, so spare height opens above the
    // strips and they stay at the bottom of the group.
    layout->addStretch(1);
    layout->addWidget(pnlBoxLayoutStd);
    layout->addWidget(pnlBoxLayoutSample);
    sharedPanelLayout(pnlOrientation)->addWidget(grpOrientation);
    return pnlOrientation;
}

QWidget* TfrmManulFormatToolbar::BuildSubjectID()
{
    pnlSubjectID = panel(this, "pnlSubjectID");
    grpSubjectID = named(new QGroupBox(pnlSubjectID), "grpSubjectID");
    txtSubjectID = named(new QLineEdit(grpSubjectID), "txtSubjectID");
    // No more than the subject name dialog takes.
    RefuseIllegalSubjectIdCharacters(txtSubjectID, SubjectNameRule::kMaxLength);
    auto* layout = groupLayout(grpSubjectID);
    layout->addWidget(txtSubjectID);
    auto* outer = sharedPanelLayout(pnlSubjectID);
    // The 10-pixel top margin makes the gap above the subject ID group that a spacer panel makes
    // elsewhere.
    outer->setContentsMargins(0, kSpacerHeight, 0, 0);
    outer->addWidget(grpSubjectID);
    return pnlSubjectID;
}

QWidget* TfrmManulFormatToolbar::BuildStandardCurve()
{
    pnlStandardCurve = panel(this, "pnlStandardCurve");
    grpStandardCurve = named(new QGroupBox(pnlStandardCurve), "grpStandardCurve");
    rb4PointCurve = named(new QRadioButton(QStringLiteral("4-Point"), grpStandardCurve), "rb4PointCurve");
    rb8PointCurve = named(new QRadioButton(QStringLiteral("8-Point"), grpStandardCurve), "rb8PointCurve");
    lblStartingConcentration = named(new QLabel(grpStandardCurve), "lblStartingConcentration");
    txtS1 = named(new QLineEdit(grpStandardCurve), "txtS1");
    auto* layout = groupLayout(grpStandardCurve);
    auto* radios = new QHBoxLayout;
    radios->addWidget(rb4PointCurve);
    radios->addWidget(rb8PointCurve);
    layout->addLayout(radios);
    layout->addWidget(lblStartingConcentration);
    layout->addWidget(txtS1);
    panelLayout(pnlStandardCurve)->addWidget(grpStandardCurve);
    // Neither layout offers the standard curve panel.
    pnlStandardCurve->hide();
    return pnlStandardCurve;
}

QWidget* TfrmManulFormatToolbar::BuildButtons()
{
    pnlButtons = panel(this, "pnlButtons");
    pnlButtons->setFixedHeight(kButtonsHeight);
    btnClearAll = named(new QPushButton(pnlButtons), "btnClearAll");
    btnComplete = named(new QPushButton(pnlButtons), "btnComplete");
    btnCancel = named(new QPushButton(pnlButtons), "btnCancel");
    // All three buttons get the same height, and none acts as an auto-default button.
    for (QPushButton* button : {btnClearAll, btnComplete, btnCancel}) {
        button->setFixedHeight(kButtonHeight);
        button->setAutoDefault(false);
    }
    // pnlButtons has no layout, so these positions hold as set: Clear All alone on a first row at
    // y 8, and Complete and Cancel sharing a second row at y 40. Every x is left at 0 here.
    btnClearAll->move(0, 8);
    btnComplete->move(0, 40);
    btnCancel->move(0, 40);
    return pnlButtons;
}

void TfrmManulFormatToolbar::ConnectHandlers()
{
    // Checking a radio, by the user or by program, runs its handler as a
    // click does; a radio that was checked already runs nothing.
    auto onCheck = [this](QRadioButton* radio, std::function<void()> handler) {
        connect(radio, &QRadioButton::toggled, this, [handler = std::move(handler)](bool on) {
            // Each switch within a group emits toggled twice: false for the radio unchecked and
            // true for the one checked. Only the true call runs, so one switch runs exactly one
            // handler.
            if (on)
                GuardExceptions(handler);
        });
    };
    onCheck(rbStandards, [this] { rbStandardsClick(); });
    onCheck(rbSubjectSamples, [this] { rbSubjectSamplesClick(); });
    // One handler serves both vertical and horizontal orientation; the radio passed as sender
    // tells them apart.
    onCheck(rbVerticalO, [this] { rbVerticalOClick(rbVerticalO); });
    onCheck(rbHorizontalO, [this] { rbVerticalOClick(rbHorizontalO); });
    onCheck(rbRandomO, [this] { rbRandomOClick(rbRandomO); });
    // Every sample radio, whatever its group, makes the sample tiles of the newly checked set
    // show.
    for (const SampleRadio& sample : m_sampleRadios)
        onCheck(sample.Radio, [this] { CreateAndDrawSampleBoxes(); });
    onCheck(rb4PointCurve, [this] { rb4PointCurveClick(); });
    onCheck(rb8PointCurve, [this] { rb8PointCurveClick(); });

    connect(btnClearAll, &QPushButton::clicked, this, GuardedSlot([this] { btnClearAllClick(); }));
    connect(btnComplete, &QPushButton::clicked, this, GuardedSlot([this] { btnCompleteClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot([this] { btnCancelClick(); }));
    connect(txtS1, &QLineEdit::editingFinished, this, GuardedSlot([this] { txtS1Exit(); }));
    // textEdited fires only on the user's typing, not on setText, so every keystroke checks the
    // count. editingFinished adds Return and leaving the field, and is emitted only when the
    // validator accepts the text.
    connect(txtOtherStandardsNo, &QLineEdit::textEdited, this, GuardedSlot([this] { txtOtherStandardsNoExit(); }));
    connect(txtOtherStandardsNo, &QLineEdit::editingFinished, this,
            GuardedSlot([this] { txtOtherStandardsNoExit(); }));
    // A tile click reaches the toolbar through its strip, whichever tile
    // the list holds at that place by then.
    for (TileStrip* strip : {pnlBoxLayoutStd, pnlBoxLayoutSample}) {
        // The callback receives the tile itself, while the TileClicked signal carries no tile and
        // only brings a refresh of the tiles.
        strip->OnTileClick = [this](TBaseSelectBlockPanel& tile) { PanelClick(tile); };
        connect(strip, &TileStrip::TileClicked, this, [this] { RefreshTiles(); });
    }
}
