#include "portraitloader.h"

#include <QImageReader>

#include <cstring>

namespace taldoreth {
namespace {

bool jpegDecoderComplained = false;

// The JPEG decoder takes a picture cut short or with damaged data for a warning: it fills in
// grey and hands back a picture. Its warnings are how such a picture is told apart.
void noteJpegComplaint(QtMsgType type, const QMessageLogContext &context, const QString &)
{
    if (type != QtDebugMsg && type != QtInfoMsg && context.category
        && std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0)
        jpegDecoderComplained = true;
}

} // namespace

QImage loadPortrait(const QString &path)
{
    // A portrait fills a box of 137 pixels; a few megabytes are plenty, and a file that claims
    // more is refused before anything is allocated.
    constexpr int allocationLimitMegabytes = 64;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(allocationLimitMegabytes);

    jpegDecoderComplained = false;
    const QtMessageHandler previous = qInstallMessageHandler(noteJpegComplaint);
    QImage picture = reader.read();
    qInstallMessageHandler(previous);
    return jpegDecoderComplained ? QImage() : picture;
}

} // namespace taldoreth
