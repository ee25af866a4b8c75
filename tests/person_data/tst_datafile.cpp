#include "fixturefolder.h"
#include "person_data/datafile.h"
#include "person_data/recordtable.h"
#include "person_data/rowpass.h"

#include <QTest>

using namespace taldoreth;

using Rows = QList<QStringList>;

namespace {

QStringList cutAfterLastItem(QStringList items)
{
    while (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

// The rows of `bytes` as the full parse splits them, each cut after its last non-empty item.
Rows readRows(const QByteArray &bytes)
{
    DataFile file(bytes);
    Rows rows;
    while (!file.atEnd()) {
        const RowSpans spans = file.nextRow();
        QStringList items;
        for (const ItemSpan &span : spans)
            items.append(decodeItem(bytes, span));
        rows.append(cutAfterLastItem(items));
    }
    return rows;
}

// The same rows as the readers see them through the table, whose items are split on demand.
Rows readRowsThroughTable(DataFile file)
{
    RecordTable table;
    table.beginPass();
    qsizetype counter = -1;
    Rows rows;
    while (!file.atEnd()) {
        readrow(file, table, counter);
        const PersonRecord person = table.record(counter);
        rows.append(cutAfterLastItem(QStringList(person.fields.begin(), person.fields.end())));
    }
    return rows;
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void items_data();
    void items();
    void shapeReportsLinesAndFaults_data();
    void shapeReportsLinesAndFaults();
    void readrowFillsTheTableFromTheCounter();
    void unreadableFilesGiveNoRows();
    void readingInBlocksGivesTheSameRows();
};

void TestDataFile::items_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("empty file") << QByteArray() << Rows {};
    QTest::newRow("CR LF rows") << QByteArray("a,b\r\nc,d\r\n") << Rows { { "a", "b" }, { "c", "d" } };
    QTest::newRow("LF rows") << QByteArray("a,b\nc,d\n") << Rows { { "a", "b" }, { "c", "d" } };
    QTest::newRow("last row without line end") << QByteArray("a\r\nb") << Rows { { "a" }, { "b" } };
    QTest::newRow("quoted commas stay in the item and rows stay aligned")
            << QByteArray("a,\"x, y, z\",b\r\nc,d\r\n")
            << Rows { { "a", "x, y, z", "b" }, { "c", "d" } };
    QTest::newRow("doubled quote inside quotes") << QByteArray("\"say \"\"hi\"\"\",b\r\n")
                                                 << Rows { { "say \"hi\"", "b" } };
    QTest::newRow("line end inside quotes belongs to the item")
            << QByteArray("a,\"one\r\ntwo\",b\r\nc\r\n")
            << Rows { { "a", "one\r\ntwo", "b" }, { "c" } };
    QTest::newRow("blanks beside commas are kept") << QByteArray(" a , b \r\n")
                                                   << Rows { { " a ", " b " } };
    QTest::newRow("blank lines are not rows") << QByteArray("a\r\n\r\n\nb\r\n\r\n")
                                              << Rows { { "a" }, { "b" } };
    QTest::newRow("a line of one blank is a row") << QByteArray("a\r\n \r\nb\r\n")
                                                  << Rows { { "a" }, { " " }, { "b" } };
    QTest::newRow("items after the 17th are ignored, the next row is not shifted")
            << QByteArray("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\r\nnext\r\n")
            << Rows { { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                        "15", "16", "17" },
                      { "next" } };
    QTest::newRow("a short line leaves the rest empty") << QByteArray("a,b\r\nc\r\n")
                                                        << Rows { { "a", "b" }, { "c" } };
    QTest::newRow("quote inside an unquoted item is literal") << QByteArray("a\"b,c\r\n")
                                                              << Rows { { "a\"b", "c" } };
    QTest::newRow("unterminated quote spoils one item only")
            << QByteArray("\"abc,d\r\ne,f\r\n") << Rows { { "\"abc", "d" }, { "e", "f" } };
    QTest::newRow("text after a closing quote keeps the item literal")
            << QByteArray("\"ab\"c,d\r\ne\r\n") << Rows { { "\"ab\"c", "d" }, { "e" } };
    QTest::newRow("quote that would close on another line does not swallow it")
            << QByteArray("\"abc,d\r\n\"e,f\r\n") << Rows { { "\"abc", "d" }, { "\"e", "f" } };
    QTest::newRow("lone CR is data") << QByteArray("a\rb,c\r\n") << Rows { { "a\rb", "c" } };
    QTest::newRow("only commas") << QByteArray(",,,,\r\n,,\r\n") << Rows { {}, {} };
    QTest::newRow("two-byte characters whose trail byte looks like ASCII")
            << QByteArray("\x83\x5C,\x95\x5C\r\n") << Rows { { "ソ", "表" } };
}

void TestDataFile::items()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QCOMPARE(readRows(bytes), rows);
    QCOMPARE(readRowsThroughTable(DataFile(bytes)), rows);
}

void TestDataFile::shapeReportsLinesAndFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("firstLines");
    QTest::addColumn<QList<int>>("itemCounts");
    QTest::addColumn<QList<bool>>("unterminated");

    QTest::newRow("plain") << QByteArray("a,b\r\nc\r\n") << QList<int> { 1, 2 } << QList<int> { 2, 1 }
                           << QList<bool> { false, false };
    QTest::newRow("quoted line end moves the line count")
            << QByteArray("\"x\r\ny\",b\r\n\r\nc\r\n") << QList<int> { 1, 4 }
            << QList<int> { 2, 1 } << QList<bool> { false, false };
    QTest::newRow("unterminated quote") << QByteArray("a,\"b\r\nc\r\n") << QList<int> { 1, 2 }
                                        << QList<int> { 2, 1 } << QList<bool> { true, false };
}

void TestDataFile::shapeReportsLinesAndFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, firstLines);
    QFETCH(QList<int>, itemCounts);
    QFETCH(QList<bool>, unterminated);

    DataFile file(bytes);
    QList<int> lines, counts;
    QList<bool> faults;
    while (!file.atEnd()) {
        RowShape shape;
        file.nextRow(&shape);
        lines.append(int(shape.firstLine));
        counts.append(shape.itemCount);
        faults.append(shape.unterminatedQuote);
    }
    QCOMPARE(lines, firstLines);
    QCOMPARE(counts, itemCounts);
    QCOMPARE(faults, unterminated);
}

void TestDataFile::readrowFillsTheTableFromTheCounter()
{
    FixtureFolder folder;
    folder.writeRows(QStringLiteral("a.csv"), { person(QStringLiteral("ア")), person(QStringLiteral("イ")) });
    RecordTable table;
    QList<qsizetype> visited;
    readPass(QStringLiteral("a.csv"), table, 1, std::nullopt, [&](const RecordTable &rows, qsizetype row) {
        visited.append(row);
        return rows.text(row, Field::namae).size() == 1;
    });
    QCOMPARE(visited, (QList<qsizetype> { 2, 3 }));
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.text(3, Field::namae), QStringLiteral("イ"));
    QCOMPARE(table.text(0, Field::namae), QString());

    // A later pass from a lower counter drops the rows beyond it.
    readPass(QStringLiteral("a.csv"), table, -1, std::nullopt, [](const RecordTable &, qsizetype) { return false; });
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.text(0, Field::namae), QStringLiteral("ア"));
}

void TestDataFile::unreadableFilesGiveNoRows()
{
    FixtureFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("folder.csv"));
    for (const QString &name : { QStringLiteral("missing.csv"), QStringLiteral("folder.csv") }) {
        RecordTable table;
        int rows = 0;
        readPass(name, table, -1, std::nullopt, [&](const RecordTable &, qsizetype) { return ++rows > 0; });
        QCOMPARE(rows, 0);
    }
}

void TestDataFile::readingInBlocksGivesTheSameRows()
{
    // Rows of every shape, long enough together that rows, quoted line ends and CR LF pairs
    // fall across the blocks in which a file is read.
    QByteArray bytes;
    for (int i = 0; bytes.size() < 3'000'000; ++i) {
        const QString explanation = QString::number(i).repeated(1 + i % 97) + QString::fromLatin1(i % 3 ? "" : ", x");
        bytes += encodeRow(person("ア" + QString::number(i), { { Field::setu, explanation } }));
        if (i % 5 == 0)
            bytes += "\"line\r\nbreak\",b\r\n\r\n";
        if (i % 7 == 0)
            bytes += "\"stray,\n";
    }
    FixtureFolder folder;
    folder.writeBytes("big.csv", bytes);
    std::optional<DataFile> fromDisk = DataFile::open("big.csv");
    QVERIFY(fromDisk);
    DataFile inMemory(bytes);
    int rows = 0;
    while (!inMemory.atEnd()) {
        QVERIFY(!fromDisk->atEnd());
        RowShape diskShape, memoryShape;
        const RowSpans diskRow = fromDisk->nextRow(&diskShape);
        const RowSpans memoryRow = inMemory.nextRow(&memoryShape);
        QCOMPARE(diskShape.firstLine, memoryShape.firstLine);
        QCOMPARE(diskShape.itemCount, memoryShape.itemCount);
        for (std::size_t item = 0; item < fieldCount; ++item) {
            QCOMPARE(decodeItem(fromDisk->bytes(), diskRow[item]),
                     decodeItem(inMemory.bytes(), memoryRow[item]));
        }
        ++rows;
    }
    QVERIFY(fromDisk->atEnd());
    QVERIFY(rows > 10'000);

    // Split on demand, block by block, the rows are still the same.
    std::optional<DataFile> again = DataFile::open("big.csv");
    QVERIFY(again);
    QCOMPARE(readRowsThroughTable(std::move(*again)), readRows(bytes));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
