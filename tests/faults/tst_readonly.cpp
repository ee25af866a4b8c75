#include "colours.h"
#include "fixturefolder.h"
#include "formdriver.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

using taldoreth::Field;

namespace {

using enum taldoreth::Field;

// What a file or folder looks like from outside: its bytes, and the times that any write,
// even of the same bytes, or any change of its permissions would move.
struct Entry
{
    bool isDir = false;
    QByteArray bytes;
    QDateTime modified;
    QDateTime changed;

    bool operator==(const Entry &) const = default;
};

QMap<QString, Entry> snapshot(const QString &root)
{
    QMap<QString, Entry> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        Entry entry { info.isDir(), {}, info.lastModified(), info.metadataChangeTime() };
        if (!entry.isDir) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                entry.bytes = file.readAll();
        }
        entries.insert(QDir(root).relativeFilePath(info.filePath()), entry);
    }
    return entries;
}

// Sets every file's modification time far back, so that a rewrite of equal bytes, however soon
// it comes, moves it.
void backdate(const QString &root)
{
    const QDateTime past(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)
            || !file.setFileTime(past, QFileDevice::FileModificationTime))
            qFatal("cannot set a file's time");
    }
}

void writeSoundData(FixtureFolder &folder)
{
    folder.writeRows("ao.csv",
                     { person("アイアス", { { eigo, "Ajax" }, { syu, "サラミス" }, { kani1, "王" },
                                           { setu, "英雄" }, { gazo, "aias" } }),
                       person("アキレウス", { { kani1, "王" }, { setu, "英雄" },
                                             { gazo, "greek\\achilles" } }) });
    folder.writeRows("ks.csv", { person("カエサル", { { syu, "ローマ" }, { kani1, "独裁官" },
                                                     { gazo, "caesar" } }) });
    folder.writeRows("tn.csv", { person("タレス", { { syu, "ミレトス" }, { setu, "哲学者" } }) });
    folder.writeRows("hbp.csv", { person("ハンニバル", { { syu, "カルタゴ" }, { kani1, "将軍" } }) });
    folder.writeRows("mw.csv", { person("マリウス", { { syu, "ローマ" }, { kani1, "執政官" } }) });
    folder.writePortrait("aias", Qt::red);
    folder.writePortrait("greek/achilles", Qt::green);
    folder.writePortrait("caesar", Qt::blue);
}

// Damage of every kind these tests know, added to the sound data.
void addDamage(FixtureFolder &folder)
{
    const QByteArray ao = folder.readBytes("ao.csv");
    folder.writeBytes("ao.csv", ao + "\"\x83\x41\x83,,\"open\r\n" + QByteArray(64, '\0') + "\r\n"
                                        + encodeRow(person("アテナ", { { gazo, "..\\x" } })));
    folder.writeBytes("ks.csv", folder.readBytes("ks.csv")
                                        + encodeRow(person("カトー", { { gazo, "half" } })));
    folder.writeBytes("tn.csv", QByteArray(5000, ','));
    folder.writeBytes("ga/half.jpg", folder.readBytes("ga/aias.jpg").left(300));
    folder.writePortrait("../x", Qt::yellow);
}

// Clicks the first and the last name of a list, then moves by the keyboard.
void clickThrough(FormDriver &form, const QString &list)
{
    const int count = int(form.names(list).size());
    if (count == 0)
        return;
    form.clickName(list, 0);
    form.clickName(list, count - 1);
    form.clickName(list, 0);
    QTest::keyClick(form.control(list), Qt::Key_Down);
}

} // namespace

class TestReadOnly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionChangesNothingButTheSettings_data();
    void sessionChangesNothingButTheSettings();
};

void TestReadOnly::sessionChangesNothingButTheSettings_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QByteArray>("settings"); // empty: no settings file before
    QTest::addColumn<QByteArray>("settingsAfter");

    QTest::newRow("sound data, first run") << false << QByteArray() << QByteArray("0\r\n");
    QTest::newRow("sound data, red saved") << false << QByteArray("255\r\n")
                                           << QByteArray("255\r\n");
    QTest::newRow("damaged data, first run") << true << QByteArray() << QByteArray("0\r\n");
}

void TestReadOnly::sessionChangesNothingButTheSettings()
{
    QFETCH(bool, damaged);
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, settingsAfter);
    FixtureFolder folder;
    writeSoundData(folder);
    if (damaged)
        addDamage(folder);
    if (!settings.isEmpty())
        folder.writeBytes("settei.txt", settings);
    backdate(folder.path());
    QMap<QString, Entry> before = snapshot(folder.path());

    {
        FormDriver form;
        QVERIFY(!form.names("List1").isEmpty());
        clickThrough(form, "List1");
        for (const char *button : { "Command2", "Command3", "Command4", "Command5", "Command6" }) {
            form.press(QString::fromLatin1(button));
            clickThrough(form, "List1");
        }
        form.clickName("List1", 0);

        const QList<std::pair<QString, QStringList>> searches = {
            { "1", { "ア", "カ", "マ", "ヌ", "ン" } },
            { "2", { "王", "*官", "皇帝", "[" } },
            { "3", { "ローマ", "アテナイ" } },
            { "4", { "英雄", "哲学者", "詩人" } },
        };
        for (const auto &[kop, queries] : searches) {
            for (const QString &query : queries) {
                form.search(kop, query);
                clickThrough(form, "List2");
            }
        }
        QVERIFY(!form.messages().isEmpty()); // the searches without hits said so
        for (const char *item : { "mnugoku", "mnusyu", "mnukani", "mnunamae" })
            form.choose(QString::fromLatin1(item));
        form.press("Command2");
        form.clickName("List1", 0);
        QVERIFY(nearColour(form.portraitColour(), Qt::red));
        form.choose("mnuend");
        QVERIFY(!form.window().isVisible());
    }

    QMap<QString, Entry> after = snapshot(folder.path());
    QVERIFY(after.contains("settei.txt"));
    QCOMPARE(after.take("settei.txt").bytes, settingsAfter);
    before.remove("settei.txt");
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_MAIN(TestReadOnly)
#include "tst_readonly.moc"
