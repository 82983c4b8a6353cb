/*
 * Keeps the program's fixed strings in one lookup table keyed by the numbers in ProgramStrings.h
 * and returns them by number.
 */
#include "ProgramStrings.h"

#include <QHash>

namespace {
const QHash<int, QString>& table()
{
    // A function-local static, built once on first use (thread-safe since C++11) and shared by
    // every later lookup. Each number is a unique key. The list's order (65043 comes after 65055)
    // does not matter for a hash lookup.
    static const QHash<int, QString> strings = {
        {65024, QStringLiteral("\\n")},
        {65025, QStringLiteral("\r\n")},
        {65026, QStringLiteral("WARNING: ELISA test run invalid. Quality Control criteria for ELISA not met. "
                               "ELISA should be repeated.")},
        {65027, QStringLiteral("M.tuberculosis")},
        {65028, QStringLiteral("Tarsivel Format File")},
        {65029, QStringLiteral("Tarsivel Data File")},
        {65030, QStringLiteral("tff")},
        {65031, QStringLiteral("tdf")},
        {65032, QStringLiteral("Brontica Patient Data ID:")},
        {65033, QStringLiteral("Failed to open registry.")},
        {65034, QStringLiteral("Please select a language:")},
        {65035, QStringLiteral("2.71")},
        // Product values of our own choosing (not a registered trade item number).
        {65036, QStringLiteral("09990000000017")},
        {65037, QStringLiteral("Build 08")},
        {65038, QStringLiteral("www.example.com/tarsivel")},
        {65045, QStringLiteral("N\\S")},
        {65046, QStringLiteral("Conditional_Positive*")},
        {65047, QStringLiteral("Unknown Row")},
        {65048, QStringLiteral("format.fmt")},
        {65049, QStringLiteral("Std Count")},
        {65050, QStringLiteral("Std Size")},
        {65051, QStringLiteral("Raw Data Rows")},
        {65052, QStringLiteral("Raw Data Cols")},
        {65053, QStringLiteral("Result Row Count")},
        {65054, QStringLiteral("Result Col Count")},
        {65055, QStringLiteral("IdPrefix")},
        {65043, QStringLiteral("Standard concentrations must not be blank.")},
        // Pieces of the block shape messages; the blanks place them under each other.
        {65112, QStringLiteral("               Invalid Block. Blocks must ")},
        {65113, QStringLiteral("be test Blocks with a Width of one and a Height of two")},
        {65114, QStringLiteral("or Std Blocks with a Width of one and a Height of four.")},
        {65115, QStringLiteral("          start on the 1st, 3rd, 5th or 7th row.")},
        {65116, QStringLiteral("        not be mis-aligned.")},
        {65125, QStringLiteral("Warning")},
        {65126, QStringLiteral("Error")},
        {65127, QStringLiteral("Information")},
        {65128, QStringLiteral("&Help")},
        {65129, QStringLiteral("&Abort")},
        {65130, QStringLiteral("&Retry")},
        {65131, QStringLiteral("&Ignore")},
        {65132, QStringLiteral("&All")},
        {65133, QStringLiteral("N&o to All")},
        {65134, QStringLiteral("Yes to &All")},
    };
    return strings;
}
}

QString LoadProgramString(int id)
{
    // QHash::value returns an empty QString for a number with no entry, such as 65039 or 65044, so
    // callers get empty text instead of an error.
    return table().value(id);
}
