// Checks the shipped catalogue and licence source files against the English
// catalogue: format, completeness of every requested text and the markers the
// program relies on (line breaks, italics, footnote marks, accelerators,
// product names, numbers, comparison signs, result words).
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace {

// File names are added straight onto these paths, so the trailing slash is needed.
const QString kCatalogueDir = QStringLiteral(BRONTICA_TEST_DATA_DIR "/../resources/catalogues/");
const QString kLicenceDir = QStringLiteral(BRONTICA_TEST_DATA_DIR "/../resources/licences/");
// An id above this limit counts as a format fault in readCatalogue.
constexpr int kHighestId = TTranslationFrm::MaxTextId;

// Ids that a getter or a window asks for (placeholders and texts nothing
// shows are left out), plus the three lines of the block-shape message.
const std::vector<int> kRequestedIds = {
    9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  23,  44,  45,  46,  48, 
    49,  50,  51,  53,  54,  55,  56,  57,  59,  60,  61,  62,  63,  64,  65,  66,  68,  69, 
    70,  71,  72,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88, 
    89,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
    110, 113, 114, 116, 117, 118, 121, 122, 125, 126, 127, 128, 130, 131, 132, 133, 141, 142,
    143, 145, 148, 149, 150, 153, 154, 155, 156, 157, 158, 159, 160, 161, 163, 164, 165, 166,
    167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184,
    185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 201, 202, 203, 204, 205, 206, 207,
    208, 209, 210, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227,
    228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 248, 252, 258,
    259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 272, 273, 274, 275, 276, 277, 278, 282,
    283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300,
    301, 302, 303, 304, 305, 306, 310, 311, 312, 313, 314, 400, 401, 402, 403, 404, 405, 406,
    407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423, 424,
    450, 470, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515,
    516, 517, 518, 519, 520, 521, 522, 523, 530, 531, 532, 533, 534, 535, 536, 537, 538, 540,
    541, 542, 543, 544, 545, 546, 547, 560, 561, 562, 563, 564, 565, 580, 590, 591, 610, 611,
    612, 613, 614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 624, 625, 626, 627, 628, 629,
    630, 631, 632, 633, 650, 651, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662, 663,
    664, 665, 666, 667, 668, 669, 670, 671, 672, 673, 674, 675, 676, 677, 678, 679, 680, 681,
    682, 683, 684, 685, 686, 687, 688, 689, 690, 691, 694, 695, 700, 710, 711, 720};

// The words results are made of; the program shows them upper-cased.
const std::vector<int> kUpperCasedIds = {96, 97, 98, 130, 157};

// Captions with accelerators that share a window or a menu. The main window
// also shows the fixed English "C&lear Results", which takes the letter L.
struct AcceleratorWindow {
    // Names the group in failure messages.
    const char* name;
    std::vector<int> ids;
    // Keys already taken by fixed captions; they fill the used set before any catalogue key is
    // added.
    QString reserved;
};
// Ids above a language's highestRequestedId are skipped, so Japanese is checked only on the ids it
// holds.
const std::vector<AcceleratorWindow> kAcceleratorWindows = {
    {"main window", {9, 10, 153, 145, 13, 14, 15, 16, 158, 154, 155, 59, 60, 61, 62, 63}, "l"},
    {"base main window", {9, 10, 12, 11, 13, 14, 15, 16, 59, 60, 61, 62, 63}, "l"},
    // The toolkit's menus of a spin box (a line edit's but its Select All)
    // and of a text view, and the file dialog's delete question.
    {"spin box menu", {650, 651, 652, 653, 654, 658, 659, 660}, ""},
    {"text view menu", {650, 651, 652, 653, 657, 654}, ""},
    {"delete question", {685, 686}, ""},
};

// Each name here must stay in any translation whose English text contains it.
const QStringList kProductNames = {"Tarsivel", "Orrin", "Dava", "Vialon",
                                   "Brontica", "Halvex", "KVR-Dava"};
// Only whether each token is present has to match English, not how often it appears; italic tags
// are counted separately.
const QStringList kKeptTokens = {"IU/mL", "≥", "≤", "¹", "<I>", "</I>", "IFN-gamma",
                                 "ESAT-6", "CFP-10", "TB1", "TB2", "S1", "<<NAME>>", "%1", "%2",
                                 "%3"};

// found stays false when the file cannot be opened, and entries and faults are then empty.
struct Catalogue {
    QMap<int, QString> entries;
    QStringList faults;  // format faults, one line each
    bool found = false;
};

// Records every fault it finds and keeps reading, so one file can report several faults at once.
Catalogue readCatalogue(const QString& fileName)
{
    Catalogue result;
    QFile file(kCatalogueDir + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.found = true;
    const QByteArray bytes = file.readAll();
    // A decoding error is reported as a fault, and the text is still parsed.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        result.faults << QStringLiteral("not valid UTF-8");
    if (text.startsWith(QChar(0xFEFF)))
        result.faults << QStringLiteral("starts with a byte-order mark");
    if (!text.endsWith(QLatin1Char('\n')))
        result.faults << QStringLiteral("last line has no line end");
    if (text.contains(QLatin1Char('\r')))
        result.faults << QStringLiteral("holds carriage returns");

    // The id must be 1 or more with no leading zero, and everything after the first '=' is the
    // text, including any later '='.
    static const QRegularExpression entry(QStringLiteral("^([1-9][0-9]*)=(.*)$"));
    int previous = 0;
    // A file that ends in a newline splits into one extra empty element: "1=a\n2=b\n" gives "1=a",
    // "2=b" and "".
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        // Only that final empty element is skipped; an empty line anywhere else is a fault.
        if (line.isEmpty() && n == lines.size() - 1)
            break;
        const auto match = entry.match(line);
        if (!match.hasMatch()) {
            result.faults << QStringLiteral("line %1 is not id=text").arg(n + 1);
            continue;
        }
        const int id = match.captured(1).toInt();
        // Ids must rise strictly. With 5, 3, 4 only the 3 is reported, because previous becomes 3
        // and 4 then passes.
        if (id <= previous || id > kHighestId)
            result.faults << QStringLiteral("line %1: id %2 out of order or range").arg(n + 1).arg(id);
        previous = id;
        // A repeated id overwrites the earlier one, so the later text wins.
        result.entries.insert(id, match.captured(2));
    }
    return result;
}

const Catalogue& english()
{
    // Read once and shared by every test that calls english().
    static const Catalogue catalogue = readCatalogue(QStringLiteral("english.txt"));
    return catalogue;
}

int accelerators(const QString& text)
{
    // Counts every '&', so "&&" counts as two.
    return text.count(QLatin1Char('&'));
}

QChar acceleratorKey(const QString& text)
{
    // The key is the lower-cased character after the first '&', so "C&lear" gives 'l'. A text with
    // no '&', or with '&' as its last character, gives a null QChar.
    const int at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// The numbers of a text, as written (with either decimal separator).
QStringList numbersIn(const QString& text)
{
    // "4.000" is one number, "1/10" gives "1" and "10", and "25%" gives "25".
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:[.,][0-9]+)?"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Greek upper case drops the accents and has no final sigma.
bool hasGreekLowerOrAccent(const QString& text)
{
    // Any other lower-case letter is caught by the isLower check in ResultWordsUpperCaseCleanly.
    static const QString marked = QStringLiteral("ςάέήίόύώΆΈΉΊΌΎΏΐΰ");
    for (const QChar c : text)
        if (marked.contains(c))
            return true;
    return false;
}

struct LanguageCase {
    const char* file;
    QLocale::Language language;
    int highestRequestedId;  // the Japanese catalogue stops at 281
    char decimal;            // decimal separator of numbers in running text
};

// Lets googletest print the parameter as its file name in failure messages.
void PrintTo(const LanguageCase& value, std::ostream* out)
{
    *out << value.file;
}

// Only Greek and Japanese use the point.
const LanguageCase kLanguages[] = {
    {"german.txt", QLocale::German, kHighestId, ','},
    {"french.txt", QLocale::French, kHighestId, ','},
    {"spanish.txt", QLocale::Spanish, kHighestId, ','},
    {"italian.txt", QLocale::Italian, kHighestId, ','},
    {"greek.txt", QLocale::Greek, kHighestId, '.'},
    {"portuguese.txt", QLocale::Portuguese, kHighestId, ','},
    {"polish.txt", QLocale::Polish, kHighestId, ','},
    {"japanese.txt", QLocale::Japanese, 281, '.'},
};

class CatalogueSourceTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // A missing or faulty English catalogue stops the test here, because every check compares
    // against it.
    void SetUp() override
    {
        ASSERT_TRUE(english().found) << "english.txt is missing";
        ASSERT_TRUE(english().faults.isEmpty()) << english().faults.join('\n').toStdString();
        // The language file is read again for each test, so no test depends on another.
        catalogue = readCatalogue(QString::fromLatin1(GetParam().file));
        ASSERT_TRUE(catalogue.found) << GetParam().file << " is missing";
    }

    // Every id that both catalogues hold, with its two texts.
    template <typename Check>
    void forEachShared(Check check) const
    {
        // Goes through the language's ids in ascending order; ids held only by English are
        // skipped, since completeness is checked in EveryRequestedTextIsPresent.
        for (auto it = catalogue.entries.cbegin(); it != catalogue.entries.cend(); ++it) {
            const auto english_it = english().entries.constFind(it.key());
            if (english_it != english().entries.cend())
                check(it.key(), english_it.value(), it.value());
        }
    }

    Catalogue catalogue;
};

TEST_P(CatalogueSourceTest, EveryLineIsAnEntryInAscendingOrder)
{
    EXPECT_TRUE(catalogue.faults.isEmpty()) << catalogue.faults.join('\n').toStdString();
    for (auto it = catalogue.entries.cbegin(); it != catalogue.entries.cend(); ++it)
        EXPECT_TRUE(english().entries.contains(it.key()) || it.key() == 281)
            << "id " << it.key() << " has no English counterpart";
}

TEST_P(CatalogueSourceTest, EveryRequestedTextIsPresent)
{
    for (const int id : kRequestedIds) {
        // Requested ids above the language's limit are not expected in its catalogue.
        if (id > GetParam().highestRequestedId)
            continue;
        // ASSERT stops at the first missing id, so a broken catalogue reports one gap at a time.
        ASSERT_TRUE(english().entries.contains(id)) << "English lacks id " << id;
        ASSERT_TRUE(catalogue.entries.contains(id)) << "id " << id << " missing";
        // A translation may be empty only where English is empty too, and the other way round.
        EXPECT_EQ(english().entries.value(id).isEmpty(), catalogue.entries.value(id).isEmpty())
            << "id " << id << " must be empty exactly where English is";
    }
}

TEST_P(CatalogueSourceTest, MarkersSurviveAsInEnglish)
{
    // This is the two-character escape written in the catalogue, not a real newline.
    const QString lineBreak = QStringLiteral("\\n");
    forEachShared([&](int id, const QString& en, const QString& text) {
        // An empty translation has no markers to compare.
        if (text.isEmpty())
            return;
        EXPECT_EQ(en.count(lineBreak), text.count(lineBreak)) << "line breaks of id " << id;
        EXPECT_EQ(en.startsWith(QLatin1Char(' ')), text.startsWith(QLatin1Char(' ')))
            << "leading blank of id " << id;
        EXPECT_EQ(en.endsWith(QLatin1Char(' ')), text.endsWith(QLatin1Char(' ')))
            << "trailing blank of id " << id;
        for (const QString& token : kKeptTokens)
            EXPECT_EQ(en.count(token) > 0, text.count(token) > 0)
                << token.toStdString() << " in id " << id;
        EXPECT_EQ(en.count(QStringLiteral("<I>")), text.count(QStringLiteral("<I>"))) << "id " << id;
        EXPECT_EQ(en.count(QStringLiteral("</I>")), text.count(QStringLiteral("</I>"))) << "id " << id;
        // indexOf returns -1 when a tag is absent, so a text with neither tag passes (-1 < 0).
        // When both are present, the first "<I>" has to come before the first "</I>".
        EXPECT_LT(text.indexOf(QStringLiteral("<I>")), text.indexOf(QStringLiteral("</I>")) + 1)
            << "italics out of order in id " << id;
        for (const QString& name : kProductNames) {
            EXPECT_TRUE(!en.contains(name) || text.contains(name))
                << name.toStdString() << " lost in id " << id;
        }
        // Numbers keep their value and take the language's decimal separator.
        const QStringList numbers = numbersIn(text);
        // English "0.35" must appear as "0,35" in a comma language; whole numbers stay the same,
        // and numbers found only in the translation are allowed.
        for (QString number : numbersIn(en)) {
            number.replace(QLatin1Char('.'), QLatin1Char(GetParam().decimal));
            EXPECT_TRUE(numbers.contains(number))
                << "number " << number.toStdString() << " lost in id " << id;
        }
    });
}

TEST_P(CatalogueSourceTest, AcceleratorsMatchEnglishAndDoNotClash)
{
    forEachShared([&](int id, const QString& en, const QString& text) {
        // A translation has at most one '&', has one exactly where English has one, and its key
        // must be a letter or a digit.
        EXPECT_LE(accelerators(text), 1) << "id " << id;
        EXPECT_EQ(accelerators(en) > 0, accelerators(text) > 0) << "accelerator of id " << id;
        EXPECT_TRUE(accelerators(text) == 0 || acceleratorKey(text).isLetterOrNumber())
            << "accelerator key of id " << id;
    });
    for (const AcceleratorWindow& window : kAcceleratorWindows) {
        // Keys are collected in the order of ids, so a clash is reported on the later caption.
        QString used = window.reserved;
        for (const int id : window.ids) {
            if (id > GetParam().highestRequestedId)
                continue;
            const QChar key = acceleratorKey(catalogue.entries.value(id));
            EXPECT_FALSE(used.contains(key))
                << window.name << ": accelerator of id " << id << " clashes";
            used += key;
        }
    }
}

TEST_P(CatalogueSourceTest, ResultWordsUpperCaseCleanly)
{
    // Upper-casing uses the language's own locale, so its special case rules apply.
    const QLocale locale(GetParam().language);
    QSet<QString> seen;
    for (const int id : kUpperCasedIds) {
        const QString word = catalogue.entries.value(id);
        const QString upper = locale.toUpper(word);
        // An empty word would pass every check below without testing anything.
        ASSERT_FALSE(upper.isEmpty()) << "id " << id;
        for (const QChar c : upper)
            EXPECT_FALSE(c.isLower()) << "id " << id << " upper-cased to " << upper.toStdString();
        EXPECT_FALSE(GetParam().language == QLocale::Greek && hasGreekLowerOrAccent(upper))
            << upper.toStdString();
        // Two result words that differ only in case or accents would read the same once
        // upper-cased.
        EXPECT_FALSE(seen.contains(upper)) << "two result words read " << upper.toStdString();
        seen.insert(upper);
    }
}

std::string languageName(const ::testing::TestParamInfo<LanguageCase>& info)
{
    // "german.txt" becomes the test name suffix "german".
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Shipped, CatalogueSourceTest, ::testing::ValuesIn(kLanguages),
                         languageName);

// Text 300 must end with the support address.
TEST(EnglishCatalogueSource, HasTheBlockShapeMessageAndTheSupportAddress)
{
    ASSERT_TRUE(english().found);
    for (const int id : {273, 274, 275})
        EXPECT_FALSE(english().entries.value(id).isEmpty()) << "id " << id;
    EXPECT_TRUE(english().entries.value(300).endsWith(QStringLiteral("support@example.com")));
}

TEST(JapaneseCatalogueSource, FolderMessageKeepsItsPlaceholder)
{
    // Read on its own because the fixture checks 281 only as an exception, not its content.
    const Catalogue japanese = readCatalogue(QStringLiteral("japanese.txt"));
    ASSERT_TRUE(japanese.found);
    EXPECT_EQ(japanese.entries.value(281).count(QStringLiteral("<<DIR>>")), 1);
    // The Japanese catalogue must end at or before 281.
    EXPECT_LE(japanese.entries.lastKey(), 281);
}

// Each of the eight licence files must be valid UTF-8, contain both product names and have at
// least five non-empty lines. The common text file must have exactly two non-empty lines.
TEST(LicenceSources, EachLanguageHasAPlainLicenceNamingTheProduct)
{
    for (const char* name : {"ENGEULA", "GEREULA", "FREEULA", "ESPEULA", "ITAEULA", "GREEULA",
                             "POREULA", "POLEULA"}) {
        QFile file(kLicenceDir + QLatin1String(name) + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(file.readAll());
        EXPECT_FALSE(decoder.hasError()) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("Tarsivel-TB Orrin Dava"))) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("Brontica"))) << name;
        EXPECT_GE(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 5) << name;
    }
    QFile common(QStringLiteral(BRONTICA_TEST_DATA_DIR "/../resources/common/COMMONTEXT.txt"));
    ASSERT_TRUE(common.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(common.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
}

}  // namespace
