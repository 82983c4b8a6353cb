#include "RtfReader.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Deeper nesting than this is taken as a damaged document.
constexpr int kMaxGroupDepth = 1000;

// Windows-1252, the code page of most documents, bytes 0x80 to 0x9F; the
// bytes from 0xA0 up are those of Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 up become the code point of the same number, e.g. 0xE9 becomes
// U+00E9; only 0x80 to 0x9F go through the table.
QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte < 0xA0)
            text += QChar(kCp1252High[byte - 0x80]);
        else
            text += QChar(char16_t(byte));
    }
    return text;
}

const char* codecNameOf(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "CP949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

// Bytes in a Windows code page as text; code pages the system cannot
// decode are read as Windows-1252.
QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    // A page of 0 or below is decoded as Windows-1252 too.
    if (codePage == 1252 || codePage <= 0)
        return decodeCp1252(bytes);
    const char* known = codecNameOf(codePage);
    // A page without an entry here is tried as "windows-N", e.g. 1251 as "windows-1251".
    const QByteArray name = known ? QByteArray(known) : "windows-" + QByteArray::number(codePage);
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return decodeCp1252(bytes);
    // A fresh decoder is made for each call, so nothing carries over from an earlier batch of
    // bytes.
    return decoder.decode(bytes);
}

// The code page of a font character set (\fcharsetN); 0 for "use the
// document's code page".
int codePageOfCharset(int charset)
{
    static const QHash<int, int> table = {
        {0, 1252},   {77, 10000}, {128, 932}, {129, 949}, {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
    };
    // For example, \fcharset204 gives 1251.
    return table.value(charset, 0);
}

// Destinations whose text is not part of the document.
bool isSkippedDestination(const QByteArray& word)
{
    static const QSet<QByteArray> words = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "objdata", "header",
        "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
        "fldinst", "listtable", "listoverridetable", "listtext", "pntext", "pntxta", "pntxtb",
        "revtbl", "rsidtbl", "filetbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "pgdsctbl", "nonshppict", "userprops", "ftnsep", "ftnsepc",
        "ftncn", "aftnsep", "aftnsepc", "aftncn", "annotation", "atnid", "atnauthor", "txe",
        "xe", "tc", "shpinst", "upr", "author", "operator", "title", "subject", "keywords",
        "comment", "doccomm", "company", "creatim", "revtim", "printim", "buptim",
    };
    // A listed word at the start of a group sets skip for the whole group, and nested groups
    // inherit it through the saved state.
    return words.contains(word);
}

// Control words that stand for one character.
char16_t symbolOf(const QByteArray& word)
{
    static const QHash<QByteArray, char16_t> symbols = {
        {"emdash", 0x2014},   {"endash", 0x2013},   {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005},  {"bullet", 0x2022},   {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},   {"zwnj", 0x200C},
        {"ltrmark", 0x200E},  {"rtlmark", 0x200F},  {"zwbo", 0x200B},    {"tab", 0x0009},
        {"cell", 0x0009},     {"nestcell", 0x0009},
    };
    // 0 means no symbol. \tab, \cell and \nestcell all give a tab character.
    return symbols.value(word, 0);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a byte that is not a hex digit.
    return -1;
}

// Saved whole at '{' and restored at '}', so every field here lasts only as long as its group.
struct GroupState
{
    int uc = 1;            // fallback characters that follow a \uN
    bool skip = false;     // inside a destination that holds no document text
    // Set inside \fonttbl: control words there only record font numbers and code pages.
    bool fontTable = false;
    int font = -1;         // current font; -1 is the default font
    bool bold = false;
    bool italic = false;
};

class Parser
{
public:
    explicit Parser(const QByteArray& data)
        : m_data(data)
    {
    }

    RtfText run();

private:
    void openGroup();
    bool closeGroup();
    void controlWord();
    void controlSymbol();
    void handleWord(const QByteArray& word, bool hasParam, int param);
    void textByte(char byte);
    void addChar(char16_t c);
    void appendText(const QString& text);
    void endParagraph();
    void flush();
    int currentCodePage() const;
    bool consumesFallback();

    // A reference: the parser must not outlive the bytes it was given. In read, both live for that
    // one call.
    const QByteArray& m_data;
    int m_pos = 0;
    std::vector<GroupState> m_stack;
    GroupState m_state;
    bool m_groupStart = false;     // the next token is the first of its group
    bool m_starPending = false;    // "\*" seen at the start of the group
    int m_fallbackToSkip = 0;
    int m_docCodePage = 1252;
    int m_defaultFont = -1;
    // The \fN number in the font table that the next \fcharset or \cpg applies to.
    int m_fontBeingDefined = -1;
    QHash<int, int> m_fontCodePages;
    QByteArray m_pendingBytes;
    // The code page of the first byte in m_pendingBytes. A font change flushes first, so all
    // pending bytes share this page.
    int m_pendingCodePage = 1252;
    QString m_paragraph;
    QList<RtfStyleRun> m_paragraphStyles;
    RtfText m_result;
};

RtfText Parser::run()
{
    // Spaces, tabs and line breaks may come before "{\rtf".
    int start = 0;
    while (start < m_data.size() && (m_data.at(start) == ' ' || m_data.at(start) == '\t'
                                     || m_data.at(start) == '\r' || m_data.at(start) == '\n'))
        ++start;
    if (!m_data.mid(start, 5).startsWith("{\\rtf")) {
        m_result.error = QStringLiteral("Not an RTF document.");
        return m_result;
    }
    m_pos = start;
    bool ended = false;
    // The scan stops at the first error, such as nesting that is too deep, or when the outermost
    // group closes.
    while (m_pos < m_data.size() && m_result.error.isEmpty()) {
        const char c = m_data.at(m_pos);
        if (c == '{') {
            ++m_pos;
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            if (closeGroup()) {
                ended = true;
                break;
            }
        } else if (c == '\\') {
            // A backslash as the last byte stops the scan; the unclosed group is reported below.
            if (m_pos + 1 >= m_data.size())
                break;
            if (isLetter(m_data.at(m_pos + 1)))
                controlWord();
            else
                controlSymbol();
        } else if (c == '\r' || c == '\n') {
            // Raw line breaks in the file are layout, not text.
            ++m_pos;
        } else {
            ++m_pos;
            m_groupStart = false;
            textByte(c);
        }
    }
    // Text still pending when the scan stops is kept. A last paragraph without \par is added too.
    flush();
    if (!m_paragraph.isEmpty()) {
        m_result.paragraphs.append(m_paragraph);
        m_result.styles.append(m_paragraphStyles);
    }
    if (!m_result.error.isEmpty())
        return m_result;
    if (!ended) {
        m_result.error = QStringLiteral("The RTF document ends before its last group is closed.");
        return m_result;
    }
    // After the final '}', only whitespace and NUL bytes may follow. Anything else means a stray
    // '}' closed the document early.
    for (int i = m_pos; i < m_data.size(); ++i) {
        const char c = m_data.at(i);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0') {
            m_result.error = QStringLiteral("The RTF document has unbalanced braces.");
            break;
        }
    }
    return m_result;
}

void Parser::openGroup()
{
    flush();
    m_fallbackToSkip = 0;
    // With kMaxGroupDepth levels already saved, the next '{' is an error, so the stack never holds
    // more than 1000.
    if (m_stack.size() >= size_t(kMaxGroupDepth)) {
        m_result.error = QStringLiteral("The RTF document is nested too deeply.");
        return;
    }
    // The state is saved and also carried into the new group, so a child starts with its parent's
    // style and skip flag.
    m_stack.push_back(m_state);
    m_groupStart = true;
    m_starPending = false;
}

// Returns true when the document's outermost group has closed.
bool Parser::closeGroup()
{
    flush();
    m_fallbackToSkip = 0;
    m_groupStart = false;
    m_starPending = false;
    if (m_stack.empty())
        return true;
    m_state = m_stack.back();
    m_stack.pop_back();
    // True once the brace that matches "{\rtf" has closed.
    return m_stack.empty();
}

bool Parser::consumesFallback()
{
    if (m_fallbackToSkip <= 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

void Parser::controlWord()
{
    int p = m_pos + 1;
    const int wordStart = p;
    while (p < m_data.size() && isLetter(m_data.at(p)))
        ++p;
    // Longer names than the 32 letters RTF allows match no known word.
    const QByteArray word = m_data.mid(wordStart, std::min(p - wordStart, 33));
    bool hasParam = false;
    long long value = 0;
    bool negative = false;
    // A minus counts only when a digit follows. In "\b-x" the word is "b" with no parameter, and
    // the '-' is text.
    if (p < m_data.size() && m_data.at(p) == '-' && p + 1 < m_data.size() && isDigit(m_data.at(p + 1))) {
        negative = true;
        ++p;
    }
    while (p < m_data.size() && isDigit(m_data.at(p))) {
        hasParam = true;
        // Saturate: a huge number must neither overflow nor take long.
        value = std::min<long long>(value * 10 + (m_data.at(p) - '0'), INT_MAX);
        ++p;
    }
    // One space after the word is its delimiter and is consumed; a second space is text.
    if (p < m_data.size() && m_data.at(p) == ' ')
        ++p;
    m_pos = p;
    const int param = int(negative ? -value : value);

    if (word == "bin") {
        // Binary data: skipped byte for byte, never read as text.
        flush();
        // \binN skips N raw bytes, no further than the data's end; a missing or negative N skips
        // none.
        const int length = hasParam ? std::max(param, 0) : 0;
        m_pos += std::min(length, int(m_data.size()) - m_pos);
        m_groupStart = false;
        return;
    }
    if (consumesFallback()) {
        m_groupStart = false;
        return;
    }
    handleWord(word, hasParam, param);
}

void Parser::controlSymbol()
{
    const char c = m_data.at(m_pos + 1);
    m_pos += 2;
    if (c == '\'') {
        // Two hex digits; a lone digit (a damaged escape) is dropped with it.
        int value = -1;
        const int high = m_pos < m_data.size() ? hexValue(m_data.at(m_pos)) : -1;
        const int low = m_pos + 1 < m_data.size() ? hexValue(m_data.at(m_pos + 1)) : -1;
        if (high >= 0 && low >= 0) {
            value = high * 16 + low;
            m_pos += 2;
        } else if (high >= 0) {
            ++m_pos;
        }
        m_groupStart = false;
        if (value < 0 || consumesFallback() || m_state.skip)
            return;
        // The first byte of a run fixes its code page, so the two escapes of one double-byte
        // character, as under page 932, are decoded together at the next flush.
        if (m_pendingBytes.isEmpty())
            m_pendingCodePage = currentCodePage();
        m_pendingBytes += char(value);
        return;
    }
    // \* counts only as the first token of a group. It makes the group a destination to skip
    // unless its word is one handled just before that test.
    if (c == '*' && m_groupStart) {
        m_starPending = true;
        return;
    }
    m_groupStart = false;
    if (consumesFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // \\, \{ and \} are the escaped literal characters.
        addChar(char16_t(c));
        break;
    case '~':
        addChar(0x00A0);
        break;
    case '_':
        addChar(0x2011);
        break;
    case '\r':
    case '\n':
        // A backslash before a raw line break ends the paragraph as \par does.
        endParagraph();
        break;
    default:
        // \- (optional hyphen), \: and the rest carry no text.
        break;
    }
}

void Parser::handleWord(const QByteArray& word, bool hasParam, int param)
{
    // Only the first word of a group can name a destination. Both flags are cleared here, so the
    // words after it are ordinary ones.
    const bool destinationPosition = m_groupStart;
    const bool starred = m_starPending;
    m_groupStart = false;
    m_starPending = false;

    if (destinationPosition) {
        // The font table's text is skipped, but its words still reach the font-table branch below,
        // which records each font's code page.
        if (word == "fonttbl") {
            m_state.skip = true;
            m_state.fontTable = true;
            return;
        }
        if (word == "ud" || word == "fldrslt") {
            m_state.skip = false;
            return;
        }
        if (starred || isSkippedDestination(word)) {
            flush();
            m_state.skip = true;
            return;
        }
    }

    // Every word in the font table ends here. \cpg always replaces the entry, while \fcharset sets
    // it only when there is none, so \cpg wins whichever comes first.
    if (m_state.fontTable) {
        if (word == "f")
            m_fontBeingDefined = param;
        else if (word == "fcharset" && m_fontBeingDefined >= 0 && !m_fontCodePages.contains(m_fontBeingDefined))
            m_fontCodePages.insert(m_fontBeingDefined, codePageOfCharset(param));
        else if (word == "cpg" && m_fontBeingDefined >= 0)
            m_fontCodePages.insert(m_fontBeingDefined, param);
        return;
    }

    if (word == "u") {
        if (!hasParam)
            return;
        // \uN is a signed 16-bit number; anything outside that is no character.
        int code = param < 0 ? param + 65536 : param;
        if (code < 0 || code > 0xFFFF)
            code = 0xFFFD;
        addChar(char16_t(code));
        m_fallbackToSkip = m_state.uc;
        return;
    }
    if (word == "uc") {
        m_state.uc = hasParam ? std::max(param, 0) : 1;
        return;
    }
    // Table rows end a paragraph as \par does.
    if (word == "par" || word == "row" || word == "nestrow") {
        endParagraph();
        return;
    }
    if (word == "line") {
        // \line breaks the line inside the paragraph with CR LF.
        addChar('\r');
        addChar('\n');
        return;
    }
    if (const char16_t symbol = symbolOf(word)) {
        addChar(symbol);
        return;
    }
    if (word == "f") {
        flush();
        m_state.font = param;
    } else if (word == "plain") {
        flush();
        m_state.font = -1;
        m_state.bold = false;
        m_state.italic = false;
    } else if (word == "b") {
        // Text gathered so far keeps the style it was written in.
        flush();
        // \b and \b1 turn bold on; \b0 turns it off.
        m_state.bold = !hasParam || param != 0;
    } else if (word == "i") {
        flush();
        m_state.italic = !hasParam || param != 0;
    } else if (word == "deff") {
        // \deffN names the font whose code page applies while the group's font is -1, as after
        // \plain.
        m_defaultFont = param;
    } else if (word == "ansicpg") {
        // \ansicpg0 or a negative page keeps the earlier page.
        if (param > 0)
            m_docCodePage = param;
    } else if (word == "ansi") {
        m_docCodePage = 1252;
    } else if (word == "mac") {
        m_docCodePage = 10000;
    } else if (word == "pc") {
        m_docCodePage = 437;
    } else if (word == "pca") {
        m_docCodePage = 850;
    }
}

void Parser::textByte(char byte)
{
    // A byte inside a skipped destination is dropped, but it still counts as a fallback token
    // first.
    if (consumesFallback() || m_state.skip)
        return;
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
        // A raw tab is kept. Other control bytes and DEL are dropped.
        if (value == '\t')
            addChar('\t');
        else if (value >= 0x20 && value != 0x7F)
            addChar(value);
        return;
    }
    // A byte from 0x80 up joins the pending run and is decoded with its neighbours at the next
    // flush.
    if (m_pendingBytes.isEmpty())
        m_pendingCodePage = currentCodePage();
    m_pendingBytes += byte;
}

void Parser::addChar(char16_t c)
{
    if (m_state.skip)
        return;
    // Pending bytes go in first, so text stays in document order.
    flush();
    appendText(QString(QChar(c)));
}

// Adds text to the paragraph in the current style, extending the last bold or
// italic stretch when the text continues it.
void Parser::appendText(const QString& text)
{
    if (text.isEmpty())
        return;
    const int start = int(m_paragraph.size());
    m_paragraph += text;
    // Only bold or italic stretches are recorded, by start and length in UTF-16 units of the
    // paragraph.
    if (!m_state.bold && !m_state.italic)
        return;
    if (!m_paragraphStyles.isEmpty()) {
        RtfStyleRun& last = m_paragraphStyles.last();
        // e.g. bold "ab" at 0, then bold "c" at 2, gives one run {0, 3}; "c" at 2 in italic starts
        // a new run.
        if (last.start + last.length == start && last.bold == m_state.bold && last.italic == m_state.italic) {
            last.length += int(text.size());
            return;
        }
    }
    m_paragraphStyles.append({start, int(text.size()), m_state.bold, m_state.italic});
}

void Parser::endParagraph()
{
    // A \par inside a skipped destination ends no paragraph.
    if (m_state.skip)
        return;
    flush();
    // An empty paragraph is kept, so blank lines remain as empty strings.
    m_result.paragraphs.append(m_paragraph);
    m_result.styles.append(m_paragraphStyles);
    m_paragraph.clear();
    m_paragraphStyles.clear();
}

// Decodes the code-page bytes gathered so far (several bytes may make one
// character in a double-byte code page).
void Parser::flush()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QString text = decodeCodePage(m_pendingBytes, m_pendingCodePage);
    m_pendingBytes.clear();
    appendText(text);
}

int Parser::currentCodePage() const
{
    // A font with no entry, or an entry of 0, falls back to the document's page.
    const int font = m_state.font >= 0 ? m_state.font : m_defaultFont;
    const int fontCodePage = m_fontCodePages.value(font, 0);
    return fontCodePage > 0 ? fontCodePage : m_docCodePage;
}

}

RtfText RtfReader::read(const QByteArray& rtf)
{
    // Each call builds a fresh parser, so no state carries over from one document to the next.
    return Parser(rtf).run();
}
