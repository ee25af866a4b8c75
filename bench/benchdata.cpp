#include "benchdata.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <stdexcept>

namespace taldoreth::bench {

Markers readMarkers(const QString &folder)
{
    QFile file(folder + QStringLiteral("/markers.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("no markers.txt in " + folder.toStdString());
    QHash<QString, QString> values;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    const auto value = [&](const char16_t *key) {
        const QString text = values.value(QString::fromUtf16(key));
        if (text.isEmpty())
            throw std::runtime_error("markers.txt lacks " + QString::fromUtf16(key).toStdString());
        return text;
    };
    return { value(u"office"), value(u"office_hit"), value(u"phrase"), value(u"birthplace"),
             value(u"name") };
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace taldoreth::bench
