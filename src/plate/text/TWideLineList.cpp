#include "TWideLineList.h"

#include "BronticaError.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {
constexpr char kCrLf[] = "\r\n";

QString decodeUtf16(const char* bytes, qsizetype count, bool littleEndian)
{
    QString text(count / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < count / 2; ++i) {
        const char* unit = bytes + 2 * i;
        out[i] = QChar(littleEndian ? qFromLittleEndian<quint16>(unit) : qFromBigEndian<quint16>(unit));
    }
    return text;
}
}

void TWideLineList::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw BronticaError(QStringLiteral("Cannot open \"%1\": %2.").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw BronticaError(QStringLiteral("Cannot read \"%1\": %2.").arg(fileName, file.errorString()));
    if (!FromBytes(bytes))
        throw BronticaError(
            QStringLiteral("Cannot read \"%1\": the file is damaged (its 16-bit text ends in half a character).")
                .arg(fileName));
}

void TWideLineList::SaveToFile(const QString& fileName) const
{
    const QByteArray bytes = ToBytes();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw BronticaError(QStringLiteral("Cannot save \"%1\": %2.").arg(fileName, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw BronticaError(QStringLiteral("Cannot save \"%1\": %2.").arg(fileName, reason));
    }
    if (!file.commit())
        throw BronticaError(QStringLiteral("Cannot save \"%1\": %2.").arg(fileName, file.errorString()));
}

QByteArray TWideLineList::ToBytes() const
{
    QString text;
    qsizetype length = 0;
    for (const QString& line : Lines)
        length += line.size() + 2;
    text.reserve(length);
    for (const QString& line : Lines) {
        text += line;
        text += QLatin1String(kCrLf);
    }
    if (!Unicode)
        return text.toLatin1();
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
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    const bool bigEndian = bytes.startsWith("\xFE\xFF");
    if (!littleEndian && !bigEndian) {
        Lines = SplitLines(QString::fromLatin1(bytes));
        Unicode = false;
        return true;
    }
    const qsizetype count = bytes.size() - 2;
    if (count % 2 != 0)
        return false;
    Lines = SplitLines(decodeUtf16(bytes.constData() + 2, count, littleEndian));
    Unicode = true;
    return true;
}

QStringList TWideLineList::SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
    return lines;
}
