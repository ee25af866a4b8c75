#include "datafolder.h"
#include "tools/check/foldercheck.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace taldoreth;
using namespace taldoreth::check;

using Files = QMap<QString, QByteArray>;

namespace {

using enum taldoreth::Field;

// A finding in a form that a table can spell: "empty-name ao.csv:2", and for a notice
// "duplicate-name ao.csv:3 [ア] #1 (notice)".
QString compact(const Finding &finding)
{
    QString text = faultCode(finding.fault) + u' ' + finding.file;
    if (finding.line > 0)
        text += u':' + QString::number(finding.line);
    if (finding.column > 0)
        text += u':' + QString::number(finding.column);
    if (!finding.subject.isEmpty())
        text += " [" + finding.subject + u']';
    if (!finding.other.isEmpty())
        text += " >" + finding.other;
    if (finding.number > 0)
        text += " #" + QString::number(finding.number);
    if (severityOf(finding.fault) == Severity::notice)
        text += " (notice)";
    return text;
}

// `count` rows of one group, numbered so that no two names are alike.
QByteArray numbered(const QString &initial, int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += personRow(initial + QString::number(i));
    return bytes;
}

} // namespace

class TestCheckFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findings_data();
    void findings();
    void unusedPicturesFollowTheFileSystemsCase_data();
    void unusedPicturesFollowTheFileSystemsCase();
    void countsRowsOfEachFile();
    void unreadableFolderGivesNoReport();
    void utf8FileIsStillCounted();
};

void TestCheckFolder::findings_data()
{
    QTest::addColumn<Files>("files");         // replaces the clean file of the same name
    QTest::addColumn<QStringList>("absent");  // data files left out
    QTest::addColumn<QStringList>("portraits");
    QTest::addColumn<Files>("rawFiles");      // any other file, bytes as given
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a clean folder") << Files {} << QStringList {} << QStringList {} << Files {}
                                    << QStringList {};
    QTest::newRow("missing data files")
            << Files {} << QStringList { "ks.csv", "mw.csv" } << QStringList {} << Files {}
            << QStringList { "missing-file ks.csv", "missing-file mw.csv" };
    QTest::newRow("a folder in place of a data file is unreadable")
            << Files {} << QStringList { "tn.csv" } << QStringList {} << Files { { "tn.csv/x", "" } }
            << QStringList { "unreadable-file tn.csv" };

    QTest::newRow("item counts")
            << Files { { "ao.csv", personRow("ア") + "\x83\x43,b\r\n" + personRow("ウ").chopped(2) + ",x\r\n" } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "item-count ao.csv:2 #2", "item-count ao.csv:3 #18" };
    QTest::newRow("a quoted item over two lines moves the lines after it") << Files {
        { "ao.csv", encodeRow(person("ア", { { Field::setu, "one,\r\ntwo" } })) + "\x83\x43\r\n" }
    } << QStringList {} << QStringList {} << Files {} << QStringList { "item-count ao.csv:3 #1" };
    QTest::newRow("blank lines count as lines")
            << Files { { "ao.csv", "\r\n" + personRow("ア") + "\r\n" + personRow("ア") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "duplicate-name ao.csv:4 [ア] #2 (notice)" };
    QTest::newRow("unterminated quote")
            << Files { { "ao.csv", personRow("ア") + "\x83\x43,\"abc" + QByteArray(15, ',') + "\r\n" } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "unterminated-quote ao.csv:2" };
    QTest::newRow("bytes outside code page 932, first of each line with its column")
            << Files { { "ao.csv", personRow("ア") + "\x83\x43\x85\x40\x80,x\r\n" + "\x83\x45,\xFD\r\n" } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "invalid-bytes ao.csv:2:2", "item-count ao.csv:2 #2",
                             "invalid-bytes ao.csv:3:3", "item-count ao.csv:3 #2" };
    QTest::newRow("a UTF-8 file is one finding, not one for each name")
            << Files { { "ks.csv", QString("カエサル,,,,,,,,,,,,,,,,\r\nカ,x\r\nカ\r\n").toUtf8() } }
            << QStringList {} << QStringList {} << Files {} << QStringList { "utf8-file ks.csv" };

    QTest::newRow("empty names")
            << Files { { "ao.csv", personRow("ア") + personRow("") + personRow(" \u3000") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "empty-name ao.csv:2", "empty-name ao.csv:3" };
    QTest::newRow("names with blanks around them")
            << Files { { "ao.csv", personRow(" アキレウス") + personRow("イオン\u3000") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "name-blanks ao.csv:1 [ アキレウス] (notice)",
                             "name-blanks ao.csv:2 [イオン\u3000] (notice)" };
    QTest::newRow("names outside the file's group")
            << Files { { "ao.csv", personRow("ア") + personRow("カエサル") + personRow("Caesar") + personRow("あ") },
                       { "hbp.csv", personRow("ハ") + personRow("ボ") + personRow("ポ") + personRow("マ") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "name-outside-group ao.csv:2 [カエサル] >ks.csv",
                             "name-outside-group ao.csv:3 [Caesar]",
                             "name-outside-group ao.csv:4 [あ]",
                             "name-outside-group hbp.csv:4 [マ] >mw.csv" };
    QTest::newRow("group edges: ヴ is of no group, ノ and ド are タナ")
            << Files { { "tn.csv", personRow("ノ") + personRow("ド") + personRow("ヴ") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "name-outside-group tn.csv:3 [ヴ]" };
    QTest::newRow("the group is judged after trimming")
            << Files { { "ao.csv", personRow("\u3000アキレウス") } } << QStringList {} << QStringList {}
            << Files {} << QStringList { "name-blanks ao.csv:1 [\u3000アキレウス] (notice)" };
    QTest::newRow("duplicates are compared trimmed and name the first line")
            << Files { { "ao.csv", personRow("ア") + personRow("イ") + personRow("ア ") + personRow("ア") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "name-blanks ao.csv:3 [ア ] (notice)",
                             "duplicate-name ao.csv:3 [ア] #1 (notice)",
                             "duplicate-name ao.csv:4 [ア] #1 (notice)" };
    QTest::newRow("the same name in two files is no duplicate")
            << Files { { "ks.csv", personRow("カ") }, { "hbp.csv", personRow("カ") } } << QStringList {}
            << QStringList {} << Files {}
            << QStringList { "name-outside-group hbp.csv:1 [カ] >ks.csv" };

    QTest::newRow("portraits that show")
            << Files { { "ao.csv", personRow("ア", "akireusu") + personRow("イ", "sub\\ion") + personRow("ウ", "") } }
            << QStringList {} << QStringList { "akireusu", "sub/ion" } << Files {} << QStringList {};
    QTest::newRow("a missing portrait, named twice, is told at each row")
            << Files { { "ao.csv", personRow("ア", "nothere") + personRow("イ", "nothere") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "portrait-missing ao.csv:1 [nothere] >ga/nothere.jpg",
                             "portrait-missing ao.csv:2 [nothere] >ga/nothere.jpg" };
    QTest::newRow("a portrait that does not load")
            << Files { { "ao.csv", personRow("ア", "broken") } } << QStringList {} << QStringList {}
            << Files { { "ga/broken.jpg", "not a picture" } }
            << QStringList { "portrait-unreadable ao.csv:1 [broken] >ga/broken.jpg" };
    QTest::newRow("image names too short or outside ga")
            << Files { { "ao.csv", personRow("ア", "ab") + personRow("イ", "../ab") + personRow("ウ", "c:x") + personRow("エ", "   ") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "image-name-short ao.csv:1 [ab]",
                             "image-name-outside ao.csv:2 [../ab]",
                             "image-name-outside ao.csv:3 [c:x]" };
    QTest::newRow("image names that are Windows devices")
            << Files { { "ao.csv", personRow("ア", "NUL") + personRow("イ", "sub\\con.x") + personRow("ウ", "Lpt1 .jpg") } }
            << QStringList {} << QStringList {} << Files {}
            << QStringList { "image-name-device ao.csv:1 [NUL]",
                             "image-name-device ao.csv:2 [sub\\con.x]",
                             "image-name-device ao.csv:3 [Lpt1 .jpg]" };
    QTest::newRow("image names that only begin like devices")
            << Files { { "ao.csv", personRow("ア", "CONSOLE") + personRow("イ", "COM10") + personRow("ウ", "nul_x") + personRow("エ", "lpt/auxiliary") } }
            << QStringList {} << QStringList { "CONSOLE", "COM10", "nul_x", "lpt/auxiliary" }
            << Files {} << QStringList {};
    QTest::newRow("blanks around an image name send hits elsewhere")
            << Files { { "ao.csv", personRow("ア", "akireusu ") } } << QStringList {}
            << QStringList { "akireusu" } << Files {}
            << QStringList { "portrait-missing ao.csv:1 [akireusu ] >ga/akireusu .jpg",
                             "image-name-for-hits ao.csv:1 [akireusu ] >ga/akireusu.jpg" };
    QTest::newRow("search hits read 30 characters of an image name")
            << Files { { "ao.csv", personRow("ア", QString(31, u'x')) } } << QStringList {}
            << QStringList { QString(31, u'x') } << Files {}
            << QStringList { "image-name-for-hits ao.csv:1 [" + QString(31, u'x') + "] >ga/"
                             + QString(30, u'x') + ".jpg" };
    QTest::newRow("an image name that trims too short shows no portrait in hits")
            << Files { { "ao.csv", personRow("ア", "  ab") } } << QStringList {}
            << QStringList { "  ab" } << Files {}
            << QStringList { "image-name-for-hits ao.csv:1 [  ab]" };
    QTest::newRow("the image name stands on a multi-line row's last line")
        << Files { { "ao.csv",
               encodeRow(person("ア", { { Field::setu, "a,\r\nb" }, { gazo, "gone" } })) } }
        << QStringList {} << QStringList {} << Files {}
        << QStringList { "portrait-missing ao.csv:2 [gone] >ga/gone.jpg" };
    QTest::newRow("pictures that no row names, in order")
            << Files { { "ao.csv", personRow("ア", "used") } } << QStringList {}
            << QStringList { "used", "zeta", "sub/alpha" } << Files { { "ga/notes.txt", "x" } }
            << QStringList { "unused-portrait ga/notes.txt", "unused-portrait ga/sub/alpha.jpg",
                             "unused-portrait ga/zeta.jpg" };
    QTest::newRow("rows of a UTF-8 file name no pictures")
            << Files { { "ao.csv", QString("ア,,,,,,,,,,,,,,,,used\r\n").toUtf8() } }
            << QStringList {} << QStringList { "used" } << Files {}
            << QStringList { "utf8-file ao.csv", "unused-portrait ga/used.jpg" };

    QTest::newRow("a capped group at 1000 rows: only the name search misses the last")
            << Files { { "tn.csv", numbered("タ", 1000) } } << QStringList {} << QStringList {}
            << Files {} << QStringList { "beyond-name-search tn.csv:1000 #1" };
    QTest::newRow("a capped group at 1001 rows lists nothing")
            << Files { { "hbp.csv", numbered("ハ", 1001) } } << QStringList {} << QStringList {}
            << Files {}
            << QStringList { "beyond-name-search hbp.csv:1000 #2",
                             "browse-list-empty hbp.csv:1001 #1001",
                             "beyond-search hbp.csv:1001 #1" };
    QTest::newRow("an uncapped group at 1001 rows: a click still reaches the last")
            << Files { { "ao.csv", numbered("ア", 1001) } } << QStringList {} << QStringList {}
            << Files {} << QStringList { "beyond-name-search ao.csv:1000 #2" };
    QTest::newRow("an uncapped group at 1003 rows, after a blank line")
            << Files { { "ks.csv", "\r\n" + numbered("カ", 1003) } } << QStringList {}
            << QStringList {} << Files {}
            << QStringList { "beyond-name-search ks.csv:1001 #4", "beyond-click ks.csv:1003 #2" };
    QTest::newRow("limits count rows, not lines")
        << Files { { "mw.csv",
               encodeRow(person("マ0", { { Field::setu, "a,\r\nb" } })) + numbered("マ", 999) } }
        << QStringList {} << QStringList {} << Files {}
        << QStringList { "beyond-name-search mw.csv:1001 #1" };
}

void TestCheckFolder::findings()
{
    QFETCH(Files, files);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, portraits);
    QFETCH(Files, rawFiles);
    QFETCH(QStringList, expected);

    FixtureFolder folder;
    const Files clean = cleanDataFiles();
    for (auto file = clean.begin(); file != clean.end(); ++file) {
        if (!absent.contains(file.key()))
            folder.writeBytes(file.key(), files.value(file.key(), file.value()));
    }
    for (const QString &imageName : portraits)
        folder.writePortrait(imageName, Qt::darkRed);
    for (auto file = rawFiles.begin(); file != rawFiles.end(); ++file) {
        QDir().mkpath(QFileInfo(folder.filePath(file.key())).path());
        folder.writeBytes(file.key(), file.value());
    }

    const std::optional<Report> report = checkFolder(folder.path());
    QVERIFY(report);
    QStringList found;
    for (const Finding &finding : report->findings)
        found.append(compact(finding));
    QCOMPARE(found.join(u'\n'), expected.join(u'\n'));
}

void TestCheckFolder::unusedPicturesFollowTheFileSystemsCase_data()
{
    QTest::addColumn<Qt::CaseSensitivity>("fileNameCase");
    QTest::addColumn<QStringList>("unused");

    // Rows name "Ares" and "sub/Hera"; the folder holds ga/ares.JPG, ga/SUB/hera.jpg and
    // ga/zeus.jpg.
    QTest::newRow("case counts (Linux)")
            << Qt::CaseSensitive
            << QStringList { "unused-portrait ga/SUB/hera.jpg", "unused-portrait ga/ares.JPG",
                             "unused-portrait ga/zeus.jpg" };
    QTest::newRow("case does not count (Windows, macOS)")
            << Qt::CaseInsensitive << QStringList { "unused-portrait ga/zeus.jpg" };
}

void TestCheckFolder::unusedPicturesFollowTheFileSystemsCase()
{
    QFETCH(Qt::CaseSensitivity, fileNameCase);
    QFETCH(QStringList, unused);
    FixtureFolder folder;
    const Files clean = cleanDataFiles();
    for (auto file = clean.begin(); file != clean.end(); ++file)
        folder.writeBytes(file.key(), file.value());
    folder.writeBytes("ao.csv", personRow("ア", "Ares") + personRow("イ", "sub/Hera"));
    QDir(folder.path()).mkpath("ga/SUB");
    // Only the names count here, not what the pictures hold.
    for (const QString &picture : QStringList { "ga/ares.JPG", "ga/SUB/hera.jpg", "ga/zeus.jpg" })
        folder.writeBytes(picture, "x");

    const std::optional<Report> report = checkFolder(folder.path(), fileNameCase);
    QVERIFY(report);
    QStringList found;
    for (const Finding &finding : report->findings) {
        if (finding.fault == Fault::unusedPortrait)
            found.append(compact(finding));
    }
    QCOMPARE(found, unused);
}

void TestCheckFolder::countsRowsOfEachFile()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", numbered("ア", 3) + "\r\n");
    folder.writeBytes("tn.csv", {});
    folder.writeBytes("mw.csv", numbered("マ", 1200));
    const std::optional<Report> report = checkFolder(folder.path());
    QVERIFY(report);
    QCOMPARE(report->folder, QDir(folder.path()).absolutePath());
    QList<std::pair<QString, std::optional<qsizetype>>> rows;
    for (const FileSummary &file : report->files)
        rows.append({ file.file, file.rows });
    const QList<std::pair<QString, std::optional<qsizetype>>> expected {
        { "ao.csv", 3 }, { "ks.csv", std::nullopt }, { "tn.csv", 0 }, { "hbp.csv", std::nullopt },
        { "mw.csv", 1200 },
    };
    QCOMPARE(rows, expected);
}

void TestCheckFolder::unreadableFolderGivesNoReport()
{
    FixtureFolder folder;
    folder.writeBytes("plain-file", "x");
    QVERIFY(!checkFolder(folder.filePath("plain-file")));
    QVERIFY(!checkFolder(folder.filePath("no-such-folder")));
}

void TestCheckFolder::utf8FileIsStillCounted()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", QString("ア\r\nイ\r\n").toUtf8());
    const std::optional<Report> report = checkFolder(folder.path());
    QVERIFY(report);
    QCOMPARE(report->files.at(0).rows, 2);
}

QTEST_GUILESS_MAIN(TestCheckFolder)
#include "tst_checkfolder.moc"
