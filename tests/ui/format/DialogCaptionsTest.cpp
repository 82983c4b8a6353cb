/*
 * Opens each format dialog in English, German and Greek and fails on any captioned control that
 * CutCaptions finds clipped. A modal runner shows each dialog, lets pending events settle its
 * layout, checks it, records its object name and rejects it, and each language must show exactly
 * five dialogs.
 */
#include "FormatTestSupport.h"
#include "KTCellBlockRectCombined.h"
#include "KTCells.h"
#include "TBlockClickActionCombinedFrm.h"
#include "TBlockTypeForm.h"
#include "TChangeNamesForm.h"
#include "TSubjectNameForm.h"

namespace {

class DialogCaptions : public FormatTest
{
};

// Every dialog shows its captions whole in English, German and Greek.
TEST_F(DialogCaptions, FitInEachLanguage)
{
    // One subject with fixed ID 1, so the change-names dialog has a row to show.
    KTCells subjects;
    auto subject = std::make_unique<KTCellBlockRectCombined>();
    subject->SetFixedID(1);
    subject->SetName(QStringLiteral("ID 1"), false);
    subjects.Add(std::move(subject));
    KTCellBlockRectCombined block;

    for (const char* locale : {"LOCALE_ENGLISH", "LOCALE_GERMAN", "LOCALE_GREEK"}) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(locale));
        QStringList shown;
        SetModalRunner([&](QDialog& dialog) {
            dialog.show();
            // Sizes are only those of the laid-out window once the show has been processed.
            QCoreApplication::processEvents();
            shown.append(dialog.objectName());
            EXPECT_EQ(CutCaptions(dialog), QStringList()) << locale << " " << dialog.objectName();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        ExecuteBlockType(block, true, true, true, true);
        // The block type dialog opens twice, with the second argument true and then false, and
        // both count among the five.
        ExecuteBlockType(block, true, false, true, true);
        ExecuteBlockClickActionCombined(nullptr, block);
        QString name = QStringLiteral("ID 1");
        ExecuteSubjectName(name, true);
        ExecuteChangeNames(subjects);
        EXPECT_EQ(shown.size(), 5) << locale;
    }
}

}
