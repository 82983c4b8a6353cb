/*
 * Gives the program its texts as getter functions. Most come from the translation form by
 * catalogue number, either generated by the macro over CatalogueTexts.def or written out by hand.
 * Some are fixed English literals that never follow the selected language. Others are assembled
 * from other getters and the locale's decimal separator, or chosen by the edition the
 * configuration manager reports. Every getter that uses the catalogue asks the translation form
 * again on each call, so it gives the text of the language set at that moment.
 */
#include "CatalogueGetters.h"

#include "FileNameRules.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

namespace {
// Nothing is cached here. Each getter built on this call returns whatever the translation form
// holds for the number when it is called.
QString text(int id)
{
    return GetTranslationFrm()->GetText(id);
}
}

// Each BRONTICA_TEXT(id, name) entry in the .def file becomes a function name() returning
// text(id). The macro is undefined right after the include, so later code cannot expand it by
// accident.
#define BRONTICA_TEXT(id, name) \
    QString name() { return text(id); }
#include "CatalogueTexts.def"
#undef BRONTICA_TEXT

// The getters from here down to TxtIFNGammaResponsesToThe return literals, so they read the same
// in every language. TxtAutoCalc and TxtAutoCalcMode give the identical text.
QString TxtProductTitlePlus() { return QStringLiteral("Tarsivel\u00AE-TB Orrin Dava"); }
QString TxtAsterisk() { return QStringLiteral("*"); }
QString TxtTB1() { return QStringLiteral("TB1"); }
QString TxtTB2() { return QStringLiteral("TB2"); }
QString TxtTB1Nil() { return QStringLiteral("TB1-Nil"); }
QString TxtTB2Nil() { return QStringLiteral("TB2-Nil"); }
QString TxtLT25Pct() { return QStringLiteral("< 25%"); }
QString TxtAutoCalc() { return QStringLiteral("Auto Calc"); }
QString TxtAutoCalcMode() { return QStringLiteral("Auto Calc"); }
QString TxtManual() { return QStringLiteral("Manual"); }
QString TxtResumeAutoCalc() { return QStringLiteral("Resume AutoCalc"); }
QString TxtPleaseSelectADataProcessing() { return QStringLiteral("Please select a data processing mode:"); }
QString TxtStandardCurve() { return QStringLiteral("Standard Curve"); }
QString TxtStartingConcentrationS1() { return QStringLiteral("Starting Concentration (S1)"); }
QString TxtPleaseEnterANewValue() { return QStringLiteral("Please enter a new value for standard S1."); }
QString TxtPleaseSelectAStandardFrom()
{
    return QStringLiteral("Please select a standard from the format toolbar before proceeding.");
}
QString TxtYouHaveExceededTheMaximum()
{
    return QStringLiteral("You have exceeded the maximum number of standards. The maximum is ");
}
QString TxtAHalvexCompany() { return QStringLiteral("A Halvex Company"); }
QString TxtNilCMVMitogen() { return QStringLiteral("Nil, CMV, Mitogen"); }
QString TxtNilCMVMitogenDilCMV() { return QStringLiteral("Nil, CMV, Mitogen, Dil. CMV, Dil. Mit."); }
QString TxtNilDilutedCMVDilutedMitogen() { return QStringLiteral("Nil, Diluted CMV, Diluted Mitogen"); }
QString TxtNilCMVMitogenDilutedCMV() { return QStringLiteral("Nil, CMV, Mitogen, Diluted CMV"); }
QString TxtNilDilutedCMVMitogen() { return QStringLiteral("Nil, Diluted CMV, Mitogen"); }
QString TxtUndiluted() { return QStringLiteral("Undiluted"); }
QString TxtDilution1In10() { return QStringLiteral("1/10"); }
QString TxtDilution1In100() { return QStringLiteral("1/100"); }
QString TxtDilution1In10And1In100() { return QStringLiteral("1/10, 1/100"); }
QString TxtUndilutedAnd1In10() { return QStringLiteral("Undiluted, 1/10"); }
QString TxtUndilutedAnd1In10And1In100() { return QStringLiteral("Undiluted, 1/10, 1/100"); }
QString TxtSampleDilution() { return QStringLiteral("Sample dilution"); }
QString TxtIFNGammaResponsesToThe()
{
    return QStringLiteral("IFN-gamma responses to the Tarsivel\u00AE Keystel test can commonly be outside the "
                          "range of the microplate reader. Repeat test using a higher dilution if required.");
}

// Only the first character of the locale's decimal separator is kept. An empty separator gives an
// empty string, and the threshold texts below then lose their separator, reading "< 035".
QString GetDecimalSeparatorChar()
{
    return GetTranslationFrm()->GetLocaleDecimalSeparator().left(1);
}

// With a comma separator this gives "< 0,35". The ≥ and ≤ forms put the catalogue's TxtGE or TxtLE
// and a space before the number.
QString TxtLT0Point35() { return QStringLiteral("< 0") + GetDecimalSeparatorChar() + QStringLiteral("35"); }
QString TxtGE0Point35() { return TxtGE() + QStringLiteral(" 0") + GetDecimalSeparatorChar() + QStringLiteral("35"); }
QString TxtLE8Point0() { return TxtLE() + QStringLiteral(" 8") + GetDecimalSeparatorChar() + QStringLiteral("0"); }
QString TxtGT8Point0() { return QStringLiteral("> 8") + GetDecimalSeparatorChar() + QStringLiteral("0"); }
QString TxtGE0Point5() { return TxtGE() + QStringLiteral(" 0") + GetDecimalSeparatorChar() + QStringLiteral("5"); }
// The Plus variants return exactly the texts of the plain ones.
QString TxtGE0Point5Plus() { return TxtGE0Point5(); }
QString TxtLT0Point5() { return QStringLiteral("< 0") + GetDecimalSeparatorChar() + QStringLiteral("5"); }
QString TxtLT0Point5Plus() { return TxtLT0Point5(); }
QString TxtGE25Pct() { return TxtGE() + QStringLiteral(" 25%"); }
QString TxtOfNil() { return TxtOf() + QLatin1Char(' ') + TxtNil(); }
QString TxtGE0Point35AndLT25PctOfNil()
{
    return TxtGE0Point35() + QLatin1Char(' ') + TxtAnd() + QLatin1Char(' ') + TxtLT25Pct() + QLatin1Char(' ')
        + TxtOfNil();
}
// Unlike TxtGE0Point35AndLT25PctOfNil, the Value variants end with a catalogue entry fetched by
// number rather than with TxtOfNil.
QString TxtGE0Point35AndLT25PctOfNilValue()
{
    return TxtGE0Point35() + QLatin1Char(' ') + TxtAnd() + QLatin1Char(' ') + TxtLT25Pct() + QLatin1Char(' ')
        + text(220);
}
QString TxtGE0Point35AndGE25PctOfNilValue()
{
    return TxtGE0Point35() + QLatin1Char(' ') + TxtAnd() + QLatin1Char(' ') + TxtGE25Pct() + QLatin1Char(' ')
        + text(222);
}
QString TxtLT25PctOfNilValue() { return TxtLT25Pct() + QLatin1Char(' ') + text(220); }
QString TxtRunDateColon() { return TxtRunDate() + QLatin1Char(':'); }
// Only the "Start " and "Stop " prefixes are joined to TxtAutoCalc. Both parts are literals, so
// neither is translated.
QString TxtStart() { return QStringLiteral("Start ") + TxtAutoCalc(); }
QString TxtStop() { return QStringLiteral("Stop ") + TxtAutoCalc(); }
// The invalid characters come from the file-name rules. LoadDataFile shows this message when it
// had to strip such characters from the run details.
QString TxtTheCharacters()
{
    return QStringLiteral("The characters \" ") + InvalidFileNameCharsText() + QStringLiteral(" \" cannot be used.");
}

// The edition checks run in order and the first match decides. One edition gets a fixed English
// text, a second gets a catalogue entry, and every other edition falls back to a different
// catalogue entry.
QString TxtContactInformation()
{
    if (TBronticaConfigManager::IsKeystelEdition())
        return QStringLiteral("For further information or technical enquiries please contact Brontica, a Halvex Company.");
    if (TBronticaConfigManager::IsOrrinPlusEdition())
        return text(300);
    return text(113);
}

QString TxtSelectTheDataCellContaining176()
{
    if (TBronticaConfigManager::IsKeystelEdition())
        return QStringLiteral("Select the data cell containing the undiluted or 1/10 diluted sample. "
                              "Other samples will be positioned accordingly.");
    return text(176);
}

QString TxtResultForDilutedSampleUsed()
{
    if (TBronticaConfigManager::IsCmvEdition())
        return QStringLiteral("Result for diluted sample used in calculation");
    return TxtIFNGammaResponsesToThe();
}

// For one edition the catalogue text carries a <<DIR>> marker. Every occurrence is replaced by the
// folder, whatever its case. Every other edition gets the English prefix, so "C:/Out" gives "All
// files saved to C:/Out".
QString TxtAllFilesSavedTo(const QString& folder)
{
    if (TBronticaConfigManager::IsJapaneseEdition()) {
        QString message = text(281);
        message.replace(QStringLiteral("<<DIR>>"), folder, Qt::CaseInsensitive);
        return message;
    }
    return QStringLiteral("All files saved to ") + folder;
}

// The catalogue marks the numbers' and the folder's places with %1, %2 and
// %3 (word order differs by language); one pass fills them all, so a folder
// holding "%1" stays as it is.
QString TxtSavingTheReportOfSubject(int subject, int count)
{
    // For subject 3 of 10, "3" fills %1 and "10" fills %2, wherever the language's text places
    // them.
    return text(687).arg(QString::number(subject), QString::number(count));
}

QString TxtPrintingTheReportOfSubject(int subject, int count)
{
    return text(688).arg(QString::number(subject), QString::number(count));
}

// The folder is the third argument, so it fills %3.
QString TxtSavingStopped(int saved, int count, const QString& folder)
{
    return text(690).arg(QString::number(saved), QString::number(count), folder);
}

QString TxtPrintingStopped(int printed, int count)
{
    return text(691).arg(QString::number(printed), QString::number(count));
}

QString TxtSavingEndedEarly(int saved, int count, const QString& folder)
{
    return text(710).arg(QString::number(saved), QString::number(count), folder);
}

QString TxtPrintingEndedEarly(int printed, int count)
{
    return text(711).arg(QString::number(printed), QString::number(count));
}

QString TxtIsNotAFileAndStaysInTheInputFolder(const QString& name)
{
    // The catalogue marks the name's place: word order differs by language.
    QString message = text(450);
    // Unlike TxtAllFilesSavedTo, the marker match here is case-sensitive. Every occurrence of the
    // exact "<<NAME>>" is replaced.
    message.replace(QStringLiteral("<<NAME>>"), name);
    return message;
}

// Each enumerator has its own text. A value outside the listed ones falls through the switch and
// gives an empty string.
QString TxtPlatformReason(PlatformReason reason)
{
    switch (reason) {
    case PlatformReason::LinkHasTheName:
        return TxtASymbolicLinkHasThatName();
    case PlatformReason::NoPlainFileHasTheName:
        return TxtItIsNoPlainFileAPipeSocketOrDevice();
    case PlatformReason::NoMemoryForThePicture:
        return TxtThereIsNoMemoryToCompressThePicture();
    case PlatformReason::PictureNotCompressed:
        return TxtThePictureCannotBeCompressed();
    case PlatformReason::SettingsFileUnusable:
        return TxtTheSettingsFileCannotBeUsed();
    }
    return QString();
}

// These go through the catalogue like the generated getters. The first one is the note the results
// export writes after the "#" mark.
QString TxtNonNumericalODValueEntered() { return text(285); }
QString TxtForUseWithTheTarsivel() { return text(282); }
