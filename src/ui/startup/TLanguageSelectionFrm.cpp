/*
 * Builds the language dialog's controls and layout in the constructor, then fills its texts,
 * pictures and language list in FormCreate. Create runs FormCreate once the object is complete, so
 * a subclass's ShowHeaderPictures and TranslateForm are the ones called. Each list entry holds its
 * language's catalogue name as item data. OK reads that name back through SelectedLocaleName,
 * stores it in the settings and loads it unless it is already loaded. The dialog then closes
 * accepted.
 */
#include "TLanguageSelectionFrm.h"

#include "CatalogueGetters.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "GuardedSlot.h"
#include "LocaleLoading.h"
#include "PanelColour.h"
#include "ProgramPictures.h"
#include "ProgramStrings.h"
#include "ProgramTitle.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<TLanguageSelectionFrm> TLanguageSelectionFrm::Create()
{
    // Two steps: virtual calls made inside the constructor would reach only this class's versions,
    // so FormCreate runs after construction.
    std::unique_ptr<TLanguageSelectionFrm> form(new TLanguageSelectionFrm());
    form->FormCreate();
    return form;
}

TLanguageSelectionFrm::TLanguageSelectionFrm()
{
    setObjectName(QStringLiteral("LanguageSelectionFrm"));
    BuildControls();
}

void TLanguageSelectionFrm::BuildControls()
{
    // The dialog cannot be resized; the stretches below share out whatever height the fixed
    // content leaves.
    setFixedSize(711, 544);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    BuildBars(this);

    imgHeaderText = new QLabel(this);
    imgHeaderText->setObjectName(QStringLiteral("imgHeaderText"));
    imgHeaderText->setAlignment(Qt::AlignCenter);

    lblAnalysisSoftware = new QLabel(this);
    lblAnalysisSoftware->setObjectName(QStringLiteral("lblAnalysisSoftware"));
    lblAnalysisSoftware->setAlignment(Qt::AlignCenter);
    QFont large = lblAnalysisSoftware->font();
    // Twice the default point size and bold for the product name; the line below gets 1.2 times
    // its default.
    large.setPointSizeF(large.pointSizeF() * 2.0);
    large.setBold(true);
    lblAnalysisSoftware->setFont(large);
    SetTextColour(lblAnalysisSoftware, BarColour::Dark);

    lblAllFormatsUse = new QLabel(this);
    lblAllFormatsUse->setObjectName(QStringLiteral("lblAllFormatsUse"));
    lblAllFormatsUse->setAlignment(Qt::AlignCenter);
    lblAllFormatsUse->setWordWrap(true);
    QFont larger = lblAllFormatsUse->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);
    lblAllFormatsUse->setFont(larger);

    lblLanguageSelect = new QLabel(this);
    lblLanguageSelect->setObjectName(QStringLiteral("lblLanguageSelect"));
    cmbLanugageSelect = new QComboBox(this);
    cmbLanugageSelect->setObjectName(QStringLiteral("cmbLanugageSelect"));
    cmbLanugageSelect->setEditable(false);
    cmbLanugageSelect->setMinimumWidth(220);
    lblLanguageSelect->setBuddy(cmbLanugageSelect);

    btnOk = new QPushButton(this);
    // StartupProbe::AnswerDialogs looks this button up by its object name and clicks it; as the
    // default button it also takes Enter.
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setMinimumSize(100, 30);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(100, 30);

    // Kept in a member so that a subclass can add its own header picture to it through
    // HeaderLayout.
    m_headerLayout = new QVBoxLayout;
    m_headerLayout->setSpacing(0);
    m_headerLayout->addWidget(imgHeaderText);

    auto* languageRow = new QHBoxLayout;
    languageRow->addStretch(1);
    languageRow->addWidget(lblLanguageSelect);
    languageRow->addSpacing(10);
    languageRow->addWidget(cmbLanugageSelect);
    languageRow->addStretch(1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(btnOk);
    buttonRow->addSpacing(10);
    buttonRow->addWidget(btnCancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(40, 24, 30, 20);
    body->addStretch(2);
    body->addLayout(m_headerLayout);
    body->addSpacing(14);
    body->addWidget(lblAnalysisSoftware);
    body->addSpacing(6);
    body->addWidget(lblAllFormatsUse);
    body->addStretch(3);
    body->addLayout(languageRow);
    body->addStretch(3);
    body->addLayout(buttonRow);

    LayOutBetweenBars(this, body);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        GuardExceptions([this] { btnOkClick(); });
        // The button closes the dialog with OK even when loading failed (the
        // failure has been reported).
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TLanguageSelectionFrm::FormCreate()
{
    ShowHeaderPictures();
    ColourBars();
    TranslateForm();
    WriteControlsToFile(QStringLiteral("LanguageSelect"), this, nullptr, true, false);

    TTranslationFrm* translation = GetTranslationFrm();
    // Each item shows the language's display text and holds its catalogue name as data, which
    // SelectedLocaleName returns.
    for (const TLocaleDisplayEntry& entry : translation->GetLocaleDisplayList())
        cmbLanugageSelect->addItem(entry.Text, entry.Locale.LocaleResName);
    const int current = translation->IndexOfLocale(translation->CurrentLocaleName());
    // A current locale not found by IndexOfLocale (index -1) selects the first entry instead.
    cmbLanugageSelect->setCurrentIndex(current >= 0 ? current : 0);
}

void TLanguageSelectionFrm::ShowHeaderPictures()
{
    imgHeaderText->setPixmap(ProgramPicture(PictureName::HeaderText));
}

void TLanguageSelectionFrm::TranslateForm()
{
    const QString pleaseSelect = LoadProgramString(ProgramString::PleaseSelectALanguage);
    setWindowTitle(pleaseSelect);
    SetControlText(lblLanguageSelect, pleaseSelect);
    SetControlText(btnOk, TxtOK());
    SetControlText(btnCancel, TxtCancel());
    SetControlText(lblAllFormatsUse, TxtForUseWithAllMethods());
    SetControlText(lblAnalysisSoftware, TxtAnalysisSoftware());
    // Replaces the title set above: the window keeps the versioned product title, while the label
    // keeps the please-select text.
    setWindowTitle(VersionedTitle(TxtProductTitlePlus()));
}

QString TLanguageSelectionFrm::SelectedLocaleName() const
{
    return cmbLanugageSelect->currentData().toString();
}

void TLanguageSelectionFrm::btnOkClick()
{
    const QString name = SelectedLocaleName();
    // Nothing is stored or loaded when the list is empty or the entry holds no name; the dialog
    // still closes with OK.
    if (name.isEmpty())
        return;
    // The choice is stored before any loading, so the setting is written whatever the load does.
    GetConfigManager()->WriteLocaleSetting(name);
    // The dialog opened in the saved language: choosing it again reads
    // nothing anew.
    if (!GetTranslationFrm()->HasLoaded(name))
        LoadLocaleOrKeepCurrent(name);
}
