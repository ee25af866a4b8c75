#include "portraitloader.h"

#include "person_data/regularfile.h"

#include <QFile>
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
    // Decoded at the size it is shown, a portrait needs a few megabytes: a JPEG decodes scaled
    // down as it is read, so an ordinary camera photo of a bust shows too. A file that still
    // claims more than the limit is refused before anything is allocated.
    constexpr int allocationLimitMegabytes = 64;

    // A device or a named pipe in place of a picture would be read for ever.
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return {};
    QImageReader reader(file.get());
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(allocationLimitMegabytes);
    reader.setScaledSize(portraitShownSize);

    jpegDecoderComplained = false;
    const QtMessageHandler previous = qInstallMessageHandler(noteJpegComplaint);
    QImage picture = reader.read();
    qInstallMessageHandler(previous);
    return jpegDecoderComplained ? QImage() : picture;
}

} // namespace taldoreth
