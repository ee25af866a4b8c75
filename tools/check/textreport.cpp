#include "textreport.h"

#include "findingtext.h"

namespace taldoreth::check {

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
        text += placeOf(finding) + QStringLiteral(": ") + describe(finding, language) + u'\n';

    const qsizetype count = report.findings.size();
    if (count == 0)
        text += english ? QStringLiteral("No faults found.\n") : QStringLiteral("問題はありません。\n");
    else
        text += (english ? QStringLiteral("%1 faults found.\n") : QStringLiteral("問題が %1 件あります。\n"))
                        .arg(count);
    return text;
}

} // namespace taldoreth::check
