#pragma once

#include "TRunFileReader.h"
#include "TTextGrid.h"

#include <QChar>
#include <QString>

#include <functional>
#include <memory>

class KTCellBlockBase;
class TBronticaData;
class TSystemInfo;
class TWideLineList;

// The one reader and writer of the run files: format files (the plate
// layout) and data files (the layout, the run details and every well's
// value). Both are UTF-16 text of INI-like sections: "[GeneralInfo]", then
// one "[Cell" k "]" per subject block, per standard block and per well in no
// block, k counting from 0.
//
// Saving writes the whole file in one step, so a failure leaves an existing
// file as it was. Loading reads and checks the whole file before anything
// changes: a file that cannot be loaded leaves the data set, its blocks and
// the run information as they were. Every failure throws BronticaError with a
// message that names the file and the problem.
class TCombinedFileHandler
{
public:
    enum TMode { SaveFormatMode = 0, LoadFormatMode = 1, SaveDataMode = 2, LoadDataMode = 3 };

    // Sets the data set's curve type (0 four standards, 1 eight); throws for
    // other values.
    using TCurveTypeSetter = std::function<void(int curveType)>;

    TCombinedFileHandler();
    ~TCombinedFileHandler();
    TCombinedFileHandler(const TCombinedFileHandler&) = delete;
    TCombinedFileHandler& operator=(const TCombinedFileHandler&) = delete;

    // The data set the files are read into and written from (the main
    // window's combined data set); not owned. A subject block's criteria type
    // must be one of the data set's editions (for another data object, one
    // of the combined set's).
    void SetData(TBronticaData* data) { m_data = data; }
    TBronticaData* Data() const { return m_data; }
    // The main window's curve type change; until one is set, the data set's
    // own SetEightStandards serves.
    void SetCurveTypeSetter(TCurveTypeSetter setter) { m_setCurveType = std::move(setter); }
    // Called by LoadFormat once the file was read and before anything is
    // built from it, with the widest plate column its blocks use; it refuses
    // the file by throwing (nothing has changed then).
    using TFormatWidthCheck = std::function<void(int widestColumn)>;
    void SetFormatWidthCheck(TFormatWidthCheck check) { m_checkFormatWidth = std::move(check); }

    // The run information exchanged with the caller; not owned. The caller
    // sets it before SaveData and LoadData and clears it afterwards. A load
    // that finds none makes a record of its own, kept until the next such
    // load or the end of the handler.
    TSystemInfo* SysInfo() const { return m_sysInfo; }
    void SetSysInfo(TSystemInfo* info) { m_sysInfo = info; }

    // File names are full paths; no extension is added.
    //
    // A save writes nothing that a load would refuse (a block well with no
    // tile of its kind, more wells than its kind has tiles, a well outside
    // the grid or in two blocks, run details that are no date or no grid
    // size, a text with a line break) and says why; it checks the very bytes
    // it writes.
    // A load refuses what is no run file of this program before reading it
    // (no plain file, larger than TWideLineList::kMaxFileBytes, more lines
    // than kMaxFileLines, bytes that are no text), a damaged file (more cell
    // sections than its plate has wells; in a data file a well of its plate
    // given no value or two, in a format a well in two blocks, naming the
    // first such well), a file without "[GeneralInfo]", a curve type other than
    // 0 or 1, a number key that is not a whole number, a well outside the
    // grid (12 by 8 for a format, DataCols - 1 by DataRows - 1 for data), a
    // tile id its block's kind lacks, a subject criteria type without an
    // edition, a block without wells, and for data files missing grid sizes,
    // DataCols outside 2 to 13, DataRows other than 9, a run date that is no
    // date, and a well text holding a tab (the raw data and the exports
    // would cut it apart).
    void SaveFormat(const QString& fileName);
    // The blocks get fresh names; the raw data and the run details stay.
    void LoadFormat(const QString& fileName);
    // SysInfo must hold the run details; the run date is written as day,
    // month and four-digit year with the date separator the file records,
    // and every number with the decimal separator it records.
    void SaveData(const QString& fileName);
    // Replaces the blocks and the raw data and reads every block's values;
    // the run details end in SysInfo (the run date in the user's format).
    // Well values written with another decimal separator are converted: with
    // the one the file records, or, for a value that does not read with it
    // (the file records none), with the one its text uses. A well's text
    // that is no number stays as written, under either regional format.
    void LoadData(const QString& fileName);

    TMode Mode() const { return m_mode; }
    // The separators recorded in the data file loaded last; a blank when it
    // recorded none.
    QChar FileDecimalSeparator() const { return m_fileDecimalSeparator; }
    QChar FileDateSeparator() const { return m_fileDateSeparator; }
    // The well texts of the last save or load at their column and row.
    const TTextGrid& WorkGrid() const { return m_workGrid; }

private:
    void save(const QString& fileName);
    void checkLoadable(const TWideLineList& lines) const;
    void load(const QString& fileName);
    QStringList buildLines();
    void writeBlock(QStringList& lines, int k, const KTCellBlockBase& block, int blockType) const;
    QString wellText(const KTCellBlockBase& block, int i) const;
    void apply(const TRunFileContent& content);
    TRunFileReader::TOptions readerOptions(bool strict) const;
    TBronticaData& data() const;
    void setCurveType(int curveType);
    bool hasEdition(int criteriaType) const;

    TBronticaData* m_data = nullptr;
    TCurveTypeSetter m_setCurveType;
    TFormatWidthCheck m_checkFormatWidth;
    TSystemInfo* m_sysInfo = nullptr;
    std::unique_ptr<TSystemInfo> m_ownSysInfo;
    TMode m_mode = SaveFormatMode;
    QChar m_fileDecimalSeparator = QLatin1Char(' ');
    QChar m_fileDateSeparator = QLatin1Char(' ');
    TTextGrid m_workGrid;
};

// The single handler, made on first use.
TCombinedFileHandler* GetFileHandler();
