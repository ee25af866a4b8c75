#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"
#include "search/searchmode.h"
#include "nonregularfiles.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using taldoreth::Field;
using taldoreth::SearchKind;
using taldoreth::searchMode;

namespace {

using enum taldoreth::Field;

void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : specialFileKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The tools run as a data keeper runs them. A tool that waited on a pipe for ever would fail
// here rather than hold up the whole suite.
Run runTool(const QString &program, const QStringList &arguments)
{
    constexpr int hangMilliseconds = 60'000;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(hangMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
             QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace

class TestNonRegularFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowTakesItForAMissingFile_data() { addKinds(); }
    void windowTakesItForAMissingFile();
    void portraitIsNotLoaded_data() { addKinds(); }
    void portraitIsNotLoaded();
    void settingsAreNotRead_data() { addKinds(); }
    void settingsAreNotRead();
    void checkerReportsIt_data() { addKinds(); }
    void checkerReportsIt();
    void converterRefusesIt_data() { addKinds(); }
    void converterRefusesIt();
};

void TestNonRegularFiles::windowTakesItForAMissingFile()
{
    QFETCH(QString, kind);
    FixtureFolder folder;
    makeSpecialFile(kind, folder.filePath("ao.csv"));
    folder.writeRows("ks.csv", { person("カエサル", { { kani1, "独裁官" } }) });
    makeSpecialFile(kind, folder.filePath("mw.csv"));
    FormDriver form;
    QVERIFY(form.window().isVisible());
    QVERIFY(form.names("List1").isEmpty());

    form.press("Command6");
    QVERIFY(form.names("List1").isEmpty());
    form.search("2", "官");
    QCOMPARE(form.names("List2"), QStringList { "カエサル" });
    form.clickName("List2", 0);
    QCOMPARE(form.text("kani1"), "独裁官");
    form.search("1", "ア");
    QCOMPARE(form.messages().size(), 1);
    QCOMPARE(form.messages().first().text, searchMode(SearchKind::Name).noHitMessage);
}

void TestNonRegularFiles::portraitIsNotLoaded()
{
    QFETCH(QString, kind);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { gazo, "red" } }),
                                 person("アイアス", { { gazo, "odd" } }) });
    folder.writePortrait("red", Qt::red);
    makeSpecialFile(kind, folder.filePath("ga/odd.jpg"));
    FormDriver form;
    form.clickName("List1", 0);
    QCOMPARE(form.text("gazo"), "ga\\odd.jpg");
    // The earlier row's picture stays, as it does for a picture that does not load.
    QVERIFY(nearColour(form.portraitColour(), Qt::red));
}

void TestNonRegularFiles::settingsAreNotRead()
{
    QFETCH(QString, kind);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
    makeSpecialFile(kind, folder.filePath("settei.txt"));
    FormDriver form;
    QCOMPARE(form.names("List1"), QStringList { "アイアス" });
}

void TestNonRegularFiles::checkerReportsIt()
{
    QFETCH(QString, kind);
    FixtureFolder folder;
    makeSpecialFile(kind, folder.filePath("tn.csv"));
    const Run english = runTool(TALDORETH_CHECK_PROGRAM, { "--lang", "en", folder.path() });
    QCOMPARE(english.exitCode, 1);
    QVERIFY2(english.out.contains("tn.csv: error: the file is not a regular file (a device, a "
                                  "named pipe, a socket, or a link to one)"),
             qPrintable(english.out));
    const Run japanese = runTool(TALDORETH_CHECK_PROGRAM, { "--json", folder.path() });
    QCOMPARE(japanese.exitCode, 1);
    QVERIFY2(japanese.out.contains("\"code\": \"not-regular-file\""), qPrintable(japanese.out));
    QVERIFY(japanese.out.contains("通常のファイルではありません"));
}

void TestNonRegularFiles::converterRefusesIt()
{
    QFETCH(QString, kind);
    FixtureFolder folder;
    makeSpecialFile(kind, folder.filePath("ao.csv"));
    const Run english = runTool(TALDORETH_CONVERT_PROGRAM, { "--lang", "en", "--to-utf8", "ao.csv" });
    QCOMPARE(english.exitCode, 1);
    QVERIFY2(english.err.contains("ao.csv is not a regular file (a device, a named pipe, a "
                                  "socket, or a link to one)."),
             qPrintable(english.err));
    const Run japanese = runTool(TALDORETH_CONVERT_PROGRAM, { "--to-utf8", "ao.csv" });
    QCOMPARE(japanese.exitCode, 1);
    QVERIFY(japanese.err.contains("ao.csv は通常のファイルではありません"));
    QVERIFY(!QFile::exists(folder.filePath("ao.utf8.csv")));
}

QTEST_MAIN(TestNonRegularFiles)
#include "tst_nonregularfiles.moc"
