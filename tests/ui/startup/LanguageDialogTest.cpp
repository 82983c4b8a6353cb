/*
 * Tests the language selection dialog of the edition: which languages it offers and which one it
 * preselects from the loaded locale, its texts and header pictures next to the plain dialog, and
 * what OK and Cancel leave in the settings store and the loaded translation. Each test prepares
 * the locale, a catalogue override or the store first, then makes a fresh dialog with Create and
 * clicks its buttons before reading results back. The tests expect English to be loaded when they
 * start, as CancelChangesNothing shows.
 */
#include "CatalogueGetters.h"
#include "CatalogueTestSupport.h"
#include "MemoryRegistryStore.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"
#include "TLanguageSelectionOrrinPlusFrm.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Adds nothing to UiTest, which supplies the settings store, the error list and the translation
// state the tests read.
class LanguageDialog : public UiTest
{
};

TEST_F(LanguageDialog, OffersTheEightLanguagesWithTheCurrentOneChosen)
{
    // Loaded before the dialog is made, so the preselection below can reflect it.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ITALIAN"));
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();

    QStringList shown;
    for (int i = 0; i < dialog->cmbLanugageSelect->count(); ++i)
        shown.append(dialog->cmbLanugageSelect->itemText(i));
    // Order matters: CancelChangesNothing relies on index 3 being Spanish.
    EXPECT_EQ(shown, (QStringList{"English", "German", "French", "Spanish", "Italian", "Greek", "Portuguese",
                                  "Polish"}));
    EXPECT_EQ(dialog->SelectedLocaleName(), QStringLiteral("LOCALE_ITALIAN"));
    EXPECT_FALSE(dialog->cmbLanugageSelect->isEditable());
    EXPECT_EQ(dialog->size(), QSize(711, 544));
}

TEST_F(LanguageDialog, LanguageNotOfferedChoosesEnglish)
{
    // Japanese is not among the eight, so the dialog falls back to the first entry, English.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_JAPANESE"));
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
    EXPECT_EQ(dialog->cmbLanugageSelect->currentIndex(), 0);
}

TEST_F(LanguageDialog, TextsOfTheEdition)
{
    const auto plain = TLanguageSelectionFrm::Create();
    const auto edition = TLanguageSelectionOrrinPlusFrm::Create();

    // The edition is cast to the base type so both dialogs go through one loop; these texts must
    // be the same in both.
    for (TLanguageSelectionFrm* dialog : {plain.get(), static_cast<TLanguageSelectionFrm*>(edition.get())}) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tarsivel\u00AE-TB Orrin Dava (Ver 2.71)"));
        EXPECT_EQ(dialog->lblLanguageSelect->text(), QStringLiteral("Please select a language:"));
        EXPECT_EQ(dialog->btnOk->text(), TxtOK());
        EXPECT_EQ(dialog->btnCancel->text(), TxtCancel());
        EXPECT_EQ(dialog->lblAnalysisSoftware->text(), TxtAnalysisSoftware());
    }
    EXPECT_EQ(plain->lblAllFormatsUse->text(), TxtForUseWithAllMethods());
    EXPECT_EQ(edition->lblAllFormatsUse->text(), TxtForUseWithTheTarsivel());
    // The edition's header picture in place of the product-name picture.
    EXPECT_FALSE(plain->imgHeaderText->isHidden());
    EXPECT_TRUE(edition->imgHeaderText->isHidden());
    EXPECT_FALSE(edition->imgHeaderOP->isHidden());
    EXPECT_FALSE(edition->imgHeaderOP->pixmap().isNull());
    EXPECT_FALSE(plain->imgHeaderText->pixmap().isNull());
    // The edition hides the product-name picture and leaves it without a pixmap, while the plain
    // dialog has one.
    EXPECT_TRUE(edition->imgHeaderText->pixmap().isNull()) << "the hidden picture is not decoded";
}

TEST_F(LanguageDialog, TextsInTheCurrentLanguageWithItsCharset)
{
    // The three catalogue entries give the texts the asserts read from OK, Cancel and the
    // analysis-software label.
    CatalogueOverride polish(QStringLiteral("LOCALE_POLISH"), {"48=Dobrze", "69=Anuluj", "201=Oprogramowanie"});
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_POLISH"));
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
    EXPECT_EQ(dialog->btnOk->text(), QStringLiteral("Dobrze"));
    EXPECT_EQ(dialog->btnCancel->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(dialog->lblAnalysisSoftware->text(), QStringLiteral("Oprogramowanie"));
    // The button carries the charset of the loaded language as a property; the prompt stays in
    // English whatever the language.
    EXPECT_EQ(dialog->btnOk->property("fontCharset").toInt(), 238);
    EXPECT_EQ(dialog->lblLanguageSelect->text(), QStringLiteral("Please select a language:"));
}

TEST_F(LanguageDialog, OkStoresAndLoadsTheChosenLanguage)
{
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
    // The entry is found by its item data, the locale name, not by the shown text.
    dialog->cmbLanugageSelect->setCurrentIndex(dialog->cmbLanugageSelect->findData(QStringLiteral("LOCALE_GREEK")));
    dialog->btnOk->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Stored(QString(), QStringLiteral("Locale")), QStringLiteral("LOCALE_GREEK"));
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_GREEK"));
}

// OK writes the settings store only when the stored language changes (or
// none, or an empty one, is stored); confirming the stored one writes nothing.
TEST_F(LanguageDialog, OkWritesTheLanguageOnlyWhenItChanges)
{
    // Each case gives what is stored before, the language chosen, and how many store writes OK may
    // make: for example German stored and German chosen gives 0, German stored and Greek chosen
    // gives 1.
    struct Case
    {
        const char* Stored;  // nullptr: nothing stored
        const char* Chosen;
        int Writes;
    } const cases[] = {
        {nullptr, "LOCALE_ENGLISH", 1},
        {"", "LOCALE_ENGLISH", 1},
        {"LOCALE_ENGLISH", "LOCALE_ENGLISH", 0},
        {"LOCALE_GERMAN", "LOCALE_GERMAN", 0},
        {"LOCALE_GERMAN", "LOCALE_GREEK", 1},
        {"LOCALE_JAPANESE", "LOCALE_ENGLISH", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored ? c.Stored : "(none)");
        // A fresh store for each case; ownership moves to the config manager, while the reference
        // is kept to seed and read it.
        auto owned = std::make_unique<MemoryRegistryStore>();
        MemoryRegistryStore& store = *owned;
        SetConfigManager(std::make_unique<TBronticaConfigManager>(std::move(owned), QStringList()));
        if (c.Stored)
            store.writeString(QString(), QStringLiteral("Locale"), QString::fromLatin1(c.Stored));
        // Counted after seeding, so only the dialog's own writes are compared.
        const int before = store.writeCount();
        const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
        dialog->cmbLanugageSelect->setCurrentIndex(
            dialog->cmbLanugageSelect->findData(QString::fromLatin1(c.Chosen)));
        dialog->btnOk->click();
        EXPECT_EQ(store.writeCount() - before, c.Writes);
        QString stored;
        store.readString(QString(), QStringLiteral("Locale"), &stored);
        // Whether written or not, the store ends up holding the chosen language.
        EXPECT_EQ(stored, QString::fromLatin1(c.Chosen));
        EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QString::fromLatin1(c.Chosen));
    }
    // No case, not even the unknown stored Japanese, may report an error.
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

TEST_F(LanguageDialog, CancelChangesNothing)
{
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
    // Index 3 is Spanish; Cancel must discard it.
    dialog->cmbLanugageSelect->setCurrentIndex(3);
    dialog->btnCancel->click();

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(Store().contains(QString(), QStringLiteral("Locale")));
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_ENGLISH"));
}

// A chosen language that cannot be loaded is reported; the dialog still ends
// with OK, and the language loaded before stays.
TEST_F(LanguageDialog, ChosenLanguageThatCannotBeLoadedIsReported)
{
    // A line the catalogue cannot parse makes German fail to load.
    CatalogueOverride broken(QStringLiteral("LOCALE_GERMAN"), {"x=not a catalogue line"});
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
    dialog->cmbLanugageSelect->setCurrentIndex(dialog->cmbLanugageSelect->findData(QStringLiteral("LOCALE_GERMAN")));
    dialog->btnOk->click();

    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().startsWith(QStringLiteral("Failed to load resource "))) << Errors().first().toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_ENGLISH"));
    // Texts still come from English, the locale loaded before.
    EXPECT_EQ(TxtOK(), QStringLiteral("OK"));
}

TEST_F(LanguageDialog, BarsInTheProgramsColours)
{
    const auto dialog = TLanguageSelectionOrrinPlusFrm::Create();
    // Colours of the top and bottom bars, compared by their window palette role.
    EXPECT_EQ(dialog->pnlTopLine1->palette().color(QPalette::Window), QColor(0xAF, 0xC8, 0xEF));
    EXPECT_EQ(dialog->pnlBottomLine2->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(dialog->pnlTopLine3->palette().color(QPalette::Window), QColor(0x50, 0x6E, 0xA6));
}

}
