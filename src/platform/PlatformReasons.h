#pragma once

#include <QString>

#include <functional>

// The reasons this layer gives in words of its own (the system's reasons,
// such as "No space left on device", come from the system as they are). The
// text catalogue lies above this layer: it installs the texts of the
// language in use, and until it does they are English.
enum class PlatformReason {
    LinkHasTheName,        // a symbolic link takes the name of the file to write
    NoPlainFileHasTheName, // a pipe, socket or device takes it
    NoMemoryForThePicture, // a picture to compress cannot be converted
    PictureNotCompressed,  // the JPEG library refused; %1: its message
    SettingsFileUnusable,  // the settings file is no plain file; %1: its path
};

QString PlatformReasonText(PlatformReason reason);

// Replaces the texts; an empty function, or an empty text (a catalogue that
// lacks it), gives the English one.
void SetPlatformReasonTexts(std::function<QString(PlatformReason)> texts);
