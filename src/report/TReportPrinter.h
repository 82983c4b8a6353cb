#pragma once

// The printer a report is being printed on, as the composer needs it: a
// report that runs onto a new page asks it for one and goes on drawing from
// the top of that page. The print screen implements it over its printer.
class TReportPrinter
{
public:
    virtual ~TReportPrinter() = default;
    virtual void NewPage() = 0;
};
