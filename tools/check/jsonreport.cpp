#include "jsonreport.h"

#include "findingtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace taldoreth::check {
namespace {

QJsonValue positiveOrNull(qsizetype number)
{
    return number > 0 ? QJsonValue(double(number)) : QJsonValue(QJsonValue::Null);
}

QJsonObject findingObject(const Finding &finding, QLocale::Language language)
{
    return {
        { QStringLiteral("code"), faultCode(finding.fault) },
        { QStringLiteral("severity"), severityCode(severityOf(finding.fault)) },
        { QStringLiteral("file"), finding.file },
        { QStringLiteral("line"), positiveOrNull(finding.line) },
        { QStringLiteral("column"), positiveOrNull(finding.column) },
        { QStringLiteral("subject"), finding.subject.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                               : QJsonValue(finding.subject) },
        { QStringLiteral("message"), describe(finding, language) },
    };
}

} // namespace

QByteArray jsonReport(const Report &report, QLocale::Language language)
{
    QJsonArray files;
    for (const FileSummary &file : report.files)
        files.append(QJsonObject {
                { QStringLiteral("file"), file.file },
                { QStringLiteral("rows"), file.rows ? QJsonValue(double(*file.rows))
                                                    : QJsonValue(QJsonValue::Null) },
        });
    QJsonArray findings;
    for (const Finding &finding : report.findings)
        findings.append(findingObject(finding, language));
    const QJsonObject root {
        { QStringLiteral("version"), 1 },
        { QStringLiteral("folder"), report.folder },
        { QStringLiteral("ok"), countOf(report.findings, Severity::fault) == 0 },
        { QStringLiteral("files"), files },
        { QStringLiteral("findings"), findings },
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace taldoreth::check
