#include "fixturefolder.h"

#include "person_data/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <stdexcept>

FixtureFolder::FixtureFolder() : m_previousDirectory(QDir::currentPath())
{
    if (!m_directory.isValid() || !QDir::setCurrent(m_directory.path()))
        throw std::runtime_error("cannot make a fixture folder");
}

FixtureFolder::~FixtureFolder()
{
    QDir::setCurrent(m_previousDirectory);
}

QString FixtureFolder::filePath(const QString &name) const
{
    return m_directory.filePath(name);
}

QByteArray encodeRow(const QStringList &items)
{
    QStringList quoted;
    for (QString item : items) {
        if (item.contains(u',') || item.contains(u'"'))
            item = u'"' + item.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        quoted.append(item);
    }
    const std::optional<QByteArray> bytes = taldoreth::encodeCp932(quoted.join(u','));
    if (!bytes)
        throw std::runtime_error("a fixture row holds a character outside code page 932");
    return *bytes + "\r\n";
}

void FixtureFolder::writeRows(const QString &fileName, const QList<QStringList> &rows)
{
    QByteArray bytes;
    for (const QStringList &row : rows)
        bytes += encodeRow(row);
    writeBytes(fileName, bytes);
}

void FixtureFolder::writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a fixture file");
}

QByteArray FixtureFolder::readBytes(const QString &fileName) const
{
    QFile file(filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void FixtureFolder::writePortrait(const QString &imageName, const QColor &colour)
{
    const QString path = filePath(QStringLiteral("ga/") + imageName + QStringLiteral(".jpg"));
    QDir().mkpath(QFileInfo(path).path());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "JPEG", 100))
        throw std::runtime_error("cannot write a fixture portrait");
}

QStringList person(const QString &name, const QList<std::pair<taldoreth::Field, QString>> &fields)
{
    QStringList row(taldoreth::fieldCount);
    row[0] = name;
    for (const auto &[field, text] : fields)
        row[qsizetype(field)] = text;
    return row;
}

QList<QStringList> numberedRows(int count, const std::function<QString(int)> &nameOf)
{
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(person(nameOf(i)));
    return rows;
}
