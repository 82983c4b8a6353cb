#pragma once

#include "TBronticaData.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

class TGridCells;

// The run details the main window shows.
struct TRunDetails
{
    QDate RunDate;
    QString RunNumber;
    QString KitBatchNumber;
    QString Operator;
};

// The figures of the last standard curve.
struct TCurveFigures
{
    double Intercept = 0.0;
    double Slope = 0.0;
    double Correlation = 0.0;
};

// The run information record passed between the main window and the run
// files: labelled values (the run details, the curve figures and the grid
// sizes), the raw data and the results as rows of cell texts, and the
// calculation type code of a legacy run file.
class TSystemInfo
{
public:
    // The labels, in their order.
    enum TLabel {
        RunDate,
        RunNumber,
        KitBatchNumber,
        Operator,
        Intercept,
        Slope,
        CorrelationCoefficient,
        StdCount,
        StdSize,
        RawDataRows,
        RawDataCols,
        ResultRowCount,
        ResultColCount,
        IdPrefix,
        LabelCount
    };
    // The key of the quality-control verdict caption.
    static QString QcCaptionKey();

    // Takes the labels of the current language; the values and grids start
    // empty.
    TSystemInfo();

    const QString& Label(TLabel label) const { return Labels[label]; }
    // The value stored under a label: the first line "label=value" of Header;
    // empty when there is none.
    QString Value(const QString& label) const;
    QString Value(TLabel label) const { return Value(Labels[label]); }
    // Replaces the first line of that label, or appends one.
    void SetValue(const QString& label, const QString& value);
    void SetValue(TLabel label, const QString& value) { SetValue(Labels[label], value); }

    // What the main window gives when it saves a run: the data set, the run
    // details, the last curve's figures, the raw data and result grids
    // (header row and column included) and the verdict caption. The run date
    // is written as the user writes dates (two-digit day and month,
    // four-digit year, the regional separator), the curve figures with 7
    // decimals and ".", and both grids as fixed-width texts.
    void Fill(TBronticaData* data, const TRunDetails& details, const TCurveFigures& curve, const TGridCells& rawGrid,
              const TGridCells& resultGrid, const QString& qcCaption);
    // The run details to show again: the three texts and the run date read
    // as the user writes dates. Throws EConvertError when the run date is
    // not a date.
    TRunDetails GetRunDetails() const;

    // The rows of a grid as fixed-width texts: each column as wide as its
    // longest text (at least 6); header cells (row 0 and column 0) padded to
    // that width and put in double quotes, other cells padded two further.
    static TStringGridData FixedWidthRows(const TGridCells& grid);
    // A run date text in the user's format (dd, MM and yyyy joined by the
    // regional date separator) as a date. Throws EConvertError when the text
    // is not a date.
    static QDate ReadUserDate(const QString& text);

    std::array<QString, LabelCount> Labels;
    TStringGridData RawGrid;
    TStringGridData ResultGrid;
    QString CalcTypeCode;
    // Lines "label=value".
    QStringList Header;
    // The data set the record was filled from; not owned.
    TBronticaData* Data = nullptr;
};
