/*
 * Checks the text getters, program strings and display tables against fixed expected values. The
 * text getters read the shared translation form, so the fixture puts it back to English before and
 * after each test. Composed getters are checked under several locale names that all carry the
 * English texts. Because only the locale name changes, any difference in the output comes from the
 * decimal separator that name selects. The program-string and display-table tests read fixed data
 * and do not touch the translation form.
 */
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ProgramStrings.h"
#include "StdDisplayTables.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

namespace {

// Every call returns the one shared form, so a locale loaded by one test stays in place until
// another load replaces it.
TTranslationFrm* translation() { return GetTranslationFrm(); }

// The English texts under another language's name: the composed getters then
// differ from English only by the decimal separator.
void loadEnglishAs(const QString& localeName)
{
    // English is loaded first so that EntryLines returns the English entries.
    translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    // The texts are kept in the order EntryLines returns them, and that order is what SetEntries
    // receives for the new locale.
    QStringList texts;
    for (const QString& line : translation()->EntryLines())
        texts.append(line.section(QLatin1Char('='), 1));
    // Afterwards the named locale holds word-for-word English, so German, for example, differs
    // from English only in the separator its name brings.
    translation()->SetEntries(localeName, texts);
}

// The fixture loads English in both SetUp and TearDown, so a test that switches language never
// leaks that language into the next test.
class Getters : public ::testing::Test
{
protected:
    void SetUp() override { translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH")); }
    void TearDown() override { translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH")); }
};

// A getter takes no arguments and reads the current locale; name only labels a failure.
struct GetterCase
{
    const char* name;
    QString (*getter)();
    QString english;
};

// Getters named after their English words return the text of the right id.
TEST_F(Getters, CatalogueGettersInEnglish)
{
    // An id whose English text is empty gives an empty QString, as TxtId207 shows; escaped
    // characters such as the comparison signs, the registered mark and superscript one must come
    // back unchanged.
    const GetterCase cases[] = {
        {"TxtClose", TxtClose, QStringLiteral("&Close")},
        {"TxtPrint102", TxtPrint102, QStringLiteral("Print")},
        {"TxtStd148", TxtStd148, QStringLiteral("Std")},
        {"TxtNS", TxtNS, QStringLiteral("N/S")},
        {"TxtTarsivel", TxtTarsivel, QStringLiteral("Tarsivel")},
        {"TxtGE", TxtGE, QStringLiteral(u"\u2265")},
        {"TxtLE", TxtLE, QStringLiteral(u"\u2264")},
        {"TxtNil205", TxtNil205, QStringLiteral(u"Nil\u00B9")},
        {"TxtId207", TxtId207, QString()},
        {"TxtResults306", TxtResults306, QStringLiteral(" results.")},
        {"TxtMTuberculosisInfectionNotLikely", TxtMTuberculosisInfectionNotLikely,
         QStringLiteral("<I>M. tuberculosis </I> infection\r\nNOT likely")},
        {"TxtNonNumericalODValueEntered", TxtNonNumericalODValueEntered,
         QStringLiteral(" Non-numerical OD value entered. An OD of 4.000 has been assigned for the calculation")},
        {"TxtForUseWithTheTarsivel", TxtForUseWithTheTarsivel,
         QStringLiteral("For use with the Tarsivel-TB Orrin Dava test")},
        {"TxtProductTitlePlus", TxtProductTitlePlus, QStringLiteral(u"Tarsivel\u00AE-TB Orrin Dava")},
        {"TxtLT25Pct", TxtLT25Pct, QStringLiteral("< 25%")},
        {"TxtResumeAutoCalc", TxtResumeAutoCalc, QStringLiteral("Resume AutoCalc")},
    };
    // EXPECT rather than ASSERT is used, so one wrong getter does not hide the rest, and each
    // failure names its getter.
    for (const GetterCase& c : cases)
        EXPECT_EQ(c.getter(), c.english) << c.name;
}

// Pairs one getter with its expected text under a point-separated and under a comma-separated
// locale.
struct ComposedCase
{
    const char* name;
    QString (*getter)();
    QString point;   // English and Greek
    QString comma;   // every other language
};

TEST_F(Getters, ComposedTextsTakeTheLanguagesDecimalSeparator)
{
    // Cases without a number have equal point and comma texts; they check that the words are still
    // put together the same way under every locale.
    const ComposedCase cases[] = {
        {"TxtLT0Point35", TxtLT0Point35, QStringLiteral("< 0.35"), QStringLiteral("< 0,35")},
        {"TxtGE0Point35", TxtGE0Point35, QStringLiteral(u"\u2265 0.35"), QStringLiteral(u"\u2265 0,35")},
        {"TxtLE8Point0", TxtLE8Point0, QStringLiteral(u"\u2264 8.0"), QStringLiteral(u"\u2264 8,0")},
        {"TxtGT8Point0", TxtGT8Point0, QStringLiteral("> 8.0"), QStringLiteral("> 8,0")},
        {"TxtGE0Point5", TxtGE0Point5, QStringLiteral(u"\u2265 0.5"), QStringLiteral(u"\u2265 0,5")},
        {"TxtGE0Point5Plus", TxtGE0Point5Plus, QStringLiteral(u"\u2265 0.5"), QStringLiteral(u"\u2265 0,5")},
        {"TxtLT0Point5", TxtLT0Point5, QStringLiteral("< 0.5"), QStringLiteral("< 0,5")},
        {"TxtLT0Point5Plus", TxtLT0Point5Plus, QStringLiteral("< 0.5"), QStringLiteral("< 0,5")},
        {"TxtGE25Pct", TxtGE25Pct, QStringLiteral(u"\u2265 25%"), QStringLiteral(u"\u2265 25%")},
        {"TxtOfNil", TxtOfNil, QStringLiteral("of Nil"), QStringLiteral("of Nil")},
        {"TxtGE0Point35AndLT25PctOfNil", TxtGE0Point35AndLT25PctOfNil,
         QStringLiteral(u"\u2265 0.35 and < 25% of Nil"), QStringLiteral(u"\u2265 0,35 and < 25% of Nil")},
        {"TxtGE0Point35AndLT25PctOfNilValue", TxtGE0Point35AndLT25PctOfNilValue,
         QStringLiteral(u"\u2265 0.35 and < 25% of Nil value"), QStringLiteral(u"\u2265 0,35 and < 25% of Nil value")},
        {"TxtGE0Point35AndGE25PctOfNilValue", TxtGE0Point35AndGE25PctOfNilValue,
         QStringLiteral(u"\u2265 0.35 and \u2265 25% of Nil value"),
         QStringLiteral(u"\u2265 0,35 and \u2265 25% of Nil value")},
        {"TxtLT25PctOfNilValue", TxtLT25PctOfNilValue, QStringLiteral("< 25% of Nil value"),
         QStringLiteral("< 25% of Nil value")},
        {"TxtRunDateColon", TxtRunDateColon, QStringLiteral("Run Date:"), QStringLiteral("Run Date:")},
        {"TxtStart", TxtStart, QStringLiteral("Start Auto Calc"), QStringLiteral("Start Auto Calc")},
        {"TxtStop", TxtStop, QStringLiteral("Stop Auto Calc"), QStringLiteral("Stop Auto Calc")},
        {"TxtTheCharacters", TxtTheCharacters, QStringLiteral("The characters \" \\ / : * ? \" < > | \" cannot be used."),
         QStringLiteral("The characters \" \\ / : * ? \" < > | \" cannot be used.")},
    };
    for (const ComposedCase& c : cases)
        EXPECT_EQ(c.getter(), c.point) << c.name << " in English";
    // The three locales carry the English texts, so every difference from the English result has
    // to come from the comma separator, for example "< 0.35" turning into "< 0,35".
    for (const char* language : {"LOCALE_GERMAN", "LOCALE_FRENCH", "LOCALE_POLISH"}) {
        loadEnglishAs(QString::fromLatin1(language));
        for (const ComposedCase& c : cases)
            EXPECT_EQ(c.getter(), c.comma) << c.name << " in " << language;
    }
    // Greek is also loaded with the English texts but keeps the point, so the separator is chosen
    // by locale name and not by the texts.
    loadEnglishAs(QStringLiteral("LOCALE_GREEK"));
    for (const ComposedCase& c : cases)
        EXPECT_EQ(c.getter(), c.point) << c.name << " in Greek";
}

// With no texts at all, each word becomes empty while the signs, numbers and spacing stay in
// place.
TEST_F(Getters, ComposedTextsOfALanguageWithoutTheWordsKeepTheirFixedParts)
{
    // The empty entry list gives the Japanese locale no texts at all, and these composed getters
    // use the comma under that locale.
    translation()->SetEntries(QStringLiteral("LOCALE_JAPANESE"), {});
    // "≥ 0,35" without its sign keeps its leading space: " 0,35".
    EXPECT_EQ(TxtGE0Point35(), QStringLiteral(" 0,35"));
    EXPECT_EQ(TxtOfNil(), QStringLiteral(" "));
    // Dropping the sign and the words "and", "of" and "Nil" from "≥ 0,35 and < 25% of Nil" leaves
    // only the spaces between them and "< 25%".
    EXPECT_EQ(TxtGE0Point35AndLT25PctOfNil(), QStringLiteral(" 0,35  < 25%  "));
    EXPECT_EQ(TxtRunDateColon(), QStringLiteral(":"));
}

// These texts depend on the edition: the contact text is catalogue text 300, the diluted-sample
// text is the same as the responses text, and the saved-to message puts the given path after one
// space.
TEST_F(Getters, EditionDependentTextsOfThisEdition)
{
    EXPECT_EQ(TxtContactInformation(), translation()->GetText(300));
    EXPECT_TRUE(TxtContactInformation().startsWith(
        QStringLiteral("For further information or technical enquiries please contact Halvex.\r\nEmail: ")));
    EXPECT_EQ(TxtSelectTheDataCellContaining176(),
              QStringLiteral("Select the data cell containing the subject's Nil sample. Other samples will be "
                             "positioned accordingly"));
    EXPECT_EQ(TxtResultForDilutedSampleUsed(), TxtIFNGammaResponsesToThe());
    EXPECT_EQ(TxtAllFilesSavedTo(QStringLiteral("/data/out")), QStringLiteral("All files saved to /data/out"));
}

// Program strings are looked up by number through LoadProgramString, and none of them passes
// through the translation catalogue.
TEST(ProgramStrings, TextsByNumber)
{
    // LineBreakMarker is the two characters backslash and n, while LineBreak is a real CR LF pair;
    // the leading blanks of the invalid-block lines are part of the expected text.
    const std::pair<int, QString> cases[] = {
        {ProgramString::LineBreakMarker, QStringLiteral("\\n")},
        {ProgramString::LineBreak, QStringLiteral("\r\n")},
        {ProgramString::NotSampledResultText, QStringLiteral("N\\S")},
        {ProgramString::Version, QStringLiteral("2.71")},
        {ProgramString::StdConcentrationsBlank, QStringLiteral("Standard concentrations must not be blank.")},
        {ProgramString::InvalidBlockHeader, QStringLiteral("               Invalid Block. Blocks must ")},
        {ProgramString::InvalidBlockTestShape, QStringLiteral("be test Blocks with a Width of one and a Height of two")},
        {ProgramString::InvalidBlockStdShape, QStringLiteral("or Std Blocks with a Width of one and a Height of four.")},
        {ProgramString::InvalidBlockStartRow, QStringLiteral("          start on the 1st, 3rd, 5th or 7th row.")},
        {ProgramString::InvalidBlockMisaligned, QStringLiteral("        not be mis-aligned.")},
        {ProgramString::NoToAllButton, QStringLiteral("N&o to All")},
        {65056, QString()},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(LoadProgramString(id), text) << id;
    // Only the length of the trade item number, 14 characters, is checked, not its content.
    EXPECT_EQ(LoadProgramString(ProgramString::TradeItemNumber).size(), 14);
}

// One colour is expected for every row of a table, with the captions in row order.
struct TableCase
{
    int criteriaType;
    QStringList captions;
    TColor colour;
};

// Indexes start at 1 and the captions run S1 to Sn. In the eight-row table the grey rises by 0x0F
// per row (0x8C, 0x9B and onward), and the four-row table takes every other one of those greys, a
// step of 0x1E.
TEST(DisplayTables, Standards)
{
    const QList<TStdDisplayRec>& four = StdDisplayTable4();
    const TColor fourGreys[] = {0x8C8C8C, 0xAAAAAA, 0xC8C8C8, 0xE6E6E6};
    ASSERT_EQ(four.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(four.at(i).Index, i + 1);
        EXPECT_EQ(four.at(i).Caption, QStringLiteral("S") + QString::number(i + 1));
        EXPECT_EQ(four.at(i).Colour, fourGreys[i]);
    }
    const QList<TStdDisplayRec>& eight = StdDisplayTable8();
    const TColor eightGreys[] = {0x8C8C8C, 0x9B9B9B, 0xAAAAAA, 0xB9B9B9, 0xC8C8C8, 0xD7D7D7, 0xE6E6E6, 0xF5F5F5};
    ASSERT_EQ(eight.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(eight.at(i).Index, i + 1);
        EXPECT_EQ(eight.at(i).Caption, QStringLiteral("S") + QString::number(i + 1));
        EXPECT_EQ(eight.at(i).Colour, eightGreys[i]);
    }
}

// Types 0 to 7 and 9 to 14 each have their own caption list, and only type 2 uses a colour other
// than 0xFF0000.
TEST(DisplayTables, TubeKindsOfEveryCriteriaType)
{
    const TableCase cases[] = {
        {0, {"N", "A"}, 0xFF0000},
        {1, {"N", "A", "M"}, 0xFF0000},
        {2, {"N", "TB1", "TB2", "M"}, 0xA66E50},
        {3, {"N", "C", "M"}, 0xFF0000},
        {4, {"N", "C", "M", "DC", "DM"}, 0xFF0000},
        {5, {"N", "DC", "DM"}, 0xFF0000},
        {6, {"N", "C", "M", "DC"}, 0xFF0000},
        {7, {"N", "DC", "M"}, 0xFF0000},
        {9, {" "}, 0xFF0000},
        {10, {" 1/10"}, 0xFF0000},
        {11, {" 1/100"}, 0xFF0000},
        {12, {" 1/10", " 1/100"}, 0xFF0000},
        {13, {" ", " 1/10"}, 0xFF0000},
        {14, {" ", " 1/10", " 1/100"}, 0xFF0000},
    };
    for (const TableCase& c : cases) {
        const QList<TStdDisplayRec>& table = SampleDisplayTable(c.criteriaType);
        ASSERT_EQ(table.size(), c.captions.size()) << c.criteriaType;
        for (int i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table.at(i).Index, i + 1);
            EXPECT_EQ(table.at(i).Caption, c.captions.at(i)) << c.criteriaType;
            EXPECT_EQ(table.at(i).Colour, c.colour) << c.criteriaType;
        }
    }
    // Type 8 lies inside the range but has no table, so like -1 and 15 it must throw
    // EInternalError.
    for (const int invalid : {8, -1, 15})
        EXPECT_THROW(SampleDisplayTable(invalid), EInternalError) << invalid;
}

// TColor holds red in its low byte and blue in its high byte: 0xA66E50 gives red 0x50, green 0x6E
// and blue 0xA6, and FromQColor turns that back into the same value.
TEST(DisplayTables, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0xA66E50), QColor(0x50, 0x6E, 0xA6));
    EXPECT_EQ(FromQColor(QColor(0x50, 0x6E, 0xA6)), TColor(0xA66E50));
}

}
