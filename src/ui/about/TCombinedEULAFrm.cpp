/*
 * Builds the licence window that must be agreed to: a read-only RTF view of the current language's
 * licence above a sunken line and a panel holding "I Agree" and "Cancel". The constructor only
 * builds the controls. Create then runs FormCreate, which captions the window, loads the text,
 * fixes the size, centres the window and, last, centres the button pair. Agree accepts the dialog
 * and Cancel rejects it. A licence resource that is missing or cannot be read throws out of
 * Create, and the unique_ptr frees the half-built form.
 */
#include "TCombinedEULAFrm.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "GuardedSlot.h"
#include "ProgramResources.h"
#include "RtfDocument.h"
#include "RtfReader.h"
#include "TTranslationFrm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kWidth = 600;
constexpr int kHeight = 540;
constexpr int kPanelHeight = 48;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 12;
// The buttons sit vertically centred in the panel: (48 - 28) / 2 = 10.
constexpr int kButtonTop = (kPanelHeight - kButtonHeight) / 2;

int half(int width)
{
    // Rounds to the nearest integer in the current rounding mode, which by default breaks ties to
    // even: 300.5 gives 300 and 301.5 gives 302.
    return int(std::nearbyint(width / 2.0));
}
}

std::unique_ptr<TCombinedEULAFrm> TCombinedEULAFrm::Create()
{
    std::unique_ptr<TCombinedEULAFrm> form(new TCombinedEULAFrm());
    // Runs only once the object is complete, so the TranslateForm it calls is the most derived
    // one; a virtual call made from the constructor would reach only this class's version.
    form->FormCreate();
    return form;
}

TCombinedEULAFrm::TCombinedEULAFrm()
{
    setObjectName(QStringLiteral("CombinedEULAFrm"));
    BuildControls();
}

QString TCombinedEULAFrm::LicenceCaption()
{
    return QStringLiteral("End-User Licence Agreement");
}

void TCombinedEULAFrm::BuildControls()
{
    resize(kWidth, kHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    richEULA = new QTextEdit(this);
    richEULA->setObjectName(QStringLiteral("richEULA"));
    richEULA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    TntBevel1 = new QFrame(this);
    TntBevel1->setObjectName(QStringLiteral("TntBevel1"));
    TntBevel1->setFrameShape(QFrame::HLine);
    TntBevel1->setFrameShadow(QFrame::Sunken);

    TntPanel1 = new QWidget(this);
    TntPanel1->setObjectName(QStringLiteral("TntPanel1"));
    TntPanel1->setFixedHeight(kPanelHeight);

    btnAgree = new QPushButton(TntPanel1);
    btnAgree->setObjectName(QStringLiteral("btnAgree"));
    // Placed by hand, since the panel has no layout; CentreButtons shifts both later.
    btnAgree->setGeometry(0, kButtonTop, kButtonWidth, kButtonHeight);
    btnCancel = new QPushButton(TntPanel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(kButtonWidth + kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(richEULA, 1);
    layout->addWidget(TntBevel1);
    layout->addWidget(TntPanel1);

    connect(btnAgree, &QPushButton::clicked, this, GuardedSlot([this] { accept(); }));
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TCombinedEULAFrm::FormCreate()
{
    richEULA->setReadOnly(true);
    TranslateForm();
    LoadEulaText();
    // Dialog border, fixed size, centred on the desktop.
    setFixedSize(kWidth, kHeight);
    // Without a primary screen the window keeps its place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
    // Comes last because it reads width(), which setFixedSize has just made 600. With Agree at 0
    // and Cancel at 102, the pair is 192 wide and the shift is 300 - 96 - 0 = 204, so Agree lands
    // at 204 and Cancel at 306.
    CentreButtons();
}

void TCombinedEULAFrm::TranslateForm()
{
    setWindowTitle(LicenceCaption());
    SetControlText(btnAgree, TxtIAgree());
    SetControlText(btnCancel, TxtCancel());
}

// The licence text resource of the current language, read as RTF.
void TCombinedEULAFrm::LoadEulaText()
{
    const QString name = GetTranslationFrm()->GetCurrentLocaleObj().EulaResName;
    QByteArray data;
    // A resource that cannot be loaded ends the set-up with an error that names it.
    if (!ProgramResources::load(name, &data))
        throw BronticaError(QStringLiteral("LoadEulaText(): Resource ") + name + QStringLiteral(" not found."));
    const RtfText text = RtfReader::read(data);
    if (!text.ok())
        throw BronticaError(QStringLiteral("LoadEulaText(): ") + name + QStringLiteral(": ") + text.error);
    FillRtfDocument(richEULA->document(), text);
    // The view's cursor moved along with the text; the reader starts at the top.
    richEULA->moveCursor(QTextCursor::Start);
}

// The two buttons keep their spacing; the pair is centred in the window.
void TCombinedEULAFrm::CentreButtons()
{
    const int pairWidth = btnCancel->geometry().right() + 1 - btnAgree->x();
    const int shift = half(width()) - half(pairWidth) - btnAgree->x();
    btnAgree->move(btnAgree->x() + shift, btnAgree->y());
    btnCancel->move(btnCancel->x() + shift, btnCancel->y());
}
