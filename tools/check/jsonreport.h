#pragma once

#include "foldercheck.h"

#include <QByteArray>
#include <QLocale>

namespace taldoreth::check {

// The report for programs, as UTF-8 JSON. Its shape stays as it is; fields may be added, none
// renamed or dropped:
// {
//   "version": 1,
//   "folder": "/absolute/folder",
//   "ok": false,                       // true when no finding is a fault
//   "files": [ { "file": "ao.csv", "rows": 120 }, ... ],   // rows null when not read
//   "findings": [ { "code": "duplicate-name", "severity": "notice", "file": "ao.csv",
//                   "line": 12, "column": null, "subject": "アキレウス", "message": "..." },
//                 ... ]
// }
// "severity" is "fault" or "notice"; "line" and "column" are 1-based, null when the finding is
// about a whole file or a line; "subject" is the name or image name concerned, or null;
// "message" is in the chosen language.
QByteArray jsonReport(const Report &report, QLocale::Language language);

} // namespace taldoreth::check
