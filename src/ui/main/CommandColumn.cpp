/*
 * Builds the main window's fixed-width column of commands. It holds eight buttons in three groups
 * and a radio group that stays hidden. Each button's click is passed on as a signal of the column.
 * Localise sets the captions, ApplyCommandStates enables or disables the commands, and
 * SetTopMargin moves the column down.
 */
#include "CommandColumn.h"

#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "CommandStates.h"
#include "ControlFactory.h"
#include "RadioGroup.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace ControlFactory;

namespace {
// Width in pixels, fixed so the column never stretches.
constexpr int kCommandWidth = 170;
}

CommandColumn::CommandColumn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedWidth(kCommandWidth);
    newTestPb = MakeButton(this, "newTestPb");
    loadPb = MakeButton(this, "loadPb");
    saveAsPb = MakeButton(this, "saveAsPb");
    printPb = MakeButton(this, "printPb");
    resultsExportPb = MakeButton(this, "resultsExportPb");
    rawDataExportPb = MakeButton(this, "rawDataExportPb");
    aboutPb = MakeButton(this, "aboutPb");
    closepb = MakeButton(this, "closepb");

    // The radio group is never shown, but ApplyCommandStates still enables or disables it.
    calcTypeRbGroup = Named(new RadioGroup(this), "calcTypeRbGroup");
    // The nine items keep the order listed here.
    calcTypeRbGroup->setItems({QStringLiteral("TB  Calculator"), QStringLiteral("CDC Calculator"),
                               QStringLiteral("CMI Calculator"), QStringLiteral("2nd Generation"),
                               QStringLiteral("3rd Generation 2 Tube Method"),
                               QStringLiteral("3rd Generation 3 Tube Method"), QStringLiteral("2nd Generation USA"),
                               QStringLiteral("2nd Generation JAP"), QStringLiteral("3rd Generation 3 Tube Jap")});
    calcTypeRbGroup->hide();

    // No margins, so the buttons reach the column's edges until SetTopMargin adds a top margin.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QPushButton* button : {newTestPb, loadPb, saveAsPb})
        layout->addWidget(button);
    // 18 pixels apart from the file commands, the output commands form a second group.
    layout->addSpacing(18);
    for (QPushButton* button : {printPb, resultsExportPb, rawDataExportPb})
        layout->addWidget(button);
    // The stretch takes the spare height, which keeps About and Close at the bottom.
    layout->addStretch(1);
    layout->addWidget(aboutPb);
    layout->addSpacing(18);
    layout->addWidget(closepb);
    layout->addSpacing(8);

    // Each clicked signal is connected straight to a signal of the column, which the window
    // handles.
    connect(closepb, &QPushButton::clicked, this, &CommandColumn::CloseClicked);
    connect(newTestPb, &QPushButton::clicked, this, &CommandColumn::NewTestClicked);
    connect(aboutPb, &QPushButton::clicked, this, &CommandColumn::AboutClicked);
    connect(resultsExportPb, &QPushButton::clicked, this, &CommandColumn::ResultsExportClicked);
    connect(printPb, &QPushButton::clicked, this, &CommandColumn::PrintClicked);
    connect(rawDataExportPb, &QPushButton::clicked, this, &CommandColumn::RawDataExportClicked);
    connect(loadPb, &QPushButton::clicked, this, &CommandColumn::LoadClicked);
    connect(saveAsPb, &QPushButton::clicked, this, &CommandColumn::SaveAsClicked);
}

void CommandColumn::Localise()
{
    // Load and Save take this window's own captions after the common ones.
    ApplyCaptions({
        {closepb, TxtClose},
        {newTestPb, TxtNewTest},
        {saveAsPb, TxtSaveAs},
        {loadPb, TxtLoad},
        {printPb, TxtPrint},
        {resultsExportPb, TxtResultsExportMenu},
        {rawDataExportPb, TxtDataExport},
        {aboutPb, TxtAbout},
        {loadPb, TxtLoadFile},
        {saveAsPb, TxtSaveFile},
    });
}

void CommandColumn::ApplyCommandStates(const CommandStates& states)
{
    // New test, Load, About and Close are not touched here, so they stay enabled.
    printPb->setEnabled(states.Print);
    resultsExportPb->setEnabled(states.ResultsExport);
    rawDataExportPb->setEnabled(states.RawDataExport);
    saveAsPb->setEnabled(states.SaveAs);
    calcTypeRbGroup->setEnabled(states.CalculationType);
}

void CommandColumn::SetTopMargin(int margin)
{
    // layout() is the QVBoxLayout made in the constructor. Only its top margin changes, and the
    // other margins stay 0.
    QMargins margins = layout()->contentsMargins();
    margins.setTop(margin);
    layout()->setContentsMargins(margins);
}
