#pragma once

#include <QList>
#include <QString>

namespace taldoreth::check {

// What the check can find in a data folder. Most are faults; severityOf() tells which are
// only notices.
enum class Fault {
    missingFile,        // a data file is not there: its group shows nothing
    unreadableFile,     // a data file is there but cannot be read
    notRegularFile,     // a data file is a device, a named pipe, a socket or a link to one
    utf8File,           // a data file was saved as UTF-8; its rows are not checked further
    invalidBytes,       // bytes that are not code page 932
    itemCount,          // a row without exactly 17 items; `number` is the count
    unterminatedQuote,  // an opening double quote that nothing closes
    emptyName,          // the name is empty or only blanks
    nameOutsideGroup,   // `subject` begins outside the file's group; `other` is its file, if any
    nameBlanks,         // notice: `subject` has blanks around it
    duplicateName,      // notice: `subject` is also the name on line `number`
    browseListEmpty,    // the file has `number` rows, too many for its browse list
    beyondNameSearch,   // `number` rows from here on are out of the name search's reach
    beyondClick,        // `number` rows from here on are listed but a click shows nothing
    beyondSearch,       // `number` rows from here on are out of the other searches' reach
    portraitMissing,    // the picture `other` of image name `subject` is not there
    portraitUnreadable, // the picture `other` of image name `subject` does not load
    imageNameShort,     // `subject` is too short to show a portrait
    imageNameOutside,   // `subject` points outside the folder "ga"
    imageNameDevice,    // `subject` is a device on Windows (NUL, CON, COM1...)
    imageNameForHits,   // `subject` is cut for search hits, which look for the picture `other`
    unusedPortrait,     // the picture `file` is named by no row
};

// A fault is something the program trips over or a reader would miss; a notice is data that
// the program handles as meant but that a keeper may want to know about. Only faults make a
// folder fail the check.
enum class Severity { fault, notice };

// One thing found, with where it is.
struct Finding
{
    Fault fault;
    QString file;          // the data file, or a picture's path relative to the folder
    qsizetype line = 0;    // 1-based; 0 when the finding is about the whole file
    qsizetype column = 0;  // 1-based, in characters; 0 when not known
    QString subject {};    // the name or image name that the finding is about
    QString other {};      // a second file or picture that the message names
    qsizetype number = 0;  // a count or a line, as each fault above says
};

using Findings = QList<Finding>;

// A stable name of the fault for machine-readable output, such as "duplicate-name".
QString faultCode(Fault fault);

Severity severityOf(Fault fault);

// "fault" or "notice", for machine-readable output.
QString severityCode(Severity severity);

// How many of the findings are of the severity.
qsizetype countOf(const Findings &findings, Severity severity);

} // namespace taldoreth::check
