/*
 * Loads an RTF catalogue resource into numbered entry lines "id=text", filling gaps so that line i
 * holds id i + 1. Texts are served from those lines, each converted on its first request and
 * cached until the next load. For any language but English, loading also reads the English
 * catalogue and pairs each translated text with its English one for tooltips. The current locale
 * name alone decides the charset, the decimal separator and the current-locale lookup.
 * GetTranslationFrm makes the single instance and reads the common text once.
 */
#include "TTranslationFrm.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ExceptionGuard.h"
#include "ProgramResources.h"
#include "RtfReader.h"
#include "WideStringTools.h"

#include <QHash>

namespace {

const QString& englishName()
{
    static const QString name = QStringLiteral("LOCALE_ENGLISH");
    return name;
}

// The catalogue's line-break marker (a backslash and "n") as CR LF.
QString withLineBreaks(QString text)
{
    // For example "Line one\nLine two", with the two-character marker, becomes "Line one", CR LF,
    // "Line two".
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
}

// The part of an entry line before its first "=" (all of it when it has none).
QString namePart(const QString& line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    // "12=Open" gives "12"; "Open" gives "Open".
    return eq < 0 ? line : line.left(eq);
}

int idOf(const QString& name)
{
    bool ok = false;
    const int id = name.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + name + QStringLiteral("' is not a valid integer value"));
    return id;
}

// The paragraphs of a catalogue resource.
QStringList readCatalogue(const QString& name)
{
    QByteArray data;
    // A missing resource and an RTF the reader rejects each raise with the resource name.
    if (!ProgramResources::load(name, &data))
        throw BronticaError(QStringLiteral("Resource ") + name + QStringLiteral(" not found."));
    RtfText text = RtfReader::read(data);
    if (!text.ok())
        throw BronticaError(QStringLiteral("Resource ") + name + QStringLiteral(": ") + text.error);
    return text.paragraphs;
}

}

// The layer below gives its own reasons in the language loaded here.
TTranslationFrm::TTranslationFrm()
{
    SetPlatformReasonTexts(&TxtPlatformReason);
}

void TTranslationFrm::LoadLocale(const QString& name)
{
    // The new name is set first, so GetLocaleCharset below uses it. It stays set even when the
    // load then fails.
    m_localeName = name;
    // Declared outside the try, so the error message can name the id at which the load stopped.
    int expected = 1;
    ForgetTexts();
    // Cleared for the whole load, so HasLoaded is false if it throws.
    m_loadedName.clear();
    try {
        m_entryLines.clear();
        m_toolTipMapping.clear();
        m_catalogueCharset = GetLocaleCharset();
        const QStringList paragraphs = readCatalogue(name);

        // Each paragraph "id=text" goes to line id - 1; missing ids get an
        // empty entry "id=". A paragraph whose id is lower than expected is
        // taken as the next line all the same.
        int paragraph = 1;
        // Trace for paragraphs "1=A" and "3=C": "1=A" is taken, "2=" is filled in, "3=C" is taken.
        // Once the paragraphs run out, idText is expected + 1, so each pass fills one empty line,
        // up to "729=". Paragraphs past MaxTextId are never taken.
        while (expected <= MaxTextId) {
            const bool present = paragraph <= paragraphs.size();
            const QString idText = present ? namePart(paragraphs.at(paragraph - 1)) : QString::number(expected + 1);
            if (idText != QString::number(expected)) {
                // A name that is not a number raises here and aborts the whole load.
                const int id = idOf(idText);
                // Filling stops at the highest id, so a huge id cannot run away.
                while (id > expected && expected <= MaxTextId) {
                    m_entryLines.append(QString::number(expected) + QLatin1Char('='));
                    ++expected;
                }
            }
            if (present) {
                QString line = paragraphs.at(paragraph - 1);
                // Only a paragraph's first line is kept; anything after a CR LF is dropped.
                const int lineBreak = line.indexOf(QStringLiteral("\r\n"));
                if (lineBreak >= 0)
                    line.truncate(lineBreak);
                m_entryLines.append(line);
                ++expected;
                ++paragraph;
            }
        }
        // English gets no mapping, so FindToolTip always returns false for it.
        if (name != englishName())
            BuildToolTipMapping();
        m_loadedName = name;
    } catch (const std::exception&) {
        // The entry lines keep whatever was appended before the error, while m_loadedName stays
        // empty.
        throw BronticaError(QStringLiteral("Failed to load resource ") + QString::number(expected)
                            + QStringLiteral(". Error: ") + ExceptionMessage(std::current_exception()));
    }
}

// Pairs every translated text with the English text of the same id, without
// "." and "&", for the tooltips of the other languages.
void TTranslationFrm::BuildToolTipMapping()
{
    // The English catalogue is read raw, without the gap filling, so its ids are its paragraph
    // names. On a duplicate id the first paragraph wins.
    const QStringList english = readCatalogue(englishName());
    QHash<QString, QString> englishById;
    for (const QString& line : english) {
        const QString id = namePart(line);
        if (!englishById.contains(id))
            englishById.insert(id, ValuePart(line));
    }
    for (const QString& entry : m_entryLines) {
        // Filler lines such as "2=" find their English id, but their empty value brings no
        // tooltip.
        const auto found = englishById.constFind(namePart(entry));
        if (found == englishById.constEnd())
            continue;
        QString tip = found.value();
        // For example "&Open..." gives the tip "Open".
        tip.remove(QLatin1Char('.'));
        tip.remove(QLatin1Char('&'));
        tip = withLineBreaks(tip.trimmed());
        const QString translated = withLineBreaks(ValuePart(entry));
        // An empty caption gets no tooltip.
        if (!translated.isEmpty() && !tip.isEmpty())
            m_toolTipMapping.append(qMakePair(translated, tip));
    }
}

QString TTranslationFrm::GetText(int id) const
{
    // Ids outside 1 to the entry count give empty text and are not cached.
    if (id < 1 || id > m_entryLines.size())
        return QString();
    const auto index = static_cast<std::size_t>(id - 1);
    // The cache grows to the entry count on first use; ForgetTexts empties it, so the first call
    // after a reload sizes it again.
    if (m_texts.size() <= index)
        m_texts.resize(static_cast<std::size_t>(m_entryLines.size()));
    std::optional<QString>& text = m_texts[index];
    if (!text)
        text = withLineBreaks(ValuePart(m_entryLines.at(id - 1)));
    return *text;
}

void TTranslationFrm::ForgetTexts()
{
    m_texts.clear();
}

QString TTranslationFrm::PassThroughText(const QString& text)
{
    return text;
}

bool TTranslationFrm::FindToolTip(const QString& text, QString* englishText) const
{
    // The key gets the same CR LF conversion as the stored pairs, so either line-break form
    // matches; the first matching pair wins.
    const QString key = withLineBreaks(text);
    for (const auto& pair : m_toolTipMapping) {
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0) {
            if (englishText)
                *englishText = pair.second;
            return true;
        }
    }
    return false;
}

int TTranslationFrm::GetLocaleCharset() const
{
    if (m_localeName == QLatin1String("LOCALE_JAPANESE"))
        return 128;
    if (m_localeName == QLatin1String("LOCALE_GREEK"))
        return 161;
    if (m_localeName == QLatin1String("LOCALE_POLISH"))
        return 238;
    // Every other name, English included, gives 1.
    return 1;
}

QString TTranslationFrm::GetLocaleDecimalSeparator() const
{
    // Every other name, even one that is not offered, gives ",".
    if (m_localeName == englishName() || m_localeName == QLatin1String("LOCALE_GREEK"))
        return QStringLiteral(".");
    return QStringLiteral(",");
}

bool TTranslationFrm::IsPolishLocale() const
{
    return m_localeName == QLatin1String("LOCALE_POLISH");
}

QList<TLocaleDisplayEntry> TTranslationFrm::GetLocaleDisplayList() const
{
    QList<TLocaleDisplayEntry> list;
    for (const TBronticaLocale& locale : m_locales.Items())
        list.append({locale.DisplayName, locale});
    return list;
}

int TTranslationFrm::IndexOfLocale(const QString& resName) const
{
    return m_locales.IndexOf(resName);
}

TBronticaLocale TTranslationFrm::GetCurrentLocaleObj() const
{
    // The lookup uses the current name, so after SetEntries with a name that is not offered this
    // raises.
    const int index = m_locales.IndexOf(m_localeName);
    if (index < 0)
        throw BronticaError(QStringLiteral("GetCurrentLocaleObj(): Locale not found ") + m_localeName);
    return m_locales.At(index);
}

void TTranslationFrm::SetEntries(const QString& localeName, const QStringList& texts)
{
    // No resource is read and m_loadedName stays empty, so HasLoaded is false afterwards.
    m_localeName = localeName;
    m_catalogueCharset = GetLocaleCharset();
    ForgetTexts();
    m_loadedName.clear();
    m_entryLines.clear();
    for (int i = 0; i < texts.size(); ++i)
        m_entryLines.append(QString::number(i + 1) + QLatin1Char('=') + texts.at(i));
    m_toolTipMapping.clear();
}

void TTranslationFrm::LoadCommonText()
{
    // Nothing reads these lines; a missing resource leaves them empty.
    QByteArray data;
    // The reader's result is not checked: its paragraphs are taken as they are.
    if (ProgramResources::load(QStringLiteral("COMMONTEXT"), &data))
        m_commonText = RtfReader::read(data).paragraphs;
}

TTranslationFrm* GetTranslationFrm()
{
    static TTranslationFrm instance;
    // A function-local static is initialised once, so LoadCommonText runs only on the first call,
    // after the instance has been constructed.
    static const bool ready = (instance.LoadCommonText(), true);
    Q_UNUSED(ready);
    return &instance;
}
