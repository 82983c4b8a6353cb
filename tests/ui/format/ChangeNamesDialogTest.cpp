/*
 * Tests the change-names dialog, which renames subject blocks as a prefix followed by each block's
 * fixed ID and stores the prefix for later subjects. The fixture fills a KTCells with subjects
 * whose fixed IDs are 1, 2 and 5. Answers or a modal runner then type a prefix, press OK or
 * Cancel, or edit one name through TSubjectNameForm before ExecuteChangeNames returns whether
 * anything changed. The tests check the names, the stored prefix, the errors recorded, the refusal
 * at OK of prefixes that make a name too long, the live grid, the way cells are drawn, and the
 * NameFor rule on its own.
 */
#include "CatalogueGetters.h"
#include "CellText.h"
#include "FormatTestSupport.h"
#include "KTCellBlockRectCombined.h"
#include "KTCells.h"
#include "StringGrid.h"
#include "SubjectNameChanges.h"
#include "TChangeNamesForm.h"
#include "TSubjectNameForm.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ChangeNames : public FormatTest
{
protected:
    void SetUp() override
    {
        FormatTest::SetUp();
        // The gap from 2 to 5 shows that the number in a new name comes from the fixed ID, not the
        // position: the third subject becomes "Pat 5".
        const struct
        {
            int FixedId;
            const char* Name;
        } subjects[] = {{1, "ID 1"}, {2, "ID 2"}, {5, "Smith"}};
        for (const auto& subject : subjects) {
            auto block = std::make_unique<KTCellBlockRectCombined>();
            block->SetFixedID(subject.FixedId);
            block->SetName(QString::fromLatin1(subject.Name), false);
            blocks.Add(std::move(block));
        }
    }

    QStringList Names() const
    {
        QStringList names;
        // Names come out in the order the blocks were added, which is also the order of the grid's
        // rows after its header.
        for (KTCellBlockBase* block : blocks)
            names.append(block->Name);
        return names;
    }

    // Types the prefix (replacing what is there) and leaves with the button.
    void TypePrefix(const QString& prefix, const char* button)
    {
        Answer<TChangeNamesForm>([prefix, button](TChangeNamesForm& form) {
            // Selecting all first means the typed text replaces the current prefix; with an empty
            // prefix, Backspace deletes the selection.
            form.prefixEd->selectAll();
            if (prefix.isEmpty())
                QTest::keyClick(form.prefixEd, Qt::Key_Backspace);
            else
                QTest::keyClicks(form.prefixEd, prefix);
            if (button)
                form.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            else
                form.close();
            return form.result();
        });
    }

    KTCells blocks;
};

TEST_F(ChangeNames, TypedPrefixNamesEachSubjectWithItsOwnNumber)
{
    TypePrefix(QStringLiteral("Pat"), "okPb");
    // ExecuteChangeNames returns true only when the names were changed.
    EXPECT_TRUE(ExecuteChangeNames(blocks));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Pat 1"), QStringLiteral("Pat 2"), QStringLiteral("Pat 5")}));
    // Future subjects take the prefix.
    EXPECT_EQ(NextSampleName(), QStringLiteral("Pat 1"));
}

TEST_F(ChangeNames, EmptiedPrefixGoesBackToTheCatalogueWord)
{
    SetSampleNamePrefix(QStringLiteral("Pat"));
    TypePrefix(QString(), "okPb");
    EXPECT_TRUE(ExecuteChangeNames(blocks));
    // With the prefix emptied, each name falls back to the catalogue word followed by its number,
    // and that word becomes the stored prefix.
    EXPECT_EQ(Names(), QStringList({QStringLiteral("ID 1"), QStringLiteral("ID 2"), QStringLiteral("ID 5")}));
    EXPECT_EQ(GetSampleNamePrefix(), TxtID());
}

// A prefix that makes a subject's name longer than a Subject ID may be
// (15 characters) is refused at OK with the message: the dialog stays open
// and nothing changes. A long name read from a file may stay as it is.
TEST_F(ChangeNames, PrefixMakingANameTooLongIsRefusedAtOk)
{
    // A fourth subject with fixed ID 12 whose stored name is already longer than 15 characters.
    auto twelfth = std::make_unique<KTCellBlockRectCombined>();
    twelfth->SetFixedID(12);
    const QString stored = QStringLiteral("Stored name of 22 char");
    twelfth->SetName(stored, false);
    blocks.Add(std::move(twelfth));

    // "ABCDEFGHIJKLM 12" has 16 characters; "ABCDEFGHIJKL 12" 15.
    const struct
    {
        QString Prefix;
        bool Taken;
    } cases[] = {{QStringLiteral("ABCDEFGHIJKLM"), false}, {QStringLiteral("ABCDEFGHIJKL"), true}};
    for (const auto& c : cases) {
        ClearErrors();
        bool refusedAtOk = false;
        Answer<TChangeNamesForm>([&](TChangeNamesForm& form) {
            form.prefixEd->selectAll();
            QTest::keyClicks(form.prefixEd, c.Prefix);
            form.okPb->click();
            // The result is read right after OK: a refused prefix leaves the dialog open and not
            // Accepted, and ExecuteChangeNames then returns false.
            refusedAtOk = form.result() != QDialog::Accepted;
            return form.result();
        });
        EXPECT_EQ(ExecuteChangeNames(blocks), c.Taken) << c.Prefix.toStdString();
        EXPECT_EQ(refusedAtOk, !c.Taken);
        // The expected refusal message names the prefix with the number 10, not 12.
        EXPECT_EQ(Errors(), c.Taken ? QStringList()
                                    : QStringList({TxtTheIDPrefixIsTooLong().arg(c.Prefix + QStringLiteral(" 10"))}));
        // When the prefix is taken, the twelfth subject becomes "ABCDEFGHIJKL 12", exactly 15
        // characters; when it is refused, the long stored name stays.
        EXPECT_EQ(Names().last(), c.Taken ? c.Prefix + QStringLiteral(" 12") : stored);
    }

    // Another name edited: the long stored one is kept as it is.
    blocks.GetItem(3)->SetName(stored, false);
    // One runner serves both dialogs: the change-names form when it is shown, and the subject name
    // form that Return in the grid opens.
    SetModalRunner([](QDialog& dialog) {
        if (auto* names = dynamic_cast<TChangeNamesForm*>(&dialog)) {
            // Row 0 is the header, so row 1, column 1 is the first subject's name.
            names->sg1->setCurrentCell(1, 1);
            names->sg1->setFocus();
            QTest::keyClick(names->sg1, Qt::Key_Return);
            names->okPb->click();
            return names->result();
        }
        // The reference dynamic_cast throws std::bad_cast if any other dialog appears here.
        auto& subject = dynamic_cast<TSubjectNameForm&>(dialog);
        subject.subjIdEd->setText(QStringLiteral("Jones"));
        subject.okPb->click();
        return subject.result();
    });
    ClearErrors();
    EXPECT_TRUE(ExecuteChangeNames(blocks));
    EXPECT_EQ(Names().first(), QStringLiteral("Jones"));
    // Editing a different subject leaves the over-long stored name as it is and records no error.
    EXPECT_EQ(Names().last(), stored);
    EXPECT_TRUE(Errors().isEmpty());
}

// Fewer than ten subjects, but Default Format or the counter will number
// subjects 10 and up: a 13-character prefix would make names of 16
// characters and is refused at OK with the message naming the first; the
// dialog stays open and the old prefix and names stay. Where no number
// reaches 10 it is taken.
TEST_F(ChangeNames, PrefixIsJudgedByTheLargestNumberItWillName)
{
    const QString thirteen = QStringLiteral("ABCDEFGHIJKLM");
    const QStringList given = Names();
    const struct
    {
        const char* Case;
        // This is the largest number Default Format would give a subject, passed as the second
        // argument of ExecuteChangeNames.
        int MostLayoutSubjects;
        int CounterAdvances;
        QString Refused; // the first name too long; empty: taken
    } cases[] = {
        {"Default Format numbers 22 subjects", 22, 0, thirteen + QStringLiteral(" 10")},
        {"the counter gives 10 next", 0, 9, thirteen + QStringLiteral(" 10")},
        {"no number above 9", 9, 8, QString()},
    };
    for (const auto& c : cases) {
        // Counters are reset for each case, so each advance moves the next sample number up by
        // one: nine advances make it 10, eight make it 9.
        ResetBlockCounters();
        SetSampleNamePrefix(QStringLiteral("Pat"));
        for (int i = 0; i < c.CounterAdvances; ++i)
            IncSampleCounter();
        ClearErrors();
        bool refusedAtOk = false;
        Answer<TChangeNamesForm>([&](TChangeNamesForm& form) {
            form.prefixEd->selectAll();
            QTest::keyClicks(form.prefixEd, thirteen);
            form.okPb->click();
            refusedAtOk = form.result() != QDialog::Accepted;
            if (refusedAtOk)
                form.cancelPb->click();
            return form.result();
        });
        const bool taken = c.Refused.isEmpty();
        // A 13-character prefix with " 10" gives 16 characters and is refused; with " 9" it gives
        // 15 and is taken.
        EXPECT_EQ(ExecuteChangeNames(blocks, c.MostLayoutSubjects), taken) << c.Case;
        EXPECT_EQ(refusedAtOk, !taken) << c.Case;
        EXPECT_EQ(Errors(), taken ? QStringList() : QStringList({TxtTheIDPrefixIsTooLong().arg(c.Refused)})) << c.Case;
        // A refused prefix leaves the stored prefix at "Pat".
        EXPECT_EQ(GetSampleNamePrefix(), taken ? thirteen : QStringLiteral("Pat")) << c.Case;
        if (!taken) {
            EXPECT_EQ(Names(), given) << c.Case;
        }
    }
}

// The prefix takes 13 characters as the user sees them, however many UTF-16
// units they have; a fourteenth is refused without a word.
TEST_F(ChangeNames, PrefixLimitCountsCharactersAsSeen)
{
    QString thirteenEmoji;
    for (int i = 0; i < 13; ++i)
        thirteenEmoji += QStringLiteral("\U0001F600");
    QString shown;
    Answer<TChangeNamesForm>([&](TChangeNamesForm& form) {
        form.prefixEd->selectAll();
        form.prefixEd->insert(thirteenEmoji);
        // This fourteenth character is dropped from the edit without any message.
        form.prefixEd->insert(QStringLiteral("A"));
        shown = form.prefixEd->text();
        form.okPb->click();
        return form.result();
    });
    EXPECT_TRUE(ExecuteChangeNames(blocks));
    EXPECT_EQ(shown, thirteenEmoji);
    // Thirteen characters plus " 1" make 15, within the limit, so no error is recorded.
    EXPECT_EQ(Names().first(), thirteenEmoji + QStringLiteral(" 1"));
    EXPECT_EQ(Errors(), QStringList());
}

TEST_F(ChangeNames, OkWithoutTypingKeepsNamesAndPrefix)
{
    SetSampleNamePrefix(QStringLiteral("Pat"));
    QString shownPrefix;
    Answer<TChangeNamesForm>([&](TChangeNamesForm& form) {
        shownPrefix = form.prefixEd->text();
        form.okPb->click();
        return form.result();
    });
    // OK without typing changes nothing, so ExecuteChangeNames returns false.
    EXPECT_FALSE(ExecuteChangeNames(blocks));
    EXPECT_EQ(shownPrefix, QStringLiteral("Pat"));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("ID 1"), QStringLiteral("ID 2"), QStringLiteral("Smith")}));
    EXPECT_EQ(GetSampleNamePrefix(), QStringLiteral("Pat"));
}

TEST_F(ChangeNames, CancelAndTheCloseBoxChangeNothing)
{
    // The null entry makes TypePrefix close the form through the close box.
    for (const char* button : {"cancelPb", static_cast<const char*>(nullptr)}) {
        TypePrefix(QStringLiteral("Q"), button);
        EXPECT_FALSE(ExecuteChangeNames(blocks));
        EXPECT_EQ(Names(), QStringList({QStringLiteral("ID 1"), QStringLiteral("ID 2"), QStringLiteral("Smith")}));
        // A cancelled dialog does not store its prefix, so the next sample name still uses "ID".
        EXPECT_EQ(NextSampleName(), QStringLiteral("ID 1"));
    }
}

TEST_F(ChangeNames, GridShowsNumbersAndNamesAndFollowsThePrefix)
{
    QStringList before;
    QStringList after;
    Answer<TChangeNamesForm>([&](TChangeNamesForm& form) {
        StringGrid& grid = *form.sg1;
        for (int row = 0; row < grid.rowCount(); ++row)
            before.append(grid.cell(0, row) + QLatin1Char('|') + grid.cell(1, row));
        // Nothing is selected, so "X" is added after the shown prefix "ID", and every name in the
        // grid changes while typing, before OK.
        QTest::keyClicks(form.prefixEd, QStringLiteral("X"));
        for (int row = 1; row < grid.rowCount(); ++row)
            after.append(grid.cell(1, row));
        return int(QDialog::Rejected);
    });
    ExecuteChangeNames(blocks);
    EXPECT_EQ(before, QStringList({QStringLiteral("Sample|Subject ID"), QStringLiteral("1|ID 1"),
                                   QStringLiteral("2|ID 2"), QStringLiteral("5|Smith")}));
    EXPECT_EQ(after, QStringList({QStringLiteral("IDX 1"), QStringLiteral("IDX 2"), QStringLiteral("IDX 5")}));
}

TEST_F(ChangeNames, EditingOneNameGoesThroughTheSubjectNameDialog)
{
    SetModalRunner([](QDialog& dialog) {
        if (auto* names = dynamic_cast<TChangeNamesForm*>(&dialog)) {
            // Column 1, row 3 is the name of the third subject, "Smith".
            names->sg1->setCurrentCell(1, 3);
            // Enter in the grid edits the current name and keeps the dialog open.
            names->sg1->setFocus();
            QTest::keyClick(names->sg1, Qt::Key_Return);
            // After Return the dialog is still open, so its result is still 0.
            EXPECT_EQ(names->result(), 0);
            names->okPb->click();
            return names->result();
        }
        auto& subject = dynamic_cast<TSubjectNameForm&>(dialog);
        EXPECT_EQ(subject.subjIdEd->text(), QStringLiteral("Smith"));
        subject.subjIdEd->setText(QStringLiteral("Jones"));
        subject.okPb->click();
        return subject.result();
    });
    EXPECT_TRUE(ExecuteChangeNames(blocks));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("ID 1"), QStringLiteral("ID 2"), QStringLiteral("Jones")}));
}

TEST_F(ChangeNames, CellsAreDrawnInTheSubjectsColourWithInvertedText)
{
    QImage picture;
    // GetItem is zero-based: item 1 is the second subject, drawn in grid row 2.
    TColor colour = blocks.GetItem(1)->GetColour();
    QRect cell;
    Answer<TChangeNamesForm>([&](TChangeNamesForm& form) {
        // The form is shown and events are processed so the grid is laid out and painted before it
        // is grabbed.
        form.show();
        QCoreApplication::processEvents();
        cell = form.sg1->cellRect(1, 2);
        picture = form.sg1->viewport()->grab().toImage();
        return int(QDialog::Rejected);
    });
    ExecuteChangeNames(blocks);
    ASSERT_FALSE(cell.isEmpty());
    // The grabbed image is in device pixels, so the cell's logical coordinates are scaled by this
    // ratio.
    const qreal ratio = picture.devicePixelRatio();
    // Alpha is masked off so that only the RGB values are compared.
    auto pixel = [&](int x, int y) { return picture.pixelColor(int(x * ratio), int(y * ratio)).rgb() & 0xFFFFFF; };
    // The background at the cell's right end, past the text.
    EXPECT_EQ(pixel(cell.right() - 2, cell.center().y()), ToQColor(colour).rgb() & 0xFFFFFF);
    // Some of the text's pixels are in the inverse colour.
    const QRgb inverse = ToQColor(InvertColour(colour)).rgb() & 0xFFFFFF;
    int inverted = 0;
    // Only one pixel in the inverse colour inside the cell is needed to show that the text is
    // drawn inverted.
    for (int x = cell.left(); x < cell.right(); ++x) {
        for (int y = cell.top(); y < cell.bottom(); ++y)
            inverted += pixel(x, y) == inverse;
    }
    EXPECT_GT(inverted, 0);
}

TEST(SubjectNameChangesRule, NamesAreThePrefixAndTheNumber)
{
    EXPECT_EQ(SubjectNameChanges::NameFor(QStringLiteral("Pat"), 12), QStringLiteral("Pat 12"));
    // An empty prefix falls back to the catalogue word TxtID, with a space before the number.
    EXPECT_EQ(SubjectNameChanges::NameFor(QString(), 3), TxtID() + QStringLiteral(" 3"));
}

}
