/*
 * Saves and loads the combined plate's format and data files, written as sections of key=value
 * lines: [GeneralInfo], then one [CellN] section for each sample, each standard and each well in
 * no block. Each public entry point sets m_mode and then calls save or load. The mode decides
 * whether run details are written and read, how loaded blocks are named and which file label
 * LoadFromFile is given. Saving builds the lines from the data set, proves that they would load
 * again and only then writes them. Loading parses with TRunFileReader and hands the content to
 * apply. Both need m_data set; m_sysInfo is created on the first load when none was supplied.
 */
#include "TCombinedFileHandler.h"

#include "BlockCounters.h"
#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "KTCellBlockRectCombined.h"
#include "NumberText.h"
#include "PlateNumberText.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaData.h"
#include "TSystemInfo.h"
#include "TWideLineList.h"

#include <algorithm>

namespace {
// The highest plate column the blocks of a file use (wells in no block not
// counted); 0 without blocks.
int widestBlockColumn(const TRunFileContent& content)
{
    int widest = 0;
    for (const TRunFileSection& section : content.Sections) {
        if (section.Kind == TRunFileSection::LoneWell)
            continue;
        for (const TRunFileWell& well : section.Wells)
            widest = std::max(widest, well.Col);
    }
    return widest;
}

// Example: section 3 is "[Cell3]"; buildLines numbers the sections from 0 without gaps.
QString cellHeader(int k)
{
    return QStringLiteral("[Cell") + QString::number(k) + QLatin1Char(']');
}

// "Cannot load ..." or "Cannot save ...": the file and what went wrong.
QString failureText(const QString& frame, const QString& fileName, const QString& problem)
{
    return frame.arg(fileName, problem);
}
}

TCombinedFileHandler::TCombinedFileHandler() = default;

TCombinedFileHandler::~TCombinedFileHandler() = default;

void TCombinedFileHandler::SaveFormat(const QString& fileName)
{
    // The mode stays set after the call and is read by readerOptions, buildLines and apply.
    m_mode = SaveFormatMode;
    save(fileName);
}

void TCombinedFileHandler::LoadFormat(const QString& fileName)
{
    m_mode = LoadFormatMode;
    load(fileName);
}

void TCombinedFileHandler::SaveData(const QString& fileName)
{
    m_mode = SaveDataMode;
    save(fileName);
}

void TCombinedFileHandler::LoadData(const QString& fileName)
{
    m_mode = LoadDataMode;
    load(fileName);
}

TBronticaData& TCombinedFileHandler::data() const
{
    // Every method that touches the plate comes through here, so a handler used without a data set
    // ends with an internal error.
    if (!m_data)
        throw EInternalError(QStringLiteral("TCombinedFileHandler: No data set."));
    return *m_data;
}

void TCombinedFileHandler::setCurveType(int curveType)
{
    // A set callback receives any value and does all the work. Without one, only 0 and 1 are
    // accepted, and 1 means eight standards.
    if (m_setCurveType) {
        m_setCurveType(curveType);
        return;
    }
    if (curveType != 0 && curveType != 1)
        throw BronticaError(QStringLiteral("TForm1.SetCurveType(): Invalid CurveType"));
    data().SetEightStandards(curveType == 1);
}

bool TCombinedFileHandler::hasEdition(int criteriaType) const
{
    // With combined data the answer comes from the criteria types of its loaded editions; with any
    // other data set it comes from the fixed list of edition types.
    if (const auto* combined = dynamic_cast<const TBronticaCombinedData*>(m_data)) {
        const TBronticaDataList& editions = combined->Editions();
        for (int i = 0; i < editions.Count(); ++i) {
            if (editions.GetItem(i)->CriteriaType() == criteriaType)
                return true;
        }
        return false;
    }
    const auto& types = TBronticaCombinedData::kEditionTypes;
    return std::find(types.begin(), types.end(), criteriaType) != types.end();
}

TRunFileReader::TOptions TCombinedFileHandler::readerOptions(bool strict) const
{
    TRunFileReader::TOptions options;
    options.DataFile = m_mode == SaveDataMode || m_mode == LoadDataMode;
    options.DefaultCurveType = data().DefaultEightStandards() ? 1 : 0;
    // The check captures this, so the options must not be kept longer than the handler lives.
    options.HasEdition = [this](int criteriaType) { return hasEdition(criteriaType); };
    options.Strict = strict;
    return options;
}

// ---- Saving ----

void TCombinedFileHandler::save(const QString& fileName)
{
    TWideLineList lines;
    lines.Unicode = true;
    // Only a BronticaError from building or checking gets the cannot-save frame and the file name.
    // Nothing is written unless both steps pass, so an existing file stays as it was.
    try {
        lines.Lines = buildLines();
        checkLoadable(lines);
    } catch (const BronticaError& error) {
        throw BronticaError(failureText(TxtCannotSave(), fileName, error.message()));
    }
    lines.SaveToFile(fileName);
}

// What cannot be loaded again is not written. The check reads the very
// bytes that are written, as a load would read them.
void TCombinedFileHandler::checkLoadable(const TWideLineList& lines) const
{
    QString section;
    for (const QString& line : lines.Lines) {
        // section follows the last header line, so the error can say where the offending key sits.
        if (line.startsWith(QLatin1Char('[')))
            section = line;
        // A text with a line break (pasted from a spreadsheet cell) would
        // come back as two lines.
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            throw BronticaError(TxtHoldsALineBreak()
                                    .arg(line.left(line.indexOf(QLatin1Char('='))), section));
    }
    // The lines are encoded and decoded again. The check fails when the bytes exceed the byte
    // limit, do not decode, or give too many lines; it then parses them strictly. The parsed
    // content is discarded; only an exception matters.
    const QByteArray bytes = lines.ToBytes();
    TWideLineList written;
    if (bytes.size() > TWideLineList::kMaxFileBytes || !written.FromBytes(bytes)
        || written.Lines.size() > TWideLineList::kMaxFileLines)
        throw BronticaError(TxtTheFileWouldBeLarger());
    TRunFileReader::Read(written.Lines, readerOptions(true));
}

QStringList TCombinedFileHandler::buildLines()
{
    TBronticaData& d = data();
    QStringList lines;
    lines << QStringLiteral("[GeneralInfo]") << QStringLiteral("CurveType=") + QString::number(d.CurveType());
    // CurveType is written in both modes; the run details and the separators are written only for
    // data files.
    if (m_mode == SaveDataMode) {
        if (!m_sysInfo)
            throw EInternalError(QStringLiteral("TCombinedFileHandler.SaveData(): No run information."));
        const TSystemInfo& info = *m_sysInfo;
        QString runDate;
        try {
            // Day, month and four-digit year joined by the separator recorded below.
            runDate = FormatUserDate(TSystemInfo::ReadUserDate(info.Value(TSystemInfo::RunDate)));
        } catch (const EConvertError&) {
            // A run date that ReadUserDate rejects becomes a user error that quotes the stored
            // text.
            throw BronticaError(
                TxtTheRunDateIsNotADate().arg(info.Value(TSystemInfo::RunDate)));
        }
        lines << QStringLiteral("RunDate=") + runDate
              << QStringLiteral("RunNumber=") + info.Value(TSystemInfo::RunNumber)
              << QStringLiteral("KitBatchNumber=") + info.Value(TSystemInfo::KitBatchNumber)
              << QStringLiteral("Operator=") + info.Value(TSystemInfo::Operator)
              << QStringLiteral("DataRows=") + info.Value(TSystemInfo::RawDataRows)
              << QStringLiteral("DataCols=") + info.Value(TSystemInfo::RawDataCols)
              << QStringLiteral("DecimalSeperator=") + TBronticaConfigManager::GetSystemDecimalSeparator()
              << QStringLiteral("DateSeperator=") + TBronticaConfigManager::GetSystemDateSeparator() << QString();
    }
    // The work grid is rebuilt from the raw data on every save, so well texts come from the
    // current plate.
    m_workGrid = TTextGrid();
    d.CopyRawDataToGrid(m_workGrid);
    // k numbers the sections across all three kinds: samples first with BlockType 0, then
    // standards with 1, then lone wells with 2. Example: 3 samples and 2 standards make the first
    // lone well [Cell5].
    int k = 0;
    for (const KTCellBlockBase* block : d.Samples())
        writeBlock(lines, k++, *block, 0);
    for (const KTCellBlockBase* block : d.Standards())
        writeBlock(lines, k++, *block, 1);
    // Every well in no block, column by column.
    for (int col = 1; col < d.ColCount(); ++col) {
        for (int row = 1; row < d.RowCount(); ++row) {
            if (d.FindBlockAt(KTCellBlockElm(col, row)))
                continue;
            QString text = m_workGrid.Cell(col, row);
            // An empty well is written as "0", so every lone well carries a value.
            if (text.isEmpty())
                text = QStringLiteral("0");
            // A number is written with the decimal separator the data file
            // records, as block values are.
            if (m_mode == SaveDataMode)
                text = NumberTextWithSeparator(text, TBronticaConfigManager::GetSystemDecimalSeparator());
            // A lone well is written with panel id -1 and BlockType 2.
            lines << cellHeader(k++)
                  << QStringLiteral("Point0=") + QString::number(col) + QLatin1Char('|') + QString::number(row)
                    + QStringLiteral("|-1|") + text
                  << QStringLiteral("BlockType=2");
        }
    }
    return lines;
}

void TCombinedFileHandler::writeBlock(QStringList& lines, int k, const KTCellBlockBase& block, int blockType) const
{
    lines << cellHeader(k);
    const std::vector<KTCellBlockElm>& wells = block.GetPoints();
    for (int i = 0; i < static_cast<int>(wells.size()); ++i) {
        const KTCellBlockElm& well = wells[static_cast<std::size_t>(i)];
        lines << QStringLiteral("Point") + QString::number(i) + QLatin1Char('=') + QString::number(well.Col)
                + QLatin1Char('|') + QString::number(well.Row) + QLatin1Char('|') + QString::number(well.PanelId)
                + QLatin1Char('|') + wellText(block, i);
    }
    lines << QStringLiteral("CriteriaType=") + QString::number(block.CriteriaType)
          << QStringLiteral("FixedID=") + QString::number(block.FixedID) << QStringLiteral("ID=") + block.Name
          << QStringLiteral("BlockType=") + QString::number(blockType) << QString();
}

// A well's value as written: the catalogue's not-sampled word for a
// not-sampled well, the text a well that is not a number was read from,
// otherwise the number.
QString TCombinedFileHandler::wellText(const KTCellBlockBase& block, int i) const
{
    // A well beyond the stored values is written as 0.
    if (i >= static_cast<int>(block.Values.size()))
        return FormatGeneralNumber(0.0);
    switch (block.GetValueStatus(i)) {
    case WellStatus::NotSampled:
        return TxtNS();
    case WellStatus::NotANumber:
        return block.Values[static_cast<std::size_t>(i)].Text;
    default:
        return FormatGeneralNumber(block.GetValue(i));
    }
}

// ---- Loading ----

void TCombinedFileHandler::load(const QString& fileName)
{
    TWideLineList lines;
    // Errors from LoadFromFile are not wrapped here; only a parse failure gets the cannot-load
    // frame and the file name.
    lines.LoadFromFile(fileName, m_mode == LoadDataMode ? TxtDataFile() : TxtFormatFile());
    TRunFileContent content;
    try {
        content = TRunFileReader::Read(lines.Lines, readerOptions(false));
    } catch (const BronticaError& error) {
        throw BronticaError(failureText(TxtCannotLoad(), fileName, error.message()));
    }
    // The width check runs before apply, so if it throws, the plate keeps its blocks.
    if (m_mode == LoadFormatMode && m_checkFormatWidth)
        m_checkFormatWidth(widestBlockColumn(content));
    apply(content);
}

// Replaces the blocks, the raw data and the run details with the checked
// content of a file.
void TCombinedFileHandler::apply(const TRunFileContent& content)
{
    TBronticaData& d = data();
    const bool dataFile = m_mode == LoadDataMode;
    // All blocks are freed before the curve type is set and the file's blocks are added.
    d.FreeAllBlocks();
    setCurveType(content.CurveType);
    // Without a supplied record, the handler makes one of its own and keeps using it on later
    // calls.
    if (!m_sysInfo) {
        m_ownSysInfo = std::make_unique<TSystemInfo>();
        m_sysInfo = m_ownSysInfo.get();
    }
    TSystemInfo& info = *m_sysInfo;
    if (dataFile) {
        // A data file's separators are kept, and its run fields are copied exactly as the file
        // gave them.
        m_fileDecimalSeparator = content.DecimalSeparator;
        m_fileDateSeparator = content.DateSeparator;
        info.SetValue(TSystemInfo::RunDate, content.RunDate);
        info.SetValue(TSystemInfo::RunNumber, content.RunNumber);
        info.SetValue(TSystemInfo::KitBatchNumber, content.KitBatchNumber);
        info.SetValue(TSystemInfo::Operator, content.Operator);
        info.SetValue(TSystemInfo::RawDataRows, content.DataRows);
        info.SetValue(TSystemInfo::RawDataCols, content.DataCols);
    }

    // m_workGrid is sized to hold each well's text at its plate position, while grid leaves out
    // the header row and column: a ColCount of 13 gives 12 cells per row.
    m_workGrid = TTextGrid(content.ColCount, content.RowCount);
    const int cellCount = content.ColCount - 1;
    TStringGridData grid(content.RowCount - 1, QStringList(cellCount));
    // A cell's text is followed by a TAB, the row's last cell's excepted.
    const auto place = [&](const TRunFileWell& well) {
        m_workGrid.SetCell(well.Col, well.Row, well.Text);
        // Example with 12 cells: a well in column 12 fills cell 11 with its bare text, and a well
        // in column 5 fills cell 4 with its text and a TAB.
        grid[well.Row - 1][well.Col - 1] = well.Col == cellCount ? well.Text : well.Text + QLatin1Char('\t');
    };
    const std::unique_ptr<TBRBlockPanelList> standardTiles = MakeStdPanelList(content.CurveType);
    for (const TRunFileSection& section : content.Sections) {
        if (section.Kind == TRunFileSection::LoneWell) {
            // A lone-well section places only its first well and makes no block.
            place(section.Wells.front());
            continue;
        }
        const bool standard = section.Kind == TRunFileSection::Standard;
        auto block = std::make_unique<KTCellBlockRectCombined>();
        // Data files keep the names stored in the file; format files get fresh names from the
        // counters.
        if (dataFile)
            block->SetName(section.Id, standard);
        else
            block->SetName(standard ? NextStandardName() : NextSampleName(), standard);
        const TBRBlockPanelList* tiles = standardTiles.get();
        if (standard) {
            IncStandardCounter();
        } else {
            // Each sample sets the data set's criteria type, so the last sample's type is the one
            // that stays. Sample wells take their panels from that type's list; standard wells
            // take theirs from the curve type's standard list.
            d.SetCriteriaType(static_cast<std::uint8_t>(section.CriteriaType));
            block->CriteriaType = static_cast<std::uint8_t>(section.CriteriaType);
            block->SetFixedID(section.FixedId);
            tiles = GetListForCriteriaType(section.CriteriaType);
            IncSampleCounter();
        }
        for (const TRunFileWell& well : section.Wells) {
            block->AddPointEx(KTCellBlockElm(well.Col, well.Row), *tiles->GetBlockByID(well.PanelId));
            place(well);
        }
        (standard ? d.Standards() : d.Samples()).Add(std::move(block));
    }
    // Empty cells other than the last get a lone TAB, so every row keeps its separators.
    for (QStringList& row : grid) {
        for (int c = 0; c < cellCount - 1; ++c) {
            if (row[c].isEmpty())
                row[c] = QStringLiteral("\t");
        }
    }
    // The raw grid is stored in both modes. Only a data file also loads it as raw data and then
    // reads the block values from the work grid.
    info.RawGrid = grid;
    if (!dataFile)
        return;
    if (!d.LoadFromStringGridData(grid))
        throw BronticaError(TxtTheRawDataOfTheFile());
    d.LoadAllBlockValues(m_workGrid);
}

TCombinedFileHandler* GetFileHandler()
{
    // One handler for the whole program, made on the first call and kept until exit. Every caller
    // shares its mode, data set and run record.
    static const std::unique_ptr<TCombinedFileHandler> handler = std::make_unique<TCombinedFileHandler>();
    return handler.get();
}
