#pragma once

// Which of the main window's commands the run allows now. The session
// decides; the window's pages enable their buttons from it.
struct CommandStates
{
    bool Paste = true;
    bool DefaultFormat = true;
    bool PreviousFormat = false;
    bool Calculate = false;
    bool ClearResults = false;
    bool ViewNames = false;
    // Print, results export, raw data export and Save As: a calculation's
    // results are on screen.
    bool Print = false;
    bool ResultsExport = false;
    bool RawDataExport = false;
    bool SaveAs = false;
    // The 4-point and 8-point curve radios.
    bool FourPointCurve = true;
    bool EightPointCurve = true;
    bool CalculationType = true;
    // Typing a plate (Manual Data Entry) and the manual format toolbar.
    bool ManualDataEntry = true;
    bool ManualFormat = true;
};
