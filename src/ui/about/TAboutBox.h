#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class TLinkLabel;

// The About window: the program's title, version and build, the product's
// trade item number, the contact sentence, the web address and the edition's
// picture. Made once at start-up, re-captioned after every change of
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

// The About window made at start-up; null while there is none.
TAboutBox* GetAboutBox();

// Shows the About window made at start-up modally. Raises when there is none.
void ShowAboutBox();
