/*
 * Tests the licence windows. TCombinedShowEULAFrm shows the licence of the current language
 * read-only with OK alone, and TCombinedEULAFrm offers I Agree and Cancel. The licence's RTF,
 * parsed by RtfReader and filled into a QTextDocument by FillRtfDocument, must keep its
 * paragraphs, line breaks, bold and italic. fragmentsOf splits a block into stretches of one
 * format, so a test can check the look of each piece of text. Dialogs are never run for real:
 * SetModalRunner replaces the modal loop with a lambda that inspects the dialog, presses a button
 * and returns the dialog's result.
 */
#include "AboutTestSupport.h"
#include "RtfDocument.h"
#include "RtfReader.h"
#include "TCombinedEULAFrm.h"
#include "TCombinedShowEULAFrm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

namespace {

// One stretch of a block's text with its look.
struct Fragment
{
    // Text of one QTextFragment, which holds a run of characters in a single format.
    QString text;
    bool bold;
    bool italic;
};

QList<Fragment> fragmentsOf(const QTextBlock& block)
{
    QList<Fragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Any weight from QFont::Bold up counts as bold, so heavier weights pass too.
        fragments.append({fragment.text(), fragment.charFormat().fontWeight() >= QFont::Bold,
                          fragment.charFormat().fontItalic()});
    }
    return fragments;
}

struct LicenceCase
{
    const char* Locale;
    // Text that only the licence of this language contains, so the right licence can be told
    // apart.
    const char* Title;     // the licence's second line, in its language
    // Caption expected on the OK button in this language.
    const char* Ok;
};

void PrintTo(const LicenceCase& c, std::ostream* os)
{
    *os << c.Locale;
}

class LicenceText : public WindowTest, public ::testing::WithParamInterface<LicenceCase>
{
};

// ShowEulaText in each language: the licence of that language from its
// start, read-only (typing changes nothing), with OK alone below it.
TEST_P(LicenceText, ShowsTheLicenceOfTheLanguageReadOnly)
{
    const LicenceCase& c = GetParam();
    LoadLocale(c.Locale);
    QString text;
    QString className;
    bool readOnly = false;
    bool agreeVisible = true;
    bool okVisible = false;
    // Set inside the runner, while the dialog is shown.
    bool atTheTop = false;
    QString okText;
    SetModalRunner([&](QDialog& dialog) {
        dialog.show();
        className = QString::fromLatin1(dialog.metaObject()->className());
        auto* rich = dialog.findChild<QTextEdit*>(QStringLiteral("richEULA"));
        // Processing events first lets the shown dialog settle before the cursor and scroll bar
        // are read.
        QCoreApplication::processEvents();
        atTheTop = rich->textCursor().position() == 0 &&
                   rich->verticalScrollBar()->value() == rich->verticalScrollBar()->minimum();
        readOnly = rich->isReadOnly();
        // Focus is needed so that the simulated key presses reach the text box.
        rich->setFocus();
        QTest::keyClicks(rich, QStringLiteral("typed"));
        // Delete at the cursor would remove text if the box were editable.
        QTest::keyClick(rich, Qt::Key_Delete);
        text = rich->toPlainText();
        // Starts true so that a runner that never ran fails this check.
        agreeVisible = dialog.findChild<QPushButton*>(QStringLiteral("btnAgree"))->isVisible() ||
                       dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible();
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
        okVisible = ok->isVisible();
        okText = ok->text();
        ok->click();
        // Returning the dialog's result stands in for what the modal loop would return.
        return dialog.result();
    });
    ShowEulaText();

    EXPECT_EQ(className, QStringLiteral("TCombinedShowEULAFrm"));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(atTheTop) << "the licence opens at its start";
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Title))) << c.Locale;
    EXPECT_TRUE(text.contains(QStringLiteral("Tarsivel-TB Orrin Dava")));
    EXPECT_FALSE(text.contains(QStringLiteral("typed")));
    // A '<' in the plain text would mean style markers were taken as text rather than applied.
    EXPECT_FALSE(text.contains(QLatin1Char('<'))) << "style markers shown";
    if (qstrcmp(c.Locale, "LOCALE_ENGLISH") != 0) {
        // In any other language, the English licence's title must not appear, so the English text
        // is not shown alongside or instead.
        EXPECT_FALSE(text.contains(QStringLiteral("End-User Licence Agreement")));
    }
    EXPECT_FALSE(agreeVisible);
    EXPECT_TRUE(okVisible);
    EXPECT_EQ(okText, QString::fromUtf8(c.Ok));
}

// substr(7) drops the seven letters of "LOCALE_", so a case is named "ENGLISH", "GERMAN" and so
// on.
INSTANTIATE_TEST_SUITE_P(
    Languages, LicenceText,
    ::testing::Values(LicenceCase{"LOCALE_ENGLISH", "End-User Licence Agreement", "OK"},
                      LicenceCase{"LOCALE_GERMAN", "Endbenutzer-Lizenzvertrag", "OK"},
                      LicenceCase{"LOCALE_FRENCH", "Contrat de licence utilisateur final", "OK"},
                      LicenceCase{"LOCALE_SPANISH", "Contrato de licencia de usuario final", "Aceptar"},
                      LicenceCase{"LOCALE_ITALIAN", "Contratto di licenza con l'utente finale", "OK"},
                      LicenceCase{"LOCALE_GREEK", "Άδεια χρήσης τελικού χρήστη", "OK"},
                      LicenceCase{"LOCALE_PORTUGUESE", "Contrato de licença de utilizador final", "OK"},
                      LicenceCase{"LOCALE_POLISH", "Umowa licencyjna użytkownika końcowego", "OK"}),
    [](const ::testing::TestParamInfo<LicenceCase>& info) { return std::string(info.param.Locale).substr(7); });

class LicenceWindow : public WindowTest
{
};

// The English licence as shipped: the title lines bold, the opening sentence
// italic, each clause's heading bold and its text plain.
TEST_F(LicenceWindow, BoldAndItalicWhereTheLicenceHasThem)
{
    const std::unique_ptr<TCombinedShowEULAFrm> form = TCombinedShowEULAFrm::Create();
    const QTextDocument* document = form->richEULA->document();
    // At least six blocks are needed because block 5 is read below.
    ASSERT_GE(document->blockCount(), 6);
    const QList<Fragment> title = fragmentsOf(document->findBlockByNumber(0));
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].text, QStringLiteral("Tarsivel-TB Orrin Dava Analysis Software"));
    EXPECT_TRUE(title[0].bold);
    EXPECT_FALSE(title[0].italic);

    // Block 3 holds the opening sentence, which is italic, followed by plain text.
    const QList<Fragment> intro = fragmentsOf(document->findBlockByNumber(3));
    ASSERT_EQ(intro.size(), 2);
    EXPECT_EQ(intro[0].text, QStringLiteral("Please read this licence before you use the software."));
    EXPECT_TRUE(intro[0].italic);
    EXPECT_FALSE(intro[0].bold);
    EXPECT_FALSE(intro[1].italic || intro[1].bold);

    const QList<Fragment> clause = fragmentsOf(document->findBlockByNumber(5));
    ASSERT_EQ(clause.size(), 2);
    EXPECT_EQ(clause[0].text, QStringLiteral("1. Licence."));
    EXPECT_TRUE(clause[0].bold);
    // The space after the heading belongs to the plain stretch, not to the bold one.
    EXPECT_TRUE(clause[1].text.startsWith(QStringLiteral(" Brontica grants you")));
    EXPECT_FALSE(clause[1].bold || clause[1].italic);
}

// Paragraphs become blocks; a line break stays inside its block; the look of
// each stretch follows the reader's.
TEST_F(LicenceWindow, RtfDocumentKeepsParagraphsBreaksAndStyles)
{
    // Traced: "a" is plain; \b makes "b" bold; \line breaks the line inside the paragraph; "c"
    // stays bold; \b0 makes "d" plain; \par ends the first block; \i makes "e" italic in block
    // two; "f" ends up alone in block three.
    const RtfText text = RtfReader::read("{\\rtf1 a\\b b\\line c\\b0 d\\par\\i e\\par f}");
    ASSERT_TRUE(text.ok());
    QTextDocument document;
    // Filling must replace this text, not add to it.
    document.setPlainText(QStringLiteral("old text"));
    FillRtfDocument(&document, text);

    ASSERT_EQ(document.blockCount(), 3);
    const QList<Fragment> first = fragmentsOf(document.firstBlock());
    ASSERT_EQ(first.size(), 3);
    EXPECT_EQ(first[0].text, QStringLiteral("a"));
    EXPECT_FALSE(first[0].bold);
    // The break becomes U+2028, the line separator Qt keeps inside a block, and "b" and "c" stay
    // one fragment because they share a format.
    EXPECT_EQ(first[1].text, QStringLiteral(u"b\u2028c"));
    EXPECT_TRUE(first[1].bold);
    EXPECT_EQ(first[2].text, QStringLiteral("d"));
    EXPECT_FALSE(first[2].bold);
    const QList<Fragment> second = fragmentsOf(document.findBlockByNumber(1));
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].italic);
    EXPECT_EQ(document.findBlockByNumber(2).text(), QStringLiteral("f"));
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("old")));
}

// The window with both buttons: the pair keeps its spacing and is centred;
// I Agree answers OK, Cancel answers Cancel.
TEST_F(LicenceWindow, AgreeAndCancelCentredAndAnswering)
{
    LoadLocale("LOCALE_GERMAN");
    const std::unique_ptr<TCombinedEULAFrm> form = TCombinedEULAFrm::Create();
    EXPECT_EQ(form->size(), QSize(600, 540));
    const QRect agree = form->btnAgree->geometry();
    const QRect cancel = form->btnCancel->geometry();
    // QRect::right() is the last pixel, so right() + 1 is the first pixel past the button, and the
    // gap between the buttons must be exactly 12.
    EXPECT_EQ(cancel.left() - agree.right() - 1, 12);
    // The pair is centred in the 600-wide window. Its width runs from the left of agree to one
    // past the right of cancel, and agree starts half that width, rounded down, before 300.
    EXPECT_EQ(agree.left(), 300 - (cancel.right() + 1 - agree.left()) / 2);
    EXPECT_EQ(form->btnAgree->text(), QStringLiteral("Ich stimme zu"));
    // The window title stays in English even with the German locale loaded, while the licence text
    // is in German.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("End-User Licence Agreement"));
    EXPECT_TRUE(form->richEULA->toPlainText().contains(QStringLiteral("Endbenutzer-Lizenzvertrag")));

    for (QPushButton* button : {form->btnAgree, form->btnCancel}) {
        int result = -1;
        SetModalRunner([&](QDialog& dialog) {
            dialog.show();
            button->click();
            result = dialog.result();
            return result;
        });
        // ShowModal goes through the runner set just above, which presses the button of this
        // round.
        ShowModal(*form);
        EXPECT_EQ(result, button == form->btnAgree ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

// A licence resource that is not RTF, and a language outside the list (no
// licence of its own), end the making of the window with a message that says so.
TEST_F(LicenceWindow, UnreadableLicenceOrUnlistedLanguageRaises)
{
    // With Greek loaded below, the window is expected to read GREEULA, which now holds text that
    // is not RTF.
    ProgramResources::setOverride(QStringLiteral("GREEULA"), QByteArray("not RTF at all"));
    LoadLocale("LOCALE_GREEK");
    bool shown = false;
    SetModalRunner([&](QDialog&) {
        shown = true;
        return int(QDialog::Accepted);
    });
    try {
        ShowEulaText();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The whole message is checked: the routine, the resource's name and the reason.
        EXPECT_STREQ(e.what(), "LoadEulaText(): GREEULA: Not an RTF document.");
    }

    // Japanese is not one of the offered languages, so the window is expected to find no locale
    // object for it.
    LoadLocale("LOCALE_JAPANESE");
    try {
        ShowEulaText();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("GetCurrentLocaleObj(): Locale not found")))
            << e.what();
    }
    // Both errors must come before any dialog reaches the modal runner.
    EXPECT_FALSE(shown);
}

}
