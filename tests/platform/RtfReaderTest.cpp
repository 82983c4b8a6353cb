/*
 * Tests RtfReader::read, which turns RTF bytes into an RtfText holding plain-text paragraphs, bold
 * and italic stretches for each paragraph, and an error string checked through ok(). Three
 * parameterised tables cover text decoding, style stretches, and malformed input whose paragraphs
 * read before the fault must be kept. A word-processor document from the test data directory is
 * then read whole, cut at every length, randomly damaged, and replaced by token soup.
 * ExpectConsistentStyles checks the stretches from every read.
 */
#include "RtfReader.h"

#include <gtest/gtest.h>

#include <QFile>

#include <random>

// Found by the test printer next to the type (global namespace).
void PrintTo(const RtfStyleRun& run, std::ostream* os)
{
    *os << "{" << run.start << ", " << run.length << (run.bold ? ", bold" : "") << (run.italic ? ", italic" : "")
        << "}";
}

namespace {

// One text case: the name labels the generated test, rtf is the input, and paragraphs is the
// expected output in order.
struct ReadCase
{
    const char* name;
    QByteArray rtf;
    QStringList paragraphs;
};

// Prints only the case name, so gtest's failure messages do not dump the raw RTF bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(RtfReaderRead, GivesThePlainTextOfEachParagraph)
{
    const ReadCase& c = GetParam();
    const RtfText text = RtfReader::read(c.rtf);
    // The reader's own error text is shown when the read fails.
    EXPECT_TRUE(text.ok()) << qPrintable(text.error);
    EXPECT_EQ(text.paragraphs, c.paragraphs);
}

const ReadCase kReadCases[] = {
    {"Paragraphs", "{\\rtf1 Hello\\par World\\par}", {"Hello", "World"}},
    {"LastParagraphWithoutPar", "{\\rtf1 a\\par b}", {"a", "b"}},
    {"EmptyParagraphInBetween", "{\\rtf1 a\\par\\par b\\par}", {"a", "", "b"}},
    {"BlanksAtBothEndsKept", "{\\rtf1\\par  two blanks \\par}", {"", " two blanks "}},
    {"LineBreakIsCrLf", "{\\rtf1 a\\line b\\par}", {"a\r\nb"}},
    {"Tab", "{\\rtf1 a\\tab b\\par}", {"a\tb"}},
    {"EscapedSymbols", "{\\rtf1 \\\\\\{\\}\\par}", {"\\{}"}},
    {"LineEndsInTheSourceAreNotText", "{\\rtf1 a\r\nb\\par}", {"ab"}},
    {"BackslashNewlineEndsParagraph", "{\\rtf1 a\\\nb}", {"a", "b"}},
    {"UnicodeSkipsOneFallback", "{\\rtf1 \\u8805?x\\par}", {QStringLiteral(u"\u2265x")}},
    {"NegativeUnicode", "{\\rtf1 \\u-3913?\\par}", {QString(QChar(0xF0B7))}},
    {"UcZeroSkipsNothing", "{\\rtf1\\uc0 \\u946 b\\par}", {QStringLiteral(u"\u03B2b")}},
    {"UcTwoSkipsHexFallbacks", "{\\rtf1\\uc2 \\u946\\'e2\\'e2b\\par}", {QStringLiteral(u"\u03B2b")}},
    {"UcHoldsForItsGroup", "{\\rtf1 {\\uc2 \\u946 ab}\\u947 cd\\par}", {QStringLiteral(u"\u03B2\u03B3d")}},
    {"FallbackEndsWithTheGroup", "{\\rtf1\\uc3 {\\u946 a}b\\par}", {QStringLiteral(u"\u03B2b")}},
    {"HexInWindows1252", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80\\par}", {QStringLiteral(u"caf\u00E9 \u20AC")}},
    {"HexInGreekCodePage", "{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2\\par}", {QStringLiteral(u"\u03B1\u03B2")}},
    {"HexInTheFontsCharset",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset238 Arial CE;}}"
     "\\f1 \\'b3\\'f3d\\'9f\\f0 \\'e9\\par}",
     {QStringLiteral(u"\u0142\u00F3d\u017A\u00E9")}},
    {"RawHighBytesInCodePage", "{\\rtf1\\ansi\\ansicpg1253 \xE1\\par}", {QStringLiteral(u"\u03B1")}},
    {"SkippedDestinations",
     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
     "{\\info{\\title T}}{\\*\\generator X;}{\\*\\unknown junk\\par}Text\\par}",
     {"Text"}},
    {"FieldResultKept", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\par}", {"link"}},
    {"SymbolWords", "{\\rtf1\\lquote a\\rquote  \\emdash\\~\\par}", {QStringLiteral(u"\u2018a\u2019 \u2014\u00A0")}},
    {"BinaryDataSkipped", "{\\rtf1 a\\bin3 {}\\ b\\par}", {"a b"}},
    {"UnicodePartOfUpr", "{\\rtf1{\\upr{ansi}{\\*\\ud{\\u946 b}}}\\par}", {QStringLiteral(u"\u03B2")}},
    {"HugeNumberAfterWord", "{\\rtf1\\fs99999999999999999999 x\\par}", {"x"}},
    {"HugeUnicodeNumber", "{\\rtf1\\u99999999999 x\\par}", {QString(QChar(0xFFFD))}},
    {"TableCellsAndRows", "{\\rtf1 a\\cell b\\cell\\row c\\par}", {"a\tb\t", "c"}},
    {"WhitespaceAfterTheDocument", QByteArray("{\\rtf1 a}\r\n\0", 12), {"a"}},
};

// Each instantiated test is named after the case's name field, so these names must be unique and
// valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Like ReadCase, with the expected stretches for each paragraph. As the cases show, each stretch
// is {start, length, bold, italic}, counted in characters of its paragraph.
struct StyleCase
{
    const char* name;
    QByteArray rtf;
    QStringList paragraphs;
    QList<QList<RtfStyleRun>> styles;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderStyles : public ::testing::TestWithParam<StyleCase>
{
};

TEST_P(RtfReaderStyles, GivesTheBoldAndItalicStretchesOfEachParagraph)
{
    const StyleCase& c = GetParam();
    const RtfText text = RtfReader::read(c.rtf);
    EXPECT_TRUE(text.ok()) << qPrintable(text.error);
    EXPECT_EQ(text.paragraphs, c.paragraphs);
    // Whole lists are compared, so a stretch split where the style did not change would fail just
    // as a missing one would.
    EXPECT_EQ(text.styles, c.styles);
}

// BoldAndItalicOverlap gives three one-character stretches at 0, 1 and 2: bold, bold and italic,
// italic. A new stretch starts whenever the bold and italic pair changes, and the plain d gets
// none. In UnicodeHexAndBreaksInTheStretch the stretch starting at 1 has length 6: β, α, CR, LF,
// tab and y.
const StyleCase kStyleCases[] = {
    {"PlainTextHasNoStretch", "{\\rtf1 a\\par b\\par}", {"a", "b"}, {{}, {}}},
    {"BoldToB0", "{\\rtf1 a\\b bc\\b0 d\\par}", {"abcd"}, {{{1, 2, true, false}}}},
    {"ItalicInAGroupEndsWithIt", "{\\rtf1 a{\\i bc}d\\par}", {"abcd"}, {{{1, 2, false, true}}}},
    {"BoldAndItalicOverlap", "{\\rtf1\\b a\\i b\\b0 c\\i0 d\\par}", {"abcd"},
     {{{0, 1, true, false}, {1, 1, true, true}, {2, 1, false, true}}}},
    {"B1IsOnPlainEndsBoth", "{\\rtf1\\b1\\i ab\\plain c\\par}", {"abc"}, {{{0, 2, true, true}}}},
    {"StyleCarriesOverParagraphs", "{\\rtf1\\b a\\par b\\b0\\par c\\par}", {"a", "b", "c"},
     {{{0, 1, true, false}}, {{0, 1, true, false}}, {}}},
    {"UnicodeHexAndBreaksInTheStretch", "{\\rtf1\\ansicpg1253 x\\b \\u946?\\'e1\\line\\tab y\\b0\\par}",
     {QStringLiteral(u"x\u03B2\u03B1\r\n\ty")}, {{{1, 6, true, false}}}},
    {"HexBytesBeforeAStyleChangeKeepTheirStyle", "{\\rtf1\\ansicpg1253 \\'e1\\b\\'e2\\par}",
     {QStringLiteral(u"\u03B1\u03B2")}, {{{1, 1, true, false}}}},
    {"SkippedDestinationsAddNoStretch", "{\\rtf1{\\fonttbl{\\f0\\b Arial;}}{\\*\\x\\b hidden}a\\par}", {"a"}, {{}}},
    {"LastParagraphWithoutPar", "{\\rtf1 a\\par\\i b}", {"a", "b"}, {{}, {{0, 1, false, true}}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderStyles, ::testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every paragraph has its list of stretches, and each stretch lies inside
// its paragraph, after the one before it.
void ExpectConsistentStyles(const RtfText& text)
{
    // There is one stretch list per paragraph, even when it is empty.
    ASSERT_EQ(text.styles.size(), text.paragraphs.size());
    for (int p = 0; p < text.paragraphs.size(); ++p) {
        int end = 0;
        for (const RtfStyleRun& run : text.styles.at(p)) {
            // Stretches are sorted and never overlap, since each one starts at or after the end of
            // the one before.
            ASSERT_GE(run.start, end);
            ASSERT_GT(run.length, 0);
            ASSERT_LE(run.start + run.length, text.paragraphs.at(p).size());
            // Plain text gets no stretch, so a stretch with neither flag set would be an error.
            ASSERT_TRUE(run.bold || run.italic);
            end = run.start + run.length;
        }
    }
}

// A malformed input, with the paragraphs it must still yield.
struct ErrorCase
{
    const char* name;
    QByteArray rtf;
    QStringList paragraphs;   // what is read before the fault
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderError : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(RtfReaderError, ReportsTheFaultAndKeepsWhatWasRead)
{
    const ErrorCase& c = GetParam();
    const RtfText text = RtfReader::read(c.rtf);
    // Failure must carry a non-empty message, and the paragraphs read so far are still returned.
    EXPECT_FALSE(text.ok());
    EXPECT_FALSE(text.error.isEmpty());
    EXPECT_EQ(text.paragraphs, c.paragraphs);
}

// Truncated keeps its unfinished last paragraph b. ClosedTooEarly yields only a, because text
// after the outer group closes is not read. NestedTooDeeply opens 5000 groups and must fail with
// no paragraph at all.
const ErrorCase kErrorCases[] = {
    {"Empty", "", {}},
    {"NotRtf", "1=Hello", {}},
    {"Truncated", "{\\rtf1 a\\par b", {"a", "b"}},
    {"EndsInBackslash", "{\\rtf1 a\\", {"a"}},
    {"EndsInHexEscape", "{\\rtf1 a\\'e", {"a"}},
    {"ClosedTooEarly", "{\\rtf1 a\\par} b\\par}", {"a"}},
    {"NestedTooDeeply", "{\\rtf1 " + QByteArray(5000, '{'), {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderError, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

QByteArray wordProcessorDocument()
{
    // The data-directory macro must expand to a string literal, because it is joined to the path
    // literal at compile time.
    QFile file(QStringLiteral(BRONTICA_TEST_DATA_DIR "/platform/data/wordprocessor.rtf"));
    // EXPECT is used because ASSERT cannot appear in a function that returns a value. If the open
    // fails, the callers get empty bytes and their own checks then fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A document saved by a word processor: font, colour and style tables,
// generator and info groups, \uN with \'hh fallbacks, a tab and a line break.
TEST(RtfReaderDocument, ReadsAWordProcessorsRtf)
{
    const RtfText text = RtfReader::read(wordProcessorDocument());
    EXPECT_TRUE(text.ok()) << qPrintable(text.error);
    // The expected paragraphs in order, each in key=value form, with every escape and code-page
    // byte decoded to the Unicode characters shown.
    const QStringList expected = {
        QStringLiteral(u"9=&Schlie\u00DFen"),
        QStringLiteral(u"10=Caf\u00E9 cr\u00E8me, na\u00EFve fa\u00E7ade {braces} and back\\slash"),
        QStringLiteral(u"11=\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC: "
                       u"\u0391\u03C0\u03BF\u03C4\u03B5\u03BB\u03AD\u03C3\u03BC\u03B1\u03C4\u03B1 \u2265 0,35"),
        QStringLiteral(u"12=Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144 \u0141\u00D3D\u0179"),
        QStringLiteral(u"13=Column\tafter tab"),
        QStringLiteral(u"14=First line\r\nsecond line"),
        QStringLiteral(u"15=Tarsivel\u00AE \u00B9 \u2264 \u2013 \u201Cquoted\u201D"),
    };
    EXPECT_EQ(text.paragraphs, expected);
}

// Every cut of a real document is reported as damaged (until its last
// brace), and the paragraphs completed before the cut are read unchanged.
TEST(RtfReaderRobustness, TruncatedDocuments)
{
    const QByteArray full = wordProcessorDocument();
    // The full read supplies the reference paragraphs that every cut is compared against.
    const QStringList complete = RtfReader::read(full).paragraphs;
    // A prefix is ok only when it includes the last brace, which closes the outer group. For
    // example, with lastBrace at 900, length 901 is the first prefix that may read as ok.
    const int lastBrace = int(full.lastIndexOf('}'));
    for (int length = 0; length < full.size(); ++length) {
        const RtfText text = RtfReader::read(full.left(length));
        ASSERT_EQ(text.ok(), length > lastBrace) << "length " << length;
        ASSERT_LE(text.paragraphs.size(), complete.size()) << "length " << length;
        // The last paragraph of a cut may be incomplete, so only the paragraphs before it must
        // match the full read.
        for (int i = 0; i + 1 < text.paragraphs.size(); ++i)
            ASSERT_EQ(text.paragraphs.at(i), complete.at(i)) << "length " << length;
    }
}

// Random damage and random token soup: every read ends, without a crash, with
// text or an error.
TEST(RtfReaderRobustness, RandomInput)
{
    // A fixed seed makes every round reproducible, so a failure repeats with the same input.
    std::mt19937 random(20240917);
    const QByteArray document = wordProcessorDocument();
    const QByteArray noise = "{}\\'0123456789abcdefu -*;\r\n\xE9\xFF";
    for (int round = 0; round < 1500; ++round) {
        QByteArray damaged = document;
        // Each round makes between 1 and 20 edits.
        const int edits = 1 + int(random() % 20);
        for (int e = 0; e < edits; ++e) {
            const int at = int(random() % uint(damaged.size()));
            // One edit in four uses any byte value, and the rest draw from the noise characters
            // that are meaningful in RTF.
            const char c = (random() % 4 == 0) ? char(random() % 256) : noise.at(int(random() % uint(noise.size())));
            // Each edit replaces a byte, inserts one, or removes 1 to 8 bytes at the chosen
            // position.
            switch (random() % 3) {
            case 0: damaged[at] = c; break;
            case 1: damaged.insert(at, c); break;
            default: damaged.remove(at, 1 + int(random() % 8)); break;
            }
        }
        const RtfText text = RtfReader::read(damaged);
        // All that is required is that the read ends with either success or a message, and that
        // its stretches are consistent.
        ASSERT_TRUE(text.ok() || !text.error.isEmpty());
        ExpectConsistentStyles(text);
    }

    const char* const tokens[] = {"{", "}", "\\par ", "\\line", "\\u", "\\uc", "-", "99999999999999", "7",
                                  "\\'", "ff", "\\bin", "\\*", "\\fonttbl", "\\f", "\\fcharset", "128",
                                  "\\ansicpg", "x", "\xC3\xA9", " ", "\\", "\\upr", "\\ud", "\\b",
                                  "\\i0", "\\plain"};
    for (int round = 0; round < 1500; ++round) {
        QByteArray soup = "{\\rtf1";
        const int count = int(random() % 200);
        for (int t = 0; t < count; ++t)
            soup += tokens[random() % (sizeof(tokens) / sizeof(tokens[0]))];
        const RtfText text = RtfReader::read(soup);
        ASSERT_TRUE(text.ok() || !text.error.isEmpty());
        // The paragraph count is bounded by the number of input bytes, so no input can produce
        // paragraphs out of proportion to its length.
        ASSERT_LE(text.paragraphs.size(), soup.size());
        ExpectConsistentStyles(text);
    }
}

}
