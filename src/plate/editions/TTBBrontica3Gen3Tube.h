#pragma once

#include "TTBBrontica3GenData.h"

// The three-tube edition (criteria type 1): Nil, TB Antigen and Mitogen. A
// subject is positive when TB Antigen is at least 0.35 IU/mL and at least
// 25 % of Nil above Nil; otherwise negative when Mitogen is at least
// 0.50 IU/mL above Nil and indeterminate when it is not. A Nil above
// 8.00 IU/mL is indeterminate.
class TTBBrontica3Gen3Tube : public TTBBrontica3GenData
{
public:
    // Columns 0 to 2 the tubes, 3 and 4 TB Antigen and Mitogen minus Nil, 5
    // the result.
    static constexpr int kResultColumns = 6;

    // The tube concentrations, the differences and the interpretation; a
    // result showing "ERR" makes a later TB Antigen difference and the
    // interpretation "N/A".
    void CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples) override;
    // The layout file's blocks; without captions of its own the columns are
    // captioned "Nil", "TB Ag", "Mitogen" over and over: one triple more than
    // the whole groups of three among the columns it laid.
    int ApplyOrientationLayout(const QString& fileName, TBlockLayout& layout, QStringList& columnCaptions,
                               QStringList& rowCaptions) override;
    // Subjects of three wells (N, A, M) across each group of three columns,
    // one per row, numbered group by group and row by row; three standards
    // in columns 4 to 6 from row 1 down, and no subject on a standard's well.
    // 28 subjects (24 with eight standards) on a full plate; each group adds
    // "Nil", "TB Ag", "Mitogen" to the captions. Nothing is laid (Columns 0)
    // unless the grid is 8 rows by 6, 9 or 12 columns.
    void BuildDefaultLayout(TBlockLayout& layout, QStringList& columnCaptions) override;
    // The heading, the criteria table and the explanations, from 5 mm left of
    // the canvas's left offset (x is not used) down from y. Returns the y
    // below the last paragraph.
    int DrawInterpretationGuide(BronticaCanvas& canvas, int x, int y) override;
    // 6 columns; a heading row and one row per subject, or 9 rows without
    // subjects.
    void ResultGridSize(int& columns, int& rows) override;
    // The letter "A", "B", ... of well row i.
    QString InputColumnHeader(int i) override;
    // "Nil", "TB Ag", "Mitogen", "TB Ag-Nil", "Mitogen-Nil", "Result";
    // "Unknown Row" for any other column.
    QString ResultColumnHeader(int i) override;
    // A subject is three columns wide and one row high, and no standard block
    // may begin within its columns right of its first one or reach it from
    // the left; a standard is one column wide and four rows high. Anything
    // else shows an error message and leaves both flags False.
    bool ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed, bool& standardAllowed) override;
    QString Interpret(const TSubjectValues& subject) override;
    std::unique_ptr<TBronticaWarningTable> BuildCriteriaTable(const QFont& regular, const QFont& bold) const override;

protected:
    friend class TBronticaData;
    TTBBrontica3Gen3Tube();
};
