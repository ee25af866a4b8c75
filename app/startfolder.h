#pragma once

#include <QString>

#include <optional>

namespace taldoreth {

// Why a folder named on the command line cannot be worked in; nothing when it can.
std::optional<QString> folderProblem(const QString &path);

// The user's own data folder: the per-user application data location.
QString userDataFolder();

// Where the installed sample lies, found from the program's own place, so that an installed
// tree can be moved or unpacked anywhere.
QString installedSampleFolder();

// Makes the user's data folder on its first use, filled with a copy of the sample's five data
// files and its picture folder "ga". A folder that exists already is left exactly as it is.
// The copy is made beside it and put in place whole, so a full disk never leaves half a
// folder. A sample that is missing gives an empty folder. False when the folder could not be
// made; nothing that was there before is touched then either.
bool prepareUserDataFolder(const QString &folder, const QString &sample);

} // namespace taldoreth
