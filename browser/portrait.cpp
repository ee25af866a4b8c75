#include "portrait.h"

#include "person_data/trim.h"

#include <QStringList>

namespace taldoreth {

QString portraitBoxText(QStringView imageName)
{
    return QStringLiteral("ga\\") + imageName.toString() + QStringLiteral(".jpg");
}

std::optional<QString> portraitFile(QStringView imageName)
{
    QString relative = imageName.toString();
    relative.replace(u'\\', u'/');
    if (relative.startsWith(u'/') || relative.contains(u':') || relative.contains(QChar(0)))
        return std::nullopt;
    const QStringList segments = relative.split(u'/');
    if (segments.contains(QStringLiteral("..")))
        return std::nullopt;
    return QStringLiteral("ga/") + relative + QStringLiteral(".jpg");
}

QString hitImageName(QStringView gazo)
{
    constexpr qsizetype hitImageNameLength = 30;
    return trimmed(gazo.left(hitImageNameLength));
}

} // namespace taldoreth
