#pragma once

#include "PrintSystem.h"

// The print system through libcups, at the server libcups is pointed at (the
// client configuration, CUPS_SERVER, or cupsSetServer). A job takes the
// options the user and the system have set for the destination (lpoptions),
// as the print commands do.
class CupsPrintSystem final : public PrintSystem
{
public:
    // The destination is a printer's name, or "name/instance".
    PrintSubmission Submit(const QString& destination, const QString& file, const QString& title) override;
};
