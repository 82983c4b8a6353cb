/*
 * Gives each platform reason its text. An installed function is asked first; when there is no
 * function, or it returns an empty text, the built-in English is used. The installed function is
 * held in one function-local static, made on first use, so replacing it changes every later
 * lookup.
 */
#include "PlatformReasons.h"

namespace {
std::function<QString(PlatformReason)>& installedTexts()
{
    static std::function<QString(PlatformReason)> texts;
    return texts;
}

QString englishText(PlatformReason reason)
{
    switch (reason) {
    case PlatformReason::LinkHasTheName:
        return QStringLiteral("a symbolic link has that name, so the name is taken");
    case PlatformReason::NoPlainFileHasTheName:
        return QStringLiteral("it is no plain file (a pipe, socket or device has that name)");
    case PlatformReason::NoMemoryForThePicture:
        return QStringLiteral("There is no memory to compress the picture.");
    case PlatformReason::PictureNotCompressed:
        // The %1 stays in the text for the caller to fill with the library's message.
        return QStringLiteral("The picture cannot be compressed: %1");
    case PlatformReason::SettingsFileUnusable:
        return QStringLiteral("The settings file cannot be used: \"%1\" is not a plain file (it is a folder, a pipe "
                              "or a device). Until the program ends, settings are kept in memory only and nothing is "
                              "saved.");
    }
    // Reached only for a value that matches none of the enumerators, which has no text.
    return QString();
}
}

QString PlatformReasonText(PlatformReason reason)
{
    const auto& texts = installedTexts();
    const QString text = texts ? texts(reason) : QString();
    return text.isEmpty() ? englishText(reason) : text;
}

void SetPlatformReasonTexts(std::function<QString(PlatformReason)> texts)
{
    installedTexts() = std::move(texts);
}
