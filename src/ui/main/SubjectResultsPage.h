#pragma once

#include "MainPage.h"
#include "StringGrid.h"

#include <QList>

#include <cstdint>

class CellBitmap;
class QAbstractButton;
class QLabel;
class QPainter;
class QRadioButton;
class RunSession;

// The last page: every subject's results, the notes under them and the
// criteria radios (not shown in this edition).
class SubjectResultsPage : public MainPage
{
    Q_OBJECT

public:
    explicit SubjectResultsPage(QWidget* parent = nullptr);

    // Shows the session's subject results, drawing each cell on the bitmap.
    void Bind(RunSession& session, CellBitmap& bitmap);
    // The first state: the subject names' column half as wide again as a
    // result column, the footnote hidden.
    void InitialiseControls();
    void Localise() override;
    QWidget* BottomPanel() const override { return Panel2; }
    // This edition shows the results of its own criteria type only.
    void HideCriteriaSelection();

    // The results grid laid out for its headings: the heading row and the
    // subject names' column fixed, each column as wide as ResultColumnWidth.
    void LayOutResultsGrid();
    // Pixels for a column of the results grid in its font: the subject names'
    // column fits "ABCDEWWPGHMWVWQ", a result column its heading's widest
    // line or "-999.99¶", with a margin.
    int ResultColumnWidth(int column, const QString& heading) const;
    // Shows the session's results and the notes under them.
    void ShowResults();

    void resultGdDrawCell(QPainter& painter, const QRect& rect, int col, int row, StringGrid::CellState state);
    // Only the first column may be selected.
    bool resultGdSelectCell(int col, int row) const;

    // The radio of a criteria type (0, 1 or 2); nullptr for another.
    QRadioButton* CriteriaRadio(std::uint8_t criteriaType) const;
    // The three criteria radios, two-tube first.
    QList<QRadioButton*> GetCriteriaRadios() const;
    StringGrid* ResultsGrid() const { return resultGd; }

Q_SIGNALS:
    // The user clicked a criteria radio.
    void CriteriaClicked(QAbstractButton* radio);

private:
    void DrawHeading(QPainter& painter, const QRect& inner, int col, const QString& text) const;

    RunSession* m_session = nullptr;
    CellBitmap* m_bitmap = nullptr;

    StringGrid* resultGd;
    QLabel* lblResultGridFootnote;
    QWidget* Panel2;
    QWidget* pnlSampleSelection;
    QLabel* lblDisplayResults;
    QRadioButton* rb2Vialon;
    QRadioButton* rb3Vialon;
    QRadioButton* rbOrrinVialon;
};
