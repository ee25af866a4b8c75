#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace taldoreth {

// The picture box `Image1` is 2055 twips square; every picture is stretched to it.
inline constexpr QSize portraitShownSize(137, 137);

// Reads a portrait at the size it is shown; a null image when the file is missing, not a
// regular file, not a picture, damaged, or declares a size that would take more memory than
// any portrait needs.
QImage loadPortrait(const QString &path);

} // namespace taldoreth
