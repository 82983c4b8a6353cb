#pragma once

#include "PlatformReasons.h"

#include <QString>

// One getter per catalogue text, named after its English words; the rest of
// the program never names a catalogue id.
#define BRONTICA_TEXT(id, name) QString name();
#include "CatalogueTexts.def"
#undef BRONTICA_TEXT

// Texts that stay English in every language.
QString TxtProductTitlePlus();
QString TxtAsterisk();
QString TxtTB1();
QString TxtTB2();
QString TxtTB1Nil();
QString TxtTB2Nil();
QString TxtLT25Pct();
QString TxtAutoCalc();
QString TxtAutoCalcMode();
QString TxtManual();
QString TxtResumeAutoCalc();
QString TxtPleaseSelectADataProcessing();
QString TxtStandardCurve();
QString TxtStartingConcentrationS1();
QString TxtPleaseEnterANewValue();
QString TxtPleaseSelectAStandardFrom();
QString TxtYouHaveExceededTheMaximum();
QString TxtAHalvexCompany();
QString TxtNilCMVMitogen();
QString TxtNilCMVMitogenDilCMV();
QString TxtNilDilutedCMVDilutedMitogen();
QString TxtNilCMVMitogenDilutedCMV();
QString TxtNilDilutedCMVMitogen();
QString TxtUndiluted();
QString TxtDilution1In10();
QString TxtDilution1In100();
QString TxtDilution1In10And1In100();
QString TxtUndilutedAnd1In10();
QString TxtUndilutedAnd1In10And1In100();
QString TxtSampleDilution();
QString TxtIFNGammaResponsesToThe();

// Threshold texts built with the language's decimal separator.
QString GetDecimalSeparatorChar();
QString TxtLT0Point35();
QString TxtGE0Point35();
QString TxtLE8Point0();
QString TxtGT8Point0();
QString TxtGE0Point5();
QString TxtGE0Point5Plus();
QString TxtLT0Point5();
QString TxtLT0Point5Plus();
QString TxtGE25Pct();
QString TxtOfNil();
QString TxtGE0Point35AndLT25PctOfNil();
QString TxtGE0Point35AndLT25PctOfNilValue();
QString TxtGE0Point35AndGE25PctOfNilValue();
QString TxtLT25PctOfNilValue();
QString TxtRunDateColon();
QString TxtStart();
QString TxtStop();
QString TxtTheCharacters();

// Texts that depend on the edition.
QString TxtContactInformation();
QString TxtSelectTheDataCellContaining176();
QString TxtResultForDilutedSampleUsed();
QString TxtAllFilesSavedTo(const QString& folder);
// "<name> is not a file and stays in the input folder": an entry of the
// automation's input folder that is a folder, a pipe or a link to nowhere.
QString TxtIsNotAFileAndStaysInTheInputFolder(const QString& name);
// The progress of a run through every subject's report: "Saving the report
// of subject 3 of 22", and the same for printing.
QString TxtSavingTheReportOfSubject(int subject, int count);
QString TxtPrintingTheReportOfSubject(int subject, int count);
// A run through every subject's report stopped by the user: how many were
// done, of how many, and for saving the folder that holds the files.
QString TxtSavingStopped(int saved, int count, const QString& folder);
QString TxtPrintingStopped(int printed, int count);
// The same run ended early by a failure (a file that cannot be written, no
// printer, a job that failed): how many were done before it, of how many.
QString TxtSavingEndedEarly(int saved, int count, const QString& folder);
QString TxtPrintingEndedEarly(int printed, int count);

// The platform layer's own reasons in the language in use (empty when the
// catalogue lacks the text).
QString TxtPlatformReason(PlatformReason reason);

QString TxtNonNumericalODValueEntered();
QString TxtForUseWithTheTarsivel();
