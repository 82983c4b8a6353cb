/*
 * Checks, through a table of named cases, that RemoveFileExt and GetFileExtNoDot split a path at
 * the last dot of its final part. A dot inside a folder name is never taken for an extension. A
 * name with no dot, or with only a trailing dot, gives an empty extension.
 */
#include "FileExtension.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct ExtensionCase
{
    const char* name;
    QString file;
    QString withoutExt;
    QString ext;
};

// Makes gtest show a failing case by its name rather than by the bytes of the struct.
void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.name; }

class FileExtensionTest : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(FileExtensionTest, ExtensionFromTheLastDotOfTheNamePart)
{
    const ExtensionCase c = GetParam();
    EXPECT_EQ(RemoveFileExt(c.file), c.withoutExt);
    // For "run.v2.tdf" only the last dot counts, so the results are "run.v2" and "tdf".
    EXPECT_EQ(GetFileExtNoDot(c.file), c.ext);
}

// gtest appends each case's name to the test name, so every name here must be letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Names, FileExtensionTest,
    ::testing::Values(
        ExtensionCase{"Plain", QStringLiteral("run.tdf"), QStringLiteral("run"), QStringLiteral("tdf")},
        ExtensionCase{"TwoDots", QStringLiteral("run.v2.tdf"), QStringLiteral("run.v2"),
                      QStringLiteral("tdf")},
        ExtensionCase{"NoExtension", QStringLiteral("run"), QStringLiteral("run"), QString()},
        ExtensionCase{"DotInFolderOnly", QStringLiteral("/data/v2.1/run"),
                      QStringLiteral("/data/v2.1/run"), QString()},
        ExtensionCase{"WithFolder", QStringLiteral("/data/v2.1/run.pdf"),
                      QStringLiteral("/data/v2.1/run"), QStringLiteral("pdf")},
        ExtensionCase{"TrailingDot", QStringLiteral("run."), QStringLiteral("run"), QString()}),
    [](const auto& info) { return std::string(info.param.name); });
}
