/*
 * Builds and runs the About dialog: a fixed 485 by 351 window whose labels and pictures sit at
 * absolute places on a white panel, with an OK button below. Create constructs it, which builds
 * the controls and makes g_aboutBox point at it, and then calls FormCreate, which loads the
 * pictures, sets the texts and centres the window on the primary screen. GetAboutBox returns that
 * instance, first calling the registered maker when none exists. ShowAboutBox shows it modally, or
 * throws when there is still none.
 */
#include "TAboutBox.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "EditionPicture.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "GuardedSlot.h"
#include "ModalRunner.h"
#include "PanelColour.h"
#include "ProgramPictures.h"
#include "ProgramStrings.h"
#include "TCombinedShowEULAFrm.h"
#include "TLinkLabel.h"
#include "TTranslationFrm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <utility>

namespace {

// The About box last constructed and not yet destroyed. The constructor sets it, and the
// destructor clears it only while it still points at that object.
TAboutBox* g_aboutBox = nullptr;

// A function-local static, so it is built on first use whatever the start-up order; it stays empty
// until SetAboutBoxMaker is called.
std::function<TAboutBox*()>& aboutBoxMaker()
{
    static std::function<TAboutBox*()> maker;
    return maker;
}

// The window's client size and the places of its parts.
constexpr int kWidth = 485;
constexpr int kHeight = 351;
// The white panel covers the top 300 pixels; the 51 pixels below it hold the OK button (y 312 to
// 340).
constexpr QRect kPanel(0, 0, kWidth, 300);
// Image1, imgCMVIcon and imgRVN520Icon all share this rectangle; TranslateForm hides the first two
// and shows only the edition picture there.
constexpr QRect kPicture(92, 12, 300, 90);
constexpr QRect kAppName(42, 110, 400, 30);
constexpr int kVersionTop = 148;
constexpr int kCatalogueTop = 170;
constexpr QRect kMoreInfo(20, 198, 445, 60);
constexpr QRect kWebAddress(20, 264, 445, 26);
constexpr QRect kOkButton(202, 312, 80, 28);

QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so catalogue texts are shown as they are and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makePicture(QWidget* parent, const char* name, const QRect& place)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(place);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

void scaleFont(QWidget* widget, qreal factor, bool bold)
{
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    widget->setFont(font);
}

// A text of the language with its charset but without a tooltip; catalogue
// line breaks become line breaks.
void setCharsetText(QLabel* label, QString text)
{
    // CR LF becomes LF before the text is set; fontCharset is a dynamic property holding the
    // charset of the translation's locale.
    label->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
}

// Half of a width in whole pixels; ties go to the even neighbour.
int half(int width)
{
    // Example: half(485) = nearbyint(242.5) = 242, and half(487) = nearbyint(243.5) = 244, under
    // the default rounding mode.
    return int(std::nearbyint(width / 2.0));
}

}

std::unique_ptr<TAboutBox> TAboutBox::Create()
{
    // Two steps: the constructor builds the controls, then FormCreate loads the pictures and
    // texts, which need those controls to exist.
    std::unique_ptr<TAboutBox> form(new TAboutBox());
    form->FormCreate();
    return form;
}

TAboutBox::TAboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    BuildControls();
    // Registered as the current About box only once its controls exist.
    g_aboutBox = this;
}

TAboutBox::~TAboutBox()
{
    if (g_aboutBox == this)
        g_aboutBox = nullptr;
}

void TAboutBox::BuildControls()
{
    setFixedSize(kWidth, kHeight);
    // No help button in the title bar, and a fixed-size frame on Windows to go with setFixedSize.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanel);
    SetPanelColour(Panel1, BarColour::White);

    ProgramIcon = makePicture(Panel1, "ProgramIcon", QRect(16, 12, 64, 64));
    Image1 = makePicture(Panel1, "Image1", kPicture);
    imgCMVIcon = makePicture(Panel1, "imgCMVIcon", kPicture);
    imgRVN520Icon = makePicture(Panel1, "imgRVN520Icon", kPicture);
    imgRVN520Icon->hide();

    appNameLa = makeLabel(Panel1, "appNameLa");
    appNameLa->setGeometry(kAppName);
    appNameLa->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    appNameLa->setWordWrap(true);
    scaleFont(appNameLa, 1.5, true);
    SetTextColour(appNameLa, BarColour::Dark);

    VersionLa = makeLabel(Panel1, "VersionLa");
    VersionLa->move(0, kVersionTop);
    versionDataLa = makeLabel(Panel1, "versionDataLa");
    versionDataLa->move(0, kVersionTop);
    lblCatalogueNoHeader = makeLabel(Panel1, "lblCatalogueNoHeader");
    lblCatalogueNoHeader->move(0, kCatalogueTop);
    lblCatalogueNo = makeLabel(Panel1, "lblCatalogueNo");
    lblCatalogueNo->move(0, kCatalogueTop);

    moreInfoLa = makeLabel(Panel1, "moreInfoLa");
    moreInfoLa->setGeometry(kMoreInfo);
    moreInfoLa->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    moreInfoLa->setWordWrap(true);

    // The contact details of other editions.
    const std::pair<QLabel**, const char*> contacts[] = {
        {&usaCustLa, "usaCustLa"}, {&usaEmailLa, "usaEmailLa"}, {&usaTelLa, "usaTelLa"},
        {&intCustLa, "intCustLa"}, {&intEmailLa, "intEmailLa"}, {&intTelLa, "intTelLa"},
    };
    int contactTop = 12;
    // Six labels stacked 16 pixels apart at x = 300, from y = 12 to 92; TranslateForm hides them
    // all.
    for (const auto& [label, name] : contacts) {
        *label = makeLabel(Panel1, name);
        (*label)->setGeometry(300, contactTop, 170, 16);
        contactTop += 16;
    }

    bronticaNameLa = makeLabel(Panel1, "bronticaNameLa");
    bronticaNameLa->setGeometry(kWebAddress);
    bronticaNameLa->setAlignment(Qt::AlignCenter);
    scaleFont(bronticaNameLa, 1.25, true);
    SetTextColour(bronticaNameLa, BarColour::Dark);

    lblBronticaLogoFooter = makeLabel(Panel1, "lblBronticaLogoFooter");
    // lblBronticaLogoFooter and lblEULA share this rectangle; TranslateForm hides both.
    lblBronticaLogoFooter->setGeometry(20, 240, 445, 18);
    lblBronticaLogoFooter->setAlignment(Qt::AlignCenter);

    lblEULA = new TLinkLabel(Panel1);
    lblEULA->setObjectName(QStringLiteral("lblEULA"));
    lblEULA->setGeometry(20, 240, 445, 18);
    lblEULA->setAlignment(Qt::AlignCenter);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(kOkButton);
    OKButton->setDefault(true);

    connect(OKButton, &QPushButton::clicked, this, GuardedSlot([this] { OKButtonClick(); }));
    connect(lblEULA, &TLinkLabel::Clicked, this, GuardedSlot([this] { lblEULAClick(); }));
}

void TAboutBox::FormCreate()
{
    LoadPictures();
    TranslateForm();
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
}

// The pictures stored with the window. A picture that cannot be read is
// reported and left out; the window works without it.
void TAboutBox::LoadPictures()
{
    ProgramIcon->setPixmap(ProgramPicture(PictureName::ProgramIcon));
    // Only the edition picture is guarded: a failure there leaves imgRVN520Icon without a picture,
    // while the program icon is already set.
    GuardExceptions([this] {
        QImage edition;
        LoadEditionPicture(&edition);
        imgRVN520Icon->setPixmap(QPixmap::fromImage(edition));
        // Resized to the picture's own size, so it need not match kPicture.
        imgRVN520Icon->resize(edition.size());
    });
}

void TAboutBox::TranslateForm()
{
    // Horizontal centre of the dialog, half(485) = 242; captions end just left of it and values
    // start at it.
    const int mid = half(width());
    setWindowTitle(TxtAbout142());

    Image1->hide();
    imgCMVIcon->hide();
    ProgramIcon->hide();
    lblBronticaLogoFooter->hide();
    // The edition picture takes Image1's place, the top-left corner of kPicture at (92, 12).
    imgRVN520Icon->move(Image1->pos());
    imgRVN520Icon->show();
    lblEULA->hide();

    SetControlText(appNameLa, TxtProductTitlePlus());
    // Centres the application name: its 400-pixel label goes to x = 242 - 200 = 42.
    appNameLa->move(mid - half(appNameLa->width()), appNameLa->y());

    setCharsetText(moreInfoLa, TxtContactInformation());

    setCharsetText(VersionLa, TxtVersion());
    VersionLa->adjustSize();
    // The caption's right edge goes 2 pixels left of the centre; versionDataLa starts at the
    // centre itself.
    VersionLa->move(mid - VersionLa->width() - 2, VersionLa->y());

    versionDataLa->setText(LoadProgramString(ProgramString::Version) + QLatin1Char(' ') +
                           LoadProgramString(ProgramString::BuildLabel));
    versionDataLa->adjustSize();
    versionDataLa->move(mid, versionDataLa->y());

    const QString catalogueNumber = LoadProgramString(ProgramString::TradeItemNumber);
    SetControlText(lblCatalogueNoHeader, TxtGTIN());
    lblCatalogueNoHeader->adjustSize();
    // The header's left edge moves left of the centre by its own width, 2 pixels, and the
    // catalogue number's length in characters.
    lblCatalogueNoHeader->move(mid - lblCatalogueNoHeader->width() - int(catalogueNumber.size()) - 2,
                               lblCatalogueNoHeader->y());
    setCharsetText(lblCatalogueNo, catalogueNumber);
    lblCatalogueNo->adjustSize();
    // The number starts 2 pixels right of the header's right edge.
    lblCatalogueNo->move(lblCatalogueNoHeader->x() + lblCatalogueNoHeader->width() + 2, lblCatalogueNo->y());
    lblCatalogueNoHeader->show();
    lblCatalogueNo->show();

    SetControlText(lblBronticaLogoFooter, TxtAHalvexCompany());
    SetControlText(OKButton, TxtOK());

    for (QLabel* contact : {usaCustLa, usaEmailLa, usaTelLa, intCustLa, intEmailLa, intTelLa})
        contact->hide();

    bronticaNameLa->setText(LoadProgramString(ProgramString::WebAddress));
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::lblEULAClick()
{
    ShowEulaText();
}

void SetAboutBoxMaker(std::function<TAboutBox*()> maker)
{
    aboutBoxMaker() = std::move(maker);
}

TAboutBox* GetAboutBox()
{
    // The maker's return value is ignored. The result is non-null only because constructing a
    // TAboutBox sets g_aboutBox; with no maker, nullptr comes back.
    if (!g_aboutBox && aboutBoxMaker())
        aboutBoxMaker()();
    return g_aboutBox;
}

TAboutBox* AboutBoxIfMade()
{
    return g_aboutBox;
}

void ShowAboutBox()
{
    TAboutBox* about = GetAboutBox();
    // Reached when no box exists and no maker made one.
    if (!about)
        throw BronticaError(QStringLiteral("ShowAboutBox(): The About window has not been made."));
    ShowModal(*about);
}
