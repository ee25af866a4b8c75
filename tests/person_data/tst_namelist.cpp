#include "person_data/cp932.h"
#include "person_data/datafile.h"
#include "person_data/namelist.h"

#include <QTest>

using namespace taldoreth;

namespace {

QByteArray cp932(QStringView text)
{
    return *encodeCp932(text.toString());
}

// Items side by side in the bytes of a file, as a row holds them. An item written in quotes is
// a quoted item, its doubled quotes kept as the file holds them.
struct LaidOutItems
{
    QByteArray bytes;
    QList<ItemSpan> spans;
};

LaidOutItems layOut(const QByteArrayList &items)
{
    LaidOutItems laidOut;
    for (const QByteArray &item : items) {
        const bool quoted = item.size() >= 2 && item.startsWith('"') && item.endsWith('"');
        const QByteArray inside = quoted ? item.sliced(1, item.size() - 2) : item;
        laidOut.spans.append(ItemSpan(laidOut.bytes.size(), inside.size(), quoted));
        laidOut.bytes += inside + ',';
    }
    return laidOut;
}

NameList decodedNames(const LaidOutItems &items)
{
    NameList names;
    for (ItemSpan span : items.spans)
        names.appendWritten([&](QString &text) { appendDecodedItem(items.bytes, span, text); });
    return names;
}

void compareNames(const NameList &names, const QStringList &expected)
{
    QCOMPARE(names.size(), expected.size());
    QCOMPARE(names.isEmpty(), expected.isEmpty());
    for (qsizetype index = 0; index < expected.size(); ++index)
        QCOMPARE(names.at(index), expected.at(index));
    QCOMPARE(names.toStringList(), expected);
}

} // namespace

class TestNameList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyList();
    void decodesEachNameOnItsOwn_data();
    void decodesEachNameOnItsOwn();
    void keepsManyNamesApart();
    void clearEmpties();
};

void TestNameList::emptyList()
{
    compareNames(NameList(), {});
    compareNames(NameList(QStringList {}), {});
}

void TestNameList::decodesEachNameOnItsOwn_data()
{
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QStringList>("expected");

    const QString replacement(QChar::ReplacementCharacter);
    QTest::newRow("two-byte names")
            << QByteArrayList { cp932(u"アリストテレス"), cp932(u"ソクラテス") }
            << QStringList { "アリストテレス", "ソクラテス" };
    QTest::newRow("ASCII and two-byte names by turns")
            << QByteArrayList { "Nero", cp932(u"ネロ"), "Otho" }
            << QStringList { "Nero", "ネロ", "Otho" };
    QTest::newRow("blanks stay") << QByteArrayList { " ", cp932(u"\u3000ア "), "  " }
                                 << QStringList { " ", "\u3000ア ", "  " };
    QTest::newRow("an empty name is a name here") << QByteArrayList { "", "x", "" }
                                                  << QStringList { "", "x", "" };
    QTest::newRow("quoted names lose their doubled quotes")
            << QByteArrayList { "\"a\"\"b\"\"\"", "\"" + cp932(u"ア,イ") + "\"",
                                "\"\"\"\"\"\"", "\"\"" }
            << QStringList { "a\"b\"", "ア,イ", "\"\"", "" };
    QTest::newRow("a cut-off lead byte stays in its name")
            << QByteArrayList { "a\x83", "A", cp932(u"ア") + "\x83" }
            << QStringList { "a" + replacement, "A", "ア" + replacement };
}

void TestNameList::decodesEachNameOnItsOwn()
{
    QFETCH(QByteArrayList, items);
    QFETCH(QStringList, expected);
    const NameList names = decodedNames(layOut(items));
    compareNames(names, expected);
    compareNames(NameList(expected), expected);
}

void TestNameList::keepsManyNamesApart()
{
    // Enough names for the buffer to move several times while it grows.
    QByteArrayList items;
    QStringList expected;
    for (int number = 1; number <= 20000; ++number) {
        QString name = "タ" + QString::number(number);
        if (number % 3 != 0)
            name += "ス";
        items.append(cp932(name));
        expected.append(name);
    }
    compareNames(decodedNames(layOut(items)), expected);
}

void TestNameList::clearEmpties()
{
    NameList names(QStringList { "ア", "イ" });
    names.clear();
    compareNames(names, {});
    names.appendWritten([](QString &text) { text.append(u"ウ"); });
    compareNames(names, { "ウ" });
}

QTEST_GUILESS_MAIN(TestNameList)
#include "tst_namelist.moc"
