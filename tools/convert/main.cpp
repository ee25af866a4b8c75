#include "convertjob.h"

#include "tools/common/printutf8.h"
#include "tools/common/wording.h"
#include "tools/common/utf8console.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace taldoreth;
using namespace taldoreth::convert;
using taldoreth::printUtf8;

namespace {

constexpr int exitUsage = 2;

const char *const description = R"(Converts a Taldoreth data file from code page 932 to UTF-8 for editing, and back.

  taldoreth-convert --to-utf8 IN [OUT]
  taldoreth-convert --to-cp932 IN [OUT]
  taldoreth-convert --to-utf8|--to-cp932 --in-place IN

Without OUT the output goes beside IN: --to-utf8 puts ".utf8" before the extension
(ao.csv gives ao.utf8.csv), --to-cp932 takes it out again (ao.utf8.csv gives ao.csv; a name
without ".utf8" gets ".cp932": notes.txt gives notes.cp932.txt). An existing file is never
replaced without --force, and IN only with --in-place, which keeps the old file as IN.bak.
The output is written whole or not at all. Line ends are kept as they are.

Nothing is written when IN holds bytes that are not of its encoding, or, for --to-cp932, a
character that code page 932 cannot hold: each is told with its line and column. --to-utf8
warns about characters written in a code page 932 form other than the usual one, which
would come back as different bytes (the same character).

Exit status: 0 written, 1 nothing written, 2 the command line is wrong.)";

} // namespace

int main(int argc, char *argv[])
{
    taldoreth::useUtf8Output();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("taldoreth-convert"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    parser.addHelpOption();
    const QCommandLineOption toUtf8Option(QStringLiteral("to-utf8"),
                                          QStringLiteral("Convert code page 932 to UTF-8."));
    const QCommandLineOption toCp932Option(QStringLiteral("to-cp932"),
                                           QStringLiteral("Convert UTF-8 to code page 932."));
    const QCommandLineOption inPlaceOption(
            QStringLiteral("in-place"), QStringLiteral("Replace IN, keeping the old file as IN.bak."));
    const QCommandLineOption forceOption(
            QStringLiteral("force"), QStringLiteral("Replace an existing OUT or IN.bak."));
    parser.addOptions(
            { toUtf8Option, toCp932Option, inPlaceOption, forceOption, languageOption() });
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The file to convert."));
    parser.addPositionalArgument(QStringLiteral("OUT"),
                                 QStringLiteral("The file to write; beside IN if omitted."),
                                 QStringLiteral("[OUT]"));
    if (!parser.parse(QCoreApplication::arguments())) {
        printUtf8(stderr, parser.errorText() + u'\n');
        return exitUsage;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);

    Job job;
    const std::optional<QLocale::Language> language = chosenLanguage(parser);
    job.language = language.value_or(QLocale::Japanese);
    job.inPlace = parser.isSet(inPlaceOption);
    job.force = parser.isSet(forceOption);
    const QStringList files = parser.positionalArguments();
    const bool oneDirection = parser.isSet(toUtf8Option) != parser.isSet(toCp932Option);
    const bool languageKnown = language.has_value();
    const bool filesFit = files.size() == 1 || (files.size() == 2 && !job.inPlace);
    if (!oneDirection || !languageKnown || !filesFit) {
        printUtf8(stderr, parser.helpText());
        return exitUsage;
    }
    job.direction = parser.isSet(toUtf8Option) ? Direction::toUtf8 : Direction::toCp932;
    job.input = files.at(0);
    job.output = files.value(1);

    QTextStream out(stdout);
    QTextStream err(stderr);
    return runJob(job, out, err);
}
