#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One well read from a cell section: its column and row on the plate grid,
// its tile id (the Index of its tube or standard tile) and its text.
struct TRunFileWell
{
    int Col = 0;
    int Row = 0;
    int PanelId = 0;
    QString Text;
};

// One cell section: a subject block, a standard block or a well in no block.
struct TRunFileSection
{
    enum TKind { Subject, Standard, LoneWell };
    TKind Kind = LoneWell;
    QString Id;
    int CriteriaType = 0;
    int FixedId = 0;
    std::vector<TRunFileWell> Wells;
};

// What a format or data file holds, checked: every value a number where one
// is needed, every well inside the grid, every tile known, no more sections
// than the plate has wells; a data file gives every well of its plate exactly
// one value (its blocks' wells and its lone wells together), and in a format
// no well belongs to two blocks.
struct TRunFileContent
{
    int CurveType = 0;
    // Data files only: the run details as written (the run date in the
    // user's format), the grid extents as texts, the recorded separators (a
    // blank when none is recorded).
    QString RunDate;
    QString RunNumber;
    QString KitBatchNumber;
    QString Operator;
    QString DataRows;
    QString DataCols;
    QChar DecimalSeparator = QLatin1Char(' ');
    QChar DateSeparator = QLatin1Char(' ');
    // The grid the wells lie on, header column and row included: 13 by 9 for
    // a format, DataCols by DataRows for data.
    int ColCount = 13;
    int RowCount = 9;
    // In file order, up to the first missing section.
    std::vector<TRunFileSection> Sections;
};

// Reads the lines of a format or data file and checks all of them before
// anything is built from them.
class TRunFileReader
{
public:
    struct TOptions
    {
        // Data file: the run details and the grid extents are read, and the
        // numbers of wells are converted to this computer's number format
        // (a text that is no number stays as written).
        bool DataFile = false;
        // The curve type of a file that names none.
        int DefaultCurveType = 0;
        // True when the program has an edition for the criteria type.
        std::function<bool(int)> HasEdition;
        // A file just written is checked: a block with more wells than its
        // kind has tiles is a fault (a load reads only that many).
        bool Strict = false;
    };

    // Throws BronticaError with the problem (without the file name) when the
    // lines cannot be loaded.
    static TRunFileContent Read(const QStringList& lines, const TOptions& options);
};
