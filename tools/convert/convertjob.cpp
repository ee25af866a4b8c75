#include "convertjob.h"

#include "outputfile.h"
#include "outputpath.h"
#include "problemtext.h"

#include "person_data/regularfile.h"
#include "tools/common/wording.h"

#include <QFile>

#include <optional>

namespace taldoreth::convert {
namespace {

void tellProblems(const Job &job, const Conversion &conversion, const Wording &words,
                  QTextStream &err)
{
    // With output the problems are only warnings: the text itself comes through unchanged.
    const QString label = conversion.output ? words.pick(QStringLiteral("注意: "),
                                                         QStringLiteral("warning: "))
                                            : QString();
    for (const Problem &problem : conversion.problems)
        err << job.input << u':' << problem.place.line << u':' << problem.place.column
            << QStringLiteral(": ") << label << describe(problem, job.language) << u'\n';
}

// Writes one file, telling why when it cannot.
bool write(const QString &path, QByteArrayView bytes, bool replace, const Wording &words,
           QTextStream &err)
{
    QString errorText;
    switch (writeWhole(path, bytes, replace, &errorText)) {
    case WriteOutcome::written:
        return true;
    case WriteOutcome::exists:
        err << words.pick(QStringLiteral("%1 はもうあります。置き換えるには --force を付けて"
                                         "ください。\n"),
                          QStringLiteral("%1 already exists; add --force to replace it.\n"))
                        .arg(path);
        return false;
    case WriteOutcome::failed:
        err << words.pick(QStringLiteral("%1 に書き込めません: %2\n"),
                          QStringLiteral("cannot write %1: %2\n"))
                        .arg(path, errorText);
        return false;
    }
    return false;
}

// The whole input, read and closed again: Windows cannot replace a file that is still open,
// and --in-place replaces it. A device or pipe is refused, since reading it may never end.
std::optional<QByteArray> readInput(const QString &path, const Wording &words, QTextStream &err)
{
    QString failure;
    const std::unique_ptr<QFile> file = openRegularFile(path, &failure);
    if (!file && fileKind(path) == FileKind::other) {
        err << words.pick(QStringLiteral("%1 は通常のファイルではありません（デバイス、名前付き"
                                         "パイプ、ソケット、またはそれへのリンク）。\n"),
                          QStringLiteral("%1 is not a regular file (a device, a named pipe, a "
                                         "socket, or a link to one).\n"))
                        .arg(path);
        return std::nullopt;
    }
    if (!file) {
        err << words.pick(QStringLiteral("%1 を読めません: %2\n"),
                          QStringLiteral("cannot read %1: %2\n"))
                        .arg(path, failure);
        return std::nullopt;
    }
    return file->readAll();
}

int refuse(const Wording &words, QTextStream &err)
{
    err << words.pick(QStringLiteral("何も書き込んでいません。\n"),
                      QStringLiteral("Nothing was written.\n"));
    return jobRefused;
}

} // namespace

int runJob(const Job &job, QTextStream &out, QTextStream &err)
{
    const Wording words(job.language);
    const std::optional<QByteArray> read = readInput(job.input, words, err);
    if (!read)
        return refuse(words, err);
    const QByteArray &input = *read;

    const Conversion conversion = convert(input, job.direction);
    tellProblems(job, conversion, words, err);
    if (!conversion.output)
        return refuse(words, err);

    if (job.inPlace) {
        const QString backup = backupPath(job.input);
        if (!write(backup, input, job.force, words, err)
            || !write(job.input, *conversion.output, true, words, err))
            return refuse(words, err);
        out << words.pick(QStringLiteral("%1 を書き換えました（元のファイルは %2）。\n"),
                          QStringLiteral("Converted %1 in place; the old file is %2.\n"))
                        .arg(job.input, backup);
        return jobDone;
    }

    const QString output = job.output.isEmpty() ? defaultOutputPath(job.input, job.direction)
                                                : job.output;
    if (sameFile(output, job.input)) {
        err << words.pick(QStringLiteral("出力先が入力と同じファイルです。書き換えるには "
                                         "--in-place を使ってください。\n"),
                          QStringLiteral("The output is the input itself; use --in-place to "
                                         "replace it.\n"));
        return refuse(words, err);
    }
    if (!write(output, *conversion.output, job.force, words, err))
        return refuse(words, err);
    out << words.pick(QStringLiteral("%1 を書きました。\n"), QStringLiteral("Wrote %1.\n"))
                    .arg(output);
    return jobDone;
}

} // namespace taldoreth::convert
