/*
 * Adds the choice of assay edition to the print screen. Each sample check box is tagged with its
 * edition number (0 to 2), and two more boxes hold Print All Reports and the standard-curve
 * option. SetReportData stores the run, enables and checks the boxes according to which editions
 * have samples, and applies an edition fixed by the settings. Clicking a checked box switches the
 * main window to its edition through SwitchCriteria, refills the subject combo and redraws. Print
 * and Save check the choice, then repeat the base class's action once per checked box, switching
 * edition before each unless one subject is chosen.
 */
#include "TScreenPrintFormCombined.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "ErrorReporter.h"
#include "GuardedSlot.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaPrintingInfo.h"
#include "TSubjectRunWindow.h"
#include "TTextGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The labels' caption size.
constexpr int kLabelFontSize = 10;

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, int tag)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The edition number the box stands for, read back by TagOf; -1 for the two boxes kept out of
    // SampleBoxes.
    box->setProperty("Tag", tag);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(kLabelFontSize);
    label->setFont(font);
    return label;
}

int TagOf(const QCheckBox* box)
{
    return box->property("Tag").toInt();
}
}

std::unique_ptr<TScreenPrintFormCombined> TScreenPrintFormCombined::Create()
{
    // The constructor builds the controls, then FormCreate runs on the finished object, so this
    // class's overrides are the ones called.
    std::unique_ptr<TScreenPrintFormCombined> form(new TScreenPrintFormCombined());
    form->FormCreate();
    return form;
}

TScreenPrintFormCombined::TScreenPrintFormCombined()
{
    lblReportType = MakeLabel(Panel1, "lblReportType");
    lblSampleType = MakeLabel(Panel1, "lblSampleType");
    lblPrintOptions = MakeLabel(Panel1, "lblPrintOptions");
    cbVialonTwoSample = MakeCheckBox(Panel1, "cbVialonTwoSample", 0);
    cbVialon3Sample = MakeCheckBox(Panel1, "cbVialon3Sample", 1);
    cbOrrinSample = MakeCheckBox(Panel1, "cbOrrinSample", 2);
    cbPrintAllReports = MakeCheckBox(Panel1, "cbPrintAllReports", -1);
    cbPrintStdCurveAndPlateFormat = MakeCheckBox(Panel1, "cbPrintStdCurveAndPlateFormat", -1);
    // The order matters: loops over SampleBoxes pick the first enabled or checked box in this
    // order.
    SampleBoxes = {cbVialonTwoSample, cbVialon3Sample, cbOrrinSample};

    // Row 3, column 1 is also where SetupCriteriaType puts a fixed edition's box once Print All
    // Reports is hidden.
    AddToPanel(lblReportType, 0, 0);
    AddToPanel(lblSampleType, 3, 0);
    AddToPanel(cbPrintAllReports, 3, 1);
    AddToPanel(cbVialonTwoSample, 3, 2);
    AddToPanel(cbVialon3Sample, 3, 3);
    AddToPanel(cbOrrinSample, 3, 4);
    AddToPanel(lblPrintOptions, 4, 0);
    AddToPanel(cbPrintStdCurveAndPlateFormat, 4, 1, 1, 3);

    connect(cbPrintAllReports, &QCheckBox::clicked, this, GuardedSlot([this] { cbPrintAllReportsClick(); }));
    for (QCheckBox* box : SampleBoxes)
        connect(box, &QCheckBox::clicked, this, GuardedSlot([this, box] { cbVialonTwoSampleClick(box); }));
    connect(cbPrintStdCurveAndPlateFormat, &QCheckBox::clicked, this,
            GuardedSlot([this] { cbPrintStdCurveAndPlateFormatClick(); }));
}

void TScreenPrintFormCombined::FormCreate()
{
    TScreenPrintForm::FormCreate();
    // The printing info starts in step with the box's state as FormCreate finds it.
    GetPrintingInfo()->PrintStdCurveAndPlate = cbPrintStdCurveAndPlateFormat->isChecked();
    setWindowTitle(TxtPrint102());
    SetControlText(lblReportType, TxtReportType());
    SetControlText(lblSampleType, TxtSampleType());
    SetControlText(cbPrintAllReports, TxtPrintAllReports());
    SetControlText(cbVialonTwoSample, TxtVialonNilAntigen());
    SetControlText(cbVialon3Sample, TxtVialonNilAntigenMitogen());
    SetControlText(cbOrrinSample, TxtKVRPlusNilTB1TB2());
    SetControlText(btnSaveToFile, TxtSaveAsPDF());
    SetControlText(lblPrintOptions, TxtPrintOptions());
    SetControlText(cbPrintStdCurveAndPlateFormat, TxtPrintStandardCurveAndPlate());
    WriteControlsToFile(QStringLiteral("Print"), this, nullptr, true, false);
}

void TScreenPrintFormCombined::SetReportData(RunSession* session, int columnStep)
{
    // The first call stores the run, which EnableSampleBoxes and CheckAvailableBoxes need, since
    // they do nothing without one. The second call redraws the preview once the boxes have
    // settled.
    TScreenPrintForm::SetReportData(session, columnStep);
    EnableSampleBoxes();
    SetupCriteriaType();
    // setChecked emits no clicked signal, so the handler is called by hand. It leaves every sample
    // box disabled and checked exactly when the run has samples of its edition.
    cbPrintAllReports->setChecked(true);
    cbPrintAllReportsClick();
    TScreenPrintForm::SetReportData(session, columnStep);
}

void TScreenPrintFormCombined::EnableSampleBoxes()
{
    if (!Session())
        return;
    for (QCheckBox* box : SampleBoxes)
        box->setEnabled(Session()->Data().HasSamples(TagOf(box)));
}

void TScreenPrintFormCombined::CheckFirstEnabledBox()
{
    for (QCheckBox* box : SampleBoxes) {
        if (box->isEnabled()) {
            box->setChecked(true);
            return;
        }
    }
}

void TScreenPrintFormCombined::CheckAvailableBoxes()
{
    if (!Session())
        return;
    for (QCheckBox* box : SampleBoxes)
        box->setChecked(Session()->Data().HasSamples(TagOf(box)));
}

void TScreenPrintFormCombined::SetupCriteriaType()
{
    const TBronticaConfigManager& settings = *GetConfigManager();
    if (!settings.CriteriaFixed)
        return;
    cbPrintAllReports->hide();
    QCheckBox* fixed = nullptr;
    for (QCheckBox* box : SampleBoxes) {
        if (TagOf(box) == settings.FixedCriteriaType)
            fixed = box;
        else
            box->hide();
    }
    if (!fixed)
        throw BronticaError(QStringLiteral("TScreenPrintFormCombined.SetupCriteriaType(): Criteria not found."));
    // A widget is removed from the grid before it is added again at row 3, column 1, the place of
    // the hidden Print All Reports.
    auto* grid = static_cast<QGridLayout*>(Panel1->layout());
    grid->removeWidget(fixed);
    AddToPanel(fixed, 3, 1);
    // Disabled, so the fixed edition's box can't be unchecked.
    fixed->setEnabled(false);
}

void TScreenPrintFormCombined::cbPrintAllReportsClick()
{
    if (cbPrintAllReports->isChecked()) {
        for (QCheckBox* box : SampleBoxes)
            box->setEnabled(false);
    } else {
        EnableSampleBoxes();
    }
    // With a run set, both branches leave every box checked just when its edition has samples, so
    // a box without samples is not left checked.
    CheckAvailableBoxes();
}

void TScreenPrintFormCombined::FillSubjectList()
{
    singleSubjCbox->clear();
    if (Session()) {
        const TTextGrid& results = Session()->SubjectResults();
        // Row 0 is skipped; column 0 of each further row gives the subject's entry.
        for (int row = 1; row < results.RowCount(); ++row)
            singleSubjCbox->addItem(results.Cell(0, row));
    }
    // -1 leaves the combo without a selection when the grid has no subject rows.
    singleSubjCbox->setCurrentIndex(singleSubjCbox->count() > 0 ? 0 : -1);
}

void TScreenPrintFormCombined::cbVialonTwoSampleClick(QCheckBox* sender)
{
    if (sender->isChecked()) {
        // SwitchCriteria may be unset; the list and preview are refreshed either way.
        if (SwitchCriteria)
            SwitchCriteria(TagOf(sender));
        FillSubjectList();
        RedrawPreview();
        return;
    }
    // Unchecking a box that is not the shown edition's changes nothing on screen.
    if (!Session() || TagOf(sender) != Session()->Data().CriteriaType())
        return;
    for (QCheckBox* box : SampleBoxes) {
        if (box != sender && box->isChecked()) {
            // The other box is checked, so this call takes the first branch and shows its edition.
            // With no other checked box, the shown edition stays.
            cbVialonTwoSampleClick(box);
            return;
        }
    }
}

void TScreenPrintFormCombined::cbPrintStdCurveAndPlateFormatClick()
{
    GetPrintingInfo()->PrintStdCurveAndPlate = cbPrintStdCurveAndPlateFormat->isChecked();
    // Rebuilding the report data also checks Print All Reports again and resets the sample boxes.
    // It uses a column step of 12, whatever step was given before.
    SetReportData(Session(), 12);
}

bool TScreenPrintFormCombined::ValidateSampleSelection(QString& message) const
{
    int checked = 0;
    for (QCheckBox* box : SampleBoxes)
        checked += box->isChecked() ? 1 : 0;
    // Example: all three boxes unchecked with Print All Reports off fails here.
    if (checked == 0 && !cbPrintAllReports->isChecked()) {
        message = TxtPleaseSelectTheAppropriateSample();
        return false;
    }
    // isHidden: shown on the window, whether or not the window is on screen.
    if (singleSubjRb->isChecked() && (checked >= 2 || (!cbPrintAllReports->isHidden() && cbPrintAllReports->isChecked()))) {
        // A single subject comes from one edition's list. With the edition fixed, Print All
        // Reports is hidden but still checked by SetReportData, which is why its visibility is
        // tested.
        message = TxtPrintAllReportsCannotBe();
        return false;
    }
    return true;
}

QList<QCheckBox*> TScreenPrintFormCombined::BoxesToActFor() const
{
    QList<QCheckBox*> boxes;
    for (QCheckBox* box : SampleBoxes) {
        if (box->isChecked())
            boxes.append(box);
    }
    return boxes;
}

void TScreenPrintFormCombined::ActFor(QCheckBox* box, bool switchEdition)
{
    // The switch goes through the click handler: the box is checked, so it shows the edition,
    // refills the subject list and redraws before the action.
    if (box && switchEdition)
        cbVialonTwoSampleClick(box);
}

void TScreenPrintFormCombined::printPbClick()
{
    QString message;
    if (!ValidateSampleSelection(message)) {
        ShowError(message);
        return;
    }
    const QList<QCheckBox*> boxes = BoxesToActFor();
    // A run without subjects has no box checked: its report is printed as
    // the preview shows it.
    if (boxes.isEmpty()) {
        TScreenPrintForm::printPbClick();
        return;
    }
    // Every subject of every sample type in one run: a stop ends it all.
    if (allSubjRb->isChecked()) {
        // Ended() is checked after each edition, so a Stop in the progress window skips the
        // editions not yet printed; the lambda then returns false.
        RunWithProgress(SubjectRunKind::Printing, [this, &boxes] {
            for (QCheckBox* box : boxes) {
                ActFor(box, true);
                TScreenPrintForm::printPbClick();
                if (SubjectRun()->Ended())
                    return false;
            }
            return true;
        });
        return;
    }
    for (QCheckBox* box : boxes) {
        // With one subject chosen, the edition is not switched, because switching refills the
        // combo and would reset the chosen subject to the first one. Validation has already left
        // exactly one box.
        ActFor(box, !singleSubjRb->isChecked());
        TScreenPrintForm::printPbClick();
    }
}

bool TScreenPrintFormCombined::SaveReportPdf(int subject)
{
    QString message;
    if (!ValidateSampleSelection(message)) {
        ShowError(message);
        return false;
    }
    QList<QCheckBox*> boxes = BoxesToActFor();
    // A null entry makes the loop run once, for the shown edition, when no box is checked; ActFor
    // ignores it.
    if (boxes.isEmpty())
        boxes.append(nullptr);
    for (QCheckBox* box : boxes) {
        ActFor(box, !singleSubjRb->isChecked());
        // Every subject of the edition in a file of its own.
        if (allSubjRb->isChecked() && subject < 0) {
            // Only subject -1 (the radios' choice) turns the every-subject report into one file
            // per subject. The first edition that fails ends the loop.
            if (!SaveEverySubjectPdf())
                return false;
        } else if (!TScreenPrintForm::SaveReportPdf(subject)) {
            return false;
        }
    }
    return true;
}

void TScreenPrintFormCombined::btnSaveToFileClick()
{
    if (!allSubjRb->isChecked()) {
        TScreenPrintForm::btnSaveToFileClick();
        return;
    }
    // -1 asks for the report the radios choose, which SaveReportPdf turns into one file per
    // subject of each checked edition.
    RunWithProgress(SubjectRunKind::Saving, [this] { return SaveReportPdf(-1); });
}
