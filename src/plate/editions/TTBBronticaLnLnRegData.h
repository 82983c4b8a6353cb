#pragma once

#include "TTBBronticaDataBasePrivate.h"

#include <QFont>

#include <array>
#include <functional>

class TCentsText;

// The standard curve as a straight line through the points (ln concentration,
// ln mean OD), and the conversion of a subject's tube wells to IU/mL that the
// tube editions share: concentrations, differences from the Nil tube, the
// "ERR" guard and the interpretation column.
class TTBBronticaLnLnRegData : public TTBBronticaDataBasePrivate
{
public:
    // What an edition's interpretation reads of one subject. Tube 0 is the
    // Nil tube.
    struct TSubjectValues
    {
        static constexpr int kMaxTubes = 4;
        // The tube has a well; the key tube's flag is also cleared when one of
        // the subject's results shows "ERR".
        std::array<bool, kMaxTubes> Present{};
        // A tube well was not sampled.
        bool Missing = false;
        // Concentrations in IU/mL, rounded to 2 decimals.
        std::array<double, kMaxTubes> Concentrations{};
        // Differences[k]: Concentrations[k] - Concentrations[0], for k >= 1.
        std::array<double, kMaxTubes> Differences{};
    };

    // The words of the result columns: "N/A", "N/S", and the interpretations
    // in the language's upper case.
    struct TResultWords
    {
        QString NotAvailable;
        QString NotSampled;
        QString Positive;
        QString StarredPositive;
        QString Negative;
        QString Indeterminate;
        QString DataMissing;
    };

    // The fitted line ln OD = Intercept + Slope ln concentration, and whether
    // ODs can be converted with it.
    struct TCurveLine
    {
        bool Converts = false;
        double Intercept = 0.0;
        double Slope = 0.0;
    };

    // Concentrations above this are shown as OverRangeText.
    static constexpr double kOverRangeLimit = 10.0;

    // (ln concentration, ln mean OD); False for the 0 IU/mL standard and for
    // a mean OD of 0 or below.
    bool CurvePoint(int i, double meanOD, double& x, double& y) override;
    // "> 10".
    QString OverRangeText() override;
    // The standards table, the checks and the subjects as the base fits them;
    // in addition the run fails when the line cannot convert ODs (see
    // CurveLine), and no subject gets a number then.
    bool FitStandardCurve(TPointSeries& series, TLinearRegression& regression, TStringGridData& table) override;

    // The texts as a ruled table at (x mm, y px): the first row bold, columns
    // whose cells are all empty left out. Returns the y below the table.
    virtual int PrintStringGrid(BronticaCanvas& canvas, const TStringGridData& rows, int x, int y);
    // OverRangeText for a number above 10; otherwise the text unchanged.
    virtual QString FormatConcentration(const QString& text);

    // The line of a regression. It converts only with at least two points and
    // a finite slope that is above 0 by more than the rounding error of the
    // regression's means (a flat curve, such as a saturated plate, does not).
    static TCurveLine CurveLine(const TLinearRegression& regression);
    // The concentration of an OD on the line, exp((ln OD - intercept) /
    // slope), before rounding; 0 for an OD of 0 or below.
    static double Concentration(double od, const TCurveLine& line);

protected:
    using TInterpreter = std::function<QString(const TSubjectValues&)>;

    TTBBronticaLnLnRegData() = default;

    // The check of one standard, in this order: a mean OD of 0 or below
    // fails; a replicate of one of the two lowest standards (blockIndex >= 0)
    // must lie within 0.040 OD of the mean; standard 1 needs a mean of at
    // least s1Threshold thousandths; standards 1 and 2 a CV of at most 15 %.
    bool StandardCheck(int blockIndex, int i, const KTCells& standards, double mean, double sd,
                       int s1Threshold);

    // Fills the result texts of every subject block: columns 0 to tubes - 1
    // the tube concentrations, then the differences of tubes 1 to tubes - 1
    // from the Nil tube, then the interpretation. A result that shows "ERR"
    // clears the present flag of keyTube, so later differences of that tube
    // and the interpretation see it absent (a tube's own column shows its
    // concentration whenever it has a well). With overRange, concentrations and
    // differences above 10 show OverRangeText. When the line cannot convert,
    // every column shows "N/A".
    void CalculateTubeResults(const TLinearRegression& regression, KTCells& samples, int tubes, int keyTube,
                              bool overRange, const TInterpreter& interpret);

    // The result words of the current language. While CalculateTubeResults
    // runs they are read once for the whole plate.
    const TResultWords& ResultWords();

    // Heading i of the list; "Unknown Row" outside it.
    static QString PickHeading(int i, const QStringList& headings);

    // The editions' guides set their criteria tables in 8 point type: the
    // canvas is switched to it, and regular and bold are its plain and bold
    // fonts.
    static void SetCriteriaTableFonts(BronticaCanvas& canvas, QFont& regular, QFont& bold);

private:
    // Stores the text of a value in hundredths, or "ERR" above 100000 and,
    // with overRange, OverRangeText above 10 (the guards of FormatResultValue
    // and FormatConcentration, decided on the value the text shows).
    void StoreCents(KTCellBlockBase& block, int column, double cents, bool overRange, bool& keyPresent,
                    const TCentsText& texts);
    // "ERR", which clears the key tube's flag.
    static void StoreError(KTCellBlockBase& block, int column, bool& keyPresent);

    TResultWords m_words;
    bool m_wordsKept = false;
    // What m_words were made from: the catalogue's words and the regional
    // settings' generation (upper case follows the regional settings).
    std::array<QString, 6> m_wordSources;
    quint64 m_wordsGeneration = 0;
    bool m_wordsMade = false;
};
