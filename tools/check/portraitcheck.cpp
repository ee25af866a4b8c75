#include "portraitcheck.h"

#include "browser/portrait.h"
#include "browser/portraitloader.h"
#include "person_data/regularfile.h"
#include "person_data/trim.h"

#include <QDirIterator>
#include <QHash>
#include <QSet>

namespace taldoreth::check {
namespace {

enum class PictureState { loads, missing, unreadable };

class PortraitCheck
{
public:
    PortraitCheck(const QDir &folder, Qt::CaseSensitivity fileNameCase, Findings &findings)
        : m_folder(folder), m_fileNameCase(fileNameCase), m_findings(findings)
    {
    }

    void check(const ImageReference &image)
    {
        // An empty item, or one of blanks only, means the person has no portrait.
        if (trimmedView(image.imageName).isEmpty())
            return;
        if (image.imageName.size() < shortestImageName) {
            add(Fault::imageNameShort, image);
            return;
        }
        const std::optional<QString> path = portraitFile(image.imageName);
        if (!path) {
            add(namesWindowsDevice(image.imageName) ? Fault::imageNameDevice
                                                    : Fault::imageNameOutside,
                image);
            return;
        }
        m_named.insert(namedKey(*path));
        switch (state(*path)) {
        case PictureState::loads: break;
        case PictureState::missing: add(Fault::portraitMissing, image, *path); break;
        case PictureState::unreadable: add(Fault::portraitUnreadable, image, *path); break;
        }
        checkHitName(image);
    }

    // Pictures in "ga" that no row names, in a stable order.
    void checkUnused()
    {
        QStringList unused;
        QDirIterator pictures(m_folder.filePath(QStringLiteral("ga")), QDir::Files,
                              QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString path = m_folder.relativeFilePath(pictures.next());
            if (!m_named.contains(namedKey(path)))
                unused.append(path);
        }
        unused.sort();
        for (const QString &path : unused)
            m_findings.append({ Fault::unusedPortrait, path });
    }

private:
    // A search hit shows the portrait of the image name's first 30 characters, trimmed; a
    // click in the browse list uses the name as it stands. Where they differ, so do the
    // pictures.
    void checkHitName(const ImageReference &image)
    {
        const QString hitName = hitImageName(image.imageName);
        if (hitName == image.imageName)
            return;
        const std::optional<QString> hitPath =
                hitName.size() < shortestImageName ? std::nullopt : portraitFile(hitName);
        if (hitPath)
            m_named.insert(namedKey(*hitPath));
        add(Fault::imageNameForHits, image, hitPath.value_or(QString()));
    }

    // A picture's name as the file system compares it.
    QString namedKey(const QString &path) const
    {
        return m_fileNameCase == Qt::CaseSensitive ? path : path.toCaseFolded();
    }

    PictureState state(const QString &path)
    {
        const auto known = m_states.constFind(path);
        if (known != m_states.cend())
            return *known;
        const QString file = m_folder.filePath(path);
        // A device or a named pipe is there, but no picture loads from it.
        const FileKind kind = fileKind(file);
        const PictureState found =
                kind == FileKind::missing || kind == FileKind::directory ? PictureState::missing
                : loadPortrait(file).isNull()                              ? PictureState::unreadable
                                                                           : PictureState::loads;
        m_states.insert(path, found);
        return found;
    }

    void add(Fault fault, const ImageReference &image, const QString &picture = {})
    {
        m_findings.append({ fault, image.file, image.line, 0, image.imageName, picture });
    }

    const QDir &m_folder;
    const Qt::CaseSensitivity m_fileNameCase;
    Findings &m_findings;
    QSet<QString> m_named;
    QHash<QString, PictureState> m_states;
};

} // namespace

void checkPortraits(const QDir &folder, const QList<ImageReference> &images,
                    Qt::CaseSensitivity fileNameCase, Findings &findings)
{
    PortraitCheck check(folder, fileNameCase, findings);
    for (const ImageReference &image : images)
        check.check(image);
    check.checkUnused();
}

} // namespace taldoreth::check
