/*
 * Drives the subject-name dialog through the fixture's Answer hook: each answer edits subjIdEd as
 * a user would, by keys, paste, drop or direct calls, then presses OK, Cancel or the close box.
 * ExecuteSubjectName returns 1 only when OK took a changed name, which it writes into the name
 * argument; otherwise it returns 0 and leaves the name. Refusals are read from the messages the
 * fixture collects, so cases that count them clear them first.
 */
#include "CatalogueGetters.h"
#include "FormatTestSupport.h"
#include "TSubjectNameForm.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

class SubjectName : public FormatTest
{
protected:
    // Runs the dialog on name with typing done by type, then OK; returns
    // the dialog's result.
    int TypeAndOk(QString& name, const std::function<void(QLineEdit&)>& type, bool selectAll = false)
    {
        // Captures type and name by reference; both are still alive when the answer runs, since
        // ExecuteSubjectName runs it before returning.
        Answer<TSubjectNameForm>([&](TSubjectNameForm& form) {
            // Focus first so that key clicks reach the edit.
            form.subjIdEd->setFocus();
            type(*form.subjIdEd);
            form.okPb->click();
            return form.result();
        });
        // selectAll decides whether the dialog opens with the name selected; the cursor is at its
        // end either way.
        return ExecuteSubjectName(name, selectAll);
    }
};

TEST_F(SubjectName, OkTakesAChangedNameAndCancelLeavesIt)
{
    QString name = QStringLiteral("ID 3");
    // Without selection the cursor is at the end, so "b" is appended, giving "ID 3b" and result 1.
    EXPECT_EQ(TypeAndOk(name, [](QLineEdit& edit) { QTest::keyClicks(&edit, QStringLiteral("b")); }), 1);
    EXPECT_EQ(name, QStringLiteral("ID 3b"));

    // OK with the name as it was.
    EXPECT_EQ(TypeAndOk(name, [](QLineEdit&) {}), 0);
    EXPECT_EQ(name, QStringLiteral("ID 3b"));

    // selectAll is true here, so "xyz" replaces the name in the edit, yet Cancel and the close box
    // both drop it: result 0, name untouched.
    for (bool closeBox : {false, true}) {
        Answer<TSubjectNameForm>([closeBox](TSubjectNameForm& form) {
            QTest::keyClicks(form.subjIdEd, QStringLiteral("xyz"));
            if (closeBox)
                form.close();
            else
                form.cancelPb->click();
            return form.result();
        });
        EXPECT_EQ(ExecuteSubjectName(name, true), 0);
        EXPECT_EQ(name, QStringLiteral("ID 3b"));
    }
}

TEST_F(SubjectName, CaptionsAndSelection)
{
    for (bool selectAll : {true, false}) {
        QString selected;
        int cursor = -1;
        QStringList captions;
        Answer<TSubjectNameForm>([&](TSubjectNameForm& form) {
            selected = form.subjIdEd->selectedText();
            cursor = form.subjIdEd->cursorPosition();
            captions = {form.windowTitle(), form.subjIdLa->text(), form.okPb->text(), form.cancelPb->text()};
            return int(QDialog::Rejected);
        });
        QString name = QStringLiteral("Pat 12");
        ExecuteSubjectName(name, selectAll);
        // With selectAll the whole name is selected and without it nothing is; cursor 6 is the end
        // of "Pat 12" both times.
        EXPECT_EQ(selected, selectAll ? name : QString());
        EXPECT_EQ(cursor, 6);
        EXPECT_EQ(captions, QStringList({QStringLiteral("Change Subject ID"), QStringLiteral("Subject ID:"),
                                         QStringLiteral("OK"), QStringLiteral("Cancel")}));
    }
}

TEST_F(SubjectName, IllegalCharactersAreRefusedHoweverTheyArrive)
{
    struct Case
    {
        const char* How;
        std::function<void(QLineEdit&)> Type;
        QString Result;
        int Refusals;
    };
    // Paste goes through the system clipboard, so the edit sees it as a user's paste rather than
    // as typed keys.
    auto paste = [](const QString& text) {
        return [text](QLineEdit& edit) {
            QGuiApplication::clipboard()->setText(text);
            edit.paste();
        };
    };
    auto drop = [](const QString& text) {
        return [text](QLineEdit& edit) {
            QMimeData data;
            data.setText(text);
            // A point near the right edge, so dropped text lands after the existing name.
            const QPoint end(edit.width() - 2, edit.height() / 2);
            // A drop reaches the edit after the drag has entered it.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&edit, &enter);
            QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&edit, &drop);
        };
    };
    // Typed "a>b^c" is checked key by key: '>' and '^' give two messages and "abc" is kept; a
    // pasted, dropped or inserted text holding any illegal character is refused whole with one
    // message.
    const Case cases[] = {
        {"typed", [](QLineEdit& edit) { QTest::keyClicks(&edit, QStringLiteral("a>b^c")); },
         QStringLiteral("ID 3abc"), 2},
        {"pasted", paste(QStringLiteral("x>y")), QStringLiteral("ID 3"), 1},
        {"pasted clean", paste(QStringLiteral("xy")), QStringLiteral("ID 3xy"), 0},
        {"dropped", drop(QStringLiteral("d^")), QStringLiteral("ID 3"), 1},
        {"dropped clean", drop(QStringLiteral("d")), QStringLiteral("ID 3d"), 0},
        {"inserted", [](QLineEdit& edit) { edit.insert(QStringLiteral("^")); }, QStringLiteral("ID 3"), 1},
    };
    for (const Case& c : cases) {
        ClearErrors();
        QString name = QStringLiteral("ID 3");
        TypeAndOk(name, [&](QLineEdit& edit) {
            // Cursor to the end without selecting, so every case appends.
            edit.end(false);
            c.Type(edit);
        });
        EXPECT_EQ(name, c.Result) << c.How;
        // QStringList(n, text) holds n copies, so Refusals is the number of messages expected.
        EXPECT_EQ(Errors(), QStringList(c.Refusals, TxtIllegalCharacter())) << c.How;
    }
}

TEST_F(SubjectName, AnIllegalCharacterAlreadyInTheNameStaysEditable)
{
    QString name = QStringLiteral("A>B");
    // The '>' already in the name is kept and the name stays editable; only the newly typed '>' is
    // refused, so "A>B" becomes "A>BC" with one message.
    EXPECT_EQ(TypeAndOk(name, [](QLineEdit& edit) { QTest::keyClicks(&edit, QStringLiteral("C>")); }), 1);
    EXPECT_EQ(name, QStringLiteral("A>BC"));
    EXPECT_EQ(Errors(), QStringList({TxtIllegalCharacter()}));
}

TEST_F(SubjectName, AtMostFifteenCharacters)
{
    QString name = QStringLiteral("ID 3");
    // "ID 3" has 4 characters, so 11 of the 16 letters fit to reach 15 and the last 5, "l" to "p",
    // are each refused.
    TypeAndOk(name, [](QLineEdit& edit) { QTest::keyClicks(&edit, QStringLiteral("abcdefghijklmnop")); });
    EXPECT_EQ(name, QStringLiteral("ID 3abcdefghijk"));
    EXPECT_EQ(name.size(), 15);
    // Each character past the fifteenth is refused with the message.
    EXPECT_EQ(Errors(), QStringList(5, TxtASubjectIDMustHave()));
}

// One rule for a subject ID: 1 to 15 characters as the user sees them, one
// of them visible. What would break it is refused with the message and
// nothing is cut: neither a longer name the dialog opens with (read from a
// file) nor a longer text pasted.
TEST_F(SubjectName, ANameBreakingTheRuleIsRefusedNotCut)
{
    // Twenty characters, five past the limit.
    const QString longName = QStringLiteral("Subject 0123456789AB");
    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    // Emoji of two UTF-16 units each.
    QString fifteenEmoji;
    // Fifteen emoji are 30 UTF-16 units but 15 characters as seen, and the cases below expect them
    // taken, so the limit counts characters rather than units.
    for (int i = 0; i < 15; ++i)
        fifteenEmoji += QStringLiteral("\U0001F600");
    const QString id3 = QStringLiteral("ID 3");
    auto paste = [](const QString& text) {
        return [text](QLineEdit& edit) {
            // Selecting all first makes the paste replace the whole name.
            edit.selectAll();
            QGuiApplication::clipboard()->setText(text);
            edit.paste();
        };
    };
    auto typeAtEnd = [](const QString& text) {
        return [text](QLineEdit& edit) {
            edit.end(false);
            QTest::keyClicks(&edit, text);
        };
    };
    // A too-long name opened and left alone gives result 0 as unchanged; an edit that still breaks
    // the rule at OK is refused with the dialog left open; a keystroke or paste past the limit is
    // refused at once and OK then sees the name unchanged.
    const struct
    {
        const char* How;
        QString Name;
        std::function<void(QLineEdit&)> Type;
        int Result;
        QString After;
        int Refusals;
        // OK was refused and the dialog stayed open.
        bool RefusedAtOk;
    } cases[] = {
        {"long name, OK", longName, [](QLineEdit&) {}, 0, longName, 0, false},
        {"long name, one character less", longName, [](QLineEdit& edit) { edit.end(false); edit.backspace(); }, 0,
         longName, 1, true},
        {"long name, fifteen pasted over it", longName, paste(fifteen), 1, fifteen, 0, false},
        {"sixteenth character typed", fifteen, typeAtEnd(QStringLiteral("P")), 0, fifteen, 1, false},
        {"sixteen pasted", id3, paste(fifteen + QLatin1Char('P')), 0, id3, 1, false},
        {"fifteen pasted", id3, paste(fifteen), 1, fifteen, 0, false},
        {"emptied", id3, [](QLineEdit& edit) { edit.clear(); }, 0, id3, 1, true},
        {"blanks", id3, [](QLineEdit& edit) { edit.setText(QStringLiteral("   ")); }, 0, id3, 1, true},
        {"fifteen emoji pasted", id3, paste(fifteenEmoji), 1, fifteenEmoji, 0, false},
        {"sixteen emoji pasted", id3, paste(fifteenEmoji + QStringLiteral("\U0001F600")), 0, id3, 1, false},
        {"a zero-width space alone", id3, [](QLineEdit& edit) { edit.setText(QStringLiteral("\u200B")); }, 0, id3,
         1, true},
    };
    for (const auto& c : cases) {
        ClearErrors();
        QString name = c.Name;
        bool refusedAtOk = false;
        Answer<TSubjectNameForm>([&](TSubjectNameForm& form) {
            form.subjIdEd->setFocus();
            // The dialog opens with the name whole, even past fifteen characters.
            EXPECT_EQ(form.subjIdEd->text(), c.Name) << c.How;
            c.Type(*form.subjIdEd);
            form.okPb->click();
            // A refused OK leaves the result other than Accepted, and that result is what the
            // runner returns.
            refusedAtOk = form.result() != QDialog::Accepted;
            return form.result();
        });
        // selectAll is false here; the paste cases select everything themselves.
        EXPECT_EQ(ExecuteSubjectName(name, false), c.Result) << c.How;
        EXPECT_EQ(name, c.After) << c.How;
        EXPECT_EQ(Errors(), QStringList(c.Refusals, TxtASubjectIDMustHave())) << c.How;
        EXPECT_EQ(refusedAtOk, c.RefusedAtOk) << c.How;
    }
}

// Without block labels the edit starts empty; OK on the empty edit keeps
// the name rather than leaving the subject without one.
TEST_F(SubjectName, WithoutLabelsTheEditStartsEmptyAndAnEmptyIdIsNotTaken)
{
    SetBlockLabelMode(0);
    QString shown = QStringLiteral("unset");
    Answer<TSubjectNameForm>([&](TSubjectNameForm& form) {
        shown = form.subjIdEd->text();
        form.okPb->click();
        return form.result();
    });
    QString name = QStringLiteral("ID 3");
    EXPECT_EQ(ExecuteSubjectName(name, true), 0);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(name, QStringLiteral("ID 3"));

    // Back in mode 1 the edit starts with the name; clearing it and pressing OK is refused as
    // well, returning 0.
    SetBlockLabelMode(1);
    EXPECT_EQ(TypeAndOk(name, [](QLineEdit& edit) { edit.clear(); }), 0);
    EXPECT_EQ(name, QStringLiteral("ID 3"));
}

}
