#include "TRunFileReader.h"

#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CommaText.h"
#include "NumberText.h"
#include "PlateNumberText.h"
#include "SystemLocale.h"
#include "TBronticaData.h"
#include "TSystemInfo.h"

#include <QHash>

#include <memory>

namespace {
const QString kGeneralSection = QStringLiteral("GeneralInfo");
// The default of a key whose absence must be told from an empty value.
const QString kMissing = QStringLiteral("ERRORREADINGKEY");
// The raw data are always the plate's 8 rows below the header row, and 1 to
// 12 plate columns beside the header column.
constexpr int kDataRows = TBronticaData::kRawRows;
constexpr int kMinDataCols = 2;
constexpr int kMaxDataCols = TBronticaData::kRawColumns;
constexpr int kFirstLoneWellType = 2;

[[noreturn]] void fail(const QString& problem)
{
    throw BronticaError(problem);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Sections of INI-like lines: a section runs from its "[name]" line to the
// next line that starts with "["; the first section of a name counts, and in
// it the first line whose text before its first "=" is the key.
class SectionIndex
{
public:
    explicit SectionIndex(const QStringList& lines) : m_lines(lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            if (line.size() >= 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                const QString name = line.mid(1, line.size() - 2);
                if (!m_headers.contains(name))
                    m_headers.insert(name, i);
            }
        }
    }

    bool HasSection(const QString& section) const { return m_headers.contains(section); }

    // The value, or defaultValue when the section or the key is missing.
    QString Value(const QString& section, const QString& key, const QString& defaultValue) const
    {
        const auto header = m_headers.constFind(section);
        if (header == m_headers.constEnd())
            return defaultValue;
        for (int i = header.value() + 1; i < m_lines.size(); ++i) {
            const QString& line = m_lines.at(i);
            if (line.startsWith(QLatin1Char('[')))
                break;
            const qsizetype at = line.indexOf(QLatin1Char('='));
            if (at == key.size() && QStringView(line).left(at) == key)
                return line.mid(at + 1);
        }
        return defaultValue;
    }

private:
    const QStringList& m_lines;
    // The first header line of each section name.
    QHash<QString, int> m_headers;
};

class Reader
{
public:
    Reader(const QStringList& lines, const TRunFileReader::TOptions& options)
        : m_index(lines), m_options(options), m_readerSeparator(SystemLocale::decimalSeparator())
    {
    }

    TRunFileContent Read()
    {
        readGeneral();
        const int wells = plateWells();
        m_owners.assign(static_cast<std::size_t>(wells), -1);
        for (int k = 0;; ++k) {
            const QString section = QStringLiteral("Cell") + QString::number(k);
            const QString type = m_index.Value(section, QStringLiteral("BlockType"), QString());
            if (type.isEmpty())
                break;
            // Every section holds a well of its own.
            if (k == wells)
                fail(damaged(QStringLiteral("it has more cell sections than the %1 wells of its plate").arg(wells)));
            m_cell = k;
            m_point = -1;
            m_content.Sections.push_back(readSection(section, readInt(type, "BlockType")));
        }
        m_cell = -1;
        if (m_options.DataFile)
            checkEveryWellRead();
        return std::move(m_content);
    }

private:
    void readGeneral()
    {
        if (!m_index.HasSection(kGeneralSection))
            fail(QStringLiteral("it has no [GeneralInfo] section, so it is no format or data file."));
        const QString curve = m_index.Value(kGeneralSection, QStringLiteral("CurveType"), kMissing);
        m_content.CurveType =
            curve == kMissing ? m_options.DefaultCurveType : readInt(curve, "CurveType");
        if (m_content.CurveType != 0 && m_content.CurveType != 1)
            fail(QStringLiteral("CurveType is %1; it must be 0 (four standards) or 1 (eight standards).")
                     .arg(m_content.CurveType));
        m_stdTiles = MakeStdPanelList(m_content.CurveType);
        if (m_options.DataFile)
            readRunDetails();
    }

    void readRunDetails()
    {
        const auto value = [this](const char* key) { return m_index.Value(kGeneralSection, QLatin1String(key), QString()); };
        m_content.RunDate = value("RunDate");
        m_content.RunNumber = value("RunNumber");
        m_content.KitBatchNumber = value("KitBatchNumber");
        m_content.Operator = value("Operator");
        m_content.DataRows = value("DataRows");
        m_content.DataCols = value("DataCols");
        const QString decimal = value("DecimalSeperator");
        const QString date = value("DateSeperator");
        m_content.DecimalSeparator = decimal.isEmpty() ? QLatin1Char(' ') : decimal.at(0);
        m_content.DateSeparator = date.isEmpty() ? QLatin1Char(' ') : date.at(0);

        if (m_content.DataRows.isEmpty() || m_content.DataCols.isEmpty())
            fail(QStringLiteral("it has no DataRows or DataCols, so it holds no raw data (is it a format file?)."));
        m_content.RowCount = readInt(m_content.DataRows, "DataRows");
        m_content.ColCount = readInt(m_content.DataCols, "DataCols");
        if (m_content.RowCount != kDataRows)
            fail(QStringLiteral("DataRows is %1; the raw data of a plate are its 8 rows and the header row (9).")
                     .arg(m_content.RowCount));
        if (m_content.ColCount < kMinDataCols || m_content.ColCount > kMaxDataCols)
            fail(QStringLiteral("DataCols is %1; it must be 2 to 13 (plate columns and the header column).")
                     .arg(m_content.ColCount));
        readRunDate();
    }

    void readRunDate()
    {
        const QString written = m_content.RunDate;
        try {
            if (m_content.DateSeparator != QLatin1Char(' '))
                m_content.RunDate = ConvertFileDate(written, m_content.DateSeparator);
            TSystemInfo::ReadUserDate(m_content.RunDate);
        } catch (const EConvertError&) {
            fail(QStringLiteral("RunDate %1 is not a date (day, month, year joined by %2).")
                     .arg(quoted(written),
                          quoted(m_content.DateSeparator == QLatin1Char(' ') ? SystemLocale::dateSeparator()
                                                                             : m_content.DateSeparator)));
        }
    }

    TRunFileSection readSection(const QString& section, int type)
    {
        TRunFileSection result;
        if (type >= kFirstLoneWellType) {
            result.Kind = TRunFileSection::LoneWell;
            result.Wells.push_back(readPoint(pointText(section, 0), 0, nullptr));
            return result;
        }
        result.Kind = type == 1 ? TRunFileSection::Standard : TRunFileSection::Subject;
        result.Id = m_index.Value(section, QStringLiteral("ID"), QStringLiteral("0"));
        const TBRBlockPanelList* tiles = m_stdTiles.get();
        if (result.Kind == TRunFileSection::Subject) {
            result.CriteriaType =
                readInt(m_index.Value(section, QStringLiteral("CriteriaType"), QStringLiteral("0")), "CriteriaType");
            if (!m_options.HasEdition(result.CriteriaType))
                fail(QStringLiteral("%1 has criteria type %2, for which this program has no edition.")
                         .arg(where())
                         .arg(result.CriteriaType));
            result.FixedId = readInt(m_index.Value(section, QStringLiteral("FixedID"), QStringLiteral("0")), "FixedID");
            tiles = GetListForCriteriaType(result.CriteriaType);
        }
        // As many wells as the block's kind has tiles; a block may hold fewer.
        for (int i = 0; i < tiles->Count(); ++i) {
            const QString text = pointText(section, i);
            if (text.isEmpty()) {
                if (i == 0)
                    fail(QStringLiteral("%1 is a block without wells (it has no Point0).").arg(where()));
                break;
            }
            result.Wells.push_back(readPoint(text, i, tiles));
        }
        m_point = -1;
        if (m_options.Strict && !pointText(section, tiles->Count()).isEmpty())
            fail(QStringLiteral("%1 has more wells than the %2 tiles of its kind.").arg(where()).arg(tiles->Count()));
        return result;
    }

    QString pointText(const QString& section, int i) const
    {
        return m_index.Value(section, QStringLiteral("Point") + QString::number(i), QString());
    }

    // Point i of the section; tiles: the block's tile list, null for a well
    // in no block.
    TRunFileWell readPoint(const QString& text, int i, const TBRBlockPanelList* tiles)
    {
        m_point = i;
        const QStringList items =
            text.contains(QLatin1Char('|')) ? text.split(QLatin1Char('|')) : SplitCommaText(text);
        if (items.size() < 4)
            fail(QStringLiteral("%1 %2 is not column|row|tile|value.").arg(where(), quoted(text)));
        TRunFileWell well;
        well.Col = readInt(items.at(0), "column");
        well.Row = readInt(items.at(1), "row");
        if (well.Col < 1 || well.Col >= m_content.ColCount || well.Row < 1 || well.Row >= m_content.RowCount)
            fail(QStringLiteral("%1 lies at column %2, row %3, outside the grid of %4 columns and %5 rows.")
                     .arg(where())
                     .arg(well.Col)
                     .arg(well.Row)
                     .arg(m_content.ColCount - 1)
                     .arg(m_content.RowCount - 1));
        if (tiles) {
            well.PanelId = readInt(items.at(2), "tile");
            if (!tiles->FindBlockByID(well.PanelId))
                fail(QStringLiteral("%1 names tile %2, which %3 has not.")
                         .arg(where())
                         .arg(well.PanelId)
                         .arg(tileListName(*tiles)));
        }
        claimWell(well, tiles != nullptr);
        well.Text = items.at(3);
        if (m_options.DataFile)
            well.Text = convertedText(well.Text, tiles != nullptr);
        return well;
    }

    // The wells of the plate: its columns times its rows, headers excluded.
    int plateWells() const { return (m_content.ColCount - 1) * (m_content.RowCount - 1); }

    std::size_t wellIndex(int col, int row) const
    {
        return static_cast<std::size_t>((col - 1) * (m_content.RowCount - 1) + (row - 1));
    }

    // A data file gives every well of its plate one value: a well read a
    // second time, by a block or as a lone well, is a fault. In a format no
    // well belongs to two blocks (nor twice to one).
    void claimWell(const TRunFileWell& well, bool blockWell)
    {
        if (!m_options.DataFile && !blockWell)
            return;
        int& owner = m_owners[wellIndex(well.Col, well.Row)];
        if (owner >= 0)
            fail(damaged(QStringLiteral("%1 names the well at column %2, row %3 a second time (it is in [Cell%4] already)")
                             .arg(where())
                             .arg(well.Col)
                             .arg(well.Row)
                             .arg(owner)));
        owner = m_cell;
    }

    // The first well, column by column, that no section gave a value.
    void checkEveryWellRead() const
    {
        for (int col = 1; col < m_content.ColCount; ++col) {
            for (int row = 1; row < m_content.RowCount; ++row) {
                if (m_owners[wellIndex(col, row)] < 0)
                    fail(damaged(QStringLiteral("the well at column %1, row %2 is in none of its cell sections "
                                                "(it may have been cut short)")
                                     .arg(col)
                                     .arg(row)));
            }
        }
    }

    // A load names what it refuses as damage; the check of a file just
    // written states the fault alone.
    QString damaged(const QString& fault) const
    {
        const QString sentence = fault + QLatin1Char('.');
        return m_options.Strict ? sentence : QStringLiteral("the file is damaged: ") + sentence;
    }

    QString tileListName(const TBRBlockPanelList& tiles) const
    {
        if (&tiles == m_stdTiles.get())
            return m_content.CurveType == 0 ? QStringLiteral("the 4-point standard curve")
                                            : QStringLiteral("the 8-point standard curve");
        return QStringLiteral("criteria type %1").arg(tiles.CriteriaType);
    }

    // A well's text in this computer's number format: the recorded decimal
    // separator of a block well's text becomes this computer's; a well in no
    // block is converted only when its text is a number. The text must not
    // hold what the raw data parse cuts values at.
    QString convertedText(QString text, bool blockWell) const
    {
        const QChar fileSeparator = m_content.DecimalSeparator;
        if (fileSeparator != QLatin1Char(' ') && fileSeparator != m_readerSeparator) {
            double value = 0.0;
            if (blockWell || ReadNumberText(text, fileSeparator, value))
                text.replace(fileSeparator, m_readerSeparator);
        }
        const bool commaCuts = m_readerSeparator != QLatin1Char(',');
        if (text.contains(QLatin1Char('\t')) || (commaCuts && text.contains(QLatin1Char(','))))
            fail(QStringLiteral("%1 holds the text %2, which this computer's number format would cut at its comma "
                                "or tab.")
                     .arg(where(), quoted(text)));
        return text;
    }

    SectionIndex m_index;
    const TRunFileReader::TOptions& m_options;
    const QChar m_readerSeparator;
    // The place of a fault: the cell section and point being read (none
    // while reading the general section) and what of it.
    QString where(const char* what = nullptr) const
    {
        QString place;
        if (m_cell >= 0)
            place = QStringLiteral("[Cell%1]").arg(m_cell);
        if (m_point >= 0)
            place += QStringLiteral(" Point%1").arg(m_point);
        if (what)
            place += (place.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1String(what);
        return place;
    }

    int readInt(const QString& text, const char* what) const
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            fail(QStringLiteral("%1 %2 is not a whole number.").arg(where(what), quoted(text)));
        return value;
    }

    TRunFileContent m_content;
    // The section that gave each well (column by column) its value; -1 for
    // none yet.
    std::vector<int> m_owners;
    std::unique_ptr<TBRBlockPanelList> m_stdTiles;
    int m_cell = -1;
    int m_point = -1;
};
}

TRunFileContent TRunFileReader::Read(const QStringList& lines, const TOptions& options)
{
    return Reader(lines, options).Read();
}
