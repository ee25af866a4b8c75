#include "portraitloader.h"

#include <QImageReader>

namespace taldoreth {

QImage loadPortrait(const QString &path)
{
    // A portrait fills a box of 137 pixels; a few megabytes are plenty, and a file that claims
    // more is refused before anything is allocated.
    constexpr int allocationLimitMegabytes = 64;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(allocationLimitMegabytes);
    return reader.read();
}

} // namespace taldoreth
