#pragma once

#include <QString>

// The program's folders under the user's documents folder. Paths use "/";
// every sub-folder ends in "/", the base folder does not.

// The user's documents folder, or the home folder when there is none.
QString GetMyDocumentsFolder();

// Documents folder + "/Tarsivel".
QString GetBaseFolder();

QString GetSaveFolder();
QString GetFormatFolder();
// The PDF folder under three names: the settings' PDF folder, the default
// automation PDF folder and the folder made at start-up.
QString GetPdfFolder();
QString GetAutomationPdfFolder();
QString GetPdfFolder3();
// Default automation input and backup folders.
QString GetInputFolder();
QString GetBackupFolder();
QString GetErrorsFolder();

// Where the plate format of the last calculation is kept, without extension
// (the caller appends ".fmt"): "priorFormat" in a folder of this user's own
// cache that only the user can enter. The folder is made when missing.
QString GetPriorFormatPath();
