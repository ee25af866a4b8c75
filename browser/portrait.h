#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace taldoreth {

// An image name shorter than this loads no portrait.
inline constexpr qsizetype shortestImageName = 3;

// What the hidden box `gazo` holds once a portrait is looked for: "ga\" + name + ".jpg".
QString portraitBoxText(QStringView imageName);

// The picture file of an image name, relative to the working directory, in the folder "ga".
// Nothing for a name that would reach outside that folder ("..", an absolute path, a drive, a
// Windows device): a data file must not make the program open just any file.
std::optional<QString> portraitFile(QStringView imageName);

// Whether a segment of the image name is a device on Windows (NUL, CON, COM1, "lpt1.jpg"...),
// which Windows opens in place of a file in any folder, whatever the extension.
bool namesWindowsDevice(QStringView imageName);

// The image name as a search hit uses it: its first 30 characters, trimmed.
QString hitImageName(QStringView gazo);

} // namespace taldoreth
