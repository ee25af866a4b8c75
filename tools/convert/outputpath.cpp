#include "outputpath.h"

#include <algorithm>

namespace taldoreth::convert {
namespace {

const QString utf8Mark = QStringLiteral(".utf8");
const QString cp932Mark = QStringLiteral(".cp932");

// The name without its folder, split at its last dot: "ao.utf8" and ".csv". A leading dot
// starts a hidden name, not an extension. The folder ends at the last slash or backslash, the
// separators of Windows; elsewhere a backslash in a file name is too rare to honour.
struct NameParts
{
    QString folder;
    QString stem;
    QString extension;
};

NameParts split(const QString &path)
{
    const qsizetype nameStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const QString name = path.mid(nameStart);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return { path.left(nameStart), name, {} };
    return { path.left(nameStart), name.left(dot), name.mid(dot) };
}

} // namespace

QString defaultOutputPath(const QString &input, Direction direction)
{
    const NameParts parts = split(input);
    if (direction == Direction::toUtf8)
        return parts.folder + parts.stem + utf8Mark + parts.extension;
    // "ao.utf8" has no extension of its own beyond the mark.
    if (parts.extension == utf8Mark)
        return parts.folder + parts.stem;
    if (parts.stem.endsWith(utf8Mark) && parts.stem.size() > utf8Mark.size())
        return parts.folder + parts.stem.chopped(utf8Mark.size()) + parts.extension;
    return parts.folder + parts.stem + cp932Mark + parts.extension;
}

QString backupPath(const QString &input)
{
    return input + QStringLiteral(".bak");
}

} // namespace taldoreth::convert
