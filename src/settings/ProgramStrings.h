#pragma once

#include <QString>

// The program's own fixed strings, kept apart from the text catalogue and
// looked up by number. Empty for a number the program does not know.
QString LoadProgramString(int id);

// Numbers of the program strings the code asks for by name.
namespace ProgramString {
enum : int {
    LineBreakMarker = 65024,
    LineBreak = 65025,
    QcWarning = 65026,
    MTuberculosis = 65027,
    FormatFileFilterName = 65028,
    DataFileFilterName = 65029,
    FormatFileExtension = 65030,
    DataFileExtension = 65031,
    PrintJobTitlePrefix = 65032,
    FailedToOpenRegistry = 65033,
    PleaseSelectALanguage = 65034,
    Version = 65035,
    TradeItemNumber = 65036,
    BuildLabel = 65037,
    WebAddress = 65038,
    NotSampledResultText = 65045,
    ConditionalPositive = 65046,
    UnknownRow = 65047,
    LegacyFormatFileName = 65048,
    StdCountKey = 65049,
    StdSizeKey = 65050,
    RawDataRowsKey = 65051,
    RawDataColsKey = 65052,
    ResultRowCountKey = 65053,
    ResultColCountKey = 65054,
    IdPrefixKey = 65055,
    StdConcentrationsBlank = 65043,
    InvalidBlockHeader = 65112,
    InvalidBlockTestShape = 65113,
    InvalidBlockStdShape = 65114,
    InvalidBlockStartRow = 65115,
    InvalidBlockMisaligned = 65116,
    WarningCaption = 65125,
    ErrorCaption = 65126,
    InformationCaption = 65127,
    HelpButton = 65128,
    AbortButton = 65129,
    RetryButton = 65130,
    IgnoreButton = 65131,
    AllButton = 65132,
    NoToAllButton = 65133,
    YesToAllButton = 65134,
};
}
