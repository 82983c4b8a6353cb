#pragma once

#include "TTBBrontica3GenData.h"

// The two-tube edition (criteria type 0): Nil and TB Antigen. A subject is
// positive when TB Antigen is at least 0.35 IU/mL and at least 25 % of Nil
// above Nil, and negative otherwise; a Nil above 8.00 IU/mL is
// indeterminate.
class TTBBrontica3Gen2Tube : public TTBBrontica3GenData
{
public:
    // Columns 0 and 1 the tubes, 2 TB Antigen minus Nil, 3 the result.
    static constexpr int kResultColumns = 4;

    // The tube concentrations, the difference and the interpretation; a
    // result showing "ERR" makes the difference and the interpretation "N/A".
    void CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples) override;
    // The layout file's blocks; without captions of its own the columns are
    // captioned "1" to the number of columns it laid.
    int ApplyOrientationLayout(const QString& fileName, TBlockLayout& layout, QStringList& columnCaptions,
                               QStringList& rowCaptions) override;
    // Subjects of two wells (N, A) in the row pairs 1-2, 3-4, 5-6 and 7-8 of
    // every column, numbered column by column from the top, and then the
    // standards in columns 6 and 7 from row 1 down; no subject on a standard's
    // well. 44 subjects (40 with eight standards) on a full plate; each
    // column's number is added to the captions. Nothing is laid (Columns 0)
    // unless the grid is 8 rows by at least 7 columns.
    void BuildDefaultLayout(TBlockLayout& layout, QStringList& columnCaptions) override;
    // The heading, the criteria table and the explanations, from 5 mm left of
    // the canvas's left offset (x is not used) down from y. Returns the y
    // below the last paragraph.
    int DrawInterpretationGuide(BronticaCanvas& canvas, int x, int y) override;
    // 4 columns; a heading row and one row per subject, or 9 rows without
    // subjects.
    void ResultGridSize(int& columns, int& rows) override;
    // "Nil" for an even i, "TB Ag" for an odd one.
    QString InputColumnHeader(int i) override;
    // "Nil", "TB Ag", "TB Ag-Nil", "Result"; "Unknown Row" for any other
    // column.
    QString ResultColumnHeader(int i) override;
    // A subject is one column wide and two rows high, starting on an odd row;
    // a standard one column wide and four rows high. Anything else shows an
    // error message and leaves both flags False.
    bool ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed, bool& standardAllowed) override;
    QString Interpret(const TSubjectValues& subject) override;
    std::unique_ptr<TBronticaWarningTable> BuildCriteriaTable(const QFont& regular, const QFont& bold) const override;

protected:
    friend class TBronticaData;
    TTBBrontica3Gen2Tube();
};
