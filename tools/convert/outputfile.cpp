#include "outputfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace taldoreth::convert {

WriteOutcome writeWhole(const QString &path, QByteArrayView bytes, bool replace,
                        QString *errorText)
{
    if (!replace && QFileInfo::exists(path))
        return WriteOutcome::exists;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()
        || !file.commit()) {
        *errorText = file.errorString();
        return WriteOutcome::failed;
    }
    return WriteOutcome::written;
}

bool sameFile(const QString &first, const QString &second)
{
    const QString firstFile = QFileInfo(first).canonicalFilePath();
    return !firstFile.isEmpty() && firstFile == QFileInfo(second).canonicalFilePath();
}

} // namespace taldoreth::convert
