// Build-time tool: turns a UTF-8 text file into an RTF document with one
// paragraph per line, so that the catalogues and licence texts can be kept and
// reviewed as plain text while the program reads them as RTF.
//
//   brontica_rtfgen <input.txt> <output.rtf>
//
// Every character outside printable ASCII is written as a \uN escape with "?"
// as its fallback; backslashes and braces are escaped. Blanks at either end of
// a line are kept. A UTF-8 byte-order mark and CR before LF are dropped.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "brontica_rtfgen: %s\n", qPrintable(message));
    return 1;
}

// The RTF form of one line of text.
QByteArray escapeLine(const QString& line)
{
    QByteArray out;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else {
            // \uN takes a signed 16-bit number; surrogate halves are written one by one.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
    return out;
}

}

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail(QStringLiteral("usage: brontica_rtfgen <input.txt> <output.rtf>"));
    const QString inputName = QString::fromLocal8Bit(argv[1]);
    const QString outputName = QString::fromLocal8Bit(argv[2]);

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
            rtf += escapeLine(line) + "\\par\n";
        }
    }
    rtf += "}\n";

    QSaveFile output(outputName);
    if (!output.open(QIODevice::WriteOnly) || output.write(rtf) != rtf.size() || !output.commit())
        return fail(outputName + QStringLiteral(": ") + output.errorString());
    return 0;
}
