#include "settingsfile.h"

#include "person_data/regularfile.h"

#include <QFile>
#include <QSaveFile>

namespace taldoreth {
namespace {

// Only the first item matters; a huge or binary file is not read beyond this.
constexpr qint64 settingsReadLimit = 4096;

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t';
}

} // namespace

std::optional<int> parseColourSetting(QByteArrayView content)
{
    qsizetype end = 0;
    while (end < content.size() && content[end] != ',' && content[end] != '\r'
           && content[end] != '\n')
        ++end;
    QByteArrayView item = content.first(end);
    while (!item.isEmpty() && isBlank(item.front()))
        item = item.sliced(1);
    while (!item.isEmpty() && isBlank(item.back()))
        item.chop(1);

    bool negative = false;
    if (!item.isEmpty() && (item.front() == '+' || item.front() == '-')) {
        negative = item.front() == '-';
        item = item.sliced(1);
    }
    if (item.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (char byte : item) {
        if (byte < '0' || byte > '9')
            return std::nullopt;
        value = value * 10 + (byte - '0');
        if (value > maximumColourNumber)
            return std::nullopt; // also keeps the sum from overflowing
    }
    if (negative && value != 0)
        return std::nullopt;
    return int(value);
}

std::optional<int> readColourSetting(const QString &path)
{
    // A named pipe in its place would keep the window from ever opening.
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return std::nullopt;
    return parseColourSetting(file->read(settingsReadLimit));
}

bool writeColourSetting(const QString &path, int colourNumber)
{
    QSaveFile file(path);
    // In a folder where no temporary file can be made, a writable settings file is still
    // written, in place; everywhere else the new file replaces the old one whole.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray line = QByteArray::number(colourNumber) + "\r\n";
    // QSaveFile buffers: a full disk may show only at the flush, and a commit after a failed
    // flush would put the short file in place of the good one.
    if (file.write(line) != line.size() || !file.flush()) {
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    return file.commit();
}

} // namespace taldoreth
