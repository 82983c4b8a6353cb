// The run's files without a window: data files and format files written to
// and read from a temporary folder, and the names proposed for them.
#include "BlockCounters.h"
#include "BronticaError.h"
#include "CalcCurveFixture.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "FormatEditing.h"
#include "KTCellBlockBase.h"
#include "PlateEntry.h"
#include "RunFileNames.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "TBronticaCombinedData.h"
#include "TStdPanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

using Cells = QList<QStringList>;

// Each block as its name and its wells, standards first.
QStringList blocksOf(TBronticaCombinedData& data)
{
    QStringList blocks;
    for (const KTCells* list : {&data.Standards(), &data.Samples()}) {
        for (const KTCellBlockBase* block : *list) {
            QString text = block->Name + QLatin1Char(':');
            for (const KTCellBlockElm& well : block->GetPoints())
                text += QStringLiteral(" %1/%2").arg(well.Col).arg(well.Row);
            blocks.append(text);
        }
    }
    return blocks;
}

// Everything a user sees of a run, to tell whether it changed.
struct RunPicture
{
    RunDetails Details;
    Cells Plate;
    QStringList Blocks;
    Cells Standards;
    Cells Results;
    QStringList Figures;
    int CurveType = 0;

    static RunPicture Of(RunSession& session)
    {
        return {session.Details(),
                CellsOf(session.PlateGrid()),
                blocksOf(session.Data()),
                CellsOf(session.StandardsTable()),
                CellsOf(session.SubjectResults()),
                {session.SlopeText, session.InterceptText, session.CorrelationText, session.RegressionResult,
                 session.Verdict, session.ResultFootnote},
                session.Data().CurveType()};
    }
    void ExpectSame(const RunPicture& other) const
    {
        EXPECT_EQ(Details, other.Details);
        EXPECT_EQ(Plate, other.Plate);
        EXPECT_EQ(Blocks, other.Blocks);
        EXPECT_EQ(Standards, other.Standards);
        EXPECT_EQ(Results, other.Results);
        EXPECT_EQ(Figures, other.Figures);
        EXPECT_EQ(CurveType, other.CurveType);
    }
};

class RunFilesTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        // Blocks show their labels, as the main window sets at its start.
        SetBlockLabelMode(1);
        SessionFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    void TypeDetails(const QString& runNumber, const QString& batch, const QString& operatorName)
    {
        session->SetDetails({QDate(2026, 12, 5), runNumber, batch, operatorName});
    }

    // Run details typed, the fixture's plate pasted, the default format
    // laid and the curve calculated.
    void CalculatedRun()
    {
        TypeDetails(QStringLiteral("R-17"), QStringLiteral("KB 4402"), QStringLiteral("Anna"));
        PastePlate(*session, CalcCurveFixture::PlateText());
        ASSERT_TRUE(session->ChooseFormat());
        ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
        session->CalcCurve();
        ASSERT_FALSE(session->DataSaved);
    }

    void ExpectRefusedUnchanged(const QString& fileName, const QString& reasonPart,
                                const QString& start = QStringLiteral("Cannot load \""))
    {
        const RunPicture before = RunPicture::Of(*session);
        const bool savedBefore = session->DataSaved;
        try {
            session->LoadDataFile(fileName);
            FAIL() << "loaded " << fileName.toStdString();
        } catch (const BronticaError& error) {
            EXPECT_TRUE(error.message().startsWith(start + fileName)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(reasonPart)) << error.message().toStdString();
        }
        RunPicture::Of(*session).ExpectSame(before);
        EXPECT_EQ(savedBefore, bool(session->DataSaved));
        EXPECT_TRUE(Errors.isEmpty());
    }

    QTemporaryDir folder;
};

TEST_F(RunFilesTest, SavedRunComesBackWholeAndCalculatesTheSame)
{
    CalculatedRun();
    const RunPicture before = RunPicture::Of(*session);
    const QString file = PathOf(QStringLiteral("run.tdf"));
    session->SaveDataFile(file);
    EXPECT_TRUE(session->DataSaved);

    session->Data().ClearRawData();
    session->ClearResults(true, true);
    session->SetCurveType(1);
    ASSERT_TRUE(session->Data().Samples().Count() == 0);

    session->LoadDataFile(file);
    EXPECT_TRUE(session->DataSaved);
    EXPECT_EQ(before.Details, session->Details());
    EXPECT_EQ(before.Plate, CellsOf(session->PlateGrid()));
    EXPECT_EQ(before.Blocks, blocksOf(session->Data()));
    EXPECT_TRUE(session->Commands().Calculate);
    session->CalcCurve();
    RunPicture::Of(*session).ExpectSame(before);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(RunFilesTest, PlateOfFourDecimalsComesBackAsItWas)
{
    TypeDetails(QStringLiteral("R-17"), QStringLiteral("KB 4402"), QStringLiteral("Anna"));
    PastePlate(*session, ReaderPlateText());
    ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
    const RunPicture before = RunPicture::Of(*session);
    const QString file = PathOf(QStringLiteral("run.tdf"));
    session->SaveDataFile(file);
    session->ClearResults(true, true);
    session->LoadDataFile(file);
    RunPicture::Of(*session).ExpectSame(before);
}

// A data file of a long name, up to the longest the file system takes, is
// saved, saved over and loaded back.
TEST_F(RunFilesTest, LongNamesAreSavedAndLoadedBack)
{
    CalculatedRun();
    const RunPicture before = RunPicture::Of(*session);
    const QString e = QStringLiteral("\u00e9");
    for (const QString& name : {QString(196, QLatin1Char('a')), QString(236, QLatin1Char('b')),
                                QString(246, QLatin1Char('c')), QString(251, QLatin1Char('d')),
                                e.repeated(125)}) {
        const QString file = PathOf(name + QStringLiteral(".tdf"));
        SCOPED_TRACE(file.toStdString());
        session->SaveDataFile(file);
        session->SaveDataFile(file);
        EXPECT_TRUE(session->DataSaved);
        session->ClearResults(true, true);
        session->LoadDataFile(file);
        session->CalcCurve();
        RunPicture::Of(*session).ExpectSame(before);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(RunFilesTest, FailedSaveSaysSoAndTheRunStaysUnsaved)
{
    CalculatedRun();
    const QString file = PathOf(QStringLiteral("gone/run.tdf"));
    try {
        session->SaveDataFile(file);
        FAIL() << "saved into a missing folder";
    } catch (const BronticaError& error) {
        EXPECT_TRUE(error.message().contains(file)) << error.message().toStdString();
    }
    EXPECT_FALSE(session->DataSaved);
}

TEST_F(RunFilesTest, RefusedFilesLeaveTheRunAsItWas)
{
    CalculatedRun();
    const QString good = PathOf(QStringLiteral("good.tdf"));
    session->SaveDataFile(good);
    session->DataSaved = 0;

    // A data file cut off in its middle: wells without a value.
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString damaged = PathOf(QStringLiteral("damaged.tdf"));
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    ExpectRefusedUnchanged(damaged, QString());

    // A file that vanished between choosing and reading.
    ExpectRefusedUnchanged(PathOf(QStringLiteral("vanished.tdf")), QString(), QStringLiteral("Cannot open \""));

    // A format file is no data file.
    const QString format = PathOf(QStringLiteral("plate.tff"));
    session->SaveFormat(format);
    ExpectRefusedUnchanged(format, QString());

    EXPECT_THROW(RunSession::LoadOldFileFormat(PathOf(QStringLiteral("old.fmt"))), BronticaError);
}

// Loading a data file or a format while a plate is typed ends the typing
// first: a Cancel of the data entry window afterwards has nothing to bring
// back over the loaded run.
TEST_F(RunFilesTest, LoadingEndsTypingSoThatItsCancelActsOnNothing)
{
    CalculatedRun();
    const Cells filePlate = CellsOf(session->PlateGrid());
    const QString dataFile = PathOf(QStringLiteral("run.tdf"));
    const QString formatFile = PathOf(QStringLiteral("run.tff"));
    session->SaveDataFile(dataFile);
    session->SaveFormat(formatFile);
    for (const bool format : {false, true}) {
        SCOPED_TRACE(format ? "format file" : "data file");
        session->ClearResults(true, true);
        BeginManualEntry(*session);
        for (int col = 1; col <= 12; ++col) {
            for (int row = 1; row <= 8; ++row)
                session->PlateGrid().SetCell(col, row, QStringLiteral("0.5"));
        }

        if (format) {
            ASSERT_TRUE(session->LoadFormat(formatFile));
        } else {
            session->LoadDataFile(dataFile);
        }

        EXPECT_FALSE(session->ManualEntryActive);
        // The format is laid on what was typed; the data file is the run.
        EXPECT_FALSE(session->PlateGrid().Cell(3, 3).isEmpty());
        if (!format) {
            EXPECT_EQ(CellsOf(session->PlateGrid()), filePlate);
        }
        const RunPicture loaded = RunPicture::Of(*session);
        CancelManualEntry(*session);
        RunPicture::Of(*session).ExpectSame(loaded);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
    }
}

// A file holds what the screen shows: a save while a plate is typed takes
// the typed values as Complete does, or is refused as Complete is and
// writes nothing.
TEST_F(RunFilesTest, SavingWhileTypingWritesTheTypedValuesOrNothing)
{
    CalculatedRun();
    const QString loaded = PathOf(QStringLiteral("loaded.tdf"));
    session->SaveDataFile(loaded);
    session->LoadDataFile(loaded);
    ASSERT_NE(session->PlateGrid().Cell(1, 1), QStringLiteral("0.555"));

    // Refused: typing stays on with what was typed, nothing is written.
    const std::vector<TypedValueCase> refused = RefusedTypedValues();
    for (const auto& test : refused) {
        for (const bool format : {false, true}) {
            SCOPED_TRACE(std::string(test.Name) + (format ? " Save Format" : " Save File"));
            BeginManualEntry(*session);
            session->PlateGrid().SetCell(1, 1, test.Value);
            const QString file = PathOf(format ? QStringLiteral("refused.tff") : QStringLiteral("refused.tdf"));
            try {
                format ? session->SaveFormat(file) : session->SaveDataFile(file);
                ADD_FAILURE() << "saved";
            } catch (const EPlateDataRefused& refusal) {
                EXPECT_EQ(refusal.message(), test.Reason);
            }
            EXPECT_FALSE(QFileInfo::exists(file));
            EXPECT_TRUE(session->ManualEntryActive);
            EXPECT_EQ(session->PlateGrid().Cell(1, 1), test.Value);
            EXPECT_TRUE(session->DataSaved);
            CancelManualEntry(*session);
        }
    }

    // Save File: the typed value is the run's, saved, and comes back.
    BeginManualEntry(*session);
    session->PlateGrid().SetCell(1, 1, QStringLiteral("0.555"));
    const QString typed = PathOf(QStringLiteral("typed.tdf"));
    session->SaveDataFile(typed);
    EXPECT_FALSE(session->ManualEntryActive);
    EXPECT_TRUE(session->DataSaved);
    session->ClearResults(true, true);
    session->LoadDataFile(typed);
    EXPECT_EQ(session->PlateGrid().Cell(1, 1), QStringLiteral("0.555"));

    // Save Format: the typed value is written with its well; the run itself
    // is not saved by it.
    BeginManualEntry(*session);
    session->PlateGrid().SetCell(1, 1, QStringLiteral("0.666"));
    const QString format = PathOf(QStringLiteral("typed.tff"));
    session->SaveFormat(format);
    EXPECT_FALSE(session->ManualEntryActive);
    EXPECT_FALSE(session->DataSaved);
    QFile written(format);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    // The well's line: column 1, row 1, its tile, the typed value.
    const QRegularExpression wellLine(QStringLiteral("^Point\\d+=1\\|1\\|\\d+\\|0\\.666\r?$"),
                                      QRegularExpression::MultilineOption);
    EXPECT_TRUE(text.contains(wellLine)) << text.toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
}

// Typing that leaves the wells as the file has them leaves the run as saved
// as it was (Complete with nothing typed, Cancel after Clear All Values); a
// plate emptied by Clear All Values is saved empty, never with the values
// from before the typing.
TEST_F(RunFilesTest, TypingChangesTheSavedRunOnlyByWhatItChanged)
{
    TypeDetails(QStringLiteral("R-17"), QStringLiteral("KB 4402"), QStringLiteral("Anna"));
    PastePlate(*session, CalcCurveFixture::PlateText());
    const QString file = PathOf(QStringLiteral("plate.tdf"));
    session->SaveDataFile(file);
    const RunPicture saved = RunPicture::Of(*session);
    ASSERT_FALSE(saved.Plate.isEmpty());

    const struct
    {
        const char* Name;
        bool ClearAll;
        bool Complete;
    } unchanged[] = {
        {"Complete with nothing typed", false, true},
        {"Cancel with nothing typed", false, false},
        {"Cancel after Clear All Values", true, false},
    };
    for (const auto& test : unchanged) {
        SCOPED_TRACE(test.Name);
        BeginManualEntry(*session);
        if (test.ClearAll)
            session->ResetRawDataGrid();
        test.Complete ? CompleteManualEntry(*session) : CancelManualEntry(*session);
        EXPECT_TRUE(session->DataSaved);
        EXPECT_EQ(RunPicture::Of(*session).Plate, saved.Plate);
    }

    BeginManualEntry(*session);
    session->ResetRawDataGrid();
    const QString emptied = PathOf(QStringLiteral("emptied.tdf"));
    session->SaveDataFile(emptied);
    EXPECT_TRUE(session->DataSaved);
    session->ClearResults(true, true);
    session->LoadDataFile(emptied);
    // The file format writes an empty well as 0.
    for (int col = 1; col <= 12; ++col) {
        for (int row = 1; row <= 8; ++row) {
            const QString well = session->PlateGrid().Cell(col, row);
            EXPECT_TRUE(well.isEmpty() || well == QStringLiteral("0.000")) << col << "|" << row << " " << well.toStdString();
        }
    }
}

// A format is laid on typed values only once the data set has read them:
// values Complete refuses refuse the load and change nothing; others are
// taken as Complete takes them, and the new format's width is checked on
// them.
TEST_F(RunFilesTest, LoadingAFormatWhileTypingTakesTheTypedValuesOrChangesNothing)
{
    CalculatedRun();
    const QString format = PathOf(QStringLiteral("plate.tff"));
    session->SaveFormat(format);
    std::vector<TypedValueCase> cases = RefusedTypedValues();
    // A text is no refusal: the well counts as not a number.
    cases.push_back({"text", QStringLiteral("abc"), QString()});
    cases.push_back({"number", QStringLiteral("0.2"), QString()});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        session->ClearResults(true, true);
        BeginManualEntry(*session);
        for (int col = 1; col <= 12; ++col) {
            for (int row = 1; row <= 8; ++row)
                session->PlateGrid().SetCell(col, row, QStringLiteral("0.5"));
        }
        session->PlateGrid().SetCell(1, 1, test.Value);
        const RunPicture before = RunPicture::Of(*session);
        const bool savedBefore = session->DataSaved;

        QString refusal;
        try {
            session->LoadFormat(format);
        } catch (const EPlateDataRefused& refused) {
            refusal = refused.message();
        }

        EXPECT_EQ(refusal, test.Reason);
        if (!test.Reason.isEmpty()) {
            EXPECT_TRUE(session->ManualEntryActive);
            RunPicture::Of(*session).ExpectSame(before);
            EXPECT_EQ(savedBefore, bool(session->DataSaved));
            CancelManualEntry(*session);
            continue;
        }
        EXPECT_FALSE(session->ManualEntryActive);
        EXPECT_EQ(session->Data().RawData(1, 0), QStringLiteral("0.500"));
        ASSERT_GT(session->Data().Samples().Count(), 0);
        // Every block read its wells from the typed data.
        for (const KTCells* list : {&session->Data().Standards(), &session->Data().Samples()}) {
            for (const KTCellBlockBase* block : *list) {
                const std::vector<KTCellBlockElm>& wells = block->GetPoints();
                for (size_t i = 0; i < wells.size(); ++i) {
                    const bool a1 = wells[i].Col == 1 && wells[i].Row == 1;
                    if (!a1) {
                        EXPECT_DOUBLE_EQ(block->Values[i].Value, 0.5) << block->Name.toStdString();
                    }
                }
            }
        }
    }

    // Typed values narrower than the format: the format is refused as for
    // any plate narrower than it, and nothing changes.
    session->ClearResults(true, true);
    BeginManualEntry(*session);
    for (int row = 1; row <= 8; ++row)
        session->PlateGrid().SetCell(1, row, QStringLiteral("0.5"));
    const RunPicture typed = RunPicture::Of(*session);
    EXPECT_FALSE(session->LoadFormat(format));
    EXPECT_EQ(Errors, QStringList{TxtTheFormatSelectedContainsMore()});
    EXPECT_TRUE(session->ManualEntryActive);
    RunPicture::Of(*session).ExpectSame(typed);
}

// Whatever changes the plate's data or format after a load or a save makes
// the run unsaved; the load, the save, a rename to the same name and a
// cancelled typing do not.
TEST_F(RunFilesTest, ChangesAfterALoadOrASaveMakeTheRunUnsaved)
{
    CalculatedRun();
    const QString file = PathOf(QStringLiteral("run.tdf"));
    session->SaveDataFile(file);
    const auto firstSubject = [this] { return session->Data().Samples().GetItem(0); };
    const struct
    {
        const char* Name;
        std::function<void()> Change;
        bool Unsaved;
    } cases[] = {
        {"nothing", [] {}, false},
        {"block deleted", [&] { session->Format().DeleteBlock(firstSubject()); }, true},
        {"block renamed", [&] { ASSERT_TRUE(session->Format().RenameBlock(*firstSubject(), QStringLiteral("X9"))); },
         true},
        {"renamed to its own name",
         [&] { ASSERT_TRUE(session->Format().RenameBlock(*firstSubject(), firstSubject()->GetName())); }, false},
        {"well moved",
         [&] {
             const KTCellBlockElm from = firstSubject()->GetPoints().front();
             // A free well to move to; its making is not the change tested.
             session->Format().DeleteBlock(session->Data().FindBlockAt(KTCellBlockElm(12, 8)));
             session->DataSaved = 1;
             ASSERT_EQ(session->Format().MoveWell(from, KTCellBlockElm(12, 8)), QString());
         },
         true},
        {"typed and completed",
         [&] {
             BeginManualEntry(*session);
             session->PlateGrid().SetCell(1, 1, QStringLiteral("0.555"));
             CompleteManualEntry(*session);
         },
         true},
        {"typing cancelled",
         [&] {
             BeginManualEntry(*session);
             session->PlateGrid().SetCell(1, 1, QStringLiteral("0.555"));
             CancelManualEntry(*session);
         },
         false},
        {"default format", [&] { ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false)); },
         true},
        {"run number typed",
         [&] {
             RunDetails details = session->Details();
             details.RunNumber += QStringLiteral("b");
             session->SetDetails(details);
         },
         true},
        {"run details given as they are", [&] { session->SetDetails(session->Details()); }, false},
    };
    for (const bool afterSave : {false, true}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.Name) + (afterSave ? " after a save" : " after a load"));
            session->LoadDataFile(file);
            if (afterSave) {
                session->CalcCurve();
                session->SaveDataFile(PathOf(QStringLiteral("again.tdf")));
            }
            ASSERT_TRUE(session->DataSaved);
            test.Change();
            EXPECT_EQ(!session->DataSaved, test.Unsaved);
        }
    }
}

TEST_F(RunFilesTest, FormatIsSavedAndLaidOnAnotherPlate)
{
    CalculatedRun();
    const QStringList wellsBefore = blocksOf(session->Data());
    const QString format = PathOf(QStringLiteral("plate.tff"));
    session->SaveFormat(format);

    // A second plate, no format yet.
    session->Data().ClearRawData();
    session->ClearResults(true, true);
    PastePlate(*session, ReaderPlateText());
    ASSERT_EQ(0, session->Data().Samples().Count());
    EXPECT_TRUE(session->LoadFormat(format));
    EXPECT_EQ(wellsBefore, blocksOf(session->Data()));
    // The second plate's values stay and the blocks read them.
    EXPECT_EQ(QStringLiteral("0.114"), session->PlateGrid().Cell(2, 1));
    EXPECT_TRUE(session->Commands().Calculate);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(RunFilesTest, FormatWiderThanTheDataIsRefusedAndSaidSo)
{
    CalculatedRun();
    const QString format = PathOf(QStringLiteral("plate.tff"));
    session->SaveFormat(format);

    session->Data().ClearRawData();
    session->ClearResults(true, true);
    PastePlate(*session, ReaderPlateText(8, 3));
    EXPECT_FALSE(session->LoadFormat(format));
    EXPECT_EQ(0, session->Data().Samples().Count());
    EXPECT_EQ(0, session->Data().Standards().Count());
    EXPECT_EQ(QStringList{TxtTheFormatSelectedContainsMore()}, Errors);
    EXPECT_FALSE(session->Commands().Calculate);

    // A run with its format and results keeps them (its wells after the
    // third column emptied, so that the format is wider than its data).
    Errors.clear();
    session->ClearResults(true, true);
    CalculatedRun();
    for (int col = 4; col <= 12; ++col) {
        for (int row = 1; row <= 8; ++row)
            session->PlateGrid().SetCell(col, row, QString());
    }
    const RunPicture narrowed = RunPicture::Of(*session);
    EXPECT_FALSE(session->LoadFormat(format));
    EXPECT_EQ(QStringList{TxtTheFormatSelectedContainsMore()}, Errors);
    RunPicture::Of(*session).ExpectSame(narrowed);
    EXPECT_TRUE(session->ResultsShown);
}

TEST_F(RunFilesTest, LoadedRunDetailsWithRefusedCharactersAreCleanedAndSaidOnce)
{
    CalculatedRun();
    TypeDetails(QStringLiteral("12:3"), QStringLiteral("K*B"), QStringLiteral("a<b>"));
    const QString file = PathOf(QStringLiteral("odd.tdf"));
    session->SaveDataFile(file);

    session->ClearResults(true, true);
    session->LoadDataFile(file);
    EXPECT_EQ(QStringLiteral("123"), session->Details().RunNumber);
    EXPECT_EQ(QStringLiteral("KB"), session->Details().KitBatchNumber);
    EXPECT_EQ(QStringLiteral("ab"), session->Details().Operator);
    EXPECT_EQ(QStringList{TxtTheCharacters()}, Errors);
    // The load went on.
    EXPECT_GT(session->Data().Samples().Count(), 0);
    EXPECT_TRUE(session->Commands().Calculate);
}

// ---- Proposed file names ----

// A run number too long for a name (the automation makes such run numbers
// from long input names) is cut, at the end of a character, so that the
// name and ".tdf" take at most the 255 bytes of UTF-8 a name may have.
TEST(RunFileNames, DefaultNameIsTheRunDateAndTheCleanedRunNumber)
{
    SetUpSessionTestEnvironment();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString e = QStringLiteral("\u00e9");    // 2 bytes
    const QString euro = QStringLiteral("\u20ac"); // 3 bytes
    const struct { QString RunNumber; QString Name; } cases[] = {
        {QStringLiteral("12"), QStringLiteral("05Dec26_12")},
        {QStringLiteral("12/3"), QStringLiteral("05Dec26_123")},
        {QStringLiteral("../..\\x"), QStringLiteral("05Dec26_....x")},
        {QStringLiteral("a\tb\nc"), QStringLiteral("05Dec26_abc")},
        {QString(), QStringLiteral("05Dec26_")},
        {QString(243, QLatin1Char('x')), QStringLiteral("05Dec26_") + QString(243, QLatin1Char('x'))},
        {QString(300, QLatin1Char('x')), QStringLiteral("05Dec26_") + QString(243, QLatin1Char('x'))},
        // 8 + 2 + 80 x 3 = 250 bytes: the 81st euro sign would need 253.
        {e + euro.repeated(100), QStringLiteral("05Dec26_") + e + euro.repeated(80)},
        // Cleaned first, then cut.
        {QStringLiteral("ab/") + QString(260, QLatin1Char('y')),
         QStringLiteral("05Dec26_ab") + QString(241, QLatin1Char('y'))},
    };
    for (const auto& c : cases) {
        RunDetails details{QDate(2026, 12, 5), c.RunNumber, QString(), QString()};
        EXPECT_EQ(c.Name, MakeDefaultFileName(details, folder.path(), QStringLiteral("tdf")))
            << c.RunNumber.toStdString();
    }
    SystemLocale::clearOverride();
}

TEST(RunFileNames, FormatNameStaysInItsFolderAndTakesTheNextFreeSuffix)
{
    SetUpSessionTestEnvironment();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto name = [&](const QString& operatorName) {
        const QString path = MakeFormatFileName(folder.path(), {QDate(2026, 12, 5), QString(), QString(), operatorName},
                                                QStringLiteral("tff"));
        EXPECT_EQ(QDir(folder.path()).absolutePath(), QFileInfo(path).absolutePath()) << path.toStdString();
        return QFileInfo(path).fileName();
    };
    EXPECT_EQ(QStringLiteral("Ann05Dec26_a.tff"), name(QStringLiteral("Annabel")));
    EXPECT_EQ(QStringLiteral("Al05Dec26_a.tff"), name(QStringLiteral("Al")));
    EXPECT_EQ(QStringLiteral("05Dec26_a.tff"), name(QString()));
    EXPECT_EQ(QStringLiteral("abc05Dec26_a.tff"), name(QStringLiteral("a:b/c/d")));

    // A second format of the same day and operator.
    QFile first(folder.filePath(QStringLiteral("Ann05Dec26_a.tff")));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.close();
    EXPECT_EQ(QStringLiteral("Ann05Dec26_b.tff"), name(QStringLiteral("Annabel")));
    SystemLocale::clearOverride();
}

}
