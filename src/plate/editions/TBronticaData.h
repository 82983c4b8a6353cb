#pragma once

#include "BronticaError.h"
#include "KTCells.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class BronticaCanvas;
class QMimeData;
class TGridCells;
class TLinearRegression;
class TPointSeries;

// Standard concentrations in IU/mL, highest first.
using TStdConcData = std::vector<float>;
// Rows of cell texts.
using TStringGridData = QList<QStringList>;

// Raised when the raw matrix is copied to a grid while its extents are larger
// than the matrix.
class TCustomInvalidExtentsException : public BronticaError
{
public:
    using BronticaError::BronticaError;
};

// The blocks a layout made (owned here until they are added to a data
// object's collections) and the plate columns and rows it covers.
struct TBlockLayout
{
    std::vector<std::unique_ptr<KTCellBlockBase>> Standards;
    std::vector<std::unique_ptr<KTCellBlockBase>> Subjects;
    int Columns = 0;
    int Rows = 0;
};

// The plate data object and the base of every assay edition: the raw OD texts
// of one plate, the standard and subject blocks, the curve and criteria type,
// and the operations through which the windows, the files and the report
// drive the calculation.
//
// Objects are made with Create<T>(), which runs the second set-up step
// (Initialise) once the object is complete, so that set-up calls the
// edition's own operations.
class TBronticaData
{
public:
    // The raw matrix: 13 columns by 9 rows; text (c, r) is plate-grid cell
    // (c + 1, r + 1), so a pasted plate fills c 0 to 11 and r 0 to 7.
    static constexpr int kRawColumns = 13;
    static constexpr int kRawRows = 9;
    // Scales of the fixed-point comparisons.
    static constexpr int kIuScale = 100;  // IU/mL
    static constexpr int kOdScale = 1000; // OD
    // A result text whose value exceeds this magnitude becomes "ERR".
    static constexpr double kMaxResultValue = 100000.0;

    template <class T, class... Args>
    static std::unique_ptr<T> Create(Args&&... args)
    {
        std::unique_ptr<T> data(new T(std::forward<Args>(args)...));
        data->Initialise();
        return data;
    }

    virtual ~TBronticaData();
    TBronticaData(const TBronticaData&) = delete;
    TBronticaData& operator=(const TBronticaData&) = delete;

    // ---- Operations of the editions, in the order of the class's table ----
    virtual QString StandardLabel(int i) = 0;
    virtual bool StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd) = 0;
    virtual bool ShowsLowStandardCV(int i, int count, double mean) = 0;
    virtual bool IsLowStandard(int i, int count) = 0;
    // The curve point (x, y) of standard i; False when it has none.
    virtual bool CurvePoint(int i, double meanOD, double& x, double& y) = 0;
    virtual void CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples) = 0;
    // The text stored for a pasted token that is not a number.
    virtual QString FormatCellText(const QString& text) = 0;
    // The layout file reader (see SetLayoutFileReader); returns the number of
    // plate columns it laid.
    virtual int ApplyOrientationLayout(const QString& fileName, TBlockLayout& layout, QStringList& columnCaptions,
                                       QStringList& rowCaptions);
    virtual void BuildDefaultLayout(TBlockLayout& layout, QStringList& columnCaptions) = 0;
    // cv < 15.0.
    virtual bool CVAcceptable(int i, double cv);
    // The PASS/FAIL text of standard i as the standards table shows it.
    virtual QString StandardResultText(int i, const QString& text);
    virtual TBronticaData* GetCurrentCriteria();
    virtual QString OverRangeText();
    virtual void SetColCount(int count);
    virtual void SetRowCount(int count);
    virtual void SetEightStandards(bool eightStandards);
    virtual QString ReportTitle() = 0;
    // Draws from y (device pixels) down; returns the y below the guide.
    virtual int DrawInterpretationGuide(BronticaCanvas& canvas, int x, int y) = 0;
    virtual bool IsResultColumn(int i) = 0;
    // Millimetres.
    virtual int ReportLeftMargin() = 0;
    // The text of the clipboard or of a drop; says why when it holds none.
    bool LoadFromClipboardData(const QMimeData* dataObject);
    // Plate text as pasted, dropped or typed: 8 lines of values.
    virtual bool LoadFromClipboardText(const QString& text);
    // Rows of cells, one well each, every cell but a row's last ending in
    // the TAB that closes it (an empty well is a TAB alone): each cell's text
    // is read as ParseRawLines reads a value, a comma in it included, for the
    // cells hold the wells as they are, already cut.
    virtual bool LoadFromStringGridData(const TStringGridData& gridData);
    virtual bool ReadyToCalculate() = 0;
    // The object's own array: writing an element changes the concentrations.
    virtual TStdConcData& GetStandardConcentrations() = 0;
    virtual int StdCount();
    virtual void ResetData(bool keepConcentrations) = 0;
    virtual void ResultGridSize(int& columns, int& rows) = 0;
    // table[column][row]: row 0 the headings, row i + 1 standard i; columns
    // 1 to 3 receive the mean OD, the CV and PASS/FAIL (the caller fills
    // column 0 and the headings; the table is enlarged when too small).
    virtual bool FitStandardCurve(TPointSeries& series, TLinearRegression& regression, TStringGridData& table);
    virtual void FreeAllBlocks();
    virtual QString InputColumnHeader(int i) = 0;
    virtual QString ResultColumnHeader(int i) = 0;
    virtual QString ColumnHeader(int i);
    virtual QString QcFailedText() = 0;
    // From a layout file (fromFile) or the edition's default layout.
    virtual void ApplyLayout(bool fromFile, const QString& fileName, TBlockLayout& layout,
                             QStringList& columnCaptions, QStringList& rowCaptions);
    // How many subjects the edition's default layout numbers on the whole
    // 8 x 12 plate (with the standards of the curve type in use), whatever
    // the plate on screen holds now: the largest number Default Format can
    // give a subject. Nothing changes, the name counters included.
    int DefaultLayoutSubjectCount();
    // ApplyLayout, and the blocks it made added to this object's standards
    // and subjects. Returns the columns and rows the layout covers (its
    // block lists are empty).
    TBlockLayout LayOutBlocks(bool fromFile, const QString& fileName, QStringList& columnCaptions,
                              QStringList& rowCaptions);
    virtual bool ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed, bool& standardAllowed) = 0;
    virtual bool DefaultEightStandards();
    virtual bool HasNegativeRawValue();
    virtual bool HasSamples();
    virtual bool HasEnoughCols();
    virtual int MaxUsedCol();
    // The highest well column of all wells of all blocks; -1 when none.
    virtual int MaxCol(const KTCells& blocks);
    // LoadValues on every subject block, then every standard block.
    virtual void LoadAllBlockValues(const TGridCells& grid);
    virtual void ClearStandards();
    virtual void ClearSamples();
    virtual void ClearRawData();

    // ---- Operations of the base ----
    // The block containing the well: standards first, then subjects.
    KTCellBlockBase* FindBlockAt(const KTCellBlockElm& well) const;
    bool CanFitCurve();
    // Mean and sample SD of well i over the standard blocks; False when a
    // well was not a number or not sampled, or no block has a well i (mean
    // and SD 0 then).
    bool StandardMeanSD(int i, const KTCells& standards, double& mean, double& sd) const;
    // True when r rounded to two decimals is at least 0.98 (never for a value
    // that is not finite).
    bool CorrelationOk(double r) const;
    // "ERR" (and ok := False) for a number whose magnitude exceeds 100000;
    // otherwise the text unchanged.
    QString FormatResultValue(const QString& text, bool& ok) const;
    // Reads the plate text: exactly 8 lines of at most 13 tokens separated by
    // TAB (and "," unless "," is the decimal separator). Numbers are stored
    // rounded half up to 3 decimals in the regional format, other tokens as
    // FormatCellText gives them. Anything else shows "Bad array size." and
    // changes nothing. Returns the OK flag.
    bool ParseRawLines(const std::vector<QStringView>& lines);
    bool ParseRawLines(const QStringList& lines);
    // The values of one plate text line as ParseRawLines cuts them: at every
    // TAB, at every "," unless "," is the regional decimal separator, and at
    // the end of the line.
    static std::vector<QStringView> SplitPlateLine(QStringView line);
    // Throws TCustomInvalidExtentsException "Invalid Extents" when
    // HasValidExtents is False.
    void CopyRawDataToGrid(TGridCells& grid) const;
    bool HasValidExtents() const;
    void ClearCells();
    QString StarredPositiveText() const;

    // Fixed-point comparisons of an integer limit with R(value, scale), the
    // value times the scale rounded to the nearest integer (ties to even):
    // IsGreater means limit > R, IsLess limit < R, IsGreaterOrEqual
    // limit >= R, IsLessOrEqual limit <= R. A value that is not a number
    // satisfies none of them (and both negations). FixedPoint gives 0 for it
    // and keeps other values within 64 bits.
    static std::int64_t FixedPoint(double value, int scale);
    static bool IsGreater(int limit, int scale, double value);
    static bool IsLess(int limit, int scale, double value);
    static bool IsGreaterOrEqual(int limit, int scale, double value);
    static bool IsLessOrEqual(int limit, int scale, double value);
    static bool IsNotGreaterOrEqual(int limit, int scale, double value);
    static bool IsNotGreater(int limit, int scale, double value);

    // The layout file reader that ApplyOrientationLayout uses.
    using TLayoutFileReader = std::function<int(const QString& fileName, TBlockLayout& layout,
                                                QStringList& columnCaptions, QStringList& rowCaptions)>;
    static void SetLayoutFileReader(TLayoutFileReader reader);
    static bool HasLayoutFileReader();

    // Lets this object's block lists refer to the blocks of owner instead of
    // owning blocks of their own (the editions of the combined data set).
    // Owned blocks are freed first.
    void ReferToBlocksOf(TBronticaData& owner);

    // ---- Fields ----
    KTCells& Standards() { return m_standards; }
    KTCells& Samples() { return m_samples; }
    const KTCells& Standards() const { return m_standards; }
    const KTCells& Samples() const { return m_samples; }
    bool OK() const { return m_ok; }
    // The text-drawing format flags of a block's label and of a cell's value.
    int LabelDrawFormat() const { return m_labelDrawFormat; }
    int ValueDrawFormat() const { return m_valueDrawFormat; }
    // Raw text (c, r); empty outside the matrix.
    QString RawData(int c, int r) const;
    // Ignored outside the matrix.
    void SetRawData(int c, int r, const QString& text);
    // The raw matrix and the OK flag := those of source (extents not). The
    // matrix is shared, not copied, until either object changes it.
    void CopyRawDataFrom(const TBronticaData& source);
    std::uint8_t CriteriaType() const { return m_criteriaType; }
    void SetCriteriaType(std::uint8_t type) { m_criteriaType = type; }
    int StandardReplicateBlocks() const { return m_standardReplicateBlocks; }
    int StandardsPerBlock() const { return m_standardsPerBlock; }
    int WellsPerSubjectBlock() const { return m_wellsPerSubjectBlock; }
    // Extents of the plate grid with its header column and row (13 and 9 for
    // a full plate); 0 after ClearCells.
    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    // 0 four standards, 1 eight.
    std::uint8_t CurveType() const { return m_curveType; }
    int MinimumColumns() const { return m_minimumColumns; }

protected:
    TBronticaData();
    // Second set-up step, run by Create: SetEightStandards with
    // DefaultEightStandards. An edition that sets more here calls this first.
    virtual void Initialise();

    KTCells m_standards;
    KTCells m_samples;
    bool m_ok = true;
    int m_labelDrawFormat = 4;
    int m_valueDrawFormat = 0;
    using TRawMatrix = std::array<std::array<QString, kRawRows>, kRawColumns>;
    // Shared read-only between the combined data set and its editions (see
    // CopyRawDataFrom); an object that changes it first takes its own copy
    // (WritableRawData).
    std::shared_ptr<TRawMatrix> m_rawData = std::make_shared<TRawMatrix>();
    TRawMatrix& WritableRawData();
    std::uint8_t m_criteriaType = 0;
    int m_standardReplicateBlocks = 2;
    int m_standardsPerBlock = 4;
    int m_wellsPerSubjectBlock = 4;
    int m_colCount = 0;
    int m_rowCount = 0;
    std::uint8_t m_curveType = 0;
    int m_minimumColumns = 1;

private:
    void PrepareRawCells();
    // ParseRawLines with values cut at every TAB, and at every comma when
    // commaSeparates.
    bool parsePlateLines(const std::vector<QStringView>& lines, bool commaSeparates);
};
