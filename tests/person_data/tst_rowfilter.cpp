#include "fixturefolder.h"
#include "person_data/bytefinder.h"
#include "person_data/cp932.h"
#include "person_data/datafile.h"
#include "person_data/rawfilter.h"
#include "person_data/recordtable.h"
#include "person_data/rowitems.h"
#include "person_data/rowpass.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace taldoreth;

namespace {

// Bytes that make rows of every shape: items, quoted items with line ends and doubled quotes,
// stray quotes, CR alone and before LF, empty lines, two-byte characters whose trail byte is a
// comma-like or quote-like ASCII byte, and the needles' own bytes.
QByteArray hostileFile(QRandomGenerator &random, qsizetype size)
{
    const QList<QByteArray> pieces = { "A", "BC", ",", ",", "\r\n", "\n", "\r", "\"", "\"\"",
                                       "\",", "\"x\r\ny\",", "\x83\x41", "\x83\x5C", "\x81\x40",
                                       "\x8E\xB7", "\x90\xAD", "\x8A\xAF", "\xB1", "\x81", " " };
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += pieces[random.bounded(int(pieces.size()))];
    return bytes;
}

// Every field of every row of `file`, as the full parse finds them.
QList<QByteArrayList> rawFields(const QByteArray &bytes)
{
    DataFile file(bytes);
    QList<QByteArrayList> rows;
    while (!file.atEnd()) {
        const RowSpans spans = file.nextRow();
        QByteArrayList fields;
        for (const ItemSpan &span : spans)
            fields.append(bytes.sliced(span.offset(), span.length()));
        rows.append(fields);
    }
    return rows;
}

} // namespace

class TestRowFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsWhatIndexOfFinds();
    void neverPassesOverARowWhoseFieldHoldsTheNeedle_data();
    void neverPassesOverARowWhoseFieldHoldsTheNeedle();
    void shortcutsKeepRowsAndLinesCounted();
};

void TestRowFilter::findsWhatIndexOfFinds()
{
    // A small alphabet makes near misses everywhere; needles of every length meet the ends of
    // the sixteen-byte steps.
    QRandomGenerator random(16);
    for (int round = 0; round < 3000; ++round) {
        QByteArray haystack;
        for (int i = int(random.bounded(0, 200)); i > 0; --i)
            haystack += "ab\x83"[random.bounded(3)];
        QByteArray needle;
        for (int i = int(random.bounded(1, 20)); i > 0; --i)
            needle += "ab\x83"[random.bounded(3)];
        const qsizetype from = random.bounded(haystack.size() + 1);
        QCOMPARE(ByteFinder(needle).find(haystack, from), haystack.indexOf(needle, from));
    }
}

void TestRowFilter::neverPassesOverARowWhoseFieldHoldsTheNeedle_data()
{
    QTest::addColumn<QByteArray>("needle");
    QTest::newRow("one byte") << QByteArray("A");
    QTest::newRow("a two-byte character") << *encodeCp932("政");
    QTest::newRow("two characters") << *encodeCp932("政官");
    QTest::newRow("a trail byte and a letter") << QByteArray("\x41" "BC");
}

void TestRowFilter::neverPassesOverARowWhoseFieldHoldsTheNeedle()
{
    // Files of hostile rows, read from disk in blocks so that rows and needles fall across
    // them; every row with a field that holds the needle's bytes must be visited, under its
    // own index, and no row beyond the row limit.
    QFETCH(QByteArray, needle);
    QRandomGenerator random(932);
    for (int round = 0; round < 4; ++round) {
        const QByteArray bytes = hostileFile(random, 700'000) + "\r\n" + needle;
        FixtureFolder folder;
        folder.writeBytes("rows.csv", bytes);

        const QList<QByteArrayList> rows = rawFields(bytes);
        QList<qsizetype> holding;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            for (const QByteArray &field : rows[row]) {
                if (field.contains(needle)) {
                    holding.append(row);
                    break;
                }
            }
        }
        QVERIFY(holding.size() > 10);

        for (const RowLimit limit : { RowLimit(), RowLimit(rows.size() / 2) }) {
            const qsizetype rowsPassed = limit ? *limit : rows.size();
            RecordTable table;
            QSet<qsizetype> visited;
            readPass("rows.csv", table, -1, limit, [&](const RecordTable &, qsizetype row) {
                visited.insert(row);
                return true;
            }, RawFilter(decodeCp932(needle)));
            for (qsizetype row : holding) {
                if (row < rowsPassed)
                    QVERIFY2(visited.contains(row), qPrintable(QString::number(row)));
            }
            for (qsizetype row : visited)
                QVERIFY(row < rowsPassed);
            // The filter does pass over rows: otherwise it would prove nothing.
            QVERIFY(visited.size() < rowsPassed / 2);

            qsizetype rowsRead = 0;
            readPass("rows.csv", table, -1, limit, [&](const RecordTable &, qsizetype) {
                ++rowsRead;
                return true;
            });
            QCOMPARE(rowsRead, rowsPassed);
        }
    }
}

void TestRowFilter::shortcutsKeepRowsAndLinesCounted()
{
    // Rows read in full, split on demand and passed over, in random turns: each row read in
    // full must be the row, and begin on the line, that a reading in full of every row finds.
    QRandomGenerator random(31);
    const ByteFinder needle(*encodeCp932("政"));
    for (int round = 0; round < 4; ++round) {
        const QByteArray bytes = hostileFile(random, 600'000);
        FixtureFolder folder;
        folder.writeBytes("rows.csv", bytes);

        QList<qsizetype> firstLines;
        QList<QByteArrayList> rows = rawFields(bytes);
        DataFile reference(bytes);
        while (!reference.atEnd()) {
            RowShape shape;
            reference.nextRow(&shape);
            firstLines.append(shape.firstLine);
        }

        std::optional<DataFile> file = DataFile::open("rows.csv");
        RowItems items;
        qsizetype row = 0;
        int fullReads = 0;
        while (!file->atEnd()) {
            switch (random.bounded(3)) {
            case 0: {
                RowShape shape;
                const RowSpans spans = file->nextRow(&shape);
                QCOMPARE(shape.firstLine, firstLines.at(row));
                QCOMPARE(QByteArray(file->bytes().sliced(spans[0].offset(), spans[0].length())),
                         rows.at(row).at(0));
                ++row;
                ++fullReads;
                break;
            }
            case 1: file->nextRowItems(items); ++row; break;
            case 2: row += file->skipRowsWithout(needle, random.bounded(1, 50)); break;
            }
        }
        QCOMPARE(row, rows.size());
        QVERIFY(fullReads > 100);
    }
}

QTEST_GUILESS_MAIN(TestRowFilter)
#include "tst_rowfilter.moc"
