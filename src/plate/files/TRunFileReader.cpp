#include "TRunFileReader.h"

#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "CommaText.h"
#include "NumberText.h"
#include "PlateNumberText.h"
#include "PlateWellName.h"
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
                fail(damaged(TxtItHasMoreCellSectionsThanTheWells().arg(wells)));
            m_cell = k;
            m_point = -1;
            m_content.Sections.push_back(readSection(section, readInt(type, QStringLiteral("BlockType"))));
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
            fail(TxtItHasNoGeneralInfoSection());
        const QString curve = m_index.Value(kGeneralSection, QStringLiteral("CurveType"), kMissing);
        m_content.CurveType =
            curve == kMissing ? m_options.DefaultCurveType : readInt(curve, QStringLiteral("CurveType"));
        if (m_content.CurveType != 0 && m_content.CurveType != 1)
            fail(TxtCurveTypeIsItMustBe0Or1().arg(m_content.CurveType));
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
            fail(TxtItHasNoDataRowsOrDataCols());
        m_content.RowCount = readInt(m_content.DataRows, QStringLiteral("DataRows"));
        m_content.ColCount = readInt(m_content.DataCols, QStringLiteral("DataCols"));
        if (m_content.RowCount != kDataRows)
            fail(TxtDataRowsIsTheRawDataOfAPlate().arg(m_content.RowCount));
        if (m_content.ColCount < kMinDataCols || m_content.ColCount > kMaxDataCols)
            fail(TxtDataColsIsItMustBe2To13().arg(m_content.ColCount));
        readRunDate();
    }

    // The run date in the user's format. A file that records no date
    // separator keeps a date the user's format reads as written; another is
    // read with the separator its text uses (day, month and year, as every
    // data file writes them).
    void readRunDate()
    {
        const QString written = m_content.RunDate;
        try {
            QChar separator = m_content.DateSeparator;
            if (separator == QLatin1Char(' ') && !isUserDate(written))
                separator = writtenDateSeparator(written);
            if (separator != QLatin1Char(' '))
                m_content.RunDate = ConvertFileDate(written, separator);
            TSystemInfo::ReadUserDate(m_content.RunDate);
        } catch (const EConvertError&) {
            fail(TxtRunDateIsNotADate().arg(written, m_content.DateSeparator == QLatin1Char(' ')
                                                      ? SystemLocale::dateSeparator()
                                                      : QString(m_content.DateSeparator)));
        }
    }

    static bool isUserDate(const QString& text)
    {
        try {
            TSystemInfo::ReadUserDate(text);
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    }

    // The first character of the date that is no digit; a blank when none.
    static QChar writtenDateSeparator(const QString& text)
    {
        for (const QChar c : text.trimmed()) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return c;
        }
        return QLatin1Char(' ');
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
                readInt(m_index.Value(section, QStringLiteral("CriteriaType"), QStringLiteral("0")),
                        QStringLiteral("CriteriaType"));
            if (!m_options.HasEdition(result.CriteriaType))
                fail(TxtHasCriteriaTypeWithNoEdition().arg(where(), QString::number(result.CriteriaType)));
            result.FixedId = readInt(m_index.Value(section, QStringLiteral("FixedID"), QStringLiteral("0")),
                                     QStringLiteral("FixedID"));
            tiles = GetListForCriteriaType(result.CriteriaType);
        }
        // As many wells as the block's kind has tiles; a block may hold fewer.
        for (int i = 0; i < tiles->Count(); ++i) {
            const QString text = pointText(section, i);
            if (text.isEmpty()) {
                if (i == 0)
                    fail(TxtIsABlockWithoutWells().arg(where()));
                break;
            }
            result.Wells.push_back(readPoint(text, i, tiles));
        }
        m_point = -1;
        if (m_options.Strict && !pointText(section, tiles->Count()).isEmpty())
            fail(TxtHasMoreWellsThanTheTilesOfItsKind().arg(where(), QString::number(tiles->Count())));
        return result;
    }

    QString pointText(const QString& section, int i) const
    {
        return m_index.Value(section, QStringLiteral("Point") + QString::number(i), QString());
    }

    // The items of a point: column, row, tile and the well's text. The
    // writer puts the text after the third "|" as it is, so all that follows
    // it is the text, a "|" in it included.
    static QStringList pointItems(const QString& text)
    {
        if (!text.contains(QLatin1Char('|')))
            return SplitCommaText(text);
        QStringList items = text.split(QLatin1Char('|'));
        if (items.size() > 4) {
            const QString value = items.mid(3).join(QLatin1Char('|'));
            items.erase(items.begin() + 3, items.end());
            items.append(value);
        }
        return items;
    }

    // Point i of the section; tiles: the block's tile list, null for a well
    // in no block.
    TRunFileWell readPoint(const QString& text, int i, const TBRBlockPanelList* tiles)
    {
        m_point = i;
        const QStringList items = pointItems(text);
        if (items.size() < 4)
            fail(TxtIsNotColumnRowTileValue().arg(where(), text));
        TRunFileWell well;
        well.Col = readInt(items.at(0), TxtColumnWord());
        well.Row = readInt(items.at(1), TxtRowWord());
        if (well.Col < 1 || well.Col >= m_content.ColCount || well.Row < 1 || well.Row >= m_content.RowCount)
            fail(TxtLiesOutsideTheGrid().arg(where(), QString::number(well.Col), QString::number(well.Row),
                                                QString::number(m_content.ColCount - 1),
                                                QString::number(m_content.RowCount - 1)));
        if (tiles) {
            well.PanelId = readInt(items.at(2), TxtTileWord());
            if (!tiles->FindBlockByID(well.PanelId))
                fail(TxtNamesTileWhichHasNot().arg(where(), QString::number(well.PanelId), tileListName(*tiles)));
        }
        claimWell(well, tiles != nullptr);
        well.Text = items.at(3);
        if (m_options.DataFile)
            well.Text = convertedText(well.Text, well);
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
            fail(damaged(TxtNamesTheWellASecondTime().arg(where(), QString::number(well.Col), QString::number(well.Row),
                                                         QString::number(owner))));
        owner = m_cell;
    }

    // The first well, column by column, that no section gave a value.
    void checkEveryWellRead() const
    {
        for (int col = 1; col < m_content.ColCount; ++col) {
            for (int row = 1; row < m_content.RowCount; ++row) {
                if (m_owners[wellIndex(col, row)] < 0)
                    fail(damaged(TxtTheWellIsInNoneOfItsCellSections().arg(col).arg(row)));
            }
        }
    }

    // A load names what it refuses as damage; the check of a file just
    // written states the fault alone.
    QString damaged(const QString& fault) const
    {
        const QString sentence = fault + QLatin1Char('.');
        return m_options.Strict ? sentence : TxtTheFileIsDamaged().arg(sentence);
    }

    QString tileListName(const TBRBlockPanelList& tiles) const
    {
        if (&tiles == m_stdTiles.get())
            return m_content.CurveType == 0 ? TxtThe4PointStandardCurve() : TxtThe8PointStandardCurve();
        return TxtCriteriaType().arg(tiles.CriteriaType);
    }

    // A well's text in this computer's number format: a number written with
    // the decimal separator the file records takes this computer's. A number
    // the recorded separator does not read (the file records none, or one
    // its values do not use) is read with the separator its text uses, so
    // that the wells, the raw data and a save hold the same number. A text
    // that is no number stays as written, in a block or not: the raw data
    // take each well's text whole, so its commas cut nothing. A tab is
    // refused: the exports and the raw data read it as the end of a well.
    // The refusal names the well as the plate grid shows it, where the user
    // can find it.
    QString convertedText(QString text, const TRunFileWell& well) const
    {
        const QChar fileSeparator = m_content.DecimalSeparator;
        double value = 0.0;
        if (fileSeparator != QLatin1Char(' ') && fileSeparator != m_readerSeparator
            && ReadNumberText(text, fileSeparator, value))
            text.replace(fileSeparator, m_readerSeparator);
        text = NumberTextWithSeparator(text, m_readerSeparator);
        if (text.contains(QLatin1Char('\t')))
            fail(TxtTheWellHoldsTheTextWhoseTabWouldSplit().arg(PlateWellName(well.Col, well.Row), text));
        return text;
    }

    SectionIndex m_index;
    const TRunFileReader::TOptions& m_options;
    const QChar m_readerSeparator;
    // The place of a fault: the cell section and point being read (none
    // while reading the general section) and what of it.
    QString where(const QString& what = QString()) const
    {
        QString place;
        if (m_cell >= 0)
            place = QStringLiteral("[Cell%1]").arg(m_cell);
        if (m_point >= 0)
            place += QStringLiteral(" Point%1").arg(m_point);
        if (!what.isEmpty())
            place += (place.isEmpty() ? QString() : QStringLiteral(" ")) + what;
        return place;
    }

    int readInt(const QString& text, const QString& what) const
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            fail(TxtIsNotAWholeNumber().arg(where(what), text));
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
