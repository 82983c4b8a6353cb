#pragma once

#include <QString>
#include <QVector>

#include <cstdint>

// One application mode: its name and its flag (0 Manual, 1 Auto Calc).
struct TBronticaAppMode
{
    QString Name;
    std::uint8_t Flag = 0;
};

// The application modes in the order the mode list shows them: "Manual" (0),
// then "Auto Calc" (1).
class TBronticaAppModeList
{
public:
    TBronticaAppModeList();

    int Count() const { return static_cast<int>(m_modes.size()); }
    const TBronticaAppMode& Item(int index) const { return m_modes.at(index); }

private:
    QVector<TBronticaAppMode> m_modes;
};
