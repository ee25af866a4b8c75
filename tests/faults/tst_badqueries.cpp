#include "fixturefolder.h"
#include "formdriver.h"

#include "search/searchmode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using taldoreth::Field;
using taldoreth::SearchKind;
using taldoreth::searchMode;

namespace {

using enum taldoreth::Field;
constexpr qsizetype longQuery = 10000;

// `unit` repeated and cut to `length` characters.
QString repeatedTo(const QString &unit, qsizetype length)
{
    return unit.repeated(length / unit.size() + 1).left(length);
}

const QString longName = "ア" + repeatedTo("イ", longQuery - 1);
const QString longOffice = repeatedTo("執政官", longQuery);
const QString longPlace = repeatedTo("ローマ", longQuery);
const QString longPhrase = repeatedTo("abc ", longQuery);

// Every row of every file, in the order the searches read them.
const QStringList everyName = { "アイアス", longName, "アキレウス", "カトー", "キケロ",
                                "クセノフォン", "カエサル", "ミダス" };

void writeFolder(FixtureFolder &folder)
{
    folder.writeRows("ao.csv", { person("アイアス", { { kani1, "王" } }),
                                 person(longName, { { kani1, "王" } }), person("アキレウス") });
    folder.writeRows("ks.csv", { person("カトー", { { kani1, longOffice } }),
                                 person("キケロ", { { syu2, longPlace } }),
                                 person("クセノフォン", { { setu, "前置き" + longPhrase + "後書き" } }),
                                 person("カエサル", { { kani1, "独裁官" } }) });
    folder.writeRows("mw.csv", { person("ミダス", { { kani1, repeatedTo("長", 3000) } }) });
}

// Searches as a user who pastes the query: typing it key by key would only test the text box.
void pasteAndSearch(FormDriver &form, const QString &kop, const QString &query)
{
    for (const taldoreth::SearchMode &mode : taldoreth::searchModes()) {
        if (mode.kop == kop)
            form.choose(mode.menuItemName);
    }
    auto *box = qobject_cast<QLineEdit *>(form.control("kensaku"));
    box->setFocus();
    box->selectAll();
    QGuiApplication::clipboard()->setText(query);
    QTest::keySequence(box, QKeySequence::Paste);
    form.press("Command12");
}

// The same text with its last character changed, so that nothing holds it any more.
QString spoiled(const QString &text)
{
    return text.chopped(1) + "Z";
}

} // namespace

class TestBadQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longQueries_data();
    void longQueries();
    void manyStarsInTheOfficeSearch_data();
    void manyStarsInTheOfficeSearch();

private:
    void addRow(const char *name, const QString &kop, const QString &query, const QStringList &hits,
                const QString &message = {});
    void searchAndCheck(const QString &kop, const QString &query);
};

void TestBadQueries::addRow(const char *name, const QString &kop, const QString &query,
                            const QStringList &hits, const QString &message)
{
    QTest::newRow(name) << kop << query << hits << message;
}

void TestBadQueries::longQueries_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("hits");
    QTest::addColumn<QString>("message"); // empty: none

    addRow("name, held", "1", longName, { longName });
    addRow("name, not held", "1", spoiled(longName), {}, searchMode(SearchKind::Name).noHitMessage);
    addRow("name, first character of no group", "1", repeatedTo("あ", longQuery), {},
           "入力文字が不正です。");
    addRow("office, held", "2", longOffice, { "カトー" });
    addRow("office, not held", "2", spoiled(longOffice), {}, searchMode(SearchKind::Office).noHitMessage);
    addRow("office, question marks", "2", QString(longQuery, u'?'), { "カトー" });
    // An unclosed "[" makes the pattern ill formed, and such a query lists rather than hides.
    addRow("office, open brackets", "2", QString(longQuery, u'['), everyName);
    addRow("birthplace, held", "3", longPlace, { "キケロ" });
    addRow("birthplace, not held", "3", spoiled(longPlace), {},
           searchMode(SearchKind::Birthplace).noHitMessage);
    addRow("phrase, held", "4", longPhrase, { "クセノフォン" });
    addRow("phrase, not held", "4", spoiled(longPhrase), {}, searchMode(SearchKind::Phrase).noHitMessage);
}

void TestBadQueries::longQueries()
{
    QFETCH(QString, kop);
    QFETCH(QString, query);
    searchAndCheck(kop, query);
}

void TestBadQueries::manyStarsInTheOfficeSearch_data()
{
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("hits");
    QTest::addColumn<QString>("message");

    const QString stars(2500, u'*');
    addRow("5000 stars: every row", "2", stars + stars, everyName);
    addRow("stars around a character", "2", stars + "官" + stars, { "カトー", "カエサル" });
    addRow("star and question mark 2500 times: offices of 2500 or more", "2",
           QStringLiteral("*?").repeated(2500), { "カトー", "ミダス" });
    addRow("stars around a digit no office holds", "2", stars + "#" + stars, {},
           searchMode(SearchKind::Office).noHitMessage);
}

void TestBadQueries::manyStarsInTheOfficeSearch()
{
    QFETCH(QString, kop);
    QFETCH(QString, query);
    searchAndCheck(kop, query);
}

void TestBadQueries::searchAndCheck(const QString &kop, const QString &query)
{
    QFETCH(QStringList, hits);
    QFETCH(QString, message);
    FixtureFolder folder;
    writeFolder(folder);
    FormDriver form;
    pasteAndSearch(form, kop, query);
    QCOMPARE(form.text("kensaku"), query);
    QCOMPARE(form.names("List2"), hits);
    QCOMPARE(form.messages().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(form.messages().first().text, message);
    if (hits.isEmpty())
        return;
    // A hit found by such a query opens like any other.
    const int last = int(hits.size()) - 1;
    form.clickName("List2", last);
    QCOMPARE(form.text("namae"), hits[last]);
}

QTEST_MAIN(TestBadQueries)
#include "tst_badqueries.moc"
