#include "foldercheck.h"

#include "bytecheck.h"
#include "portraitcheck.h"
#include "rowcheck.h"
#include "rowlimits.h"

#include "person_data/datafile.h"
#include "person_data/kanagroup.h"
#include "person_data/regularfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace taldoreth::check {
namespace {

// Checks one group's file; its image names are added to `images` for the portrait check.
FileSummary checkDataFile(const QDir &folder, const KanaGroup &group,
                          QList<ImageReference> &images, Findings &findings)
{
    const QString path = folder.filePath(group.fileName);
    const FileKind kind = fileKind(path);
    if (kind == FileKind::missing) {
        findings.append({ Fault::missingFile, group.fileName });
        return { group.fileName, std::nullopt };
    }
    // Read, a device or a named pipe might never end; the program does not read it either.
    if (kind == FileKind::other) {
        findings.append({ Fault::notRegularFile, group.fileName });
        return { group.fileName, std::nullopt };
    }
    std::optional<DataFile> file = DataFile::open(path);
    if (!file) {
        findings.append({ Fault::unreadableFile, group.fileName });
        return { group.fileName, std::nullopt };
    }
    const QByteArray &bytes = file->readToEnd();
    const bool textIsCp932 = checkBytes(group.fileName, bytes, findings);
    Findings rowFindings;
    RowWalk walk = checkRows(group, bytes, rowFindings);
    if (textIsCp932) {
        findings += rowFindings;
        images += walk.images;
    }
    checkRowLimits(group, walk.rowLines, findings);
    return { group.fileName, walk.rowLines.size() };
}

// Data files in the order of the kana index, then pictures.
qsizetype fileRank(const QString &file)
{
    const auto &groups = kanaGroups();
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const KanaGroup &each) {
        return each.fileName == file;
    });
    return group - groups.begin();
}

} // namespace

std::optional<Report> checkFolder(const QString &folderPath, Qt::CaseSensitivity fileNameCase)
{
    const QFileInfo info(folderPath);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return std::nullopt;
    const QDir folder(info.absoluteFilePath());

    Report report;
    report.folder = folder.absolutePath();
    QList<ImageReference> images;
    for (const KanaGroup &group : kanaGroups())
        report.files.append(checkDataFile(folder, group, images, report.findings));
    checkPortraits(folder, images, fileNameCase, report.findings);

    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding &left, const Finding &right) {
                         const qsizetype leftRank = fileRank(left.file);
                         const qsizetype rightRank = fileRank(right.file);
                         if (leftRank != rightRank)
                             return leftRank < rightRank;
                         return left.line < right.line;
                     });
    return report;
}

} // namespace taldoreth::check
