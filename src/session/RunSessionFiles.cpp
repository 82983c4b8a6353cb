// The run's files: data files (the whole run) and format files (the plate's
// layout), read and written by the file handler.
#include "RunSession.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "FileNameRules.h"
#include "PlateEntry.h"
#include "TBronticaCombinedData.h"
#include "TCombinedFileHandler.h"
#include "TSystemInfo.h"

namespace {
// The file handler working on one run for the length of one load or save:
// the run's data set, the run information record, and what is to happen
// once a file was read and accepted, before anything is built from it (the
// handler sets the file's curve type at that moment). Everything goes back
// when the load or save ends, however it ends.
class HandlerUse
{
public:
    HandlerUse(RunSession& session, TSystemInfo* info, TCombinedFileHandler::TCurveTypeSetter onAccept)
        : m_handler(*GetFileHandler())
    {
        m_handler.SetData(&session.Data());
        m_handler.SetSysInfo(info);
        m_handler.SetCurveTypeSetter(std::move(onAccept));
    }
    ~HandlerUse()
    {
        m_handler.SetSysInfo(nullptr);
        m_handler.SetCurveTypeSetter({});
        m_handler.SetFormatWidthCheck({});
    }
    HandlerUse(const HandlerUse&) = delete;
    HandlerUse& operator=(const HandlerUse&) = delete;

    TCombinedFileHandler& Handler() { return m_handler; }

private:
    TCombinedFileHandler& m_handler;
};

// The run details of a loaded file, each cleaned of the characters that no
// file name may hold; cleaned tells whether any was.
RunDetails cleanedDetails(const TRunDetails& read, bool& cleaned)
{
    RunDetails details;
    details.RunDate = read.RunDate;
    details.RunNumber = read.RunNumber;
    details.KitBatchNumber = read.KitBatchNumber;
    details.Operator = read.Operator;
    cleaned = !IsValidFileName(read.RunNumber + read.KitBatchNumber + read.Operator);
    if (cleaned) {
        details.RunNumber = StripInvalidFileNameChars(details.RunNumber);
        details.KitBatchNumber = StripInvalidFileNameChars(details.KitBatchNumber);
        details.Operator = StripInvalidFileNameChars(details.Operator);
    }
    return details;
}
}

void RunSession::LoadDataFile(const QString& fileName)
{
    TSystemInfo info;
    {
        // The run on screen goes only once the file was accepted; typing
        // ends first, so that nothing of it acts on the loaded run.
        HandlerUse use(*this, &info, [this](int curveType) {
            EndManualEntry(*this);
            ClearResults(true, true);
            SetCurveType(curveType);
        });
        use.Handler().LoadData(fileName);
    }
    bool cleaned = false;
    SetDetails(cleanedDetails(info.GetRunDetails(), cleaned));
    m_data->CopyRawDataToGrid(m_plate);
    CalculateAllowed = CanCalculate();
    NotifyPlateChanged();
    // The run on screen is the file's.
    DataSaved = 1;
    Q_EMIT StateChanged();
    if (cleaned)
        ShowError(TxtTheCharacters());
}

void RunSession::SaveDataFile(const QString& fileName)
{
    // The file holds what the screen shows: typed values as Complete
    // takes them (or the save is refused as Complete is).
    if (ManualEntryActive)
        CompleteManualEntry(*this);
    TSystemInfo info;
    TRunDetails details;
    details.RunDate = m_details.RunDate;
    details.RunNumber = m_details.RunNumber;
    details.KitBatchNumber = m_details.KitBatchNumber;
    details.Operator = m_details.Operator;
    TCurveFigures curve;
    curve.Intercept = Intercept;
    curve.Slope = Slope;
    curve.Correlation = Correlation;
    info.Fill(m_data.get(), details, curve, m_plate, m_subjectResults, Verdict);
    {
        HandlerUse use(*this, &info, {});
        use.Handler().SaveData(fileName);
    }
    DataSaved = 1;
    Q_EMIT StateChanged();
}

bool RunSession::LoadFormat(const QString& fileName)
{
    // What was typed is the data the format is laid on: values the data
    // set cannot read refuse the load before anything changes. (The width
    // of the format going away does not matter; that of the new one is
    // checked below.)
    if (ManualEntryActive)
        CheckTypedValues(*this);
    try {
        // The data stay; the format and the results go once the file was
        // accepted. Typing ends first; its values are read below.
        HandlerUse use(*this, nullptr, [this](int curveType) {
            EndManualEntry(*this);
            ClearResults(true, false);
            SetCurveType(curveType);
        });
        // A format wider than the data (typed or not) is refused before the
        // format and the results on screen go.
        use.Handler().SetFormatWidthCheck([this](int widestColumn) {
            if (GridHasData() && widestColumn > LastDataCol())
                throw EPlateDataRefused(TxtTheFormatSelectedContainsMore());
        });
        use.Handler().LoadFormat(fileName);
    } catch (const EPlateDataRefused& refusal) {
        ShowError(refusal.message());
        return false;
    }
    // The format's blocks always read their wells, so that no format is
    // laid that the data set has not read.
    try {
        ApplyManualFormat(*this);
    } catch (const EPlateDataRefused&) {
        // Wells of a loaded run that the parse would cut apart (typed
        // values were checked above): the data set still holds what they
        // show.
    }
    m_data->LoadAllBlockValues(m_plate);
    // Checked again on the blocks laid (the check above read the file).
    bool laid = true;
    if (m_data->MaxUsedCol() > LastDataCol() && GridHasData()) {
        m_data->FreeAllBlocks();
        laid = false;
    }
    CalculateAllowed = CanCalculate();
    NotifyPlateChanged();
    Q_EMIT StateChanged();
    if (!laid)
        ShowError(TxtTheFormatSelectedContainsMore());
    return laid;
}

void RunSession::SaveFormat(const QString& fileName)
{
    // The wells in no block are written too: typed values as Complete
    // takes them (or the save is refused as Complete is).
    if (ManualEntryActive)
        CompleteManualEntry(*this);
    HandlerUse use(*this, nullptr, {});
    use.Handler().SaveFormat(fileName);
}

void RunSession::LoadOldFileFormat(const QString&)
{
    throw BronticaError(QStringLiteral("LoadOldFileFormat(): Cannot load old file formats."));
}
