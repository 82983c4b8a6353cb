#include "SubjectResultsPage.h"

#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "ControlFactory.h"
#include "RunSession.h"
#include "StringGrid.h"
#include "TTranslationFrm.h"
#include "UiRounding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ControlFactory;

namespace {
QString resultGridFootnote()
{
    return QStringLiteral("# ") + TxtNonNumericalODValueEntered();
}
}

SubjectResultsPage::SubjectResultsPage(QWidget* parent) : MainPage(parent)
{
    setObjectName(QStringLiteral("samplesSheet"));

    resultGd = MakeGrid(this, "resultGd", 5, 2);
    lblResultGridFootnote = Named(new QLabel(this), "lblResultGridFootnote");
    lblResultGridFootnote->setWordWrap(true);

    Panel2 = Named(new QWidget(this), "Panel2");
    pnlSampleSelection = Named(new QWidget(Panel2), "pnlSampleSelection");
    lblDisplayResults = Named(new QLabel(pnlSampleSelection), "lblDisplayResults");
    rb2Vialon = Named(new QRadioButton(pnlSampleSelection), "rb2Vialon");
    rb3Vialon = Named(new QRadioButton(pnlSampleSelection), "rb3Vialon");
    rbOrrinVialon = Named(new QRadioButton(pnlSampleSelection), "rbOrrinVialon");
    auto* radios = new QHBoxLayout(pnlSampleSelection);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(lblDisplayResults);
    radios->addWidget(rb2Vialon);
    radios->addWidget(rb3Vialon);
    radios->addWidget(rbOrrinVialon);
    radios->addStretch(1);
    auto* bottom = new QVBoxLayout(Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(pnlSampleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resultGd, 1);
    layout->addWidget(lblResultGridFootnote);
    layout->addWidget(Panel2);

    for (QRadioButton* radio : {rb2Vialon, rb3Vialon, rbOrrinVialon})
        connect(radio, &QRadioButton::clicked, this, [this, radio] { Q_EMIT CriteriaClicked(radio); });
}

void SubjectResultsPage::Bind(RunSession& session)
{
    resultGd->setCells(&session.SubjectResults());
    connect(&session, &RunSession::ResultsChanged, resultGd, &StringGrid::cellsChanged);
}

void SubjectResultsPage::InitialiseControls()
{
    resultGd->setColWidth(0, RoundHalfEven(resultGd->colWidth(1) * 1.5));
    lblResultGridFootnote->hide();
}

void SubjectResultsPage::HideCriteriaSelection()
{
    pnlSampleSelection->hide();
}

void SubjectResultsPage::Localise()
{
    resultGd->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
    ApplyCaptions({
        {lblDisplayResults, TxtDisplayResultsFor},
        {rb2Vialon, TxtVialonNilAntigen},
        {rb3Vialon, TxtVialonNilAntigenMitogen},
        {rbOrrinVialon, TxtKVRPlusNilTB1TB2},
        {lblResultGridFootnote, resultGridFootnote},
    });
    // Each criteria radio carries its criteria type.
    rb2Vialon->setProperty("Tag", 0);
    rb3Vialon->setProperty("Tag", 1);
    rbOrrinVialon->setProperty("Tag", 2);
}

QRadioButton* SubjectResultsPage::CriteriaRadio(std::uint8_t criteriaType) const
{
    switch (criteriaType) {
    case 0: return rb2Vialon;
    case 1: return rb3Vialon;
    case 2: return rbOrrinVialon;
    default: return nullptr;
    }
}
