#pragma once

#include <cstdint>

// What the automation's report holds: the criteria types whose subjects are
// reported (a set of 0 to 15) and the kind of report.
class TAutomationPrintOptions
{
public:
    enum ReportKind : std::uint8_t { GroupedAssayReport = 0, IndividualReports = 1 };

    bool Contains(int criteriaType) const;
    void Include(int criteriaType);
    void Exclude(int criteriaType);

    // Bit n set: criteria type n is reported. At first the three editions
    // 0, 1 and 2.
    std::uint16_t CriteriaTypes = 0x0007;
    // 0 the grouped assay report, 1 every subject as a report of its own.
    std::uint8_t ReportType = GroupedAssayReport;
};
