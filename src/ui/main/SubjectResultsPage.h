#pragma once

#include "MainPage.h"

#include <cstdint>

class QAbstractButton;
class QLabel;
class QRadioButton;
class RunSession;
class StringGrid;

// The last page: every subject's results, the note on non-numerical ODs and
// the criteria radios (not shown in this edition).
class SubjectResultsPage : public MainPage
{
    Q_OBJECT

public:
    explicit SubjectResultsPage(QWidget* parent = nullptr);

    // Shows the session's subject results.
    void Bind(RunSession& session);
    // The first state: the subject names' column half as wide again as a
    // result column, the footnote hidden.
    void InitialiseControls();
    void Localise() override;
    QWidget* BottomPanel() const override { return Panel2; }
    // This edition shows the results of its own criteria type only.
    void HideCriteriaSelection();

    // The radio of a criteria type (0, 1 or 2); nullptr for another.
    QRadioButton* CriteriaRadio(std::uint8_t criteriaType) const;
    StringGrid* ResultsGrid() const { return resultGd; }

Q_SIGNALS:
    // The user clicked a criteria radio.
    void CriteriaClicked(QAbstractButton* radio);

private:
    StringGrid* resultGd;
    QLabel* lblResultGridFootnote;
    QWidget* Panel2;
    QWidget* pnlSampleSelection;
    QLabel* lblDisplayResults;
    QRadioButton* rb2Vialon;
    QRadioButton* rb3Vialon;
    QRadioButton* rbOrrinVialon;
};
