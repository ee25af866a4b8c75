#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"
#include "search/searchmode.h"
#include "person_data/cp932.h"

#include <QDir>
#include <QFile>
#include <QTest>

using taldoreth::Field;
using taldoreth::SearchKind;
using taldoreth::searchMode;

namespace {

using enum taldoreth::Field;

const QChar bad(0xFFFD);

QByteArray cp932(const QString &text)
{
    return taldoreth::encodeCp932(text).value();
}

// A row of three items whose name and English name are given as raw bytes.
QByteArray rawRow(const QByteArray &name, const QByteArray &english)
{
    return name + ",," + english + "\r\n";
}

const QStringList rowBefore = person("アイアス", { { eigo, "before" }, { kani1, "王" } });
// Quoted items after the damage: a quote left open above must not swallow them.
const QStringList rowAfter = person("アキレウス", { { eigo, "after, with a comma" },
                                                   { kani1, "王" }, { setu, "\"quoted\"" } });

const QStringList groupFiles = { "ao.csv", "ks.csv", "tn.csv", "hbp.csv", "mw.csv" };
const QStringList groupButtons = { "Command2", "Command3", "Command4", "Command5", "Command6" };
// A name of each group, in the order of the files above.
const QStringList groupNames = { "アイアス", "カエサル", "タレス", "ハンニバル", "マリウス" };

} // namespace

class TestBadData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damageStaysInItsRow_data();
    void damageStaysInItsRow();
    void hugeSingleLine_data();
    void hugeSingleLine();
    void fileOfOnlyCommas_data();
    void fileOfOnlyCommas();
    void folderInPlaceOfADataFile_data();
    void folderInPlaceOfADataFile();
    void fileChangesBeforeTheClick_data();
    void fileChangesBeforeTheClick();
};

void TestBadData::damageStaysInItsRow_data()
{
    QTest::addColumn<QByteArray>("middle"); // the damaged row, between two sound ones
    QTest::addColumn<QString>("name");      // as listed and shown
    QTest::addColumn<QString>("english");   // the English name box after a click on it

    const QByteArray ai = cp932("アイ");
    QTest::newRow("lead byte cut off by a comma")
            << rawRow(ai + "\x83", "Ajax") << "アイ" + QString(bad) << "Ajax";
    QTest::newRow("lead byte cut off by the line end")
            << rawRow(ai, "Ajax\x83") << "アイ" << "Ajax" + QString(bad);
    QTest::newRow("lead byte before a blank")
            << rawRow(ai + "\x83 " + cp932("ス"), "Ajax") << "アイ" + QString(bad) + " ス" << "Ajax";
    QTest::newRow("bytes no character uses")
            << rawRow(ai + "\xFD\xFE\xFF", "\x80\xA0") << "アイ" + QString(3, bad)
            << QString(2, bad);
    QTest::newRow("invalid pair") << rawRow(ai + "\x85\x40", "Ajax") << "アイ" + QString(bad)
                                  << "Ajax";
    QTest::newRow("NUL inside the name")
            << rawRow(ai + QByteArray(1, '\0') + cp932("ス"), "Ajax")
            << "アイ" + QString(QChar(0)) + "ス" << "Ajax";
    QTest::newRow("NUL bytes in place of a field")
            << rawRow(ai, QByteArray(1000, '\0')) << "アイ" << QString(1000, QChar(0));
    QTest::newRow("a line of NUL bytes only")
            << QByteArray(40, '\0') + "\r\n" << QString(40, QChar(0)) << QString();
    QTest::newRow("quote left open at the name")
            << rawRow("\"" + ai, "Ajax") << "\"アイ" << "Ajax";
    QTest::newRow("quote left open at the line's last item")
            << rawRow(ai, "\"Ajax") << "アイ" << "\"Ajax";
    QTest::newRow("quote closed inside the item")
            << rawRow("\"" + ai + "\"" + cp932("ス"), "Ajax") << "\"アイ\"ス" << "Ajax";
    QTest::newRow("lone quote as the name") << rawRow("\"", "Ajax") << "\"" << "Ajax";
    QTest::newRow("lone CR inside the name")
            << rawRow(ai + "\r" + cp932("ス"), "Ajax") << "アイ\rス" << "Ajax";
}

void TestBadData::damageStaysInItsRow()
{
    QFETCH(QByteArray, middle);
    QFETCH(QString, name);
    QFETCH(QString, english);
    FixtureFolder folder;
    folder.writeBytes("ao.csv", encodeRow(rowBefore) + middle + encodeRow(rowAfter));
    FormDriver form;
    QCOMPARE(form.names("List1"), (QStringList { "アイアス", name, "アキレウス" }));

    form.clickName("List1", 0);
    QCOMPARE(form.text("eigo"), "before");
    form.clickName("List1", 1);
    QCOMPARE(form.text("namae"), name);
    QCOMPARE(form.text("eigo"), english);
    form.clickName("List1", 2);
    QCOMPARE(form.text("eigo"), "after, with a comma");
    QCOMPARE(form.text("setu"), "\"quoted\"");

    form.search("2", "王");
    QCOMPARE(form.names("List2"), (QStringList { "アイアス", "アキレウス" }));
    form.clickName("List2", 1);
    QCOMPARE(form.text("eigo"), "after, with a comma");
    QVERIFY(form.messages().isEmpty());
}

void TestBadData::hugeSingleLine_data()
{
    QTest::addColumn<int>("bulkField"); // where the 50 MB lie; 17: an item past the last

    QTest::newRow("in the description") << int(setu);
    QTest::newRow("in the English name") << int(eigo);
    QTest::newRow("past the last item") << int(taldoreth::fieldCount);
}

void TestBadData::hugeSingleLine()
{
    QFETCH(int, bulkField);
    FixtureFolder folder;
    const QByteArray bulk(50 * 1024 * 1024, 'x');
    QStringList items = person("アイアス", { { eigo, "Ajax" }, { syu, "サラミス" },
                                            { kani1, "王" }, { setu, "英雄" }, { gazo, "ajax" } });
    items.append({ "end", "tail" }); // an 18th and a 19th item
    QByteArray line = encodeRow(items);
    // The bulk goes in as raw bytes: building it as text would double the memory needed.
    qsizetype at = 0;
    for (int item = 0; item < bulkField + 1; ++item)
        at = line.indexOf(',', at) + 1;
    line.insert(at - 1, bulk);
    line.chop(2); // one line without a line end
    folder.writeBytes("ao.csv", line);
    folder.writePortrait("ajax", Qt::red);

    FormDriver form;
    QCOMPARE(form.names("List1"), QStringList { "アイアス" });
    form.clickName("List1", 0);
    QCOMPARE(form.text("namae"), "アイアス");
    QCOMPARE(form.text("kani1"), "王");
    QVERIFY(form.text("setu").startsWith("英雄"));
    QVERIFY(form.text("eigo").startsWith("Ajax"));
    QVERIFY(nearColour(form.portraitColour(), Qt::red));

    for (const auto &[kop, query] : { std::pair { "1", "アイ" }, std::pair { "2", "王" },
                                      std::pair { "3", "サラミス" }, std::pair { "4", "英雄" } }) {
        form.search(QString::fromLatin1(kop), QString::fromUtf8(query));
        QCOMPARE(form.names("List2"), QStringList { "アイアス" });
    }
    form.clickName("List2", 0);
    QCOMPARE(form.text("syu"), "サラミス");
    QVERIFY(nearColour(form.portraitColour(), Qt::red));

    form.search("4", "哲学");
    QCOMPARE(form.messages().size(), 1);
    QCOMPARE(form.messages().first().text, searchMode(SearchKind::Phrase).noHitMessage);
    QVERIFY(form.names("List2").isEmpty());
}

void TestBadData::fileOfOnlyCommas_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("one line of 100000 commas") << QByteArray(100000, ',');
    QTest::newRow("10000 lines of 16 commas") << QByteArray(",,,,,,,,,,,,,,,,\r\n").repeated(10000);
    QTest::newRow("commas between line ends of both kinds")
            << QByteArray(",\n,,\r\n\n\r\n,,,\n").repeated(1000);
}

void TestBadData::fileOfOnlyCommas()
{
    QFETCH(QByteArray, content);
    FixtureFolder folder;
    folder.writeBytes("ao.csv", content);
    folder.writeRows("ks.csv", { person("カエサル", { { kani1, "王" } }) });
    FormDriver form;
    QVERIFY(form.names("List1").isEmpty());
    form.press("Command3");
    form.press("Command2");
    QVERIFY(form.names("List1").isEmpty());

    form.search("2", "王");
    QCOMPARE(form.names("List2"), QStringList { "カエサル" });
    form.clickName("List2", 0);
    QCOMPARE(form.text("namae"), "カエサル");
    QVERIFY(form.messages().isEmpty());

    form.search("1", "ア");
    QCOMPARE(form.messages().size(), 1);
    QCOMPARE(form.messages().first().text, searchMode(SearchKind::Name).noHitMessage);
    QCOMPARE(folder.readBytes("ao.csv"), content);
}

void TestBadData::folderInPlaceOfADataFile_data()
{
    QTest::addColumn<int>("group");
    for (int group = 0; group < groupFiles.size(); ++group)
        QTest::newRow(qPrintable(groupFiles[group])) << group;
}

void TestBadData::folderInPlaceOfADataFile()
{
    QFETCH(int, group);
    FixtureFolder folder;
    QStringList expectedHits;
    for (int other = 0; other < groupFiles.size(); ++other) {
        if (other == group)
            continue;
        folder.writeRows(groupFiles[other], { person(groupNames[other], { { kani1, "王" } }) });
        expectedHits.append(groupNames[other]);
    }
    QVERIFY(QDir(folder.path()).mkdir(groupFiles[group]));
    FormDriver form;
    QCOMPARE(form.names("List1").isEmpty(), group == 0);

    form.press(groupButtons[group]);
    QCOMPARE(form.window().fname(), groupFiles[group]);
    QVERIFY(form.names("List1").isEmpty());
    const int neighbour = (group + 1) % groupFiles.size();
    form.press(groupButtons[neighbour]);
    QCOMPARE(form.names("List1"), QStringList { groupNames[neighbour] });
    form.clickName("List1", 0);
    QCOMPARE(form.text("namae"), groupNames[neighbour]);

    // The searches that read every file still read the other four.
    form.search("2", "王");
    QCOMPARE(form.names("List2"), expectedHits);
    form.clickName("List2", 3);
    QCOMPARE(form.text("namae"), expectedHits[3]);
    QVERIFY(form.messages().isEmpty());

    form.search("1", groupNames[group].left(1));
    QCOMPARE(form.messages().size(), 1);
    QCOMPARE(form.messages().first().text, searchMode(SearchKind::Name).noHitMessage);
    QVERIFY(QFileInfo(folder.filePath(groupFiles[group])).isDir());
}

void TestBadData::fileChangesBeforeTheClick_data()
{
    QTest::addColumn<QString>("list");   // where the name is clicked
    QTest::addColumn<QString>("change"); // what happens to the file before the click
    QTest::addColumn<QString>("english"); // shown after the click; empty: nothing shown

    for (const char *list : { "List1", "List2" }) {
        const QString prefix = QString::fromLatin1(list) + ": ";
        QTest::newRow(qPrintable(prefix + "removed")) << list << "removed" << "";
        QTest::newRow(qPrintable(prefix + "emptied")) << list << "emptied" << "";
        QTest::newRow(qPrintable(prefix + "replaced by a folder")) << list << "folder" << "";
        QTest::newRow(qPrintable(prefix + "replaced by junk")) << list << "junk" << "";
        QTest::newRow(qPrintable(prefix + "name gone")) << list << "name gone" << "";
        QTest::newRow(qPrintable(prefix + "rewritten")) << list << "rewritten" << "new";
        QTest::newRow(qPrintable(prefix + "name moved down")) << list << "moved" << "new";
    }
}

void TestBadData::fileChangesBeforeTheClick()
{
    QFETCH(QString, list);
    QFETCH(QString, change);
    QFETCH(QString, english);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス", { { eigo, "old" }, { kani1, "王" },
                                                     { gazo, "old" } }) });
    folder.writePortrait("old", Qt::red);
    folder.writePortrait("new", Qt::blue);
    FormDriver form;
    if (list == "List2")
        form.search("2", "王");
    QCOMPARE(form.names(list), QStringList { "アイアス" });

    const QStringList renewed = person("アイアス", { { eigo, "new" }, { kani1, "王" },
                                                    { gazo, "new" } });
    const QString file = folder.filePath("ao.csv");
    if (change != "rewritten" && change != "emptied")
        QVERIFY(QFile::remove(file));
    if (change == "emptied")
        folder.writeBytes("ao.csv", {});
    else if (change == "folder")
        QVERIFY(QDir(folder.path()).mkdir("ao.csv"));
    else if (change == "junk")
        folder.writeBytes("ao.csv", QByteArray("\x83\x83\x83\0\"\xFF", 6).repeated(1000));
    else if (change == "name gone")
        folder.writeRows("ao.csv", { person("アガメムノン", { { eigo, "other" } }) });
    else if (change == "rewritten")
        folder.writeRows("ao.csv", { renewed });
    else if (change == "moved")
        folder.writeRows("ao.csv", { person("アガメムノン", { { eigo, "other" } }), renewed });

    form.clickName(list, 0);
    QCOMPARE(form.text("eigo"), english);
    if (english.isEmpty()) {
        QVERIFY(form.text("namae").isEmpty());
        QVERIFY(!form.portraitColour().isValid());
    } else {
        QCOMPARE(form.text("namae"), "アイアス");
        QVERIFY(nearColour(form.portraitColour(), Qt::blue));
    }
    QVERIFY(form.messages().isEmpty());
}

QTEST_MAIN(TestBadData)
#include "tst_baddata.moc"
