#pragma once

#include <QDate>
#include <QString>

// What the user types on the run details page: the run's date, its number,
// the kit's batch number and the operator.
struct RunDetails
{
    QDate RunDate;
    QString RunNumber;
    QString KitBatchNumber;
    QString Operator;

    bool operator==(const RunDetails& other) const
    {
        return RunDate == other.RunDate && RunNumber == other.RunNumber &&
               KitBatchNumber == other.KitBatchNumber && Operator == other.Operator;
    }
    bool operator!=(const RunDetails& other) const { return !(*this == other); }
};
