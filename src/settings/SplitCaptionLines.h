#pragma once

#include <QString>
#include <QStringList>

// Breaks a column heading into the lines a grid heading or the report shows,
// each centred on the longest piece with leading blanks:
// - the text is cut after every blank (which is dropped) and every hyphen
//   (which stays at the end of its piece); an empty piece is not taken, and
//   the next piece then starts with that separator;
// - a first piece of one character, or of two or three ending with a hyphen,
//   is joined to the second;
// - from the second line on, a line of at most two characters, or of three
//   ending with a hyphen, is joined to the line before it; the line that
//   moves into its place is not looked at;
// - the centring width is the longest piece before the last one.
// "% CV" stays one line; "TB1-Nil" gives "TB1-" and "Nil".
QStringList SplitCaptionLines(const QString& text);
