/*
 * Checks how TTranslationFrm turns a catalogue resource of "id=text" paragraphs into numbered
 * texts, through the object GetTranslationFrm returns. Parameterised cases supply paragraphs
 * through CatalogueOverride, call LoadLocale, then read the result back with GetText, EntryLines
 * and HasLoaded. The failure cases expect a BronticaError that names the id reached. Further tests
 * compare every shipped catalogue with its source file, map translated texts back to English
 * tooltips, and check the charset, decimal separator and locale list that follow from a locale
 * name. Several tests load LOCALE_ENGLISH again when they finish, so later tests start from
 * English.
 */
#include "BronticaError.h"
#include "CatalogueTestSupport.h"
#include "ProgramResources.h"
#include "RtfReader.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>

#include <utility>
#include <vector>

namespace {

// Locale name for test catalogues; loading it reads only the paragraphs or bytes the test itself
// supplies.
const QString kTestLocale = QStringLiteral("LOCALE_TEST");

TTranslationFrm* translation() { return GetTranslationFrm(); }

// One walk: the catalogue paragraphs in resource order, and the texts GetText must then give. Ids
// not listed are not checked.
struct WalkCase
{
    const char* name;
    QStringList paragraphs;
    std::vector<std::pair<int, QString>> texts;   // id and the text GetText gives
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class CatalogueWalk : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(CatalogueWalk, PlacesEachTextAtItsId)
{
    const WalkCase& c = GetParam();
    CatalogueOverride catalogue(kTestLocale, c.paragraphs);
    translation()->LoadLocale(kTestLocale);
    // Whatever id the paragraphs reach, the entry list is padded to exactly MaxTextId lines, so
    // gaps and the tail read as empty texts.
    EXPECT_EQ(translation()->EntryLines().size(), TTranslationFrm::MaxTextId);
    for (const auto& [id, text] : c.texts)
        EXPECT_EQ(translation()->GetText(id), text) << "id " << id;
}

// Paragraphs are read in order. With {"1=a", "3=c"}, id 1 gets "a", the skipped id 2 gets an empty
// text, and so does every id after 3. A literal backslash-n in the text becomes CR LF, and a real
// line break inside a paragraph ends its text. Leading blanks and any later '=' stay in the text,
// and "1=" gives an empty text.
const WalkCase kWalkCases[] = {
    {"GapsFilledToTheLastId", {"1=a", "3=c"}, {{1, "a"}, {2, ""}, {3, "c"}, {4, ""}, {314, ""}}},
    {"LastIdTwoHundred", {"1=x", "200=last"}, {{200, "last"}, {201, ""}, {314, ""}}},
    {"EqualsSignInsideText", {"5=a=b"}, {{4, ""}, {5, "a=b"}}},
    {"EmptyTextHasNoFallBack", {"1=", "2=b"}, {{1, ""}, {2, "b"}}},
    {"MarkerBecomesCrLf", {"1=a\\nb\\nc"}, {{1, "a\r\nb\r\nc"}}},
    {"ParagraphCutAtItsFirstLineBreak", {"1=first\r\nsecond", "2=b"}, {{1, "first"}, {2, "b"}}},
    {"BlanksKept", {"306= results."}, {{306, " results."}}},
    // A lower id than expected still takes the next line; the later ones move up one place.
    {"LowerIdTakesTheNextLine", {"1=a", "3=c", "2=b", "4=d"}, {{3, "c"}, {4, "b"}, {5, "d"}, {6, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CatalogueWalk, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// message is matched as a prefix, so whatever follows it is not checked. linesKept are the entry
// lines expected to remain after the throw.
struct FailureCase
{
    const char* name;
    QByteArray resource;   // empty: no such resource
    QString message;       // the message begins with this
    QStringList linesKept;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CatalogueFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(CatalogueFailure, RaisesWithTheIdReached)
{
    const FailureCase& c = GetParam();
    // Constructed without paragraphs, so MissingResource finds no resource. The other cases
    // install raw bytes directly, which lets malformed RTF be served.
    CatalogueOverride catalogue;
    if (!c.resource.isEmpty())
        ProgramResources::setOverride(kTestLocale, c.resource);
    try {
        translation()->LoadLocale(kTestLocale);
        FAIL() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_TRUE(e.message().startsWith(c.message)) << qPrintable(e.message());
    }
    // Lines read before the failing paragraph stay in place, and the locale name is still switched
    // to the one requested, even though loading failed.
    EXPECT_EQ(translation()->EntryLines(), c.linesKept);
    EXPECT_EQ(translation()->CurrentLocaleName(), kTestLocale);
}

// The id in each message is the one-based position of the paragraph being read. For example, the
// third paragraph "hello" fails as resource 3 although it has no id of its own. A missing resource
// or unreadable RTF fails before any paragraph, as resource 1.
const FailureCase kFailureCases[] = {
    {"NonNumericName", RtfOf({"1=a", "x=b"}),
     "Failed to load resource 2. Error: 'x' is not a valid integer value", {"1=a"}},
    {"ParagraphWithoutName", RtfOf({"1=a", "2=b", "hello"}),
     "Failed to load resource 3. Error: 'hello' is not a valid integer value", {"1=a", "2=b"}},
    {"MissingResource", QByteArray(), "Failed to load resource 1. Error: Resource LOCALE_TEST not found.", {}},
    {"DamagedRtf", "{\\rtf1 1=a\\par 2=b", "Failed to load resource 1. Error: Resource LOCALE_TEST: ", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CatalogueFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An id of two thousand million must not make the loader fill gaps up to it. The text at 1 stays
// reachable, and the entry list may grow by at most one line beyond MaxTextId.
TEST(CatalogueLoad, HugeIdDoesNotRunAway)
{
    CatalogueOverride catalogue(kTestLocale, {"1=a", "2000000000=x"});
    translation()->LoadLocale(kTestLocale);
    EXPECT_EQ(translation()->GetText(1), QStringLiteral("a"));
    EXPECT_EQ(translation()->GetText(314), QString());
    EXPECT_LE(translation()->EntryLines().size(), TTranslationFrm::MaxTextId + 1);
}

// Uses the built-in English catalogue. Id 0, negative ids and ids past the catalogue range all
// give an empty text rather than failing. PassThroughText returns its argument unchanged.
TEST(CatalogueText, EnglishTextsAndIdsOutOfRange)
{
    translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_EQ(translation()->GetText(9), QStringLiteral("&Close"));
    EXPECT_EQ(translation()->GetText(237), QStringLiteral("Mitogen\r\nminus Nil"));
    for (const int id : {0, -1, 315, 100000})
        EXPECT_EQ(translation()->GetText(id), QString()) << "id " << id;
    EXPECT_EQ(TTranslationFrm::PassThroughText(QStringLiteral("TB1")), QStringLiteral("TB1"));
}

// An entry written as "106=" stays empty in German instead of falling back to English, and id 107,
// which this catalogue never names, is empty too.
TEST(CatalogueText, EmptyEntryStaysEmptyWhereEnglishHasText)
{
    CatalogueOverride catalogue(QStringLiteral("LOCALE_GERMAN"), {"9=&Schlie\u00DFen", "106="});
    translation()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(translation()->GetText(106), QString());
    EXPECT_EQ(translation()->GetText(107), QString());
    EXPECT_EQ(translation()->GetText(9), QStringLiteral(u"&Schlie\u00DFen"));
}

// The lines of a catalogue source, "id=text", as the build wrote them into RTF.
QStringList sourceLines(const QString& fileName)
{
    // Sources sit under resources/catalogues beside the test data directory, named by the
    // lower-case language, e.g. german.txt.
    QFile file(QStringLiteral(BRONTICA_TEST_DATA_DIR "/../resources/catalogues/") + fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(fileName);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(file.readAll());
    EXPECT_FALSE(utf8.hasError()) << qPrintable(fileName);
    // The byte-order mark and CR LF endings are removed so each line can equal an entry line.
    // Dropping one final newline stops split from adding an empty last line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

class ShippedCatalogue : public ::testing::TestWithParam<const char*>
{
protected:
    // Loading a shipped catalogue changes the locale for the tests that follow, so English is put
    // back.
    void TearDown() override { translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH")); }
};

// Every shipped catalogue loads, and every text is exactly the line of its
// source: the RTF written at build time reads back unchanged.
TEST_P(ShippedCatalogue, LoadsEveryTextOfItsSource)
{
    const QString language = QString::fromLatin1(GetParam());
    const QStringList lines = sourceLines(language.toLower() + QStringLiteral(".txt"));
    translation()->LoadLocale(QStringLiteral("LOCALE_") + language.toUpper());
    const QStringList& entries = translation()->EntryLines();
    // ASSERT rather than EXPECT: with a wrong size, the index lookups below could read past the
    // list.
    ASSERT_EQ(entries.size(), TTranslationFrm::MaxTextId);
    int previous = 0;
    for (const QString& line : lines) {
        bool ok = false;
        const int id = line.section(QLatin1Char('='), 0, 0).toInt(&ok);
        // Source ids must rise strictly and stay in range. Otherwise the gap loop and the
        // entries.at(id - 1) lookup would check the wrong slots or go out of bounds.
        ASSERT_TRUE(ok && id > previous && id <= TTranslationFrm::MaxTextId) << qPrintable(line);
        // Ids the source skips must appear as bare "N=" lines. For example, between 4 and 7, list
        // slots 4 and 5 must read "5=" and "6=".
        for (int missing = previous + 1; missing < id; ++missing)
            EXPECT_EQ(entries.at(missing - 1), QString::number(missing) + QLatin1Char('='));
        // Entry lines keep the raw "id=text" form, so the source line must match exactly, escape
        // markers included.
        EXPECT_EQ(entries.at(id - 1), line);
        previous = id;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogue,
                         ::testing::Values("English", "German", "French", "Spanish", "Italian", "Greek",
                                           "Portuguese", "Polish", "Japanese"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ShippedResources, LicenceTextsAndCommonTextAreRtf)
{
    QStringList names = {QStringLiteral("COMMONTEXT")};
    // Each offered locale adds its EULA resource. All of these, and COMMONTEXT, must be readable
    // RTF with at least one paragraph.
    for (const TBronticaLocale& locale : translation()->LocaleList().Items())
        names.append(locale.EulaResName);
    for (const QString& name : names) {
        QByteArray data;
        ASSERT_TRUE(ProgramResources::load(name, &data)) << qPrintable(name);
        const RtfText text = RtfReader::read(data);
        EXPECT_TRUE(text.ok()) << qPrintable(name);
        EXPECT_FALSE(text.paragraphs.isEmpty()) << qPrintable(name);
    }
}

class ToolTipMapping : public ::testing::Test
{
protected:
    // German texts whose English counterparts the tooltip lookup returns. 9 and 13 carry
    // accelerators and dots, 106 is empty, and 237 holds a line-break marker.
    CatalogueOverride m_catalogue{QStringLiteral("LOCALE_GERMAN"),
                                  {"9=&Schlie\u00DFen", "13=&Drucken ...", "48=OK", "106=",
                                   "237=Mitogen\\nminus Nil"}};
};

TEST_F(ToolTipMapping, EnglishHasNoTooltips)
{
    translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    QString tip;
    // With English loaded no text has a tooltip, not even one that is itself an English catalogue
    // text.
    EXPECT_FALSE(translation()->FindToolTip(QStringLiteral("&Close"), &tip));
}

TEST_F(ToolTipMapping, TranslatedTextGivesItsEnglishWithoutDotsAndAccelerators)
{
    translation()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    // Each translated text maps to the English text of the same id, with '&' and the trailing "
    // ..." removed and letter case ignored. For 237, the CR LF survives in the result.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral(u"&Schlie\u00DFen"), QStringLiteral("Close")},
        {QStringLiteral(u"&schlie\u00DFen"), QStringLiteral("Close")},   // letter case ignored
        {QStringLiteral("&Drucken ..."), QStringLiteral("Print")},
        {QStringLiteral("OK"), QStringLiteral("OK")},
        {translation()->GetText(237), QStringLiteral("Mitogen\r\nminus Nil")},
    };
    for (const auto& [text, english] : cases) {
        QString tip;
        EXPECT_TRUE(translation()->FindToolTip(text, &tip)) << qPrintable(text);
        EXPECT_EQ(tip, english);
    }
    QString tip;
    // Only whole texts match, so "Drucken" without its accelerator and dots finds nothing. An
    // empty text finds nothing even though entry 106 is empty.
    EXPECT_FALSE(translation()->FindToolTip(QStringLiteral("Drucken"), &tip));
    EXPECT_FALSE(translation()->FindToolTip(QString(), &tip));
}

TEST_F(ToolTipMapping, LoadingEnglishAgainDropsTheTooltips)
{
    translation()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    // Loading English again must drop the mapping built for German.
    EXPECT_FALSE(translation()->FindToolTip(QStringLiteral("OK"), nullptr));
}

// What a locale name alone must produce: the charset number, the decimal separator and whether the
// locale counts as Polish.
struct LanguageCase
{
    const char* name;
    int charset;
    const char* separator;
    bool polish;
};

class LanguageSettings : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH")); }
};

TEST_P(LanguageSettings, CharsetAndDecimalSeparator)
{
    const LanguageCase& c = GetParam();
    // SetEntries with no texts switches the locale name without reading a catalogue, so these
    // values come from the name alone. LOCALE_UNKNOWN shows the defaults, charset 1 and ','.
    translation()->SetEntries(QString::fromLatin1(c.name), {});
    EXPECT_EQ(translation()->GetLocaleCharset(), c.charset);
    EXPECT_EQ(translation()->GetLocaleDecimalSeparator(), QString::fromLatin1(c.separator));
    EXPECT_EQ(translation()->IsPolishLocale(), c.polish);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageSettings,
                         ::testing::Values(LanguageCase{"LOCALE_ENGLISH", 1, ".", false},
                                           LanguageCase{"LOCALE_GERMAN", 1, ",", false},
                                           LanguageCase{"LOCALE_FRENCH", 1, ",", false},
                                           LanguageCase{"LOCALE_SPANISH", 1, ",", false},
                                           LanguageCase{"LOCALE_ITALIAN", 1, ",", false},
                                           LanguageCase{"LOCALE_GREEK", 161, ".", false},
                                           LanguageCase{"LOCALE_PORTUGUESE", 1, ",", false},
                                           LanguageCase{"LOCALE_POLISH", 238, ",", true},
                                           LanguageCase{"LOCALE_JAPANESE", 128, ",", false},
                                           LanguageCase{"LOCALE_UNKNOWN", 1, ",", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleList, OfferedLanguagesInOrder)
{
    // Eight languages are offered, in this order. Japanese is left out, so IndexOfLocale gives -1
    // for it, and the lookup respects letter case.
    const QList<TLocaleDisplayEntry> list = translation()->GetLocaleDisplayList();
    const char* const expected[][3] = {
        {"English", "LOCALE_ENGLISH", "ENGEULA"},          {"German", "LOCALE_GERMAN", "GEREULA"},
        {"French", "LOCALE_FRENCH", "FREEULA"},            {"Spanish", "LOCALE_SPANISH", "ESPEULA"},
        {"Italian", "LOCALE_ITALIAN", "ITAEULA"},          {"Greek", "LOCALE_GREEK", "GREEULA"},
        {"Portuguese", "LOCALE_PORTUGUESE", "POREULA"},    {"Polish", "LOCALE_POLISH", "POLEULA"},
    };
    ASSERT_EQ(list.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(list.at(i).Text, QString::fromLatin1(expected[i][0]));
        EXPECT_EQ(list.at(i).Locale.DisplayName, QString::fromLatin1(expected[i][0]));
        EXPECT_EQ(list.at(i).Locale.LocaleResName, QString::fromLatin1(expected[i][1]));
        EXPECT_EQ(list.at(i).Locale.EulaResName, QString::fromLatin1(expected[i][2]));
        EXPECT_EQ(translation()->IndexOfLocale(QString::fromLatin1(expected[i][1])), i);
    }
    EXPECT_EQ(translation()->IndexOfLocale(QStringLiteral("LOCALE_JAPANESE")), -1);
    EXPECT_EQ(translation()->IndexOfLocale(QStringLiteral("locale_english")), -1);
}

TEST(LocaleList, CurrentLocaleObject)
{
    // GetCurrentLocaleObj looks the current name up in the offered list: Greek is found, while
    // Japanese is not and raises.
    translation()->SetEntries(QStringLiteral("LOCALE_GREEK"), {});
    EXPECT_EQ(translation()->GetCurrentLocaleObj().EulaResName, QStringLiteral("GREEULA"));
    translation()->SetEntries(QStringLiteral("LOCALE_JAPANESE"), {});
    try {
        translation()->GetCurrentLocaleObj();
        ADD_FAILURE() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("GetCurrentLocaleObj(): Locale not found LOCALE_JAPANESE"));
    }
    // Puts English back for later tests; this line is reached after the caught throw.
    translation()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
}

}

namespace {
// GetText keeps the texts it made and HasLoaded says which catalogue is in
// use: both must follow every replacement of the catalogue at once.
TEST(CatalogueKeptTexts, EveryReplacementOfTheCatalogueIsSeenAtOnce)
{
    CatalogueOverride catalogue(kTestLocale, {QStringLiteral("1=One\\nline"), QStringLiteral("2=Two")});
    translation()->LoadLocale(kTestLocale);
    EXPECT_TRUE(translation()->HasLoaded(kTestLocale));
    EXPECT_FALSE(translation()->HasLoaded(QStringLiteral("LOCALE_ENGLISH")));
    EXPECT_EQ(translation()->GetText(1), QStringLiteral("One\r\nline"));
    EXPECT_EQ(translation()->GetText(1), QStringLiteral("One\r\nline")) << "asked again";

    // SetEntries installs the texts as given, one per id in order. GetText(1) changes at once,
    // while HasLoaded turns false.
    translation()->SetEntries(kTestLocale, {QStringLiteral("Uno"), QStringLiteral("Due")});
    EXPECT_FALSE(translation()->HasLoaded(kTestLocale)) << "given texts, not the catalogue";
    EXPECT_EQ(translation()->GetText(1), QStringLiteral("Uno"));

    catalogue.Set(kTestLocale, {QStringLiteral("1=Eins"), QStringLiteral("2=Zwei")});
    translation()->LoadLocale(kTestLocale);
    EXPECT_TRUE(translation()->HasLoaded(kTestLocale));
    EXPECT_EQ(translation()->GetText(2), QStringLiteral("Zwei"));

    // The only paragraph has no numeric id, so the load throws, and HasLoaded must no longer
    // report the earlier catalogue.
    catalogue.Set(kTestLocale, {QStringLiteral("x=not a catalogue line")});
    EXPECT_THROW(translation()->LoadLocale(kTestLocale), BronticaError);
    EXPECT_FALSE(translation()->HasLoaded(kTestLocale)) << "a failed load loads nothing whole";
}
}
