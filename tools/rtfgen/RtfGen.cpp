// Build-time tool: turns a UTF-8 text file into an RTF document with one
// paragraph per line, so that the catalogues and licence texts can be kept and
// reviewed as plain text while the program reads them as RTF.
//
//   brontica_rtfgen [--styled] <input.txt> <output.rtf>
//
// Every character outside printable ASCII is written as a \uN escape with "?"
// as its fallback; backslashes and braces are escaped. Blanks at either end of
// a line are kept. A UTF-8 byte-order mark and CR before LF are dropped.
//
// With --styled (the licence texts) the markers <B> </B> <I> </I> turn bold
// and italic on and off; each line must close what it opens. Without it they
// are text like any other (the catalogues keep "<I>" for the report).

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <cstdio>
#include <optional>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "brontica_rtfgen: %s\n", qPrintable(message));
    return 1;
}

// The RTF form of one character.
QByteArray escapeChar(char16_t u)
{
    if (u == '\\' || u == '{' || u == '}')
        return QByteArray(1, '\\') + char(u);
    if (u == '\t')
        return "\\tab ";
    if (u >= 0x20 && u < 0x7F)
        return QByteArray(1, char(u));
    // \uN takes a signed 16-bit number; surrogate halves are written one by one.
    return "\\u" + QByteArray::number(int(qint16(u))) + '?';
}

// The RTF form of one line of text.
QByteArray escapeLine(const QString& line)
{
    QByteArray out;
    for (const QChar c : line)
        out += escapeChar(c.unicode());
    return out;
}

// The RTF form of one line holding style markers; nothing when a marker
// closes what is not open or the line ends with one open.
std::optional<QByteArray> styledLine(const QString& line)
{
    struct Marker
    {
        const char* text;
        const char* rtf;
        bool* flag;
        bool opens;
    };
    bool bold = false;
    bool italic = false;
    const Marker markers[] = {
        {"<B>", "\\b ", &bold, true},
        {"</B>", "\\b0 ", &bold, false},
        {"<I>", "\\i ", &italic, true},
        {"</I>", "\\i0 ", &italic, false},
    };
    QByteArray out;
    int i = 0;
    while (i < line.size()) {
        const Marker* found = nullptr;
        for (const Marker& marker : markers) {
            if (QStringView(line).mid(i).startsWith(QLatin1String(marker.text))) {
                found = &marker;
                break;
            }
        }
        if (!found) {
            out += escapeChar(line.at(i).unicode());
            ++i;
            continue;
        }
        if (*found->flag == found->opens)
            return std::nullopt;
        *found->flag = found->opens;
        out += found->rtf;
        i += int(qstrlen(found->text));
    }
    if (bold || italic)
        return std::nullopt;
    return out;
}

}

int main(int argc, char** argv)
{
    const bool styled = argc == 4 && qstrcmp(argv[1], "--styled") == 0;
    if (argc != 3 && !styled)
        return fail(QStringLiteral("usage: brontica_rtfgen [--styled] <input.txt> <output.rtf>"));
    const QString inputName = QString::fromLocal8Bit(argv[argc - 2]);
    const QString outputName = QString::fromLocal8Bit(argv[argc - 1]);

    QFile input(inputName);
    if (!input.open(QIODevice::ReadOnly))
        return fail(inputName + QStringLiteral(": ") + input.errorString());
    QByteArray bytes = input.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(inputName + QStringLiteral(": not valid UTF-8"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);

    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                     "{\\*\\generator brontica_rtfgen;}\n"
                     "\\pard\\plain\\f0\\fs20\n";
    if (!text.isEmpty()) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            for (const QChar c : line) {
                if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                    return fail(inputName + QStringLiteral(": control character in line: ") + line);
            }
            if (!styled) {
                rtf += escapeLine(line) + "\\par\n";
                continue;
            }
            const std::optional<QByteArray> styledRtf = styledLine(line);
            if (!styledRtf)
                return fail(inputName + QStringLiteral(": unbalanced <B> or <I> in line: ") + line);
            rtf += *styledRtf + "\\par\n";
        }
    }
    rtf += "}\n";

    QSaveFile output(outputName);
    if (!output.open(QIODevice::WriteOnly) || output.write(rtf) != rtf.size() || !output.commit())
        return fail(outputName + QStringLiteral(": ") + output.errorString());
    return 0;
}
