/*
 * Loads and saves text files as lines. LoadFromFile reads the bytes under a size limit and decodes
 * them as 16-bit text after a byte-order mark, or as Latin-1. It refuses NUL characters and too
 * many lines, then splits the text into Lines and sets Unicode to the encoding it saw. ToBytes
 * writes each line followed by CR LF, in Latin-1 or in little-endian 16-bit text with a mark, as
 * Unicode says. A big-endian file therefore saves as little-endian. FromBytes decodes and splits
 * without the file checks.
 */
#include "TWideLineList.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "RegularFileReader.h"
#include "SafeFileWriter.h"

#include <QFileInfo>
#include <QtEndian>

namespace {
constexpr char kCrLf[] = "\r\n";

QString decodeUtf16(const char* bytes, qsizetype count, bool littleEndian)
{
    // One character for each two bytes; the caller has already ruled out an odd count.
    QString text(count / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < count / 2; ++i) {
        const char* unit = bytes + 2 * i;
        out[i] = QChar(littleEndian ? qFromLittleEndian<quint16>(unit) : qFromBigEndian<quint16>(unit));
    }
    return text;
}

// The text of a file's bytes: 16-bit after a byte-order mark of either byte
// order, else Latin-1. False when 16-bit text ends in half a character.
bool decode(const QByteArray& bytes, QString* text, bool* unicode)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    const bool bigEndian = bytes.startsWith("\xFE\xFF");
    *unicode = littleEndian || bigEndian;
    if (!*unicode) {
        *text = QString::fromLatin1(bytes);
        return true;
    }
    // The two mark bytes are left out: a 7-byte file with a mark has 5 bytes of text, an odd
    // count, and is refused as damaged.
    const qsizetype count = bytes.size() - 2;
    if (count % 2 != 0)
        return false;
    *text = decodeUtf16(bytes.constData() + 2, count, littleEndian);
    return true;
}

bool isBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// True when the text splits into more than maxLines lines.
bool hasMoreLinesThan(QStringView text, int maxLines)
{
    qsizetype lines = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!isBreak(text.at(i)))
            continue;
        // CR LF counts as one break, a lone CR or LF as one each. "a\r\nb\n\nc" has 3 breaks plus
        // the open last line, so 4 lines, the same count SplitLineViews gives.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        if (++lines > maxLines)
            return true;
    }
    // A last line without a break counts too.
    const bool openLastLine = n > 0 && !isBreak(text.at(n - 1));
    return lines + (openLastLine ? 1 : 0) > maxLines;
}

[[noreturn]] void refuse(const QString& fileName, const QString& kind, const QString& why)
{
    throw BronticaError(TxtCannotLoadNotAOfThisProgram().arg(fileName, kind, why));
}
}

void TWideLineList::LoadFromFile(const QString& fileName, const QString& kind)
{
    QByteArray bytes;
    QString error;
    // Every case but Ok leaves by a throw (refuse never returns), so none falls through into the
    // next.
    switch (RegularFileReader::ReadAll(fileName, kMaxFileBytes, &bytes, &error)) {
    case RegularFileReader::Status::Ok:
        break;
    case RegularFileReader::Status::Missing:
        throw BronticaError(TxtCannotOpenNoSuchFile().arg(fileName));
    case RegularFileReader::Status::NotRegular:
        refuse(fileName, kind, TxtItIsAFolderAPipe());
    case RegularFileReader::Status::TooLarge:
        // The size in the message comes from a fresh look at the file, not from the bytes read.
        refuse(fileName, kind,
               TxtItHoldsBytesSuchAFile()
                   .arg(QFileInfo(fileName).size())
                   .arg(kMaxFileBytes));
    case RegularFileReader::Status::Failed:
        throw BronticaError(TxtCannotRead().arg(fileName, error) + QLatin1Char('.'));
    }
    QString text;
    bool unicode = false;
    if (!decode(bytes, &text, &unicode))
        throw BronticaError(
            TxtCannotReadTheFileIsDamaged().arg(fileName));
    // No text file of this program holds a NUL character; a binary file
    // almost always does.
    if (text.contains(QChar(0)))
        refuse(fileName, kind, TxtItHoldsBytesThatAreNoText());
    // Counting before splitting keeps an oversized file from being built into a list first.
    if (hasMoreLinesThan(text, kMaxFileLines))
        refuse(fileName, kind,
               TxtItHoldsMoreThanLines().arg(kMaxFileLines));
    // Lines and Unicode change only after every check has passed, so a refused file leaves the
    // previous content.
    Lines = SplitLines(text);
    Unicode = unicode;
}

void TWideLineList::SaveToFile(const QString& fileName) const
{
    QString error;
    if (!SafeFileWriter::WriteFile(fileName, ToBytes(), &error))
        throw BronticaError(TxtCannotSave().arg(fileName, error) + QLatin1Char('.'));
}

QByteArray TWideLineList::ToBytes() const
{
    QString text;
    qsizetype length = 0;
    // Two extra characters per line for the CR LF.
    for (const QString& line : Lines)
        length += line.size() + 2;
    text.reserve(length);
    for (const QString& line : Lines) {
        text += line;
        text += QLatin1String(kCrLf);
    }
    if (!Unicode)
        return text.toLatin1();
    // Two mark bytes plus two bytes per character.
    QByteArray bytes(2 + 2 * text.size(), Qt::Uninitialized);
    bytes[0] = '\xFF';
    bytes[1] = '\xFE';
    char* out = bytes.data() + 2;
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), out + 2 * i);
    return bytes;
}

bool TWideLineList::FromBytes(const QByteArray& bytes)
{
    QString text;
    bool unicode = false;
    // On failure Lines and Unicode keep their old values.
    if (!decode(bytes, &text, &unicode))
        return false;
    Lines = SplitLines(text);
    Unicode = unicode;
    return true;
}

QStringList TWideLineList::SplitLines(QStringView text, int maxLines)
{
    QStringList lines;
    for (const QStringView line : SplitLineViews(text, maxLines))
        lines.append(line.toString());
    return lines;
}

std::vector<QStringView> TWideLineList::SplitLineViews(QStringView text, int maxLines)
{
    std::vector<QStringView> lines;
    if (maxLines >= 0)
        lines.reserve(static_cast<std::size_t>(maxLines));
    // A negative maxLines means no limit; 0 returns an empty list at once.
    const auto full = [&] { return maxLines >= 0 && lines.size() >= static_cast<std::size_t>(maxLines); };
    if (full())
        return lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!isBreak(c))
            continue;
        // The line before the break. Two breaks in a row give an empty line.
        lines.push_back(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
        if (full())
            return lines;
    }
    // Text after the last break becomes a last line. A text that ends in a break gives no empty
    // last line: "a\n" gives only a.
    if (start < n && !full())
        lines.push_back(text.mid(start));
    return lines;
}
