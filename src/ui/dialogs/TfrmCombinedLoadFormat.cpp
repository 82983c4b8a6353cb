/*
 * Lets the user pick one criteria type from three radios and, in export mode, also a clipboard or
 * file destination. Create builds the controls, and FormCreate checks the first criteria radio and
 * the clipboard, hides the destination group, sets the texts and tags each criteria radio with its
 * type in the "Tag" property. SetLoadFormatData reads those tags to enable radios against a data
 * set and checks the first enabled one; GetCriteriaType maps the checked radio back to 0, 1 or 2.
 * The destination clicks and reject write the global ExportPreset, which ExecuteExportSelection
 * reads later.
 */
#include "TfrmCombinedLoadFormat.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "GuardedSlot.h"
#include "TBronticaCombinedData.h"
#include "TfrmExportSelection.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The three-tube default layout fills its plate columns in threes.
constexpr int kThreeTubeColumnStep = 3;
}

std::unique_ptr<TfrmCombinedLoadFormat> TfrmCombinedLoadFormat::Create()
{
    std::unique_ptr<TfrmCombinedLoadFormat> form(new TfrmCombinedLoadFormat());
    form->FormCreate();
    return form;
}

TfrmCombinedLoadFormat::TfrmCombinedLoadFormat()
{
    setObjectName(QStringLiteral("frmCombinedLoadFormat"));
    BuildControls();
}

void TfrmCombinedLoadFormat::BuildControls()
{
    // A dialog border with an empty caption.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());

    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    grpLoadDefaultFormat = new QGroupBox(pnlMain);
    grpLoadDefaultFormat->setObjectName(QStringLiteral("grpLoadDefaultFormat"));
    // Every radio gets an object name so that it can be found by that name.
    auto makeRadio = [](QWidget* parent, const char* name) {
        auto* radio = new QRadioButton(parent);
        radio->setObjectName(QString::fromLatin1(name));
        return radio;
    };
    rbVialonTwoSample = makeRadio(grpLoadDefaultFormat, "rbVialonTwoSample");
    rbVialon3Sample = makeRadio(grpLoadDefaultFormat, "rbVialon3Sample");
    rbOrrinSample = makeRadio(grpLoadDefaultFormat, "rbOrrinSample");
    auto* criteria = new QVBoxLayout(grpLoadDefaultFormat);
    // Layout order is criteria order, the same order m_criteriaRadios uses.
    for (QRadioButton* radio : {rbVialonTwoSample, rbVialon3Sample, rbOrrinSample})
        criteria->addWidget(radio);

    grpExportSelection = new QGroupBox(pnlMain);
    grpExportSelection->setObjectName(QStringLiteral("grpExportSelection"));
    rbClipboardExport = makeRadio(grpExportSelection, "rbClipboardExport");
    rbFileExport = makeRadio(grpExportSelection, "rbFileExport");
    auto* destinations = new QVBoxLayout(grpExportSelection);
    destinations->addWidget(rbClipboardExport);
    destinations->addWidget(rbFileExport);

    auto* main = new QVBoxLayout(pnlMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(grpLoadDefaultFormat);
    main->addWidget(grpExportSelection);

    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    btnOk = new QPushButton(pnlButtons);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlMain);
    root->addWidget(pnlButtons);
    // The window grows and shrinks with the groups shown.
    root->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(300);

    // These are click signals, so a radio checked by program does not change ExportPreset; only
    // the user's click does.
    connect(rbClipboardExport, &QRadioButton::clicked, this, GuardedSlot([this] { rbClipboardExportClick(); }));
    connect(rbFileExport, &QRadioButton::clicked, this, GuardedSlot([this] { rbFileExportClick(); }));
    connect(btnOk, &QPushButton::clicked, this, GuardedSlot([this] { accept(); }));
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TfrmCombinedLoadFormat::FormCreate()
{
    // Checked by program, so no click handler runs: ExportPreset is left to
    // the export mode.
    rbVialonTwoSample->setChecked(true);
    rbClipboardExport->setChecked(true);
    // Turning export mode off only hides the group; ExportPreset is written only when the mode is
    // turned on.
    SetExportMode(false);
    SetupTexts();
    // Filled after SetupTexts has tagged the radios; SetLoadFormatData walks this list in order to
    // check the first enabled type.
    m_criteriaRadios = {rbVialonTwoSample, rbVialon3Sample, rbOrrinSample};
    WriteControlsToFile(QStringLiteral("DefaultFormat"), this, nullptr, true, false);
}

void TfrmCombinedLoadFormat::SetupTexts()
{
    SetControlText(grpLoadDefaultFormat, TxtLoadDefaultFormat());
    SetControlText(rbVialonTwoSample, TxtVialonNilAntigen());
    SetControlText(rbVialon3Sample, TxtVialonNilAntigenMitogen());
    SetControlText(rbOrrinSample, TxtKVRPlusNilTB1TB2());
    SetControlText(btnOk, TxtOK());
    SetControlText(btnCancel, TxtCancel());
    SetControlText(grpExportSelection, TxtExportType());
    SetControlText(rbClipboardExport, TxtExportToClipboard());
    SetControlText(rbFileExport, TxtExportToFile());
    // These tags are the criteria types SetLoadFormatData passes to the data set, and they must
    // match the order in which GetCriteriaType maps radios to 0, 1 and 2.
    rbVialonTwoSample->setProperty("Tag", 0);
    rbVialon3Sample->setProperty("Tag", 1);
    rbOrrinSample->setProperty("Tag", 2);
}

void TfrmCombinedLoadFormat::SetExportMode(bool on)
{
    grpExportSelection->setVisible(on);
    m_exportMode = on ? 1 : 0;
    // Taken from the checked radio so a caller turning export mode on gets a destination without
    // any click: with FormCreate's defaults that is ClipboardExport (1).
    if (on)
        ExportPreset = rbFileExport->isChecked() ? TfrmExportSelection::FileExport
                                                 : TfrmExportSelection::ClipboardExport;
}

void TfrmCombinedLoadFormat::CentreOnScreen()
{
    adjustSize();
    // With no primary screen the window is left where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmCombinedLoadFormat::SetLoadFormatCaption(const QString& text)
{
    SetControlText(grpLoadDefaultFormat, text);
}

void TfrmCombinedLoadFormat::SetLoadFormatData(TBronticaCombinedData* data)
{
    m_data = data;
    for (QRadioButton* radio : m_criteriaRadios) {
        const int criteriaType = radio->property("Tag").toInt();
        // Any nonzero AllEnabled enables every radio whatever the data holds.
        bool enabled = AllEnabled != 0;
        // With AllEnabled 0 and no data set, every radio ends up disabled, and the loop below
        // checks none of them.
        if (!enabled && data)
            enabled = m_exportMode ? data->HasSamples(criteriaType) : EnableDefaultFormatForData(*data, criteriaType);
        radio->setEnabled(enabled);
    }
    // The first enabled radio in criteria order is checked, and auto-exclusivity unchecks the
    // rest: with only type 2 enabled, rbOrrinSample becomes the checked radio.
    for (QRadioButton* radio : m_criteriaRadios) {
        if (radio->isEnabled()) {
            radio->setChecked(true);
            break;
        }
    }
    // Only the four-tube edition is offered.
    rbVialonTwoSample->hide();
    rbVialon3Sample->hide();
}

bool TfrmCombinedLoadFormat::EnableDefaultFormatForData(TBronticaCombinedData& data, int criteriaType)
{
    switch (criteriaType) {
    case 0:
    case 2:
        // Types 0 and 2 only need the plate to have enough columns.
        return data.HasEnoughCols(criteriaType);
    case 1:
        // The data columns are the plate grid's columns less its heading column.
        return data.HasEnoughCols(criteriaType) && (data.ColCount() - 1) % kThreeTubeColumnStep == 0;
    default:
        throw BronticaError(QStringLiteral("EnableDefaultFormatForData(): Invalid criteria type"));
    }
}

int TfrmCombinedLoadFormat::GetCriteriaType() const
{
    if (rbVialonTwoSample->isChecked())
        return 0;
    if (rbVialon3Sample->isChecked())
        return 1;
    if (rbOrrinSample->isChecked())
        return 2;
    // Reached when no criteria radio is checked, for example after SetLoadFormatData with no data
    // set and AllEnabled 0 left the checked radio's group empty of checks.
    throw BronticaError(
        QStringLiteral("TfrmCombinedLoadFormat.GetCriteriaType(): Invalid selection for Criteria Type"));
}

void TfrmCombinedLoadFormat::rbClipboardExportClick()
{
    ExportPreset = TfrmExportSelection::ClipboardExport;
}

void TfrmCombinedLoadFormat::rbFileExportClick()
{
    ExportPreset = TfrmExportSelection::FileExport;
}

void TfrmCombinedLoadFormat::reject()
{
    // Outside export mode, cancelling leaves ExportPreset as it was.
    if (m_exportMode)
        ExportPreset = TfrmExportSelection::NoExport;
    QDialog::reject();
}
