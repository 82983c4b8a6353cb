/*
 * Drives the print screen for the automation and owns it through a unique_ptr. Each call sets a
 * widget on the screen or calls the screen's own handler for the command. Sample boxes are found
 * by their "Tag" property.
 */
#include "AutomationPrintScreen.h"

#include "TScreenPrintFormCombined.h"

#include <QCheckBox>
#include <QRadioButton>

AutomationPrintScreen::AutomationPrintScreen(std::unique_ptr<TScreenPrintFormCombined> screen)
    : m_screen(std::move(screen))
{
}

AutomationPrintScreen::~AutomationPrintScreen() = default;

QList<QCheckBox*> AutomationPrintScreen::SampleBoxes() const
{
    // The same three boxes in the same order, both for reading tags and for setting them.
    return {m_screen->cbVialonTwoSample, m_screen->cbVialon3Sample, m_screen->cbOrrinSample};
}

void AutomationPrintScreen::SetPrintAllReports(bool checked)
{
    m_screen->cbPrintAllReports->setChecked(checked);
}

QList<int> AutomationPrintScreen::SampleBoxTags() const
{
    QList<int> tags;
    for (const QCheckBox* box : SampleBoxes())
        tags.append(box->property("Tag").toInt());
    return tags;
}

void AutomationPrintScreen::SetSampleBoxChecked(int tag, bool checked)
{
    for (QCheckBox* box : SampleBoxes()) {
        // Every box with this tag is set; when no box has it, nothing happens.
        if (box->property("Tag").toInt() == tag)
            box->setChecked(checked);
    }
}

// Checking a radio from the program does not click it: the screen's radio
// handler runs here, as a click would run it.
void AutomationPrintScreen::CheckAssayReport()
{
    m_screen->assayRb->setChecked(true);
    m_screen->allSubjRbClick(m_screen->assayRb);
}

void AutomationPrintScreen::CheckAllSubjectsReport()
{
    m_screen->allSubjRb->setChecked(true);
    m_screen->allSubjRbClick(m_screen->allSubjRb);
}

void AutomationPrintScreen::SaveToPdf()
{
    // Runs the handler of the screen's own button.
    m_screen->btnSaveToFileClick();
}

void AutomationPrintScreen::Print()
{
    m_screen->printPbClick();
}
