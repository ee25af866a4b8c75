#include "portrait.h"

#include "person_data/trim.h"

#include <QStringList>

#include <algorithm>

namespace taldoreth {
namespace {

// The folders and the file of an image name; Windows separates them with either slash.
QStringList segmentsOf(QStringView imageName)
{
    QString relative = imageName.toString();
    relative.replace(u'\\', u'/');
    return relative.split(u'/');
}

// Windows reads a device name in the part before the first dot, blanks after it aside.
bool isDeviceSegment(QStringView segment)
{
    const qsizetype dot = segment.indexOf(u'.');
    QStringView stem = dot < 0 ? segment : segment.first(dot);
    while (stem.endsWith(u' '))
        stem.chop(1);
    for (const char16_t *device : { u"NUL", u"CON", u"PRN", u"AUX" }) {
        if (stem.compare(QStringView(device), Qt::CaseInsensitive) == 0)
            return true;
    }
    if (stem.size() != 4)
        return false;
    const QStringView port = stem.first(3);
    const QChar number = stem.at(3);
    // Windows counts the superscript digits as well, but code page 932 has none of them.
    return (port.compare(u"COM", Qt::CaseInsensitive) == 0
            || port.compare(u"LPT", Qt::CaseInsensitive) == 0)
            && number >= u'1' && number <= u'9';
}

bool anyDevice(const QStringList &segments)
{
    return std::any_of(segments.cbegin(), segments.cend(),
                       [](const QString &segment) { return isDeviceSegment(segment); });
}

} // namespace

QString portraitBoxText(QStringView imageName)
{
    return QStringLiteral("ga\\") + imageName.toString() + QStringLiteral(".jpg");
}

std::optional<QString> portraitFile(QStringView imageName)
{
    const QStringList segments = segmentsOf(imageName);
    const QString relative = segments.join(u'/');
    if (relative.startsWith(u'/') || relative.contains(u':') || relative.contains(QChar(0)))
        return std::nullopt;
    if (segments.contains(QStringLiteral("..")) || anyDevice(segments))
        return std::nullopt;
    return QStringLiteral("ga/") + relative + QStringLiteral(".jpg");
}

bool namesWindowsDevice(QStringView imageName)
{
    return anyDevice(segmentsOf(imageName));
}

QString hitImageName(QStringView gazo)
{
    constexpr qsizetype hitImageNameLength = 30;
    return trimmed(gazo.left(hitImageNameLength));
}

} // namespace taldoreth
