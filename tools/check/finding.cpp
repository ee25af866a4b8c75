#include "finding.h"

#include <algorithm>

namespace taldoreth::check {

QString faultCode(Fault fault)
{
    // These names are part of the JSON output that other programs read: never rename one.
    switch (fault) {
    case Fault::missingFile: return QStringLiteral("missing-file");
    case Fault::unreadableFile: return QStringLiteral("unreadable-file");
    case Fault::notRegularFile: return QStringLiteral("not-regular-file");
    case Fault::utf8File: return QStringLiteral("utf8-file");
    case Fault::invalidBytes: return QStringLiteral("invalid-bytes");
    case Fault::itemCount: return QStringLiteral("item-count");
    case Fault::unterminatedQuote: return QStringLiteral("unterminated-quote");
    case Fault::emptyName: return QStringLiteral("empty-name");
    case Fault::nameOutsideGroup: return QStringLiteral("name-outside-group");
    case Fault::nameBlanks: return QStringLiteral("name-blanks");
    case Fault::duplicateName: return QStringLiteral("duplicate-name");
    case Fault::browseListEmpty: return QStringLiteral("browse-list-empty");
    case Fault::beyondNameSearch: return QStringLiteral("beyond-name-search");
    case Fault::beyondClick: return QStringLiteral("beyond-click");
    case Fault::beyondSearch: return QStringLiteral("beyond-search");
    case Fault::portraitMissing: return QStringLiteral("portrait-missing");
    case Fault::portraitUnreadable: return QStringLiteral("portrait-unreadable");
    case Fault::imageNameShort: return QStringLiteral("image-name-short");
    case Fault::imageNameOutside: return QStringLiteral("image-name-outside");
    case Fault::imageNameDevice: return QStringLiteral("image-name-device");
    case Fault::imageNameForHits: return QStringLiteral("image-name-for-hits");
    case Fault::unusedPortrait: return QStringLiteral("unused-portrait");
    }
    return {};
}

Severity severityOf(Fault fault)
{
    switch (fault) {
    case Fault::nameBlanks:    // names are matched trimmed; only the list shows the blanks
    case Fault::duplicateName: // both rows are listed; a click shows the last of them
        return Severity::notice;
    default:
        return Severity::fault;
    }
}

QString severityCode(Severity severity)
{
    return severity == Severity::notice ? QStringLiteral("notice") : QStringLiteral("fault");
}

qsizetype countOf(const Findings &findings, Severity severity)
{
    return std::count_if(findings.begin(), findings.end(), [&](const Finding &finding) {
        return severityOf(finding.fault) == severity;
    });
}

} // namespace taldoreth::check
