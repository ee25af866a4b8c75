#include "search/patternmatch.h"

#include <QTest>

using namespace taldoreth;

Q_DECLARE_METATYPE(taldoreth::MatchResult)

class TestPatternMatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patternmatch_data();
    void patternmatch();
    void manyStarsStayFast();
};

void TestPatternMatch::patternmatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<MatchResult>("result");

    const MatchResult yes = MatchResult::Match;
    const MatchResult no = MatchResult::NoMatch;
    const MatchResult faulty = MatchResult::IllFormedPattern;

    QTest::newRow("literal whole text") << "カリア" << "カリア" << yes;
    QTest::newRow("literal must cover the whole text") << "カリア" << "カリ" << no;
    QTest::newRow("empty against empty") << "" << "" << yes;
    QTest::newRow("star matches the empty run") << "" << "*" << yes;
    QTest::newRow("prefix with star") << "カリアス" << "カリ*" << yes;
    QTest::newRow("infix with stars") << "執政官代理" << "*政官*" << yes;
    QTest::newRow("star then literal must end there") << "ab" << "*a" << no;
    QTest::newRow("question mark is one character") << "アイ" << "ア?" << yes;
    QTest::newRow("question mark needs a character") << "ア" << "ア?" << no;
    QTest::newRow("question mark is one character, not one UTF-16 unit")
            << "ア\U0001F600" << "ア?" << yes;
    QTest::newRow("hash is a digit") << "ア7" << "ア#" << yes;
    QTest::newRow("hash is not a letter") << "アx" << "ア#" << no;
    QTest::newRow("hash is not a full-width digit") << "ア７" << "ア#" << no;
    QTest::newRow("list") << "アウ" << "ア[イウ]" << yes;
    QTest::newRow("list misses") << "アエ" << "ア[イウ]" << no;
    QTest::newRow("negated list") << "アエ" << "ア[!イ]" << yes;
    QTest::newRow("negated list misses") << "アイ" << "ア[!イ]" << no;
    QTest::newRow("range inclusive at its start") << "ア" << "[ア-オ]" << yes;
    QTest::newRow("range inclusive at its end") << "オ" << "[ア-オ]" << yes;
    QTest::newRow("range by code point") << "カ" << "[ア-オ]" << no;
    QTest::newRow("negated range") << "カ" << "[!ア-オ]" << yes;
    QTest::newRow("dash first is literal") << "-" << "[-a]" << yes;
    QTest::newRow("dash after ! is literal") << "-" << "[!-a]" << no;
    QTest::newRow("dash last is literal") << "-" << "[a-]" << yes;
    QTest::newRow("special characters are literal in a list") << "*" << "[?*#[]" << yes;
    QTest::newRow("question mark literal in a list does not match others") << "x" << "[?]" << no;
    QTest::newRow("first ] closes the list, the next is literal") << "a]" << "[a]]" << yes;
    QTest::newRow("empty list matches nothing") << "a" << "[]" << no;
    QTest::newRow("empty negated list matches anything") << "a" << "[!]" << yes;
    QTest::newRow("] outside a list is literal") << "]" << "]" << yes;
    QTest::newRow("! outside a list is literal") << "!" << "!" << yes;
    QTest::newRow("case counts") << "Consul" << "consul" << no;
    QTest::newRow("width counts") << "ｶ" << "カ" << no;
    QTest::newRow("hiragana is not katakana") << "か" << "カ" << no;
    QTest::newRow("unclosed list") << "ア" << "[ア" << faulty;
    QTest::newRow("unclosed list after a star") << "" << "*[" << faulty;
    QTest::newRow("reversed range") << "ア" << "[オ-ア]" << faulty;
    QTest::newRow("reversed range in a negated list") << "ア" << "[!z-a]" << faulty;
}

void TestPatternMatch::patternmatch()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(MatchResult, result);
    QCOMPARE(taldoreth::patternmatch(text, pattern), result);
}

void TestPatternMatch::manyStarsStayFast()
{
    // With backtracking over every star this would not finish; it must answer at once.
    const QString text = QString(5000, u'a') + u'b';
    const QString pattern = QString(5000, u'*') + QStringLiteral("a*a*a*a*a*a*a*a*a*a*c");
    QCOMPARE(taldoreth::patternmatch(text, pattern), MatchResult::NoMatch);
    const QString alternating = QStringLiteral("*a").repeated(2500) + u'b';
    QCOMPARE(taldoreth::patternmatch(text, alternating), MatchResult::Match);
    QCOMPARE(taldoreth::patternmatch(text, alternating + u'c'), MatchResult::NoMatch);
}

QTEST_GUILESS_MAIN(TestPatternMatch)
#include "tst_patternmatch.moc"
