#include "fixturefolder.h"
#include "person_data/datafile.h"
#include "person_data/kanagroup.h"
#include "person_data/trim.h"
#include "search/findhit.h"
#include "search/patternmatch.h"
#include "search/search.h"

#include <QRandomGenerator>
#include <QTest>

using namespace taldoreth;

namespace {

using Row = std::array<QString, fieldCount>;

// Texts that meet each other in fields: one inside another, with blanks around, in another
// case, with a comma or a quote, and a character of two byte forms.
const QStringList words = { "執政官", "官", "王", "アテナイ", "ローマ", "政", " 執政官 ", "ア",
                            "Consul", "consul", "a,b", "引用\"符", "①", "纊", "" };
const QList<QByteArray> hostileLines = { "\"stray,\r\n", "\"line\r\nbreak\",b\r\n", "\r\n\r\n",
                                         "x\ry,\"\"\r\n", "\x83\r\n" };

QString randomText(QRandomGenerator &random)
{
    QString text;
    for (int i = int(random.bounded(0, 4)); i > 0; --i)
        text += words[random.bounded(int(words.size()))];
    return text;
}

// A data file of `rows` persons with random fields, hostile lines among them. Names repeat,
// so that a hit is found again in several rows and files.
QByteArray randomFile(QRandomGenerator &random, int rows)
{
    QByteArray bytes;
    for (int i = 0; i < rows; ++i) {
        QStringList items;
        items.append(QStringLiteral("ア%1").arg(random.bounded(400)) + (i % 7 ? QString() : QStringLiteral(" ")));
        items.append(QString::number(i)); // tells the rows apart when they are shown
        for (std::size_t field = 2; field < fieldCount; ++field)
            items.append(randomText(random));
        bytes += encodeRow(items);
        if (random.bounded(20) == 0)
            bytes += hostileLines[random.bounded(int(hostileLines.size()))];
    }
    return bytes;
}

// Every row that a search reads, split by the full parse.
QList<Row> searchedRows()
{
    QList<Row> rows;
    for (const KanaGroup &group : kanaGroups()) {
        std::optional<DataFile> file = DataFile::open(group.fileName);
        for (qsizetype read = 0; file && !file->atEnd()
             && (!group.searchedRows || read < *group.searchedRows); ++read) {
            const RowSpans spans = file->nextRow();
            Row row;
            for (std::size_t field = 0; field < fieldCount; ++field)
                row[field] = decodeItem(file->bytes(), spans[field]);
            rows.append(row);
        }
    }
    return rows;
}

bool isHit(SearchKind kind, const QString &query, const Row &row)
{
    auto contains = [&](Field field) {
        const QString &text = row[std::size_t(field)];
        return !text.isEmpty() && text.contains(query);
    };
    switch (kind) {
    case SearchKind::Office: {
        const std::optional<Pattern> pattern = Pattern::compile(QString(u'*' + query + u'*'));
        for (Field office : { Field::kani1, Field::kani2, Field::kani3 }) {
            if (!pattern || pattern->matches(trimmedView(row[std::size_t(office)])))
                return true;
        }
        return false;
    }
    case SearchKind::Birthplace: return contains(Field::syu2) || contains(Field::syu);
    case SearchKind::Phrase: return contains(Field::setu);
    case SearchKind::Name: break;
    }
    return false;
}

} // namespace

class TestSearchShortcuts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchesFindWhatAFullScanFinds();
};

void TestSearchShortcuts::searchesFindWhatAFullScanFinds()
{
    // The large files are read in several blocks; the small ones reach past their row limit.
    QRandomGenerator random(2);
    for (int round = 0; round < 2; ++round) {
        FixtureFolder folder;
        for (const KanaGroup &group : kanaGroups())
            folder.writeBytes(group.fileName, randomFile(random, group.searchedRows ? 1100 : 6000));
        const QList<Row> rows = searchedRows();

        QStringList queries = words;
        queries << "執政" << "官*" << "[王" << "a" << "ーマ";
        for (SearchKind kind : { SearchKind::Office, SearchKind::Birthplace, SearchKind::Phrase }) {
            for (const QString &query : queries) {
                QStringList expected;
                for (const Row &row : rows) {
                    if (isHit(kind, query, row))
                        expected.append(row[0]);
                }
                RecordTable table;
                QCOMPARE(runSearch(kind, query, table).names, expected);
            }
        }

        // Finding a hit again shows every row of that name, in scan order.
        for (const QString &name : { QStringLiteral("ア7"), QStringLiteral(" ア14 "),
                                     QStringLiteral("ア399") }) {
            QStringList expected;
            for (const Row &row : rows) {
                if (trimmedView(row[0]) == trimmedView(name))
                    expected.append(row[1]);
            }
            QVERIFY(!expected.isEmpty());
            RecordTable table;
            QStringList shown;
            findhits(SearchKind::Office, "ao.csv", name, table,
                     [&](qsizetype row) { shown.append(table.text(row, Field::giri)); });
            QCOMPARE(shown, expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestSearchShortcuts)
#include "tst_searchshortcuts.moc"
