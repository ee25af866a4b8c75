#pragma once

#include <QImage>
#include <QString>

namespace taldoreth {

// Reads a portrait; a null image when the file is missing, not a picture, damaged, or declares
// a size that would take more memory than any portrait needs.
QImage loadPortrait(const QString &path);

} // namespace taldoreth
