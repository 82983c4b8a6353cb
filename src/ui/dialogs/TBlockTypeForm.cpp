/*
 * Builds the block type dialog and runs it for one block. ExecuteBlockType enables the allowed
 * types, then one of two set-up paths picks the visible choices, the checked type and the first
 * ID. Checking Standards or Test data, by program or by the user, runs stdRbClick, whose first run
 * fills the ID with the next name of that kind; ExecuteBlockType resets that state after set-up.
 * On OK the block is named from the ID edit, the standard or sample counter advances, and the
 * checked radio gives the result.
 */
#include "TBlockTypeForm.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "DialogPlacement.h"
#include "GuardedSlot.h"
#include "KTCellBlockBase.h"
#include "ModalRunner.h"
#include "SubjectIdValidator.h"
#include "TTranslationFrm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The program's own captions of the calculator-mode choices.
QString setAsNoSample()
{
    return QStringLiteral("Set as \"No Sample\"");
}

QString setAsSample()
{
    return QStringLiteral("Set as \"Sample\"");
}

// A block of one well: a start and no second well.
bool isSingleWell(const KTCellBlockBase& block)
{
    return block.HasStart() && !block.HasStartAndEnd();
}
}

std::unique_ptr<TBlockTypeForm> TBlockTypeForm::Create()
{
    std::unique_ptr<TBlockTypeForm> form(new TBlockTypeForm());
    form->FormCreate();
    return form;
}

TBlockTypeForm::TBlockTypeForm()
{
    setObjectName(QStringLiteral("BlockTypeForm"));
    BuildControls();
}

void TBlockTypeForm::BuildControls()
{
    // Unlike the click-action dialog it is not kept on top, and it can be resized through the size
    // grip.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto makeRadio = [this](const char* name) {
        auto* radio = new QRadioButton(GroupBox1);
        radio->setObjectName(QString::fromLatin1(name));
        return radio;
    };
    stdRb = makeRadio("stdRb");
    testDataRb = makeRadio("testDataRb");
    noSampleRb = makeRadio("noSampleRb");
    sampleRb = makeRadio("sampleRb");
    // One group, so that one of the four is checked at a time.
    auto* types = new QButtonGroup(this);
    for (QRadioButton* radio : {stdRb, testDataRb, noSampleRb, sampleRb})
        types->addButton(radio);
    // Checked before the toggled handlers are connected, so no handler runs for it; normal mode
    // with test data allowed keeps it without a toggle.
    testDataRb->setChecked(true);

    idEd = new QLineEdit(GroupBox1);
    idEd->setObjectName(QStringLiteral("idEd"));
    // Stays only when normal mode allows neither kind; every other set-up path replaces it.
    idEd->setText(QStringLiteral("Id Of Subject"));
    // No length limit here; only '>' and '^' are refused.
    RefuseIllegalSubjectIdCharacters(idEd);
    cbNoSample = new QCheckBox(GroupBox1);
    cbNoSample->setObjectName(QStringLiteral("cbNoSample"));
    cbNoSample->hide();

    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(cbNoSample);
    for (QRadioButton* radio : {stdRb, testDataRb, noSampleRb, sampleRb})
        groupLayout->addWidget(radio);
    groupLayout->addWidget(idEd);

    buttonPa = new QWidget(this);
    buttonPa->setObjectName(QStringLiteral("buttonPa"));
    okPb = new QPushButton(buttonPa);
    okPb->setObjectName(QStringLiteral("okPb"));
    okPb->setDefault(true);
    cancelPb = new QPushButton(buttonPa);
    cancelPb->setObjectName(QStringLiteral("cancelPb"));
    auto* buttons = new QHBoxLayout(buttonPa);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(okPb);
    buttons->addWidget(cancelPb);

    auto* root = new QVBoxLayout(this);
    root->addWidget(GroupBox1, 1);
    root->addWidget(buttonPa);
    setMinimumWidth(230);

    // Checking a type by program runs its handler as a click does.
    connect(stdRb, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            GuardExceptions([this] { stdRbClick(); });
    });
    connect(testDataRb, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            GuardExceptions([this] { stdRbClick(); });
    });
    connect(noSampleRb, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            GuardExceptions([this] { noSampleRbClick(); });
    });
    // OK accepts without checking the ID; ExecuteBlockType reads the controls after the dialog
    // closes.
    connect(okPb, &QPushButton::clicked, this, GuardedSlot([this] { accept(); }));
    connect(cancelPb, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TBlockTypeForm::FormCreate()
{
    SetControlText(stdRb, TxtStandards());
    SetControlText(testDataRb, TxtTestData());
    SetControlText(noSampleRb, setAsNoSample());
    SetControlText(cbNoSample, setAsNoSample());
    SetControlText(sampleRb, setAsSample());
    SetControlText(GroupBox1, TxtTypeOfBlock());
    SetControlText(okPb, TxtOK());
    SetControlText(cancelPb, TxtCancel());
    setWindowTitle(TxtTypeOfBlock());
    idEd->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
}

int TBlockTypeForm::CheckedResult() const
{
    if (sampleRb->isChecked())
        return Sample;
    if (noSampleRb->isChecked())
        return NoSample;
    if (testDataRb->isChecked())
        return TestData;
    if (stdRb->isChecked())
        return Standard;
    return Cancelled;
}

void TBlockTypeForm::stdRbClick()
{
    // Example: in normal mode with test data preferred, the user clicks Standards. m_firstChoice
    // is 0, so the ID becomes the next standard name. Clicking Test data afterwards finds 1 and
    // empties the ID.
    if (m_firstChoice == 0) {
        SetSubjectIdText(idEd, stdRb->isChecked() ? NextStandardName() : NextSampleName());
        m_firstChoice = 1;
    } else {
        idEd->clear();
    }
    idEd->setEnabled(true);
}

void TBlockTypeForm::noSampleRbClick()
{
    idEd->setEnabled(false);
}

namespace {
void setUpNormalMode(TBlockTypeForm& form, bool preferStandard, bool allowTestData, bool allowStandard)
{
    form.noSampleRb->hide();
    form.sampleRb->hide();
    // Standards wins only when it is preferred and allowed; otherwise test data comes first, then
    // standards.
    if (preferStandard && allowStandard) {
        SetSubjectIdText(form.idEd, NextStandardName());
        // This check runs stdRbClick, which fills the ID again with NextStandardName and sets the
        // first choice to 1.
        form.stdRb->setChecked(true);
    } else if (allowTestData) {
        SetSubjectIdText(form.idEd, NextSampleName());
        form.testDataRb->setChecked(true);
    } else if (allowStandard) {
        SetSubjectIdText(form.idEd, NextStandardName());
        form.stdRb->setChecked(true);
    }
}

void setUpCalculatorMode(TBlockTypeForm& form, const KTCellBlockBase& block, bool preferStandard,
                         bool allowStandard)
{
    // Test data is not offered here, and standards only for a block with a second well. The ID is
    // editable only when standards can be chosen.
    form.testDataRb->setEnabled(false);
    form.stdRb->setEnabled(allowStandard && !isSingleWell(block));
    form.idEd->setEnabled(form.stdRb->isEnabled());
    SetSubjectIdText(form.idEd, form.stdRb->isEnabled() ? NextStandardName() : QString());
    if (preferStandard && form.stdRb->isEnabled())
        form.stdRb->setChecked(true);
    else
        form.sampleRb->setChecked(true);
}
}

int ExecuteBlockType(KTCellBlockBase& block, bool preferStandard, bool notCmiMode, bool allowTestData,
                     bool allowStandard)
{
    std::unique_ptr<TBlockTypeForm> form = TBlockTypeForm::Create();
    // Set before the mode set-up, which in calculator mode overrides both.
    form->testDataRb->setEnabled(allowTestData);
    form->stdRb->setEnabled(allowStandard);
    if (notCmiMode)
        setUpNormalMode(*form, preferStandard, allowTestData, allowStandard);
    else
        setUpCalculatorMode(*form, block, preferStandard, allowStandard);
    // The set-up above may have run stdRbClick and set the first choice to 1. Without this reset,
    // the user's first switch would empty the ID instead of filling it.
    form->ResetFirstChoice();
    PlaceButtonUnderPointer(*form, *form->okPb);
    if (ShowModal(*form) != QDialog::Accepted)
        return TBlockTypeForm::Cancelled;

    const bool standard = form->stdRb->isChecked();
    // The ID is taken as it stands, empty in calculator mode when standards are not possible. The
    // standard flag comes from Standards alone, so Sample and No sample name the block as not a
    // standard.
    block.SetName(form->idEd->text(), standard);
    if (standard)
        IncStandardCounter();
    else
        IncSampleCounter();
    return form->CheckedResult();
}
