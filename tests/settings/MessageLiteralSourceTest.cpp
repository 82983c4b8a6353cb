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

namespace {

const QString kSourceDir = QStringLiteral(BRONTICA_TEST_DATA_DIR "/../src");

// Texts that stay English in every language, as the sources write them.
const QSet<QString> kEnglishInEveryLanguage = {
    // the error reporter's and the automation's fixed texts
    QStringLiteral("dataObj = nil"),
    QStringLiteral("Invalid Locale "),
    QStringLiteral("Cancel Printing?"),
    QStringLiteral("***Error: "),
    QStringLiteral("Please apply Data Formatting."),
    QStringLiteral("Please apply Subject IDs"),
    QStringLiteral("Failed to backup "),
    QStringLiteral("Processing file: "),
    // faults of the program and of loading the catalogue itself
    QStringLiteral("RemovePoint method not implemented for KTCellBlockRect."),
    QStringLiteral("MovePoint method not implemented for KTCellBlockRect."),
    QStringLiteral("Unexpected MsgType in GetMessageCaption."),
    QStringLiteral("Unexpected MsgDlgBtn in GetButtonCaption."),
    QStringLiteral("Failed to load resource "),
    QStringLiteral("Resource "),
    // a file writer, file reader or picture encoder used out of turn
    QStringLiteral("the file is already being written"),
    QStringLiteral("the file is not open"),
    QStringLiteral("no file name"),
    QStringLiteral("There is no picture to compress."),
    // the toolkit's conversion texts
    QStringLiteral("'"),
    QStringLiteral("'%1' is not a valid integer value"),
    QStringLiteral("'%1' is not a valid floating point value"),
    QStringLiteral("'%1' is not a valid date"),
};

// Texts that still wait for their catalogue entry.
const QSet<QString> kNotYetInTheCatalogue = {
};

// The first literal handed to a message routine, an exception or a fail
// helper (after at most one plain argument such as a file name), with the
// routine's name: ShowError(QStringLiteral("...") ...), failLoad(fileName,
// QStringLiteral("...")) and the like; or a literal stored as the reason a
// caller reads: *error = QStringLiteral("...").
const QRegularExpression& messageCall()
{
    static const QRegularExpression call(QStringLiteral(
        R"re((?:\b(ShowError|ShowMessageDlg|MessageDlgWithCaption|LogError|AddLog|BronticaError|EConvertError|)re"
        R"re(EPlateDataRefused|EInternalError|fail|failLoad|failWith|damaged)\s*\(\s*(?:[\w.]+\s*,\s*)?)re"
        R"re(|(?:\*\s*(?:error|reason)|\bm_error|\bm_notice)\s*=\s*))re"
        R"re((?:QString\s*\(\s*)?QStringLiteral\s*\(\s*"((?:[^"\\]|\\.)*)")re"));
    return call;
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

// The message literals of the given source text.
QList<Literal> messageLiterals(const QString& fileName, const QString& source)
{
    QList<Literal> found;
    for (auto it = messageCall().globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1) == QLatin1String("EInternalError") || namesItsRoutine(match.captured(2)))
            continue;
        const int line = int(source.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
        found.append({fileName + QLatin1Char(':') + QString::number(line), match.captured(2)});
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
    EXPECT_EQ(found[2].where, QStringLiteral("x.cpp:3"));
    EXPECT_EQ(found[3].text, QStringLiteral("Note: no routine."));
    EXPECT_EQ(found[4].text, QStringLiteral("it has no rows."));
    EXPECT_EQ(found[5].text, QStringLiteral("a row too many."));
    EXPECT_EQ(found[6].text, QStringLiteral("no room"));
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
