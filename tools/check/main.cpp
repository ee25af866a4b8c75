#include "foldercheck.h"
#include "jsonreport.h"
#include "textreport.h"

#include "tools/common/printutf8.h"
#include "tools/common/wording.h"
#include "tools/common/utf8console.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace taldoreth;
using namespace taldoreth::check;
using taldoreth::printUtf8;

namespace {

// Exit statuses: 0 no fault (notices do not count), 1 a fault in the data, 2 nothing could be
// checked.
constexpr int exitClean = 0;
constexpr int exitFaults = 1;
constexpr int exitCannotCheck = 2;

const char *const description = R"(Checks a Taldoreth data folder as the program reads it: the five data files
ao.csv, ks.csv, tn.csv, hbp.csv and mw.csv (code page 932), their rows and names, the rows
beyond the program's limits, and the portraits in ga/. Prints the rows of each file and one
line for each finding, "file:line:column: error: message" or "... notice: message". An error
is a fault that the program trips over or that a reader would miss; a notice is data that the
program handles as meant but a keeper may want to know about: a name with blanks around it,
or a name twice in one file.

Exit status: 0 when there is no fault, notices or not, 1 when there is one, 2 when the folder
cannot be read or the command line is wrong.

--json prints {"version", "folder", "ok", "files": [{"file", "rows"}], "findings": [{"code",
"severity", "file", "line", "column", "subject", "message"}]}; severity is "fault" or
"notice", ok is true when there is no fault; line, column, rows and subject may be null.)";

} // namespace

int main(int argc, char *argv[])
{
    taldoreth::useUtf8Output();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("taldoreth-check"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    parser.addHelpOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print the report as JSON."));
    const QCommandLineOption quietOption(QStringLiteral("quiet-notices"),
                                         QStringLiteral("Leave the notices out of the report."));
    parser.addOption(jsonOption);
    parser.addOption(languageOption());
    parser.addOption(quietOption);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("The data folder; the working directory if omitted."),
                                 QStringLiteral("[FOLDER]"));
    if (!parser.parse(QCoreApplication::arguments())) {
        printUtf8(stderr, parser.errorText() + u'\n');
        return exitCannotCheck;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(exitClean);

    const std::optional<QLocale::Language> chosen = chosenLanguage(parser);
    const QStringList folders = parser.positionalArguments();
    if (!chosen || folders.size() > 1) {
        printUtf8(stderr, parser.helpText());
        return exitCannotCheck;
    }
    const QLocale::Language language = *chosen;
    const QString folder = folders.value(0, QDir::currentPath());

    std::optional<Report> report = checkFolder(folder);
    if (!report) {
        printUtf8(stderr, language == QLocale::English
                              ? QStringLiteral("cannot read the folder %1\n").arg(folder)
                              : QStringLiteral("フォルダー %1 を読めません。\n").arg(folder));
        return exitCannotCheck;
    }
    if (parser.isSet(quietOption))
        report->findings.removeIf([](const Finding &finding) {
            return severityOf(finding.fault) == Severity::notice;
        });
    if (parser.isSet(jsonOption)) {
        const QByteArray json = jsonReport(*report, language);
        std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    } else {
        printUtf8(stdout, textReport(*report, language));
    }
    return countOf(report->findings, Severity::fault) == 0 ? exitClean : exitFaults;
}
