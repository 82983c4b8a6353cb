#pragma once

#include "MainPage.h"

#include <QList>

class QDateEdit;
class QLabel;
class QLineEdit;
class RunSession;
class StringGrid;

// The first page: the product header and the run details (run number, kit
// batch number, operator, run date), with the standard concentrations,
// which this edition keeps without showing them. The details typed are the
// session's; the header and the details stay centred as the page resizes.
class RunDetailsPage : public MainPage
{
    Q_OBJECT

public:
    explicit RunDetailsPage(QWidget* parent = nullptr);

    // Shows the session's run details and standard concentrations and
    // writes what the user types into the session.
    void Bind(RunSession& session);

    void Localise() override;
    // Centres the product header and the run details on the page.
    void LayoutRunDetailsPage();
    // From now on the run details move with the header.
    void SetRunDetailsLayoutMoved() { m_runDetailsLayoutMoved = 1; }

    // True when the control's text may be used; otherwise message says why.
    // Raises for a control that is not one of the three run-detail edits.
    bool IsValidControlTextRunDetails(QWidget* control, QString* message) const;

    // The first control whose text is not valid (or the standard
    // concentrations, when one is blank, made current there), with the
    // reason in message; nullptr when all are valid.
    QWidget* FirstInvalidField(bool runNumberOptional, QString* message) const;

    QLineEdit* OperatorEdit() const { return operatorEdNormal; }
    QLineEdit* KitBatchEdit() const { return kitBatchNoEdNormal; }
    QLineEdit* RunNumberEdit() const { return runNoEdNormal; }
    QDateEdit* RunDatePicker() const { return runDateDtNormal; }
    StringGrid* StandardConcentrationsGrid() const { return stdConcGd; }
    QLabel* StandardConcentrationsLabel() const { return stdConcLa; }

Q_SIGNALS:
    // The user changed a run detail.
    void DetailsEdited();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildHeader();
    void BuildFields();
    void ShowDetails();
    void StoreDetails();
    QList<QWidget*> RunDetailsFields() const;
    void MoveRunDetailsFields(int delta);
    void CentreRunDetailsFields();

    RunSession* m_session = nullptr;
    int m_runDetailsLayoutMoved = 0;
    // The controls are being filled from the session: their change signals
    // are not the user's typing.
    bool m_showingDetails = false;

    QWidget* pnlRunDetailsHeaderText;
    QLabel* imgHeaderText;
    QLabel* lblRunDetailsHeaderText;
    QLabel* lblUSAVersion;
    QLabel* runDateLa;
    QLabel* runNumberLa;
    QLabel* kbNumberLa;
    QLabel* operatorLa;
    QDateEdit* runDateDtNormal;
    QLineEdit* runNoEdNormal;
    QLineEdit* kitBatchNoEdNormal;
    QLineEdit* operatorEdNormal;
    QLabel* stdConcLa;
    StringGrid* stdConcGd;
};
