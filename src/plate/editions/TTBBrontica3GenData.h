#pragma once

#include "TTBBronticaLnLnRegData.h"

#include <QFont>

#include <memory>

class TBronticaRow;
class TBronticaWarningTable;

// The third-generation tube editions (two and three tubes): standard labels
// "S1" ..., the Standard 1 threshold of 0.600 OD, the result columns the
// report rules, the report title and margin. An edition adds its tubes, its
// layout, its interpretation and its guide.
class TTBBrontica3GenData : public TTBBronticaLnLnRegData
{
public:
    // The wells of a subject, in order (the two-tube edition has no Mitogen).
    enum TTube { NilTube = 0, TBAntigenTube = 1, MitogenTube = 2 };
    // Standard 1 needs a mean OD of at least this many thousandths.
    static constexpr int kStandardOneThreshold = 600;

    // "S" followed by i + 1.
    QString StandardLabel(int i) override;
    // The standard check with the Standard 1 threshold of 0.600 OD.
    bool StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd) override;
    // The two lowest standards.
    bool IsLowStandard(int i, int count) override;
    QString ReportTitle() override;
    // Columns 0, 3 and 5.
    bool IsResultColumn(int i) override;
    // 30 mm.
    int ReportLeftMargin() override;
    // Without keepConcentrations the concentrations of the curve type are
    // loaded again.
    void ResetData(bool keepConcentrations) override;

    // The result text of a subject.
    virtual QString Interpret(const TSubjectValues& subject) = 0;
    // The criteria table of the edition's guide: the heading row and the
    // result words in the bold font, the other cells in the regular one.
    virtual std::unique_ptr<TBronticaWarningTable> BuildCriteriaTable(const QFont& regular,
                                                                      const QFont& bold) const = 0;

protected:
    // Result rows shown when there is no subject.
    static constexpr int kEmptyResultRows = 9;

    TTBBrontica3GenData();

    // CalculateTubeResults with this edition's Interpret and no over-range
    // text: the tube editions' CalculateSubjectResults.
    void CalculateResults(const TLinearRegression& regression, KTCells& samples, int tubes, int keyTube);

    // The rules the tube editions share, in this order: "N/A" without a TB
    // Antigen tube, "DATA MISSING", "INDETERMINATE" for Nil above 8.00,
    // "POSITIVE" for TB Antigen at least 0.35 and at least 25 % of Nil above
    // Nil. Empty when none of them decides. A value that is not a number
    // gives "N/A".
    QString InterpretTBAntigen(const TSubjectValues& subject);

    // The shape rule of a block the user draws (see ValidateTubeBlock).
    struct TBlockRule
    {
        int SubjectWidth;
        int SubjectHeight;
        bool OddStartRow;
        QString ShapeMessage;
        QString PlaceMessage;
    };
    // A standard is one column wide and four rows high (any start row); a
    // subject is SubjectWidth by SubjectHeight wells, starts on an odd row
    // when OddStartRow is set, and no standard block may begin right of its
    // left column within its columns, nor begin left of it and reach it. A
    // block of neither shape shows ShapeMessage, a subject in the wrong place
    // PlaceMessage. Both flags are cleared first and only the one of the
    // accepted shape is set.
    bool ValidateTubeBlock(const KTCellBlockBase& block, const TBlockRule& rule, bool& subjectAllowed,
                           bool& standardAllowed) const;

    // The guide of the tube editions, from 5 mm left of the canvas's left
    // offset (whatever x the caller has) and from y down: the heading, the
    // criteria table in 8 point type, then the paragraphs wrapped at the
    // right limit (the one at markedUp drawn with its style tags). Each part
    // starts a line below the one before. Returns the y below the last.
    int DrawGuide(BronticaCanvas& canvas, int y, const QString& heading, const QStringList& paragraphs,
                  int markedUp);

    // Adds the lines to a cell of a criteria table in the font; the column
    // keeps its default alignment.
    static void SetCell(TBronticaRow& row, int column, const QFont& font, const QStringList& lines);
    // The heading cells of a criteria table: the Nil column (with its
    // footnote mark), the TB Antigen difference and the test result.
    static QStringList NilHeading();
    static QStringList TBAntigenHeading();
    static QStringList TestResultHeading();
};
