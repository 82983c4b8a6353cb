/*
 * Builds well names by offsetting the row from 'A' and appending the column number.
 */
#include "PlateWellName.h"

#include <QChar>

QString PlateRowLetter(int row)
{
    return QString(QChar(u'A' + (row - 1)));
}

QString PlateWellName(int col, int row)
{
    return PlateRowLetter(row) + QString::number(col);
}
