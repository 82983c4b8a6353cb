/*
 * Asks for one subject ID in a modal dialog. Create builds the controls in the constructor and
 * then runs FormCreate for the translated texts. ExecuteSubjectName records the given name, may
 * prefill the edit, centres the form on its owner and shows it modally. OK goes through okPbClick,
 * which checks only a changed text against the subject name rule. The caller then compares the
 * accepted text with the name to decide whether anything changed.
 */
#include "TSubjectNameForm.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "DialogPlacement.h"
#include "ErrorReporter.h"
#include "GuardedSlot.h"
#include "ModalRunner.h"
#include "SubjectIdValidator.h"
#include "TTranslationFrm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<TSubjectNameForm> TSubjectNameForm::Create(QWidget* owner)
{
    std::unique_ptr<TSubjectNameForm> form(new TSubjectNameForm(owner));
    // FormCreate sets texts on controls that BuildControls made, so it must run after
    // construction.
    form->FormCreate();
    return form;
}

TSubjectNameForm::TSubjectNameForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SubjectNameForm"));
    BuildControls();
}

void TSubjectNameForm::BuildControls()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    subjIdLa = new QLabel(this);
    subjIdLa->setObjectName(QStringLiteral("subjIdLa"));
    subjIdEd = new QLineEdit(this);
    subjIdEd->setObjectName(QStringLiteral("subjIdEd"));
    subjIdEd->setMinimumWidth(150);
    RefuseIllegalSubjectIdCharacters(subjIdEd, kMaxLength);

    okPb = new QPushButton(this);
    okPb->setObjectName(QStringLiteral("okPb"));
    okPb->setDefault(true);
    cancelPb = new QPushButton(this);
    cancelPb->setObjectName(QStringLiteral("cancelPb"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okPb);
    buttons->addWidget(cancelPb);

    auto* root = new QVBoxLayout(this);
    root->addWidget(subjIdLa);
    root->addWidget(subjIdEd);
    root->addSpacing(6);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    connect(okPb, &QPushButton::clicked, this, GuardedSlot([this] { okPbClick(); }));
    connect(cancelPb, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TSubjectNameForm::FormCreate()
{
    setWindowTitle(TxtChangeSubjectID());
    SetControlText(subjIdLa, TxtSubjectID() + QLatin1Char(':'));
    SetControlText(okPb, TxtOK());
    SetControlText(cancelPb, TxtCancel());
    subjIdEd->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
}

void TSubjectNameForm::SetName(const QString& name, bool selectAll)
{
    SetSubjectIdText(subjIdEd, name);
    if (selectAll)
        subjIdEd->selectAll();
    else
        subjIdEd->setCursorPosition(subjIdEd->text().size());
}

void TSubjectNameForm::okPbClick()
{
    const QString text = subjIdEd->text();
    // Only a text that differs from the given name is checked, so a name read from a file that
    // breaks the rule (for example one longer than kMaxLength) can still be confirmed unchanged.
    if (text != m_givenName) {
        const QString fault = SubjectNameRule::Fault(text);
        if (!fault.isEmpty()) {
            ShowError(fault);
            // The dialog stays open with the focus back in the edit for correcting.
            subjIdEd->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    accept();
}

void TSubjectNameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Set after the base show so that the edit, not the default OK button, holds the focus when
    // the dialog opens.
    subjIdEd->setFocus(Qt::OtherFocusReason);
}

int ExecuteSubjectName(QString& name, bool selectAll, QWidget* owner)
{
    if (!owner)
        owner = QApplication::activeWindow();
    std::unique_ptr<TSubjectNameForm> form = TSubjectNameForm::Create(owner);
    form->SetGivenName(name);
    // With a label mode of 0 or below the edit starts empty: an empty text is then refused by the
    // rule unless the given name is empty too.
    if (GetBlockLabelMode() > 0)
        form->SetName(name, selectAll);
    CentreOnOwner(*form, owner);
    if (ShowModal(*form) != QDialog::Accepted)
        return 0;
    const QString text = form->subjIdEd->text();
    // Compared with the name, not with the edit's starting text: with an empty edit, typing "A1"
    // for a subject already named "A1" gives 0.
    if (text == name)
        return 0;
    name = text;
    return 1;
}
