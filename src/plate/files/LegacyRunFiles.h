#pragma once

#include "TBronticaData.h"

#include <QString>
#include <QStringList>

#include <memory>

class TSystemInfo;

// The older run files of the single-plate window: a run text file (".txt":
// the run details, the standards' values, the raw data and the results) and
// its plate layout file (".fmt"). Both are 8-bit text with CR LF line ends,
// and are written in one step, so a failure leaves an existing file as it was.

// Writes the run text file of a record; its first line carries the record's
// data set's criteria type as the calculation type code (-1 without a data
// set). True once written; throws BronticaError naming the file when it
// cannot be written.
bool WriteRunFile(const QString& fileName, const TSystemInfo& record);

// Reads a run text file into a new record: the calculation type code, the
// labelled values and the raw data (a grid of Raw Data Rows - 1 rows of
// Raw Data Cols - 1 cells, each cell's text followed by a TAB but the last).
// Throws BronticaError naming the file when it cannot be read, when the grid
// counts are missing, not numbers or larger than the plate grid (9 rows, 13
// columns with the headers), or when a raw data line holds more cells than
// the grid.
std::unique_ptr<TSystemInfo> ReadRunFile(const QString& fileName);

// Writes the layout file of the data set's blocks for the plate columns 1 to
// columnCount - 1 and rows 1 to rowCount - 1: one line per row, one token
// per well, each followed by a blank: "%BLANK>0>" and a running number for a
// well in no block, otherwise the block's name ("^" in front for a
// standard), ">", its Id, ">" and how often that name was written so far.
void WriteRunFormatFile(const QString& fileName, const TBronticaData& data, int columnCount, int rowCount);

// Reads a layout file: leading lines that start with the token "V" or "H"
// add their other tokens to the column or row captions; every further
// non-empty line is a plate row. Blocks are corner rectangles, returned in id
// order per kind. Returns the highest column a block uses. Throws
// BronticaError naming the file when it cannot be read (see
// TWideLineList::LoadFromFile), a token lacks its ">" marks, a block id is
// not a number from 0 to 100, or it holds more than a plate: a row of more
// than 12 wells, more than 8 rows, more than 12 column or 8 row captions;
// nothing is returned then.
int ReadRunFormatFile(const QString& fileName, TBlockLayout& layout, QStringList& columnCaptions,
                      QStringList& rowCaptions);

// Makes ReadRunFormatFile the data objects' layout file reader (ApplyLayout
// from a file).
void InstallLayoutFileReader();
