// Reads the program's sources for message texts written as English literals
// where they reach the user: the message dialogs, the error reporter, the
// automation log, the exceptions whose message a window shows as it is, the
// local fail helpers that raise or return a reason, and a reason handed back
// through an error argument.
// Such a text belongs in the catalogue, so that it follows the language.
// What may stay a literal: the program's own faults (EInternalError, or a
// text that opens with the routine, "Routine(): ..."), the toolkit's
// conversion texts and the few texts that are English in every language.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

const QString kSourceDir = QStringLiteral(BRONTICA_TEST_DATA_DIR "/../src");

// Texts that stay English in every language, as the sources write them.
const QSet<QString> kEnglishInEveryLanguage = {
    // the error reporter's and the automation's fixed texts
    QStringLiteral("dataObj = nil"),
    QStringLiteral("Invalid Locale "),
    QStringLiteral(". Defaulting "),
    QStringLiteral("to English."),
    QStringLiteral("Cancel Printing?"),
    QStringLiteral("***Error: "),
    QStringLiteral("Please apply Data Formatting."),
    QStringLiteral("Please apply Subject IDs"),
    QStringLiteral("Failed to backup "),
    QStringLiteral("Processing file: "),
    QStringLiteral(" unsuccessfully processed. "),
    QStringLiteral(" successfully processed."),
    QStringLiteral(" started ..."),
    QStringLiteral(" stopped ..."),
    // faults of the program and of loading the catalogue itself
    QStringLiteral("RemovePoint method not implemented for KTCellBlockRect."),
    QStringLiteral("MovePoint method not implemented for KTCellBlockRect."),
    QStringLiteral("Unexpected MsgType in GetMessageCaption."),
    QStringLiteral("Unexpected MsgDlgBtn in GetButtonCaption."),
    QStringLiteral("Failed to load resource "),
    QStringLiteral("Resource "),
    QStringLiteral(" not found."),
    QStringLiteral(". Error: "),
    // a file writer, file reader or picture encoder used out of turn
    QStringLiteral("the file is already being written"),
    QStringLiteral("the file is not open"),
    QStringLiteral("no file name"),
    QStringLiteral("There is no picture to compress."),
    // the toolkit's conversion texts
    QStringLiteral("'"),
    QStringLiteral("'%1' is not a valid integer value"),
    QStringLiteral("' is not a valid integer value"),
    QStringLiteral("' is not a valid floating point value"),
    QStringLiteral("'%1' is not a valid floating point value"),
    QStringLiteral("'%1' is not a valid date"),
};

// Texts that still wait for their catalogue entry.
const QSet<QString> kNotYetInTheCatalogue = {
};

// The routines whose arguments reach the user: the message dialogs, the
// error reporter, the automation log, the toolkit's message boxes, the
// exceptions a window shows, the local fail helpers.
const QRegularExpression& messageCall()
{
    static const QRegularExpression call(QStringLiteral(
        R"re(\b(ShowError|ShowMessageDlg|MessageDlgWithCaption|LogError|AddLog|BronticaError|EConvertError|)re"
        R"re(EPlateDataRefused|EInternalError|fail|failLoad|failWith|damaged|)re"
        R"re(QMessageBox\s*::\s*(?:warning|critical|information|question|about)|QMessageBox(?:\s+\w+)?)\s*[({])re"));
    return call;
}

// A reason stored for a caller to read: *error = ..., m_notice = ...
const QRegularExpression& reasonAssignment()
{
    static const QRegularExpression assignment(
        QStringLiteral(R"re((?:\*\s*(?:error|reason)|\bm_error|\bm_notice)\s*\+?=(?!=))re"));
    return assignment;
}

// "Routine(): ...", "Class.Routine(): ..." or "Class.Routine: ...": a fault
// of the program.
bool namesItsRoutine(const QString& text)
{
    static const QRegularExpression routine(QStringLiteral(R"re(^[A-Za-z_]\w*(\.\w+(\(\))?|\(\)): )re"));
    return routine.match(text).hasMatch();
}

struct Literal
{
    QString where;
    QString text;
};

// A string literal of the source: where it starts and its text as written.
struct SourceLiteral
{
    qsizetype at;
    QString text;
};

// Walks source from from (just after an opening bracket) to its closing
// bracket, or with toSemicolon to the ";" that ends the statement, skipping
// character literals and comments; collects the string literals on the way.
// Returns where it stopped.
qsizetype walk(const QString& source, qsizetype from, bool toSemicolon, QList<SourceLiteral>* literals)
{
    int depth = 0;
    qsizetype i = from;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c == u'"') {
            qsizetype j = i + 1;
            while (j < source.size() && source.at(j) != u'"')
                j += source.at(j) == u'\\' ? 2 : 1;
            literals->append({i, source.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < source.size() && source.at(j) != u'\'')
                j += source.at(j) == u'\\' ? 2 : 1;
            i = j + 1;
        } else if (c == u'/' && source.mid(i, 2) == QLatin1String("//")) {
            i = source.indexOf(u'\n', i);
            if (i < 0)
                return source.size();
        } else if (c == u'/' && source.mid(i, 2) == QLatin1String("/*")) {
            i = source.indexOf(QLatin1String("*/"), i);
            if (i < 0)
                return source.size();
            i += 2;
        } else {
            if (c == u'(' || c == u'{' || c == u'[')
                ++depth;
            else if (c == u')' || c == u'}' || c == u']') {
                if (depth == 0)
                    return i;
                --depth;
            } else if (c == u';' && toSemicolon && depth == 0)
                return i;
            ++i;
        }
    }
    return i;
}

// The source with its comments blanked out (line breaks kept, so that lines
// keep their numbers); literals stay as they are.
QString withoutComments(QString source)
{
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < source.size() && source.at(j) != c)
                j += source.at(j) == u'\\' ? 2 : 1;
            i = j + 1;
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            for (; i < source.size() && source.at(i) != u'\n'; ++i)
                source[i] = u' ';
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? source.size() : end + 2;
            for (; i < stop; ++i) {
                if (source.at(i) != u'\n')
                    source[i] = u' ';
            }
        } else {
            ++i;
        }
    }
    return source;
}

// A literal says something in a language when it holds a letter that is not
// part of an escape sequence ("\n" says nothing).
bool hasWords(const QString& text)
{
    static const QRegularExpression escape(QStringLiteral(R"re(\\(?:x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|.))re"));
    static const QRegularExpression letter(QStringLiteral(R"re(\p{L})re"));
    return letter.match(QString(text).remove(escape)).hasMatch();
}

// The names an argument text hands on as they are: "text" in
// ShowError(text) and in ShowError(TxtX().arg(text)), not "key" in
// ShowError(TxtX().arg(Read(key))) nor "Txt" in Txt() nor "x" in a.x.
QStringList handedNames(const QString& arguments)
{
    static const QRegularExpression literal(QStringLiteral(R"re("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*')re"));
    static const QRegularExpression token(
        QStringLiteral(R"re(([A-Za-z_]\w*)(\s*::)?|(?:\.|->)\s*[A-Za-z_]\w*|([(\[{])|([)\]}]))re"));
    // What is inside the brackets of .arg(), QString(), a literal, a brace
    // list or a bracket of its own reaches the text; inside another call's
    // it does not.
    static const QSet<QString> passing = {QStringLiteral("arg"), QStringLiteral("QString"),
                                          QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String")};
    QStringList names;
    QList<bool> handsOn;   // one for each open bracket
    QString called;        // the name before, should a bracket follow
    QString pending;       // a value, unless a bracket follows
    const auto commit = [&] {
        if (!pending.isEmpty())
            names.append(pending);
        pending.clear();
    };
    for (auto it = token.globalMatch(QString(arguments).remove(literal)); it.hasNext();) {
        const auto match = it.next();
        if (!match.captured(3).isEmpty()) {
            handsOn.append(called.isEmpty() || passing.contains(called));
            pending.clear();
            called.clear();
        } else if (!match.captured(4).isEmpty()) {
            commit();
            if (!handsOn.isEmpty())
                handsOn.removeLast();
            called.clear();
        } else if (match.captured(1).isEmpty()) {
            // A member: never a value of its own.
            commit();
            called = match.captured(0).section(QRegularExpression(QStringLiteral(R"re(\.|->)re")), -1).trimmed();
        } else {
            commit();
            if (match.captured(2).isEmpty() && !handsOn.contains(false))
                pending = match.captured(1);
            called = match.captured(1);
        }
    }
    commit();
    return names;
}

// The literals a name was given before at in the same function (from the
// closing brace of the function before it): name = ..., name += ...,
// QString name(...) and QString name{...}; and the literals of the names
// those hand on, a few steps deep.
void literalsOfName(const QString& source, qsizetype at, const QString& name, int depth, QSet<QString>* seen,
                    QList<SourceLiteral>* literals)
{
    if (depth > 3 || seen->contains(name))
        return;
    seen->insert(name);
    const qsizetype functionStart = std::max<qsizetype>(0, source.lastIndexOf(QLatin1String("\n}"), at));
    const QRegularExpression given(QStringLiteral(R"re((?<![\w.>:])%1\s*(\+?=(?!=)|\(|\{))re")
                                       .arg(QRegularExpression::escape(name)));
    for (auto it = given.globalMatch(source.left(at), functionStart); it.hasNext();) {
        const auto match = it.next();
        const bool assigned = match.captured(1).endsWith(u'=');
        // A call of a function of that name is no value given to it.
        if (!assigned && match.capturedStart() > 0) {
            const QString before = source.mid(functionStart, match.capturedStart() - functionStart).trimmed();
            if (before.isEmpty() || !before.back().isLetterOrNumber())
                continue;
        }
        QList<SourceLiteral> found;
        const qsizetype end = walk(source, match.capturedEnd(), assigned, &found);
        literals->append(found);
        for (const QString& next : handedNames(source.mid(match.capturedEnd(), end - match.capturedEnd())))
            literalsOfName(source, match.capturedStart(), next, depth + 1, seen, literals);
    }
}

// The message literals of the given source text: every literal among the
// arguments of a message routine, every literal stored as a reason, and the
// literals of the variables handed to either.
QList<Literal> messageLiterals(const QString& fileName, const QString& text)
{
    const QString source = withoutComments(text);
    QList<SourceLiteral> literals;
    for (auto it = messageCall().globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1) == QLatin1String("EInternalError"))
            continue;
        QList<SourceLiteral> found;
        const qsizetype end = walk(source, match.capturedEnd(), false, &found);
        // A fault of the program says so with its first literal, or is made
        // of the routine, its parameters and the reason.
        if ((!found.isEmpty() && namesItsRoutine(found.first().text))
            || source.mid(match.capturedEnd(), end - match.capturedEnd()).trimmed().startsWith(
                QLatin1String("BuildExceptionMessage(")))
            continue;
        literals.append(found);
        QSet<QString> seen;
        for (const QString& name : handedNames(source.mid(match.capturedEnd(), end - match.capturedEnd())))
            literalsOfName(source, match.capturedStart(), name, 0, &seen, &literals);
    }
    for (auto it = reasonAssignment().globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        walk(source, match.capturedEnd(), true, &literals);
    }
    std::sort(literals.begin(), literals.end(),
              [](const SourceLiteral& a, const SourceLiteral& b) { return a.at < b.at; });
    QList<Literal> found;
    QSet<qsizetype> listed;
    for (const SourceLiteral& literal : literals) {
        if (listed.contains(literal.at) || !hasWords(literal.text))
            continue;
        listed.insert(literal.at);
        const int line = int(source.left(literal.at).count(QLatin1Char('\n'))) + 1;
        found.append({fileName + QLatin1Char(':') + QString::number(line), literal.text});
    }
    return found;
}

QList<Literal> untranslated(const QString& fileName, const QString& source)
{
    QList<Literal> result;
    for (const Literal& literal : messageLiterals(fileName, source)) {
        if (!kEnglishInEveryLanguage.contains(literal.text) && !kNotYetInTheCatalogue.contains(literal.text))
            result.append(literal);
    }
    return result;
}

TEST(MessageLiterals, ScanFindsALiteralMessageButNotAFaultOrACatalogueText)
{
    const QString source = QStringLiteral(
        "ShowError(QStringLiteral(\"There is no printer.\"));\n"
        "throw BronticaError(QStringLiteral(\"The printer \") + name);\n"
        "ShowMessageDlg(\n    QStringLiteral(\"Save?\"), mtConfirmation, {mbYes}, 0);\n"
        "throw EInternalError(QStringLiteral(\"No block.\"));\n"
        "throw BronticaError(QStringLiteral(\"KTCells.Add(): No block.\"));\n"
        "throw BronticaError(QStringLiteral(\"Panels.GetList: Invalid type.\"));\n"
        "throw BronticaError(QStringLiteral(\"Note: no routine.\"));\n"
        "ShowError(TxtErrorLoadingFile());\n"
        "ShowError(QStringLiteral(\"Cancel Printing?\"));\n"
        "fail(QStringLiteral(\"it has no rows.\"));\n"
        "failLoad(fileName, QStringLiteral(\"a row too many.\"));\n"
        "*error = QStringLiteral(\"no room\");\n"
        "failLoad(fileName, TxtItHasMoreThanTheRowsOfAPlate());\n"
        "const QString key = QStringLiteral(\"DataRows\");\n");
    const QList<Literal> found = untranslated(QStringLiteral("x.cpp"), source);
    ASSERT_EQ(found.size(), 7);
    EXPECT_EQ(found[0].text, QStringLiteral("There is no printer."));
    EXPECT_EQ(found[1].text, QStringLiteral("The printer "));
    EXPECT_EQ(found[2].text, QStringLiteral("Save?"));
    // The line of the literal itself.
    EXPECT_EQ(found[2].where, QStringLiteral("x.cpp:4"));
    EXPECT_EQ(found[3].text, QStringLiteral("Note: no routine."));
    EXPECT_EQ(found[4].text, QStringLiteral("it has no rows."));
    EXPECT_EQ(found[5].text, QStringLiteral("a row too many."));
    EXPECT_EQ(found[6].text, QStringLiteral("no room"));
}

struct Snippet
{
    const char* source;
    const char* english;   // the text to be found; none when it passes
};

// Every way an English literal can reach a message: the one text each of
// these holds is found.
TEST(MessageLiterals, FindsEveryLiteralThatReachesAMessage)
{
    const Snippet snippets[] = {
        {"QMessageBox::warning(this, TxtTarsivel(), QStringLiteral(\"The disk is full.\"));", "The disk is full."},
        {"QMessageBox::information(this, QStringLiteral(\"Export\"), TxtDone());", "Export"},
        {"QMessageBox box(QMessageBox::Warning, TxtTarsivel(),\n    QStringLiteral(\"No printer.\"));", "No printer."},
        {"ShowError(TxtErrorLoadingFile() + QStringLiteral(\" English\"));", " English"},
        {"ShowError(QString(\"No printer.\"));", "No printer."},
        {"ShowError(QLatin1String(\"No printer.\"));", "No printer."},
        {"ShowError(QStringLiteral(\"%1 rows\").arg(rows));", "%1 rows"},
        {"void f()\n{\n    const QString text = QStringLiteral(\"No printer.\");\n    ShowError(text);\n}\n", "No printer."},
        {"void f()\n{\n    QString text(QLatin1String(\"No printer.\"));\n    ShowError(text);\n}\n", "No printer."},
        {"void f()\n{\n    QString text = TxtX();\n    text += QStringLiteral(\" more\");\n    ShowError(text);\n}\n",
         " more"},
        {"void f()\n{\n    const QString why = QStringLiteral(\"gone\");\n    const QString text = TxtX() + why;\n"
         "    ShowError(text);\n}\n",
         "gone"},
        {"MessageDlgWithCaption(TxtSaveChanges(), mtConfirmation, {mbYes, mbNo}, QStringLiteral(\"Unsaved\"));",
         "Unsaved"},
        {"failLoad(fileName, TxtX(), QStringLiteral(\"in row 3\"));", "in row 3"},
        {"throw BronticaError(TxtX() + QStringLiteral(\": no rows\"));", ": no rows"},
        {"*error = TxtX() + QStringLiteral(\" again\");", " again"},
        {"m_notice = QString(\"Saved.\");", "Saved."},
    };
    for (const Snippet& snippet : snippets) {
        const QList<Literal> found = untranslated(QStringLiteral("x.cpp"), QString::fromUtf8(snippet.source));
        EXPECT_EQ(found.size(), 1) << snippet.source;
        EXPECT_EQ(found.value(0).text, QString::fromUtf8(snippet.english)) << snippet.source;
    }
}

// What is no English message: catalogue texts with signs and numbers put
// together, faults of the program, literals that reach no message.
TEST(MessageLiterals, PassesWhatReachesNoMessageInEnglish)
{
    const char* const snippets[] = {
        "ShowError(TxtErrorLoadingFile() + QStringLiteral(\"\\r\\n\") + name + QLatin1Char('('));",
        "ShowError(TxtIsNotAWholeNumber().arg(QStringLiteral(\"%1\")));",
        "ShowError(TxtX()); // \"a remark\" (with a bracket\n",
        "throw BronticaError(QStringLiteral(\"KTCells.Add(): index \") + QString::number(i) + QStringLiteral(\" too high\"));",
        "throw EInternalError(QStringLiteral(\"No block \") + QStringLiteral(\"here\"));",
        "void g()\n{\n    const QString text = QStringLiteral(\"DataRows\");\n}\n"
        "void f(const QString& text)\n{\n    ShowError(text);\n}\n",
        "void f()\n{\n    const QString key = QStringLiteral(\"DataRows\");\n    ShowError(TxtX().arg(Read(key)));\n}\n",
        "auto box = std::make_unique<QMessageBox>();\nbox->setIcon(QMessageBox::Warning);",
        "settings.setValue(QStringLiteral(\"Locale\"), name);",
        "ShowError(QStringLiteral(\"Cancel Printing?\"));",
    };
    for (const char* snippet : snippets) {
        const QList<Literal> found = untranslated(QStringLiteral("x.cpp"), QString::fromUtf8(snippet));
        EXPECT_TRUE(found.isEmpty()) << snippet << "\nfound: " << qPrintable(found.value(0).text);
    }
}

TEST(MessageLiterals, EveryMessageTheUserReadsComesFromTheCatalogue)
{
    QStringList faults;
    int files = 0;
    QDirIterator it(kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        ++files;
        for (const Literal& literal : untranslated(path.mid(kSourceDir.size() + 1), QString::fromUtf8(file.readAll())))
            faults << literal.where + QStringLiteral(": \"") + literal.text + QLatin1Char('"');
    }
    ASSERT_GT(files, 100) << "the sources were not found under " << qPrintable(kSourceDir);
    EXPECT_TRUE(faults.isEmpty()) << "English message texts outside the catalogue:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

}  // namespace
