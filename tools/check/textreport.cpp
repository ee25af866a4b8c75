#include "textreport.h"

#include "findingtext.h"

namespace taldoreth::check {
namespace {

QString englishCount(qsizetype count, const QString &noun)
{
    return QStringLiteral("%1 %2%3")
            .arg(count)
            .arg(noun, count == 1 ? QString() : QStringLiteral("s"));
}

QString closingCount(qsizetype faults, qsizetype notices, bool english)
{
    if (english) {
        if (faults == 0)
            return notices == 0 ? QStringLiteral("No faults found.")
                                : QStringLiteral("No faults found; %1.")
                                          .arg(englishCount(notices, QStringLiteral("notice")));
        const QString found = englishCount(faults, QStringLiteral("fault"));
        return notices == 0 ? QStringLiteral("%1 found.").arg(found)
                            : QStringLiteral("%1 and %2 found.")
                                      .arg(found, englishCount(notices, QStringLiteral("notice")));
    }
    if (faults == 0)
        return notices == 0 ? QStringLiteral("問題はありません。")
                            : QStringLiteral("誤りはありません。注意が %1 件あります。").arg(notices);
    return notices == 0 ? QStringLiteral("誤りが %1 件あります。").arg(faults)
                        : QStringLiteral("誤りが %1 件、注意が %2 件あります。").arg(faults).arg(notices);
}

} // namespace

QString textReport(const Report &report, QLocale::Language language)
{
    const bool english = language == QLocale::English;
    QString text;
    for (const FileSummary &file : report.files) {
        const QString rows = !file.rows ? (english ? QStringLiteral("(not read)")
                                                   : QStringLiteral("（読み込めず）"))
                : english ? QStringLiteral("%1 rows").arg(*file.rows)
                          : QStringLiteral("%1 件").arg(*file.rows);
        text += file.file + QStringLiteral(": ") + rows + u'\n';
    }
    for (const Finding &finding : report.findings)
        text += placeOf(finding) + QStringLiteral(": ")
                + severityLabel(severityOf(finding.fault), language) + QStringLiteral(": ")
                + describe(finding, language) + u'\n';

    text += closingCount(countOf(report.findings, Severity::fault),
                         countOf(report.findings, Severity::notice), english)
            + u'\n';
    return text;
}

} // namespace taldoreth::check
