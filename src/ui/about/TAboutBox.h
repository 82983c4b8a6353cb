#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TLinkLabel;

// The About window: the program's title, version and build, the product's
// trade item number, the contact sentence, the web address and the edition's
// picture. The program makes it when it is first needed (see
// SetAboutBoxMaker) and keeps it; re-captioned after every change of
// language, shown modally by ShowAboutBox.
//
// The logo, the program icon, the footer, the licence link and the six
// contact labels belong to other editions: they are made but never shown.
//
// Made in two steps: Create() builds the controls, then the creation step
// loads the pictures and runs TranslateForm of the complete object.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<TAboutBox> Create();
    ~TAboutBox() override;

    // All texts and the places that depend on their widths, in the language
    // loaded now.
    virtual void TranslateForm();

    QWidget* Panel1;
    QLabel* ProgramIcon;
    QLabel* Image1;
    QLabel* imgCMVIcon;
    QLabel* imgRVN520Icon;
    QLabel* appNameLa;
    QLabel* VersionLa;
    QLabel* versionDataLa;
    QLabel* moreInfoLa;
    QLabel* lblCatalogueNoHeader;
    QLabel* lblCatalogueNo;
    QLabel* usaCustLa;
    QLabel* usaEmailLa;
    QLabel* usaTelLa;
    QLabel* intCustLa;
    QLabel* intEmailLa;
    QLabel* intTelLa;
    QLabel* bronticaNameLa;
    QLabel* lblBronticaLogoFooter;
    TLinkLabel* lblEULA;
    QPushButton* OKButton;

protected:
    TAboutBox();

    // Second set-up step.
    void FormCreate();

private:
    void BuildControls();
    void LoadPictures();
    void OKButtonClick();
    void lblEULAClick();
};

// How the program makes its About window on first need; an empty maker
// stops that. The maker keeps the window it makes.
void SetAboutBoxMaker(std::function<TAboutBox*()> maker);

// The About window: made now through the maker when there is none yet; null
// when there is none and no maker.
TAboutBox* GetAboutBox();

// The About window when it has been made, null otherwise (never makes it).
TAboutBox* AboutBoxIfMade();

// Shows the About window modally (made first when needed). Raises when there
// is none and none can be made.
void ShowAboutBox();
