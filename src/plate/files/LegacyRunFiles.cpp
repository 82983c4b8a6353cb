/*
 * Reads and writes the single-plate window's run text file and its plate layout file as lists of
 * lines. The run writer emits the criteria type line, two label and value line pairs of the
 * record, the standards' values and two marked grids. The run reader takes back the type code, the
 * labelled values and the raw data grid, which it finds by its marker line. The layout writer
 * turns each plate row into one line of "name>id>occurrence" tokens. The layout reader parses
 * those tokens with LayoutLine into id-indexed slots of standards and subjects, then moves them
 * into a block layout. Every failure is thrown through failLoad.
 */
#include "LegacyRunFiles.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "CommaText.h"
#include "KTCellBlockRect.h"
#include "PlateNumberText.h"
#include "TSystemInfo.h"
#include "TWideLineList.h"

#include <QHash>

#include <array>

namespace {
// Marker lines that open the standards, the raw data and the results in a run text file; the
// reader searches only for the data grid marker.
const QString kStdConcsMarker = QStringLiteral("<<Std Concs>>");
const QString kDataGridMarker = QStringLiteral("<<Data Grid>>");
const QString kResultsMarker = QStringLiteral("<<Results Data>>");
// Slots per block kind in a layout file: ids 0 to 100.
constexpr int kLayoutSlots = 101;
// The raw data grid with its header row and column: 2 to 9 rows, 2 to 13 columns.
constexpr int kMinRawExtent = 2;
// A layout covers at most the plate: 12 columns of 8 rows.
constexpr int kPlateColumns = TBronticaData::kRawColumns - 1;
constexpr int kPlateRows = TBronticaData::kRawRows - 1;

// Every load error of this file passes through here, so each message names the file.
[[noreturn]] void failLoad(const QString& fileName, const QString& problem)
{
    throw BronticaError(TxtCannotLoad().arg(fileName, problem));
}

// The labels, or with values the values, of the record's entries from first to last inclusive.
// Each int in between is cast to TLabel, so every enumeration value in that range is included.
QStringList labelsAndValues(const TSystemInfo& record, int first, int last, bool values)
{
    QStringList items;
    for (int i = first; i <= last; ++i) {
        const auto label = static_cast<TSystemInfo::TLabel>(i);
        items.append(values ? record.Value(label) : record.Label(label));
    }
    return items;
}

// A grid row: the cells joined by ","; a number is written with "." and
// exactly 3 decimals after passing through single precision.
QString runFileRow(const QStringList& cells)
{
    QStringList out;
    for (const QString& cell : cells) {
        double value = 0.0;
        // Example: "0.1234" goes through the float nearest 0.1234 and is written "0.123". A cell
        // that does not read as a number, such as a row caption, is written as it stands.
        if (ReadSystemNumber(cell, value))
            out.append(QString::number(static_cast<double>(static_cast<float>(value)), 'f', 3));
        else
            out.append(cell);
    }
    return out.join(QLatin1Char(','));
}

// Reads a grid count from the record and accepts only a whole number from 2 to maximum;
// surrounding blanks are ignored. Anything else ends the load with a message naming the label and
// the text.
int readCount(const QString& fileName, const TSystemInfo& record, TSystemInfo::TLabel label, int maximum)
{
    const QString text = record.Value(label);
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    if (!ok)
        failLoad(fileName, TxtIsNotAWholeNumber().arg(record.Label(label), text));
    if (count < kMinRawExtent || count > maximum)
        failLoad(fileName, TxtIsItMustBeFromTo().arg(record.Label(label), QString::number(count),
                                                   QString::number(kMinRawExtent), QString::number(maximum)));
    return count;
}

// The layout file's blocks of one kind, by id.
using LayoutSlots = std::array<std::unique_ptr<KTCellBlockBase>, kLayoutSlots>;

// Moves the filled slots into blocks in ascending id order and leaves every slot empty; ids that
// were never used leave no gap in blocks.
void moveInIdOrder(LayoutSlots& slots, std::vector<std::unique_ptr<KTCellBlockBase>>& blocks)
{
    for (auto& block : slots) {
        if (block)
            blocks.push_back(std::move(block));
    }
}

// The well tokens of a layout line, each "name>id>occurrence".
class LayoutLine
{
public:
    // Keeps references to the file name and the line, so it must not outlive them; the reader
    // makes one per row inside its loop.
    LayoutLine(const QString& fileName, const QString& line, int row) : m_fileName(fileName), m_line(line), m_row(row)
    {
    }

    // False at the end of the line.
    bool Next(QString& name, int& id)
    {
        while (m_pos < m_line.size() && m_line.at(m_pos) == QLatin1Char(' '))
            ++m_pos;
        if (m_pos >= m_line.size())
            return false;
        // Every token counts as a column, '%' blanks included, so Column is the token's plate
        // column counted from 1; a thirteenth token fails.
        if (++m_column > kPlateColumns)
            fail(TxtAPlateRowHasNoMoreThanWells().arg(kPlateColumns));
        name = upTo(QLatin1Char('>'));
        const QString idText = upTo(QLatin1Char('>'));
        bool ok = false;
        id = idText.toInt(&ok);
        if (!ok || id < 0 || id >= kLayoutSlots)
            fail(TxtTheBlockIdIsNotANumberFrom0To100().arg(idText));
        // The occurrence number after the second '>' is not read; the position only moves on to
        // the blank that ends the token.
        while (m_pos < m_line.size() && m_line.at(m_pos) != QLatin1Char(' '))
            ++m_pos;
        return true;
    }

    int Column() const { return m_column; }

private:
    // Returns the text from the position up to the next mark and moves past that mark; a line with
    // no further mark fails.
    QString upTo(QChar mark)
    {
        const qsizetype end = m_line.indexOf(mark, m_pos);
        if (end < 0)
            fail(TxtTheWellLacksItsMarks());
        const QString part = m_line.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return part;
    }

    [[noreturn]] void fail(const QString& problem) const
    {
        failLoad(m_fileName, TxtPlateRowColumn().arg(QString::number(m_row), QString::number(m_column), problem));
    }

    const QString& m_fileName;
    const QString& m_line;
    const int m_row;
    qsizetype m_pos = 0;
    int m_column = 0;
};
}

// The file is built completely in memory and written in one call at the end. Blocks of lines: the
// "cc" line, the label and value lines of RunDate to Operator and of Intercept to IdPrefix, the QC
// caption twice, one line per standard, then the raw data grid and the results grid, each after a
// blank line, a caption and its marker.
bool WriteRunFile(const QString& fileName, const TSystemInfo& record)
{
    using L = TSystemInfo;
    TWideLineList file;
    QStringList& lines = file.Lines;
    lines << QStringLiteral("cc ") + QString::number(record.Data ? int(record.Data->CriteriaType()) : -1)
          << QuotedList(labelsAndValues(record, L::RunDate, L::Operator, false))
          << QuotedList(labelsAndValues(record, L::RunDate, L::Operator, true))
          << QuotedList(labelsAndValues(record, L::Intercept, L::IdPrefix, false))
          << QuotedList(labelsAndValues(record, L::Intercept, L::IdPrefix, true));
    const QString qcCaption = record.Value(TSystemInfo::QcCaptionKey());
    lines << qcCaption << qcCaption << QStringLiteral("Std Concentrations") << kStdConcsMarker;
    if (record.Data) {
        for (const KTCellBlockBase* standard : record.Data->Standards()) {
            QStringList values;
            for (const TWellValue& value : standard->Values)
                values.append(QString::number(value.Value, 'g', QLocale::FloatingPointShortest));
            lines << values.join(QStringLiteral(", "));
        }
    }
    lines << QString() << TxtRawData() << kDataGridMarker;
    for (const QStringList& row : record.RawGrid)
        lines << runFileRow(row);
    lines << QString() << QStringLiteral("Results Data") << kResultsMarker;
    for (const QStringList& row : record.ResultGrid)
        lines << runFileRow(row);
    file.SaveToFile(fileName);
    return true;
}

std::unique_ptr<TSystemInfo> ReadRunFile(const QString& fileName)
{
    auto record = std::make_unique<TSystemInfo>();
    TWideLineList file;
    file.LoadFromFile(fileName, TxtRunTextFile());
    const QStringList& lines = file.Lines;
    int at = 0;
    // A first line whose first token is "cc" supplies the type code and is skipped; the code is
    // empty when the token stands alone. Without that line the label lines start at the first
    // line.
    if (!lines.isEmpty()) {
        const QStringList tokens = lines.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!tokens.isEmpty() && tokens.first() == QLatin1String("cc")) {
            record->CalcTypeCode = tokens.value(1);
            ++at;
        }
    }
    // Two pairs of a label line and a value line.
    for (int pair = 0; pair < 2; ++pair, at += 2) {
        // Missing lines read as empty, and a label without a value gets an empty value, so a short
        // header still reaches the grid search.
        const QStringList labels = SplitCommaText(lines.value(at));
        const QStringList values = SplitCommaText(lines.value(at + 1));
        for (int i = 0; i < labels.size(); ++i)
            record->SetValue(labels.at(i), values.value(i));
    }
    while (at < lines.size() && lines.at(at) != kDataGridMarker)
        ++at;
    if (at >= lines.size())
        failLoad(fileName, TxtItHasNoLineSoItHoldsNoRawData().arg(kDataGridMarker));
    at += 2; // the marker and the grid's header row
    const int rows = readCount(fileName, *record, TSystemInfo::RawDataRows, TBronticaData::kRawRows);
    // The header column is not stored: 13 Raw Data Cols give 12 cells per row, and 9 Raw Data Rows
    // give 8 grid rows.
    const int cells = readCount(fileName, *record, TSystemInfo::RawDataCols, TBronticaData::kRawColumns) - 1;
    record->RawGrid = TStringGridData(rows - 1, QStringList(cells));
    // Reading stops after the last grid row, at the end of the file or at the first empty line;
    // rows that are not reached keep empty cells.
    for (int r = 0; r < rows - 1 && at < lines.size() && !lines.at(at).isEmpty(); ++r, ++at) {
        // Item 0 is the row caption.
        const QStringList items = SplitCommaText(lines.at(at));
        if (items.size() - 1 > cells)
            failLoad(fileName, TxtRawDataRowHoldsValues().arg(QString::number(r + 1), QString::number(items.size() - 1),
                                                                record->Label(TSystemInfo::RawDataCols),
                                                                QString::number(cells)));
        for (int c = 0; c + 1 < items.size(); ++c)
            record->RawGrid[r][c] = c + 1 < cells ? items.at(c + 1) + QLatin1Char('\t') : items.at(c + 1);
    }
    return record;
}

void WriteRunFormatFile(const QString& fileName, const TBronticaData& data, int columnCount, int rowCount)
{
    TWideLineList file;
    QHash<QString, int> occurrences;
    int blankWells = 0;
    for (int row = 1; row < rowCount; ++row) {
        QString line;
        for (int col = 1; col < columnCount; ++col) {
            const KTCellBlockBase* block = data.FindBlockAt(KTCellBlockElm(col, row));
            if (!block) {
                // Blank wells are numbered across the whole file, not per row.
                line += QStringLiteral("%BLANK>0>") + QString::number(blankWells++) + QLatin1Char(' ');
                continue;
            }
            // The "^" is part of the key, so a standard and a subject with the same name are
            // counted separately.
            const QString key = (data.Standards().Holds(block) ? QStringLiteral("^") : QString()) + block->Name;
            // Example: a name already written twice gets 3. Once 101 names are known, each further
            // new name is written with 100 and is not recorded.
            int occurrence = kLayoutSlots - 1; // when every slot is taken by other names
            const auto known = occurrences.find(key);
            if (known != occurrences.end())
                occurrence = ++known.value();
            else if (occurrences.size() < kLayoutSlots)
                occurrence = occurrences[key] = 1;
            line += key + QLatin1Char('>') + QString::number(block->Id) + QLatin1Char('>') + QString::number(occurrence)
                + QLatin1Char(' ');
        }
        file.Lines << line;
    }
    file.SaveToFile(fileName);
}

int ReadRunFormatFile(const QString& fileName, TBlockLayout& layout, QStringList& columnCaptions,
                      QStringList& rowCaptions)
{
    TWideLineList file;
    file.LoadFromFile(fileName, TxtLayoutFile());
    const QStringList& lines = file.Lines;
    QStringList columns;
    QStringList rows;
    int at = 0;
    // Captions end at the first line whose first token is neither "V" nor "H"; an empty line also
    // ends them.
    for (; at < lines.size(); ++at) {
        const QStringList tokens = lines.at(at).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.isEmpty() || (tokens.first() != QLatin1String("V") && tokens.first() != QLatin1String("H")))
            break;
        (tokens.first() == QLatin1String("V") ? columns : rows) << tokens.mid(1);
    }
    if (columns.size() > kPlateColumns || rows.size() > kPlateRows)
        failLoad(fileName, TxtItHasColumnAndRowCaptions()
                               .arg(columns.size())
                               .arg(rows.size())
                               .arg(kPlateColumns)
                               .arg(kPlateRows));
    LayoutSlots standards;
    LayoutSlots subjects;
    TBlockLayout result;
    int row = 0;
    for (; at < lines.size(); ++at) {
        // Blank lines are skipped and not counted, so row numbers run over the non-empty lines
        // only.
        if (lines.at(at).trimmed().isEmpty())
            continue;
        if (++row > kPlateRows)
            failLoad(fileName, TxtItHasMoreThanTheRowsOfAPlate().arg(kPlateRows));
        LayoutLine line(fileName, lines.at(at), row);
        QString name;
        int id = 0;
        while (line.Next(name, id)) {
            // Blank-well tokens are dropped here but have already advanced the column.
            if (name.startsWith(QLatin1Char('%')))
                continue;
            const bool standard = name.startsWith(QLatin1Char('^'));
            // A block is looked up by kind and id. The first token with an id names the block, and
            // later tokens with that id add wells whatever name they carry.
            std::unique_ptr<KTCellBlockBase>& block = (standard ? standards : subjects)[id];
            if (!block) {
                block = std::make_unique<KTCellBlockRect>();
                block->SetName(standard ? name.mid(1) : name, standard);
            }
            block->AddPoint(KTCellBlockElm(line.Column(), row));
            result.Columns = std::max(result.Columns, line.Column());
            result.Rows = std::max(result.Rows, row);
        }
    }
    // The layout and the captions are changed only after every line has passed, so a failed load
    // leaves them as they were. The captions are appended to what the lists already hold.
    moveInIdOrder(standards, result.Standards);
    moveInIdOrder(subjects, result.Subjects);
    layout = std::move(result);
    columnCaptions << columns;
    rowCaptions << rows;
    // 0 when the file holds no block.
    return layout.Columns;
}

void InstallLayoutFileReader()
{
    TBronticaData::SetLayoutFileReader(&ReadRunFormatFile);
}
